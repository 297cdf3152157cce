#pragma once

#include <exception>
#include <string_view>

namespace engine {

class Component;

// Logs a hook that failed: which component of which object, which hook, why.
void ReportHookFailure(const Component& component, std::string_view hook, std::string_view reason);

// Runs one engine hook of a component. A hook that throws is logged and the
// engine goes on with the next component: one faulty behaviour must not stop
// the frame, the teardown, or every later frame.
template <typename Call>
void GuardHook(const Component& component, std::string_view hook, Call&& call) noexcept {
    try {
        call();
    } catch (const std::exception& error) {
        ReportHookFailure(component, hook, error.what());
    } catch (...) {
        ReportHookFailure(component, hook, "unknown exception");
    }
}

} // namespace engine
