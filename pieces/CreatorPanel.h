// A creator of special stage pieces (food, spirals, time bombs, keys) standing above a
// playable cell: the cell below takes pieces from it (what it feeds is the cell's choice),
// and each time it does the creator's handle spins. No piece stands on it; hits have no
// effect.
//
// Kind Creator_Food to Creator_Key_TimeBomb. sr_handle is the handle's renderer (a child;
// a creator without one only feeds).
#pragma once
#include "pieces/Panel.h"
#include "platform/core/Ref.h"

class CreatorPanel : public Panel {
public:
    static constexpr float SpinTime = 0.5f;

    engine::Ref<engine::SpriteRenderer> sr_handle;

    void Brust(Board* arroundRoot, Complete complete) override;
    // The handle's spin: one full turn clockwise.
    void AddAction() override;
};
