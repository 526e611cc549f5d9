/*
 * Turns a conveyer segment's JSON text into a checked record and back, and works out sides by
 * counting round the four values of ConveyerBeltDir. Parse tests the members first, then reads
 * them, then tests their ranges, and stops at the first failure.
 */
#include "storage/ConveyerBeltInfo.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

bool ConveyerBeltInfo::IsStraight() const { return Opposite(Dir_In) == Dir_Out; }

ConveyerBeltDir ConveyerBeltInfo::Next(ConveyerBeltDir dir) {
    // Bottom is 3, so 3 + 1 wraps round to 0, Left.
    return static_cast<ConveyerBeltDir>((static_cast<int>(dir) + 1) % 4);
}

ConveyerBeltDir ConveyerBeltInfo::Opposite(ConveyerBeltDir dir) {
    // Left, 0, gives 2, Right; Bottom, 3, gives 5 % 4 = 1, Top.
    return static_cast<ConveyerBeltDir>((static_cast<int>(dir) + 2) % 4);
}

std::optional<ConveyerBeltInfo> ConveyerBeltInfo::Parse(const std::string& text, std::string* error, bool allowSameSide) {
    auto fail = [error](const std::string& why) -> std::optional<ConveyerBeltInfo> {
        if (error != nullptr) *error = why;
        return std::nullopt;
    };
    // With false the parser does not throw on bad text; it gives a discarded value, which the
    // object test below turns away too.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return fail("it is no JSON object");
    // Tested ahead of Read so that the reason names the member; a null counts as absent.
    for (const char* member : {"Type", "Dir_In", "Dir_Out", "WaropIndex"}) {
        if (!j.contains(member) || j[member].is_null()) return fail(std::string("it has no \"") + member + "\"");
    }
    ConveyerBeltInfo info;
    try {
        engine::json::Read(j, info);
    } catch (const engine::json::ReadError& e) {
        return fail(e.Message());
    }
    auto inRange = [](auto value, int last) { return static_cast<int>(value) >= 0 && static_cast<int>(value) <= last; };
    if (!inRange(info.Type, 2) || !inRange(info.Dir_In, 3) || !inRange(info.Dir_Out, 3)) {
        return fail("a member holds no value of its kind");
    }
    if (!allowSameSide && info.Dir_In == info.Dir_Out) return fail("pieces would come in and leave on the same side");
    return info;
}

std::string ConveyerBeltInfo::ToJson() const { return engine::json::ToJson(*this); }
