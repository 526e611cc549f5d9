// Particle systems: emission over the duration, shapes, sheets, live particles, moving
// emitters, drawing, and the draws kept apart from the game's random source.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/fx/EffectRandom.h"
#include "platform/fx/MaterialLibrary.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/SpriteAtlas.h"
#include "render_fixture.h"

using namespace engine;

namespace {

class ParticleTest : public render_test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MakeCamera("Cam");
    }

    // A system of one burst of n particles living `life` seconds, from a point.
    ParticleSystem* Burst(const std::string& name, int n, float life = 1.0f, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.duration = 0.5f;
        ps->main.startLifetime = life;
        ps->main.startSpeed = 0.0f;
        ps->shape.shapeType = ParticleSystemShapeType::Point;
        ps->emission.bursts.push_back({0.0f, MinMaxCurve(static_cast<float>(n))});
        return ps;
    }
    std::vector<Particle> Live(const ParticleSystem* ps) {
        std::vector<Particle> out(static_cast<std::size_t>(ps->particleCount()));
        ps->GetParticles(out);
        return out;
    }
    const DrawList& Frame() {
        backend->Step();
        return RenderSystem::LastFrame();
    }
};

TEST_F(ParticleTest, BurstPlaysOutOverDurationAndLifetimeThenStops) {
    ParticleSystem* ps = Burst("Burst", 12, 0.8f);
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    backend->Step();
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_TRUE(ps->isPlaying());
    // The duration (0.5 s) ends the emission; the particles live on to 0.8 s.
    backend->StepSeconds(0.6f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_EQ(ps->particleCount(), 12);
    backend->StepSeconds(0.25f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, StopEndsEmissionAndPlayAfterStopFiresTheBurstsAgain) {
    ParticleSystem* ps = Burst("Burst", 5, 2.0f);
    ps->main.loop = true;
    ps->Play();
    backend->Step();
    ps->Play();  // playing: nothing new
    backend->Step();
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());  // the particles play out
    backend->StepSeconds(0.6f);  // a looping system would have burst again by now
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Play();
    backend->Step();
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, PlayAndStopReachTheChildSystems) {
    ParticleSystem* parent = Burst("Parent", 3);
    ParticleSystem* child = Burst("Child", 4, 1.0f, parent->gameObject());
    parent->Play();
    backend->Step();
    EXPECT_EQ(child->particleCount(), 4);
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent->IsAlive());
    parent->Play(false);
    backend->Step();
    EXPECT_EQ(parent->particleCount(), 3);
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(ParticleTest, RateChangesWhilePlayingAndMaxParticlesCaps) {
    GameObject* go = GameObject::Create("Rate");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.loop = true;
    ps->main.startLifetime = 10.0f;
    ps->emission.rateOverTime = 30.0f;
    ps->Play();
    backend->StepSeconds(1.0f);
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    ps->emission.rateOverTime = 0.0f;
    backend->StepSeconds(0.5f);
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    ps->emission.rateOverTime = 600.0f;
    ps->main.maxParticles = 50;
    backend->StepSeconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 50);
}

TEST_F(ParticleTest, StillParticlesAgeEmitAndEndOnTheFramesMovingOnesDo) {
    // A moving, looping emitter with random lifetimes from each shape, and a burst, stopped
    // half-way: the counts, ages, the particles' own draws, the end and the effects' random
    // stream after it come out the same without motion.
    struct Shape {
        ParticleSystemShapeType type;
        float randomDirection;
    };
    const Shape shapes[] = {
        {ParticleSystemShapeType::Circle, 0.0f}, {ParticleSystemShapeType::Point, 0.0f},
        {ParticleSystemShapeType::Box, 0.0f},    {ParticleSystemShapeType::Edge, 0.0f},
        {ParticleSystemShapeType::Cone, 0.0f},   {ParticleSystemShapeType::Circle, 0.5f},
    };
    auto run = [this](bool motion, const Shape& shape) {
        ParticleSystem::SetMotion(motion);
        EffectRandom::InitState(7);
        GameObject* go = GameObject::Create(motion ? "Moving" : "Still");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.duration = 0.4f;
        ps->main.loop = true;
        ps->main.startLifetime = MinMaxCurve(0.2f, 0.9f);
        ps->main.startSpeed = MinMaxCurve(1.0f, 3.0f);
        ps->main.gravityModifier = 0.5f;
        ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
        ps->shape.shapeType = shape.type;
        ps->shape.randomDirectionAmount = shape.randomDirection;
        ps->emission.rateOverTime = 40.0f;
        ps->emission.bursts.push_back({0.1f, MinMaxCurve(3.0f, 9.0f)});
        ps->Play();
        std::vector<double> seen;
        for (int frame = 0; frame < 120; ++frame) {
            go->transform()->localPosition = Vector3(0.05f * static_cast<float>(frame), 0.0f, 0.0f);
            if (frame == 60) ps->Stop();
            backend->Step();
            seen.push_back(static_cast<double>(ps->particleCount()));
            for (const Particle& p : Live(ps)) {
                seen.push_back(p.remainingLifetime);
                seen.push_back(p.randomSeed);
                seen.push_back(p.startSize);
            }
            seen.push_back(ps->IsAlive() ? 1.0 : 0.0);
        }
        seen.push_back(EffectRandom::value());
        GameObject::Destroy(go);
        ParticleSystem::SetMotion(true);
        return seen;
    };
    for (const Shape& shape : shapes) {
        const std::vector<double> moving = run(true, shape);
        EXPECT_EQ(run(false, shape), moving) << "shape " << static_cast<int>(shape.type) << " random direction "
                                             << shape.randomDirection;
        EXPECT_GT(moving.size(), 240u);
    }
}

namespace {
// In its LateUpdate (registered before the system, so called first), wakes the system.
class Waker : public Component {
public:
    std::function<void()> wake;

protected:
    void LateUpdate() override {
        if (wake) std::exchange(wake, nullptr)();
    }
};
}  // namespace

TEST_F(ParticleTest, AQuietSystemWakesForEveryWayItCanGetWorkAgain) {
    // A system that has played out, or is paused, has nothing to step; each way of giving it
    // work again (from outside the frame or from an earlier LateUpdate in the same frame)
    // steps it from that frame on, as if it had been stepped all along.
    struct Case {
        const char* name;
        bool inFrame;
        std::function<void(ParticleSystem*)> wake;
        int count;    // particles after the waking frame
        float life;   // their lifetime
        bool aged;    // aged in that frame (a play emits in the frame's own step, after the ageing)
    };
    const std::vector<Case> cases = {
        {"play", false, [](ParticleSystem* ps) { ps->Play(); }, 4, 0.3f, false},
        {"play in the frame", true, [](ParticleSystem* ps) { ps->Play(); }, 4, 0.3f, false},
        {"emit", false, [](ParticleSystem* ps) { ps->Emit(3); }, 3, 0.3f, true},
        {"emit in the frame", true, [](ParticleSystem* ps) { ps->Emit(3); }, 3, 0.3f, true},
        {"set particles", false,
         [](ParticleSystem* ps) { ps->SetParticles(std::vector<Particle>(2, Particle{}), 2); }, 2, 1.0f, true},
        {"set particles in the frame", true,
         [](ParticleSystem* ps) { ps->SetParticles(std::vector<Particle>(2, Particle{}), 2); }, 2, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* waker = GameObject::Create("Waker")->AddComponent<Waker>();
        ParticleSystem* ps = Burst("Quiet", 4, 0.3f);
        ps->main.loop = false;
        ps->Play();
        backend->StepSeconds(1.0f);  // played out, then quiet for many frames
        ASSERT_FALSE(ps->IsAlive());
        if (c.inFrame) {
            waker->wake = [&] { c.wake(ps); };
        } else {
            c.wake(ps);
        }
        backend->Step();
        ASSERT_EQ(ps->particleCount(), c.count);
        EXPECT_NEAR(Live(ps).front().remainingLifetime, c.life - (c.aged ? Time::deltaTime() : 0.0f), 1e-5f);
        backend->StepSeconds(1.1f);
        EXPECT_EQ(ps->particleCount(), 0);
        GameObject::Destroy(waker->gameObject());
        GameObject::Destroy(ps->gameObject());
        backend->Step();
    }

    // Paused, then played on; and a clone of a quiet system plays like its original.
    ParticleSystem* ps = Burst("Paused", 4, 0.3f);
    ps->Play();
    backend->Step();
    ps->Pause();
    backend->StepSeconds(1.0f);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Play();
    backend->StepSeconds(0.6f);
    EXPECT_FALSE(ps->IsAlive());
    GameObject* copy = GameObject::Instantiate(ps->gameObject(), nullptr, true);
    auto* twin = copy->GetComponent<ParticleSystem>();
    backend->StepSeconds(0.2f);
    twin->Play();
    backend->Step();
    EXPECT_EQ(twin->particleCount(), 4);
    backend->StepSeconds(0.6f);
    EXPECT_FALSE(twin->IsAlive());
}

TEST_F(ParticleTest, WorldParticlesStayBehindAMovingParentAndSpreadAlongItsWay) {
    GameObject* flyer = GameObject::Create("Flyer");
    ParticleSystem* world = Burst("World", 1, 5.0f, flyer);
    world->main.loop = true;
    world->main.duration = 10.0f;
    ParticleSystem* local = Burst("Local", 1, 5.0f, flyer);
    local->main.simulationSpace = ParticleSystemSimulationSpace::Local;
    world->Play();
    local->Play();
    backend->Step();
    flyer->transform()->localPosition = Vector3(3, 0, 0);
    backend->Step();
    EXPECT_NEAR(Live(world)[0].position.x, 0.0f, 1e-4);  // where it was emitted
    EXPECT_NEAR(Live(local)[0].position.x, 0.0f, 1e-4);  // local space: drawn at the parent
    const DrawList& f = Frame();
    EXPECT_NEAR(f.FirstOfObject("Local")->screenRect.center().x, 360 + 300, 0.5);

    // Rate emission while the emitter jumps 4 units in one frame: the frame's particles lie
    // along the way, not in one heap.
    world->Clear();
    world->emission.bursts.clear();
    world->emission.rateOverTime = 240.0f;  // 4 a frame
    backend->Step();
    world->Clear();
    flyer->transform()->localPosition = Vector3(7, 0, 0);
    backend->Step();
    std::vector<Particle> ps = Live(world);
    ASSERT_EQ(ps.size(), 4u);
    float lo = 100, hi = -100;
    for (const Particle& p : ps) {
        lo = std::min(lo, p.position.x);
        hi = std::max(hi, p.position.x);
    }
    EXPECT_NEAR(lo, 4.0f, 1e-3);
    EXPECT_NEAR(hi, 7.0f, 1e-3);
}

TEST_F(ParticleTest, BoxShapeScaleBoundsTheEmissionAndHierarchyScaleApplies) {
    GameObject* go = GameObject::Create("Box");
    go->transform()->localPosition = Vector3(1, 2, 0);
    go->transform()->localScale = Vector3(2, 2, 1);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.startSpeed = 0.0f;
    ps->main.maxParticles = 500;
    ps->shape.shapeType = ParticleSystemShapeType::Box;
    ps->shape.scale = Vector3(1.5f, 0.5f, 1.0f);
    ps->Emit(300);
    float maxX = 0, maxY = 0;
    for (const Particle& p : Live(ps)) {
        maxX = std::max(maxX, std::fabs(p.position.x - 1.0f));
        maxY = std::max(maxY, std::fabs(p.position.y - 2.0f));
    }
    // Half the box times the object's scale of 2.
    EXPECT_LE(maxX, 1.5f + 1e-4f);
    EXPECT_GT(maxX, 1.2f);
    EXPECT_LE(maxY, 0.5f + 1e-4f);
    EXPECT_GT(maxY, 0.4f);
}

TEST_F(ParticleTest, StartColourRotationInRadiansAndLiveParticlesCanBeRewritten) {
    ParticleSystem* ps = Burst("Burst", 3, 2.0f);
    ps->main.startColor = Color(1, 0, 0, 1);
    ps->main.startRotation = Mathf::PI / 2;  // radians
    ps->main.startSize = 0.5f;
    ps->Play();
    backend->Step();
    std::vector<Particle> live = Live(ps);
    ASSERT_EQ(live.size(), 3u);
    EXPECT_NEAR(live[0].rotation, 90.0f, 1e-3);
    EXPECT_EQ(live[0].startColor, Color(1, 0, 0, 1));

    // Written back: one moved and given a speed, one killed.
    live[0].position = Vector3(2, 0, 0);
    live[0].velocity = Vector3(0, 1, 0);
    live[1].remainingLifetime = 0.0f;
    ps->SetParticles(live, 3);
    EXPECT_EQ(ps->particleCount(), 2);
    backend->Step();
    std::vector<Particle> after = Live(ps);
    EXPECT_NEAR(after[0].position.x, 2.0f, 1e-5);
    EXPECT_NEAR(after[0].position.y, 1.0f / 60.0f, 1e-4);

    const DrawList& f = Frame();
    const DrawItem* item = f.FirstOfObject("Burst");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->vertexCount, 8);  // two quads in one item
    EXPECT_EQ(f.vertices[static_cast<std::size_t>(item->firstVertex)].color, Color(1, 0, 0, 1));
}

TEST_F(ParticleTest, SheetFrameConstantsPickTheirCellAndOutOfRangeValuesClamp) {
    Material m;
    m.name = "sheet";
    m.sprite = SpriteAtlas::Find("item_01");
    MaterialLibrary::Define(m);
    struct Case {
        float value;
        int column;
    };
    // A 6 x 3 sheet of 18 images; frame n is column n % 6 of row n / 6.
    const Case cases[] = {{7.0f / 18.0f, 1}, {5.0f / 18.0f, 5}, {18.0f / 18.0f, 5}, {-1.0f / 18.0f, 0}};
    for (const Case& c : cases) {
        ParticleSystem* ps = Burst("Sheet", 1);
        ps->material.SetShared(MaterialLibrary::Get("sheet"));
        ps->textureSheetAnimation.enabled = true;
        ps->textureSheetAnimation.numTilesX = 6;
        ps->textureSheetAnimation.numTilesY = 3;
        ps->textureSheetAnimation.frameOverTime = MinMaxCurve(c.value);
        ps->Play();
        const DrawList& f = Frame();
        const DrawItem* item = f.FirstOfObject("Sheet");
        ASSERT_NE(item, nullptr);
        // The top-left corner's u, in sixths of the sprite (one sprite per page column here).
        const Vector2 uvTL = f.vertices[static_cast<std::size_t>(item->firstVertex)].uv;
        const Vector2 uvTR = f.vertices[static_cast<std::size_t>(item->firstVertex + 1)].uv;
        const float cell = uvTR.x - uvTL.x;
        const AtlasPage& page = SpriteAtlas::Get(m.sprite->atlas)->Pages()[static_cast<std::size_t>(m.sprite->page)];
        const float u0 = static_cast<float>(m.sprite->x) / static_cast<float>(page.width);
        EXPECT_NEAR((uvTL.x - u0) / cell, static_cast<float>(c.column), 1e-3) << c.value;
        GameObject::Destroy(ps->gameObject());
        backend->Step();
    }
}

TEST_F(ParticleTest, RandomFrameRangeStaysInsideItsRun) {
    ParticleSystem* ps = Burst("Sheet", 200);
    ps->main.maxParticles = 200;
    ps->textureSheetAnimation.enabled = true;
    ps->textureSheetAnimation.numTilesX = 6;
    ps->textureSheetAnimation.numTilesY = 3;
    ps->textureSheetAnimation.frameOverTime = MinMaxCurve(6.0f / 18.0f, 9.0f / 18.0f);  // images 6, 7, 8
    ps->Play();
    const DrawList& f = Frame();
    const DrawItem* item = f.FirstOfObject("Sheet");
    ASSERT_NE(item, nullptr);
    std::set<int> columns;
    for (int q = 0; q < item->vertexCount; q += 4) {
        const Vector2 uv = f.vertices[static_cast<std::size_t>(item->firstVertex + q)].uv;
        columns.insert(static_cast<int>(std::lround(uv.x * 6.0f)));
        // Row 1 of 3 from the top: v (from the bottom, no sprite) between 1/3 and 2/3.
        const Vector2 bl = f.vertices[static_cast<std::size_t>(item->firstVertex + q + 3)].uv;
        EXPECT_NEAR(bl.y, 1.0f / 3.0f, 1e-4);
    }
    EXPECT_EQ(columns, (std::set<int>{0, 1, 2}));
}

TEST_F(ParticleTest, SwappedMaterialChangesTheDrawnSpriteAndOwnCopiesStayApart) {
    Material red;
    red.name = "red";
    red.sprite = SpriteAtlas::Find("item_01");
    Material blue = red;
    blue.name = "blue";
    blue.sprite = SpriteAtlas::Find("item_04");
    blue.blend = BlendMode::Additive;
    MaterialLibrary::Define(red);
    MaterialLibrary::Define(blue);
    ParticleSystem* a = Burst("A", 1, 5.0f);
    ParticleSystem* b = Burst("B", 1, 5.0f);
    a->material.SetShared(MaterialLibrary::Get("red"));
    b->material.SetShared(MaterialLibrary::Get("red"));
    a->Play();
    b->Play();
    EXPECT_EQ(Frame().FirstOfObject("A")->SpriteName(), "item_01");
    a->material.SetShared(MaterialLibrary::Get("blue"));
    b->material.Own().renderQueue = 3005;
    const DrawList& f = Frame();
    EXPECT_EQ(f.FirstOfObject("A")->SpriteName(), "item_04");
    EXPECT_EQ(f.FirstOfObject("A")->blend, BlendMode::Additive);
    EXPECT_EQ(b->renderQueue(), 3005);
    EXPECT_EQ(MaterialLibrary::Get("red")->renderQueue, 3000);
    // A clone shares a copy of the original's own material, never the material itself.
    GameObject* copy = GameObject::Instantiate(b->gameObject(), nullptr, true);
    copy->GetComponent<ParticleSystem>()->material.Own().renderQueue = 3009;
    EXPECT_EQ(b->renderQueue(), 3005);
}

TEST_F(ParticleTest, ParticlesDrawNeverTouchTheGameRandomSource) {
    Random::InitState(42);
    const int first = Random::Range(0, 1000000);
    Random::InitState(42);
    ParticleSystem* ps = Burst("Burst", 50);
    ps->shape.shapeType = ParticleSystemShapeType::Circle;
    ps->main.startLifetime = MinMaxCurve(0.2f, 0.9f);
    ps->Play();
    backend->StepSeconds(0.3f);
    EXPECT_EQ(Random::Range(0, 1000000), first);
}

}  // namespace
