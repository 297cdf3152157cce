#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Names of the 32 object layers, as the project defines them, and masks of
// layers for cameras and ray casts. The project's layers: 0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI", 6 "UIGlobal" (the
// persistent overlay of message boxes and loading panels), 7 "Overlay"
// (effects drawn above the UI), 8 "UIOverlay" and 9 "UISide" (the lobby's
// overlay and side UI cameras), 10 "Scene" (the map's scenery), 15 "Game"
// (the board's pieces) and 16 "UI3D" (a piece shown over the board while it
// makes its entrance; the battle map draws it with a camera of its own after
// the "Game" camera). Others are unnamed until set.
class LayerMask {
public:
    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or invalid layer.
    static const std::string& LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    // The mask of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

} // namespace engine
