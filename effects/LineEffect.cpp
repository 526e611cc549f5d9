/*
 * Plays line, cross and big-shot effects by switching on prebuilt child parts and running tween
 * sequences on them. RegisterTemplateType reads the settings and FindParts binds the children by
 * name. The entry methods place the object and start sequences through Keep; the lines, the cross
 * and the big shots also schedule Restore, while the two CombineBrust methods leave the return to
 * another call. m_Running holds the sequences' handles so that ClearLeftovers, reached through
 * OnDisable once the object itself is switched off, can kill those that outlast the use.
 */
#include "effects/LineEffect.h"

#include "effects/EffectManager.h"
#include "effects/PooledEffect.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Methods.h"
#include "platform/core/Transform.h"
#include "platform/fx/EffectRandom.h"
#include "platform/fx/EffectTemplates.h"
#include "platform/fx/MaterialLibrary.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/Sequence.h"

using engine::Vector3;

namespace {
// Invoke names its method by string, so this name has to stay equal to the one passed to Invoke
// below.
const bool kLineEffectMethods = engine::Methods::Register("Restore", &LineEffect::Restore);

// The shots' wait after their flights before they are switched off.
constexpr float kShotRest = 1.1f;
// The big shots start with the abilities' bursts, 1.5 s in.
constexpr float kBigStart = 1.5f;

// Colour index 0..5 of a piece colour; None draws one; -1 for anything else.
int ColourIndex(ColorType color) {
    const int c = static_cast<int>(color);
    if (color == ColorType::None) return engine::EffectRandom::Range(0, 6);
    // The shift by one turns enum value 1 into index 0. The index addresses the sprite list and
    // both material lists, so reordering the enum or one of the lists changes which colour is
    // shown.
    if (c >= static_cast<int>(ColorType::RED) && c <= static_cast<int>(ColorType::ORANGE)) return c - 1;
    return -1;
}

// Looks at direct children only and stops at the first one with the name, even if that child lacks
// the component. A part nested deeper is not found.
template <class T>
T* PartOf(engine::GameObject* root, const std::string& name) {
    for (engine::Transform* child : root->transform()->children()) {
        if (child->gameObject()->name() == name) return child->gameObject()->GetComponent<T>();
    }
    return nullptr;
}

// Takes null because callers pass references to parts that may not have been found.
void Show(engine::SpriteRenderer* sr, bool on) {
    if (sr != nullptr) sr->gameObject()->SetActive(on);
}
}  // namespace

void LineEffect::RegisterTemplateType() {
    // The static local makes the registration happen once, however often this method is called.
    // The lambda then runs for each component built from a template.
    static const bool registered = engine::EffectTemplates::RegisterComponent(
        "LineEffect", [](engine::GameObject* go, const nlohmann::json& j, engine::TemplateReader& r) -> engine::Component* {
            auto* fx = go->AddComponent<LineEffect>();
            // Each setting read below is also listed here, so a new one needs an entry in both
            // places.
            r.Known(j, {"type", "m_ListLineSpr", "m_ListLineMaterial", "m_ListLineMaterial2", "LineBigSpr1", "LineBigSpr2",
                        "scale_y", "scale_time", "scale_y_bonus", "scale_time_bonus", "shotmove", "shottime",
                        "Big_shottime", "shotmove_small", "shottime_small", "ShotTimeCAddDuration", "shotBig_gap",
                        "Distance"},
                    "LineEffect");
            r.Texts(j, "m_ListLineSpr", fx->m_ListLineSpr);
            r.Texts(j, "m_ListLineMaterial", fx->m_ListLineMaterial);
            r.Texts(j, "m_ListLineMaterial2", fx->m_ListLineMaterial2);
            r.Text(j, "LineBigSpr1", fx->LineBigSpr1);
            r.Text(j, "LineBigSpr2", fx->LineBigSpr2);
            r.Float(j, "scale_y", fx->scale_y);
            r.Float(j, "scale_time", fx->scale_time);
            r.Float(j, "scale_y_bonus", fx->scale_y_bonus);
            r.Float(j, "scale_time_bonus", fx->scale_time_bonus);
            r.Float(j, "shotmove", fx->shotmove);
            r.Float(j, "shottime", fx->shottime);
            r.Float(j, "Big_shottime", fx->Big_shottime);
            r.Float(j, "shotmove_small", fx->shotmove_small);
            r.Float(j, "shottime_small", fx->shottime_small);
            r.Float(j, "ShotTimeCAddDuration", fx->ShotTimeCAddDuration);
            r.Float(j, "shotBig_gap", fx->shotBig_gap);
            r.Float(j, "Distance", fx->Distance);
            // Awake binds the parts too. The two may run in either order, as a part missing on the
            // first pass is picked up on the second and a bound one is kept.
            fx->FindParts();
            return fx;
        });
    (void)registered;
}

// Fills only the references that are still empty, which makes repeated calls harmless. A part that
// is not found stays null, and the methods that use it test for that.
void LineEffect::FindParts() {
    engine::GameObject* go = gameObject();
    if (!LineX) LineX = PartOf<engine::SpriteRenderer>(go, "LineX");
    if (!LineY) LineY = PartOf<engine::SpriteRenderer>(go, "LineY");
    if (!LineCL) LineCL = PartOf<engine::SpriteRenderer>(go, "LineCL");
    if (!LineCR) LineCR = PartOf<engine::SpriteRenderer>(go, "LineCR");
    for (std::size_t i = 0; i < 4; ++i) {
        // Names count from 1 while the arrays count from 0: index 0 is LineShot1, index 3 is
        // LineShot4.
        const std::string n = std::to_string(i + 1);
        if (!LineShot[i]) LineShot[i] = PartOf<engine::SpriteRenderer>(go, "LineShot" + n);
        // The trail sits on the shot's own object and the sparks are searched for from it, so both
        // depend on the shot being bound first.
        if (LineShot[i] && !LineShotTrail[i]) LineShotTrail[i] = LineShot[i]->GetComponent<engine::TrailRenderer>();
        if (LineShot[i] && !LineParticle[i]) LineParticle[i] = LineShot[i]->GetComponentInChildren<engine::ParticleSystem>(true);
        if (!LineShotBig[i]) LineShotBig[i] = PartOf<engine::SpriteRenderer>(go, "LineShotBig" + n);
    }
    if (!LineBig_Sprite1) LineBig_Sprite1 = PartOf<engine::SpriteRenderer>(go, "LineBig_Sprite1");
    if (!LineBig_Sprite2) LineBig_Sprite2 = PartOf<engine::SpriteRenderer>(go, "LineBig_Sprite2");
    if (!BigAnim) BigAnim = PartOf<engine::Animator>(go, "BigAnim");
}

void LineEffect::Awake() { FindParts(); }

// Finished handles are dropped before the new one is added, so the list does not grow with
// repeated shots. A sequence started without this call would escape ClearLeftovers and could go on
// changing parts in the next use.
void LineEffect::Keep(engine::Tween tween) {
    std::erase_if(m_Running, [](const engine::Tween& t) { return !t.IsActive(); });
    m_Running.push_back(std::move(tween));
}

void LineEffect::Reset(Vector3 pos) { transform()->SetPosition(pos); }

// Shared body of the horizontal and the vertical line. A null beam skips only the beam; the shots
// still fly and the return is still scheduled.
void LineEffect::Straight(const char* name, Vector3 pos, ColorType color, engine::SpriteRenderer* beam, LineType line) {
    EffectManager::Record(name, pos, color, 0);
    Reset({pos.x, pos.y, LineDepth});
    if (beam != nullptr) {
        const int index = ColourIndex(color);
        // An index of -1, or one beyond the list, gives a null sprite rather than a read outside
        // the list.
        beam->sprite = index >= 0 && index < static_cast<int>(m_ListLineSpr.size())
                           ? engine::SpriteAtlas::Find(m_ListLineSpr[static_cast<std::size_t>(index)])
                           : nullptr;
        engine::Transform* bt = beam->transform();
        // The last run left the beam at scale zero and faded out, or was killed partway, so scale
        // and colour are set back before it is shown.
        bt->localScale = Vector3::one();
        beam->color = engine::Color::white();
        beam->gameObject()->SetActive(true);
        const engine::Ref<engine::SpriteRenderer> part(beam);
        // The beam stretches along its local y for the whole time and fades during the second
        // half. With the default scale_time of 0.8 it grows to 40 over 0.8 s and fades from 0.4 s
        // to 0.8 s.
        Keep(engine::Sequence::Create()
                 .Insert(0.0f, engine::Tween::DOScaleY(*bt, scale_y, scale_time).SetEase(engine::Ease::Linear))
                 .Insert(scale_time * 0.5f, engine::Tween::DOFade(*beam, 0.0f, scale_time * 0.5f))
                 .OnComplete([part] {
                     if (!part) return;
                     part->transform()->localScale = Vector3::zero();
                     part->gameObject()->SetActive(false);
                 }));
    }
    LineShotEffect(color, line, false);
    Invoke("Restore", LineTime);
}

void LineEffect::LineXEffect(Vector3 pos, ColorType color) { Straight("LineXEffect", pos, color, LineX.get(), LineType::LineX); }

void LineEffect::LineYEffect(Vector3 pos, ColorType color) { Straight("LineYEffect", pos, color, LineY.get(), LineType::LineY); }

void LineEffect::LineCEffect(Vector3 pos, ColorType color, bool bonus) {
    EffectManager::Record("LineCEffect", pos, color, bonus ? 1 : 0);
    Reset({pos.x, pos.y, LineDepth});
    // The factor applies to both kinds: by default a plain cross reaches 40 * 1.4 = 56 and a bonus
    // cross 7 * 1.4 = 9.8.
    const float length = (bonus ? scale_y_bonus : scale_y) * 1.4f;
    const float time = bonus ? scale_time_bonus : scale_time;
    // Only the bonus cross has a beam sprite, and only if the list has at least seven entries.
    // Otherwise both beams get a null sprite, which also removes the one a previous bonus run
    // left.
    const engine::Sprite* sprite = bonus && static_cast<int>(m_ListLineSpr.size()) > BonusBeam
                                       ? engine::SpriteAtlas::Find(m_ListLineSpr[BonusBeam])
                                       : nullptr;
    engine::Sequence s = engine::Sequence::Create();
    // Collects the beams that were really started, so one missing diagonal does not stop the other
    // and the completion touches no unstarted part.
    std::vector<engine::Ref<engine::SpriteRenderer>> beams;
    for (engine::SpriteRenderer* beam : {LineCL.get(), LineCR.get()}) {
        if (beam == nullptr) continue;
        beam->sprite = sprite;
        beam->transform()->localScale = Vector3::one();
        beam->color = engine::Color::white();
        beam->gameObject()->SetActive(true);
        s.Insert(0.0f, engine::Tween::DOScaleY(*beam->transform(), length, time).SetEase(engine::Ease::Linear));
        s.Insert(time * 0.5f, engine::Tween::DOFade(*beam, 0.0f, time * 0.5f));
        beams.emplace_back(beam);
    }
    s.OnComplete([beams] {
        for (const auto& beam : beams) {
            if (!beam) continue;
            beam->transform()->localScale = Vector3::zero();
            beam->gameObject()->SetActive(false);
        }
    });
    Keep(s);
    // CrossLT stands for the whole cross here, as LineShotEffect treats both cross values alike.
    LineShotEffect(color, LineType::CrossLT, bonus);
    Invoke("Restore", LineTime);
}

// Dresses all four shots in the colour, picks the ones that fly for this direction, and runs
// flight, rest and switch-off as one sequence. It schedules no return itself; the callers here do
// that.
void LineEffect::LineShotEffect(ColorType color, LineType line, bool bonus) {
    int index = ColourIndex(color);
    // An unknown colour falls back to index 3, so the shots still get a look where the straight
    // beam would get none.
    if (index < 0) index = 3;
    const auto at = static_cast<std::size_t>(index);
    for (std::size_t i = 0; i < 4; ++i) {
        // Each list is checked against its own length. If one is too short, that part keeps the
        // look of its previous use.
        if (LineShot[i] && at < m_ListLineSpr.size()) LineShot[i]->sprite = engine::SpriteAtlas::Find(m_ListLineSpr[at]);
        if (LineShotTrail[i] && at < m_ListLineMaterial.size()) {
            LineShotTrail[i]->sharedMaterial.SetShared(engine::MaterialLibrary::Get(m_ListLineMaterial[at]));
        }
        if (LineParticle[i] && at < m_ListLineMaterial2.size()) {
            LineParticle[i]->material.SetShared(engine::MaterialLibrary::Get(m_ListLineMaterial2[at]));
        }
    }
    // One flight: n indexes the LineShot arrays, start and end are local positions, and angle is
    // the turn about z in degrees.
    struct Shot {
        std::size_t n;
        Vector3 start;
        float angle;
        Vector3 end;
    };
    std::vector<Shot> shots;
    float flight = shottime;
    const bool cross = line == LineType::CrossLT || line == LineType::CrossRT;
    if (line == LineType::LineX) {
        // The angle turns the shot to face its flight. 0 goes with flight toward +y and angles
        // grow counterclockwise: 90 for left, -90 for right, 45 for up-left, 135 for down-left.
        shots = {{0, {-0.15f, 0.0f, -0.5f}, 90.0f, {-shotmove, 0.0f, -0.5f}},
                 {1, {0.15f, 0.0f, -0.5f}, -90.0f, {shotmove, 0.0f, -0.5f}}};
    } else if (line == LineType::LineY) {
        shots = {{2, {0.0f, 0.15f, -0.5f}, 0.0f, {0.0f, shotmove, -0.5f}},
                 {3, {0.0f, -0.15f, -0.5f}, 180.0f, {0.0f, -shotmove, -0.5f}}};
    } else if (cross && !bonus) {
        // The diagonal flights last longer than the straight ones: by default 2.0 * 1.4 = 2.8 s.
        flight = shottime * ShotTimeCAddDuration;
        shots = {{0, {-0.15f, 0.15f, -0.5f}, 45.0f, {-shotmove, shotmove, -1.0f}},
                 {1, {0.15f, 0.15f, -0.5f}, -45.0f, {shotmove, shotmove, -1.0f}},
                 {2, {-0.15f, -0.15f, -0.5f}, 135.0f, {-shotmove, -shotmove, -1.0f}},
                 {3, {0.15f, -0.15f, -0.5f}, -135.0f, {shotmove, -shotmove, -1.0f}}};
    } else if (cross) {
        flight = 0.0f;  // the bonus cross shows no shots; it only waits
    } else {
        return;
    }
    engine::Sequence s = engine::Sequence::Create();
    for (const Shot& shot : shots) {
        engine::SpriteRenderer* sr = LineShot[shot.n].get();
        if (sr == nullptr) continue;
        engine::Transform* t = sr->transform();
        // The start is set anew for each run because the shot still stands where its last flight
        // ended or was cut off.
        t->localPosition = shot.start;
        t->SetEulerAngles({0.0f, 0.0f, shot.angle});
        // The streak and the sparks start at the shot's new place, not where its last
        // flight ended.
        if (LineShotTrail[shot.n]) LineShotTrail[shot.n]->Clear();
        if (LineParticle[shot.n]) LineParticle[shot.n]->Clear();
        sr->gameObject()->SetActive(true);
        // A straight flight changes one axis only. The cross needs the full move, since x and y
        // change together and z goes from -0.5 to -1.0.
        engine::Tween move = line == LineType::LineX   ? engine::Tween::DOLocalMoveX(*t, shot.end.x, flight)
                             : line == LineType::LineY ? engine::Tween::DOLocalMoveY(*t, shot.end.y, flight)
                                                       : engine::Tween::DOLocalMove(*t, shot.end, flight);
        // Every flight is inserted at time 0, so the shots leave together.
        s.Insert(0.0f, move.SetEase(engine::Ease::Linear));
    }
    if (flight > 0.0f && shots.empty()) s.AppendInterval(flight);
    // The rest is appended behind the flights. By default the switch-off comes at 2.0 + 1.1 = 3.1
    // s for a line, 3.9 s for a plain cross and 1.1 s for a bonus cross.
    s.AppendInterval(kShotRest);
    // The direction's shots go off and their trails clear (all four for the crosses).
    std::vector<std::size_t> off;
    if (line == LineType::LineX) off = {0, 1};
    if (line == LineType::LineY) off = {2, 3};
    if (cross) off = {0, 1, 2, 3};
    // The callback may run late, so it holds a checked reference to the component instead of a
    // bare this.
    const engine::Ref<LineEffect> self(this);
    s.AppendCallback([self, off] {
        if (!self) return;
        for (std::size_t n : off) {
            Show(self->LineShot[n].get(), false);
            if (self->LineShotTrail[n]) self->LineShotTrail[n]->Clear();
        }
    });
    // A default line needs 3.1 s but its object is returned after LineTime, 2.0 s. Keeping the
    // handle lets ClearLeftovers cut off the remainder.
    Keep(s);
}

void LineEffect::CombineBrust_Sprite1(Vector3 pos, ColorType color, bool cross) {
    EffectManager::Record("CombineBrust_Sprite1", pos, color, cross ? 1 : 0);
    Reset({pos.x, pos.y, BigDepth});
    if (!BigAnim) return;
    engine::Animator* anim = BigAnim.get();
    engine::Transform* t = anim->transform();
    // The previous run shrank the figure to zero, so it would stay invisible without this.
    t->localScale = Vector3::one();
    anim->gameObject()->SetActive(true);
    anim->Play("anim_bigline_idle", 0, 0.0f);
    const engine::Ref<engine::Animator> part(anim);
    Keep(engine::Sequence::Create()
             .InsertCallback(0.5f,
                             [part] {
                                 if (part) part->Play("anim_bigline_atk", 0, 0.0f);
                             })
             .Insert(2.0f, engine::Tween::DOScale(*t, 0.0f, 0.5f))
             .OnComplete([part] {
                 if (part) part->gameObject()->SetActive(false);
             }));
}

// Shows two sprites but animates only the second: 0.25 s wait, 0.6 s growth from 0.3 to 0.5, 0.3 s
// hold, hidden at 1.15 s. The first stays visible until ClearLeftovers hides it.
void LineEffect::CombineBrust_Sprite2(Vector3 pos, ColorType color, bool cross) {
    Reset({pos.x, pos.y, BigDepth});
    if (!LineBig_Sprite1 || !LineBig_Sprite2) return;
    LineBig_Sprite1->transform()->localScale = Vector3(0.3f, 0.3f, 0.3f);
    Show(LineBig_Sprite1.get(), true);
    engine::Transform* rays = LineBig_Sprite2->transform();
    rays->localScale = Vector3(0.3f, 0.3f, 0.3f);
    Show(LineBig_Sprite2.get(), true);
    const engine::Ref<engine::SpriteRenderer> part(LineBig_Sprite2.get());
    Keep(engine::Sequence::Create()
             .AppendInterval(0.25f)
             .Append(engine::Tween::DOScale(*rays, 0.5f, 0.6f).SetEase(engine::Ease::InQuad))
             .AppendInterval(0.3f)
             .AppendCallback([part] { Show(part.get(), false); }));
}

void LineEffect::LineShotBigEffect(Vector3 pos, ColorType color, LineType line) {
    EffectManager::Record("LineShotBigEffect", pos, color, static_cast<int>(line));
    Reset({pos.x, pos.y, BigDepth});
    // Scheduled before the early exits, so the object also returns for a direction without big
    // shots or with a part missing.
    Invoke("Restore", BigTime);
    float a = 0.0f, b = -90.0f;
    if (line == LineType::CrossLT) {
        a = 45.0f;
        b = -45.0f;
    } else if (line != LineType::LineX) {
        return;
    }
    engine::SpriteRenderer* big1 = LineShotBig[0].get();
    engine::SpriteRenderer* big2 = LineShotBig[1].get();
    if (big1 == nullptr || big2 == nullptr) return;
    // The two shots sit mirrored about the centre; with the default gap of 0 both lie on it.
    big1->transform()->localPosition = {shotBig_gap, 0.0f, 0.0f};
    big1->transform()->localEulerAngles = {0.0f, 0.0f, a};
    big2->transform()->localPosition = {-shotBig_gap, 0.0f, 0.0f};
    big2->transform()->localEulerAngles = {0.0f, 0.0f, b};
    engine::Sequence s = engine::Sequence::Create();
    for (engine::SpriteRenderer* big : {big1, big2}) {
        // With zero width the shots are active but unseen until their growth starts at kBigStart.
        big->transform()->localScale = {0.0f, 1.0f, 1.0f};
        big->color = engine::Color::white();
        big->gameObject()->SetActive(true);
        // By default the growth runs from 1.5 s to 2.3 s and the fade from 1.9 s to 2.3 s, just
        // inside the 2.5 s of BigTime. A longer Big_shottime or a later start would be cut off by
        // the return.
        s.Insert(kBigStart, engine::Tween::DOScaleX(*big->transform(), 7.0f, Big_shottime));
        s.Insert(kBigStart + Big_shottime * 0.5f, engine::Tween::DOFade(*big, 0.0f, Big_shottime * 0.5f));
    }
    const engine::Ref<engine::SpriteRenderer> p1(big1), p2(big2);
    s.OnComplete([p1, p2] {
        Show(p1.get(), false);
        Show(p2.get(), false);
    });
    Keep(s);
}

// Does no cleaning itself; that happens in OnDisable when the object is switched off.
void LineEffect::Restore() { ReturnPooledEffect(gameObject()); }

// Pending calls and tweens are stopped before the parts are reset, so nothing can change them
// afterwards. The parts are hidden here directly because a killed sequence cannot be relied on to
// reach its own hiding step.
void LineEffect::ClearLeftovers() {
    CancelInvoke();
    for (engine::Tween& t : m_Running) t.Kill();
    m_Running.clear();
    // The sequences above move only child parts. This ends tweens that a caller put on the
    // object's own transform, which would otherwise overwrite the scale set next.
    engine::Tween::Kill(*transform());
    transform()->localScale = Vector3::one();
    for (engine::SpriteRenderer* sr : {LineX.get(), LineY.get(), LineCL.get(), LineCR.get(), LineBig_Sprite1.get(),
                                       LineBig_Sprite2.get()}) {
        Show(sr, false);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        Show(LineShot[i].get(), false);
        Show(LineShotBig[i].get(), false);
        if (LineShotTrail[i]) LineShotTrail[i]->Clear();
        if (LineParticle[i]) LineParticle[i]->Clear();
    }
    if (BigAnim) BigAnim->gameObject()->SetActive(false);
}

void LineEffect::OnDisable() {
    // Back in the pool (switched off itself, not with the board): the use is over.
    if (!gameObject()->activeSelf()) ClearLeftovers();
}
