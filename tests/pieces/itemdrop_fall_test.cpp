// The fall of one piece: the three speed laws and their cap, the arrival test, where the
// piece ends, which fall state it keeps, the landing sound, and the falls that cannot move.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "pieces/Item.h"
#include "pieces/ItemDrop.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "support/BoardFixture.h"

using namespace matchtest;
using engine::Vector3;

namespace {

// A column of plain pieces in column 0 with the rest of the board empty.
const std::vector<std::string> kColumn = {"R........", "G........", "B........", ".........", ".........",
                                          ".........", ".........", ".........", "........."};

class ItemDropTest : public BoardTest {
protected:
    // Hands the piece of from over to the cell to, as the refill does before a fall.
    Item* MoveOnto(Board* from, Board* to) {
        Item* piece = from->m_Item.get();
        to->m_Item = piece;
        from->m_Item = nullptr;
        piece->m_Board = to;
        return piece;
    }
    // Starts the movement of the piece on (0, 0) toward des, like the cell's fall order does.
    void StartMove(Item* piece, Vector3 des, bool create, bool side, Board* bd, DROP_DIR dir) {
        piece->StartCoroutine(
            piece->m_ItemDrop.Co_ItemDrop(piece, des, create, side, bd, [this] { ++completions; }, dir));
    }
    // Speed of the last movement, from the distance moved in the last frame.
    float SpeedSince(const Vector3& before, const Item* piece) const {
        return Vector3::Distance(before, piece->transform()->position()) / engine::Time::deltaTime();
    }

    int completions = 0;
};

}  // namespace

TEST_F(ItemDropTest, SpeedLawsOfTheFirstThreeFrames) {
    struct Case {
        const char* name;
        bool create;
        bool side;
        bool firstBoardDrop;
        int consecutively;
        float startSpeed;  // C_Speed for a created piece, else E_Speed
        std::array<float, 3> expected;
    };
    const std::vector<Case> cases = {
        {"created piece", true, false, true, 0, ItemDrop::C_StartSpeed, {8.83f, 8.89f, 8.98f}},
        {"first straight fall", false, false, true, 0, ItemDrop::E_StartSpeed, {0.58f, 0.74f, 0.98f}},
        {"falling on", false, false, false, 0, 1.0f, {1.08f, 1.16f, 1.24f}},
        // The third sideways fall in a row starts at 3 + 2.4.
        {"third sideways fall", false, true, false, 3, 0.0f, {5.48f, 5.56f, 5.64f}},
        {"created piece at the cap", true, false, true, 0, 19.99f, {20.0f, 20.0f, 20.0f}},
        {"first fall at the cap", false, false, true, 0, 30.0f, {20.0f, 20.0f, 20.0f}},
        {"falling on at the cap", false, false, false, 0, 19.95f, {20.0f, 20.0f, 20.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(kColumn);
        Item* piece = PieceAt(0, 0);
        ASSERT_NE(piece, nullptr);
        piece->m_ItemDrop.Init();
        piece->m_ItemDrop.FirstBoardDrop = c.firstBoardDrop;
        piece->m_ItemDrop.consecutively = c.consecutively;
        (c.create ? piece->m_ItemDrop.C_Speed : piece->m_ItemDrop.E_Speed) = c.startSpeed;
        const Vector3 start = piece->transform()->position();
        const Vector3 des = start + Vector3(0.0f, -9.5f, 0.0f);

        // The first movement happens inside the call that starts the fall.
        Vector3 before = start;
        StartMove(piece, des, c.create, c.side, Cell(0, 8), DROP_DIR::U);
        for (std::size_t frame = 0; frame < c.expected.size(); ++frame) {
            if (frame > 0) {
                before = piece->transform()->position();
                backend->Step();
            }
            EXPECT_NEAR(SpeedSince(before, piece), c.expected[frame], 2e-3f) << "frame " << frame;
        }
        EXPECT_LT(piece->transform()->position().y, start.y);
        EXPECT_FLOAT_EQ(piece->transform()->position().x, start.x);
    }
}

TEST_F(ItemDropTest, NoFallIsEverFasterThanTwentyUnitsPerSecond) {
    Build(kColumn);
    Item* piece = PieceAt(0, 0);
    const Vector3 des = piece->transform()->position() + Vector3(0.0f, -9.9f, 0.0f);
    Vector3 before = piece->transform()->position();
    StartMove(piece, des, true, false, Cell(0, 8), DROP_DIR::U);
    float fastest = SpeedSince(before, piece);
    for (int frame = 0; frame < 600 && completions == 0; ++frame) {
        before = piece->transform()->position();
        backend->Step();
        if (completions == 0) fastest = std::max(fastest, SpeedSince(before, piece));
    }
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(fastest, ItemDrop::MaxSpeed, 1e-3f);
    EXPECT_LE(fastest, ItemDrop::MaxSpeed + 1e-3f);
}

TEST_F(ItemDropTest, ArrivalByDropDirection) {
    Build(kColumn);
    Item* piece = PieceAt(0, 0);
    const Vector3 p = piece->transform()->position();
    struct Case {
        DROP_DIR dir;
        Vector3 des;
        bool arrived;
    };
    const std::vector<Case> cases = {
        {DROP_DIR::U, p + Vector3(0.0f, 0.1f, 0.0f), true},   {DROP_DIR::U, p + Vector3(0.0f, -0.1f, 0.0f), false},
        {DROP_DIR::D, p + Vector3(0.0f, -0.1f, 0.0f), true},  {DROP_DIR::D, p + Vector3(0.0f, 0.1f, 0.0f), false},
        {DROP_DIR::L, p + Vector3(-0.1f, 0.0f, 0.0f), true},  {DROP_DIR::L, p + Vector3(0.1f, 0.0f, 0.0f), false},
        {DROP_DIR::R, p + Vector3(0.1f, 0.0f, 0.0f), true},   {DROP_DIR::R, p + Vector3(-0.1f, 0.0f, 0.0f), false},
        {DROP_DIR::U, p, true},                                {DROP_DIR::List, p, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemDrop::Arrive(c.dir, *piece, c.des), c.arrived) << engine::EnumName(c.dir);
    }
}

TEST_F(ItemDropTest, APieceEndsExactlyOnItsTargetAndARainbowKeepsItsDepth) {
    const Legend legend = {{'W', Piece(ItemType::Rainbow, ColorType::None)}};
    struct Case {
        char letter;
        bool keepsDepth;
    };
    for (const Case c : {Case{'R', false}, Case{'W', true}}) {
        SCOPED_TRACE(std::string(1, c.letter));
        Build({std::string(1, c.letter) + "........"}, legend);
        completions = 0;
        Item* piece = PieceAt(0, 0);
        const Vector3 start = piece->transform()->position();
        // The target lies a hair above and far behind: the first movement already passes it
        // in the direction of the fall, having gone only a little way in depth.
        const Vector3 des = start + Vector3(0.0f, 0.01f, 1.0f);
        StartMove(piece, des, false, false, Cell(0, 1), DROP_DIR::U);
        EXPECT_EQ(completions, 1);
        const Vector3 end = piece->transform()->position();
        EXPECT_FLOAT_EQ(end.x, des.x);
        EXPECT_FLOAT_EQ(end.y, des.y);
        if (c.keepsDepth) {
            EXPECT_NEAR(end.z, start.z + 0.58f * engine::Time::deltaTime(), 1e-4f);
        } else {
            EXPECT_FLOAT_EQ(end.z, des.z);
        }
    }
}

TEST_F(ItemDropTest, APieceSinkingIntoAWarpEndsNearItsTargetWhateverItsDirection) {
    Build(kColumn);
    Item* piece = PieceAt(0, 0);
    const Vector3 des = piece->transform()->position() + Vector3(1.0f, 0.0f, 0.0f);
    // List never reports an arrival: only the distance can end this fall.
    StartMove(piece, des, false, false, nullptr, DROP_DIR::List);
    ASSERT_TRUE(backend->RunUntil([this] { return completions == 1; }, 5.0f));
    EXPECT_EQ(piece->transform()->position(), des);
    // Leaving the board resets the fall state.
    EXPECT_TRUE(piece->m_ItemDrop.FirstBoardDrop);
    EXPECT_FLOAT_EQ(piece->m_ItemDrop.E_Speed, ItemDrop::E_StartSpeed);
}

TEST_F(ItemDropTest, TheDropSoundAndTheResetComeOnlyWhenThePieceComesToRest) {
    Build(kColumn);
    // (0, 2) falls to (0, 3) while the cells below (0, 3) are still empty: it falls on.
    Item* blue = PieceAt(0, 2);
    blue->StartCoroutine(blue->m_ItemDrop.Co_ItemDrop(blue, Cell(0, 3)->GetBoardPos(), false, false, Cell(0, 3),
                                                      [this] { ++completions; }, DROP_DIR::U));
    ASSERT_TRUE(backend->RunUntil([this] { return completions == 1; }, 5.0f));
    EXPECT_TRUE(recorded::EffectClips().empty());
    EXPECT_FALSE(blue->m_ItemDrop.FirstBoardDrop);
    EXPECT_GT(blue->m_ItemDrop.E_Speed, ItemDrop::E_StartSpeed);

    // The bottom cell has nothing below it: the piece lands.
    blue->StartCoroutine(blue->m_ItemDrop.Co_ItemDrop(blue, Cell(0, 8)->GetBoardPos(), false, false, Cell(0, 8),
                                                      [this] { ++completions; }, DROP_DIR::U));
    ASSERT_TRUE(backend->RunUntil([this] { return completions == 2; }, 5.0f));
    EXPECT_EQ(recorded::EffectClips(), std::vector<std::string>{"drop"});
    EXPECT_TRUE(blue->m_ItemDrop.FirstBoardDrop);
    EXPECT_FLOAT_EQ(blue->m_ItemDrop.E_Speed, ItemDrop::E_StartSpeed);
    EXPECT_FLOAT_EQ(blue->m_ItemDrop.Accel, 0.0f);
}

TEST_F(ItemDropTest, ACreatedPieceLandingNextToAFilledNeighbourRestartsItsSpeed) {
    // (1, 0) feeds (1, 1) below it and (2, 0), which takes its pieces from the left.
    Stage stage = MakeStage({"R.R......", ".........", "........."});
    stage.DropDirs[2] = {DROP_DIR::L};
    scene->BuildBoard(stage);
    Item* piece = PieceAt(0, 0);
    piece->m_ItemDrop.Init();
    StartMove(piece, Cell(1, 0)->GetBoardPos(), true, false, Cell(1, 0), DROP_DIR::L);
    ASSERT_TRUE(backend->RunUntil([this] { return completions == 1; }, 5.0f));
    // (1, 1) is still empty, so the piece has not come to rest; but (2, 0) holds a piece.
    EXPECT_TRUE(recorded::EffectClips().empty());
    EXPECT_FALSE(piece->m_ItemDrop.CreateDrop);
    EXPECT_FLOAT_EQ(piece->m_ItemDrop.C_Speed, ItemDrop::C_StartSpeed);
    EXPECT_TRUE(piece->m_ItemDrop.FirstBoardDrop);
}

TEST_F(ItemDropTest, AFallThatDriftsAwayIsLoggedAndStillSnapsOntoItsTarget) {
    Build(kColumn);
    Item* piece = PieceAt(0, 0);
    const Vector3 des = piece->transform()->position() + Vector3(0.0f, -11.0f, 0.0f);
    engine::Log::Capture log;
    StartMove(piece, des, false, false, Cell(0, 8), DROP_DIR::U);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log.Contains("블록이 위로 이동 중이네...? U", engine::LogLevel::Error));
    EXPECT_EQ(piece->transform()->position(), des);
}

TEST_F(ItemDropTest, AFallOfAnInactivePieceSetsItOnItsTargetAndCompletes) {
    Build(kColumn);
    Board* target = Cell(0, 1);
    Item* piece = MoveOnto(Cell(0, 0), target);
    piece->gameObject()->SetActive(false);
    engine::Log::Capture log;
    const engine::CoHandle fall = target->StartCoroutine(
        piece->DropAnim(target->GetBoardPos(), false, false, target, [this] { ++completions; }, DROP_DIR::U));
    EXPECT_FALSE(fall.IsRunning());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(piece->transform()->position(), target->GetBoardPos());
    EXPECT_TRUE(log.Contains("inactive", engine::LogLevel::Info));
}

TEST_F(ItemDropTest, TheFallWaitsForTheCreationPop) {
    Build(kColumn);
    Board* target = Cell(0, 1);
    Item* piece = MoveOnto(Cell(0, 0), target);
    piece->m_CreateAnim = true;
    const Vector3 start = piece->transform()->position();
    target->StartCoroutine(piece->DropAnim(target->GetBoardPos(), false, false, target, [this] { ++completions; }, DROP_DIR::U));
    backend->Step(3);
    EXPECT_EQ(piece->transform()->position(), start);
    piece->m_CreateAnim = false;
    ASSERT_TRUE(backend->RunUntil([this] { return completions == 1; }, 5.0f));
    EXPECT_EQ(piece->transform()->position(), target->GetBoardPos());

    // A piece that leaves its cell during the pop (burst, replaced) does not fall later.
    piece->m_CreateAnim = true;
    target->StartCoroutine(piece->DropAnim(target->GetBoardPos(), false, false, target, [this] { ++completions; }, DROP_DIR::U));
    piece = MoveOnto(target, Cell(0, 3));
    piece->m_CreateAnim = false;
    const Vector3 resting = piece->transform()->position();
    backend->Step(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(piece->transform()->position(), resting);
}

TEST_F(ItemDropTest, APieceAlreadyOnItsTargetEndsItsFallAtOnceWhateverTheDirection) {
    Build(kColumn);
    Item* piece = PieceAt(0, 0);
    // List never reports an arrival and the target is a cell: only being there ends this fall.
    StartMove(piece, piece->transform()->position(), false, false, Cell(0, 0), DROP_DIR::List);
    EXPECT_EQ(completions, 1);
}
