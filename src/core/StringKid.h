#pragma once

#include <string>

namespace game {

class StringKid {
public:
    // `length` characters with codes 1 to 127 from the shared generator; an
    // empty text for a length of 0 or less.
    static std::string random_string(int length);
};

} // namespace game
