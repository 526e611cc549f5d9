// The cell-order permutations of secured stage files. A secured file stores its 81-cell
// arrays in a random order; the permutation is kept (enciphered) beside them as text: each
// index in decimal followed by one space.
#pragma once
#include <string>
#include <vector>

class ObfuscationBoardData {
public:
    // The text form of the last permutation made by Obfuscate.
    static inline std::string _str_array;

    // A random permutation of 0 .. aMI-1, shuffled in c + 1 passes (each pass swaps every
    // index in order with one drawn from the game's random source). Sets _str_array.
    static std::vector<int> Obfuscate(int aMI, int c);
    // The numbers of a text form in order; pieces that are not numbers are skipped.
    static std::vector<int> Revert(const std::string& oaKey);
    // Whether list holds every number 0 .. n-1 exactly once.
    static bool IsPermutation(const std::vector<int>& list, int n);
};
