/*
 * Runs one palette button and fills the registries shared by all buttons. Awake finds the list and
 * registers its entries by class; Start then shows the first entry, counts the entries and closes
 * the list. Clicks on the button and on its entries meet in EventPointerClick, which shows,
 * selects or toggles. The chosen entry is passed on to EditorManager, if there is one. Counting
 * and registering depend on the list being open, because Entries skips hidden objects.
 */
#include "editor/CompManager.h"

#include "editor/EditorManager.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIToggle.h"

namespace {

// The registries are static and outlive a scene, so a reset hook empties them; otherwise entries
// of an earlier scene would stay ahead of the new ones in a search.
const int kCompManagerReset = engine::StaticResets::Register("CompManager", [] { CompManager::Destory_Comp(); });

// Linear search in registration order. The test on entry skips references that no longer lead to
// an object, so match can dereference without a check.
template <class T, class Match>
T* FirstOf(const std::vector<engine::Ref<T>>& list, Match match) {
    for (const auto& entry : list) {
        if (entry && match(*entry)) return entry.get();
    }
    return nullptr;
}

}  // namespace

ItemComp* CompManager::GetItemComp(ItemType type, ColorType color) {
    return FirstOf(m_ListItemComp, [&](const ItemComp& c) { return c.m_ItemType == type && c.m_ColorType == color; });
}

// The defence must match exactly: an entry with Defence -1 is found with -1 and not with 0.
PanelComp* CompManager::GetPanelComp(PanelType type, int defence) {
    return FirstOf(m_ListPanelComp, [&](const PanelComp& c) { return c.m_PanelType == type && c.Defence == defence; });
}

EtcComp* CompManager::GetEtcComp(EtcType type) {
    return FirstOf(m_ListEtcComp, [&](const EtcComp& c) { return c.m_EtcType == type; });
}

DropComp* CompManager::GetDropComp(DROP_DIR dir) {
    return FirstOf(m_ListDropComp, [&](const DropComp& c) { return c.m_DropDir == dir; });
}

void CompManager::Destory_Comp() {
    m_ListItemComp.clear();
    m_ListPanelComp.clear();
    m_ListEtcComp.clear();
    m_ListDropComp.clear();
}

std::vector<Comp*> CompManager::Entries() const {
    if (!m_Extension) return {};
    return m_Extension->GetComponentsInChildren<Comp>();
}

void CompManager::Awake() {
    for (engine::Transform* child : transform()->children()) {
        if (child->gameObject()->name() == "Extension") {
            m_Extension = child->gameObject();
            break;
        }
    }
    // Without the list nothing is registered, and the toggle and picture references are not looked
    // up either.
    if (!m_Extension) {
        engine::Log::Error("CompManager " + name() + ": no \"Extension\" list below the button");
        return;
    }
    m_Toggle = GetComponent<engine::UIToggle>();
    m_ToggleImage = GetComponent<engine::UISprite>();
    const std::vector<Comp*> entries = Entries();
    if (auto* list = m_Extension->GetComponent<engine::UIWidget>()) {
        // One row of 60 for each direct child, hidden ones included in the count: three children
        // give 60 x 180.
        list->SetDimensions(60, 60 * static_cast<int>(m_Extension->transform()->childCount()));
    }
    for (Comp* entry : entries) {
        // Init comes first so that the entry has its picture before Start or a cell copies from
        // it.
        entry->Init();
        // The C++ class decides the registry, not m_CompType; an entry of plain Comp lands in
        // none.
        if (auto* item = dynamic_cast<ItemComp*>(entry)) {
            m_ListItemComp.emplace_back(item);
        } else if (auto* panel = dynamic_cast<PanelComp*>(entry)) {
            m_ListPanelComp.emplace_back(panel);
        } else if (auto* drop = dynamic_cast<DropComp*>(entry)) {
            m_ListDropComp.emplace_back(drop);
        } else if (auto* etc = dynamic_cast<EtcComp*>(entry)) {
            m_ListEtcComp.emplace_back(etc);
        }
    }
}

void CompManager::Start() {
    const std::vector<Comp*> entries = Entries();
    // SetShowComp also selects, so when several buttons start, the entry of the last one stays
    // selected.
    if (!entries.empty()) SetShowComp(entries.front());
    // Counted before the list closes; afterwards Entries would find the entries hidden and return
    // none.
    Ext_Cnt = static_cast<int>(entries.size());
    // The lists are open while the scene starts so that every entry registers; they show
    // closed from then on.
    SetShowExtension(false);
}

void CompManager::SetShowComp(Comp* comp) {
    if (comp == nullptr) return;
    if (m_ToggleImage && comp->m_Image) {
        m_ToggleImage->SetSpriteName(comp->m_Image->spriteName());
        m_ToggleImage->SetColor(comp->m_Image->color());
    }
    // Remembered so that a later left click on the button itself can select this entry again. This
    // happens even when the picture could not be copied.
    ShowComp = comp;
    if (EditorManager::Instance != nullptr) EditorManager::Instance->SetSelectComp(comp);
}

void CompManager::SetSelectComp(Comp* comp) {
    if (EditorManager::Instance != nullptr) EditorManager::Instance->SetSelectComp(comp);
    if (m_Toggle) m_Toggle->Set(true);
    SetShowExtension(false);
}

void CompManager::SetShowExtension(bool open) {
    m_ShowExtention = open;
    if (m_Extension) m_Extension->SetActive(open);
}

void CompManager::EventPointerClick(engine::GameObject* clicked, MouseButton button, int clickCount) {
    if (clickCount != 1) return;  // double clicks do nothing
    switch (button) {
        case MouseButton::Left:
            // The button has no entry of its own, so it selects the one it shows.
            if (clicked == gameObject()) {
                SetSelectComp(ShowComp.get());
            } else if (Comp* entry = clicked != nullptr ? clicked->GetComponent<Comp>() : nullptr) {
                // Show first, then select: the first call changes the picture and ShowComp, the
                // second turns the toggle on and closes the list.
                SetShowComp(entry);
                SetSelectComp(entry);
            }
            break;
        case MouseButton::Right:
            // A group with a single entry has nothing more to offer, so its list stays closed.
            if (Ext_Cnt >= 2) SetShowExtension(!m_ShowExtention);
            break;
        case MouseButton::Middle: break;
    }
}

void CompManager::OnPointerClick(const engine::PointerEvent& e) {
    // The pressed object tells a click on the button from one on a child; without it the click
    // counts as the button's own.
    EventPointerClick(e.pressed != nullptr ? e.pressed : gameObject(), e.button, e.clickCount);
}
