#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <variant>

namespace game {

class Routine;
class QxReturnCoroutine;

using RoutinePtr = std::shared_ptr<Routine>;
using ReturnMarkerPtr = std::shared_ptr<const QxReturnCoroutine>;

// What a paused routine left as its current object. The executor reads it by
// kind: nothing (wait for the next frame), a routine (a nested call, or a break
// marker), a return marker (the routine ends with a result), or any other object
// (not interpreted: also waits for the next frame).
class Yielded {
public:
    Yielded() = default;
    Yielded(std::nullptr_t) {}
    Yielded(RoutinePtr routine) {
        if (routine) value_ = std::move(routine);
    }
    template <class R>
        requires std::is_convertible_v<R*, Routine*>
    Yielded(std::shared_ptr<R> routine) : Yielded(RoutinePtr(std::move(routine))) {}
    Yielded(ReturnMarkerPtr marker) {
        if (marker) value_ = std::move(marker);
    }
    Yielded(std::shared_ptr<QxReturnCoroutine> marker) : Yielded(ReturnMarkerPtr(std::move(marker))) {}

    // Any object the scheduler does not interpret (a number, a text, a node).
    static Yielded Other(std::shared_ptr<const void> object) {
        Yielded yielded;
        if (object) yielded.value_ = std::move(object);
        return yielded;
    }

    bool IsNothing() const { return std::holds_alternative<std::monostate>(value_); }
    // The routine for a nested call, or null.
    const RoutinePtr* AsRoutine() const { return std::get_if<RoutinePtr>(&value_); }
    // The return marker, or null.
    const ReturnMarkerPtr* AsReturn() const { return std::get_if<ReturnMarkerPtr>(&value_); }
    bool IsOther() const { return std::holds_alternative<std::shared_ptr<const void>>(value_); }

private:
    std::variant<std::monostate, RoutinePtr, ReturnMarkerPtr, std::shared_ptr<const void>> value_;
};

} // namespace game
