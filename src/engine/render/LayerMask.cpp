/*
 * Keeps one process-wide table of 32 layer names, built on first use, and searches it to turn
 * names into indices or bit masks. A rename changes what later lookups find.
 */
#include "engine/render/LayerMask.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, 32>& names() {
    static std::array<std::string, 32> table = [] {
        std::array<std::string, 32> t;
        t[0] = "Default";
        t[1] = "TransparentFX";
        t[2] = "Ignore Raycast";
        t[4] = "Water";
        t[5] = "UI";
        t[6] = "UIGlobal";
        t[7] = "Overlay";
        t[8] = "UIOverlay";
        t[9] = "UISide";
        t[10] = "Scene";
        t[15] = "Game";
        t[16] = "UI3D";
        return t;
    }();
    return table;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (names()[std::size_t(i)] == name) return i;
    return -1;
}

// The reference points into the table, so SetLayerName changes its text.
const std::string& LayerMask::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < 32 ? names()[std::size_t(layer)] : none;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) names()[std::size_t(layer)] = std::move(name);
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> list) {
    std::uint32_t mask = 0;
    // "UI" and "Game" give bits 5 and 15, a mask of 0x8020.
    for (auto name : list)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

} // namespace engine
