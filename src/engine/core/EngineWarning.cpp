/*
 * Prints to stderr with an explicit length, since a string_view need not end in a null character.
 */
#include "engine/core/EngineWarning.h"

#include <cstdio>

namespace engine {

void EngineWarning(std::string_view message) {
    std::fprintf(stderr, "[engine] warning: %.*s\n", static_cast<int>(message.size()), message.data());
}

} // namespace engine
