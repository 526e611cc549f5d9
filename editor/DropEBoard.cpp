/*
 * Keeps a cell's drop directions in the visibility of five arrow objects, with no separate list.
 * ArrowOf maps a direction to its arrow, and the setters and DropComps go through it, so drawing
 * and reading back agree. Init must have found the arrows first; a missing one is logged and then
 * skipped.
 */
#include "editor/DropEBoard.h"

#include "editor/Comp.h"
#include "platform/core/Log.h"

namespace {

engine::GameObject* Child(engine::Transform* parent, const char* name) {
    for (engine::Transform* child : parent->children()) {
        if (child->gameObject()->name() == name) return child->gameObject();
    }
    engine::Log::Error(std::string("DropEBoard: no arrow \"") + name + "\"");
    return nullptr;
}

}  // namespace

// Fills only unset references, so it can run again without replacing arrows already assigned.
void DropEBoard::Init() {
    if (!Drop_U) Drop_U = Child(transform(), "Drop_U");
    if (!Drop_D) Drop_D = Child(transform(), "Drop_D");
    if (!Drop_L) Drop_L = Child(transform(), "Drop_L");
    if (!Drop_R) Drop_R = Child(transform(), "Drop_R");
    if (!Drop_Last) Drop_Last = Child(transform(), "Drop_Last");
}

engine::GameObject* DropEBoard::ArrowOf(DROP_DIR dir) const {
    switch (dir) {
        case DROP_DIR::D: return Drop_U.get();
        case DROP_DIR::U: return Drop_D.get();
        case DROP_DIR::R: return Drop_L.get();
        case DROP_DIR::L: return Drop_R.get();
        case DROP_DIR::List: return Drop_Last.get();
    }
    return nullptr;
}

std::vector<DROP_DIR> DropEBoard::DropComps() const {
    std::vector<DROP_DIR> dirs;
    for (DROP_DIR dir : {DROP_DIR::D, DROP_DIR::U, DROP_DIR::R, DROP_DIR::L, DROP_DIR::List}) {
        const engine::GameObject* arrow = ArrowOf(dir);
        // activeSelf looks at the arrow's own switch, so hiding the cell above it does not lose
        // the direction.
        if (arrow != nullptr && arrow->activeSelf()) dirs.push_back(dir);
    }
    // Callers never get an empty list: a cell with no arrow shown reads as a drop from above.
    if (dirs.empty()) dirs.push_back(DROP_DIR::U);
    return dirs;
}

void DropEBoard::SetDropImage(const DropComp* dcomp) {
    if (dcomp != nullptr) SetDropImage(dcomp->m_DropDir);
}

void DropEBoard::SetDropImage(DROP_DIR dir) {
    if (engine::GameObject* arrow = ArrowOf(dir)) arrow->SetActive(true);
}

void DropEBoard::DeleteDropImage() {
    for (DROP_DIR dir : {DROP_DIR::D, DROP_DIR::U, DROP_DIR::R, DROP_DIR::L, DROP_DIR::List}) {
        if (engine::GameObject* arrow = ArrowOf(dir)) arrow->SetActive(false);
    }
}
