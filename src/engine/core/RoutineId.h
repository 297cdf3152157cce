#pragma once

#include <cstdint>

namespace engine {

// Names one started routine; 0 is no routine (a refused start).
struct RoutineId {
    std::uint64_t value = 0;

    bool IsValid() const { return value != 0; }
    friend bool operator==(RoutineId, RoutineId) = default;
};

} // namespace engine
