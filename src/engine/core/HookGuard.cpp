/*
 * Turns a hook failure caught by GuardHook into one error log line, then returns so the caller
 * carries on.
 */
#include "engine/core/HookGuard.h"

#include "engine/core/Component.h"
#include "engine/system/Log.h"

#include <fmt/format.h>

namespace engine {

void ReportHookFailure(const Component& component, std::string_view hook, std::string_view reason) {
    Log::Error(fmt::format("{} of a component of '{}' failed: {}", hook, component.Name(), reason));
}

} // namespace engine
