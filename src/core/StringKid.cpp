/*
 * Builds text with one random draw per character; starting at code 1 keeps out NUL.
 */
#include "core/StringKid.h"

#include "core/Random.h"

namespace game {

std::string StringKid::random_string(int length)
{
    std::string text;
    for (int i = 0; i < length; ++i) {
        text.push_back(static_cast<char>(QxRandom::Random::Randrange(1, 128)));
    }
    return text;
}

} // namespace game
