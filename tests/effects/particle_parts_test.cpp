// The particle effect players and helpers: the image a particle manager's systems show per
// play, its return delay, particles in a UI panel, particles pulled toward a target and an
// effect that follows its target.
#include <gtest/gtest.h>

#include <string>

#include "effects/BaseRestore.h"
#include "effects/EffectComponents.h"
#include "effects/FollowEffect.h"
#include "effects/ParticleManager.h"
#include "effects/ParticleMove.h"
#include "effects/UIParticleWidget.h"
#include "platform/anim/AnimLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/fx/EffectTemplates.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/ui_fixture.h"

using namespace engine;

namespace {

// Plays particle effects for set lengths of time and reads back the images they show, when their
// objects switch off, and where they and their particles are. Sheet builds a three-system
// ParticleManager from JSON text, and Frames reads the image each system was given; the other
// tests put components on single nodes. Logged errors are counted through a Log::Capture that
// lasts as long as its scope, so cases with separate counts open their own.
class ParticlePartsTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RegisterEffectComponents();
    }
    // A manager of three systems on a sheet of 18 images in bundles of 3.
    ParticleManager* Sheet(const std::string& extra = "") {
        // The extra text is spliced in after the component's last field, so it must be empty or
        // start with a comma and go on with JSON members. The names in m_ListParticle pick out the
        // children below.
        GameObject* t = EffectTemplates::InstantiateText(R"({"name": "PF_Sheet", "components": [{"type": "ParticleManager",
              "m_ListParticle": ["A", "B", "C"], "m_ImageTotalCnt": 18, "m_ImageBundleCnt": 3)" + extra + R"(}],
            "children": [
              {"name": "A", "particle": {"duration": 1.0, "startLifetime": 0.8, "textureSheet": {"tiles": [6, 3]}}},
              {"name": "B", "particle": {"duration": 1.5, "startLifetime": 0.2, "textureSheet": {"tiles": [6, 3]}}},
              {"name": "C", "particle": {"duration": 0.5, "startLifetime": [0.2, 0.4], "textureSheet": {"tiles": [6, 3]}}}]})",
                                                         "sheet");
        EXPECT_EQ(EffectTemplates::LastErrorCount(), 0);
        t->SetActive(true);
        return t->GetComponent<ParticleManager>();
    }
    // Images are stored as fractions of the sheet, so 6/18 is image 6 of 18. constant() suits the
    // single-image case; a random range is read through constantMin and constantMax.
    static std::vector<float> Frames(const ParticleManager& pm) {
        std::vector<float> out;
        for (const auto& ps : pm.m_ListParticle) out.push_back(ps->textureSheetAnimation.frameOverTime.constant());
        return out;
    }
};

// A system's image is index * 3 plus its place in the list, over 18: index 5 gives 15, 16 and 17.
// Index 6 starts at 18/18, exactly 1, while 19/18 and 20/18 lie beyond it, hence two errors for
// three systems.
TEST_F(ParticlePartsTest, EachSystemShowsItsImageOfTheBundle) {
    ParticleManager* pm = Sheet();
    const struct {
        int index;
        std::vector<float> frames;
        int errors;
    } rows[] = {
        {2, {6 / 18.0f, 7 / 18.0f, 8 / 18.0f}, 0},
        {5, {15 / 18.0f, 16 / 18.0f, 17 / 18.0f}, 0},
        {6, {18 / 18.0f, 19 / 18.0f, 20 / 18.0f}, 2},  // past the sheet: logged, its last image shows
        {-1, {-3 / 18.0f, -2 / 18.0f, -1 / 18.0f}, 0},  // a colour None: negative, not logged
    };
    for (const auto& row : rows) {
        Log::Capture log;
        pm->Play(Vector3(1, 2, 0), row.index, -2.0f);
        const std::vector<float> frames = Frames(*pm);
        ASSERT_EQ(frames.size(), row.frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_NEAR(frames[i], row.frames[i], 1e-6) << row.index;
        EXPECT_EQ(log.Count(LogLevel::Error), row.errors) << row.index;
        if (row.errors > 0) {
            EXPECT_TRUE(log.Contains("이펙트 index보다 이미지가 적다!PF_Sheet"));
        }
    }
    EXPECT_EQ(pm->transform()->position(), Vector3(1, 2, -2));
    // The longest life over the systems: 1 + 0.8 against 1.5 + 0.2 and 0.5 + 0.4.
    EXPECT_FLOAT_EQ(pm->DestroyItem, 1.8f);
    // No time passed between the four plays, so the delay runs from the last: 1.75 s is just short
    // of 1.8, and 1.85 s is just past it.
    backend->StepSeconds(1.75f);
    EXPECT_TRUE(pm->gameObject()->activeSelf());
    backend->StepSeconds(0.1f);
    EXPECT_FALSE(pm->gameObject()->activeSelf());
}

// A random manager gets a range of images in place of one: index 4 starts at 4 * 3 = 12 and runs 3
// on, from 12/18 to 15/18. For index 6 the range 18 to 21 leaves the sheet, and both ends are held
// at 18/18 = 1.
TEST_F(ParticlePartsTest, ARandomImageRunStaysInsideTheSheet) {
    ParticleManager* pm = Sheet(R"(, "m_ImageRandom": true, "m_ImageRandomCnt": 3)");
    {
        Log::Capture log;
        pm->Play(Vector3::zero(), 4, 0.0f);
        const MinMaxCurve& f = pm->m_ListParticle[0]->textureSheetAnimation.frameOverTime;
        EXPECT_FLOAT_EQ(f.constantMin, 12 / 18.0f);
        EXPECT_FLOAT_EQ(f.constantMax, 15 / 18.0f);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
    Log::Capture log;
    pm->Play(Vector3::zero(), 6, 0.0f);  // 18 + 3 runs past the sheet: its first image only
    const MinMaxCurve& f = pm->m_ListParticle[1]->textureSheetAnimation.frameOverTime;
    EXPECT_FLOAT_EQ(f.constantMin, 1.0f);
    EXPECT_FLOAT_EQ(f.constantMax, 1.0f);
    EXPECT_TRUE(log.Contains("이펙트 이미지의 갯수를 벗어난 범위가 입력됨.PF_Sheet"));
}

// Both forms of Play log the error, and the object still switches off after one frame, so an
// effect without systems does not stay in use.
TEST_F(ParticlePartsTest, AManagerWithoutSystemsSaysSoAndStillReturns) {
    GameObject* go = Node("PF_Empty", nullptr);
    auto* pm = go->AddComponent<ParticleManager>();
    Log::Capture log;
    pm->Play(Vector3::zero(), 0, -2.0f);
    pm->Play(Vector3::zero(), Color::white(), -2.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("EffectManager가 세팅되지 않았습니다. : PF_Empty"));
    backend->Step();
    EXPECT_FALSE(go->activeSelf());
}

// Each step covers MoveRate of the distance still left: 10 becomes 9, then 9 * 0.9 = 8.1. Step is
// called directly with no frame between, and it zeroes the velocity, so the start speed of 3 adds
// nothing.
TEST_F(ParticlePartsTest, PulledParticlesCoverTheirShareOfTheWayEachStep) {
    GameObject* target = Node("Counter", nullptr, {10, 0, 0});
    GameObject* go = Node("Sparks", nullptr);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.startLifetime = 10.0f;
    ps->main.startSpeed = 3.0f;
    ps->shape.shapeType = ParticleSystemShapeType::Point;
    ps->Emit(1);
    auto* move = go->AddComponent<ParticleMove>();
    move->target = target;
    move->MoveRate = 0.1f;
    std::vector<Particle> p(1);
    for (float left : {9.0f, 8.1f}) {
        move->Step();
        ASSERT_EQ(ps->GetParticles(p), 1);
        EXPECT_NEAR(10.0f - p[0].position.x, left, 1e-4);
        EXPECT_EQ(p[0].velocity, Vector3::zero());
    }
    // Without an interval it steps at the frame time of its making.
    GameObject* other = Node("Other", nullptr);
    // RunInterval is filled in as the component wakes, so the object is hidden until the 0 is set.
    other->SetActive(false);
    auto* paced = other->AddComponent<ParticleMove>();
    paced->RunInterval = 0.0f;
    other->SetActive(true);
    EXPECT_FLOAT_EQ(paced->RunInterval, Time::deltaTime());
}

TEST_F(ParticlePartsTest, AFollowerStaysPutWhileItsTargetIsParkedAboveTheScreen) {
    GameObject* target = Node("Butterfly", nullptr, {1, 2, 0});
    auto* follow = Node("Trail", nullptr)->AddComponent<FollowEffect>();
    follow->Init(target, {0, 0, -1});
    backend->Step();
    EXPECT_EQ(follow->transform()->position(), Vector3(1, 2, -1));
    target->transform()->SetPosition({3, 20, 0});
    backend->Step();
    EXPECT_EQ(follow->transform()->position(), Vector3(1, 2, -1));
}

TEST_F(ParticlePartsTest, AParticleWidgetKeepsItsMaterialAtItsPlaceInThePanel) {
    Sprite("Back", root, "ui_panel", 300, 300, 1);
    Sprite("Front", root, "ui_button_green", 120, 96, 5);
    GameObject* go = Node("Sparks", root);
    auto* ps = go->AddComponent<ParticleSystem>();
    auto* widget = go->AddComponent<UIParticleWidget>();
    // Depth 2 lies between the sprites at 1 and 5, and the later 7 lies above both. The material's
    // render queue must move with the widget's place in the draw order, or the particles would
    // stay behind the front sprite.
    widget->SetDepth(2);
    Screen(720, 1280);
    backend->Step();
    ASSERT_TRUE(widget->material());
    EXPECT_EQ(ps->material.Get(), widget->material().get());
    const int first = widget->material()->renderQueue;
    EXPECT_EQ(first, widget->drawRenderQueue());
    // Moved over the front sprite, the widget's draw comes later and the material follows.
    widget->SetDepth(7);
    backend->Step();
    EXPECT_GT(widget->material()->renderQueue, first);
    EXPECT_EQ(widget->material()->renderQueue, widget->drawRenderQueue());
}

// The return time is fixed on enable from the state playing then, 0.5 s: still out at 0.45 s and
// gone by 0.55 s, whatever plays in between. The object is hidden at first so that the controller
// is in place before that.
TEST_F(ParticlePartsTest, AnAnimatorRestoreReturnsAfterTheStateItFoundWhenEnabled) {
    GameObject* go = Node("PF_Anim", nullptr);
    go->SetActive(false);
    auto* anim = go->AddComponent<Animator>();
    anim->SetController(AnimLibrary::Controller("Anim/BigLine"));
    go->AddComponent<AnimatorRestore>();
    go->SetActive(true);  // the idle state, 0.5 s
    backend->StepSeconds(0.1f);
    anim->Play("anim_bigline_atk");  // a longer state afterwards changes nothing
    backend->StepSeconds(0.35f);
    EXPECT_TRUE(go->activeSelf());
    backend->StepSeconds(0.1f);
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
