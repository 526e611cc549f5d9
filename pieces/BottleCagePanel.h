// A bottle cage around a piece, opened only by keys: a bursting key sends a copy of itself
// flying to every bottle cage, and each key that arrives takes one layer (one credit of the
// bottle goal). The cell never hits the cage itself. When the last cage on the board opens,
// the keys still on the board turn into plain pieces of their colours.
//
// Kind Bottle_Cage; Defence is the layers left, shown as frame Defence. RemoveChek counts
// the layers no key in flight has claimed yet: a cage whose layers are all claimed leaves
// the board's bottle list, so later keys fly elsewhere. While a key flies the cell counts one
// more layer hit in progress, so the board waits for it.
#pragma once
#include "pieces/Panel.h"
#include "platform/core/Co.h"
#include "platform/core/Ref.h"

class KeyItem;

class BottleCagePanel : public Panel {
public:
    int RemoveChek = 0;
    // A key is flying to this cage (one flag per cage: the first arrival releases every
    // key that waits for it).
    bool isAnim = false;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void MissionApply() override;
    // Called by a bursting key on every cage of the board's bottle list.
    void BottleBrust(KeyItem* key);
    engine::Co Co_BottleBrust(ColorType color, engine::Ref<Board> keyCell);

private:
    // Starts the flight of a new key of that colour from keyCell to this cage.
    void FlyKey(ColorType color, Board* keyCell);
    // The cage has opened: the keys left turn plain when no cage remains, and it leaves.
    void Open();
};
