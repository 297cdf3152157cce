/*
 * Forwards to SystemClock, so that EpochTime.h needs no clock header.
 */
#include "engine/core/EpochTime.h"

#include "engine/system/SystemClock.h"

namespace engine {

double EpochTime::Current() { return SystemClock::EpochSeconds(); }

} // namespace engine
