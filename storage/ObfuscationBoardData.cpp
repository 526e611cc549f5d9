#include "storage/ObfuscationBoardData.h"

#include <cctype>
#include <charconv>
#include <numeric>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

std::vector<int> ObfuscationBoardData::Obfuscate(int aMI, int c) {
    engine::Log::Info("Qel");
    std::vector<int> list(static_cast<std::size_t>(std::max(aMI, 0)));
    std::iota(list.begin(), list.end(), 0);
    // The bound is inclusive: c = 3 gives four passes, and a negative c gives none, leaving 0 ..
    // aMI-1 in order.
    for (int pass = 0; pass <= c; ++pass) {
        for (int index = 0; index < aMI; ++index) {
            int j = engine::Random::Range(0, aMI);
            std::swap(list[static_cast<std::size_t>(index)], list[static_cast<std::size_t>(j)]);
        }
    }
    _str_array.clear();
    for (int entry : list) _str_array += std::to_string(entry) + " ";
    return list;
}

std::vector<int> ObfuscationBoardData::Revert(const std::string& oaKey) {
    engine::Log::Info("Qel");
    std::vector<int> numbers;
    std::string_view rest = oaKey;
    while (true) {
        std::size_t space = rest.find(' ');
        std::string_view piece = rest.substr(0, space);
        while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.front()))) piece.remove_prefix(1);
        while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.back()))) piece.remove_suffix(1);
        // from_chars accepts a minus but no plus, so a plus is dropped first: "+7" reads as 7,
        // while "+-7" keeps its plus and is skipped.
        if (!piece.empty() && piece.front() == '+' && piece.size() > 1 && piece[1] != '-') piece.remove_prefix(1);
        int value = 0;
        auto result = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole piece must be consumed, so "12x" is skipped, as is the empty piece after the
        // final space.
        if (!piece.empty() && result.ec == std::errc() && result.ptr == piece.data() + piece.size()) {
            numbers.push_back(value);
        }
        if (space == std::string_view::npos) break;
        rest.remove_prefix(space + 1);
    }
    return numbers;
}

bool ObfuscationBoardData::IsPermutation(const std::vector<int>& list, int n) {
    if (n < 0 || list.size() != static_cast<std::size_t>(n)) return false;
    std::vector<bool> seen(list.size(), false);
    for (int entry : list) {
        if (entry < 0 || entry >= n || seen[static_cast<std::size_t>(entry)]) return false;
        seen[static_cast<std::size_t>(entry)] = true;
    }
    return true;
}
