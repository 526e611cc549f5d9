// One step of the match engine's step machine (Wait, Matching, Mission, ...). The match
// controller holds one object per StepType, makes one current with SetStep (which runs its
// Step_Play at once) and calls the current one's Step_Process every frame.
//
// A step that needs no animation hands on from Step_Play by calling SetStep again, so a
// chain of steps runs nested inside one call. The move gate isItemStep is opened by a kept
// move and closed by the Mission step.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

class Item;
class MatchManager;
class MissionManager;

class BaseStep {
public:
    // Takes the two managers' instances; steps are built after both exist.
    BaseStep();
    virtual ~BaseStep() = default;
    BaseStep(const BaseStep&) = delete;
    BaseStep& operator=(const BaseStep&) = delete;

    // Once per stage start.
    virtual void Step_Init() {}
    // When the step becomes current.
    virtual void Step_Play() {}
    // Once per frame while the step is current.
    virtual void Step_Process() {}
    virtual void Step_Pause() { _isPause = true; }

    // The move gate: set by a kept move, cleared by the Mission step.
    static inline bool isItemStep = false;
    static void ResetStatics() { isItemStep = false; }

    // With the gate closed: makes Mission current and answers true (the caller returns at
    // once); with it open answers false.
    bool SpecialItmeStep_Before();
    // Makes Mission current.
    void SpecialItemStep_After();
    // Food pieces standing on a food exit, neither falling nor bursting, leave the board.
    void CheckFood();
    // Each ring (last registered first) takes the first plain piece of its colour from the
    // cells it takes pieces from, in drop-direction order.
    void CheckRing();

    MatchManager* MatchMgr = nullptr;
    MissionManager* MissionMgr = nullptr;

protected:
    bool _isPause = false;

private:
    // The piece last seen on each food exit (by place in the exit list) and whether it is a
    // food piece: a piece's class never changes, and the Ref reads null once it is gone.
    std::vector<std::pair<engine::Ref<Item>, bool>> m_FoodSeen;
    bool IsFoodPiece(std::size_t slot, Item* piece);
};
