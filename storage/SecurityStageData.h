// The secured-stage token. A secured stage file carries a token binding it to its stage
// number, a random key number (4 to 15), the application's version and identifier, and
// stores items, colors and panels in a scrambled cell order (ObfuscationBoardData).
//
//   token text = _SRKey + "," + stage + "," + version + "," + identifier
//   token      = Base64 of AES-256-CBC with PKCS#7 over its UTF-8 bytes
// Key and vector are the first 32 and next 16 bytes of PBKDF2-HMAC-SHA1 (1000 iterations)
// over the pass phrase (the four settings "crypto.stage_pass_0".."3" joined) and the salt
// shared with SecurityPlayerPrefs. Version and identifier are the settings "app.version"
// and "app.identifier". None of them is ever logged.
//
// Loading (RestoreStage, the stage reader's seam): an unsecured record (token and
// permutation texts all empty) is used as read. A secured record whose token does not
// match this stage and this application (another version or identifier, another pass
// phrase, a damaged token), or whose stored orders are not permutations of the 81 cells,
// cannot be put back into cell order: it is refused with an error rather than played
// scrambled.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Stage;

class SecurityStageData {
public:
    static constexpr int keySize = 256;
    static constexpr int blockSize = 128;

    // Keeps the two texts and derives _keys and _iv.
    SecurityStageData(std::string param_1, std::string param_2);

    // The token text of stage text param_1 and key-number text param_2.
    static std::string CreateSEKey(const std::string& param_1, const std::string& param_2);
    // The token of this instance's two texts ("" when enciphering fails).
    std::string Encrypt() const;
    // The token text inside a token ("" when it is not Base64 or does not decipher).
    std::string Decrypt(const std::string& decryptKey) const;
    std::optional<std::vector<std::uint8_t>> Encrypt(const std::vector<std::uint8_t>& bytesToBeEncrypted) const;
    std::optional<std::vector<std::uint8_t>> Decrypt(const std::vector<std::uint8_t>& bytesToBeDecrypted) const;

    // A uniform random key number from 4 to 15 (the game's random source).
    static int CreateSRKey();
    // Whether token param_3 matches stage text param_1 and key-number text param_2 here.
    static bool CheckKey(const std::string& param_1, const std::string& param_2, const std::string& param_3);

    // Secures a record in place for its stage: new key number, token, and the three arrays
    // scrambled with their enciphered permutations. False (record untouched, logged) when
    // the crypto settings are missing.
    static bool SecureStage(int stage, Stage& record);
    // Secures a record that was restored from a secured file again, with the key number, token
    // and cell orders it still carries (the level editor keeps them from the file it opened),
    // so that an unedited stage is written as it was read. False (record untouched, logged)
    // when it carries no token or its stored orders are damaged.
    static bool SecureAgain(int stage, Stage& record);
    // Puts a secured record back into cell order; true for a record that may be played
    // (unsecured, or secured and restored), false (logged) for one that must be refused.
    static bool RestoreStage(int stage, Stage& record);
    // Plugs both into the stage reader and writer (DataManager's secured-stage seams);
    // the game calls Install once at start-up, before the first stage loads.
    static void Install();
    static void Uninstall();

    std::string _Param_1;
    std::string _Param_2;

    static inline std::vector<std::uint8_t> _keys;
    static inline std::vector<std::uint8_t> _iv;

private:
    static std::string randomSeedForValue();
};
