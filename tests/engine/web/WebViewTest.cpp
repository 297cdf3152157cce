// The embedded web view component over the recording platform.

#include "engine/web/WebView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Each case is the logical frame scaled and then shifted by the bars. In the taller one, 400 x
// 480, the scale is min(400/800, 480/480) = 0.5, the picture is 240 high and 120 is left above it,
// so y = 120 + 80 * 0.5 = 160 and the height is 350 * 0.5 = 175.
TEST(WebViewTest, InsetsBecomeAFrameInDrawablePixelsOfTheLetterboxedWindow) {
    // The first number comes off the top and the third off the bottom: 480 - 80 - 50 leaves 350 of
    // height, and 100 from each side leaves 600 of width.
    const EdgeInsets insets{80, 100, 50, 100};
    struct Case {
        glm::vec2 drawable;
        Rect frame;
    };
    // Logical 800 x 480; the window scales it to fit and centres the rest.
    for (const Case& c : {Case{{800, 480}, {100, 80, 600, 350}}, Case{{1600, 960}, {200, 160, 1200, 700}},
                          // Wider: bars left and right (scale 1, 200 px each side).
                          Case{{1200, 480}, {300, 80, 600, 350}},
                          // Taller: bars above and below (scale 0.5, 120 px each).
                          Case{{400, 480}, {50, 160, 300, 175}}})
        EXPECT_EQ(WebView::FrameFor(insets, {800, 480}, c.drawable), c.frame) << c.drawable.x << "x" << c.drawable.y;
    // 300 + 300 is more than the 480 of height, and the answer has to be an empty frame, not one
    // of negative size.
    EXPECT_TRUE(WebView::FrameFor({300, 0, 300, 0}, {800, 480}, {800, 480}).Empty()) << "insets that leave nothing";
    EXPECT_TRUE(WebView::FrameFor({}, {800, 480}, {0, 0}).Empty()) << "no drawable yet";
}

TEST(WebViewTest, AMessageIsTakenApartIntoSchemePathAndArguments) {
    // Neither slashes nor a query are required: a bare scheme gives an empty path and no
    // arguments.
    const WebViewMessage close = WebViewMessage::Parse("close:");
    EXPECT_EQ(close.scheme, "close");
    EXPECT_EQ(close.path, "");
    EXPECT_TRUE(close.args.empty());
    // A value runs from the first '=' to the next '&', so the '?' and the second '=' inside the
    // address stay part of "url", while "flag" becomes a key of its own with an empty value.
    const WebViewMessage browser = WebViewMessage::Parse("browser://open?id=3&url=https://a/b?c=d&flag");
    EXPECT_EQ(browser.rawMessage, "browser://open?id=3&url=https://a/b?c=d&flag");
    EXPECT_EQ(browser.scheme, "browser");
    EXPECT_EQ(browser.path, "open");
    EXPECT_EQ(browser.args.at("id"), "3");
    EXPECT_EQ(browser.args.at("url"), "https://a/b?c=d");
    EXPECT_EQ(browser.args.at("flag"), "");
    // Without a colon there is no scheme, and the empty string says so.
    EXPECT_EQ(WebViewMessage::Parse("no scheme").scheme, "");
}

// The record is shared between the fixture and the platform, so a test can still read what
// happened to a native view after that view has been destroyed.
class WebViewComponentTest : public ::testing::Test {
protected:
    WebViewComponentTest() {
        WebView::SetPlatform(RecordingWebViewBackend::MakePlatform(record));
        view = GameObject::Create("view")->AddComponent<WebView>();
    }
    // The platform is static state of WebView and would otherwise carry over into the next test.
    ~WebViewComponentTest() override { WebView::ClearPlatform(); }
    // Valid only while a native view exists, so a test calls Show or Load first. The cast holds
    // because the fixture's platform makes the backends.
    RecordingWebViewBackend& Native() { return *static_cast<RecordingWebViewBackend*>(view->Backend()); }

    Engine engine;
    // Built by its initializer before the constructor body runs, which is where it is handed to
    // the platform.
    std::shared_ptr<RecordingWebViewBackend::Record> record = std::make_shared<RecordingWebViewBackend::Record>();
    WebView* view = nullptr;
};

TEST_F(WebViewComponentTest, WithoutAPlatformNothingOpens) {
    // Takes back the platform the fixture has just installed.
    WebView::ClearPlatform();
    EXPECT_FALSE(WebView::IsAvailable());
    view->SetUrl("https://a/");
    EXPECT_FALSE(view->Show());
    EXPECT_FALSE(view->Load());
    EXPECT_FALSE(view->IsOpen());
    EXPECT_TRUE(record->loads.empty());
    // The first function answers whether views are available, the second makes one. A platform may
    // be set and still answer no.
    WebView::SetPlatform({[] { return false; }, [](WebView&) { return std::unique_ptr<WebViewBackend>(); }});
    EXPECT_FALSE(WebView::IsAvailable()) << "a platform without a window of its kind";
}

TEST_F(WebViewComponentTest, PageMessagesStopTheirNavigationAndOtherAddressesAreChecked) {
    std::vector<std::string> heard;
    view->OnReceivedMessage.Add([&](WebView&, const WebViewMessage& m) { heard.push_back(m.scheme + "|" + m.path); });
    view->AllowNavigation = [](const std::string& url) { return url.rfind("https://", 0) == 0; };
    view->RegisterScheme("close");
    view->SetUrl("https://a/");
    ASSERT_TRUE(view->Show());
    ASSERT_TRUE(view->Load());
    // Its scheme is registered, so it reaches the listener and is never recorded as a load.
    Native().Navigate("close:");
    Native().Navigate("https://a/next");
    // Refused by AllowNavigation, so it shows up in neither list.
    Native().Navigate("file:///etc/passwd");
    Native().Navigate("about:blank");
    // "browser" is not registered here, so this counts as an ordinary address and the handler
    // refuses it.
    Native().Navigate("browser:open?url=https://x/");
    EXPECT_EQ(heard, (std::vector<std::string>{"close|"})) << "only registered schemes are messages";
    // The first entry comes from Load itself, the other two from navigations that were let
    // through.
    EXPECT_EQ(record->loads, (std::vector<std::string>{"https://a/", "https://a/next", "about:blank"}));
}

TEST_F(WebViewComponentTest, DoneAsksTheHandlerAndAClosedViewIsDestroyedAtTheNextFrameThenOpensAnew) {
    // The handler captures this by reference, so changing it later changes the next answer.
    bool allow = false;
    int asked = 0;
    view->OnShouldClose = [&](WebView&) {
        ++asked;
        return allow;
    };
    view->SetUrl("https://a/");
    ASSERT_TRUE(view->Show());
    ASSERT_TRUE(view->Load());
    EXPECT_TRUE(record->visible);
    view->Done();
    EXPECT_TRUE(view->IsOpen()) << "the handler kept it";
    allow = true;
    view->Done();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(view->IsOpen());
    EXPECT_FALSE(record->visible);
    EXPECT_FALSE(record->destroyed) << "the native view may still be on the stack";
    // The view is closed but its native side still exists until the next frame; a second Done in
    // that gap must not reach the handler.
    view->Done();
    EXPECT_EQ(asked, 2) << "a closed view is not asked again";
    engine.Frame(1.0 / 30.0);
    EXPECT_TRUE(record->destroyed);
    // Load alone opens the view again, without a Show before it.
    ASSERT_TRUE(view->Load());
    EXPECT_FALSE(record->destroyed);
    // Both native views write to the same record, so the loads add up over the reopening.
    EXPECT_EQ(record->loads.size(), 2u);
}

TEST_F(WebViewComponentTest, TheFrameFollowsTheOrientationHandlerAndIsAppliedAgainWhenTheWindowChanges) {
    record->drawable = {720, 1280};
    // In portrait 100 is taken from the top and from the bottom: 1280 - 200 = 1080 high, starting
    // at y 100.
    view->OnInsetsForScreenOrientation = [](WebView&, int orientation) {
        return orientation == WebView::Portrait ? EdgeInsets{100, 0, 100, 0} : EdgeInsets{};
    };
    view->SetUrl("https://a/");
    ASSERT_TRUE(view->Load());
    ASSERT_EQ(record->frames.size(), 1u);
    EXPECT_EQ(record->frames.back(), (Rect{0, 100, 720, 1080}));
    engine.Frame(1.0 / 30.0);
    EXPECT_EQ(record->frames.size(), 1u) << "nothing changed";
    // Twice the width at the same height keeps the scale at 1, so the 720 wide picture is centred
    // with (1440 - 720) / 2 = 360 on each side.
    record->drawable = {1440, 1280};
    engine.Frame(1.0 / 30.0);
    ASSERT_EQ(record->frames.size(), 2u);
    EXPECT_EQ(record->frames.back(), (Rect{360, 100, 720, 1080})) << "letterboxed into the wider window";
    // Fixed insets take the place of the handler's, and no engine frame is needed before the new
    // place is recorded.
    view->SetInsets({0, 0, 0, 0});
    EXPECT_EQ(record->frames.back(), (Rect{360, 0, 720, 1280})) << "insets given are applied at once";
}

} // namespace
} // namespace engine
