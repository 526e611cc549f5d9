// The driver of the object animation family on one screen: at creation it registers the
// named burst actors and makes about a third of its decorations loop for good (three
// chances in nine each); once started (OnPlay, by the scene), it gives one idle decoration
// near the camera a single run every NestActorDelayTime seconds.
//
// The registry of named actors belongs to the scene: it holds weak handles, is emptied by the
// static resets at every scene teardown, and a destroyed actor reads as absent, so no screen
// reaches an actor of a scene that has gone. A second registration of a name replaces the
// first.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

namespace engine {
class Camera;
}
class MyTweenerActor;
class WorldObjectAnimation;

class AnimationManager : public engine::Component {
public:
    static constexpr engine::InstanceRef<AnimationManager> Instance{};
    // Candidates lie within this many world units of the camera, vertically.
    static constexpr float NearCamera = 1.3f;

    std::vector<engine::Ref<WorldObjectAnimation>> AnimationObjs;
    std::vector<engine::Ref<MyTweenerActor>> EarlyEffectActors;
    float NestActorDelayTime = 0.5f;
    bool RandomLoop = false;
    // Chances out of nine that a listed decoration loops.
    int LoopPercent = 3;
    // The camera whose height picks the candidates (the main camera when unset).
    engine::Ref<engine::Camera> WorldCamera;

    // The registered actor of that name, or null.
    static MyTweenerActor* FindEffectActor(const std::string& name);
    static void RegisterEffectActor(const std::string& name, MyTweenerActor* actor);
    static void ResetStatics();

    // Registers the early actors and draws the looping choices (the scene calls it once its
    // lists are set; at creation when they are set already).
    void Setup();
    void OnPlay();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Co Co_RandomDriver();
    bool m_SetupDone = false;
};
