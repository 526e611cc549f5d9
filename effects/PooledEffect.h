// Taking and handing back the pooled effect objects of the effect service: clones of a
// template from the object pool, parented under the given transform and activated (a plain
// clone when the scene has no pool), and back to the pool (deactivated without one).
#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "shell/stage/ObjectPool.h"

inline engine::GameObject* TakePooledEffect(const engine::GameObject* templ, engine::Transform* parent) {
    if (templ == nullptr) return nullptr;
    if (ObjectPool* pool = ObjectPool::Instance) return pool->GetObject(templ, parent);
    return engine::GameObject::Instantiate(templ, parent != nullptr ? parent->gameObject() : nullptr, true);
}

inline void ReturnPooledEffect(engine::GameObject* go) {
    if (go == nullptr) return;
    if (ObjectPool* pool = ObjectPool::Instance) {
        pool->Restore(go);
    } else {
        go->SetActive(false);
    }
}
