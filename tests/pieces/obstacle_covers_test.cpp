// Breakable covers, cages and blocks: every layer kind answers the cell's hit, which hits
// count and what each takes, the goal credits and removal, lolly and bread feedback,
// crackers by colour, the cake and its shock wave, bottle cages opened by keys, and jam.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "effects/EffectManager.h"
#include "pieces/BottleCagePanel.h"
#include "pieces/CakePanel.h"
#include "pieces/JamPanel.h"
#include "pieces/KeyItem.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/stage/SoundManager.h"
#include "support/BoardFixture.h"

using namespace matchtest;

namespace {

// Makes a cell that holds just the given layer, with neither piece nor colour. Layers that lie
// over a piece are built with Piece and the same Layer instead.
CellSpec Block(PanelType type, int defence) { return {ItemType::None, ColorType::None, {Layer(type, defence)}, true}; }

// The helpers read recorders that go on collecting through a test, so a test that checks exact
// clips, effects or credits for one hit clears the matching recorder just before it.
class CoverTest : public BoardTest {
protected:
    // Hits the cell's top layer as a burst on it (neighbour null) or next to it would.
    void Hit(int x, int y, Board* neighbour = nullptr) { Cell(x, y)->PanelBrust(neighbour); }
    // Counts reports, not amounts: two layers credited in separate reports give 2.
    int Credits(MissionKind kind) const {
        return static_cast<int>(std::count_if(recorded::GoalReports().begin(), recorded::GoalReports().end(),
                                              [kind](const MissionManager::Report& r) { return r.kind == kind; }));
    }
    // The board's clips (the stage-clear sequence, which a met goal may start, plays its own).
    std::vector<std::string> Clips() const {
        // The order of play is kept, so back() on the result is the latest board clip. It must not
        // be called when nothing has played.
        std::vector<std::string> out;
        for (const std::string& clip : recorded::EffectClips()) {
            if (clip != "clear" && clip != "clear1" && clip != "ClearGlimmet") out.push_back(clip);
        }
        return out;
    }
    std::vector<std::pair<std::string, int>> Effects(const std::string& prefix) const {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& e : recorded::Effects()) {
            // rfind with position 0 can match at the start only, which makes this a prefix test:
            // "Lolly" finds both LollyCageEffect and LollyCageEffect2.
            if (e.name.rfind(prefix, 0) == 0) out.emplace_back(e.name, e.index);
        }
        return out;
    }
    // Drops what building the board and setting up the goals have recorded. Call it after those
    // steps and before the hit, or their reports are counted as the hit's.
    void Forget() {
        engine::Recorder<MissionManager::Report>::Clear();
        engine::Recorder<EffectManager::Request>::Clear();
        engine::Recorder<SoundManager::Played>::Clear();
    }
};

}  // namespace

TEST_F(CoverTest, TheBaseLayerAnswersAHitWithNoCountedHit) {
    // A layer kind without rules of its own must not leave its cell busy for ever.
    class Bare : public Panel {};
    // Bare overrides nothing, so the call below runs Panel's own Brust. The layer sits on a fresh
    // object, not on a board cell.
    Bare* bare = engine::GameObject::Create("Bare")->AddComponent<Bare>();
    int calls = 0;
    bare->Brust(nullptr, [&](bool isbrust, Panel* p) {
        // The callback is how a layer tells its cell that the hit is over. It must come exactly
        // once, here before Brust returns, with false for a hit that does not count.
        ++calls;
        EXPECT_FALSE(isbrust);
        EXPECT_EQ(p, bare);
    });
    EXPECT_EQ(calls, 1);
}

TEST_F(CoverTest, EveryLayerTheCellCanHitAnswersItsHit) {
    // Walks the enum itself, so a newly added layer kind is tested without a change here, and
    // fails at once if it has no prototype.
    for (const auto& kind : engine::EnumEntries<PanelType>()) {
        const Panel* proto = scene->panels->GetPanelInfo(kind.value);
        ASSERT_NE(proto, nullptr) << kind.name;
        const PanelType t = kind.value;
        const bool marker = IsMarker(t) || t == PanelType::Default_Full || t == PanelType::Jam;
        // Quarters B, C and D of the tree and the cake are left out, but quarter A stays in the
        // loop and is built without its partners, so it must cope with their absence.
        const bool shared = t == PanelType::GlimmetTree_B || t == PanelType::GlimmetTree_C ||
                            t == PanelType::GlimmetTree_D || t == PanelType::Stele || t == PanelType::Cake_B ||
                            t == PanelType::Cake_C || t == PanelType::Cake_D;
        if (!proto->PanelBrust || marker || shared) continue;
        SCOPED_TRACE(kind.name);
        engine::Log::Capture quiet;
        Build({"R."}, {{'R', Piece(ItemType::Normal, ColorType::RED, {Layer(t, 2)})}});
        Hit(0, 0);
        // The cell's count of open hits returns to zero when the layer answers. A layer that
        // forgets its callback keeps it above zero, and the wait fails after three seconds.
        ASSERT_TRUE(backend->RunUntil([&] { return Cell(0, 0)->m_PanelBrusting_Ctn == 0; }, 3.0f));
        EXPECT_FALSE(Cell(0, 0)->m_PanelBrusting);
    }
}

TEST_F(CoverTest, HitsTakeLayersByKindAndBySource) {
    struct Case {
        const char* name;
        PanelType type;
        int defence;
        // When false, the hit is passed without a neighbour, as a blast on the cell itself. The
        // cell beside still gets a piece, yellow if no colour is given.
        bool neighbourHit;
        ColorType neighbourColour;
        int defenceAfter;  // -2: the layer is gone
        const char* clip;  // nullptr: silent
        MissionKind credit;
    };
    // The three cracker rows share the number 1 and differ in the source of the hit: a red burst
    // beside it removes it, a blue one leaves it at 1, and a blast on it asks for no colour. Bread
    // of six layers loses one and is credited like the others, but in silence.
    const std::vector<Case> cases = {
        {"wafer, burst on it", PanelType::Wafer_floor, 2, false, ColorType::None, 1, "w_crush", MissionKind::Wafer},
        {"wafer, burst beside it", PanelType::Wafer_floor, 2, true, ColorType::RED, 2, nullptr, MissionKind::None},
        {"ice cage, burst on it", PanelType::Ice_Cage, 2, false, ColorType::None, 1, "ice_crush", MissionKind::IceCage},
        {"ice cage, burst beside it", PanelType::Ice_Cage, 1, true, ColorType::RED, 1, nullptr, MissionKind::None},
        {"lolly cage", PanelType::Lolly_Cage, 3, false, ColorType::None, 2, "cage_destroy", MissionKind::LollyCage},
        {"bread, burst beside it", PanelType::Bread_Block, 5, true, ColorType::RED, 4, "defense_destroy1", MissionKind::Bread},
        {"bread, last layer", PanelType::Bread_Block, 1, false, ColorType::None, -2, "defense_destroy", MissionKind::Bread},
        {"bread of six layers", PanelType::Bread_Block, 6, false, ColorType::None, 5, nullptr, MissionKind::Bread},
        {"red cracker, red burst beside it", PanelType::Cracker, 1, true, ColorType::RED, -2, "cracker_destroy",
         MissionKind::Cracker},
        {"red cracker, blue burst beside it", PanelType::Cracker, 1, true, ColorType::BLUE, 1, nullptr, MissionKind::None},
        {"red cracker, a blast on it", PanelType::Cracker, 1, false, ColorType::None, -2, "cracker_destroy",
         MissionKind::Cracker},
        {"ice cream", PanelType::IceCream_Block, 2, true, ColorType::RED, 1, "icecream_removed", MissionKind::IceCream},
        {"ice-cream creator", PanelType::IceCream_Creator, 2, false, ColorType::None, 2, nullptr, MissionKind::None},
        {"tree block", PanelType::S_Tree, 2, true, ColorType::RED, 1, "coinbox_destroy", MissionKind::S_Tree},
        {"stele cover", PanelType::Stele_Hide, 2, false, ColorType::None, 1, "y_crush", MissionKind::None},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // These kinds fill their cell, so it is built without a piece; the rest cover a green one.
        // A new case whose layer stands alone must be added here as well.
        const bool block = k.type == PanelType::Bread_Block || k.type == PanelType::Cracker ||
                           k.type == PanelType::IceCream_Block || k.type == PanelType::IceCream_Creator ||
                           k.type == PanelType::S_Tree;
        const CellSpec target = block ? Block(k.type, k.defence)
                                      : Piece(ItemType::Normal, ColorType::GREEN, {Layer(k.type, k.defence)});
        const ColorType beside = k.neighbourColour == ColorType::None ? ColorType::YELLOW : k.neighbourColour;
        Build({"tn"}, {{'t', target}, {'n', Piece(ItemType::Normal, beside)}});
        // The goals are set first and the recorders emptied after, so that what follows holds the
        // results of this one hit.
        scene->mission->MissionSetting(scene->match->m_CSD);
        Forget();
        // Taken before the hit to show that a surviving layer is the same object with a new count,
        // not a replacement. In the -2 cases the pointer is not used again, because the layer has
        // been removed.
        Panel* layer = Cell(0, 0)->m_ListPanel.back().get();
        Hit(0, 0, k.neighbourHit ? Cell(1, 0) : nullptr);
        // Long enough for results that come late: a wafer's credit arrives 0.25 s after the hit.
        backend->StepSeconds(0.3f);
        if (k.defenceAfter == -2) {
            EXPECT_TRUE(Cell(0, 0)->m_ListPanel.empty());
        } else {
            ASSERT_EQ(Cell(0, 0)->m_ListPanel.back().get(), layer);
            EXPECT_EQ(layer->Defence, k.defenceAfter);
        }
        const std::vector<std::string> clips = Clips();
        if (k.clip != nullptr) {
            // The whole list is compared, so an extra clip or the same clip played twice fails
            // too.
            EXPECT_EQ(clips, std::vector<std::string>{k.clip});
        } else {
            EXPECT_TRUE(clips.empty());
        }
        if (k.credit != MissionKind::None) {
            EXPECT_EQ(Credits(k.credit), 1);
        } else {
            // Only the score of the hit, if any, is reported.
            for (const auto& r : recorded::GoalReports()) EXPECT_EQ(r.kind, MissionKind::Score);
        }
    }
}

TEST_F(CoverTest, AWaferOfTwoLayersGivesTwoCreditsAndGoesAQuarterSecondAfterTheSecondHit) {
    Build({"R"}, {{'R', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Wafer_floor, 2)})}});
    Board* c = Cell(0, 0);
    for (int hit = 1; hit <= 2; ++hit) {
        // The burst takes the piece away, so a new one is put on the cell for each round. The
        // first round simply replaces the piece from the build.
        c->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);
        // Unlike Hit, this bursts the cell as a whole, and the wafer is reached through the burst
        // of the piece on it.
        c->Brust(false, 0.0f, false, false, ItemType::None);
        // The two steps stand on either side of the 0.25 s mark. For the second hit, 0.2 s still
        // shows one credit and the wafer in place; 0.3 s shows two credits and no wafer.
        backend->StepSeconds(0.2f);
        EXPECT_EQ(Credits(MissionKind::Wafer), hit - 1) << "credited 0.25 s after the hit";
        ASSERT_FALSE(c->m_ListPanel.empty());
        backend->StepSeconds(0.1f);
        EXPECT_EQ(Credits(MissionKind::Wafer), hit);
    }
    EXPECT_TRUE(c->m_ListPanel.empty());
}

TEST_F(CoverTest, LollyCageAndBreadFeedbackFollowTheLayersLeft) {
    // The space in the row only separates the cells for reading and takes no column: the bread is
    // at (1, 0), where it is hit below.
    Build({"l b"}, {{'l', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Lolly_Cage, 3)})},
                    {'b', Block(PanelType::Bread_Block, 5)}});
    // One entry per hit on the three layers: from 3 to 2 shows two effects, from 2 to 1 shows one,
    // and the hit that removes the cage shows LollyCageEffect2 instead.
    const std::vector<std::vector<std::pair<std::string, int>>> lolly = {
        {{"LollyCageEffect", 0}, {"LollyCageEffect", 1}}, {{"LollyCageEffect", 1}}, {{"LollyCageEffect2", 0}}};
    for (const auto& expected : lolly) {
        engine::Recorder<EffectManager::Request>::Clear();
        Hit(0, 0);
        EXPECT_EQ(Effects("Lolly"), expected);
        backend->StepSeconds(0.3f);
    }
    EXPECT_TRUE(Cell(0, 0)->m_ListPanel.empty());
    Hit(1, 0);
    // The index follows the layers: five before the hit, four left, index 4.
    EXPECT_EQ(Effects("Bread"), (std::vector<std::pair<std::string, int>>{{"BreadEffect1", 4}}));
}

TEST_F(CoverTest, ACakeIgnoresNeighboursDuringAWaveAndOpensOnceEveryQuarterIsSpent) {
    // A quarter built with 3 takes two hits before it is spent, so the four together take 2 + 2 +
    // 2 + 2 = 8.
    const Legend legend = {{'a', Block(PanelType::Cake_A, 3)}, {'b', Block(PanelType::Cake_B, 3)},
                           {'c', Block(PanelType::Cake_C, 3)}, {'d', Block(PanelType::Cake_D, 3)}};
    Build({"RRRR", "RabR", "RcdR", "RRRR"}, legend);
    auto* a = dynamic_cast<CakePanel*>(Cell(1, 1)->m_ListPanel.back().get());
    ASSERT_NE(a, nullptr);
    // All four quarters point to quarter A, which keeps the shared hit count, so a hit on
    // whichever quarter counts towards the same opening.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a->Quarters()[static_cast<std::size_t>(i)]->CakePanel_A.get(), a);
    // While a cake's wave runs, a burst beside a cake does not touch it; a blast on it does.
    CakePanel::IsCakeAbility = true;
    // Starts at -1 so that the 0 expected below proves the callback ran and reported false, rather
    // than not running at all.
    int counted = -1;
    a->Brust(Cell(0, 1), [&](bool isbrust, Panel*) { counted = isbrust ? 1 : 0; });
    EXPECT_EQ(counted, 0);
    EXPECT_EQ(a->Defence, 3);
    // The flag is static and shared by all cakes. It is lowered again so that the check for true
    // further down can be met only by this cake's own wave.
    CakePanel::IsCakeAbility = false;

    const std::pair<int, int> quarters[] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
    int hits = 0;
    // Goes round the quarters twice instead of finishing one at a time. Hits 1 to 7 must play the
    // first clip, and hit 8, the second on (2, 2), the opening one.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [x, y] : quarters) {
            engine::Recorder<SoundManager::Played>::Clear();
            Hit(x, y);
            ++hits;
            const std::vector<std::string> clips = Clips();
            EXPECT_EQ(clips.back(), hits < CakePanel::FullCakeHits ? "bigGlimmet_destroy1" : "bigGlimmet_destroy2") << hits;
            backend->StepSeconds(0.2f);
        }
    }
    EXPECT_EQ(a->CakeBrustCnt, 8);
    // Spent quarters stay at -1 and take no further hit, until the wave takes the cake away.
    for (const auto& [x, y] : quarters) {
        ASSERT_FALSE(Cell(x, y)->m_ListPanel.empty());
        EXPECT_EQ(Cell(x, y)->m_ListPanel.back()->Defence, -1);
    }
    // The quarters vanish while the wave is still running, so the flag must still be up at this
    // moment. It falls later, when the wave ends.
    ASSERT_TRUE(backend->RunUntil([&] { return Cell(1, 1)->m_ListPanel.empty(); }, 2.0f));
    EXPECT_TRUE(CakePanel::IsCakeAbility);
    for (const auto& [x, y] : quarters) {
        EXPECT_FALSE(Cell(x, y)->m_IsCakeBoard);
        EXPECT_TRUE(Cell(x, y)->m_ListPanel.empty());
    }
    ASSERT_TRUE(backend->RunUntil([] { return !CakePanel::IsCakeAbility; }, 5.0f));
}

TEST_F(CoverTest, ACakeWhoseHitsDoNotAddUpToEightIsLoggedAndOpensOnce) {
    const Legend legend = {{'a', Block(PanelType::Cake_A, 2)}, {'b', Block(PanelType::Cake_B, 3)},
                           {'c', Block(PanelType::Cake_C, 3)}, {'d', Block(PanelType::Cake_D, 3)}};
    // Must exist before Build, because the warning is logged while the board is being built.
    engine::Log::Capture cap;
    Build({"RRRR", "RabR", "RcdR", "RRRR"}, legend);
    EXPECT_TRUE(cap.Contains("takes 7 hits, not 8", engine::LogLevel::Warning));
    auto* a = dynamic_cast<CakePanel*>(Cell(1, 1)->m_ListPanel.back().get());
    int opened = 0;
    // Quarter A was built with 2 and takes one hit, the others two each: 1 + 2 + 2 + 2 = 7.
    const std::pair<int, int> order[] = {{1, 1}, {2, 1}, {2, 1}, {1, 2}, {1, 2}, {2, 2}, {2, 2}};
    for (const auto& [x, y] : order) {
        engine::Recorder<SoundManager::Played>::Clear();
        Hit(x, y);
        // The recorder is emptied before each hit, so one opening clip cannot be counted again on
        // the next round.
        opened += Clips().back() == "bigGlimmet_destroy2" ? 1 : 0;
        backend->StepSeconds(0.2f);
    }
    // Seven hits are enough: the cake opens without waiting for an eighth that no quarter could
    // take.
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(a->m_WaveStarted);
    // A later count (a hit that reaches a spent cake) does not open it again.
    EXPECT_FALSE(a->CakeBrustCount());
}

TEST_F(CoverTest, TwoKeysOpenATwoLayerBottleCageAtTheFirstArrivalAndTheLastKeysTurnPlain) {
    const Legend legend = {{'c', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Bottle_Cage, 2)})},
                           {'k', Piece(ItemType::Key, ColorType::BLUE)}};
    // Three keys for two layers: the ones at (3, 0) and (0, 2) are sent to the cage, and the one
    // at (3, 2) stays behind to show what becomes of unused keys.
    Build({"c..k", "....", "k..k"}, legend);
    scene->mission->MissionSetting(scene->match->m_CSD);
    ASSERT_EQ(Board::m_ListBottlePanel.size(), 1u);
    // The list holds cages, not layers, and drops this one once both layers are claimed, so the
    // pointer is taken now for the second call.
    BottleCagePanel* cage = Board::m_ListBottlePanel[0].get();
    auto* first = dynamic_cast<KeyItem*>(PieceAt(3, 0));
    auto* second = dynamic_cast<KeyItem*>(PieceAt(0, 2));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    cage->BottleBrust(first);
    // One layer is still unclaimed, so the cage stays listed for further keys.
    EXPECT_EQ(Board::m_ListBottlePanel.size(), 1u);
    cage->BottleBrust(second);
    // Both layers are claimed: later keys fly elsewhere.
    EXPECT_TRUE(Board::m_ListBottlePanel.empty());
    // Each claimed layer holds the cell busy from the moment its key sets off, not from its
    // arrival.
    EXPECT_EQ(Cell(0, 0)->m_PanelBrusting_Ctn, 2);
    EXPECT_EQ(recorded::EffectCount("BottleShine"), 2);
    // By the time the layer is gone both credits must be in and both holds released, even though
    // the keys were sent separately.
    ASSERT_TRUE(backend->RunUntil([&] { return Cell(0, 0)->m_ListPanel.empty(); }, 2.0f));
    EXPECT_EQ(Credits(MissionKind::Bottle), 2);
    EXPECT_EQ(Cell(0, 0)->m_PanelBrusting_Ctn, 0);
    // The cage has opened and no cage is left: the keys still on the board are plain now.
    for (const auto& [x, y] : {std::pair{3, 0}, std::pair{0, 2}, std::pair{3, 2}}) {
        ASSERT_NE(PieceAt(x, y), nullptr);
        EXPECT_EQ(PieceAt(x, y)->m_ItemType, ItemType::Normal);
        EXPECT_EQ(PieceAt(x, y)->m_Color, ColorType::BLUE);
    }
    // The red piece under the cage outlives it.
    EXPECT_EQ(PieceAt(0, 0)->m_ItemType, ItemType::Normal);
    // Lets steps that are still pending run on the board now that the cage is gone; nothing is
    // checked afterwards.
    backend->StepSeconds(1.0f);
}

TEST_F(CoverTest, JamAddedDuringPlayGrowsToTheFullJamAndCreditsOnce) {
    Build({"jR"}, {{'j', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Jam, -1)})}});
    scene->mission->MissionSetting(scene->match->m_CSD);
    // Jam set up with the stage shows the full jam and gives nothing.
    auto* setUp = dynamic_cast<JamPanel*>(Cell(0, 0)->m_ListPanel.back().get());
    ASSERT_NE(setUp, nullptr);
    // No time has been stepped since the build, so the picture is the full one from the start,
    // without growth.
    EXPECT_EQ(setUp->m_SpriteRender->sprite->name, "jam_8");
    EXPECT_EQ(Credits(MissionKind::Jam), 0);
    Cell(1, 0)->JamPanelCreate(0.0f, false, false);
    auto* added = dynamic_cast<JamPanel*>(Cell(1, 0)->m_ListPanel.back().get());
    ASSERT_NE(added, nullptr);
    // The credit and the clip come at the moment of creation, while the jam still shows its first
    // picture; neither waits for the growth to end.
    EXPECT_EQ(Credits(MissionKind::Jam), 1);
    EXPECT_EQ(Clips(), std::vector<std::string>{"jam"});
    EXPECT_EQ(added->m_SpriteRender->sprite->name, "jam_1");
    // Half a second covers the whole growth from jam_1 to jam_8.
    backend->StepSeconds(0.5f);
    EXPECT_EQ(added->m_SpriteRender->sprite->name, "jam_8");
    // Jam is passed over when the cell picks the layer to hit.
    Hit(1, 0);
    EXPECT_FALSE(Cell(1, 0)->m_PanelBrusting);
}
