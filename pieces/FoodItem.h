// A food piece (six kinds, Misson_Food1 to Misson_Food6): a colourless stage piece in a
// bubble, carried down to a food exit, where it leaves the board for its food goal. It never
// matches and no match or blast bursts it (its template lets nothing burst it); when the
// board asks it to burst anyway it completes at once, without effect or sound.
//
// The goal keeper puts food on the board while food goals are open. m_Count: how many are
// on the board (read by the food spawning).
#pragma once
#include "pieces/LiveCounted.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

class FoodItem : public LiveCounted<FoodItem> {
public:
    // The bubble around the food: layer 1 of the template's layers.
    engine::Ref<engine::SpriteRenderer> Bubble;

    void Brust(Complete complete, ItemType type) override;
    // The exit takes the food: "object_down", the bubble fades out over 0.7 s, then the
    // completion.
    void Take(Complete complete) override;
    // One food of its kind for its food goal (another kind credits nothing).
    void MissionApply() override;

protected:
    // The set-up hook: finds the bubble.
    void Awake() override;
    // The bubble shows at 0.7 alpha.
    void OnEnable() override;

private:
    engine::Co Co_Take(Complete complete);

    float EventTime = 1.0f;
    engine::Color EventColor = engine::Color::white();
};
