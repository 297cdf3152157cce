#pragma once

#include <any>
#include <memory>
#include <type_traits>
#include <utility>

namespace game {

namespace detail {
template <class T>
struct IsSharedObject : std::false_type {};
template <class T>
struct IsSharedObject<std::shared_ptr<T>> : std::true_type {};
} // namespace detail

// Results of an object type (shared references) can be "no value"; plain
// results (numbers, flags, enumerations) fall back to a default instead.
template <class T>
inline constexpr bool IsObjectResult = detail::IsSharedObject<T>::value || std::is_pointer_v<T>;

// The marker a routine yields to end with a result. The executor removes the
// routine at once; its current object keeps the marker so that callers can read
// the result with QxCoroutine::GetResult.
class QxReturnCoroutine {
public:
    QxReturnCoroutine() = default;
    explicit QxReturnCoroutine(std::any value) : Value(std::move(value)) {}

    // A copy for plain values, a shared reference for objects; empty for "no value".
    std::any Value;

    bool HasValue() const { return Value.has_value(); }

    // The value when it is of type T.
    template <class T>
    const T* ValueAs() const {
        return std::any_cast<T>(&Value);
    }
};

} // namespace game
