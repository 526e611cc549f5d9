// A magic-colour floor: once per move the magic-colour step recolours the piece standing on
// it (MagicColorStep); meanwhile its pointer spins. The piece on it stays free; the floor is
// never hit and never removed.
//
// Kind MagicColor. pointSprite is the pointer's renderer (a child of the floor).
#pragma once
#include "pieces/Panel.h"
#include "platform/core/Co.h"
#include "platform/core/Ref.h"

class MagicColorPanel : public Panel {
public:
    // Degrees per second the pointer turns (clockwise) while it spins.
    static constexpr float rotate_speed = 500.0f;
    static constexpr float AnimationFrameTime = 0.06f;

    engine::Ref<engine::SpriteRenderer> pointSprite;
    bool m_IsRotate = false;

    bool IsRotate() const { return m_IsRotate; }
    // Setting false puts the pointer back upright first.
    void SetIsRotate(bool rotate);

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
    // The floor's sprite animation: frames 1 to the last, 0.06 s each, twice, ending on 1.
    void CreateAnimation();

protected:
    void Update() override;

private:
    engine::Co Co_CreateAnimation();
};
