/*
 * Lends out clones of template objects and takes them back for reuse. GetObject finds the
 * template's list through PoolOf, hands out the first inactive clone and makes a new one when
 * there is none; Restore deactivates a clone and parents it under the pool. A clone's inactive
 * state is what marks it as free, so lent and free clones share one list. m_Found holds pointers
 * into objectPools, so the two must be dropped together, as ObjectPoolClear does.
 */
#include "shell/stage/ObjectPool.h"

#include "match/Board.h"
#include "pieces/DefaultPanel.h"
#include "pieces/NormalItem.h"
#include "platform/core/Log.h"

using engine::GameObject;
using engine::Ref;
using engine::Transform;

void ObjectPool::Awake() { Instance = this; }

void ObjectPool::OnDestroy() {
    // Another pool may have taken over Instance by now; its entry must stay.
    if (Instance == this) Instance = nullptr;
}

// The clone takes the template's name because Register files an object under its own name: a clone
// named differently would land in another pool after ObjectPoolClear.
GameObject* ObjectPool::NewClone(const GameObject* templ) {
    // Clones start at the origin without rotation, whatever the template's own transform.
    GameObject* clone = GameObject::Instantiate(templ, nullptr, false);
    clone->SetName(templ->name());
    clone->transform()->localPosition = engine::Vector3::zero();
    clone->transform()->localEulerAngles = engine::Vector3::zero();
    return clone;
}

bool ObjectPool::CreatePool(const GameObject* templ, int initialPoolSize) {
    if (templ == nullptr) {
        engine::Log::Error("ObjectPool.CreatePool: no template given");
        return false;
    }
    if (objectPools.count(templ->name()) != 0) return false;
    // The entry is made even for a size of 0, so the name counts as known afterwards and PoolOf
    // finds its list.
    std::vector<Ref<GameObject>>& list = objectPools[templ->name()];
    for (int i = 0; i < initialPoolSize; ++i) {
        GameObject* clone = NewClone(templ);
        clone->transform()->SetParent(transform(), true);
        list.emplace_back(clone);
    }
    return true;
}

ObjectPool::Clones* ObjectPool::PoolOf(const GameObject* templ) {
    // A hit counts only while the template still has the name it was found by; after a renaming
    // the look-up by name runs again and replaces the entry.
    if (auto known = m_Found.find(templ); known != m_Found.end() && known->second.first == templ->name()) {
        return known->second.second;
    }
    auto found = objectPools.find(templ->name());
    if (found == objectPools.end()) return nullptr;
    // The pointer stays good while other pools are added, since a std::map does not move its
    // elements.
    m_Found[templ] = {templ->name(), &found->second};
    return &found->second;
}

GameObject* ObjectPool::GetObject(const GameObject* templ, Transform* parent) {
    if (templ == nullptr) {
        engine::Log::Error("ObjectPool.GetObject: no template given");
        return nullptr;
    }
    Clones* list = PoolOf(templ);
    if (list == nullptr) {
        CreatePool(templ, 1);
        // Cannot be null now: CreatePool has just made the entry for this name.
        list = PoolOf(templ);
    }
    for (Ref<GameObject>& entry : *list) {
        GameObject* obj = entry.get();
        // An entry whose object is gone is passed over here; Restore_All is what erases it.
        if (obj == nullptr || obj->activeSelf()) continue;
        // The parent is set before the activation, so whatever wakes in the clone already finds
        // itself in its new place.
        obj->transform()->SetParent(parent, true);
        obj->SetActive(true);
        return obj;
    }
    GameObject* clone = NewClone(templ);
    clone->transform()->SetParent(parent, true);
    list->emplace_back(clone);
    clone->SetActive(true);
    return clone;
}

void ObjectPool::Restore(GameObject* obj) {
    if (obj == nullptr) return;
    obj->SetActive(false);
    obj->transform()->SetParent(transform(), true);
}

void ObjectPool::Restore_Obj(const GameObject* templ) {
    if (templ == nullptr) return;
    auto found = objectPools.find(templ->name());
    if (found == objectPools.end()) return;
    for (Ref<GameObject>& entry : found->second) Restore(entry.get());
}

namespace {
// The pool's first clone, or null when it has none left.
GameObject* FirstClone(const std::vector<Ref<GameObject>>& list) { return list.empty() ? nullptr : list.front().get(); }
}  // namespace

// The clones keep their parent, unlike with Restore, yet GetObject can lend them again because
// they are inactive.
void ObjectPool::Restore_All() {
    for (auto& [name, list] : objectPools) {
        GameObject* first = FirstClone(list);
        if (first != nullptr && first->GetComponent<Board>() != nullptr) continue;
        for (std::size_t i = 0; i < list.size();) {
            GameObject* obj = list[i].get();
            if (obj == nullptr) {
                // The entry that moves into this slot is examined next.
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (obj->activeSelf()) obj->SetActive(false);
            ++i;
        }
    }
}

void ObjectPool::Effect_Restore_All() {
    for (auto& [name, list] : objectPools) {
        GameObject* first = FirstClone(list);
        if (first != nullptr && (first->GetComponent<Board>() != nullptr || first->GetComponent<NormalItem>() != nullptr ||
                                 first->GetComponent<DefaultPanel>() != nullptr)) {
            continue;
        }
        for (Ref<GameObject>& entry : list) Restore(entry.get());
    }
}

void ObjectPool::Register(GameObject* obj) { objectPools[obj->name()].emplace_back(obj); }

void ObjectPool::ObjectPoolClear() {
    GameObject* field = _FieldObj.get();
    // Clones out in use elsewhere (a HUD's flying picture, a floating score) stay in their
    // pools: forgetting them would leave them never reused and never freed.
    std::map<std::string, std::vector<Ref<GameObject>>> inUse;
    for (auto& [name, list] : objectPools) {
        for (Ref<GameObject>& entry : list) {
            GameObject* obj = entry.get();
            // A direct child of the pool is a free clone, destroyed below, so it is not carried
            // over.
            if (obj == nullptr || obj->transform()->parent() == transform()) continue;
            // What stands under the field is registered again below; keeping it here too would
            // list it twice.
            if (field != nullptr && obj->transform()->IsChildOf(field->transform())) continue;
            inUse[name].push_back(entry);
        }
    }
    // The cached pointers lead into the lists that the next line replaces.
    m_Found.clear();
    objectPools = std::move(inUse);
    for (Transform* child : transform()->children()) GameObject::Destroy(child->gameObject());
    if (field == nullptr) return;
    const std::vector<Transform*>& kids = field->transform()->children();
    // Counting starts at 1, here and under "Board": of children 0 to 3, those at 1 to 3 are
    // registered and the first is left out.
    for (std::size_t i = 1; i < kids.size(); ++i) {
        GameObject* child = kids[i]->gameObject();
        if (child->name() == "Board") {
            const std::vector<Transform*>& inner = child->transform()->children();
            for (std::size_t k = 1; k < inner.size(); ++k) Register(inner[k]->gameObject());
        } else {
            Register(child);
        }
    }
}

int ObjectPool::PoolSize(const std::string& name) const {
    auto found = objectPools.find(name);
    return found == objectPools.end() ? 0 : static_cast<int>(found->second.size());
}
