// The effect service of the match scene: one operation per board event (bursts, line hits,
// blasts, obstacle breaks, flashes), each playing a pooled effect at a world position.
//
// Stand-in until the effects are built: nothing is shown; every request is recorded
// (engine::Recorder<EffectManager::Request>: operation name, position, colour, image frame
// index and the frame it came in) so tests can assert on what the board asked for. The line
// and lightning effects are recording stand-ins of their own (LineEffect, RainbowEffect) that
// record the same way; the bottle shine comes with its effect. The real effects record each
// request they play alike.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "storage/Enums.h"

class Item;
class LineEffect;
class RainbowEffect;
namespace engine {
class SpriteRenderer;
}

class EffectManager : public engine::Component {
public:
    // Set when the service's object is created, cleared when it goes.
    static constexpr engine::InstanceRef<EffectManager> Instance{};

    struct Request {
        std::string name;
        engine::Vector3 pos;
        ColorType color = ColorType::None;
        int index = 0;
        int frameCount = 0;  // Time::frameCount() of the request
    };

    void ItemChangeEffect(engine::Vector3 pos) { Record("ItemChangeEffect", pos); }
    void SwitchEffect(engine::Vector3 pos) {}
    void PounderEffect(engine::Vector3 pos, ColorType color) {}
    void BrustEffet_NotPiece(engine::Vector3 pos, ColorType color) { Record("BrustEffet_NotPiece", pos, color); }
    void BlockEffect(engine::Vector3 pos) { Record("BlockEffect", pos); }
    void MagicColorEffect(engine::Vector3 pos) { Record("MagicColorEffect", pos); }
    void BigBrustEffect(engine::Vector3 pos) { Record("BigBrustEffect", pos); }
    void PieceEffect(engine::Vector3 pos, ColorType color) { Record("PieceEffect", pos, color); }
    void BrustEffect(engine::Vector3 pos, ColorType color) { Record("BrustEffect", pos, color); }
    void LineBombEffect(engine::Vector3 pos, ColorType color) { Record("LineBombEffect", pos, color); }
    void BombEffect(engine::Vector3 pos, ColorType color);
    void BombBigEffect(engine::Vector3 pos) { Record("BombBigEffect", pos); }
    void BonusBombEffect(engine::Vector3 pos) { Record("BonusBombEffect", pos); }
    void RainbowX2Effect(engine::Vector3 pos) { Record("RainbowX2Effect", pos); }
    void CashItemEffect(engine::Vector3 pos) { Record("CashItemEffect", pos); }
    void MysteryEffect(engine::Vector3 pos, int index) { Record("MysteryEffect", pos, ColorType::None, index); }
    void SpiralEffect(engine::Vector3 pos) { Record("SpiralEffect", pos); }
    void DonutEffect(engine::Vector3 pos) { Record("DonutEffect", pos); }
    void TimeBombEffect(engine::Vector3 pos, ColorType color) { Record("TimeBombEffect", pos, color); }
    void ButterflyEffect(engine::GameObject* parent, ColorType color);
    void SmokeEffect(engine::Vector3 pos) { Record("SmokeEffect", pos); }
    void ChameleonEffect(engine::Vector3 pos) { Record("ChameleonEffect", pos); }
    void OwlEffect(engine::GameObject* parent, Item* target, float time);
    void WaferEffect(engine::Vector3 pos, int index) { Record("WaferEffect", pos, ColorType::None, index); }
    void IceCageEffect(engine::Vector3 pos, int index) { Record("IceCageEffect", pos, ColorType::None, index); }
    void IceCreamEffect(engine::Vector3 pos, int index) { Record("IceCreamEffect", pos, ColorType::None, index); }
    void LollyCageEffect(engine::Vector3 pos, int index) { Record("LollyCageEffect", pos, ColorType::None, index); }
    void CrackerEffect(engine::Vector3 pos, int index) { Record("CrackerEffect", pos, ColorType::None, index); }
    void CakeEffect(engine::Vector3 pos, int index) { Record("CakeEffect", pos, ColorType::None, index); }
    void SteleHideEffect(engine::Vector3 pos, int index) { Record("SteleHideEffect", pos, ColorType::None, index); }
    void BreadEffect1(engine::Vector3 pos, int index) { Record("BreadEffect1", pos, ColorType::None, index); }
    void LollyCageEffect2(engine::Vector3 pos) { Record("LollyCageEffect2", pos); }
    void BreadEffect(engine::Vector3 pos) { Record("BreadEffect", pos); }
    void JamEffect(engine::Vector3 pos) { Record("JamEffect", pos); }
    void S_TreeEffect(engine::Vector3 pos) { Record("S_TreeEffect", pos); }
    void S_TreeEffect2(engine::Vector3 pos) { Record("S_TreeEffect2", pos); }
    void GlimmetTreeEffect(engine::Vector3 pos) { Record("GlimmetTreeEffect", pos); }
    void BottleEffect(engine::Vector3 pos, int index) { Record("BottleEffect", pos, ColorType::None, index); }
    // The shine that follows a key flying to a bottle cage.
    void BottleShine(engine::Vector3 pos, ColorType color) { Record("BottleShine", pos, color); }
    void SignEffect(engine::SpriteRenderer* renderer, float brightness, float time);
    // A pooled line-effect object under the board object; the caller plays one or more of
    // its effects on it (effects/LineEffect.cpp).
    LineEffect* GetLineEffect();
    // A pooled lightning bolt under the board object (effects/RainbowEffect.cpp).
    RainbowEffect* GetLightningEffect();
    // The templates of those two; built on first use when the scene sets none.
    engine::Ref<engine::GameObject> PF_LineEffect;
    engine::Ref<engine::GameObject> PF_LightningEffect;

    // Records a request, also one played on an effect object handed out by this service.
    static void Record(const char* name, engine::Vector3 pos, ColorType color = ColorType::None, int index = 0);

protected:
    void Awake() override;
    void OnDestroy() override;
};
