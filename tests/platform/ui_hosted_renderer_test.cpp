// Particles inside the UI: a widget standing in for a particle system draws it in the
// widget's place among the panel's widgets; a render queue over the panel's draws it over.
#include <gtest/gtest.h>

#include "platform/fx/ParticleSystem.h"
#include "platform/ui/UIRendererWidget.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

class HostedRendererTest : public ui_test::UiFixture {
protected:
    ParticleSystem* Sparks(GameObject* parent) {
        GameObject* go = Node("Sparks", parent);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.startSpeed = 0.0f;
        ps->main.startLifetime = 5.0f;
        ps->main.startSize = 40.0f;  // virtual pixels under the UI root
        ps->shape.shapeType = ParticleSystemShapeType::Point;
        ps->emission.bursts.push_back({0.0f, MinMaxCurve(3.0f)});
        ps->Play();
        return ps;
    }
    std::vector<std::string> Order(const DrawList& f) {
        std::vector<std::string> out;
        for (const DrawItem& i : f.items) {
            if (i.kind != DrawKind::Clear) out.push_back(i.object);
        }
        return out;
    }
};

TEST_F(HostedRendererTest, ParticleDrawsBetweenThePanelsWidgetsByItsDepth) {
    Sprite("Back", root, "ui_panel", 300, 300, 1);
    Sprite("Front", root, "ui_button_green", 120, 96, 3);
    ParticleSystem* ps = Sparks(root);
    auto* host = ps->gameObject()->AddComponent<UIRendererWidget>();
    host->SetDepth(2);
    Screen(720, 1280);
    backend->Step();
    EXPECT_EQ(Order(RenderSystem::LastFrame()), (std::vector<std::string>{"Back", "Sparks", "Front"}));
    const DrawItem* sparks = RenderSystem::LastFrame().FirstOfObject("Sparks");
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->vertexCount, 12);
    EXPECT_EQ(host->drawRenderQueue(), panel->startingRenderQueue + 1);

    // Fading the panel's container fades the particles with the widgets.
    panel->alpha = 0.5f;
    backend->Step();
    const DrawList& f = RenderSystem::LastFrame();
    EXPECT_NEAR(f.vertices[static_cast<std::size_t>(f.FirstOfObject("Sparks")->firstVertex)].color.a, 0.5f, 1e-4);

    // Without its widget it is a world renderer again: drawn on its own, after the panel
    // (same sorting order, created later).
    host->SetEnabled(false);
    panel->alpha = 1.0f;
    backend->Step();
    EXPECT_EQ(Order(RenderSystem::LastFrame()), (std::vector<std::string>{"Back", "Front", "Sparks"}));
}

TEST_F(HostedRendererTest, RenderQueueOverThePanelsDrawsRightAfterItsWidgets) {
    Sprite("Back", root, "ui_panel", 300, 300, 1);
    panel->SetDepth(4);
    GameObject* other = Node("Other", nullptr);
    other->AddComponent<UIPanel>()->SetDepth(5);
    Sprite("Top", other, "ui_button_green", 120, 96, 0);
    ParticleSystem* ps = Sparks(Node("Free", nullptr));
    ps->sortingOrder = panel->depth();
    ps->material.Own().renderQueue = panel->startingRenderQueue + 1;
    Screen(720, 1280);
    backend->Step();
    EXPECT_EQ(Order(RenderSystem::LastFrame()), (std::vector<std::string>{"Back", "Sparks", "Top"}));
}

}  // namespace
