// The panel factory of the match scene: one template object per PanelType (the registry
// List_Panel, built from data/Config/PanelTemplates by PanelTemplates::Load), cloned through
// the object pool under the cell that asks.
#pragma once
#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "storage/Enums.h"

class Panel;

// One row of the registry: a kind and the template the pool clones for it.
struct PanelObj {
    PanelType m_PanelType = PanelType::Default_Full;
    engine::Ref<engine::GameObject> m_PanelObj;
};

class PanelManager : public engine::Component {
public:
    // Set when the manager is created, cleared when it goes.
    static constexpr engine::InstanceRef<PanelManager> Instance{};

    std::vector<PanelObj> List_Panel;
    // Kinds whose presence hides a cell's background picture (the cell template's
    // HideDefaultPanel), from the same data as the templates.
    std::vector<PanelType> HideDefaultPanel;
    // Each kind's template panel (its flags), created empty; the level editor fills it from
    // the registry (GetPanelInfo) to read which kinds let a piece stand and goals count.
    std::map<PanelType, Panel*> Dic_PanelInfo;

    // A clone of the first row's template of that kind under parentBoard; null (logged)
    // when no row has the kind.
    engine::GameObject* CreatePanel(PanelType type, engine::Transform* parentBoard);
    // The template's own Panel component (read-only prototype); null without a row.
    Panel* GetPanelInfo(PanelType type) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const PanelObj* Row(PanelType type) const;
};
