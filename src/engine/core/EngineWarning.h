#pragma once

#include <string_view>

namespace engine {

// Reports misuse of the engine core (a refused call, a failed routine) with
// an actionable message; the call itself returns a result and goes on.
void EngineWarning(std::string_view message);

} // namespace engine
