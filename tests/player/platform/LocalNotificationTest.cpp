// The reminders a phone schedules when the logged-in player leaves: which
// kinds, when, with what texts, and their cancelling on return.
#include "player/social/SocialFixture.h"

#include "core/ClientPrefs.h"
#include "design/ChestDataPacket.h"
#include "engine/platform/PlatformClassBridge.h"
#include "engine/platform/RunningPlatform.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/system/PreferencesStore.h"
#include "player/platform/NotificationMgr.h"
#include "player/platform/QXLocalNotificationAndroid.h"
#include "player/platform/QXNotificationMgr.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerChest.h"
#include "scenes/SceneGlobal.h"
#include "support/TestSupport.h"

#include "player/platform/QXNotificationUIMgr.h"
#include "support/DebugGuiDriver.h"
#include "support/ReferenceImage.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/DebugGui.h"
#include "engine/core/GameObject.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>

namespace game::testing {
namespace {

using Type = QXNotificationMgr::eLocalNotiType;
using Args = std::vector<engine::PlatformArg>;

// The maker's notification object: records every call, answers 7 to a
// schedule and keeps the three switches.
class RecordingNotifications final : public engine::PlatformObject {
public:
    // Records the call before looking at the name, so methods without an answer of their own, such
    // as the cancelling ones, are kept too.
    engine::PlatformResult Call(std::string_view method, const Args& args) override
    {
        calls.emplace_back(std::string(method), args);
        // Searching backwards from position 0 finds a match only at the start, so this asks
        // whether the name begins with "schedule" and covers all four styles.
        if (method.rfind("schedule", 0) == 0)
            return std::int32_t{7};
        if (method.rfind("Set", 0) == 0) {
            // The rest of the name is the key: "SetLightsEnable" stores under "LightsEnable",
            // where "GetLightsEnable" reads it. A missing or non-bool argument throws and fails
            // the test.
            switches[std::string(method.substr(3))] = std::get<bool>(args.at(0));
            return {};
        }
        // Reading a switch that was not set creates it as false, so the getter has an answer from
        // the start.
        if (method.rfind("Get", 0) == 0)
            return switches[std::string(method.substr(3))];
        return {};
    }
    std::vector<std::string> Methods() const
    {
        std::vector<std::string> names;
        for (const auto& call : calls)
            names.push_back(call.first);
        return names;
    }

    std::vector<std::pair<std::string, Args>> calls;
    std::map<std::string, bool> switches;
};

// The platform's class: its static "instance" hands out the object.
class NotificationClass final : public engine::PlatformObject {
public:
    // Shares the recording object with the fixture, so calls arrive in the same list however often
    // the class is looked up.
    explicit NotificationClass(std::shared_ptr<RecordingNotifications> object) : object_(std::move(object)) {}
    engine::PlatformResult Call(std::string_view method, const Args&) override
    {
        // Hands the object out under its base type, which is the type the result carries.
        if (method == "instance")
            return std::shared_ptr<engine::PlatformObject>(object_);
        return {};
    }

private:
    std::shared_ptr<RecordingNotifications> object_;
};

// Milliseconds, as the tests add 10'000 for ten seconds. A fixed value keeps the expected seconds
// exact.
constexpr std::int64_t Now = 1'800'000'000'000;

class LocalNotificationTest : public SocialTest {
protected:
    // Sets up a state in which leaving would schedule a reminder: Android, a platform class to
    // call, login finished and energy below the maximum. Each test then changes what it is about.
    LocalNotificationTest()
    {
        prefs = engine::PreferencesStore::Open(dir.path() / "prefs.sqlite");
        // Preferences are attached to a database in a temporary directory, so the push switches
        // start from their defaults in each test.
        ClientPrefs::Attach(prefs.get(), &vault);
        Install<UiStringDataPacket>({Text(PanelUiDefine::LOCAL_NOTIFICATION, 1, "chest ready"),
                                     Text(PanelUiDefine::LOCAL_NOTIFICATION, 2, "energy full")});
        Install<ChestDataPacket>({Chest(1, 3600)});
        engine::RunningPlatform::Set(engine::RuntimePlatform::Android);
        // The factory counts how often the class is asked for. It makes a new class object each
        // time, but around the one recording object.
        engine::PlatformClassBridge::RegisterClass(QXLocalNotificationAndroid::ClassName, [this] {
            ++classLookups;
            return std::make_shared<NotificationClass>(platform);
        });
        // The clock reads the fixture's member at each call, so a test moves time by changing it.
        NotificationMgr::SetClock([this] { return now; });
        // Empties the list another test may have left. This can already reach the platform object,
        // which is why the cached object, the lookup count and the recorded calls are reset only
        // afterwards.
        NotificationMgr::Instance().cancelAllNotifications();
        // The platform object is obtained again from here on.
        QXLocalNotificationAndroid::Reset();
        classLookups = 0;
        platform->calls.clear();
        SceneGlobal::LoginState = eLoginState::Map_Ok;
        ManagerChest::Instance().Clear();
        PlayerGlobal& player = *PlayerGlobal::Instance();
        player.MaxEnergy(100);
        player.Energy(80);
        // The fraction is deliberate: 600.7 seconds must be scheduled as 600.
        player.FullEnergyTime.Start(600.7f);
    }
    // Undoes the global settings before the members go. The clock and the class factory both
    // capture this fixture, so they must not stay registered once it is destroyed.
    ~LocalNotificationTest() override
    {
        QXLocalNotificationAndroid::Reset();
        // Set before the cancelling below, so that the list is emptied without a call to the
        // platform.
        engine::RunningPlatform::Set(engine::RuntimePlatform::Desktop);
        NotificationMgr::Instance().cancelAllNotifications();
        NotificationMgr::SetClock(nullptr);
        engine::PlatformClassBridge::UnregisterClass(QXLocalNotificationAndroid::ClassName);
        SceneGlobal::LoginState = eLoginState::Title;
        ManagerChest::Instance().Clear();
        PlayerGlobal::Instance()->FullEnergyTime.End();
        QXNotificationMgr::Untouch();
        // The members are destroyed after this body, so the preferences are detached while the
        // store and the vault still exist.
        ClientPrefs::Attach(nullptr, nullptr);
    }

    static ChestGameData Chest(int id, int seconds)
    {
        ChestGameData row;
        row.id = id;
        row.Time = seconds;
        return row;
    }
    // Leaves the game (or comes back) the way the engine tells its components.
    void Pause(bool paused)
    {
        // The manager has to exist and have run its start in a frame before the pause; otherwise
        // nothing would be listening when the engine announces it.
        QXNotificationMgr::Touch();
        Frame();
        engine.SetPaused(paused);
    }
    void LockedChest(int seconds)
    {
        ManagerChest& chests = ManagerChest::Instance();
        chests.SetUnlockList({1});
        // The chest's row says 3600 seconds; this replaces the time left, so a test can tell the
        // remaining time from the full duration.
        chests.UnlockList[0].Time = seconds;
    }
    // Filters out cancels and switch calls, keeping the order in which the schedules were sent.
    std::vector<std::pair<std::string, Args>> Schedules() const
    {
        std::vector<std::pair<std::string, Args>> found;
        for (const auto& call : platform->calls)
            if (call.first.rfind("schedule", 0) == 0)
                found.push_back(call);
        return found;
    }

    // Declared before the store, so that it is destroyed after it: the database closes before its
    // directory is removed.
    testing_support::TempDir dir;
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::MemoryCredentialStore vault;
    std::shared_ptr<RecordingNotifications> platform = std::make_shared<RecordingNotifications>();
    int classLookups = 0;
    // Copied from the constant for each test, so advancing it has no effect beyond that test.
    std::int64_t now = Now;
};

TEST_F(LocalNotificationTest, LeavingWithEnergyBelowTheMaximumSchedulesItsWholeSecondsWithTheProductNameAndText)
{
    // The status is a set of bits, 1 for the chest and 2 for the energy; 2 leaves only the energy
    // on.
    ClientPrefs::SetPushNotificationStatus(2);
    LockedChest(900);  // switched off: not scheduled
    Pause(true);
    const auto schedules = Schedules();
    ASSERT_EQ(schedules.size(), 1u);
    EXPECT_EQ(schedules[0].first, "scheduleNotification");
    // The arguments are the delay in whole seconds, the title, the text, the text once more, an
    // empty string and the request code, which is the number of the kind.
    EXPECT_EQ(schedules[0].second, (Args{std::int32_t{600}, std::string(QXNotificationMgr::ProductName), std::string("energy full"),
                                         std::string("energy full"), std::string(), std::int32_t{2}}));
    // Leaving sends the entries and takes them off the list, so they cannot be sent a second time.
    EXPECT_EQ(NotificationMgr::Instance().NotificationNumber(), 0u);
}

TEST_F(LocalNotificationTest, ACountdownPastWhat32BitsCountIsScheduledAtTheLatestMomentThePlatformTakes)
{
    ClientPrefs::SetPushNotificationStatus(2);
    PlayerGlobal& player = *PlayerGlobal::Instance();
    player.MaxEnergy(30);
    player.EnergyUpdateTime(1);
    // 3,000,000,000 seconds exceed the largest 32-bit value, 2,147,483,647; the delay must stop
    // there instead of wrapping into a negative number.
    player.FullEnergyTime.Start(3'000'000'000.0f);
    Pause(true);
    const auto schedules = Schedules();
    ASSERT_EQ(schedules.size(), 1u);
    EXPECT_EQ(schedules[0].second.front(), engine::PlatformArg(std::numeric_limits<std::int32_t>::max()));
    // The energy follows from the countdown here, not from the 80 set by the fixture, and reads 0
    // instead of falling below it.
    EXPECT_EQ(player.Energy(), 0);
    // The fixture sets no such value and does not reset it either, so the test puts it back
    // itself.
    player.EnergyUpdateTime(0);
}

TEST_F(LocalNotificationTest, BothKindsOnScheduleTheLockedChestAndTheEnergyInKindOrder)
{
    // No switch is set here; both kinds are on by default.
    LockedChest(3000);
    Pause(true);
    const auto schedules = Schedules();
    ASSERT_EQ(schedules.size(), 2u);
    // 3000 is the time left on the chest, not the 3600 of its row.
    EXPECT_EQ(schedules[0].second.front(), engine::PlatformArg(std::int32_t{3000}));
    EXPECT_EQ(schedules[0].second[2], engine::PlatformArg(std::string("chest ready")));
    EXPECT_EQ(schedules[0].second.back(), engine::PlatformArg(std::int32_t{1}));
    // The last argument tells the kinds apart: 1 for the chest, sent first, and 2 for the energy.
    EXPECT_EQ(schedules[1].second.back(), engine::PlatformArg(std::int32_t{2}));
}

TEST_F(LocalNotificationTest, NothingIsScheduledWithoutAForeseeableMomentOrBeforeTheMapOrOffThePhone)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // Each entry spoils one condition, and the loop restores the others, so an empty result can be
    // traced to that condition. Where only the energy would be scheduled, there is no locked chest
    // to confuse the outcome.
    const std::vector<Case> cases = {
        {"energy full, no locked chest",
         [] {
             PlayerGlobal::Instance()->Energy(100);
         }},
        {"chest unlocked, energy full",
         [this] {
             LockedChest(900);
             ManagerChest::Instance().UnlockList[0].isUnlock = true;
             // Above the maximum of 100 counts as full as well, so no moment is left to wait for.
             PlayerGlobal::Instance()->Energy(120);
         }},
        {"both switched off", [this] {
             LockedChest(900);
             ClientPrefs::SetPushNotificationStatus(0);
         }},
        {"login at the map", [this] {
             LockedChest(900);
             SceneGlobal::LoginState = eLoginState::Map;
         }},
        {"a desktop", [this] {
             LockedChest(900);
             engine::RunningPlatform::Set(engine::RuntimePlatform::Desktop);
         }},
        {"less than a second left", [] {
             // 0.9 seconds is 0 whole seconds, and a reminder for this very moment is not sent.
             PlayerGlobal::Instance()->FullEnergyTime.Start(0.9f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets back everything a case may have changed, the platform and login state included.
        // Without this, the case at the map or on a desktop would silence the ones after it.
        ClientPrefs::SetPushNotificationStatus(3);
        ManagerChest::Instance().Clear();
        PlayerGlobal::Instance()->Energy(80);
        PlayerGlobal::Instance()->FullEnergyTime.Start(600.7f);
        SceneGlobal::LoginState = eLoginState::Map_Ok;
        engine::RunningPlatform::Set(engine::RuntimePlatform::Android);
        platform->calls.clear();
        // Runs after the reset, which would otherwise overwrite it.
        c.arrange();
        Pause(true);
        EXPECT_TRUE(Schedules().empty());
        EXPECT_EQ(NotificationMgr::Instance().NotificationNumber(), 0u);
        // Brings the game back, so that the next case leaves from a running state.
        engine.SetPaused(false);
    }
}

TEST_F(LocalNotificationTest, ComingBackCancelsEverythingAndEmptiesTheList)
{
    NotificationMgr::Instance().AddNotification(Now + 50'000, "t", "s", "k", "e", 9);
    Pause(true);
    // Forgets what leaving sent, so that the calls checked below belong to the return alone.
    platform->calls.clear();
    NotificationMgr::Instance().AddNotification(Now + 50'000, "t", "s", "k", "e", 9);
    engine.SetPaused(false);
    // One single call is expected: the entry is neither cancelled by its id nor scheduled.
    EXPECT_EQ(platform->Methods(), std::vector<std::string>{"cancelAllNotifications"});
    EXPECT_EQ(NotificationMgr::Instance().NotificationNumber(), 0u);
}

TEST_F(LocalNotificationTest, ThePushSwitchesSetAndClearTheirBitsInThePreferences)
{
    EXPECT_TRUE(QXNotificationMgr::GetPushStatus(Type::TreasureBoxUnlocked)) << "both kinds on by default";
    EXPECT_TRUE(QXNotificationMgr::GetPushStatus(Type::EnergyFull));
    const struct {
        Type type;
        bool on;
        std::int32_t stored;
    } steps[] = {{Type::EnergyFull, false, 1}, {Type::TreasureBoxUnlocked, false, 0}, {Type::EnergyFull, true, 2},
                 {Type::ALL, true, 3}, {Type::ALL, false, 0}};
    for (const auto& step : steps) {
        QXNotificationMgr::SetPushStatus(step.type, step.on);
        EXPECT_EQ(ClientPrefs::PushNotificationStatus(), step.stored);
    }
    EXPECT_FALSE(QXNotificationMgr::GetPushStatus(Type::ALL));
    // NONE has no bit of its own and reads as off.
    EXPECT_FALSE(QXNotificationMgr::GetPushStatus(Type::NONE));
}

TEST_F(LocalNotificationTest, TheListKeepsOneNotificationAnIdAndSendsOnlyWhatLiesASecondAhead)
{
    NotificationMgr& list = NotificationMgr::Instance();
    EXPECT_EQ(list.AddNotification(Now + 10'000, "a", "b", "c", "d", 4), 4);
    // The second entry is refused rather than replacing the first, whose title is still "a" below.
    EXPECT_EQ(list.AddNotification(Now + 20'000, "x", "y", "z", "w", 4), std::nullopt) << "an id listed already";
    ASSERT_EQ(list.NotificationNumber(), 1u);
    EXPECT_EQ(list.Find(4)->title, "a");

    // An id of -1 asks the list to draw one; the caller learns it from the result and it is not
    // negative.
    const std::optional<std::int32_t> random = list.AddNotification(Now + 500, "r", "", "", "", -1);
    ASSERT_TRUE(random.has_value());
    EXPECT_GE(*random, 0);

    // 10,000 minus 3,400 leaves 6,600 ms, sent as 6 whole seconds. The second entry is at 500
    // minus 3,400, so 2,900 ms in the past, and is dropped.
    now += 3'400;  // the first is 6.6 s ahead, the second already past
    list.ForceSendNotification(12345);  // not listed: nothing
    list.SendAllNotification();
    const auto schedules = Schedules();
    ASSERT_EQ(schedules.size(), 1u);
    EXPECT_EQ(schedules[0].second, (Args{std::int32_t{6}, std::string("a"), std::string("b"), std::string("c"), std::string("d"),
                                         std::int32_t{4}}));
    // The late entry is gone as well, although it was not sent.
    EXPECT_EQ(list.NotificationNumber(), 0u);

    // A forced send goes at once and leaves nothing listed.
    EXPECT_EQ(list.scheduleNotification(30, "f", "", "", "", 5, true), 5);
    EXPECT_EQ(Schedules().size(), 2u);
    EXPECT_EQ(list.NotificationNumber(), 0u);
}

TEST_F(LocalNotificationTest, ThePlatformClassIsObtainedOnceAndEachStyleCallsItsOwnMethod)
{
    // The four functions share one signature, so one loop can check that each passes its arguments
    // on unchanged and in order, differing only in the method it calls.
    const struct {
        std::int32_t (*schedule)(std::int32_t, const std::string&, const std::string&, const std::string&, const std::string&,
                                 std::int32_t);
        const char* method;
    } styles[] = {{&QXLocalNotificationAndroid::scheduleNotification, "scheduleNotification"},
                  {&QXLocalNotificationAndroid::notificationWithBigPicture, "scheduleNotificationWithBigPicture"},
                  {&QXLocalNotificationAndroid::notificationWithBigText, "scheduleNotificationWithBigText"},
                  {&QXLocalNotificationAndroid::notificationWithCustomView, "scheduleNotificationWithCustomView"}};
    for (const auto& style : styles) {
        SCOPED_TRACE(style.method);
        platform->calls.clear();
        EXPECT_EQ(style.schedule(5, "t", "s", "3", "4", 11), 7);
        ASSERT_EQ(platform->calls.size(), 1u);
        EXPECT_EQ(platform->calls[0].first, style.method);
        EXPECT_EQ(platform->calls[0].second, (Args{std::int32_t{5}, std::string("t"), std::string("s"), std::string("3"),
                                                   std::string("4"), std::int32_t{11}}));
    }
    // Four schedules needed one lookup: the platform object is kept after the first. The
    // constructor's reset makes the count start at 0.
    EXPECT_EQ(classLookups, 1);

    platform->calls.clear();
    QXLocalNotificationAndroid::scheduleNotification(5, "t", "", "", "", -1);
    const std::int32_t drawn = std::get<std::int32_t>(platform->calls.at(0).second.back());
    EXPECT_GE(drawn, 0) << "a request code of -1 is replaced";

    QXLocalNotificationAndroid::SetLightsEnable(true);
    QXLocalNotificationAndroid::SetVibrateEnable(false);
    // Makes a full round through the recorder's switches. Lights are on and vibration off, so a
    // mix-up of the two names would show.
    EXPECT_TRUE(QXLocalNotificationAndroid::GetLightsEnable());
    EXPECT_FALSE(QXLocalNotificationAndroid::GetVibrateEnable());
    QXLocalNotificationAndroid::cancelNotification(7);
    EXPECT_EQ(platform->calls.back().second, Args{std::int32_t{7}});
}

TEST_F(LocalNotificationTest, OffAndroidOrWithoutThePlatformClassNothingIsCalled)
{
    engine::RunningPlatform::Set(engine::RuntimePlatform::IPhone);
    // Off Android the answer is -1, unlike the 7 the recorder gives, and neither the class nor its
    // object is asked for.
    EXPECT_EQ(QXLocalNotificationAndroid::scheduleNotification(5, "t", "", "", "", 1), -1);
    QXLocalNotificationAndroid::SetSoundEnable(true);
    // The set above went nowhere, so the getter falls back to false.
    EXPECT_FALSE(QXLocalNotificationAndroid::GetSoundEnable());
    EXPECT_EQ(QXLocalNotificationAndroid::Plugin(), nullptr);
    EXPECT_TRUE(platform->calls.empty());
    EXPECT_EQ(classLookups, 0);

    // A device without the maker's class: the bridge's error reaches the
    // caller, and the manager's start logs it instead of failing.
    engine::RunningPlatform::Set(engine::RuntimePlatform::Android);
    // The platform is Android again but the class is gone, so the lookup itself fails, which
    // differs from the quiet refusal above.
    engine::PlatformClassBridge::UnregisterClass(QXLocalNotificationAndroid::ClassName);
    EXPECT_THROW(QXLocalNotificationAndroid::InitNotification(), engine::PlatformBridgeError);
    // Created after the direct call, so that what it holds comes from the manager.
    testing_support::LogCapture log;
    QXNotificationMgr::Touch();
    Frame();
    EXPECT_TRUE(Logged(log, engine::LogType::Error, "notification class is not there"));
    // Leaving now tries to schedule the energy reminder; the failure ends in the log and does not
    // escape the pause.
    engine.SetPaused(true);
    EXPECT_TRUE(Logged(log, engine::LogType::Error, "the platform refused"));
}

#if TACTICS_DEVELOPMENT
// The developer's test screen for the notification class, pressed through the debug GUI.
TEST_F(LocalNotificationTest, TheTestScreenSchedulesCancelsAndSwitchesThroughThePlatformClass)
{
    engine::GameObject* object = engine::GameObject::Create("notification test");
    QXNotificationUIMgr* screen = object->AddComponent<QXNotificationUIMgr>();
    testing_support::DebugGuiDriver gui(engine);
    // The switches are read every frame: the last call of a kind.
    const auto last = [this](std::string_view prefix) {
        for (auto call = platform->calls.rbegin(); call != platform->calls.rend(); ++call)
            if (call->first.rfind(prefix, 0) == 0) return *call;
        return std::pair<std::string, Args>{};
    };
    // The buttons exist only once a frame has drawn them, so this comes before the first press.
    gui.Frame();
    EXPECT_EQ(gui.Label("platform object"), "platform object: there");
    ASSERT_TRUE(gui.Press("Create 5 sec Notification"));
    ASSERT_TRUE(gui.Press("Create 5 sec Notification"));
    // The space at the end belongs to the caption, and the press finds the button by its text.
    ASSERT_TRUE(gui.Press("Create 10 sec Notification "));
    const auto schedules = Schedules();
    ASSERT_EQ(schedules.size(), 3u);
    EXPECT_EQ(schedules[1].second[0], engine::PlatformArg(std::int32_t{5}));
    EXPECT_EQ(schedules[1].second[2], engine::PlatformArg(std::string(" default notification!")));
    // The note counts the presses of this button from 0, so the second one carries 1.
    EXPECT_EQ(schedules[1].second[4], engine::PlatformArg(std::string("five-second-note - 1")));
    EXPECT_EQ(schedules[2].second[4], engine::PlatformArg(std::string("ten-second-Immediately-note")));
    const std::int32_t code = std::get<std::int32_t>(schedules[2].second[5]);
    EXPECT_GE(code, 0) << "a request code of -1 became a random one";
    ASSERT_TRUE(gui.Press("Create 5 sec notificationWithBigText"));
    EXPECT_EQ(last("schedule").first, "scheduleNotificationWithBigText");
    EXPECT_EQ(last("schedule").second[3], engine::PlatformArg(std::string(" BigText")));

    ASSERT_TRUE(gui.Press("Cancel 10 Second Notification"));
    // The screen keeps the id of its ten-second reminder, and the cancel must name that same id.
    EXPECT_EQ(last("cancel"), (std::pair<std::string, Args>{"cancelNotification", {std::int32_t{screen->tenSecondId}}}));
    ASSERT_TRUE(gui.Press("Cancel ALL Notification"));
    EXPECT_EQ(last("cancel").first, "cancelAllNotifications");

    // The caption shows the current value and the press sets the opposite; the new caption appears
    // only with the next frame.
    ASSERT_TRUE(gui.Press("GetLightsEnable = false"));
    EXPECT_TRUE(platform->switches["LightsEnable"]);
    gui.Frame();
    EXPECT_NE(engine::DebugGui::Shared().Find(engine::DebugGui::WidgetKind::Button, "GetLightsEnable = true"), nullptr);

    // Forgetting the object alone would let the next frame fetch it again, so the platform is
    // switched as well.
    QXLocalNotificationAndroid::Reset();
    engine::RunningPlatform::Set(engine::RuntimePlatform::Desktop);
    gui.Frame();
    EXPECT_EQ(gui.Label("platform object"), "platform object: missing");
    engine::Object::Destroy(object);
    // The object is removed during the frame, after which the screen must no longer be registered
    // with the GUI.
    Frame();
    EXPECT_EQ(engine::DebugGui::Shared().ClientCount(), 0u);
}

// The test screen at the design size: its areas are narrower than some of
// their texts, which are set smaller to show whole.
TEST_F(LocalNotificationTest, TheTestScreenAtTheDesignSizeShowsEveryTextWholeAndMatchesItsReference)
{
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    engine::DebugGui::Shared().Attach(renderer);
    engine::GameObject* object = engine::GameObject::Create("notification test");
    object->AddComponent<QXNotificationUIMgr>();
    // The frame lets the new component start, and the render that follows collects the widgets
    // examined below.
    Frame();
    renderer.RenderFrame();
    // Without widgets the loop would check nothing and pass.
    ASSERT_FALSE(engine::DebugGui::Shared().Widgets().empty());
    for (const auto& widget : engine::DebugGui::Shared().Widgets()) {
        // The size is chosen from the widget's text and width, and the text drawn at it must leave
        // 8 units of the width free.
        const int size = engine::DebugGui::FittedFontSize(widget.text, widget.rect.width);
        EXPECT_LE(engine::DebugGui::TextWidth(widget.text, size), widget.rect.width - 8.0f) << widget.text;
    }
    testing_support::ExpectMatchesReference(device->ReadPixels(), "debug_gui_notifications_test");
    // The GUI outlives the local renderer and device, so it lets go of them before they are
    // destroyed at the end of the test.
    engine::DebugGui::Shared().Detach();
    engine::Object::Destroy(object);
    Frame();
}
#endif

} // namespace
} // namespace game::testing
