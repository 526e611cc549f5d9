#include "pieces/ItemDrop.h"

#include <string>
#include <utility>

#include "match/Board.h"
#include "pieces/Item.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "shell/stage/SoundManager.h"

using engine::Ref;
using engine::Vector3;

namespace {
// Beyond this distance from its target a falling piece is moving the wrong way.
constexpr float kLostDistance = 10.0f;
// A piece sinking into a warp ends this close to its target.
constexpr float kSinkDistance = 0.2f;

constexpr float kCreateAccelStep = 0.03f;
constexpr float kFirstDropAccelStep = 0.08f;
constexpr float kFallOnSpeedStep = 0.08f;
constexpr float kSideStartSpeed = 2.4f;

std::string PositionText(const Vector3& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

// The movement of the active piece, started on the piece.
void StartMovement(Item* piece, Ref<Item> item, Vector3 des, bool Create, bool side, Ref<Board> bd,
                   std::function<void()> onComplete, DROP_DIR drop_Dir) {
    if (side) {
        piece->StartDropAnimCheck();
    } else {
        piece->StopDropAnimCheck();
    }
    piece->StartCoroutine(
        piece->m_ItemDrop.Co_ItemDrop(std::move(item), des, Create, side, std::move(bd), std::move(onComplete), drop_Dir));
}

// The fall order on the target cell: waits for the creation pop, then starts the movement on
// the piece. An inactive piece cannot move: it is set on its target and the fall completes
// at once, so the cell it was sent to does not stay falling for ever.
engine::Co Co_DropAnim(Ref<Item> item, Vector3 des, bool Create, bool side, Ref<Board> bd,
                       std::function<void()> onComplete, DROP_DIR drop_Dir) {
    while (item && item->m_CreateAnim) co_await engine::NextFrame();
    Item* piece = item.get();
    if (piece == nullptr) co_return;
    // The piece left its cell while it waited (burst, replaced): this fall is void, and
    // whatever took the piece has settled the cell.
    if (bd && bd->m_Item.get() != piece) co_return;
    if (piece->gameObject()->activeInHierarchy()) {
        StartMovement(piece, std::move(item), des, Create, side, std::move(bd), std::move(onComplete), drop_Dir);
        co_return;
    }
    engine::Log::Info("ItemDrop: the piece at " + PositionText(piece->transform()->position()) +
                      " is inactive; it is set on its target");
    piece->transform()->SetPosition(des);
    piece->m_ItemDrop.Init();
    if (onComplete) onComplete();
}
}  // namespace

engine::Co Item::DropAnim(Vector3 des, bool Create, bool side, Board* bd, std::function<void()> onComplete,
                          DROP_DIR drop_Dir) {
    return Co_DropAnim(Ref<Item>(this), des, Create, side, Ref<Board>(bd), std::move(onComplete), drop_Dir);
}

bool Item::DropAnimAtOnce(Vector3 des, bool Create, bool side, Board* bd, std::function<void()>& onComplete,
                          DROP_DIR drop_Dir) {
    if (m_CreateAnim || !gameObject()->activeInHierarchy()) return false;
    if (bd != nullptr && bd->m_Item.get() != this) return false;
    StartMovement(this, Ref<Item>(this), des, Create, side, Ref<Board>(bd), std::move(onComplete), drop_Dir);
    return true;
}

float ItemDrop::SpeedStep() {
    if (CreateDrop) {
        Accel += kCreateAccelStep;
        C_Speed += Accel;
        if (C_Speed > MaxSpeed) C_Speed = MaxSpeed;
        return C_Speed;
    }
    if (FirstBoardDrop) {
        Accel += kFirstDropAccelStep;
        E_Speed += Accel;
    } else {
        E_Speed += kFallOnSpeedStep;
    }
    if (E_Speed > MaxSpeed) E_Speed = MaxSpeed;
    return E_Speed;
}

bool ItemDrop::Arrive(DROP_DIR drop_Dir, const Item& item, const Vector3& des) {
    return Arrive(drop_Dir, item.transform()->position(), des);
}

bool ItemDrop::Arrive(DROP_DIR drop_Dir, const Vector3& p, const Vector3& des) {
    switch (drop_Dir) {
        case DROP_DIR::U: return p.y <= des.y;
        case DROP_DIR::D: return p.y >= des.y;
        case DROP_DIR::L: return p.x >= des.x;
        case DROP_DIR::R: return p.x <= des.x;
        default: return false;
    }
}

engine::Co ItemDrop::Co_ItemDrop(Ref<Item> item, Vector3 des, bool Create, bool side, Ref<Board> bd,
                                 std::function<void()> onComplete, DROP_DIR drop_Dir) {
    // The sequence runs on the piece, so the piece outlives every resumption.
    Item* piece = item.get();
    if (piece == nullptr) co_return;
    const bool toCell = bd.get() != nullptr;
    if (Create) CreateDrop = true;
    if (side) E_Speed = static_cast<float>(consecutively) + kSideStartSpeed;
    engine::Transform* t = piece->transform();
    const Vector3 u = (des - t->position()).normalized();
    // A piece already on its target has no direction to move in; it has arrived.
    const bool onTarget = u == Vector3::zero();

    float d = 0.0f;
    while (true) {
        const float v = SpeedStep();
        const Vector3 at = t->MoveInWorld(u * (engine::Time::deltaTime() * v));
        d = Vector3::Distance(at, des);
        if (onTarget || Arrive(drop_Dir, at, des) || d > kLostDistance || (!toCell && d <= kSinkDistance)) break;
        co_await engine::NextFrame();
    }

    if (d > kLostDistance) {
        engine::Log::Error("블록이 위로 이동 중이네...? " + std::string(engine::EnumName(drop_Dir)));
    }
    Vector3 end = des;
    if (piece->m_ItemType == ItemType::Rainbow) end.z = t->position().z;
    t->SetPosition(end);

    Board* cell = bd.get();
    if (cell == nullptr) {
        Init();
    } else if (cell->CheckLastDrop()) {
        SoundManager::Instance()->PlayEffect("drop", false, 1.0f);
        Init();
    } else if (side) {
        Accel = 0.0f;
        CreateDrop = false;
        FirstBoardDrop = false;
    } else {
        FirstBoardDrop = false;
        if (CreateDrop) {
            for (const Board* downstream : cell->GravityReference()) {
                if (downstream->IsItemExist()) {
                    Init();
                    break;
                }
            }
        }
    }
    if (onComplete) onComplete();
}
