// The root object of the game scene as the stage sees it: the one player save of the run, the
// world record read at start-up and the two cameras. GameManager, in the layer above, is its
// one subclass and adds the screen flow, the flags between screens and the services; the
// stage reaches the root only through here (GameRoot::Instance), so it never includes the
// shell above it.
//
// Screen and world: the board camera (MatchCamera) and the screen camera (UICamera); a board
// point is shown on the HUD by taking it through MatchCamera to a screen point and through
// UICamera back to a world point.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "storage/GameData.h"
#include "storage/WorldData.h"

namespace engine {
class Camera;
}

class GameRoot : public engine::Component {
public:
    // Set in Awake, cleared in OnDestroy.
    static constexpr engine::InstanceRef<GameRoot> Instance{};

    GameData m_GameData;    // filled by the start-up load, replaced whole by a cloud or server restore
    WorldData m_WorldData;  // its entry count is the number of stages
    // The camera of the screens and the camera of the board (set by the scene builder).
    engine::Ref<engine::Camera> UICamera;
    engine::Ref<engine::Camera> MatchCamera;

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
