// The effect service in the game's scene: bursts played from their templates and returned
// to the pool, the throttle, the palettes and offsets, the owl flight, the line shots and
// bolts, and pooled effects that are swept back and handed out again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "effects/BaseRestore.h"
#include "effects/EffectManager.h"
#include "effects/LineEffect.h"
#include "effects/ParticleManager.h"
#include "effects/RainbowEffect.h"
#include "effects/SignEffect.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/fx/EffectTemplates.h"
#include "platform/fx/LightningBolt.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "support/MatchScene.h"
#include "support/NothingDrawn.h"
#include "support/Recorded.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class EffectServiceTest : public ::testing::Test {
protected:
    void SetUp() override { backend.Step(); }

    EffectManager& fx() { return *scene.effects; }
    // Clones of a template that are in use.
    int Live(const std::string& name) const {
        int n = 0;
        auto found = scene.pool->pools().find(name);
        if (found == scene.pool->pools().end()) return 0;
        for (const auto& obj : found->second) n += obj && obj->activeSelf() ? 1 : 0;
        return n;
    }
    std::vector<GameObject*> InUse(const std::string& name) const {
        std::vector<GameObject*> out;
        auto found = scene.pool->pools().find(name);
        if (found == scene.pool->pools().end()) return out;
        for (const auto& obj : found->second) {
            if (obj && obj->activeSelf()) out.push_back(obj.get());
        }
        return out;
    }

    // The one piece burst in use stays until just before `life` and is back in its pool,
    // with its kind's count given back, just after.
    void ExpectPieceBurstEndsAfter(float life) {
        backend.StepSeconds(life - 0.05f);
        EXPECT_EQ(Live("PF_DefaultPiece"), 1);
        backend.StepSeconds(0.1f);
        EXPECT_EQ(Live("PF_DefaultPiece"), 0);
        EXPECT_EQ(fx().ParticleMaxCount[0], 0);
    }

    engine::HeadlessBackend backend;
    matchtest::MatchScene scene;
};

TEST_F(EffectServiceTest, EveryTemplateBuildsCleanlyWithThePartItsOperationPlays) {
    engine::Log::Capture log;
    for (int i = 0; i < EffectManager::TemplateCount; ++i) {
        const auto which = static_cast<EffectManager::Template>(i);
        const std::string name = EffectManager::kTemplateNames[static_cast<std::size_t>(i)];
        GameObject* templ = fx().GetTemplate(which);
        EXPECT_EQ(engine::EffectTemplates::LastErrorCount(), 0) << name;
        EXPECT_EQ(templ->name(), name);
        EXPECT_FALSE(templ->activeSelf());
        const bool lightning = which == EffectManager::PF_LightningEffect || which == EffectManager::PF_RainbowEffect;
        if (which == EffectManager::PF_LineEffect) {
            EXPECT_NE(templ->GetComponent<LineEffect>(), nullptr);
        } else if (lightning) {
            EXPECT_NE(templ->GetComponent<RainbowEffect>(), nullptr) << name;
        } else if (which == EffectManager::PF_SignEffect) {
            EXPECT_NE(templ->GetComponent<SignEffect>(), nullptr);
        } else if (which != EffectManager::PF_ChameleonEffect && which != EffectManager::PF_OwlEffect &&
                   which != EffectManager::PF_ButterflyEffect2) {
            auto* pm = templ->GetComponent<ParticleManager>();
            ASSERT_NE(pm, nullptr) << name;
            for (const auto& ps : pm->m_ListParticle) EXPECT_TRUE(ps) << name;
        }
    }
    // The HUD's own particle templates.
    for (const char* hud : {"PF_GetStarEffect", "PF_GetStarEffect2", "PF_StelePiece"}) {
        GameObject* templ = engine::EffectTemplates::Instantiate(std::string("Effects/") + hud, scene.templates);
        EXPECT_EQ(engine::EffectTemplates::LastErrorCount(), 0) << hud;
        EXPECT_NE(templ->GetComponent<ParticleManager>(), nullptr) << hud;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(EffectServiceTest, ADamagedTemplateShowsNothingAndSaysSoOnce) {
    // A scene-set template without its particle player, as a damaged file builds it.
    fx().m_Templates[EffectManager::PF_SmokeEffect] = GameObject::Create("PF_SmokeEffect", scene.templates);
    engine::Log::Capture log;
    for (int i = 0; i < 3; ++i) fx().SmokeEffect(Vector3::zero());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(Live("PF_SmokeEffect"), 0);
    EXPECT_EQ(recorded::EffectCount("SmokeEffect"), 3);
}

TEST_F(EffectServiceTest, ABurstPlaysItsColoursImagesUnderTheBoardAndReturnsAfterItsLongestLife) {
    const Vector3 at(1.44f, -0.72f, 0.0f);
    fx().PieceEffect(at, ColorType::BLUE);
    const std::vector<GameObject*> live = InUse("PF_DefaultPiece");
    ASSERT_EQ(live.size(), 1u);
    GameObject* burst = live[0];
    EXPECT_EQ(burst->transform()->parent(), scene.field->transform());
    EXPECT_EQ(burst->transform()->position(), at + Vector3(0.0f, 0.0f, -2.0f));
    auto* pm = burst->GetComponent<ParticleManager>();
    ASSERT_NE(pm, nullptr);
    ASSERT_EQ(pm->m_ListParticle.size(), 3u);
    // Blue is image bundle 3 of the sheet of 18: images 9, 10 and 11, one per system.
    float longest = 0.0f;
    for (std::size_t i = 0; i < 3; ++i) {
        const engine::ParticleSystem& ps = *pm->m_ListParticle[i];
        EXPECT_TRUE(ps.isPlaying());
        EXPECT_FLOAT_EQ(ps.textureSheetAnimation.frameOverTime.constant(), static_cast<float>(9 + i) / 18.0f);
        longest = std::max(longest, ps.main.duration + ps.main.startLifetime.Max());
    }
    EXPECT_FLOAT_EQ(pm->DestroyItem, longest);
    EXPECT_EQ(fx().ParticleMaxCount[0], 1);
    ExpectPieceBurstEndsAfter(longest);
    EXPECT_EQ(pm->ParticleMaxCount, -1);
}

// A run that draws nothing (the headless player) leaves a burst's systems stopped; it is
// still counted, recorded and back in the pool after its longest life.
TEST_F(EffectServiceTest, ABurstWithNothingDrawnPlaysNoParticlesButKeepsItsTime) {
    const testsupport::NothingDrawn off;
    fx().PieceEffect(Vector3::zero(), ColorType::BLUE);
    const std::vector<GameObject*> live = InUse("PF_DefaultPiece");
    ASSERT_EQ(live.size(), 1u);
    auto* pm = live[0]->GetComponent<ParticleManager>();
    ASSERT_NE(pm, nullptr);
    float longest = 0.0f;
    for (const auto& ps : pm->m_ListParticle) {
        EXPECT_FALSE(ps->isPlaying());
        longest = std::max(longest, ps->main.duration + ps->main.startLifetime.Max());
    }
    EXPECT_TRUE(recorded::Effects().back().shown);
    EXPECT_EQ(fx().ParticleMaxCount[0], 1);
    ExpectPieceBurstEndsAfter(longest);
}

TEST_F(EffectServiceTest, TheThrottleAlternatesOnceMoreThanTheMaximumAreAlive) {
    for (int i = 0; i < 18; ++i) fx().PieceEffect(Vector3::zero(), ColorType::RED);
    EXPECT_EQ(fx().ParticleMaxCount[0], 18);
    fx().PieceEffect(Vector3::zero(), ColorType::RED);  // 18 alive: not over the maximum
    fx().PieceEffect(Vector3::zero(), ColorType::RED);  // 19 alive: the bit turns on
    EXPECT_EQ(Live("PF_DefaultPiece"), 20);
    const int pool = scene.pool->PoolSize("PF_DefaultPiece");
    fx().PieceEffect(Vector3::zero(), ColorType::RED);  // refused: only the bit changes
    EXPECT_EQ(Live("PF_DefaultPiece"), 20);
    EXPECT_EQ(scene.pool->PoolSize("PF_DefaultPiece"), pool);
    EXPECT_EQ(fx().ParticleMaxCount[0], 20);
    EXPECT_FALSE(recorded::Effects().back().shown);
    fx().PieceEffect(Vector3::zero(), ColorType::RED);
    EXPECT_EQ(Live("PF_DefaultPiece"), 21);
    // The unthrottled twin of the same template is never refused and never counted.
    fx().BrustEffect(Vector3::zero(), ColorType::RED);
    EXPECT_EQ(Live("PF_DefaultPiece"), 22);
    EXPECT_EQ(fx().ParticleMaxCount[0], 21);
    // Another kind has its own count.
    for (int i = 0; i < 13; ++i) fx().JamEffect(Vector3::zero());
    EXPECT_EQ(fx().ParticleMaxCount[11], 12);
    backend.StepSeconds(3.0f);
    EXPECT_EQ(fx().ParticleMaxCount[0], 0);
    EXPECT_EQ(fx().ParticleMaxCount[11], 0);
    EXPECT_EQ(recorded::EffectCount("PieceEffect"), 22);
}

TEST_F(EffectServiceTest, PalettesOffsetsAndFramesOfTheOperations) {
    EXPECT_EQ(EffectManager::BombColor(ColorType::RED), engine::Color::FromBytes(250, 100, 100));
    EXPECT_EQ(EffectManager::BombColor(ColorType::PURPLE), engine::Color::FromBytes(150, 100, 200));
    EXPECT_EQ(EffectManager::GetColor(ColorType::BLUE), engine::Color::FromBytes(0, 185, 227));
    EXPECT_EQ(EffectManager::GetColor(ColorType::None), engine::Color::white());
    {
        engine::Log::Capture log;
        EXPECT_EQ(EffectManager::BombColor(ColorType::Rnd), engine::Color::white());
        EXPECT_EQ(EffectManager::GetColor(ColorType::Rnd), engine::Color::white());
        EXPECT_TRUE(log.Contains("여기를 타는건 문제 있음!!", engine::LogLevel::Error));
    }
    // The bread block's hit moves towards a corner by the layers left; 1 and 3 share one.
    const struct {
        int index;
        Vector3 offset;
    } bread[] = {{1, {-0.17f, -0.17f, 0}}, {2, {0.17f, 0.17f, 0}}, {3, {-0.17f, -0.17f, 0}},
                 {4, {0.17f, -0.17f, 0}}, {5, {0, 0, 0}}};
    for (const auto& row : bread) {
        fx().BreadEffect1(Vector3::zero(), row.index);
        const EffectManager::Request& r = recorded::Effects().back();
        EXPECT_EQ(r.pos, row.offset) << row.index;
        EXPECT_EQ(r.index, row.index);
    }
    fx().PieceEffect(Vector3::zero(), ColorType::None);
    EXPECT_EQ(recorded::Effects().back().index, -1);
    // A blast takes the bomb palette; the line hit tints its first system only.
    fx().BombEffect(Vector3::zero(), ColorType::GREEN);
    const GameObject* blast = InUse("PF_BombEffect").at(0);
    for (const auto& ps : blast->GetComponent<ParticleManager>()->m_ListParticle) {
        EXPECT_EQ(ps->main.startColor.colorMax, engine::Color::FromBytes(100, 250, 100));
        EXPECT_FALSE(ps->textureSheetAnimation.enabled);
    }
    fx().LineBombEffect(Vector3::zero(), ColorType::PURPLE);
    const GameObject* hit = InUse("PF_LineBombEffect").at(0);
    EXPECT_EQ(hit->GetComponent<ParticleManager>()->m_ListParticle.front()->main.startColor.colorMax,
              engine::Color::FromBytes(220, 0, 255));
    // The chameleon's animation plays at exactly the position, particles 2 nearer.
    fx().ChameleonEffect(Vector3(1, 1, 0.5f));
    EXPECT_EQ(InUse("PF_ChameleonEffect").at(0)->transform()->position(), Vector3(1, 1, 0.5f));
    backend.StepSeconds(3.0f);
    EXPECT_EQ(Live("PF_ChameleonEffect"), 0);
    EXPECT_EQ(Live("PF_BombEffect"), 0);
}

TEST_F(EffectServiceTest, TheOwlFliesToItsTargetSwellsItAndFlashesThere) {
    scene.BuildBoard(matchtest::MakeStage({"R G B", "G B R"}));
    Item* target = scene.PieceAt(2, 1);
    ASSERT_NE(target, nullptr);
    GameObject* from = scene.Cell(0, 0)->gameObject();
    fx().OwlEffect(from, target, 0.8f);
    ASSERT_EQ(Live("PF_OwlEffect"), 1);
    EXPECT_EQ(InUse("PF_OwlEffect")[0]->transform()->parent(), from->transform());
    backend.StepSeconds(0.85f);
    EXPECT_EQ(Live("PF_OwlEffect"), 0);
    ASSERT_EQ(recorded::EffectCount("ItemChangeEffect"), 1);
    EXPECT_EQ(recorded::Effects().back().pos, target->transform()->position());
    EXPECT_GT(target->transform()->localScale.x, 1.0f);
    backend.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(target->transform()->localScale.x, 1.0f);
}

TEST_F(EffectServiceTest, ALineShotDrawsItsTrailsAcrossTheBoardAndClearsThemAtTheEnd) {
    LineEffect* line = fx().GetLineEffect();
    ASSERT_NE(line, nullptr);
    const Vector3 cell = scene.Cell(0, 4)->GetBoardPos();
    line->LineXEffect(cell, ColorType::YELLOW);
    EXPECT_EQ(line->transform()->position(), Vector3(cell.x, cell.y, LineEffect::LineDepth));
    EXPECT_TRUE(line->LineX->gameObject()->activeSelf());
    EXPECT_TRUE(line->LineShot[0]->gameObject()->activeSelf() && line->LineShot[1]->gameObject()->activeSelf());
    EXPECT_FALSE(line->LineShot[2]->gameObject()->activeSelf());
    backend.StepSeconds(1.0f);
    // Half way, the right-hand shot has crossed the row to column 8 and streaks behind it.
    const Vector3 right = line->LineShot[1]->transform()->position();
    EXPECT_GT(right.x, scene.Cell(8, 4)->GetBoardPos().x);
    EXPECT_GT(line->LineShotTrail[1]->positionCount(), 2);
    EXPECT_TRUE(line->LineShotTrail[1]->sharedMaterial.Get() != nullptr &&
                line->LineShotTrail[1]->sharedMaterial.Get()->name == "fx_trail_02");
    backend.StepSeconds(1.1f);
    // Back in the pool at 2 s, with its trails cleared and its parts off.
    EXPECT_FALSE(line->gameObject()->activeSelf());
    EXPECT_EQ(line->LineShotTrail[1]->positionCount(), 0);
    EXPECT_FALSE(line->LineShot[1]->gameObject()->activeSelf());
    EXPECT_EQ(recorded::EffectCount("LineXEffect"), 1);
}

TEST_F(EffectServiceTest, CrossesAndBigShotsShowTheirParts) {
    LineEffect* cross = fx().GetLineEffect();
    cross->LineCEffect(Vector3::zero(), ColorType::RED, false);
    int shots = 0;
    for (const auto& s : cross->LineShot) shots += s->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shots, 4);
    EXPECT_EQ(cross->LineCL->sprite, nullptr);  // an ordinary cross shows only its shots
    LineEffect* bonus = fx().GetLineEffect();
    bonus->LineCEffect(Vector3::zero(), ColorType::RED, true);
    EXPECT_NE(bonus->LineCL->sprite, nullptr);
    for (const auto& s : bonus->LineShot) EXPECT_FALSE(s->gameObject()->activeSelf());
    LineEffect* big = fx().GetLineEffect();
    big->LineShotBigEffect(Vector3(1, 2, 0), ColorType::RED, LineType::LineY);
    EXPECT_EQ(big->transform()->position(), Vector3(1, 2, LineEffect::BigDepth));
    EXPECT_FALSE(big->LineShotBig[0]->gameObject()->activeSelf());
    big->LineShotBigEffect(Vector3(1, 2, 0), ColorType::RED, LineType::LineX);
    EXPECT_TRUE(big->LineShotBig[0]->gameObject()->activeSelf() && big->LineShotBig[1]->gameObject()->activeSelf());
    backend.StepSeconds(2.0f);
    EXPECT_GT(big->LineShotBig[0]->transform()->localScale.x, 1.0f);
    backend.StepSeconds(0.6f);
    EXPECT_EQ(Live("PF_LineEffect"), 0);
}

TEST_F(EffectServiceTest, ALineEffectHandedOutAgainIsNotSwitchedOffByItsLastUse) {
    LineEffect* line = fx().GetLineEffect();
    line->transform()->localScale = Vector3(2, 2, 1);  // a bomb combination grew it
    line->LineXEffect(Vector3::zero(), ColorType::RED);
    backend.StepSeconds(2.2f);  // back in the pool; its first shots would fly until 3.1 s
    ASSERT_FALSE(line->gameObject()->activeSelf());
    LineEffect* again = fx().GetLineEffect();
    ASSERT_EQ(again, line);
    EXPECT_EQ(again->transform()->localScale, Vector3::one());
    again->LineXEffect(Vector3::zero(), ColorType::BLUE);
    backend.StepSeconds(1.1f);  // past the first use's end
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_TRUE(again->LineShot[0]->gameObject()->activeSelf() && again->LineShot[1]->gameObject()->activeSelf());
}

TEST_F(EffectServiceTest, AReturnScheduledBeforeTheStageSweepDoesNotEndTheNextUse) {
    // A burst swept back with the stage start and handed out again keeps its new schedule,
    // and its kind's count is not left counting the swept one.
    fx().PieceEffect(Vector3::zero(), ColorType::RED);
    backend.StepSeconds(0.3f);
    scene.pool->Restore_All();
    EXPECT_EQ(fx().ParticleMaxCount[0], 0);
    fx().PieceEffect(Vector3::zero(), ColorType::GREEN);
    GameObject* burst = InUse("PF_DefaultPiece").at(0);
    const float life = burst->GetComponent<ParticleManager>()->DestroyItem;
    backend.StepSeconds(life - 0.1f);  // past the first play's return
    EXPECT_TRUE(burst->activeSelf());
    EXPECT_EQ(fx().ParticleMaxCount[0], 1);

    // The same for a return component: SetRestoreTime drops what was pending.
    GameObject* templ = GameObject::Create("PF_TestRestore", scene.templates);
    templ->AddComponent<EffectRestore>()->RestoreTime = 1.0f;
    GameObject* obj = scene.pool->GetObject(templ, scene.field->transform());
    backend.StepSeconds(0.5f);
    scene.pool->Restore_All();
    ASSERT_EQ(scene.pool->GetObject(templ, scene.field->transform()), obj);
    backend.StepSeconds(0.7f);  // 1.2 s after the first hand-out
    EXPECT_TRUE(obj->activeSelf());
    backend.StepSeconds(0.4f);
    EXPECT_FALSE(obj->activeSelf());
    obj = scene.pool->GetObject(templ, scene.field->transform());
    obj->GetComponent<EffectRestore>()->SetRestoreTime(2.0f);
    backend.StepSeconds(1.2f);
    EXPECT_TRUE(obj->activeSelf());
    backend.StepSeconds(1.0f);
    EXPECT_FALSE(obj->activeSelf());
}

TEST_F(EffectServiceTest, ASignFlashesOverItsPieceAndNeverStaysBehindIt) {
    scene.BuildBoard(matchtest::MakeStage({"R G B"}));
    Item* piece = scene.PieceAt(0, 0);
    auto* sr = piece->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    fx().SignEffect(sr, 1.0f, 0.5f);
    ASSERT_EQ(Live("PF_SignEffect"), 1);
    GameObject* sign = InUse("PF_SignEffect")[0];
    EXPECT_EQ(sign->transform()->parent(), sr->transform());
    EXPECT_EQ(sign->GetComponent<engine::SpriteRenderer>()->sprite, sr->sprite);
    backend.StepSeconds(0.45f);
    EXPECT_EQ(Live("PF_SignEffect"), 1);
    backend.StepSeconds(0.1f);
    EXPECT_EQ(Live("PF_SignEffect"), 0);
    // The piece goes away in the middle of a flash: the flash goes back to the pool too,
    // instead of waiting on the pooled piece to show up with it again.
    fx().SignEffect(sr, 1.0f, 0.5f);
    backend.StepSeconds(0.2f);
    piece->gameObject()->SetActive(false);
    backend.Step();
    EXPECT_EQ(Live("PF_SignEffect"), 0);
    EXPECT_NE(InUse("PF_SignEffect").size(), 1u);
}

TEST_F(EffectServiceTest, ABoltStrikesWithColumnsByDistanceAndLeavesAPooledPieceAlone) {
    EXPECT_EQ(RainbowEffect::ColumnsFor(1.9f), 4);
    EXPECT_EQ(RainbowEffect::ColumnsFor(2.0f), 3);
    EXPECT_EQ(RainbowEffect::ColumnsFor(4.0f), 2);
    EXPECT_EQ(RainbowEffect::ColumnsFor(6.0f), 1);
    scene.BuildBoard(matchtest::MakeStage({"R G B R"}));
    Item* from = scene.PieceAt(0, 0);
    Item* struck = scene.PieceAt(3, 0);
    RainbowEffect* bolt = fx().GetLightningEffect();
    ASSERT_NE(bolt, nullptr);
    bolt->SetInfo(from->gameObject(), struck->gameObject(), 2.16f, 0.5f, -2.0f);
    EXPECT_TRUE(bolt->m_LightningBolt->isShowing());
    EXPECT_EQ(bolt->m_LightningBolt->Columns, 3);
    EXPECT_FLOAT_EQ(bolt->VibrationTime, 0.5f);
    EXPECT_EQ(bolt->m_Point->transform()->position(), struck->transform()->position() + Vector3(0, 0, -2));
    backend.StepSeconds(0.7f);
    EXPECT_FALSE(bolt->gameObject()->activeSelf());
    EXPECT_EQ(struck->transform()->localScale, Vector3::one());
    // A struck piece that has gone back to the pool is not shown again or moved.
    struck = scene.PieceAt(2, 0);
    RainbowEffect* second = fx().GetLightningEffect();
    second->SetInfo(from->gameObject(), struck->gameObject(), 1.44f, 1.0f, -2.0f);
    backend.StepSeconds(0.3f);
    scene.pool->Restore(struck->gameObject());
    backend.StepSeconds(1.0f);
    EXPECT_FALSE(struck->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_EQ(recorded::EffectCount("SetInfo"), 2);
}

}  // namespace
