/*
 * Switches its own game object off on waking when the screen's width / height is near enough to
 * 9:16.
 */
#include "scenes/StandaloneBorder.h"

#include "engine/render/Screen.h"

#include <cmath>

namespace game {

bool StandaloneBorder::FitsPhoneShape(int width, int height) {
    // Without a height there is no shape to compute, so the border stays.
    if (height <= 0) return false;
    const float shape = static_cast<float>(width) / static_cast<float>(height);
    // 1080 x 1920 gives 0.5625 and 600 x 1000 gives 0.6, which both fit; 1920 x 1080 gives about
    // 1.78 and keeps the border.
    return std::fabs(shape - ratio) < 1e-5f || (shape >= 0.562f && shape <= 0.6016f);
}

void StandaloneBorder::Awake() {
    if (FitsPhoneShape(engine::Screen::Width(), engine::Screen::Height())) GetGameObject().SetActive(false);
}

} // namespace game
