/*
 * Takes a screenshot by hanging a one-shot listener on the current renderer's BeforePresent event
 * and counting the request until its frame arrives.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/system/Log.h"

#include <memory>
#include <string>

namespace engine {
namespace {

int& pendingCaptures() {
    static int pending = 0;
    return pending;
}

} // namespace

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& path) {
    RenderSystem* renderer = RenderSystem::Current();
    if (renderer == nullptr) {
        Log::Warning("no frame is drawn: the screenshot " + path.string() + " is not taken");
        return false;
    }
    // The listener lowers this again before it reads the pixels, so a capture that fails to write
    // does not stay pending.
    ++pendingCaptures();
    // The listener takes itself off after its one frame.
    auto id = std::make_shared<std::uint64_t>(0);
    *id = renderer->BeforePresent().Add([renderer, path, id] {
        renderer->BeforePresent().Remove(*id);
        --pendingCaptures();
        const Image frame = renderer->Device().ReadPixels();
        if (frame.Empty() || !frame.SavePng(path)) Log::Warning("the screenshot " + path.string() + " was not written");
    });
    // True means the capture is queued; a failed read or write shows up later, as a logged
    // warning.
    return true;
}

int ScreenCapture::Pending() { return pendingCaptures(); }

} // namespace engine
