// Effect templates as data: the object tree, particle fields, game components with their
// settings, and what a damaged file gives.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/fx/EffectTemplates.h"
#include "platform/fx/LightningBolt.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "render_fixture.h"

using namespace engine;

namespace {

// A game component that reads one setting.
class Spinner : public Component {
public:
    float speed = 0.0f;
};

// The initialiser makes the registration happen before the tests of this file start, so
// "TestSpinner" is already known when the first template names it. The flag itself is not read.
const bool kSpinnerType = EffectTemplates::RegisterComponent(
    "TestSpinner", [](GameObject* go, const nlohmann::json& j, TemplateReader& r) -> Component* {
        // The component is added first and the reader then writes straight into its field, so a
        // template with "speed": 90 leaves 90 there. The returned pointer is the component just
        // added to the object being built.
        auto* s = go->AddComponent<Spinner>();
        r.Float(j, "speed", s->speed);
        return s;
    });

class TemplateTest : public render_test::EngineFixture {};

TEST_F(TemplateTest, TreeWithPartsAndComponentsIsBuiltInactive) {
    // Capturing starts before the build, because the errors counted below are logged while the
    // text is being read.
    Log::Capture log;
    GameObject* t = EffectTemplates::InstantiateText(R"({
        "name": "PF_Test",
        "components": [{"type": "TestSpinner", "speed": 90}],
        "children": [
          {"name": "Flash", "pos": [0, 0, -0.1], "sprite": {"name": "item_01", "blend": "Additive", "order": 3}},
          {"name": "Sparks", "rot": 45, "particle": {
             "duration": 0.4, "startLifetime": [0.3, 0.6], "startSize": {"curve": [[0, 0.1], [1, 0.3]]},
             "startColor": ["#ff0000", "#ffff00"], "gravity": 0.5, "maxParticles": 40,
             "emission": {"rate": 0, "bursts": [{"time": 0, "count": [8, 12]}]},
             "shape": {"type": "Box", "scale": [0.6, 0.4]},
             "sizeOverLifetime": {"curve": [[0, 1], [1, 0]]},
             "colorOverLifetime": {"alphas": [[0, 1], [1, 0]]},
             "textureSheet": {"tiles": [6, 3], "frame": 0.5},
             "renderer": {"mode": "Stretch", "velocityScale": 0.1, "order": 4}}},
          {"name": "Shot", "active": false, "trail": {"time": 0.3, "startWidth": 0.25}},
          {"name": "Bolt", "line": {"startWidth": 0.3}, "lightning": {"columns": 4, "mode": "Random"}}
        ]})",
                                                     "Effects/PF_Test.json");
    // The loader's own count and the log are checked separately, so an error that reached just one
    // of them would still fail here.
    EXPECT_EQ(EffectTemplates::LastErrorCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(t->name(), "PF_Test");
    // The root has no "active" key in the JSON, so its inactive state comes from the template
    // build and not from the data.
    EXPECT_FALSE(t->activeSelf());
    EXPECT_FLOAT_EQ(t->GetComponent<Spinner>()->speed, 90.0f);
    auto* flash = t->transform()->Find("Flash")->gameObject()->GetComponent<SpriteRenderer>();
    EXPECT_EQ(flash->blendMode, BlendMode::Additive);
    EXPECT_EQ(flash->sortingOrder, 3);
    auto* ps = t->transform()->Find("Sparks")->gameObject()->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    // The form of a JSON value selects the mode: the pair [0.3, 0.6] becomes two constants, an
    // object with "curve" becomes a curve, and a pair of colour strings becomes two colours.
    EXPECT_EQ(ps->main.startLifetime.mode, ParticleSystemCurveMode::TwoConstants);
    EXPECT_EQ(ps->main.startSize.mode, ParticleSystemCurveMode::Curve);
    EXPECT_EQ(ps->main.startColor.mode, ParticleSystemGradientMode::TwoColors);
    EXPECT_EQ(ps->main.maxParticles, 40);
    EXPECT_EQ(ps->shape.shapeType, ParticleSystemShapeType::Box);
    // The shape gives two numbers, [0.6, 0.4], and z comes out as 1.
    EXPECT_EQ(ps->shape.scale, Vector3(0.6f, 0.4f, 1.0f));
    // None of these three modules has an "enabled" key in the JSON; being present in the particle
    // block is what turns them on.
    EXPECT_TRUE(ps->sizeOverLifetime.enabled);
    EXPECT_TRUE(ps->colorOverLifetime.enabled);
    EXPECT_TRUE(ps->textureSheetAnimation.enabled);
    EXPECT_EQ(ps->textureSheetAnimation.numTilesX, 6);
    EXPECT_EQ(ps->renderMode, ParticleSystemRenderMode::Stretch);
    EXPECT_EQ(ps->sortingOrder, 4);
    // A single number for "rot" is an angle about z.
    EXPECT_FLOAT_EQ(ps->transform()->localEulerAngles.z, 45.0f);
    GameObject* shot = t->transform()->Find("Shot")->gameObject();
    // Here the inactive state does come from the data: "active": false sits on the child itself,
    // and its trail is built all the same.
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_FLOAT_EQ(shot->GetComponent<TrailRenderer>()->time, 0.3f);
    EXPECT_EQ(t->transform()->Find("Bolt")->gameObject()->GetComponent<LightningBolt>()->Columns, 4);

    // A clone plays its burst.
    GameObject* clone = GameObject::Instantiate(t, nullptr, true);
    // The particle system is looked up again under the clone, since ps still points into the
    // inactive template.
    auto* sparks = clone->transform()->Find("Sparks")->gameObject()->GetComponent<ParticleSystem>();
    sparks->Play();
    backend->Step();
    // The emission rate is 0, so all particles come from the burst at time 0, whose count is drawn
    // from 8 to 12. The limit of 40 particles cannot cut it short.
    EXPECT_GE(sparks->particleCount(), 8);
    EXPECT_LE(sparks->particleCount(), 12);
}

TEST_F(TemplateTest, BadPartsAreNamedAndLeftOutWhileTheRestIsBuilt) {
    Log::Capture log;
    GameObject* t = EffectTemplates::InstantiateText(R"({
        "children": [
          {"name": "Sparks", "particle": {"duration": "long", "startSize": 0.3, "sparkle": true,
                                          "maxParticles": 99999999, "shape": {"type": "Star"}}},
          {"name": "Ghost", "components": ["NoSuchComponent"]},
          {"name": "Pic", "sprite": {"name": "no_such_sprite"}}
        ]})",
                                                     "Effects/PF_Bad.json");
    // Five faults are looked for by message below. The huge maxParticles has no message check of
    // its own, and the lower bound leaves room for further errors.
    EXPECT_GE(EffectTemplates::LastErrorCount(), 5);
    // This message is matched with its full prefix of file, object and field, the place a
    // template's author needs; the later ones match only the part that tells them apart.
    EXPECT_TRUE(log.Contains("Effects/PF_Bad.json: object \"Sparks\": \"duration\" is not a number", LogLevel::Error));
    EXPECT_TRUE(log.Contains("unknown field \"sparkle\"", LogLevel::Error));
    EXPECT_TRUE(log.Contains("unknown value \"Star\"", LogLevel::Error));
    EXPECT_TRUE(log.Contains("object \"Ghost\": unknown component \"NoSuchComponent\"", LogLevel::Error));
    EXPECT_TRUE(log.Contains("no sprite named \"no_such_sprite\"", LogLevel::Error));
    auto* ps = t->transform()->Find("Sparks")->gameObject()->GetComponent<ParticleSystem>();
    // The faults inside the particle block must not cost the object its particle system, and the
    // reads below need a valid pointer.
    ASSERT_NE(ps, nullptr);
    EXPECT_FLOAT_EQ(ps->main.duration, 1.0f);  // kept
    // A good field beside bad ones is still read: 0.3 arrives although "duration" before it was
    // refused.
    EXPECT_FLOAT_EQ(ps->main.startSize.constant(), 0.3f);
    // The unknown "Star" changes nothing, so the shape stays at Circle.
    EXPECT_EQ(ps->shape.shapeType, ParticleSystemShapeType::Circle);
}

TEST_F(TemplateTest, UnusableFileGivesOneErrorAndAnEmptyObject) {
    {
        // Each case has its own block and capture, so the single error of the first is not counted
        // again in the second.
        Log::Capture log;
        GameObject* t = EffectTemplates::Instantiate("Effects/NoSuchEffect");
        // Even without a file the caller gets an object, named after the last part of the path, so
        // there is no null to handle.
        EXPECT_EQ(t->name(), "NoSuchEffect");
        EXPECT_EQ(t->transform()->childCount(), 0);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    {
        Log::Capture log;
        // The text ends inside the open array, so it fails as JSON before any object can be read
        // from it.
        GameObject* t = EffectTemplates::InstantiateText("{\"children\": [", "Effects/PF_Cut.json");
        EXPECT_EQ(t->transform()->childCount(), 0);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        // The path is followed by the line of the fault, which is 1 because the cut text has no
        // line break.
        EXPECT_TRUE(log.Contains("Effects/PF_Cut.json:1:"));
    }
}

}  // namespace
