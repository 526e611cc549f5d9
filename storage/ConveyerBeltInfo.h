// One conveyer segment as the stage stores it: the JSON text of its stage entry's addData,
// an object with the members "Type", "Dir_In", "Dir_Out" and "WaropIndex" (the three
// enumerations by value name). The Start and the End of one belt carry the same WaropIndex
// (the level editor writes the cell index of the belt's Start).
#pragma once
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Fields.h"
#include "storage/Enums.h"

struct ConveyerBeltInfo {
    ConveyerBeltType Type = ConveyerBeltType::Start;
    // The side from which pieces come onto the cell, and the side towards which they leave.
    ConveyerBeltDir Dir_In = ConveyerBeltDir::Left;
    ConveyerBeltDir Dir_Out = ConveyerBeltDir::Right;
    std::int32_t WaropIndex = 0;

    static constexpr auto JsonFields() {
        return std::make_tuple(ENGINE_JSON_FIELD(ConveyerBeltInfo, Type), ENGINE_JSON_FIELD(ConveyerBeltInfo, Dir_In),
                               ENGINE_JSON_FIELD(ConveyerBeltInfo, Dir_Out),
                               ENGINE_JSON_FIELD(ConveyerBeltInfo, WaropIndex));
    }

    bool operator==(const ConveyerBeltInfo&) const = default;

    // A straight segment: the two sides are opposite.
    bool IsStraight() const;
    // The record of an addData text (any JSON layout); nothing, with the reason in error,
    // when the text does not parse, lacks a member or holds a value out of range, or (unless
    // allowSameSide: the level editor, whose wheel turns a belt's open side through every
    // side) when pieces would come in and leave on the same side.
    static std::optional<ConveyerBeltInfo> Parse(const std::string& text, std::string* error = nullptr,
                                                 bool allowSameSide = false);
    // The text the level editor writes: pretty-printed, one member per line, tabs.
    std::string ToJson() const;
    // The side after dir in the order Left, Top, Right, Bottom (after Bottom comes Left).
    static ConveyerBeltDir Next(ConveyerBeltDir dir);
    // The side facing dir.
    static ConveyerBeltDir Opposite(ConveyerBeltDir dir);
};
