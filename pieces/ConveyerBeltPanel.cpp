/*
 * Carries pieces one cell along a belt, each segment handling its own cell. Init parses the
 * segment's data and dresses it: sprite, turn, arrows and, at the two ends of a belt, a mask and a
 * glow. For a move, ConveyerBeltInItSetting must have parked the pieces of all segments in
 * CoveyerItem before ConveyerBeltMove is called on them. Start then makes a copy of the piece
 * leaving at EndBoard, Mid takes the piece of the cell before it, and End does the same while its
 * own piece slides out and is destroyed. Each move reports completion, even when it had nothing to
 * carry.
 */
#include "pieces/ConveyerBeltPanel.h"

#include <memory>

#include "match/Board.h"
#include "pieces/Item.h"
#include "pieces/JellyMon.h"
#include "pieces/panels/PanelKit.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float kPitch = 0.72f;
// Half of kPitch: 0.72 / 2 = 0.36, the way from a cell's centre to its edge.
constexpr float kHalf = 0.36f;
// The mask lies just in front of a piece passing the open end.
constexpr float kMaskDepth = 0.03f;
// Smaller depths lie nearer the viewer, so the glow is drawn in front of the mask at 0.03 and of
// the passing pieces.
constexpr float kGlowDepth = -0.2f;

}  // namespace

engine::Vector3 ConveyerBeltPanel::SideVector(ConveyerBeltDir dir) {
    switch (dir) {
        case ConveyerBeltDir::Left: return {-kPitch, 0.0f, 0.0f};
        case ConveyerBeltDir::Top: return {0.0f, kPitch, 0.0f};
        case ConveyerBeltDir::Right: return {kPitch, 0.0f, 0.0f};
        case ConveyerBeltDir::Bottom: return {0.0f, -kPitch, 0.0f};
    }
    return engine::Vector3::zero();
}

// Both depths are greater than kMaskDepth, which puts a piece sliding through an open end behind
// the mask. A depth below 0.03 would show it outside the belt.
float ConveyerBeltPanel::SideDepth(ConveyerBeltDir dir) {
    return dir == ConveyerBeltDir::Left || dir == ConveyerBeltDir::Top ? 0.06f : 0.11f;
}

Board* ConveyerBeltPanel::Neighbour(const Board* cell, ConveyerBeltDir dir) {
    if (cell == nullptr) return nullptr;
    switch (dir) {
        case ConveyerBeltDir::Left: return cell->Left();
        case ConveyerBeltDir::Top: return cell->Top();
        case ConveyerBeltDir::Right: return cell->Right();
        case ConveyerBeltDir::Bottom: return cell->Bottom();
    }
    return nullptr;
}

void ConveyerBeltPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    // Cleared on set-up, so the end cell has to be assigned after Init; until then a Start segment
    // carries nothing.
    EndBoard = nullptr;
    for (engine::SpriteRenderer* arrow : {m_Active_1_1.get(), m_Active_1_2.get(), m_Active_2_1.get()}) {
        if (arrow != nullptr) arrow->gameObject()->SetActive(false);
    }
    std::string error;
    // Data that cannot be parsed leaves the info empty. ConveyerBeltMove tests for this and
    // completes at once, so a bad segment does not hold up the rest.
    m_ConveyerBeltInfo = ConveyerBeltInfo::Parse(addInfo, &error);
    if (!m_ConveyerBeltInfo) {
        engine::Log::Error("ConveyerBeltPanel: the belt segment on " + PanelKit::CellName(board) + " is left out: its data " +
                           error);
        return;
    }
    const ConveyerBeltInfo& info = *m_ConveyerBeltInfo;
    isStraight = info.IsStraight();
    // A quarter turn for each step of the in-side's enum value: value 1 gives -90 degrees, value 3
    // gives -270.
    const float turn = static_cast<float>(static_cast<int>(info.Dir_In)) * -90.0f;
    // A corner whose out-side follows its in-side the other way round is the mirror image.
    const bool mirrored = !isStraight && ConveyerBeltInfo::Next(info.Dir_Out) != info.Dir_In;
    const bool drawnMirrored = mirrored && List_Sprite.size() > 2;
    // Frame 0 is the straight belt, 1 the corner and 2 a corner drawn mirrored. With just two
    // sprites a mirrored corner uses frame 1 and is flipped below; flipping frame 2 as well would
    // undo the mirroring.
    const std::size_t frame = isStraight ? 0 : drawnMirrored ? 2 : 1;
    if (frame < List_Sprite.size()) ShowSprite(List_Sprite[frame]);
    if (engine::SpriteRenderer* sprite = m_SpriteRender.get()) {
        sprite->transform()->localEulerAngles = {0.0f, 0.0f, turn};
        sprite->flipY = mirrored && !drawnMirrored;
    }
    if (engine::SpriteRenderer* corner = m_Active_2_1.get()) {
        const std::string& name = mirrored && !CornerArrowMirroredSprite.empty() ? CornerArrowMirroredSprite : CornerArrowSprite;
        // A name the atlas does not have leaves the arrow without a sprite.
        corner->sprite = !name.empty() && engine::SpriteAtlas::Exists(name) ? engine::SpriteAtlas::Find(name) : nullptr;
        corner->flipY = mirrored && CornerArrowMirroredSprite.empty();
    }
    PlaceOpenEnd();
}

// Shows mask and glow where the belt is open: on the in-side of a Start, on the out-side of an
// End, nowhere on a Mid. It reads the parsed info without a test, so it may run only after Init
// has accepted the data.
void ConveyerBeltPanel::PlaceOpenEnd() {
    const ConveyerBeltInfo& info = *m_ConveyerBeltInfo;
    const bool open = info.Type != ConveyerBeltType::Mid;
    const ConveyerBeltDir side = info.Type == ConveyerBeltType::Start ? info.Dir_In : info.Dir_Out;
    const Board* cell = m_Board.get();
    const engine::Vector3 at = cell != nullptr ? cell->GetBoardPos() : transform()->position();
    if (engine::GameObject* mask = m_Mask.get()) {
        mask->SetActive(open);
        if (open) {
            // For an open right side the offsets add up to x = 0.72 - 0.36 = 0.36 and y = -0.36,
            // the lower left corner of the cell beyond the edge.
            mask->transform()->SetPosition(at + engine::Vector3(-kHalf, -kHalf, kMaskDepth) + SideVector(side));
        }
    }
    if (engine::GameObject* glow = m_Particle.get()) {
        glow->SetActive(open);
        if (open) {
            // Indexed by the enum value of the side, so the order of ConveyerBeltDir matters. The
            // entries equal -90 degrees per step, as in Init: index 1 gives 270, the same as -90.
            static constexpr float kAngle[] = {0.0f, 270.0f, 180.0f, 90.0f};
            // Half a side vector puts the glow on the middle of the open edge, 0.36 from the
            // cell's centre.
            glow->transform()->SetPosition(at + SideVector(side) * 0.5f + engine::Vector3(0.0f, 0.0f, kGlowDepth));
            glow->transform()->localEulerAngles = {0.0f, 0.0f, kAngle[static_cast<int>(side)]};
        }
    }
}

void ConveyerBeltPanel::Brust(Board* arroundRoot, Complete complete) {
    // A burst neither damages nor removes the belt; the completion reports false so that the
    // caller can go on.
    if (complete) complete(false, this);
}

void ConveyerBeltPanel::SetArrow(bool onoff) {
    if (isStraight) {
        for (engine::SpriteRenderer* arrow : {m_Active_1_1.get(), m_Active_1_2.get()}) {
            if (arrow != nullptr) arrow->gameObject()->SetActive(onoff);
        }
    } else if (engine::SpriteRenderer* arrow = m_Active_2_1.get()) {
        arrow->gameObject()->SetActive(onoff);
    }
}

void ConveyerBeltPanel::ConveyerBeltStop() { SetArrow(false); }

// Parks the cell's piece so that the segments can move in any order. With a on cell 1 and b on
// cell 2, cell 2 can take a into m_Item while b still waits in CoveyerItem for cell 3. Without the
// parking, a would overwrite b. An empty cell parks null and so passes its gap along.
void ConveyerBeltPanel::ConveyerBeltInItSetting() {
    Board* cell = m_Board.get();
    if (cell == nullptr) return;
    cell->CoveyerItem = cell->m_Item;
    cell->m_Item = nullptr;
    SetArrow(true);
}

void ConveyerBeltPanel::ConveyerBeltMove(MoveComplete complete) {
    if (!m_ConveyerBeltInfo || !m_Board) {
        if (complete) complete();
        return;
    }
    switch (m_ConveyerBeltInfo->Type) {
        case ConveyerBeltType::Start: ConveyerBeltMove_Start(std::move(complete)); break;
        case ConveyerBeltType::Mid: ConveyerBeltMove_Mid(std::move(complete)); break;
        case ConveyerBeltType::End: ConveyerBeltMove_End(std::move(complete)); break;
    }
}

void ConveyerBeltPanel::Move(Item* piece, engine::Vector3 to, std::function<void()> done) {
    engine::Tween::DOMove(*piece->transform(), to, ConveyerBeltSpeed)
        .SetSpeedBased(true)
        .SetEase(ConveyerBeltEase)
        .OnComplete(std::move(done));
}

// Makes the belt look closed: the piece leaving at the far end comes in here as a new piece of the
// same type, colour and value. The original still belongs to the End segment, which destroys it
// after its slide, so it has to be copied before that.
void ConveyerBeltPanel::ConveyerBeltMove_Start(MoveComplete complete) {
    Board* cell = m_Board.get();
    const Board* end = EndBoard.get();
    const Item* leaving = end != nullptr ? end->CoveyerItem.get() : nullptr;
    if (leaving == nullptr) {
        if (complete) complete();
        return;
    }
    Item* copy = cell->GenItem(leaving->m_ItemType, leaving->m_Color, leaving->m_Value, false, false, true);
    if (copy == nullptr) {
        if (complete) complete();
        return;
    }
    // A jelly monster carried round keeps what it has eaten.
    if (const auto* monster = dynamic_cast<const JellyMon*>(leaving)) {
        if (auto* copied = dynamic_cast<JellyMon*>(copy)) copied->CopyJellyMon(monster->m_EatCnt);
    }
    const ConveyerBeltDir in = m_ConveyerBeltInfo->Dir_In;
    const engine::Vector3 depth(0.0f, 0.0f, SideDepth(in));
    // The copy starts one cell outside on the in-side. For Left that is x - 0.72 at depth 0.06; it
    // slides to x at the same depth and drops to the cell's own depth on arrival.
    copy->transform()->SetPosition(cell->GetBoardPos() + SideVector(in) + depth);
    // The cell or the piece may be gone before the slide ends, so the callback holds references
    // and tests them. The completion runs in either case, or the belt step would wait for ever.
    const engine::Ref<Board> self(cell);
    const engine::Ref<Item> piece(copy);
    Move(copy, cell->GetBoardPos() + depth, [self, piece, complete] {
        if (self && piece) {
            piece->transform()->SetPosition(self->GetBoardPos());
            self->m_MatchingCheck = true;
        }
        if (complete) complete();
    });
}

// Hands the parked piece of the cell on the in-side to this cell, before any animation, so the
// board data is right while the piece still slides. Returns null when there is no such cell or it
// was empty; this cell then stays empty. Relies on ConveyerBeltMove having checked the info and
// the cell.
Item* ConveyerBeltPanel::TakeFromSource() {
    Board* cell = m_Board.get();
    Board* source = Neighbour(cell, m_ConveyerBeltInfo->Dir_In);
    Item* piece = source != nullptr ? source->CoveyerItem.get() : nullptr;
    if (piece == nullptr) return nullptr;
    cell->m_Item = piece;
    piece->m_Board = cell;
    return piece;
}

void ConveyerBeltPanel::ConveyerBeltMove_Mid(MoveComplete complete) {
    Board* cell = m_Board.get();
    Item* piece = TakeFromSource();
    if (piece == nullptr) {
        if (complete) complete();
        return;
    }
    const engine::Ref<Board> self(cell);
    const engine::Ref<Item> moved(piece);
    Move(piece, cell->GetBoardPos(), [self, moved, complete] {
        if (self && moved) {
            moved->transform()->SetPosition(self->GetBoardPos());
            // Set on arrival and not at the handover, so matching is not requested for a piece
            // that is still sliding.
            self->m_MatchingCheck = true;
        }
        if (complete) complete();
    });
}

void ConveyerBeltPanel::ConveyerBeltMove_End(MoveComplete complete) {
    Board* cell = m_Board.get();
    const ConveyerBeltDir out = m_ConveyerBeltInfo->Dir_Out;
    const engine::Vector3 depth(0.0f, 0.0f, SideDepth(out));
    // The move is done when the piece coming on and the piece leaving have both arrived.
    auto pending = std::make_shared<int>(1);
    auto arrived = [pending, complete] {
        if (--*pending == 0 && complete) complete();
    };
    const engine::Ref<Board> self(cell);
    if (Item* incoming = TakeFromSource()) {
        ++*pending;
        engine::Transform* t = incoming->transform();
        // Pushes the piece behind the mask for the slide; the arrival puts it back at the cell's
        // depth.
        t->SetPosition(t->position() + depth);
        const engine::Ref<Item> moved(incoming);
        Move(incoming, cell->GetBoardPos() + depth, [self, moved, arrived] {
            if (self && moved) {
                moved->transform()->SetPosition(self->GetBoardPos());
                self->m_MatchingCheck = true;
            }
            arrived();
        });
    }
    // The leaving piece is read from CoveyerItem, because m_Item now holds the incoming one, or
    // null.
    if (Item* own = cell->CoveyerItem.get()) {
        ++*pending;
        engine::Transform* t = own->transform();
        t->SetPosition(t->position() + depth);
        const engine::Ref<Item> leaving(own);
        Move(own, cell->GetBoardPos() + SideVector(out) + depth, [leaving, arrived] {
            if (leaving) leaving->Destroy();
            arrived();
        });
    }
    // Gives back the method's own count, after both slides have had the chance to add theirs.
    arrived();
}
