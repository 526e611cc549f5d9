// Small helpers the economy's popups share: their texts from the text table, their widgets by
// path below the popup's root, the player save, the close animations of their root and the
// booster and gold grants (each stored at once).
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/layout/UILayout.h"
#include "storage/GameData.h"
#include "storage/TableRows.h"

namespace economy {

// Texts of the economy's own: a price "${0}", a package's boosters "Set x {0}".
constexpr int TextDollar = 2150;
constexpr int TextSetCount = 2151;

// The economy's pictures (atlas Economy) by the names the popups use ("item_01" the hammer,
// "gold_02" a gold pile, "step1" a package): their own "eco_" names, clear of the board's.
inline std::string Sprite(const std::string& name) { return "eco_" + name; }

std::string Text(int id);
// "{0}" in the text with id `id` replaced by `value`.
std::string Format(int id, const std::string& value);

template <class T>
T* Find(engine::Component& pop, const std::string& path) {
    return engine::UILayout::Find<T>(pop.gameObject(), path);
}
inline engine::GameObject* FindObject(engine::Component& pop, const std::string& path) {
    return engine::UILayout::FindObject(pop.gameObject(), path);
}
void SetActive(engine::GameObject* go, bool active);

// The save of the run (null without a game root).
GameData* Save();
// Adds n boosters of index 0..2 and stores "MyItem<index>"; false for another index.
bool AddBooster(int index, int n);
// Adds gold and stores "MyGold".
void AddGold(int gold);

// The free-gold row the next video pays (the first when the saved index is outside the
// table), null without a table or a save.
const FreeReward* CurrentFreeReward();
// Starts the cool-down of a paid free-gold row and gives its countdown text.
std::string StartFreeCoinCoolDown(const FreeReward& row);

// The close animations of the popup's root (a root without one pops at once).
void MoveToBottom(engine::Component& pop);  // Parent_Pop "TO_BOTTOM"
void ComeBackGame(engine::Component& pop);  // Parent_Pop "COMEBACK_GAME"
void MoveToTop(engine::Component& pop);     // Child_Pop "TO_TOP"

}  // namespace economy
