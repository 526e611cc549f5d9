/*
 * Binds a stage record to its number and to this application, and moves its cells out of board
 * order. SecureStage makes the token and draws a separate random order for each array, enciphering
 * the orders through SecurityPlayerPrefs; RestoreStage checks the token first, then deciphers the
 * orders and applies their inverse. The token's keys sit in the static _keys and _iv, filled by
 * the constructor, so an instance has to be built before the byte cipher is used. Install hands
 * both functions to DataManager.
 */
#include "storage/SecurityStageData.h"

#include <array>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/crypto/Crypto.h"
#include "storage/DataManager.h"
#include "storage/ObfuscationBoardData.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/Stage.h"

namespace crypto = engine::crypto;

namespace {

constexpr int kIterations = 1000;
constexpr int kPermutationPasses = 3;  // Obfuscate's c: four passes in all

// Empty fields are kept, so "a,,b" gives three, and an empty text gives one empty field. The
// result therefore holds at least one entry.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return fields;
        start = end + 1;
    }
}

std::string Version() { return engine::Settings::Get("app.version"); }
std::string Identifier() { return engine::Settings::Get("app.identifier"); }

// Entry i of the result is entry perm[i] of the array (securing).
template <class T, std::size_t N>
std::array<T, N> Scramble(const std::array<T, N>& cells, const std::vector<int>& perm) {
    std::array<T, N> out = cells;
    // With cells a, b, c and perm 2, 0, 1 the result is c, a, b. perm needs at least N entries,
    // each below N.
    for (std::size_t i = 0; i < N; ++i) out[i] = cells[static_cast<std::size_t>(perm[i])];
    return out;
}

// Entry perm[i] of the result is entry i of the array (loading: the inverse of Scramble).
template <class T, std::size_t N>
std::array<T, N> Unscramble(const std::array<T, N>& cells, const std::vector<int>& perm) {
    std::array<T, N> out = cells;
    // Undoes the example of Scramble: c, a, b with perm 2, 0, 1 puts c at 2, a at 0 and b at 1,
    // giving a, b, c again.
    for (std::size_t i = 0; i < N; ++i) out[static_cast<std::size_t>(perm[i])] = cells[i];
    return out;
}

// The stored order of one array, deciphered and checked.
std::optional<std::vector<int>> StoredOrder(const std::string& enciphered) {
    std::vector<int> perm = ObfuscationBoardData::Revert(SecurityPlayerPrefs::Decrypt(enciphered));
    // Scramble and Unscramble index with these numbers unchecked, so this test keeps them inside
    // the arrays. A text that fails to decipher arrives as "", yields no numbers and is refused
    // here too.
    if (!ObfuscationBoardData::IsPermutation(perm, Stage::CellCount)) return std::nullopt;
    return perm;
}

// Key and vector of a pass phrase and salt. Every stage load checks its token, so the last
// derivation is kept and reused while the pass phrase and salt stay the same.
std::optional<crypto::Bytes> DerivedKeys(const std::string& passPhrase, const crypto::Bytes& salt) {
    struct Derivation {
        std::string passPhrase;
        crypto::Bytes salt;
        crypto::Bytes derived;
    };
    static Derivation last;
    if (!last.derived.empty() && last.passPhrase == passPhrase && last.salt == salt) return last.derived;
    auto derived = crypto::Pbkdf2HmacSha1(crypto::AsBytes(passPhrase), salt, kIterations, 48);
    // Only a success is kept, so a failed derivation is tried again on the next call.
    if (derived) last = {passPhrase, salt, *derived};
    return derived;
}

}  // namespace

// Joins the parts in index order with no separator, so changing their order changes the keys. The
// result is empty only when all four parts are, which is the case the constructor tests for.
std::string SecurityStageData::randomSeedForValue() {
    std::string joined;
    for (int i = 0; i < 4; ++i) joined += engine::Settings::Get("crypto.stage_pass_" + std::to_string(i));
    return joined;
}

SecurityStageData::SecurityStageData(std::string param_1, std::string param_2)
    : _Param_1(std::move(param_1)), _Param_2(std::move(param_2)) {
    const std::string passPhrase = randomSeedForValue();
    auto salt = SecurityPlayerPrefs::SharedSalt();
    std::optional<crypto::Bytes> derived;
    if (!passPhrase.empty() && salt) derived = DerivedKeys(passPhrase, *salt);
    if (derived) {
        _keys.assign(derived->begin(), derived->begin() + 32);
        _iv.assign(derived->begin() + 32, derived->end());
    } else {
        engine::Log::Error("SecurityStageData Initialized Fail!");
    }
    engine::Log::Info("Qel");
}

// The key number comes first although it is the second parameter: stage "12" with key number "7"
// starts "7,12,". CheckKey reads the fields by these positions, so both have to change together.
std::string SecurityStageData::CreateSEKey(const std::string& param_1, const std::string& param_2) {
    return param_2 + "," + param_1 + "," + Version() + "," + Identifier();
}

std::optional<std::vector<std::uint8_t>> SecurityStageData::Encrypt(const std::vector<std::uint8_t>& bytes) const {
    return crypto::AesCbcEncrypt(_keys, _iv, bytes);
}

std::optional<std::vector<std::uint8_t>> SecurityStageData::Decrypt(const std::vector<std::uint8_t>& bytes) const {
    return crypto::AesCbcDecrypt(_keys, _iv, bytes);
}

std::string SecurityStageData::Encrypt() const {
    const std::string text = CreateSEKey(_Param_1, _Param_2);
    auto cipher = Encrypt(std::vector<std::uint8_t>(text.begin(), text.end()));
    return cipher ? crypto::Base64Encode(*cipher) : std::string();
}

std::string SecurityStageData::Decrypt(const std::string& decryptKey) const {
    auto cipher = crypto::Base64Decode(decryptKey);
    if (!cipher || cipher->empty()) return "";
    auto plain = Decrypt(*cipher);
    return plain ? crypto::ToText(*plain) : std::string();
}

// The upper bound is exclusive, so 16 is not drawn.
int SecurityStageData::CreateSRKey() { return engine::Random::Range(4, 16); }

bool SecurityStageData::CheckKey(const std::string& param_1, const std::string& param_2, const std::string& param_3) {
    engine::Log::Info("Qel");
    SecurityStageData data(param_1, param_2);
    std::vector<std::string> fields = Split(data.Decrypt(param_3), ',');
    // A token that does not decipher gives "", which splits into one field and fails here, so no
    // separate error path is needed.
    if (fields.size() < 4) return false;
    return fields[1] == param_1 && fields[3] == Identifier() && fields[0] == param_2 && fields[2] == Version();
}

bool SecurityStageData::SecureStage(int stage, Stage& record) {
    // The work is done on a copy, so a failure leaves record as it was, and each Scramble below
    // reads the unscrambled array from record.
    Stage secured = record;
    secured._SRKey = CreateSRKey();
    secured._SecurityKey = SecurityStageData(std::to_string(stage), std::to_string(secured._SRKey)).Encrypt();

    std::vector<int> perm = ObfuscationBoardData::Obfuscate(Stage::CellCount, kPermutationPasses);
    secured._ORIKey = SecurityPlayerPrefs::Encrypt(ObfuscationBoardData::_str_array);
    secured.items = Scramble(record.items, perm);

    perm = ObfuscationBoardData::Obfuscate(Stage::CellCount, kPermutationPasses);
    secured._ORCKey = SecurityPlayerPrefs::Encrypt(ObfuscationBoardData::_str_array);
    secured.colors = Scramble(record.colors, perm);

    perm = ObfuscationBoardData::Obfuscate(Stage::CellCount, kPermutationPasses);
    secured._ORPKey = SecurityPlayerPrefs::Encrypt(ObfuscationBoardData::_str_array);
    secured.panels = Scramble(record.panels, perm);

    if (secured._SecurityKey.empty() || secured._ORIKey.empty() || secured._ORCKey.empty() || secured._ORPKey.empty()) {
        engine::Log::Error("SecurityStageData: stage " + std::to_string(stage) +
                           " cannot be secured (the crypto settings are missing); left unsecured");
        return false;
    }
    record = std::move(secured);
    return true;
}

// Reuses the stored orders instead of drawing new ones, so record has to be in board order when it
// comes in. All three orders are checked before the first array changes.
bool SecurityStageData::SecureAgain(int stage, Stage& record) {
    auto permI = StoredOrder(record._ORIKey);
    auto permC = StoredOrder(record._ORCKey);
    auto permP = StoredOrder(record._ORPKey);
    if (record._SecurityKey.empty() || !permI || !permC || !permP) {
        engine::Log::Error("SecurityStageData: stage " + std::to_string(stage) +
                           " carries no whole token and cell orders; it cannot be secured again");
        return false;
    }
    record.items = Scramble(record.items, *permI);
    record.colors = Scramble(record.colors, *permC);
    record.panels = Scramble(record.panels, *permP);
    return true;
}

bool SecurityStageData::RestoreStage(int stage, Stage& record) {
    const std::string number = std::to_string(stage);
    const bool matches = CheckKey(number, std::to_string(record._SRKey), record._SecurityKey);
    // One non-empty text is enough to count as secured. A record that lost its token but still
    // carries a cell order is thus refused below instead of being used with its cells out of
    // place.
    const bool secured = !record._SecurityKey.empty() || !record._ORIKey.empty() || !record._ORCKey.empty() ||
                         !record._ORPKey.empty();
    if (!matches) {
        if (!secured) return true;  // an ordinary stage file: used as read
        engine::Log::Error("SecurityStageData: stage " + number +
                           " is secured for another stage, version or application, or its token is damaged; "
                           "it cannot be played");
        return false;
    }
    auto permI = StoredOrder(record._ORIKey);
    auto permC = StoredOrder(record._ORCKey);
    auto permP = StoredOrder(record._ORPKey);
    // Checked before the first array is changed, so a refused record keeps its stored order
    // throughout and is not left half restored.
    if (!permI || !permC || !permP) {
        engine::Log::Error("SecurityStageData: stage " + number +
                           " is secured but its stored cell order is damaged; it cannot be played");
        return false;
    }
    // Only the arrays change: the key number, token and enciphered orders stay on the record, and
    // SecureAgain relies on them.
    record.items = Unscramble(record.items, *permI);
    record.colors = Unscramble(record.colors, *permC);
    record.panels = Unscramble(record.panels, *permP);
    return true;
}

void SecurityStageData::Install() {
    DataManager::SecuredStageLoad = &SecurityStageData::RestoreStage;
    DataManager::SecureStage = &SecurityStageData::SecureStage;
}

void SecurityStageData::Uninstall() {
    DataManager::SecuredStageLoad = nullptr;
    DataManager::SecureStage = nullptr;
}
