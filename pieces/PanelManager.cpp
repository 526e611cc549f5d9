/*
 * Looks up a kind's template in the registry and either has the object pool clone it under a
 * parent or hands out the template's own Panel component.
 */
#include "pieces/PanelManager.h"

#include "pieces/Panel.h"
#include "platform/core/Log.h"
#include "shell/stage/ObjectPool.h"

void PanelManager::Awake() { Instance = this; }

void PanelManager::OnDestroy() {
    // A manager that goes after another has taken its place leaves the newer Instance alone.
    if (Instance == this) Instance = nullptr;
}

const PanelObj* PanelManager::Row(PanelType type) const {
    for (const PanelObj& row : List_Panel) {
        // With two rows of one kind the first is used; the later one is not reached.
        if (row.m_PanelType == type) return &row;
    }
    return nullptr;
}

engine::GameObject* PanelManager::CreatePanel(PanelType type, engine::Transform* parentBoard) {
    const PanelObj* row = Row(type);
    if (row == nullptr || row->m_PanelObj.get() == nullptr || ObjectPool::Instance == nullptr) {
        engine::Log::Error("PanelManager.CreatePanel: no template for panel kind " +
                           std::string(engine::EnumName(type)));
        return nullptr;
    }
    return ObjectPool::Instance->GetObject(row->m_PanelObj.get(), parentBoard);
}

Panel* PanelManager::GetPanelInfo(PanelType type) const {
    const PanelObj* row = Row(type);
    return row != nullptr && row->m_PanelObj ? row->m_PanelObj->GetComponent<Panel>() : nullptr;
}
