// A headless engine with a UI camera (layer 5, drawn over a world camera) and a UI root
// with a panel, plus small builders for the toolkit's tests.
#pragma once
#include <string>

#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"
#include "render_fixture.h"

namespace ui_test {

constexpr int kUILayer = 5;

class UiFixture : public render_test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        worldCamera = MakeCamera("MatchCamera");
        worldCamera->cullingMask = ~(1u << kUILayer);
        uiCamera = MakeCamera("UICamera", 0, 0, 6.4f, 1.0f);
        uiCamera->gameObject()->SetLayer(kUILayer);
        uiCamera->cullingMask = 1u << kUILayer;
        uiCamera->clearFlags = engine::CameraClearFlags::Nothing;
        root = Node("UI Root", nullptr);
        uiRoot = root->AddComponent<engine::UIRoot>();
        panel = root->AddComponent<engine::UIPanel>();
    }

    engine::GameObject* Node(const std::string& name, engine::GameObject* parent, engine::Vector3 at = {}) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->SetLayer(kUILayer);
        go->transform()->localPosition = at;
        return go;
    }
    engine::UISprite* Sprite(const std::string& name, engine::GameObject* parent, const std::string& sprite, int w,
                             int h, int depth = 0, engine::Vector3 at = {}) {
        auto* s = Node(name, parent, at)->AddComponent<engine::UISprite>();
        s->SetSpriteName(sprite);
        s->SetDimensions(w, h);
        s->SetDepth(depth);
        return s;
    }
    // Sets the screen size and lays the UI out for it.
    void Screen(int w, int h) {
        backend->SetScreenSize(w, h);
        engine::UISystem::LayoutNow();
    }
    engine::Vector2 ScreenOf(engine::GameObject* go) const {
        engine::Vector3 s = uiCamera->WorldToScreenPoint(go->transform()->position());
        return {s.x, s.y};
    }

    engine::Camera* worldCamera = nullptr;
    engine::Camera* uiCamera = nullptr;
    engine::GameObject* root = nullptr;
    engine::UIRoot* uiRoot = nullptr;
    engine::UIPanel* panel = nullptr;
};

}  // namespace ui_test
