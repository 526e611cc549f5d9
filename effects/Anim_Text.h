// A floating picture-text of the HUD (a "great", a combo word): SetSprite shows the named
// sprite at its pixel size, plays the clip player's default clip and hands the object back
// to the pool when the clip is over. Called by scene objects and animation events.
#pragma once
#include <string>

#include "platform/anim/Animation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UISprite.h"

class Anim_Text : public engine::Component {
public:
    engine::Ref<engine::UISprite> m_UISpr;
    engine::Ref<engine::Animation> m_Anim;

    void SetSprite(const std::string& spritename);
    void Restore();

protected:
    void Awake() override;
    void OnDisable() override;
};
