// One truck of the food-truck port: its table row, its picture (named by its grade) and
// its animator's idle, move and stop states; m_isFoodTruckMove while the cursor carries it.
// This build creates no trucks (the port's own operations are empty), so the family is
// there for the scene's truck objects and the cursor's drop.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "storage/TableRows.h"

namespace engine {
class Animator;
class UILabel;
class UISprite;
}  // namespace engine

class CarPortTruck : public engine::Component {
public:
    FoodTruckinfo m_Item;
    bool m_HasItem = false;
    engine::Ref<engine::UISprite> m_sprIcon;
    bool m_isMyTruck = false;
    bool m_isFoodTruckMove = false;
    engine::Ref<engine::Animator> ani;
    int index = 0;
    engine::Ref<engine::UILabel> gradetxt;

    // With an info the truck is the player's and shows its grade's picture; without, its
    // icon hides.
    void SetInfo(const FoodTruckinfo* info);
    void UpdateCursor();
    void IdleTruck();
    void MoveTruck();
    void StopTruck();
    void CalculateTruck() {}
    void FoodTruckCombine() {}
};

// The trigger area of a truck: the cursor reads the truck's index from it.
class TruckScript : public engine::Component {
public:
    engine::Ref<CarPortTruck> m_carporttruck;
    int m_carporttruckindex = 0;

    int Gettruckindex() const { return m_carporttruck ? m_carporttruck->index : -1; }
};
