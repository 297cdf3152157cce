/*
 * Turns the duration into one fixed deadline, which each step then compares with game time.
 */
#include "core/QxWaitForSeconds.h"

#include "core/QxWaitTime.h"
#include "engine/core/Time.h"

namespace game {

QxWaitForSeconds::QxWaitForSeconds(float seconds) : _expireTime(QxWaitTime::ExpireTime(seconds)) {}

bool QxWaitForSeconds::Step() { return _expireTime > engine::Time::GameTime(); }

} // namespace game
