#pragma once

#include <initializer_list>
#include <string_view>

namespace game::ReceiverPanels {

// Marks the named screens dirty; screens that are not loaded (or a client
// without a panel manager yet) take nothing.
void MarkDirty(std::initializer_list<std::string_view> names);
// The named screen is loaded and shown.
bool IsActive(std::string_view name);

} // namespace game::ReceiverPanels
