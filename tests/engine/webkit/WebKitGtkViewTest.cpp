// The WebKitGTK web view in a real SDL window (run under Xvfb): the page sits
// in a child window over the inset frame, its messages arrive and closing
// destroys the child.

#include "engine/webkit/WebKitGtkView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/web/WebView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Last: X11's headers define short macro names.
#include <SDL.h>
#include <SDL_syswm.h>
#include <glib.h>

namespace engine {
namespace {

struct ChildGeometry {
    int count = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0;
    bool mapped = false;
};

// The X children of the game's window and the first one's place.
ChildGeometry ChildrenOf(SDL_Window* window) {
    ChildGeometry geometry;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return geometry;
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    XQueryTree(info.info.x11.display, info.info.x11.window, &root, &parent, &children, &count);
    geometry.count = int(count);
    if (count > 0) {
        ::Window r = 0;
        unsigned border = 0, depth = 0;
        XGetGeometry(info.info.x11.display, children[0], &r, &geometry.x, &geometry.y, &geometry.width, &geometry.height,
                     &border, &depth);
        XWindowAttributes attributes;
        XGetWindowAttributes(info.info.x11.display, children[0], &attributes);
        geometry.mapped = attributes.map_state == IsViewable;
    }
    if (children) XFree(children);
    return geometry;
}

class WebKitGtkViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (ctest runs this under xvfb-run)";
        device = RenderDevice::Create({.logicalWidth = 800, .logicalHeight = 480, .windowWidth = 800,
                                       .windowHeight = 480, .vsync = false});
        ASSERT_TRUE(device);
        renderer = std::make_unique<RenderSystem>(*device);
        renderer->Attach(engine);
        WebKitGtkView::InstallPlatform();
    }
    void TearDown() override {
        WebView::ClearPlatform();
        renderer.reset();
        device.reset();
    }
    // Frames until `done`, waiting on GLib's events in between (a page loads in
    // WebKit's own processes); at most 60 s of real time.
    bool RunUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        const guint wake = g_timeout_add(20, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
        bool reached = false;
        while (!(reached = done()) && std::chrono::steady_clock::now() < end) {
            g_main_context_iteration(nullptr, TRUE);
            engine.Frame(1.0 / 60.0);
        }
        g_source_remove(wake);
        return reached;
    }

    Engine engine;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<RenderSystem> renderer;
};

TEST_F(WebKitGtkViewTest, APageInsetIntoTheWindowSendsItsMessagesAndClosingDestroysItsWindow) {
    ASSERT_TRUE(WebView::IsAvailable()) << "an X11 window under GDK's X11 backend";
    WebView* view = GameObject::Create("web")->AddComponent<WebView>();
    std::vector<std::string> messages;
    bool loaded = false;
    view->RegisterScheme("close");
    view->RegisterScheme("browser");
    view->OnLoadComplete.Add([&](WebView&, bool success, const std::string&) { loaded = loaded || success; });
    view->OnReceivedMessage.Add([&](WebView& v, const WebViewMessage& message) {
        messages.push_back(message.rawMessage);
        if (message.scheme == "close") v.Done();
    });
    view->SetInsets({80, 100, 50, 100});
    // The page asks for a link outside, then to close; the first navigation
    // goes nowhere, so the page is still there for the second.
    view->SetUrl("data:text/html,<html><body style='background:%23c33'><script>"
                 "location.href='browser:open?url=https://a/b';"
                 "setTimeout(function(){location.href='close:';},300);</script></body></html>");
    ASSERT_TRUE(view->Show());
    ASSERT_TRUE(view->Load());
    ASSERT_TRUE(RunUntil([&] { return loaded && ChildrenOf(device->Window()).mapped; })) << "the page loads and shows";
    // GTK left the process's locale as it was (ctest sets LANG=C.UTF-8).
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C") << "numbers stay in the C locale";
    const ChildGeometry shown = ChildrenOf(device->Window());
    EXPECT_EQ(shown.count, 1) << "the page's window is a child of the game's";
    EXPECT_EQ(shown.x, 100);
    EXPECT_EQ(shown.y, 80);
    EXPECT_EQ(shown.width, 600u);
    EXPECT_EQ(shown.height, 350u);
    ASSERT_TRUE(RunUntil([&] { return !view->IsOpen(); })) << "the page's close: message";
    EXPECT_EQ(messages, (std::vector<std::string>{"browser:open?url=https://a/b", "close:"}));
    ASSERT_TRUE(RunUntil([&] { return ChildrenOf(device->Window()).count == 0; })) << "the child window is gone";
}

} // namespace
} // namespace engine
