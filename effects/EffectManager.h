// The effect service of the match scene: one operation per board event (bursts, line hits,
// blasts, obstacle breaks, flashes, flights), each taking a pooled copy of one of its effect
// templates, placing it and playing it. The effect objects return themselves to the pool
// when they are done; the service keeps no reference to them. Only GetLineEffect,
// GetLightningEffect, GetLightningEffect2, GetRainbowEffect and BottleShine hand the effect
// back to the caller; every other operation is fire-and-forget.
//
// The templates are data (data/Effects/<PF_Name>.json, read by platform/fx/EffectTemplates):
// each is built once, on first use, as an inactive object under the service; a scene may set
// its own in m_Templates beforehand. Particle effects sit at the position with depth - 2,
// under the board object (MatchManager::GameField), so they hide and move with the board.
//
// The plentiful burst kinds are throttled (CheckParticleCount): while more than a kind's
// maximum of its effects are alive, only every other further request makes one.
//
// Every request is also recorded (engine::Recorder<EffectManager::Request>: operation name,
// position, colour, image frame index, the frame it came in and whether an effect was made),
// so tests and headless runs see what the board asked for.
#pragma once
#include <array>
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
class ParticleManager;
class RainbowEffect;
class SignEffect;
namespace engine {
class SpriteRenderer;
class Transform;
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
        bool shown = true;   // false: the throttle refused it
    };

    // The effect templates, in the order of their data files' list (kTemplateNames).
    enum Template {
        PF_DefaultPiece, PF_BombEffect, PF_BombBigEffect, PF_BonusBombEffect, PF_SpiralEffect, PF_DonutEffect,
        PF_TimeBombEffect, PF_TimeBombEffect2, PF_CashItemEffect, PF_LightningEffect, PF_LightningEffect2,
        PF_RainbowEffect, PF_OwlEffect, PF_SmokeEffect, PF_ButterflyEffect, PF_ButterflyEffect2, PF_RainBowX2Effect,
        PF_ChameleonEffect, PF_HammerEffect, PF_WaferEffect, PF_BreadEffect, PF_BreadEffect1, PF_LollyCageEffect,
        PF_LollyCageEffect2, PF_IceCageEffect, PF_IceCreamEffect, PF_CakeEffect, PF_JamEffect,
        PF_IceCreamCreaterEffect, PF_CrackerEffect, PF_MysteryEffect, PF_BottleEffect, PF_BottleEffect1,
        PF_BottleEffect2, PF_BottleShine, PF_MagicColorEffect, PF_S_TreeEffect, PF_S_TreeEffect2,
        PF_GlimmetTreeEffect, PF_SteleHideEffect, PF_LineEffect, PF_LineBombEffect, PF_BigShotEffect,
        PF_ItemChangeEffect, PF_SignEffect, PF_BigBrustEffect, PF_BlockEffect,
        TemplateCount
    };
    static const std::array<const char*, TemplateCount> kTemplateNames;

    // Scene settings: the number of throttle kinds (the operations use 0 to 17).
    int ParticleOnOffCount = 18;
    // Per throttle kind: the live effects handed out through the throttle, and the bit that
    // alternates while the kind is over its maximum. Made when the scene starts; they live
    // as long as the scene.
    std::vector<int> ParticleMaxCount;
    std::vector<bool> ParticleOnOff;
    // The templates; built from data on first use unless the scene set one.
    std::array<engine::Ref<engine::GameObject>, TemplateCount> m_Templates;

    // The template object (built on first use; never null).
    engine::GameObject* GetTemplate(Template which);

    // ---- throttled particle operations ----
    void PieceEffect(engine::Vector3 pos, ColorType color);
    void SpiralEffect(engine::Vector3 pos);
    void DonutEffect(engine::Vector3 pos);
    void WaferEffect(engine::Vector3 pos, int index);
    void BreadEffect(engine::Vector3 pos);
    void BreadEffect1(engine::Vector3 pos, int index);
    void LollyCageEffect(engine::Vector3 pos, int index);
    void LollyCageEffect2(engine::Vector3 pos);
    void IceCageEffect(engine::Vector3 pos, int index);
    void IceCreamEffect(engine::Vector3 pos, int index);
    void CakeEffect(engine::Vector3 pos, int index);
    void JamEffect(engine::Vector3 pos);
    void CrackerEffect(engine::Vector3 pos, int index);
    void MysteryEffect(engine::Vector3 pos, int index);
    void S_TreeEffect(engine::Vector3 pos);
    void S_TreeEffect2(engine::Vector3 pos);
    void GlimmetTreeEffect(engine::Vector3 pos);
    void SteleHideEffect(engine::Vector3 pos, int index);

    // ---- unthrottled particle operations ----
    void BrustEffect(engine::Vector3 pos, ColorType color);
    void BombEffect(engine::Vector3 pos, ColorType color);
    void TimeBombEffect(engine::Vector3 pos, ColorType color);
    void BonusBombEffect(engine::Vector3 pos);
    void BombBigEffect(engine::Vector3 pos);
    void CashItemEffect(engine::Vector3 pos);
    void HammerEffect(engine::Vector3 pos);
    void SmokeEffect(engine::Vector3 pos);
    void RainbowX2Effect(engine::Vector3 pos);
    void MagicColorEffect(engine::Vector3 pos);
    void ItemChangeEffect(engine::Vector3 pos);
    void BigBrustEffect(engine::Vector3 pos);
    void BlockEffect(engine::Vector3 pos);
    void LineBombEffect(engine::Vector3 pos, ColorType color);
    void BottleEffect(engine::Vector3 pos, int index);
    void BottleEffect1(engine::Vector3 pos, int index);
    void BottleEffect2(engine::Vector3 pos, int index);
    void IceCreamCreaterEffect(engine::Vector3 pos);
    void BigShotEffect(engine::Vector3 pos);
    // The shine that follows a key flying to a bottle cage; the caller may parent it under
    // the key. It returns to the pool by itself.
    ParticleManager* BottleShine(engine::Vector3 pos, ColorType color);
    // A trail tinted with the piece colour that follows parent (the flying butterfly).
    void ButterflyEffect(engine::GameObject* parent, ColorType color);

    // ---- other operations ----
    // The chameleon's burst: a sprite-frame animation played once at exactly pos.
    void ChameleonEffect(engine::Vector3 pos);
    // A flashing copy of the renderer's sprite for time seconds (a bomb about to go off).
    void SignEffect(engine::SpriteRenderer* renderer, float brightness, float time);
    // A pooled line-effect object under the board object; the caller plays one or more of
    // its shots on it.
    LineEffect* GetLineEffect();
    // A pooled lightning bolt under the board object; the caller calls SetInfo.
    ::RainbowEffect* GetLightningEffect();
    ParticleManager* GetLightningEffect2();
    ::RainbowEffect* GetRainbowEffect();
    // The owl flight: a bolt from parent's position to the target piece in time seconds; on
    // arrival the piece swells briefly and ItemChangeEffect flashes there.
    void OwlEffect(engine::GameObject* parent, Item* target, float time);
    // The same flight with the rainbow template.
    void RainbowEffect(engine::GameObject* parent, Item* target, float time);
    // A butterfly trail from StartVec to EndVec over Delay seconds, turned by Angle degrees.
    void ButterflyEffect2(engine::Vector3 StartVec, engine::Vector3 EndVec, float Delay, float Angle);
    // The piece palette (butterfly trail, bottle shine).
    static engine::Color GetColor(ColorType color);
    // The bomb blasts' palette.
    static engine::Color BombColor(ColorType color);
    // They show nothing: the swap and bonus-piece creation call the first two, a jelly
    // bear's burst the third (recorded, like every request that reaches a piece's burst).
    void SwitchEffect(engine::Vector3 pos) {}
    void PounderEffect(engine::Vector3 pos, ColorType color) {}
    void BrustEffet_NotPiece(engine::Vector3 pos, ColorType color) { Record("BrustEffet_NotPiece", pos, color, 0, false); }

    // The throttle: the template's manager for one more effect of the kind, or null when the
    // kind is over max and its bit says skip this one.
    ParticleManager* CheckParticleCount(Template which, int kind, int max);
    // A counted manager gives its kind's live count back (ParticleManager::Restore).
    void ReleaseCount(int kind);

    // Records a request, also one played on an effect object handed out by this service.
    static void Record(const char* name, engine::Vector3 pos, ColorType color = ColorType::None, int index = 0,
                       bool shown = true);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void MakeCounts();
    // The board object's transform (the service's own without a board).
    engine::Transform* Field();
    // A pooled clone of the template under parent (the board object when null).
    engine::GameObject* Take(Template which, engine::Transform* parent = nullptr);
    template <class T>
    T* TakeAs(Template which, engine::Transform* parent = nullptr);
    // Plays the template's manager at pos (depth - 2) with an image frame.
    void PlayFrame(const char* name, Template which, engine::Vector3 pos, int frame, ColorType color = ColorType::None);
    void PlayThrottled(const char* name, Template which, int kind, int max, engine::Vector3 pos, int frame,
                       ColorType color = ColorType::None);
    void PlayTinted(const char* name, Template which, engine::Vector3 pos, engine::Color tint, ColorType color);
    void Flight(const char* name, Template which, engine::GameObject* parent, Item* target, float time);

    // Templates already reported as lacking their operation's component.
    std::array<bool, TemplateCount> m_Lacking{};
};
