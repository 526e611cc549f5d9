// An older map panel with one button: it opens the food-truck port's screen in its place.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class WorldMap_UI : public engine::Component {
public:
    engine::Ref<engine::GameObject> ui_carport;
    void openCarPort();
};
