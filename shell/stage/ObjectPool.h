// The object pool of the game scene: pieces, panels, cells, effects and the HUD's floating
// texts are clones of template objects, kept here for reuse. A caller asks for an object by
// its template and gets a free (inactive) clone back, re-parented and activated, or a new
// clone when every one is in use; handing an object back deactivates it and parents it under
// the pool. Pools are keyed by the template's name (every clone keeps that name), so two
// templates named alike share one pool; pools grow without bound and are never empty.
#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

class ObjectPool : public engine::Component {
public:
    // Set when the pool is created, cleared when it goes.
    static constexpr engine::InstanceRef<ObjectPool> Instance{};

    using Clones = std::vector<engine::Ref<engine::GameObject>>;

    // The container of the match field, whose children ObjectPoolClear re-registers.
    engine::Ref<engine::GameObject> _FieldObj;
    // Template name -> every clone made from a template of that name, in creation order.
    const std::map<std::string, Clones>& pools() const { return objectPools; }

    // A pool of initialPoolSize free clones; false (nothing changed) for a missing template
    // or a name that already has a pool.
    bool CreatePool(const engine::GameObject* templ, int initialPoolSize);
    // The first free clone of the template's pool (a new one when none is free), parented
    // under parent and activated. Null only for a missing template.
    engine::GameObject* GetObject(const engine::GameObject* templ, engine::Transform* parent);
    // The component T of GetObject (null when the clone has none).
    template <class T>
    T* GetObject(const engine::GameObject* templ, engine::Transform* parent) {
        engine::GameObject* go = GetObject(templ, parent);
        return go != nullptr ? go->GetComponent<T>() : nullptr;
    }
    // Deactivates the object and parents it under the pool; harmless for a free one.
    void Restore(engine::GameObject* obj);
    // Every clone of the template's pool back to the pool; nothing for an unknown name.
    void Restore_Obj(const engine::GameObject* templ);
    // Deactivates every clone in use, where it stands, except the pools of cells (Board),
    // so the 81 cells of the board survive from stage to stage. Destroyed entries are dropped.
    void Restore_All();
    // Restore_Obj for every pool whose first clone is no cell, plain piece or background.
    void Effect_Restore_All();
    // Rebuilds the pools around what stands on the field: the free clones are destroyed and
    // the children of _FieldObj (those of its child "Board" for that one) are registered.
    void ObjectPoolClear();

    // Number of clones of the pool of that name (0 when there is none).
    int PoolSize(const std::string& name) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::GameObject* NewClone(const engine::GameObject* templ);
    void Register(engine::GameObject* obj);
    // The pool of the template's name, or null.
    Clones* PoolOf(const engine::GameObject* templ);

    std::map<std::string, Clones> objectPools;
    // The pool last found for each template object, with the name it was found by (checked
    // on every use, as a template may be renamed): the same few templates are taken over
    // and over, and this spares the look-up by name. Emptied whenever pools are dropped.
    std::unordered_map<const engine::GameObject*, std::pair<std::string, Clones*>> m_Found;
};
