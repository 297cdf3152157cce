/*
 * Downloads a PNG picture and shows it on a texture widget, as a coroutine that yields between
 * steps of the request. The handler gathers the body up to a size limit while the coroutine polls
 * for the end, then decodes the bytes and sets the texture. A failure is logged and leaves the
 * widget without a picture.
 */
#include "panels/PanelBase.h"

#include "core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "engine/web/WebRequest.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace game {

namespace {

// Collects a download up to the picture limit.
class PictureBytes final : public engine::DownloadHandler {
public:
    void ReceiveContentLength(std::uint64_t length) override { tooLarge = tooLarge || length > PanelBase::WebTextureLimit; }
    bool ReceiveData(std::span<const std::uint8_t> block) override {
        // The announced length may be absent or wrong, so the running total is checked too. A body
        // of exactly the limit is accepted.
        if (tooLarge || bytes.size() + block.size() > PanelBase::WebTextureLimit) {
            tooLarge = true;
            return false;
        }
        bytes.insert(bytes.end(), block.begin(), block.end());
        return true;
    }
    std::vector<std::uint8_t> bytes;
    bool tooLarge = false;
};

bool IsWebAddress(const std::string& address) {
    return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

} // namespace

Task PanelBase::loadWebTexture(std::string webTexturePath, engine::Ref<engine::UITexture> texture) {
    if (webTexturePath.empty() || !texture) co_return;
    // Cleared before any check that can fail, so an earlier picture does not stay beside a new
    // address.
    texture->SetMainTexture(nullptr);
    if (!IsWebAddress(webTexturePath)) {
        Log::Warn("{0} is no http or https address; no picture", webTexturePath);
        co_return;
    }
    auto bytes = std::make_shared<PictureBytes>();
    // The request gets a bare pointer to the handler. `bytes` is declared first and so is released
    // after this function's hold on the request.
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(webTexturePath, bytes.get());
    if (!request) {
        Log::Warn("{0} could not be requested; no picture", webTexturePath);
        co_return;
    }
    while (!request->isDone() && !request->isNetworkError()) {
        // The widget can disappear while the coroutine is suspended.
        if (!texture) {
            request->Abort();
            co_return;
        }
        engine::WebRequest::StepAll();
        // Tested again after the step, so a finished download is shown without waiting for another
        // frame.
        if (request->isDone() || request->isNetworkError()) break;
        co_yield nullptr;
    }
    if (!texture) co_return;
    // Tested first, so that a refused block is logged as a size problem and not as a failed
    // request.
    if (bytes->tooLarge) {
        Log::Warn("{0} is larger than {1} bytes; no picture", webTexturePath, PanelBase::WebTextureLimit);
    } else if (request->isNetworkError() || !request->hasBody()) {
        Log::Warn("{0} failed ({1}, status {2}); no picture", webTexturePath, request->error(),
                  request->responseCode());
    } else if (auto image = engine::Image::DecodePng(bytes->bytes)) {
        texture->SetMainTexture(engine::Texture::FromImage(std::move(*image), webTexturePath));
    } else {
        Log::Warn("{0} is no picture; none shown", webTexturePath);
    }
    // The download and its bytes go with the request here.
}

} // namespace game
