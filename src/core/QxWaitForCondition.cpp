#include "core/QxWaitForCondition.h"

#include "core/QxCoroutine.h"
#include "core/QxWaitTime.h"
#include "engine/core/Time.h"

namespace game {

QxWaitForCondition::QxWaitForCondition(std::function<bool()> condition, float seconds)
    : _expireTime(QxWaitTime::ExpireTime(seconds)), _condition(std::move(condition)) {}

bool QxWaitForCondition::Step() {
    if (current_.AsReturn() != nullptr) return false;
    // A missing condition can never be met; the wait runs into its time-out.
    if (_condition && _condition()) {
        current_ = QxCoroutine::Return(true);
        return false;
    }
    if (_expireTime <= engine::Time::GameTime()) {
        current_ = QxCoroutine::Return(false);
        return false;
    }
    return true;
}

} // namespace game
