// The colourless rainbow piece five in a row earns. Burst, it strikes every piece of one
// colour in play with lightning; swapped, it combines with nearly every piece: with a plain
// piece (or a jelly bear, time bomb, mystery, chameleon, jelly monster or key) it strikes
// that piece's colour, with a line, cross, bomb or butterfly it turns that colour's pieces
// into the partner's kind and bursts them, with a rainbow it blasts the whole board.
//
// Kind Rainbow. Its picture is three layers: the body (SpriteTransform), the outer ring,
// turned by the spinner Rotate, and the inner part, turned by RotateIn. Decision of this
// build: the template's layers carry no spinners of their own, so each rainbow adds them to
// its ring and inner layers when it first wakes; Init also puts the inner part back to its
// size and angle, which the strike's charging animation changes.
#pragma once
#include "effects/Rotate.h"
#include "pieces/Item.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class RainbowItem : public Item {
public:
    bool BurstsInBonusTime() const override { return true; }
    // Spinners of the outer ring and of the inner part.
    engine::Ref<::Rotate> Rotate;
    engine::Ref<::Rotate> RotateIn;
    // Spin speeds in degrees per second: bursting, and idle.
    int BrustRotateSpeed = 720;
    int RotateSpeed = 60;

    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    // Holds its cell (m_DropAnim) until the colour strike completes.
    void Brust(Complete complete, ItemType type) override;
    bool CheckCombine(ItemType combinetype) override { return CombinesWith(combinetype); }
    // The partner kinds of a rainbow (the owl takes the same ones).
    static bool CombinesWith(ItemType combinetype);
    void CombineBrust(ItemType combinetype, Complete complete) override;
    // Rainbow; Rainbow_Line, Rainbow_Cross, Rainbow_Bomb or Rainbow_Rainbow too by partner.
    void MissionApply() override;

    // The start of a strike: the burst spin and the charging animation.
    void SetThunder();
    // The burst spin (ends the piece's own sequences).
    void OnBrustEffect();
    // The charging animation of the inner part.
    void ThunderEvent();
    // Handlers for the template's animation events.
    void OnAnimationEnd();
    void offBrustEffect() {}

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Transform> SpriteTransform;
};
