/*
 * Draws one goal slot from a goal's kind and remaining count. SetInfo stores the goal and resets
 * the slot, using SetSprite for the picture and SetLabel for the count; later count changes need
 * only SetLabel, which also switches between number and check mark. Both setters write the
 * picture's colour, so the last one called decides the tint.
 */
#include "shell/stage/GoalItem.h"

#include <array>

#include "platform/render/SpriteAtlas.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace {
// Pictures of the goal kinds 1 to 40, in kind order.
constexpr std::array<const char*, 40> kMissionSprites = {
    "item_01",          "item_02",           "item_03",          "item_04",           "item_05",
    "item_06",          "item_donut",        "item_spiral",      "panel_bread_01",    "panel_lolly_cage_01",
    "panel_ice_cage_01", "panel_cracker_rnd", "panel_bottle_02",  "panel_s_tree_03",   "Mission_L",
    "Mission_LL",       "Mission_C",         "Mission_LC",       "Mission_CC",        "Mission_B",
    "Mission_LB",       "Mission_BC",        "Mission_BB",       "item_rainbow",      "Mission_LR",
    "Mission_CR",       "Mission_BR",        "Mission_RR",       "Mission_TimeBomb",  "panel_wafer_01",
    "Food_01",          "Food_02",           "Food_03",          "Food_04",           "Food_05",
    "Food_06",          "Mission_Bear",      "panel_icecream_01", "panel_jam",        "panel_Stele",
};
}  // namespace

std::string GoalItem::GetMissionSpriteName(MissionKind kind) {
    const int k = static_cast<int>(kind);
    // The table starts at kind 1, so kind 1 reads entry 0 and kind 40 reads entry 39; 0 or 41
    // gives an empty name.
    if (k < 1 || k > static_cast<int>(kMissionSprites.size())) return {};
    return kMissionSprites[static_cast<std::size_t>(k - 1)];
}

void GoalItem::SetInfo(const MissionInfo& info, int index) {
    m_Info = info;
    SetSprite(info.kind);
    if (m_Label) m_Label->gameObject()->SetActive(true);
    if (m_Check) m_Check->SetActive(false);
    // Must come after SetSprite, which resets the tint to white: a goal that starts at 0 would
    // otherwise lose its grey.
    SetLabel(info.count, false);
    transform()->localPosition = m_LocalPos;
}

void GoalItem::SetSprite(MissionKind kind) {
    engine::UISprite* picture = m_Sprite.get();
    if (picture == nullptr) return;
    const std::string name = GetMissionSpriteName(kind);
    picture->SetSpriteName(!name.empty() && engine::SpriteAtlas::Exists(name) ? name : std::string());
    picture->SetColor(engine::Color::white());
}

void GoalItem::SetLabel(int num, bool per) {
    // A percentage never counts as met here: SetLabel(0, true) shows "0%", while SetLabel(0,
    // false) hides the number and shows the check mark.
    const bool met = num <= 0 && !per;
    if (m_Label) {
        m_Label->gameObject()->SetActive(!met);
        m_Label->SetText(per ? std::to_string(num) + "%" : std::to_string(num));
    }
    if (m_Check) m_Check->SetActive(met);
    if (m_Sprite) m_Sprite->SetColor(met ? engine::Color(0.5f, 0.5f, 0.5f, 1.0f) : engine::Color::white());
}
