// The fall of a piece from cell to cell, and the fall state it carries along, so a piece
// falling through several cells keeps accelerating instead of restarting at every cell.
//
// Every piece owns one ItemDrop (Item::m_ItemDrop). A fall is a per-frame straight move
// toward the target position with one of three speed laws, all increments per frame and all
// capped at MaxSpeed world units per second:
//   - a piece in the fall after its creation: Accel += 0.03, C_Speed += Accel (from 8.8);
//   - a piece in its first straight fall since it came to rest: Accel += 0.08,
//     E_Speed += Accel (from 0.5);
//   - any other fall (falling on, sideways): E_Speed += 0.08.
// A sideways fall starts at consecutively + 2.4 (consecutively counts the sideways falls in a
// row, this one included). The fall ends when the piece reaches or passes the target in the
// direction of the fall (Arrive), drifts more than 10 units away (an error, snapped anyway),
// or, without a target cell (sinking into a warp), comes within 0.2 units. The piece is then
// set exactly on the target; a rainbow piece keeps its own depth.
//
// At the end of a fall the state is reset ("Init") when the piece leaves the board or comes
// to rest (the cell's CheckLastDrop holds: the sound "drop" plays), and when a created piece
// lands next to a filled downstream neighbour; otherwise the speed is kept for the next fall.
// ItemDrop.Copy hands the state to the copy of a piece that passes a warp.
//
// Decisions of this build: a fall whose piece is inactive when it should start sets the
// piece on its target and completes at once (so its cell settles); a fall whose piece has
// left its target cell while it waited for the creation pop is void; a piece already on its
// target ends its fall at once, whatever the direction.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/Co.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "storage/Enums.h"

class Board;
class Item;

class ItemDrop {
public:
    static constexpr float C_StartSpeed = 8.8f;  // start speed of a newly created piece
    static constexpr float E_StartSpeed = 0.5f;  // start speed of any other fall
    static constexpr float MaxSpeed = 20.0f;     // no fall is faster (units per second)

    float C_Speed = 0.0f;
    float E_Speed = 0.0f;
    float Accel = 0.0f;
    // Sideways falls in a row (kept by the piece's side-drop watch).
    std::int32_t consecutively = 0;
    // The piece is in the fall that follows its creation.
    bool CreateDrop = false;
    // The piece is in its first straight fall since it came to rest.
    bool FirstBoardDrop = true;

    // The start values (consecutively is kept).
    void Init() {
        Accel = 0.0f;
        C_Speed = C_StartSpeed;
        E_Speed = E_StartSpeed;
        CreateDrop = false;
        FirstBoardDrop = true;
    }
    void Init_Side() {
        Accel = 0.0f;
        CreateDrop = false;
        FirstBoardDrop = false;
    }
    // Takes the speed of a piece passing a warp over to its copy at the exit.
    void Copy(const ItemDrop& ida) { *this = ida; }

    // The movement of item toward des, started on the piece by Item::DropAnim. bd is the
    // cell the piece falls into (null: it sinks into a warp entrance and leaves the board);
    // onComplete runs at the end of the fall; drop_Dir is the target cell's drop direction.
    engine::Co Co_ItemDrop(engine::Ref<Item> item, engine::Vector3 des, bool Create, bool side, engine::Ref<Board> bd,
                           std::function<void()> onComplete, DROP_DIR drop_Dir);
    // The piece has reached or passed des in the direction of a fall toward a cell whose
    // drop direction is drop_Dir (never for List).
    static bool Arrive(DROP_DIR drop_Dir, const Item& item, const engine::Vector3& des);
    // The same for a piece standing at `at`.
    static bool Arrive(DROP_DIR drop_Dir, const engine::Vector3& at, const engine::Vector3& des);
    // One frame's speed step of the law in force; returns the speed of this frame.
    float SpeedStep();
};
