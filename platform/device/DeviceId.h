// The device's stable id: a random UUID made on the first run and kept in the user's data
// folder ("device-id"), so the same installation answers with the same id after every
// restart. Server requests and the options screen show it.
//
// A file that does not hold a UUID (cut short, edited, garbled) is kept aside as
// "device-id.damaged-<UTC time>" with an error line, and a new id is made. When the id
// cannot be written, it is still the same for the rest of the run (the error is logged).
#pragma once
#include <filesystem>
#include <string>

namespace engine {

class DeviceId {
public:
    // The id, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hexadecimal.
    static std::string Get();
    // Where it is kept.
    static std::filesystem::path File();
    static bool IsWellFormed(const std::string& text);
};

}  // namespace engine
