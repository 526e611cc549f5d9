// Country codes of ISO 3166-1: the two-letter code a desktop locale carries ("de_DE") to the
// three-letter code the game asks the device for ("DEU").
#pragma once
#include <string>

namespace engine {

class CountryCodes {
public:
    // The three-letter code of a two-letter one (either case in, upper case out); "" when
    // the code is not an assigned country.
    static std::string Alpha3(const std::string& alpha2);
};

}  // namespace engine
