// The logo scene ("logo"): our first logo for 0.9 s, then the company logo for 0.1 s, then
// the game scene "Threematch". The logos are sprites of the "Title" atlas (logo_studio,
// logo_company) on white, seen by the scene's own camera; on screens more than twice as
// tall as wide the camera's size is 5.5.
#pragma once
#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

class Splash : public engine::Component {
public:
    static constexpr const char* SceneName = "logo";
    static constexpr float FirstLogoSeconds = 0.9f;
    static constexpr float CompanyLogoSeconds = 0.1f;

    engine::Ref<engine::SpriteRenderer> firstLogo;
    engine::Ref<engine::SpriteRenderer> companylogo;
    engine::Ref<engine::GameObject> timechk;
    engine::Ref<engine::Camera> _MainCamera;

    static void Build();
    engine::Co CompanylogoStart();
    engine::Co IOSStart();

protected:
    void Awake() override;
    void Start() override;
};
