/*
 * Plays a group of particle systems together and hands the object back to its pool through a timed
 * Restore. Both Play overloads keep one order: stop and clear, move, set the look, start, schedule
 * the return. The loop pair splits this, with the return scheduled only by Play_Loop_Stop. A run
 * counted by the effect service carries its kind in ParticleMaxCount, which is released once, by
 * Restore or by OnDisable, whichever comes first.
 */
#include "effects/ParticleManager.h"

#include <algorithm>

#include "effects/EffectManager.h"
#include "effects/PooledEffect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/Transform.h"
#include "platform/fx/EffectRandom.h"
#include "platform/fx/EffectTemplates.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/RenderSystem.h"

namespace {
const bool kParticleManagerMethods = engine::Methods::Register("Restore", &ParticleManager::Restore);

// The object at a path below root ("Shards", "Burst/Sparks"); null when there is none.
engine::GameObject* FindPath(engine::GameObject* root, const std::string& path) {
    // Walks down one name per turn: "Burst/Sparks" first finds the child Burst, then Sparks below
    // it. The first child with a matching name is taken, without trying later ones of the same
    // name, and a missing name ends the walk with null.
    engine::GameObject* at = root;
    std::size_t start = 0;
    while (at != nullptr && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        engine::GameObject* next = nullptr;
        for (engine::Transform* child : at->transform()->children()) {
            if (child->gameObject()->name() == name) {
                next = child->gameObject();
                break;
            }
        }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}
}  // namespace

void ParticleManager::RegisterTemplateType() {
    static const bool registered = engine::EffectTemplates::RegisterComponent(
        "ParticleManager", [](engine::GameObject* go, const nlohmann::json& j, engine::TemplateReader& r) -> engine::Component* {
            auto* pm = go->AddComponent<ParticleManager>();
            r.Known(j, {"type", "m_ListParticle", "m_One_MatSystem", "m_ImageTotalCnt", "m_ImageBundleCnt", "m_ImageRandom",
                        "m_ImageRandomCnt"},
                    "ParticleManager");
            std::vector<std::string> paths;
            r.Texts(j, "m_ListParticle", paths);
            for (const std::string& path : paths) {
                // An empty path means the system on the object itself.
                engine::GameObject* at = path.empty() ? go : FindPath(go, path);
                engine::ParticleSystem* ps = at != nullptr ? at->GetComponent<engine::ParticleSystem>() : nullptr;
                if (ps == nullptr) r.Error("ParticleManager: no particle system at \"" + path + "\"");
                // A system that was not found still takes its place in the list as null. Play
                // derives an image from the list position, so dropping the entry would shift the
                // images of the systems after it.
                pm->m_ListParticle.emplace_back(ps);
            }
            r.Bool(j, "m_One_MatSystem", pm->m_One_MatSystem);
            r.Int(j, "m_ImageTotalCnt", pm->m_ImageTotalCnt);
            r.Int(j, "m_ImageBundleCnt", pm->m_ImageBundleCnt);
            r.Bool(j, "m_ImageRandom", pm->m_ImageRandom);
            r.Int(j, "m_ImageRandomCnt", pm->m_ImageRandomCnt);
            return pm;
        });
    (void)registered;
}

// Clears as well as stops, so no particles of an earlier run are left when the object moves to its
// new place.
void ParticleManager::StopAll() {
    for (const auto& ps : m_ListParticle) {
        if (ps) ps->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
}

void ParticleManager::PlayAll() {
    // Nobody sees the particles of a run that draws nothing (the headless player): the
    // systems stay stopped. The run still returns to the pool on time, as that time comes
    // from the systems' settings and not from their particles.
    if (!engine::RenderSystem::drawing()) return;
    for (const auto& ps : m_ListParticle) {
        if (ps) ps->Play(false);
    }
}

void ParticleManager::ScheduleReturn() {
    // The longest life of any system: its duration plus its particles' longest lifetime.
    DestroyItem = 0.0f;
    for (const auto& ps : m_ListParticle) {
        if (!ps) continue;
        // A system with duration 1.0 and a longest lifetime of 0.5 counts as 1.5 s, and the
        // largest such sum becomes the delay. With no systems the delay is 0.
        particletime = ps->main.duration + ps->main.startLifetime.Max();
        DestroyItem = std::max(DestroyItem, particletime);
    }
    Invoke("Restore", DestroyItem);
}

void ParticleManager::Play(engine::Vector3 pos, int tex_index, float z) {
    StopAll();
    transform()->SetPosition(pos + engine::Vector3(0.0f, 0.0f, z));
    if (m_One_MatSystem) {
        // Unset counts are logged, yet the code below still plays the systems and schedules the
        // return, so the object does not stay out of the pool.
        if (m_ListParticle.empty() || m_ImageTotalCnt < 1 || m_ImageBundleCnt <= 0) {
            engine::Log::Error("EffectManager가 세팅되지 않았습니다. : " + gameObject()->name());
        } else {
            // Frames are given as fractions of the sheet. With 8 images in bundles of 2, tex_index
            // 3 gives step 0.125 and c = 6: the first system shows 6 * 0.125 = 0.75, the second
            // 0.875.
            const float step = 1.0f / static_cast<float>(m_ImageTotalCnt);
            const int c = tex_index * m_ImageBundleCnt;
            for (std::size_t i = 0; i < m_ListParticle.size(); ++i) {
                engine::ParticleSystem* ps = m_ListParticle[i].get();
                if (ps == nullptr) continue;
                auto& sheet = ps->textureSheetAnimation;
                sheet.enabled = true;
                if (m_ImageRandom) {
                    float high = static_cast<float>(c + m_ImageRandomCnt) * step;
                    // A random range past the sheet shrinks to its first image. With 8 images, c =
                    // 6 and a count of 2 gives 0.75 to 1.0, while a count of 3 would reach 9 and
                    // gives 0.75 alone.
                    if (c + m_ImageRandomCnt > m_ImageTotalCnt) {
                        high = static_cast<float>(c) * step;
                        engine::Log::Error("이펙트 이미지의 갯수를 벗어난 범위가 입력됨." + gameObject()->name());
                    }
                    constant = static_cast<float>(c) * step;
                    sheet.frameOverTime = engine::MinMaxCurve(constant, high);
                } else {
                    const int image = c + static_cast<int>(i);
                    // Past the sheet the system shows the sheet's last image.
                    if (image > m_ImageTotalCnt) engine::Log::Error("이펙트 index보다 이미지가 적다!" + gameObject()->name());
                    constant = static_cast<float>(image) * step;
                    sheet.frameOverTime = engine::MinMaxCurve(constant);
                }
            }
        }
    }
    PlayAll();
    ScheduleReturn();
}

void ParticleManager::Play(engine::Vector3 pos, engine::Color color, float z) {
    StopAll();
    transform()->SetPosition(pos + engine::Vector3(0.0f, 0.0f, z));
    if (m_ListParticle.empty()) {
        engine::Log::Error("EffectManager가 세팅되지 않았습니다. : " + gameObject()->name());
    } else {
        for (const auto& ps : m_ListParticle) {
            if (!ps) continue;
            // The image overload switches the sheet on again, so one manager can serve both kinds
            // of play in turn.
            ps->textureSheetAnimation.enabled = false;
            ps->main.startColor = engine::MinMaxGradient(color);
        }
    }
    PlayAll();
    ScheduleReturn();
}

void ParticleManager::Play_Loop_Start(engine::Vector3 pos, float add_z) {
    StopAll();
    transform()->SetPosition(pos + engine::Vector3(0.0f, 0.0f, add_z));
    PlayAll();
}

// Only schedules the return; the systems keep running through the delay.
void ParticleManager::Play_Loop_Stop(float delay) { Invoke("Restore", delay); }

void ParticleManager::SetShapeBox(engine::Vector3 box) {
    for (const auto& ps : m_ListParticle) {
        if (ps) ps->shape.scale = box;
    }
}

// Setting the kind to -1 makes a second call do nothing. That matters because Restore calls this
// and the switch-off that follows reaches it again through OnDisable.
void ParticleManager::GiveBackCount() {
    if (ParticleMaxCount >= 0) {
        if (EffectManager* service = EffectManager::Instance) service->ReleaseCount(ParticleMaxCount);
        ParticleMaxCount = -1;
    }
}

void ParticleManager::Restore() {
    GiveBackCount();
    ReturnPooledEffect(gameObject());
}

void ParticleManager::OnDisable() {
    // Taken back to the pool (by its own return or by the stage start's sweep): a return
    // still pending belongs to the run that ended and must not end the next one, and a
    // counted run gives its kind's count back now.
    if (!gameObject()->activeSelf()) {
        CancelInvoke();
        GiveBackCount();
    }
}
