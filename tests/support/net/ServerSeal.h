// The game server's side of the sealed payload, for the test server: written apart from the
// game's client (hashes, tag and Base64 straight on OpenSSL) from the same rules, so a round
// trip between the two checks the format and not one implementation against itself.
//   key = SHA-256(pass phrase); C = Rijndael-256-CBC(zero-padded text); T = HMAC-SHA256(key, C)
//   payload = Base64(C || IV || T)
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nettest {

class ServerSeal {
public:
    // "" when the library fails or the vector is not 32 bytes.
    static std::string Seal(const std::string& plain, const std::string& passPhrase, const std::vector<std::uint8_t>& iv);
    static std::string Seal(const std::string& plain, const std::string& passPhrase);  // a random vector
    // The opened text with its zero padding cut off; nullopt when the payload is not Base64,
    // is too short, is not whole blocks or its tag does not match.
    static std::optional<std::string> Open(const std::string& payload, const std::string& passPhrase);
};

}  // namespace nettest
