/*
 * Limits for asynchronous operations; a timeout of 0 sets no deadline.
 */
#pragma once

#include <cstddef>

namespace game {

struct AsyncOpDefine {
    static constexpr float WITHOUT_TIMEOUT = 0.0f;
    static constexpr float DEFAULT_TIMEOUT = 120.0f;
    static constexpr std::size_t MAX_MANAGED_COUNT = 1024;
};

} // namespace game
