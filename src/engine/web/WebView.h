#pragma once

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/render/Rect.h"

#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class WebView;

// Distances of a view from the top, left, bottom and right edges of the
// logical screen, in logical pixels.
struct EdgeInsets {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool operator==(const EdgeInsets&) const = default;
};

// A page's word to the game: a navigation to an address of a scheme that the
// view was told to catch ("close:", "browser:open?url=..."), taken apart.
struct WebViewMessage {
    std::string rawMessage;
    std::string scheme;
    std::string path;
    std::map<std::string, std::string> args;

    // Scheme before the first ':', path up to '?', then key=value pairs
    // split at '&' (a key without '=' has an empty value; values are kept
    // as written).
    static WebViewMessage Parse(std::string_view url);
};

// The native side of one open view: a page over a rectangle of the window.
// The view component drives it and hears back from it through the
// component's Backend* calls, on the main thread.
class WebViewBackend {
public:
    virtual ~WebViewBackend() = default;
    // The window's drawable size in pixels (the view's frame is worked out in it).
    virtual glm::ivec2 DrawableSize() const = 0;
    // Where the page sits: drawable pixels from the top-left.
    virtual void SetFrame(const Rect& frame) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void Load(const std::string& url) = 0;
    virtual void EvaluateJavaScript(const std::string& script) = 0;
    virtual std::string CurrentUrl() const = 0;
    // Lets the native toolkit handle its events; once per frame.
    virtual void Step() {}
};

// The game's embedded web view: a component that opens a native page over a
// rectangle of the window, inset from the screen's edges. Pages talk back by
// navigating to the schemes registered on the view; such a navigation goes
// no further and arrives as a message. Done() asks the should-close handler
// and, when it agrees, hides and destroys the native view (the component
// stays, closed, and opens again at the next Load).
//
// Which native view is used is the platform's choice, made once at start-up
// with SetPlatform; without one the platform has no web view and Load does
// nothing but say so. Tests install a recording platform.
class WebView final : public Component {
public:
    enum Orientation { Portrait = 0, Landscape = 1 };

    struct Platform {
        // Whether a view can be opened now (a window of the right kind exists).
        std::function<bool()> available;
        std::function<std::unique_ptr<WebViewBackend>(WebView&)> create;
    };
    static void SetPlatform(Platform platform);
    static void ClearPlatform();
    static bool IsAvailable();

    ListenerList<WebView&, bool /*success*/, const std::string& /*url*/> OnLoadComplete;
    ListenerList<WebView&, const std::string& /*url*/> OnLoadBegin;
    ListenerList<WebView&, const WebViewMessage&> OnReceivedMessage;
    // Asked when the view is to close; false keeps it open. None: it closes.
    std::function<bool(WebView&)> OnShouldClose;
    // The insets for an orientation, asked when the view opens and when the
    // window or the logical frame changes; none: the insets set last.
    std::function<EdgeInsets(WebView&, int orientation)> OnInsetsForScreenOrientation;

    // Which addresses the page may go to (its own links included); none:
    // any. A refused navigation goes nowhere and is logged. "about:" pages
    // (WebKit's blank frames) always pass.
    std::function<bool(const std::string&)> AllowNavigation;

    void RegisterScheme(const std::string& scheme) { schemes_.insert(scheme); }
    bool HasScheme(const std::string& scheme) const { return schemes_.count(scheme) != 0; }
    void SetUrl(const std::string& url) { url_ = url; }
    const std::string& Url() const { return url_; }
    // Shows the view (opening the native one when needed) over `seconds`;
    // this platform shows at once.
    bool Show(float seconds = 0.0f);
    void Hide();
    // Opens the native view when needed and loads the URL set.
    bool Load();
    void EvaluateJavaScript(const std::string& script);
    // The view is done: asks OnShouldClose, then closes.
    void Done();
    void SetInsets(const EdgeInsets& insets);
    const EdgeInsets& Insets() const { return insets_; }
    std::string CurrentUrl() const;
    bool IsOpen() const { return backend_ != nullptr; }
    bool IsShown() const { return backend_ != nullptr && shown_; }
    WebViewBackend* Backend() const { return backend_.get(); }

    // The rectangle, in drawable pixels from the top-left, that insets on the
    // logical screen cover in a window of `drawable` pixels that shows the
    // logical screen scaled to fit and letterboxed. Empty when the insets
    // leave nothing.
    static Rect FrameFor(const EdgeInsets& insets, glm::vec2 logical, glm::vec2 drawable);

    // From the backend.
    void BackendLoadBegin(const std::string& url);
    void BackendLoadFinished(bool success, const std::string& url);
    // A navigation the page starts; true when it is to go no further (it
    // was a message, or an address the view does not go to).
    bool BackendNavigation(const std::string& url);
    // The native view asks to close (its window was closed).
    void BackendCloseRequested() { Done(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool open();
    // The frame of the insets that the orientation handler gives (else the
    // ones set last), or of the given ones.
    void applyFrame();
    void applyFrame(const EdgeInsets& insets);

    static glm::vec2 LogicalScreen();

    std::unique_ptr<WebViewBackend> backend_;
    // A closed native view, destroyed at the next frame: it may be the one
    // whose event closed it, still on the stack.
    std::unique_ptr<WebViewBackend> retired_;
    std::set<std::string> schemes_;
    std::string url_;
    EdgeInsets insets_;
    bool shown_ = false;
    bool closing_ = false;
    glm::ivec2 lastDrawable_{0, 0};
    glm::vec2 lastLogical_{0.0f, 0.0f};
};

// The test platform: records what a view would show (its frames, visibility,
// loads and scripts) instead of showing it, and lets a test play the page's
// side (navigations, load ends, the window's close).
class RecordingWebViewBackend final : public WebViewBackend {
public:
    struct Record {
        std::vector<std::string> loads;
        std::vector<std::string> scripts;
        std::vector<Rect> frames;
        bool visible = false;
        bool destroyed = false;
        glm::ivec2 drawable{720, 1280};
    };
    RecordingWebViewBackend(WebView& view, std::shared_ptr<Record> record);
    ~RecordingWebViewBackend() override;
    // A platform whose views write into `record` (one record for the views
    // made one after another: a closed view marks it destroyed).
    static WebView::Platform MakePlatform(std::shared_ptr<Record> record);

    glm::ivec2 DrawableSize() const override { return record_->drawable; }
    void SetFrame(const Rect& frame) override { record_->frames.push_back(frame); }
    void SetVisible(bool visible) override { record_->visible = visible; }
    void Load(const std::string& url) override;
    void EvaluateJavaScript(const std::string& script) override { record_->scripts.push_back(script); }
    std::string CurrentUrl() const override { return current_; }

    // The page navigates: a message goes to the view, anything else loads.
    void Navigate(const std::string& url);

private:
    WebView& view_;
    std::shared_ptr<Record> record_;
    std::string current_;
};

} // namespace engine
