// The account plug-in's web view over the recording platform: what it would
// show, the page's messages and the close path.

#include "scenes/QXPlugin.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::EdgeInsets;
using engine::RecordingWebViewBackend;

// Each test gets a plug-in whose web view runs on a recording platform. What the view does lands
// in `record`, browser openings in `opened`, and the callbacks and errors in `heard` and `errors`,
// so most checks compare whole lists and would notice an extra call.
class QXPluginWebViewTest : public ::testing::Test {
protected:
    QXPluginWebViewTest() {
        QXPlugin::ResetStatics();
        engine::WebView::SetPlatform(RecordingWebViewBackend::MakePlatform(record));
        // This replacement opener captures the fixture, so the destructor has to put the real one
        // back before the fixture is gone.
        QXPlugin::OpenInBrowser = [this](std::string_view url) {
            opened.emplace_back(url);
            return true;
        };
        plugin = QXPlugin::Instance();
        // The suffix turns a non-null reply into part of the text; comparing with the bare message
        // then proves that no reply came along.
        plugin->OnError.Add([this](const std::string& msg, const nlohmann::json* reply) {
            errors.push_back(msg + (reply ? " with a reply" : ""));
        });
    }
    // The frame runs after Untouch but before ClearPlatform, so work left for a frame still finds
    // the recording platform in place.
    ~QXPluginWebViewTest() override {
        QXPlugin::Untouch();
        engine.Frame(1.0 / 30.0);
        QXPlugin::OpenInBrowser = &engine::ExternalUrl::Open;
        engine::WebView::ClearPlatform();
        QXPlugin::ResetStatics();
    }
    // Call this only while a view is open: after a close WebViewInstance() is null and would be
    // dereferenced here. The cast holds because the constructor installed the recording platform.
    RecordingWebViewBackend& Page() {
        return *static_cast<RecordingWebViewBackend*>(plugin->WebViewInstance()->Backend());
    }
    // The insets stand in the order top, left, bottom, right, so this leaves 10 free above and 20
    // below. `who` is captured by value, since the callbacks run long after this call has
    // returned.
    void Open(const std::string& url, const std::string& who) {
        plugin->RunWebViewWithInsets(url, EdgeInsets{10, 0, 20, 0}, [this, who] { heard.push_back(who + " loaded"); },
                                     [this, who] { heard.push_back(who + " closed"); }, false);
    }

    engine::Engine engine;
    // Filled by its member initialiser, so it already exists when the constructor body hands it to
    // MakePlatform.
    std::shared_ptr<RecordingWebViewBackend::Record> record = std::make_shared<RecordingWebViewBackend::Record>();
    QXPlugin* plugin = nullptr;
    std::vector<std::string> heard, errors, opened;
};

TEST_F(QXPluginWebViewTest, ThePageClosesTheViewAndTheFirstOpenersCallbacksRunOnce) {
    EXPECT_TRUE(QXPlugin::IsSupportWebView());
    Open("https://news.example/1", "first");
    ASSERT_NE(plugin->WebViewInstance(), nullptr);
    EXPECT_TRUE(record->visible);
    // The top inset of 10 gives y = 10, and the height is 1280 - 10 - 20 = 1250; with no side
    // insets the width stays 720.
    EXPECT_EQ(record->frames.back(), (engine::Rect{0, 10, 720, 1250})) << "the kept insets, on the 720 x 1280 screen";
    // A second opening only gives the open view its address.
    Open("https://news.example/2", "second");
    EXPECT_EQ(record->loads, (std::vector<std::string>{"https://news.example/1", "https://news.example/2"}));
    plugin->WebViewInstance()->BackendLoadFinished(true, "https://news.example/2");
    // No frame runs between this message and the checks below: the instance is gone as soon as the
    // page has sent it.
    Page().Navigate("close:");
    EXPECT_EQ(plugin->WebViewInstance(), nullptr);
    EXPECT_FALSE(record->visible);
    // The load and the close both go to the first opener, although the second address was the one
    // showing. The second opener's callbacks are dropped.
    EXPECT_EQ(heard, (std::vector<std::string>{"first loaded", "first closed"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"on WebView Close"})) << "raised without a reply";
    EXPECT_EQ(QXPlugin::CurrentTokenType(), -1);
    // A second close must be harmless, and `destroyed` is looked at only after a frame has run.
    plugin->DestroyWebView();
    engine.Frame(1.0 / 30.0);
    EXPECT_TRUE(record->destroyed);
    EXPECT_EQ(heard.size(), 2u) << "closing again runs nothing";
    EXPECT_EQ(errors.size(), 1u);
    // Opened again: the new opener's callbacks, and no earlier load handler.
    Open("https://news.example/3", "third");
    // A load handler left over from the first opening would add another "first loaded" to the list
    // here.
    plugin->WebViewInstance()->BackendLoadFinished(true, "https://news.example/3");
    plugin->DestroyWebView();
    EXPECT_EQ(heard, (std::vector<std::string>{"first loaded", "first closed", "third loaded", "third closed"}));
}

TEST_F(QXPluginWebViewTest, TheWindowClosingTheViewTakesTheSameCloseAndScriptsReachTheOpenPage) {
    // A script sent with no view open is dropped, not kept for later: once a view is open, the
    // record holds "b()" alone.
    plugin->RunWebViewWithJS("a()", {});
    EXPECT_TRUE(record->scripts.empty()) << "no view open";
    Open("https://a.example/", "page");
    plugin->RunWebViewWithJS("b()", {});
    EXPECT_EQ(record->scripts, (std::vector<std::string>{"b()"}));
    // Zero insets give the full 720 x 1280 frame at once, while WebViewInsets() still returns the
    // 10 and 20 given at the opening.
    plugin->ForceSetWebViewInset(0, EdgeInsets{0, 0, 0, 0});
    EXPECT_EQ(record->frames.back(), (engine::Rect{0, 0, 720, 1280}));
    EXPECT_EQ(plugin->WebViewInsets(), (EdgeInsets{10, 0, 20, 0})) << "forcing keeps the insets given";
    // The close request comes from the window's side here, not from a page message, yet it runs
    // the same callback and raises the same error. No load was reported, so "page loaded" is
    // absent.
    plugin->WebViewInstance()->BackendCloseRequested();
    EXPECT_EQ(heard, (std::vector<std::string>{"page closed"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"on WebView Close"}));
}

TEST_F(QXPluginWebViewTest, BrowserMessagesOpenOnlyAWebAddressAfterTheLastUrlAndKeepTheViewOpen) {
    Open("https://a.example/", "page");
    for (const char* message : {"browser:open?url=https://a/b", "browser:url=x&url=https://c/d?e=f", "browser:url=file:/x",
                                "browser:open?id=3", "browser:url=javascript:alert(1)", "other:url=https://e/f"})
        Page().Navigate(message);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://a/b", "https://c/d?e=f"}));
    EXPECT_NE(plugin->WebViewInstance(), nullptr);
    EXPECT_TRUE(heard.empty());
}

TEST_F(QXPluginWebViewTest, OnlyHttpsAddressesOpenAndAMissingWidgetOrInsetsOpensNothing) {
    testing_support::LogCapture log;
    for (const char* url : {"http://a.example/", "file:///etc/passwd", "javascript:alert(1)", ""})
        Open(url, url);
    // The cast picks the widget overload; the empty optional on the next line picks the one taking
    // insets. Each has its own warning, checked below.
    plugin->RunWebViewWithInsets("https://a.example/", static_cast<const engine::UIWidget*>(nullptr), {}, {});
    plugin->RunWebViewWithInsets("https://a.example/", std::optional<EdgeInsets>(), {}, {}, false);
    EXPECT_TRUE(record->loads.empty());
    EXPECT_EQ(plugin->WebViewInstance(), nullptr);
    const auto warnings = log.Lines(engine::LogType::Warning);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                            [](const std::string& l) { return l.find("widget is missing") != std::string::npos; }));
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                            [](const std::string& l) { return l.find("insets are missing") != std::string::npos; }));
    // A page's own link to a plain address goes nowhere.
    Open("https://a.example/", "page");
    Page().Navigate("http://b.example/");
    EXPECT_EQ(record->loads, (std::vector<std::string>{"https://a.example/"}));
#ifdef TACTICS_DEVELOPMENT
    // With TACTICS_DEVELOPMENT defined, a page may move to this plain http loopback address; other
    // plain addresses, as above, stay refused.
    Page().Navigate("http://127.0.0.1:8080/whatsnew.html");
    EXPECT_EQ(record->loads.back(), "http://127.0.0.1:8080/whatsnew.html") << "the development server's pages";
#endif
}

TEST_F(QXPluginWebViewTest, APauseClosesTheViewOnlyWhileTheNewsPageShows) {
    Open("https://a.example/", "page");
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_NE(plugin->WebViewInstance(), nullptr) << "another page's view stays";
    // An object with this name is enough for the plug-in to take the news page as showing; it
    // needs no content.
    engine::GameObject::Create("Panel_news");
    engine.SetPaused(true);
    EXPECT_EQ(plugin->WebViewInstance(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"page closed"}));
}

TEST_F(QXPluginWebViewTest, TheViewHidesWhileABoxShowsOverItAndComesBackAfter) {
    Open("https://a.example/", "page");
    // Visibility is judged after a frame each time, which gives the plug-in the chance to notice
    // that a box came or went.
    engine.Frame(1.0 / 30.0);
    EXPECT_TRUE(record->visible);
    for (const char* box : QXPlugin::WebViewCoveringPanels) {
        engine::GameObject* shown = engine::GameObject::Create(box);
        engine.Frame(1.0 / 30.0);
        EXPECT_FALSE(record->visible) << box;
        EXPECT_NE(plugin->WebViewInstance(), nullptr) << "hidden, still open";
        // The box is switched off, not destroyed, so an inactive box must not count as covering.
        // It also leaves the next name in the list to be tested alone.
        shown->SetActive(false);
        engine.Frame(1.0 / 30.0);
        EXPECT_TRUE(record->visible) << box;
    }
    EXPECT_TRUE(heard.empty());
}

TEST_F(QXPluginWebViewTest, WithoutAPlatformThereIsNoViewAndDestroyingDoesNothing) {
    engine::WebView::ClearPlatform();
    EXPECT_FALSE(QXPlugin::IsSupportWebView());
    // These callbacks must not be kept when the opening fails. If they were, the close at the end
    // would also report "page closed".
    Open("https://a.example/", "page");
    EXPECT_EQ(plugin->WebViewInstance(), nullptr);
    plugin->DestroyWebView();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(errors.empty());
    engine::WebView::SetPlatform(RecordingWebViewBackend::MakePlatform(record));
    Open("https://a.example/", "again");
    plugin->DestroyWebView();
    EXPECT_EQ(heard, (std::vector<std::string>{"again closed"})) << "the failed opening left no callback behind";
}

TEST(QXPluginWebViewInsetsTest, AWidgetsScreenRectangleBecomesInsetsRoundedHalfToEven) {
    const glm::vec2 screen{800, 480};
    // Screen y grows upwards here: top is 480 - 400 = 80, left 100, bottom 50 and right 800 - 700
    // = 100.
    EXPECT_EQ(QXPlugin::InsetsOfScreenRect({100, 50}, {700, 400}, screen), (EdgeInsets{80, 100, 50, 100}));
    EXPECT_EQ(QXPlugin::InsetsOfScreenRect({0, 0}, {800, 480}, screen), (EdgeInsets{}));
    // All four values are exact ties: top and right are 2.5 and become 2, left 0.5 becomes 0,
    // bottom 1.5 becomes 2. Rounding halves up would give 3, 1, 2, 3 instead.
    EXPECT_EQ(QXPlugin::InsetsOfScreenRect({0.5f, 1.5f}, {797.5f, 477.5f}, screen), (EdgeInsets{2, 0, 2, 2}));
}

} // namespace
} // namespace game
