#pragma once

#include "core/Routine.h"

namespace game {

// A routine that finishes in its first step: yielding it goes on at once.
class QxEmptyCoroutine final : public Routine {
public:
    bool Step() override { return false; }
};

} // namespace game
