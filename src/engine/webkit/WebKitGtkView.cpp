/*
 * Shows a WebKitGTK page inside the game's SDL window on X11. InstallPlatform hands WebView the
 * two functions it needs; each created backend puts the page in a GTK popup and reparents that
 * into the game's X window. No GTK main loop runs here: Step works off pending GLib events, and
 * the page's signals (loads, navigations, close) arrive from there in static callbacks that pass
 * them on to the view. Frames come in drawable pixels and are converted to window pixels.
 */
#include "engine/webkit/WebKitGtkView.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/system/Log.h"
#include "engine/web/WebView.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

namespace engine {

namespace {

// GTK opens the display once per process; a failure is kept. GTK leaves the
// process's locale alone: the game reads and writes numbers in the C locale.
bool GtkReady() {
    static const bool ready = [] {
        // Has to come before gtk_init_check, which otherwise sets the locale from the environment.
        gtk_disable_setlocale();
        // The page's window is handed to Xlib by its X id, which needs GDK's X11 backend.
        gdk_set_allowed_backends("x11");
        if (!gtk_init_check(nullptr, nullptr)) {
            Log::Warning("GTK could not open the display: no web view");
            return false;
        }
        return true;
    }();
    return ready;
}

SDL_Window* GameWindow() {
    RenderSystem* system = RenderSystem::Current();
    if (!system || system->Device().IsHeadless()) return nullptr;
    return system->Device().Window();
}

bool X11WindowOf(SDL_Window* window, unsigned long& xid) {
    if (!window) return false;
    SDL_SysWMinfo info;
    // SDL reads the version from the struct before it fills the rest, so it must be set first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    xid = static_cast<unsigned long>(info.info.x11.window);
    return true;
}

void FinishWithError(WebKitURISchemeRequest* request, gpointer) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_SUPPORTED, "handled by the game");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
}

class WebKitBackend final : public WebViewBackend {
public:
    WebKitBackend(WebView& view, SDL_Window* game, unsigned long parent) : view_(view), game_(game) {
        // The page's schemes reach the game as messages; a request that gets
        // past the navigation check ends in an error, never elsewhere.
        static std::set<std::string> registered;
        WebKitWebContext* context = webkit_web_context_get_default();
        for (const char* scheme : {"close", "browser"}) {
            // The default context outlives a single view, so a scheme is registered for the first
            // backend only; the static set remembers that for the later ones.
            if (registered.insert(scheme).second)
                webkit_web_context_register_uri_scheme(context, scheme, &FinishWithError, nullptr, nullptr);
        }
        // A popup is not managed by the window manager, which would otherwise place and frame the
        // window before it is reparented.
        window_ = gtk_window_new(GTK_WINDOW_POPUP);
        web_ = webkit_web_view_new();
        WebKitSettings* settings = webkit_web_view_get_settings(WEBKIT_WEB_VIEW(web_));
        webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
        webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
        webkit_settings_set_enable_developer_extras(settings, FALSE);
        gtk_container_add(GTK_CONTAINER(window_), web_);
        g_signal_connect(web_, "load-changed", G_CALLBACK(&WebKitBackend::LoadChanged), this);
        g_signal_connect(web_, "load-failed", G_CALLBACK(&WebKitBackend::LoadFailed), this);
        g_signal_connect(web_, "decide-policy", G_CALLBACK(&WebKitBackend::DecidePolicy), this);
        g_signal_connect(web_, "close", G_CALLBACK(&WebKitBackend::PageClosed), this);
        // The X window exists only once the widget is realized; without this there would be
        // nothing to reparent.
        gtk_widget_realize(window_);
        // The page's window becomes a child of the game's: it moves with it
        // and its position is in the game window's pixels.
        GdkWindow* gdkWindow = gtk_widget_get_window(window_);
        Display* display = GDK_DISPLAY_XDISPLAY(gdk_window_get_display(gdkWindow));
        XReparentWindow(display, GDK_WINDOW_XID(gdkWindow), static_cast<::Window>(parent), 0, 0);
        XFlush(display);
    }

    ~WebKitBackend() override {
        // Done first, because destroying the widgets can emit signals, and those would reach a
        // view that is letting go of this backend.
        g_signal_handlers_disconnect_by_data(web_, this);
        gtk_widget_destroy(window_);
        // Let GTK finish the destruction now rather than at the next view.
        for (int i = 0; i < 50 && g_main_context_iteration(nullptr, FALSE); ++i) {
        }
    }

    glm::ivec2 DrawableSize() const override {
        int width = 0, height = 0;
        if (SDL_Renderer* renderer = SDL_GetRenderer(game_)) SDL_GetRendererOutputSize(renderer, &width, &height);
        else SDL_GetWindowSize(game_, &width, &height);
        return {width, height};
    }

    void SetFrame(const Rect& frame) override {
        // Drawable pixels to the window's own (the same on X11 without scaling).
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(game_, &windowWidth, &windowHeight);
        const glm::ivec2 drawable = DrawableSize();
        // Example: a window 720 wide with a drawable 1440 wide gives sx = 0.5, so a frame at x =
        // 100 with width 600 becomes x = 50 with width 300. A drawable of zero size leaves the
        // scale at 1.
        const float sx = drawable.x > 0 ? float(windowWidth) / float(drawable.x) : 1.0f;
        const float sy = drawable.y > 0 ? float(windowHeight) / float(drawable.y) : 1.0f;
        frame_ = {std::round(frame.x * sx), std::round(frame.y * sy), std::round(frame.width * sx),
                  std::round(frame.height * sy)};
        // Nothing can be shown in an empty frame. The visible_ flag is left as it is, so the next
        // frame with an area brings the page back.
        if (frame_.Empty()) {
            gtk_widget_hide(window_);
            return;
        }
        // Set before the resize: a GTK window does not shrink below its child's size request, so
        // an older, larger request would hold it open.
        gtk_widget_set_size_request(web_, int(frame_.width), int(frame_.height));
        gtk_window_resize(GTK_WINDOW(window_), int(frame_.width), int(frame_.height));
        gtk_window_move(GTK_WINDOW(window_), int(frame_.x), int(frame_.y));
        if (visible_) gtk_widget_show_all(window_);
    }

    void SetVisible(bool visible) override {
        visible_ = visible;
        if (visible && !frame_.Empty()) gtk_widget_show_all(window_);
        else gtk_widget_hide(window_);
    }

    void Load(const std::string& url) override { webkit_web_view_load_uri(WEBKIT_WEB_VIEW(web_), url.c_str()); }

    void EvaluateJavaScript(const std::string& script) override {
        // Without a callback the script runs unobserved: neither its result nor an error comes
        // back.
        webkit_web_view_evaluate_javascript(WEBKIT_WEB_VIEW(web_), script.c_str(), gssize(script.size()), nullptr,
                                            nullptr, nullptr, nullptr, nullptr);
    }

    std::string CurrentUrl() const override {
        const char* uri = webkit_web_view_get_uri(WEBKIT_WEB_VIEW(web_));
        return uri ? uri : "";
    }

    void Step() override {
        // Bounded: a busy page cannot hold the game's frame.
        for (int i = 0; i < 200 && g_main_context_iteration(nullptr, FALSE); ++i) {
        }
    }

private:
    static void LoadChanged(WebKitWebView* web, WebKitLoadEvent event, gpointer self) {
        auto& backend = *static_cast<WebKitBackend*>(self);
        const char* uri = webkit_web_view_get_uri(web);
        if (event == WEBKIT_LOAD_STARTED) {
            // The flag covers one load: cleared at its start, set by LoadFailed, and read at the
            // finish, which WebKit also signals after a failure.
            backend.failed_ = false;
            backend.view_.BackendLoadBegin(uri ? uri : "");
        } else if (event == WEBKIT_LOAD_FINISHED) {
            backend.view_.BackendLoadFinished(!backend.failed_, uri ? uri : "");
        }
    }

    static gboolean LoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer self) {
        static_cast<WebKitBackend*>(self)->failed_ = true;
        Log::Warning(std::string("the web view could not load ") + (uri ? uri : "") + ": " +
                     (error && error->message ? error->message : "unknown error"));
        // FALSE lets WebKit go on with its own error handling.
        return FALSE;
    }

    static gboolean DecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                 gpointer self) {
        // A response decision is not a navigation decision, so the cast below would not fit it;
        // FALSE leaves it to WebKit's default.
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
        auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
        WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
        WebKitURIRequest* request = webkit_navigation_action_get_request(action);
        const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
        const std::string url = uri ? uri : "";
        // A new window of the page: none opens; its address is checked as
        // one of the page's own navigations would be.
        if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
            webkit_policy_decision_ignore(decision);
            // The result does not matter, since the window is refused either way; the call is made
            // so that a link such as close: still reaches the game as a message.
            static_cast<WebKitBackend*>(self)->view_.BackendNavigation(url);
            return TRUE;
        }
        if (static_cast<WebKitBackend*>(self)->view_.BackendNavigation(url)) {
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        return FALSE;
    }

    // Done only retires this backend, so it still exists while WebKit's signal unwinds.
    static void PageClosed(WebKitWebView*, gpointer self) { static_cast<WebKitBackend*>(self)->view_.BackendCloseRequested(); }

    WebView& view_;
    SDL_Window* game_ = nullptr;
    GtkWidget* window_ = nullptr;
    GtkWidget* web_ = nullptr;
    Rect frame_;
    bool visible_ = false;
    bool failed_ = false;
};

} // namespace

bool WebKitGtkView::Available() {
    unsigned long xid = 0;
    // The window is tested first, so GTK is not started for a game without an X11 window.
    return X11WindowOf(GameWindow(), xid) && GtkReady();
}

void WebKitGtkView::InstallPlatform() {
    WebView::Platform platform;
    platform.available = &WebKitGtkView::Available;
    platform.create = [](WebView& view) -> std::unique_ptr<WebViewBackend> {
        SDL_Window* game = GameWindow();
        unsigned long xid = 0;
        // The X id is needed here in any case, so both conditions are tested again. Null makes the
        // view's open fail with a warning.
        if (!X11WindowOf(game, xid) || !GtkReady()) return nullptr;
        return std::make_unique<WebKitBackend>(view, game, xid);
    };
    WebView::SetPlatform(std::move(platform));
}

} // namespace engine
