// The fall state that a piece carries from cell to cell, so a piece falling through several
// cells keeps accelerating instead of restarting at every cell. The fall itself (its speed
// law and arrival test) belongs to the piece's fall sequence.
#pragma once
#include <cstdint>

class ItemDrop {
public:
    static constexpr float C_StartSpeed = 8.8f;  // start speed of a newly created piece
    static constexpr float E_StartSpeed = 0.5f;  // start speed of any other fall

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
};
