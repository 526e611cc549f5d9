/*
 * Plays the game's visual effects from pooled clones of templates that are loaded on first use. An
 * effect method records its request, takes a clone through Take or TakeAs and starts the component
 * that drives it; the frequent effects first pass a throttle that counts live clones by kind. The
 * line, lightning and rainbow getters hand over a clone unplayed and unrecorded. Flights move a
 * clone with a tween and return it to the pool when it lands.
 */
#include "effects/EffectManager.h"

#include "effects/EffectComponents.h"
#include "effects/LineEffect.h"
#include "effects/ParticleManager.h"
#include "effects/PooledEffect.h"
#include "effects/RainbowEffect.h"
#include "effects/SignEffect.h"
#include "effects/SprAnimManager.h"
#include "match/MatchManager.h"
#include "pieces/Item.h"
#include "platform/core/Log.h"
#include "platform/core/Recorder.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/fx/EffectTemplates.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Indexed by the Template value, so the order must follow that enum: an entry out of place would
// load another effect's file. A list that is too short still compiles and leaves null names at the
// end.
const std::array<const char*, EffectManager::TemplateCount> EffectManager::kTemplateNames = {
    "PF_DefaultPiece", "PF_BombEffect", "PF_BombBigEffect", "PF_BonusBombEffect", "PF_SpiralEffect",
    "PF_DonutEffect", "PF_TimeBombEffect", "PF_TimeBombEffect2", "PF_CashItemEffect", "PF_LightningEffect",
    "PF_LightningEffect2", "PF_RainbowEffect", "PF_OwlEffect", "PF_SmokeEffect", "PF_ButterflyEffect",
    "PF_ButterflyEffect2", "PF_RainBowX2Effect", "PF_ChameleonEffect", "PF_HammerEffect", "PF_WaferEffect",
    "PF_BreadEffect", "PF_BreadEffect1", "PF_LollyCageEffect", "PF_LollyCageEffect2", "PF_IceCageEffect",
    "PF_IceCreamEffect", "PF_CakeEffect", "PF_JamEffect", "PF_IceCreamCreaterEffect", "PF_CrackerEffect",
    "PF_MysteryEffect", "PF_BottleEffect", "PF_BottleEffect1", "PF_BottleEffect2", "PF_BottleShine",
    "PF_MagicColorEffect", "PF_S_TreeEffect", "PF_S_TreeEffect2", "PF_GlimmetTreeEffect", "PF_SteleHideEffect",
    "PF_LineEffect", "PF_LineBombEffect", "PF_BigShotEffect", "PF_ItemChangeEffect", "PF_SignEffect",
    "PF_BigBrustEffect", "PF_BlockEffect",
};

namespace {
// Depth of particle effects in front of the board.
constexpr float kParticleDepth = -2.0f;
// Throttle kinds and their maximum of live effects.
constexpr int kPieceMax = 18;
// Shared by the throttled effects other than PieceEffect; the limit applies to each kind
// separately, not to their sum.
constexpr int kMax = 10;
// How far a bread block's hit moves towards a corner of the cell.
constexpr float kBreadOffset = 0.17f;
// Logged when a colour switch has no case for the value; the Korean text says that reaching this
// branch is a problem.
const char* const kBadColour = "여기를 타는건 문제 있음!!";

// A valid colour of the six, or None.
bool PaletteColour(ColorType color) {
    // Relies on the six colours lying between None and ORANGE in the enum; None itself passes.
    const int c = static_cast<int>(color);
    return c >= static_cast<int>(ColorType::None) && c <= static_cast<int>(ColorType::ORANGE);
}
}  // namespace

void EffectManager::Awake() {
    Instance = this;
    // Must come before the first template is instantiated, since template files refer to these
    // components by name.
    RegisterEffectComponents();
    MakeCounts();
}

// Catches a ParticleOnOffCount changed since Awake; tables that already have the right size keep
// their counts.
void EffectManager::Start() { MakeCounts(); }

void EffectManager::OnDestroy() {
    // A manager destroyed after another has taken over must not clear the other's pointer.
    if (Instance == this) Instance = nullptr;
}

// Fits both throttle tables to ParticleOnOffCount. A change of size resets the table to zero or
// false, and a negative count is treated as 0, which leaves all kinds uncounted.
void EffectManager::MakeCounts() {
    const std::size_t kinds = static_cast<std::size_t>(ParticleOnOffCount > 0 ? ParticleOnOffCount : 0);
    if (ParticleMaxCount.size() != kinds) ParticleMaxCount.assign(kinds, 0);
    if (ParticleOnOff.size() != kinds) ParticleOnOff.assign(kinds, false);
}

// Stamps the request with the current frame number and adds it to the recorder. A false shown
// marks a request that was made but not played.
void EffectManager::Record(const char* name, Vector3 pos, ColorType color, int index, bool shown) {
    engine::Recorder<Request>::Add({name, pos, color, index, engine::Time::frameCount(), shown});
}

// Loads the template on first use as a child of this object and keeps it in its slot, so later
// requests clone it without reading the file again.
GameObject* EffectManager::GetTemplate(Template which) {
    engine::Ref<GameObject>& templ = m_Templates[static_cast<std::size_t>(which)];
    if (!templ) {
        templ = engine::EffectTemplates::Instantiate(std::string("Effects/") + kTemplateNames[which], gameObject());
        // The pool keys clones by name: a file that names its root otherwise still serves
        // its own operation alone.
        templ->SetName(kTemplateNames[which]);
    }
    return templ.get();
}

// The parent for clones that name none: the match's game field, or this object's own transform
// while there is no match or no field.
engine::Transform* EffectManager::Field() {
    GameObject* field = MatchManager::Instance != nullptr ? MatchManager::Instance->GameField.get() : nullptr;
    return field != nullptr ? field->transform() : transform();
}

GameObject* EffectManager::Take(Template which, engine::Transform* parent) {
    return TakePooledEffect(GetTemplate(which), parent != nullptr ? parent : Field());
}

// Takes a clone and returns its component of type T. On null the caller has nothing to clean up,
// because a clone without the component has already gone back to the pool.
template <class T>
T* EffectManager::TakeAs(Template which, engine::Transform* parent) {
    GameObject* go = Take(which, parent);
    T* found = go != nullptr ? go->GetComponent<T>() : nullptr;
    if (found == nullptr && go != nullptr) {
        // A template without the part its operation drives (a damaged file): nothing to play,
        // straight back; said once per template.
        if (!m_Lacking[static_cast<std::size_t>(which)]) {
            // The flag is set per template, so a damaged file used many times in a match does not
            // flood the log.
            m_Lacking[static_cast<std::size_t>(which)] = true;
            engine::Log::Error(std::string("EffectManager: the template \"") + kTemplateNames[which] +
                               "\" lacks the component its operation plays; it shows nothing");
        }
        ReturnPooledEffect(go);
    }
    return found;
}

// ---- the throttle ----

ParticleManager* EffectManager::CheckParticleCount(Template which, int kind, int max) {
    // Sizes the tables first, so that a request arriving before Awake or after a change of the
    // count still indexes them correctly.
    MakeCounts();
    // A kind outside the tables is played without limit and without being counted.
    const bool counted = kind >= 0 && kind < static_cast<int>(ParticleMaxCount.size());
    // The limit thins requests out and does not stop them. With max 10, the first request that
    // finds 11 live flips the bit from false to true and plays, the next flips it back and is
    // skipped, and so on in turn until the count falls to 10.
    if (counted && ParticleMaxCount[static_cast<std::size_t>(kind)] > max) {
        // vector<bool> packs its values into bits, so this is a proxy object; assigning to it
        // writes through to the table.
        std::vector<bool>::reference bit = ParticleOnOff[static_cast<std::size_t>(kind)];
        bit = !bit;
        if (!bit) return nullptr;
    }
    ParticleManager* pm = TakeAs<ParticleManager>(which);
    if (pm == nullptr) return nullptr;
    // Counted after the clone is in hand, so a failed take leaves no count behind that nothing
    // would release.
    if (counted) {
        ++ParticleMaxCount[static_cast<std::size_t>(kind)];
        // The clone carries its kind, which is the index ReleaseCount needs to lower the same
        // count.
        pm->ParticleMaxCount = kind;
    }
    return pm;
}

void EffectManager::ReleaseCount(int kind) {
    // The test for more than 0 keeps the count from going negative, for instance when MakeCounts
    // has reset the table while clones were still live.
    if (kind >= 0 && kind < static_cast<int>(ParticleMaxCount.size()) && ParticleMaxCount[static_cast<std::size_t>(kind)] > 0) {
        --ParticleMaxCount[static_cast<std::size_t>(kind)];
    }
}

// ---- playing ----

void EffectManager::PlayFrame(const char* name, Template which, Vector3 pos, int frame, ColorType color) {
    // Recorded before the clone is taken, so the request appears in the record even if the
    // template turns out to lack its player.
    Record(name, pos, color, frame);
    if (ParticleManager* pm = TakeAs<ParticleManager>(which)) pm->Play(pos, frame, kParticleDepth);
}

void EffectManager::PlayThrottled(const char* name, Template which, int kind, int max, Vector3 pos, int frame,
                                  ColorType color) {
    // Taken before recording, the reverse of PlayFrame, because the record states whether the
    // throttle let the effect through.
    ParticleManager* pm = CheckParticleCount(which, kind, max);
    Record(name, pos, color, frame, pm != nullptr);
    if (pm != nullptr) pm->Play(pos, frame, kParticleDepth);
}

void EffectManager::PlayTinted(const char* name, Template which, Vector3 pos, Color tint, ColorType color) {
    Record(name, pos, color);
    if (ParticleManager* pm = TakeAs<ParticleManager>(which)) pm->Play(pos, tint, kParticleDepth);
}

void EffectManager::PieceEffect(Vector3 pos, ColorType color) {
    // The frame is the colour's value less one, so a colour of value 3 shows frame 2.
    PlayThrottled("PieceEffect", PF_DefaultPiece, 0, kPieceMax, pos, static_cast<int>(color) - 1, color);
}
// The third argument is the effect's own slot in the throttle tables. The slots run from 0
// (PieceEffect) to 17 (SteleHideEffect) without sharing, so ParticleOnOffCount must be at least 18
// for all of them to be counted; a new throttled effect needs a new slot.
void EffectManager::SpiralEffect(Vector3 pos) { PlayThrottled("SpiralEffect", PF_SpiralEffect, 1, kMax, pos, 0); }
void EffectManager::DonutEffect(Vector3 pos) { PlayThrottled("DonutEffect", PF_DonutEffect, 2, kMax, pos, 0); }
void EffectManager::WaferEffect(Vector3 pos, int index) {
    PlayThrottled("WaferEffect", PF_WaferEffect, 3, kMax, pos, index);
}
void EffectManager::BreadEffect(Vector3 pos) { PlayThrottled("BreadEffect", PF_BreadEffect, 4, kMax, pos, 0); }
void EffectManager::BreadEffect1(Vector3 pos, int index) {
    // Towards a corner by the layers left (1 and 3 share one).
    Vector3 offset;
    // With index 2, a hit at (1, 1) moves to (1.17, 1.17); with 1 or 3 it moves to (0.83, 0.83).
    // An index without a case stays in the centre. The index is also passed on as the frame.
    switch (index) {
        case 1:
        case 3: offset = {-kBreadOffset, -kBreadOffset, 0.0f}; break;
        case 2: offset = {kBreadOffset, kBreadOffset, 0.0f}; break;
        case 4: offset = {kBreadOffset, -kBreadOffset, 0.0f}; break;
        default: break;
    }
    PlayThrottled("BreadEffect1", PF_BreadEffect1, 5, kMax, pos + offset, index);
}
void EffectManager::LollyCageEffect(Vector3 pos, int index) {
    PlayThrottled("LollyCageEffect", PF_LollyCageEffect, 6, kMax, pos, index);
}
void EffectManager::LollyCageEffect2(Vector3 pos) {
    PlayThrottled("LollyCageEffect2", PF_LollyCageEffect2, 7, kMax, pos, 0);
}
void EffectManager::IceCageEffect(Vector3 pos, int index) {
    PlayThrottled("IceCageEffect", PF_IceCageEffect, 8, kMax, pos, index);
}
void EffectManager::IceCreamEffect(Vector3 pos, int index) {
    PlayThrottled("IceCreamEffect", PF_IceCreamEffect, 9, kMax, pos, index);
}
void EffectManager::CakeEffect(Vector3 pos, int index) {
    PlayThrottled("CakeEffect", PF_CakeEffect, 10, kMax, pos, index);
}
void EffectManager::JamEffect(Vector3 pos) { PlayThrottled("JamEffect", PF_JamEffect, 11, kMax, pos, 0); }
void EffectManager::CrackerEffect(Vector3 pos, int index) {
    PlayThrottled("CrackerEffect", PF_CrackerEffect, 12, kMax, pos, index);
}
void EffectManager::MysteryEffect(Vector3 pos, int index) {
    PlayThrottled("MysteryEffect", PF_MysteryEffect, 13, kMax, pos, index);
}
void EffectManager::S_TreeEffect(Vector3 pos) { PlayThrottled("S_TreeEffect", PF_S_TreeEffect, 14, kMax, pos, 0); }
void EffectManager::S_TreeEffect2(Vector3 pos) {
    PlayThrottled("S_TreeEffect2", PF_S_TreeEffect2, 15, kMax, pos, 0);
}
void EffectManager::GlimmetTreeEffect(Vector3 pos) {
    PlayThrottled("GlimmetTreeEffect", PF_GlimmetTreeEffect, 16, kMax, pos, 0);
}
void EffectManager::SteleHideEffect(Vector3 pos, int index) {
    PlayThrottled("SteleHideEffect", PF_SteleHideEffect, 17, kMax, pos, index);
}

// Uses the same template as PieceEffect but goes through PlayFrame, so it is neither thinned out
// nor counted against that effect's limit.
void EffectManager::BrustEffect(Vector3 pos, ColorType color) {
    PlayFrame("BrustEffect", PF_DefaultPiece, pos, static_cast<int>(color) - 1, color);
}

// The tints of the two bomb effects. They differ from those of GetColor (red is 250, 100, 100 here
// and 253, 98, 101 there), so the two tables cannot be swapped without changing the look. An
// unknown value is logged and gives white.
Color EffectManager::BombColor(ColorType color) {
    switch (color) {
        case ColorType::None: return Color::white();
        case ColorType::RED: return Color::FromBytes(250, 100, 100);
        case ColorType::YELLOW: return Color::FromBytes(200, 200, 50);
        case ColorType::GREEN: return Color::FromBytes(100, 250, 100);
        case ColorType::BLUE: return Color::FromBytes(100, 100, 250);
        case ColorType::PURPLE: return Color::FromBytes(150, 100, 200);
        case ColorType::ORANGE: return Color::FromBytes(250, 150, 50);
        default: engine::Log::Error(kBadColour); return Color::white();
    }
}

// The tints for BottleShine and ButterflyEffect, with the same white fallback and log entry as
// BombColor.
Color EffectManager::GetColor(ColorType color) {
    switch (color) {
        case ColorType::None: return Color::white();
        case ColorType::RED: return Color::FromBytes(253, 98, 101);
        case ColorType::YELLOW: return Color::FromBytes(250, 209, 36);
        case ColorType::GREEN: return Color::FromBytes(89, 223, 40);
        case ColorType::BLUE: return Color::FromBytes(0, 185, 227);
        case ColorType::PURPLE: return Color::FromBytes(243, 97, 239);
        case ColorType::ORANGE: return Color::FromBytes(255, 167, 9);
        default: engine::Log::Error(kBadColour); return Color::white();
    }
}

void EffectManager::BombEffect(Vector3 pos, ColorType color) {
    const Color tint = BombColor(color);
    // BombColor has been given the raw value, so a bad colour is logged; the record then holds
    // None in its place.
    PlayTinted("BombEffect", PF_BombEffect, pos, tint, PaletteColour(color) ? color : ColorType::None);
}

void EffectManager::TimeBombEffect(Vector3 pos, ColorType color) {
    PlayFrame("TimeBombEffect", PF_TimeBombEffect, pos, static_cast<int>(color) - 1, color);
    // A second clone from another template, tinted where the first picks a frame. It is played
    // directly, so the two together leave one record.
    if (ParticleManager* pm = TakeAs<ParticleManager>(PF_TimeBombEffect2)) pm->Play(pos, BombColor(color), kParticleDepth);
}

// The effects passed straight to PlayFrame have no throttle slot: each request takes a clone,
// however many are live.
void EffectManager::BonusBombEffect(Vector3 pos) { PlayFrame("BonusBombEffect", PF_BonusBombEffect, pos, 0); }
void EffectManager::BombBigEffect(Vector3 pos) { PlayFrame("BombBigEffect", PF_BombBigEffect, pos, 0); }
void EffectManager::CashItemEffect(Vector3 pos) { PlayFrame("CashItemEffect", PF_CashItemEffect, pos, 0); }
void EffectManager::HammerEffect(Vector3 pos) { PlayFrame("HammerEffect", PF_HammerEffect, pos, 0); }
void EffectManager::SmokeEffect(Vector3 pos) { PlayFrame("SmokeEffect", PF_SmokeEffect, pos, 0); }
void EffectManager::RainbowX2Effect(Vector3 pos) { PlayFrame("RainbowX2Effect", PF_RainBowX2Effect, pos, 0); }
void EffectManager::MagicColorEffect(Vector3 pos) { PlayFrame("MagicColorEffect", PF_MagicColorEffect, pos, 0); }
void EffectManager::ItemChangeEffect(Vector3 pos) { PlayFrame("ItemChangeEffect", PF_ItemChangeEffect, pos, 0); }
void EffectManager::BigBrustEffect(Vector3 pos) { PlayFrame("BigBrustEffect", PF_BigBrustEffect, pos, 0); }
void EffectManager::BlockEffect(Vector3 pos) { PlayFrame("BlockEffect", PF_BlockEffect, pos, 0); }
void EffectManager::BottleEffect(Vector3 pos, int index) { PlayFrame("BottleEffect", PF_BottleEffect, pos, index); }
void EffectManager::BottleEffect1(Vector3 pos, int index) { PlayFrame("BottleEffect1", PF_BottleEffect1, pos, index); }
void EffectManager::BottleEffect2(Vector3 pos, int index) { PlayFrame("BottleEffect2", PF_BottleEffect2, pos, index); }
void EffectManager::IceCreamCreaterEffect(Vector3 pos) {
    PlayFrame("IceCreamCreaterEffect", PF_IceCreamCreaterEffect, pos, 0);
}
void EffectManager::BigShotEffect(Vector3 pos) { PlayFrame("BigShotEffect", PF_BigShotEffect, pos, 0); }

void EffectManager::LineBombEffect(Vector3 pos, ColorType color) {
    Record("LineBombEffect", pos, color);
    ParticleManager* pm = TakeAs<ParticleManager>(PF_LineBombEffect);
    if (pm == nullptr) return;
    // The first system takes the colour; a colour outside the six keeps the template's.
    bool tint = true;
    // None leaves this white and still tints, whereas a value without a case clears the flag and
    // skips the tinting.
    Color c = Color::white();
    switch (color) {
        case ColorType::None: break;
        case ColorType::RED: c = Color(1.0f, 0.0f, 0.0f, 1.0f); break;
        case ColorType::YELLOW: c = Color(1.0f, 0.92f, 0.016f, 1.0f); break;
        case ColorType::GREEN: c = Color(0.0f, 1.0f, 0.0f, 1.0f); break;
        case ColorType::BLUE: c = Color(0.0f, 0.0f, 1.0f, 1.0f); break;
        case ColorType::PURPLE: c = Color::FromBytes(220, 0, 255); break;
        case ColorType::ORANGE: c = Color::FromBytes(255, 132, 0); break;
        default: tint = false; break;
    }
    // The start colour is set before Play because particles take it when they are emitted. An
    // empty list or an empty first entry skips the tint, and the effect still plays.
    if (tint && !pm->m_ListParticle.empty() && pm->m_ListParticle.front()) {
        pm->m_ListParticle.front()->main.startColor = engine::MinMaxGradient(c);
    }
    pm->Play(pos, 0, kParticleDepth);
}

ParticleManager* EffectManager::BottleShine(Vector3 pos, ColorType color) {
    Record("BottleShine", pos, color);
    ParticleManager* pm = TakeAs<ParticleManager>(PF_BottleShine);
    if (pm != nullptr) pm->Play(pos, GetColor(color), kParticleDepth);
    // The clone is returned already playing so that the caller can keep hold of it; null means
    // that none could be taken.
    return pm;
}

void EffectManager::ButterflyEffect(GameObject* parent, ColorType color) {
    Record("ButterflyEffect", parent != nullptr ? parent->transform()->position() : Vector3::zero(), color);
    ParticleManager* pm = TakeAs<ParticleManager>(PF_ButterflyEffect);
    if (pm == nullptr) return;
    pm->Play(Vector3::zero(), GetColor(color), kParticleDepth);
    if (parent != nullptr) {
        // Attached after Play, then centred on the parent, so the clone moves along with it.
        // Without a parent it stays where Play put it.
        pm->transform()->SetParent(parent->transform(), true);
        pm->transform()->localPosition = Vector3::zero();
    }
}

void EffectManager::ChameleonEffect(Vector3 pos) {
    Record("ChameleonEffect", pos);
    if (SprAnimManager* anim = TakeAs<SprAnimManager>(PF_ChameleonEffect)) anim->Play(pos);
}

void EffectManager::SignEffect(engine::SpriteRenderer* renderer, float brightness, float time) {
    // Recorded before the null test, so a request without a renderer still leaves a record, at
    // position zero.
    Record("SignEffect", renderer != nullptr ? renderer->transform()->position() : Vector3::zero());
    if (renderer == nullptr) return;
    // The leading :: names the class; inside this class the plain name means the method.
    if (::SignEffect* sign = TakeAs<::SignEffect>(PF_SignEffect)) sign->Play(renderer, brightness, time);
}

// The caller must place and start the clone itself and be ready for null, which TakeAs gives when
// the template lacks the component.
LineEffect* EffectManager::GetLineEffect() { return TakeAs<LineEffect>(PF_LineEffect); }
::RainbowEffect* EffectManager::GetLightningEffect() { return TakeAs<::RainbowEffect>(PF_LightningEffect); }
ParticleManager* EffectManager::GetLightningEffect2() { return TakeAs<ParticleManager>(PF_LightningEffect2); }
::RainbowEffect* EffectManager::GetRainbowEffect() { return TakeAs<::RainbowEffect>(PF_RainbowEffect); }

// Sends a clone from parent to target in time seconds, then makes the piece bounce and returns the
// clone. The request is recorded even when parent or target is null, but nothing flies.
void EffectManager::Flight(const char* name, Template which, GameObject* parent, Item* target, float time) {
    Record(name, parent != nullptr ? parent->transform()->position() : Vector3::zero());
    if (parent == nullptr || target == nullptr) return;
    GameObject* flyer = Take(which, parent->transform());
    if (flyer == nullptr) return;
    engine::Transform* t = flyer->transform();
    // A clone that went back to the pool mid-flight keeps no tween of its last flight.
    engine::Tween::Kill(*t);
    flyer->SetActive(true);
    t->localScale = Vector3::one();
    t->SetPosition(parent->transform()->position());
    // The callback runs after the flight, when the clone, the piece or this manager may be gone.
    // The Refs let it test each one, where raw pointers could dangle.
    const engine::Ref<GameObject> self(flyer);
    const engine::Ref<Item> piece(target);
    const engine::Ref<EffectManager> service(this);
    // The destination is read once at launch, so a piece that moves during the flight is not
    // followed. If the piece has gone by then, the bounce and the change effect are skipped, but
    // the clone is still returned.
    engine::Tween::DOMove(*t, target->transform()->position(), time).OnComplete([self, piece, service] {
        if (piece) {
            engine::Transform* pt = piece->transform();
            // The piece grows to 1.5 times and shrinks back to 1, 0.1 seconds each way.
            // ItemChangeEffect starts along with the bounce and leaves a record of its own.
            engine::Sequence::Create()
                .Append(engine::Tween::DOScale(*pt, 1.5f, 0.1f))
                .Append(engine::Tween::DOScale(*pt, 1.0f, 0.1f));
            if (service) service->ItemChangeEffect(pt->position());
        }
        if (self) ReturnPooledEffect(self.get());
    });
}

void EffectManager::OwlEffect(GameObject* parent, Item* target, float time) {
    Flight("OwlEffect", PF_OwlEffect, parent, target, time);
}

void EffectManager::RainbowEffect(GameObject* parent, Item* target, float time) {
    Flight("RainbowEffect", PF_RainbowEffect, parent, target, time);
}

// Flies a clone from StartVec to EndVec. Delay is the duration of the move, not a wait before it:
// with 0.5 the clone arrives after 0.5 seconds and returns to the pool after 1.5.
void EffectManager::ButterflyEffect2(Vector3 StartVec, Vector3 EndVec, float Delay, float Angle) {
    Record("ButterflyEffect2", StartVec);
    GameObject* go = Take(PF_ButterflyEffect2);
    // Looks for a bare ParticleSystem without TakeAs, so a template that lacks one sends its clone
    // back with no log entry.
    auto* ps = go != nullptr ? go->GetComponent<engine::ParticleSystem>() : nullptr;
    if (ps == nullptr) {
        if (go != nullptr) ReturnPooledEffect(go);
        return;
    }
    engine::Transform* t = go->transform();
    engine::Tween::Kill(*t);
    t->SetPosition(StartVec);
    // Converts degrees to radians (57.29578 degrees make one radian), with the sign reversed and
    // 90 degrees as the zero direction: Angle 90 gives 0, Angle 180 gives about -1.571. Set before
    // Play so that the first particles already have it.
    ps->main.startRotation = engine::MinMaxCurve((Angle - 90.0f) / -57.29578f);
    ps->Play();
    const engine::Ref<GameObject> self(go);
    // SetTarget ties the whole sequence to the transform, so the Kill at the start of a later use
    // also ends a pending return.
    engine::Sequence::Create()
        .Append(engine::Tween::DOMove(*t, EndVec, Delay))
        .AppendInterval(1.0f)
        .AppendCallback([self] {
            if (self) ReturnPooledEffect(self.get());
        })
        .SetTarget(t);
}
