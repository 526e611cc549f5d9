// Small helpers the options, language, rate, share, quit, help and game-service popups
// share: children by path below the popup, texts by id in the player's language, the font
// of every label below the popup, and the three close animations (a popup without the
// closer on its root pops the stack at once).
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/layout/UILayout.h"

namespace popupparts {

template <class T>
engine::Ref<T> Find(engine::Component& pop, const std::string& path) {
    return engine::UILayout::Find<T>(pop.gameObject(), path);
}
engine::Ref<engine::GameObject> FindObject(engine::Component& pop, const std::string& path);

std::string Text(int id);

// FontManager.FontSetting on every label below the popup (a label gets its FontManager on
// the first call).
void FontChange(engine::Component& pop);

// Parent_Pop "TO_BOTTOM", Parent_Pop "COMEBACK_GAME", Child_Pop "TO_TOP".
void CloseToBottom(engine::Component& pop);
void CloseComeBack(engine::Component& pop);
void CloseToTop(engine::Component& pop);

// Opens popup index on the popup stack.
void Push(int index);

}  // namespace popupparts
