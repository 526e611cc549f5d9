// Trails behind moving shots and lightning bolts between two objects.
#include <gtest/gtest.h>

#include "platform/fx/EffectRandom.h"
#include "platform/fx/LightningBolt.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "render_fixture.h"

using namespace engine;

namespace {

class TrailBoltTest : public render_test::EngineFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, since the camera is an object of the engine it
        // starts.
        EngineFixture::SetUp();
        MakeCamera("Cam");
    }
    // Each call runs one more frame before handing out its draw list, so trails and bolts also age
    // by that frame.
    const DrawList& Frame() {
        backend->Step();
        return RenderSystem::LastFrame();
    }
};

TEST_F(TrailBoltTest, TrailFollowsTheShotAgesOutAndClears) {
    GameObject* shot = GameObject::Create("Shot");
    auto* trail = shot->AddComponent<TrailRenderer>();
    trail->time = 0.2f;
    trail->startWidth = 0.2f;
    trail->endWidth = 0.2f;
    // The limit is far below the 0.1 units the shot moves per frame, so no step is too short to
    // leave a point.
    trail->minVertexDistance = 0.01f;
    for (int i = 1; i <= 6; ++i) {
        // The position is set before the step, so the frame sees the shot in its new place: x 0.1
        // in the first frame and 0.6 in the sixth.
        shot->transform()->localPosition = Vector3(0.1f * static_cast<float>(i), 0, 0);
        backend->Step();
    }
    // One point for each of the six moves; none of them has passed the age of 0.2 s yet.
    EXPECT_EQ(trail->positionCount(), 6);
    const DrawList& f = Frame();
    const DrawItem* item = f.FirstOfObject("Shot");
    ASSERT_NE(item, nullptr);
    // From the oldest point (x 0.1) to the shot; 0.2 units wide = 20 pixels.
    EXPECT_NEAR(item->screenRect.xMin(), 360 + 10, 0.5);
    // The shot stands at x 0.6, and at 100 pixels a unit that is 60 pixels right of the screen
    // centre at 360.
    EXPECT_NEAR(item->screenRect.xMax(), 360 + 60, 0.5);
    // Start and end width are equal, so the strip has the same height along its whole length.
    EXPECT_NEAR(item->screenRect.height, 20, 0.5);

    // Standing still, the points older than 0.2 s drop away.
    backend->StepSeconds(0.25f);
    // Ageing leaves one point at a shot that stands still; it takes Clear to bring the count to
    // zero.
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    // A trail without points gives no draw item at all, not an empty one.
    EXPECT_EQ(Frame().FirstOfObject("Shot"), nullptr);
}

TEST_F(TrailBoltTest, TrailRecordsNothingWhileNotEmitting) {
    GameObject* shot = GameObject::Create("Shot");
    auto* trail = shot->AddComponent<TrailRenderer>();
    trail->emitting = false;
    for (int i = 1; i <= 3; ++i) {
        // The shot really moves, a whole unit each frame, so the zero below is due to the emitting
        // flag and not to a shot at rest.
        shot->transform()->localPosition = Vector3(static_cast<float>(i), 0, 0);
        backend->Step();
    }
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(TrailBoltTest, BoltRunsBetweenItsObjectsFollowsThemAndShowsOnce) {
    GameObject* from = GameObject::Create("From");
    GameObject* to = GameObject::Create("To");
    to->transform()->localPosition = Vector3(3, 1, 0);
    GameObject* go = GameObject::Create("Bolt");
    auto* line = go->AddComponent<LineRenderer>();
    auto* bolt = go->AddComponent<LightningBolt>();
    bolt->StartObject = from;
    bolt->EndObject = to;
    // With both objects set, the positions act as offsets from them: the end is (3, 1, 0) plus (0,
    // 0, -2), which is (3, 1, -2).
    bolt->StartPosition = Vector3(0, 0, -2);
    bolt->EndPosition = Vector3(0, 0, -2);
    bolt->Generations = 4;
    bolt->Duration = 0.5f;
    bolt->Columns = 4;
    backend->Step();
    EXPECT_EQ(line->positionCount(), 0);  // manual: dark until triggered

    bolt->Trigger();
    // Four generations of halving make 2^4 = 16 segments and so 17 points. The check is fatal
    // because point 16 is read next.
    ASSERT_EQ(line->positionCount(), 17);
    EXPECT_EQ(line->GetPosition(0), Vector3(0, 0, -2));
    EXPECT_EQ(line->GetPosition(16), Vector3(3, 1, -2));
    // Four columns make each cell a quarter of the texture wide, and the chosen column sets where
    // it begins: column 2 would start at 0.5.
    EXPECT_NEAR(line->uvRect.width, 0.25f, 1e-6);
    EXPECT_NEAR(line->uvRect.x, 0.25f * static_cast<float>(bolt->cellColumn()), 1e-6);
    // Somewhere between, the line leaves the straight way.
    float off = 0.0f;
    // The two end points are left out because they are pinned to the objects. The straight way
    // from (0, 0) to (3, 1) is y = x / 3, so the difference measures how far a point strays.
    for (int i = 1; i < 16; ++i) {
        const Vector3 p = line->GetPosition(i);
        off = std::max(off, std::fabs(p.y - p.x / 3.0f));
    }
    EXPECT_GT(off, 0.0f);

    // The bolt is still lit here, so one frame without a new trigger must be enough to move its
    // end along.
    to->transform()->localPosition = Vector3(-2, 0, 0);
    backend->Step();
    EXPECT_EQ(line->GetPosition(16), Vector3(-2, 0, -2));
    // This step alone is as long as Duration, so the bolt has to be over after it, with its points
    // removed from the line.
    backend->StepSeconds(0.5f);
    EXPECT_FALSE(bolt->isShowing());
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(TrailBoltTest, StillEffectsShowTheSameBoltsOnTheSameFrames) {
    // A redrawn manual bolt and a self-renewing one, to a moving object: whether each shows,
    // its cells, its line's point count and the effects' random stream after come out the
    // same without motion, where the lines are not laid out again every frame.
    auto run = [this](bool motion) {
        // The motion switch and the random stream are shared by all effects. Both runs start from
        // the same seed, so a difference can only come from the switch.
        ParticleSystem::SetMotion(motion);
        EffectRandom::InitState(11);
        GameObject* to = GameObject::Create("To");
        std::vector<LightningBolt*> bolts;
        for (int i = 0; i < 2; ++i) {
            GameObject* go = GameObject::Create("Bolt");
            go->AddComponent<LineRenderer>();
            auto* bolt = go->AddComponent<LightningBolt>();
            bolt->EndObject = to;
            bolt->Generations = 3;
            bolt->Duration = 0.3f;
            bolt->Rows = 2;
            bolt->Columns = 3;
            // The first bolt waits for Trigger; the second renews itself without one.
            bolt->ManualMode = i == 0;
            // The interval is much shorter than the 0.3 s a bolt lasts, so each showing spans
            // several redraws.
            bolt->RedrawInterval = 0.05f;
            bolts.push_back(bolt);
        }
        std::vector<float> seen;
        for (int frame = 0; frame < 60; ++frame) {
            to->transform()->localPosition = Vector3(0.1f * static_cast<float>(frame), 1.0f, 0.0f);
            // Triggers fall on frames 0, 25 and 50.
            if (frame % 25 == 0) bolts[0]->Trigger();
            backend->Step();
            for (LightningBolt* b : bolts) {
                seen.push_back(b->isShowing() ? 1.0f : 0.0f);
                // Column and row are packed into one number. With three columns the column stays
                // below 10, so row 1 and column 2 give 12 and no two cells share a value.
                seen.push_back(static_cast<float>(b->cellColumn() + 10 * b->cellRow()));
                seen.push_back(static_cast<float>(b->lineRenderer()->positionCount()));
            }
        }
        // One draw after the last frame shows whether both runs used up equally many random
        // numbers, even where the bolts looked alike.
        seen.push_back(EffectRandom::value());
        // The objects are destroyed and a frame is run before the next run begins, so old bolts
        // cannot draw from its random stream.
        for (LightningBolt* b : bolts) GameObject::Destroy(b->gameObject());
        GameObject::Destroy(to);
        backend->Step();
        // Motion is switched back on because the setting is static and would otherwise outlast
        // this test.
        ParticleSystem::SetMotion(true);
        return seen;
    };
    const std::vector<float> moving = run(true);
    EXPECT_EQ(run(false), moving);
}

}  // namespace
