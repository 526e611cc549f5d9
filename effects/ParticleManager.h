// The player of the board's particle effects: a group of particle systems played together
// at a position, showing one image (or a random run of images) of a shared texture sheet
// chosen per play, or tinted with one colour. One template thus serves every piece colour
// or obstacle layer. It returns itself to the object pool once its longest particle has
// died; a manager handed out through the effect service's throttle gives its kind's live
// count back when it returns.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class ParticleSystem;
}

class ParticleManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> m_ListParticle;
    bool m_One_MatSystem = true;
    int m_ImageTotalCnt = 0;
    int m_ImageBundleCnt = 0;
    bool m_ImageRandom = false;
    int m_ImageRandomCnt = 0;
    // The effect service's throttle kind of the current run; -1 while not counted.
    int ParticleMaxCount = -1;
    // The delay of the pending return, computed by the last play.
    float DestroyItem = 0.0f;
    float particletime = 0.0f;
    float constant = 0.0f;

    // Plays showing image tex_index of the sheet at pos + (0, 0, z).
    void Play(engine::Vector3 pos, int tex_index, float z);
    // Plays tinted with color (sheet animation off) at pos + (0, 0, z).
    void Play(engine::Vector3 pos, engine::Color color, float z);
    // Plays at pos + (0, 0, add_z) until Play_Loop_Stop; no image choice, no return.
    void Play_Loop_Start(engine::Vector3 pos, float add_z);
    void Play_Loop_Stop(float delay);
    // The emission shape's scale of every system.
    void SetShapeBox(engine::Vector3 box);
    void Restore();

    // The template reader's type "ParticleManager" (data/Effects/README).
    static void RegisterTemplateType();

protected:
    void OnDisable() override;

private:
    void StopAll();
    void PlayAll();
    void ScheduleReturn();
    void GiveBackCount();
};
