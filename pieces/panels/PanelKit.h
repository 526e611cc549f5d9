// What the layer kinds share beyond the panel base: the world position of a layer's cell,
// where its effects play; its sounds; its goal report; and the random colour in play that
// rings and crackers of colour Rnd take.
#pragma once
#include <string>

#include "platform/core/Math.h"
#include "storage/Enums.h"

class Board;
class EffectManager;
class Panel;

class PanelKit {
public:
    // The world position of the panel's cell (its own position when it has no cell).
    static engine::Vector3 CellPosition(const Panel& panel);
    // The effect service, or null in scenes without one.
    static EffectManager* Effects();
    // A one-shot effect clip at full volume.
    static void Sound(const std::string& clip);
    // One goal credit, the panel's object being where the goal icon starts its flight.
    static void Report(Panel& panel, MissionType type, MissionKind kind, int amount);
    // A random colour of those in play (RED, logged, when none is).
    static ColorType RandomColourInPlay();
    // def as a colour: 1-6 as they are, 7 (Rnd) a random colour in play; anything else is
    // logged and taken as Rnd.
    static ColorType ColourOf(int def, const char* who);
    // "(x, y)" of a cell, "(none)" without one, for log lines.
    static std::string CellName(const Board* cell);
};
