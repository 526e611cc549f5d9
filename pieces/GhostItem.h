// The owl: a colourless special piece from the stage layout. Bursting it, or swapping it
// with a piece of a kind it accepts (a plain piece, a special piece, a rainbow, a bear, a
// time bomb, a mystery box, a chameleon, a jelly monster or a key), makes it attack: up to
// three random plain pieces of the board turn into bombs of random colours and burst
// (AbilityManager::Ability_Ghost). Two owls do not combine.
//
// Its sprite set 0 is its normal look, set 1 its attacking look; Set1 and Set2 are the
// wind-up and strike pictures shown during the attack, BladeEffect the blade's flash.
//
// Decisions of this build: a template without those pictures or without an animator gets
// them ("owl_set1", "owl_set2", "owl_blade"; the animator on the body layer); consumed with
// a kind it does not accept, the owl completes at once.
#pragma once
#include <string>
#include <vector>

#include "pieces/Item.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/json/Fields.h"
#include "platform/ui/SpriteAnimation.h"

namespace engine {
class SpriteRenderer;
}

class GhostItem : public Item {
public:
    // ---- template values ----
    // The idle frames (the same for every colour).
    std::vector<std::string> IdleAnimSprite;
    std::vector<std::string> AtkAnimSprite;
    static constexpr auto JsonFields() {
        return std::make_tuple(ENGINE_JSON_FIELD(GhostItem, IdleAnimSprite), ENGINE_JSON_FIELD(GhostItem, AtkAnimSprite));
    }

    engine::Ref<engine::SpriteAnimation> SpriteAnim;
    engine::Ref<engine::GameObject> Set1;
    engine::Ref<engine::GameObject> Set2;
    engine::Ref<engine::SpriteRenderer> BladeEffect;

    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    // The normal look and its idle loop.
    void InitSprite();
    void Animation_Stop();
    // The idle frames, looping at 8 frames per second.
    void Animation_Idle();
    // The attacking look.
    void SetBrustSprite();
    // The wind-up and strike pictures of the attack (a tween sequence of 1.5 s).
    void Animation_atk();
    // The kinds a rainbow combines with, a rainbow included (an owl never takes an owl).
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, Complete complete) override;
    void Brust(Complete complete, ItemType type) override;

protected:
    // The set-up hook: the animator and the attack pictures.
    void Awake() override;

private:
    engine::Co Co_Brust(Complete complete);
    engine::GameObject* Body() const;
};
