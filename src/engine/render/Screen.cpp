/*
 * Keeps one process-wide screen size and density in a function-local static that every accessor
 * shares.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {

struct ScreenState {
    int width = 720;
    int height = 1280;
    float dpi = 96.0f;
};

ScreenState& screen() {
    static ScreenState state;
    return state;
}

} // namespace

int Screen::Width() { return screen().width; }
int Screen::Height() { return screen().height; }

// SetSize(0, -5) stores 1 x 1, so neither side is ever zero.
void Screen::SetSize(int width, int height) {
    screen().width = std::max(1, width);
    screen().height = std::max(1, height);
}

float Screen::Dpi() { return screen().dpi; }
void Screen::SetDpi(float dpi) { screen().dpi = dpi > 0 ? dpi : 0.0f; }

} // namespace engine
