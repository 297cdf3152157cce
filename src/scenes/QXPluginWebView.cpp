// The account plug-in's embedded web view.

#include "scenes/QXPlugin.h"

#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"
#include "scenes/WebViewAddress.h"

#include <cmath>
#include <exception>

namespace game {

namespace {

constexpr float ShowSeconds = 0.4f;

int RoundHalfEven(float value) { return int(std::nearbyint(value)); }

} // namespace

bool QXPlugin::IsSupportWebView() { return engine::WebView::IsAvailable(); }

// Turns a rectangle measured from the screen's bottom left corner into distances from the four
// edges, in the order top, left, bottom, right. On a 1280 by 720 screen the corners (100, 40) and
// (1200, 650) give 70, 100, 40 and 80.
engine::EdgeInsets QXPlugin::InsetsOfScreenRect(glm::vec2 bottomLeft, glm::vec2 topRight, glm::vec2 screen) {
    return {RoundHalfEven(screen.y - topRight.y), RoundHalfEven(bottomLeft.x), RoundHalfEven(bottomLeft.y),
            RoundHalfEven(screen.x - topRight.x)};
}

engine::EdgeInsets QXPlugin::GetInsetViewSize(const engine::UIWidget& wgWebViewObj) {
    // The UI is drawn by the main UI camera; its screen is the logical one.
    const engine::UICamera* camera = engine::UICamera::Main();
    const auto corners = wgWebViewObj.WorldCorners();
    if (!camera) {
        Log::Warn("QXPlugin: no UI camera draws the web view's widget; the view covers the screen");
        return {};
    }
    // Corners 0 and 2 are the opposite ones that span the rectangle: bottom left and top right.
    return InsetsOfScreenRect(camera->WorldToScreen(corners[0]), camera->WorldToScreen(corners[2]), camera->ScreenSize());
}

void QXPlugin::RunWebViewWithInsets(const std::string& url, const engine::UIWidget* widget,
                                    const cbWebViewClose& onLoadComplete, const cbWebViewClose& onClosed) {
    if (!widget) {
        Log::Warn("QXPlugin: the web view's widget is missing; {0} is not opened", url);
        return;
    }
    RunWebViewWithInsets(url, GetInsetViewSize(*widget), onLoadComplete, onClosed, false);
}

void QXPlugin::RunWebViewWithInsets(const std::string& url, const std::optional<engine::EdgeInsets>& insets,
                                    const cbWebViewClose& onLoadComplete, const cbWebViewClose& onClosed,
                                    bool showToolBar) {
    if (!insets) {
        Log::Warn("QXPlugin: the web view's insets are missing; {0} is not opened", url);
        return;
    }
    // Stored before the view opens, because OnInsetsForScreenOreitation answers from this field
    // whenever the view asks for its insets.
    _webViewInsets = *insets;
    RunWebView(url, onLoadComplete, onClosed, showToolBar);
}

engine::WebView& QXPlugin::WebViewComponent() {
    engine::GameObject& object = GetGameObject();
    // An existing component is reused as it stands. The handlers below are attached only when it
    // is created, so opening the view again does not attach them twice.
    if (engine::WebView* view = object.GetComponent<engine::WebView>()) return *view;
    engine::WebView* view = object.AddComponent<engine::WebView>();
    // The plug-in's own handlers, for the component's life.
    view->OnLoadBegin.Add([this](engine::WebView& webView, const std::string& loadingUrl) {
        InnerLoadBegin(webView, loadingUrl);
    });
    view->OnReceivedMessage.Add([this](engine::WebView& webView, const engine::WebViewMessage& message) {
        InnerReceivedMessage(webView, message);
    });
    view->AllowNavigation = [](const std::string& url) { return WebViewAddress::IsAllowed(url); };
    view->OnShouldClose = [this](engine::WebView& webView) { return OnWebViewShouldClose(webView); };
    view->OnInsetsForScreenOrientation = [this](engine::WebView& webView, int orientation) {
        return OnInsetsForScreenOreitation(webView, orientation);
    };
    return *view;
}

void QXPlugin::RunWebView(const std::string& url, const cbWebViewClose& onLoadComplete, const cbWebViewClose& onClosed,
                          bool) {
    // The pages check their addresses; the plug-in does too, for any caller.
    if (!WebViewAddress::Accept("QXPlugin", url)) return;
    try {
        // With a view already open, only its address changes: the callbacks of this call are not
        // registered, and those of the first call stay.
        engine::WebView* view = _webViewInstance.Get();
        if (!view) {
            view = &WebViewComponent();
            if (onLoadComplete)
                loadCompleteId_ =
                    view->OnLoadComplete.Add([onLoadComplete](engine::WebView&, bool, const std::string&) { onLoadComplete(); });
            if (onClosed) cbClose.push_back(onClosed);
        }
        view->SetUrl(url);
        // These two schemes are the ones InnerReceivedMessage acts on; a new one has to be added
        // in both places.
        view->RegisterScheme("close");
        view->RegisterScheme("browser");
        // Load runs only when Show has succeeded.
        if (!view->Show(ShowSeconds) || !view->Load()) {
            // No native view could be made: nothing is open.
            if (!_webViewInstance) {
                // Takes back what this call registered. Otherwise the next attempt would add its
                // callbacks to these, and one closing would run both sets. A view that was already
                // open keeps its callbacks.
                view->OnLoadComplete.Remove(loadCompleteId_);
                loadCompleteId_ = 0;
                cbClose.clear();
            }
            return;
        }
        // Set only after both steps succeeded: every other method here takes this reference to
        // mean that a view is open.
        _webViewInstance = view;
        webViewCovered_ = false;
    } catch (const std::exception& error) {
        Log::Warn("QXPlugin: the web view failed: {0}", error.what());
    }
}

void QXPlugin::RunWebViewWithJS(const std::string& javascript, const cbWebViewClose&) {
    if (engine::WebView* view = _webViewInstance.Get()) view->EvaluateJavaScript(javascript);
}

void QXPlugin::DestroyWebView() {
    // The reference is not cleared here; that happens in OnWebViewShouldClose when the view asks
    // whether it may close.
    if (engine::WebView* view = _webViewInstance.Get()) view->Done();
}

// Hides the open view while one of the covering panels exists and shows it again afterwards. It
// acts on changes only: the step that first finds a panel calls Hide, and later steps return early
// until no panel is left.
void QXPlugin::StepWebView() {
    engine::WebView* view = _webViewInstance.Get();
    if (!view) {
        // Forgets the covered state with the view, so that it does not carry over to the next one.
        webViewCovered_ = false;
        return;
    }
    bool covered = false;
    for (const char* panel : WebViewCoveringPanels) covered = covered || engine::GameObject::Find(panel) != nullptr;
    if (covered == webViewCovered_) return;
    webViewCovered_ = covered;
    if (covered) view->Hide();
    else view->Show(ShowSeconds);
}

void QXPlugin::OnApplicationPause(bool paused) {
    // A pause closes the view only while the news panel exists; otherwise it stays open.
    if (paused && engine::GameObject::Find("Panel_news")) DestroyWebView();
}

void QXPlugin::ForceSetWebViewInset(int, const engine::EdgeInsets& inset) {
    if (engine::WebView* view = _webViewInstance.Get()) view->SetInsets(inset);
}

void QXPlugin::InnerLoadBegin(engine::WebView& webView, const std::string&) {
    Log::Info("QXPlugin: web view loads {0}", webView.CurrentUrl());
}

void QXPlugin::InnerReceivedMessage(engine::WebView&, const engine::WebViewMessage& message) {
    Log::Info("======== {0}", message.rawMessage);
    if (message.scheme == "close") {
        DestroyWebView();
    } else if (message.scheme == "browser") {
        // The last "url=" counts, and everything after its four characters is the address,
        // including any further parameters.
        const std::size_t at = message.rawMessage.rfind("url=");
        if (at == std::string::npos) {
            Log::Warn("QXPlugin: a browser message without an address opens nothing");
            return;
        }
        // This view points into the message's own text, so it must not be kept beyond the handler.
        const std::string_view address = std::string_view(message.rawMessage).substr(at + 4);
        // The address comes from the page, so it is checked before it leaves the game.
        if (!engine::ExternalUrl::IsSafeToOpen(address)) {
            Log::Warn("QXPlugin: a page asked to open {0} outside; only http and https addresses open", std::string(address));
            return;
        }
        OpenInBrowser(address);
    }
}

// Both known orientations get the same stored insets; any other value gets empty ones.
engine::EdgeInsets QXPlugin::OnInsetsForScreenOreitation(engine::WebView&, int orientation) const {
    if (orientation == engine::WebView::Portrait || orientation == engine::WebView::Landscape) return _webViewInsets;
    return {};
}

// Ends the open view and lets it close; a view that is not the open one is refused and changes
// nothing.
bool QXPlugin::OnWebViewShouldClose(engine::WebView& webView) {
    if (&webView != _webViewInstance.Get()) return false;
    // Cleared before anyone is told, so listeners and callbacks already find no open view, and a
    // repeated request for the same view returns false above.
    _webViewInstance.Reset();
    // The component outlives this session, so the old load callback would otherwise fire again for
    // the next page.
    webView.OnLoadComplete.Remove(loadCompleteId_);
    loadCompleteId_ = 0;
    Log::Info("web view closed");
    OnError.Invoke("on WebView Close", nullptr);
    std::vector<cbWebViewClose> callbacks;
    // The list is emptied before the calls: a callback that opens another page adds to cbClose,
    // which must not change the vector being walked.
    callbacks.swap(cbClose);
    for (const cbWebViewClose& callback : callbacks) callback();
    return true;
}

} // namespace game
