// The busy overlay shown while a purchase, a server call or a cloud save runs: a dark layer
// over everything with a turning circle (Circle) or the game's icon (Icon). While it is up
// no interstitial advertisement starts (Popup_Manager). Laid out as data/UI/Loading.json.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

enum class LoadingType { Circle = 0, Icon = 1 };

class Loading : public engine::Component {
public:
    // Set when created, cleared when it goes.
    static constexpr engine::InstanceRef<Loading> Instance{};

    engine::Ref<engine::GameObject> root;      // the overlay
    engine::Ref<engine::GameObject> loading1;  // the circle
    engine::Ref<engine::GameObject> loading2;  // the icon
    bool m_isShow = false;

    // Shows or hides the overlay; shown, Circle shows the circle and hides the icon, Icon
    // the reverse, any other type leaves both as they are.
    void SetShow(bool show, LoadingType type);

protected:
    void Awake() override { Instance = this; }
    void Start() override {
        if (root && !m_isShow) root->SetActive(false);
    }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
