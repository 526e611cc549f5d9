// The level editor's own enumerations and its layer table. A cell of the editor shows a
// stage square as six panel layers plus a piece; the layer table says which panel kinds go
// on which layer (any other kind has no layer in the editor). Palette entries are pieces,
// panels, drop directions or marks.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/core/InputEvents.h"
#include "platform/json/EnumNames.h"
#include "storage/Enums.h"

// The six layers of an editor cell, lowest first.
#define GAME_PANELSORT(X) X(Default, 0) X(Bottom, 1) X(Floor, 2) X(Under, 3) X(Upper, 4) X(Top, 5)
ENGINE_NAMED_ENUM(PanelSort, std::int32_t, GAME_PANELSORT)

// What a palette entry paints.
#define GAME_COMPTYPE(X) X(Item, 0) X(Panel, 1) X(Drop, 2) X(Etc, 3)
ENGINE_NAMED_ENUM(CompType, std::int32_t, GAME_COMPTYPE)

// Marks a cell can carry besides its layers.
#define GAME_ETCTYPE(X) X(Focus, 0)
ENGINE_NAMED_ENUM(EtcType, std::int32_t, GAME_ETCTYPE)

// The mouse buttons the editor tells apart.
using MouseButton = engine::PointerButton;

class EditorLayers {
public:
    // The layer a panel kind stands on in the editor; none for a kind without one.
    static std::optional<PanelSort> Of(PanelType kind);
};
