/*
 * Shows a page over the game through whichever native backend the installed platform creates. Show
 * and Load both go through open, which makes the backend when there is none and gives it a frame.
 * The backend reports back through the Backend* calls, which turn into listener events or, for
 * registered schemes, into parsed messages. Update steps the backend and reapplies the frame when
 * a size changed. Done does not delete the backend but parks it in retired_ until the next Update,
 * because the backend may be the caller.
 */
#include "engine/web/WebView.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/system/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

WebView::Platform& InstalledPlatform() {
    static WebView::Platform platform;
    return platform;
}

} // namespace

// Example: browser:open?url=a=b&flag gives scheme browser and path open; url gets a=b, since only
// the first '=' splits, and flag gets an empty value. A key that comes twice keeps its last value.
WebViewMessage WebViewMessage::Parse(std::string_view url) {
    WebViewMessage message;
    message.rawMessage = std::string(url);
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) {
        message.path = std::string(url);
        return message;
    }
    message.scheme = std::string(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 1);
    while (rest.substr(0, 1) == "/") rest.remove_prefix(1);
    const std::size_t question = rest.find('?');
    message.path = std::string(rest.substr(0, question));
    if (question == std::string_view::npos) return message;
    std::string_view query = rest.substr(question + 1);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        if (!pair.empty()) {
            const std::size_t eq = pair.find('=');
            const std::string key(pair.substr(0, eq));
            message.args[key] = eq == std::string_view::npos ? std::string() : std::string(pair.substr(eq + 1));
        }
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return message;
}

void WebView::SetPlatform(Platform platform) { InstalledPlatform() = std::move(platform); }

void WebView::ClearPlatform() { InstalledPlatform() = Platform{}; }

bool WebView::IsAvailable() {
    const Platform& platform = InstalledPlatform();
    // The create function is required; a platform without an available function counts as
    // available.
    return platform.create && (!platform.available || platform.available());
}

glm::vec2 WebView::LogicalScreen() {
    if (RenderSystem* system = RenderSystem::Current())
        return {float(system->Device().LogicalWidth()), float(system->Device().LogicalHeight())};
    return {720.0f, 1280.0f};
}

// Example: a 720x1280 logical screen in a 1080x2400 window has scale min(1.5, 1.875) = 1.5 and a
// border of 240 pixels above and below. A top inset of 100 then puts the frame at y = 240 + 150 =
// 390 with height 1180 * 1.5 = 1770.
Rect WebView::FrameFor(const EdgeInsets& insets, glm::vec2 logical, glm::vec2 drawable) {
    if (logical.x <= 0.0f || logical.y <= 0.0f || drawable.x <= 0.0f || drawable.y <= 0.0f) return {};
    const float scale = std::min(drawable.x / logical.x, drawable.y / logical.y);
    const glm::vec2 border = (drawable - logical * scale) * 0.5f;
    const float left = float(insets.left), top = float(insets.top);
    const float width = logical.x - float(insets.left) - float(insets.right);
    const float height = logical.y - float(insets.top) - float(insets.bottom);
    if (width <= 0.0f || height <= 0.0f) return {};
    // Whole pixels: the native view sits on the pixel grid.
    const float x0 = std::round(border.x + left * scale), y0 = std::round(border.y + top * scale);
    // Both edges are rounded and the size is their difference, so the right and bottom edges stay
    // within half a pixel of their exact place.
    const float x1 = std::round(border.x + (left + width) * scale), y1 = std::round(border.y + (top + height) * scale);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool WebView::open() {
    if (backend_) return true;
    if (!IsAvailable()) {
        Log::Warning("no web view on this platform: " + Log::EscapeControls(url_.substr(0, 200)) + " is not shown");
        return false;
    }
    backend_ = InstalledPlatform().create(*this);
    if (!backend_) {
        Log::Warning("the web view could not be made: " + Log::EscapeControls(url_.substr(0, 200)) + " is not shown");
        return false;
    }
    // A new native view counts as not shown: Load alone opens it without showing it, and Show
    // makes it visible.
    shown_ = false;
    lastDrawable_ = {0, 0};
    applyFrame();
    return true;
}

void WebView::applyFrame() {
    if (!backend_) return;
    const glm::vec2 logical = LogicalScreen();
    // A square screen counts as portrait.
    applyFrame(OnInsetsForScreenOrientation ? OnInsetsForScreenOrientation(*this, logical.x > logical.y ? Landscape : Portrait)
                                            : insets_);
}

void WebView::applyFrame(const EdgeInsets& insets) {
    if (!backend_) return;
    const glm::vec2 logical = LogicalScreen();
    // Remembered so that Update can tell when the frame is out of date.
    lastDrawable_ = backend_->DrawableSize();
    lastLogical_ = logical;
    backend_->SetFrame(FrameFor(insets, logical, glm::vec2(lastDrawable_)));
}

bool WebView::Show(float) {
    if (!open()) return false;
    shown_ = true;
    backend_->SetVisible(true);
    return true;
}

void WebView::Hide() {
    shown_ = false;
    if (backend_) backend_->SetVisible(false);
}

bool WebView::Load() {
    if (!open()) return false;
    backend_->Load(url_);
    return true;
}

void WebView::EvaluateJavaScript(const std::string& script) {
    if (backend_) backend_->EvaluateJavaScript(script);
}

void WebView::Done() {
    if (!backend_ || closing_) return;
    // The flag stops a handler that itself calls Done from recursing. The backend is tested again
    // afterwards, because the handler may have destroyed the view.
    closing_ = true;
    const bool close = !OnShouldClose || OnShouldClose(*this);
    closing_ = false;
    if (!close || !backend_) return;
    backend_->SetVisible(false);
    shown_ = false;
    retired_ = std::move(backend_);
}

void WebView::SetInsets(const EdgeInsets& insets) {
    insets_ = insets;
    // Takes effect at once when the view is open, without asking the orientation handler; a later
    // resize does ask that handler when there is one.
    applyFrame(insets);
}

std::string WebView::CurrentUrl() const { return backend_ ? backend_->CurrentUrl() : std::string(); }

void WebView::BackendLoadBegin(const std::string& url) { OnLoadBegin.Invoke(*this, url); }

void WebView::BackendLoadFinished(bool success, const std::string& url) { OnLoadComplete.Invoke(*this, success, url); }

bool WebView::BackendNavigation(const std::string& url) {
    const WebViewMessage message = WebViewMessage::Parse(url);
    // Registered schemes come first, so a message does not need to pass AllowNavigation.
    if (!message.scheme.empty() && HasScheme(message.scheme)) {
        OnReceivedMessage.Invoke(*this, message);
        return true;
    }
    if (message.scheme == "about" || !AllowNavigation || AllowNavigation(url)) return false;
    Log::Warning("the web view does not go to " + Log::EscapeControls(url.substr(0, 200)));
    return true;
}

void WebView::Update() {
    // The Step in which the old view may have been closed has returned by now, so the view can be
    // deleted.
    retired_.reset();
    if (!backend_) return;
    backend_->Step();
    // The step may have closed the view.
    if (!backend_) return;
    // The window was resized, or the logical frame changed its letterbox.
    if (backend_->DrawableSize() != lastDrawable_ || LogicalScreen() != lastLogical_) applyFrame();
}

void WebView::OnDestroy() {
    backend_.reset();
    retired_.reset();
}

RecordingWebViewBackend::RecordingWebViewBackend(WebView& view, std::shared_ptr<Record> record)
    : view_(view), record_(std::move(record)) {
    record_->destroyed = false;
}

RecordingWebViewBackend::~RecordingWebViewBackend() {
    record_->visible = false;
    record_->destroyed = true;
}

WebView::Platform RecordingWebViewBackend::MakePlatform(std::shared_ptr<Record> record) {
    WebView::Platform platform;
    platform.available = [] { return true; };
    platform.create = [record](WebView& view) -> std::unique_ptr<WebViewBackend> {
        return std::make_unique<RecordingWebViewBackend>(view, record);
    };
    return platform;
}

void RecordingWebViewBackend::Load(const std::string& url) {
    record_->loads.push_back(url);
    // Set before the view is told, so a listener that asks for CurrentUrl sees the new address.
    // The end of the load is not reported here; a test calls BackendLoadFinished itself.
    current_ = url;
    view_.BackendLoadBegin(url);
}

void RecordingWebViewBackend::Navigate(const std::string& url) {
    if (view_.BackendNavigation(url)) return;
    Load(url);
}

} // namespace engine
