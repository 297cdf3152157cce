/*
 * Draws a test panel and carries out its presses in the same pass. While the component is enabled
 * it is registered with the debug GUI, which calls OnGUI; each button answers whether it was
 * pressed, and a press goes straight to QXLocalNotificationAndroid. The ids that scheduling
 * returns are kept in the component for the cancel buttons. A bridge error ends the drawing for
 * that pass.
 */
#include "player/platform/QXNotificationUIMgr.h"

#if TACTICS_DEVELOPMENT

#include "core/Log.h"
#include "engine/platform/PlatformClassBridge.h"
#include "player/platform/QXLocalNotificationAndroid.h"

#include <string>

namespace game {

namespace {

std::string Flag(bool value) { return value ? "true" : "false"; }

} // namespace

void QXNotificationUIMgr::OnEnable() { engine::DebugGui::Shared().Register(this); }
// Register was given a raw pointer, so it has to be taken back before the component goes away.
void QXNotificationUIMgr::OnDisable() { engine::DebugGui::Shared().Unregister(this); }

void QXNotificationUIMgr::OnApplicationPause(bool paused) {
    if (paused) Log::Info(" Start alarm !");
}

void QXNotificationUIMgr::OnGUI(engine::DebugGui& gui) {
    using Notify = QXLocalNotificationAndroid;
    // A platform that refuses a call costs the press, never the frame.
    try {
        gui.BeginArea({100, 50, 100, 100});
        if (Notify::Plugin()) {
            gui.Label("platform object: there");
            const bool lights = Notify::GetLightsEnable();
            // The value is read anew on each pass, and a press sends its opposite.
            if (gui.Button("GetLightsEnable = " + Flag(lights), 100)) Notify::SetLightsEnable(!lights);
            const bool vibrate = Notify::GetVibrateEnable();
            if (gui.Button("GetVibrateEnable = " + Flag(vibrate), 100)) Notify::SetVibrateEnable(!vibrate);
            const bool sound = Notify::GetSoundEnable();
            if (gui.Button("GetSoundEnable = " + Flag(sound), 100)) Notify::SetSoundEnable(!sound);
        } else {
            gui.Label("platform object: missing");
        }
        gui.EndArea();

        gui.BeginArea({200, 50, 200, 200});
        if (gui.Button("Create 5 sec Notification", 200)) {
            fiveSecondId = Notify::scheduleNotification(5, Title, " default notification!", "default",
                                                        "five-second-note - " + std::to_string(counter), -1);
            // Numbers the extra data, starting with "five-second-note - 0". It goes up even when
            // the answer was -1, but not when the call throws.
            ++counter;
        }
        if (gui.Button("Create 10 sec Notification ", 200))
            tenSecondId = Notify::scheduleNotification(10, Title, " default notification!", "default", "ten-second-Immediately-note", -1);
        gui.EndArea();

        gui.BeginArea({400, 50, 200, 300});
        // The 5 second styles all store their id in the same field, so this cancels only the
        // latest; before the first it passes -1.
        if (gui.Button("Cancel 5 Second Notification")) Notify::cancelNotification(fiveSecondId);
        if (gui.Button("Cancel 10 Second Notification")) Notify::cancelNotification(tenSecondId);
        if (gui.Button("Cancel ALL Notification")) Notify::cancelAllNotifications();
        gui.EndArea();

        gui.BeginArea({100, 300, 300, 300});
        if (gui.Button("Create 5 sec notificationWithCustomView", 300))
            fiveSecondId = Notify::notificationWithCustomView(5, Title, "notification with customView!", " customView", "five-second-note", -1);
        if (gui.Button("Create 5 sec notificationWithBigPicture", 300))
            fiveSecondId = Notify::notificationWithBigPicture(5, Title, "notification with big picture!", " BigPicture",
                                                              "five-second-Immediately-note", -1);
        if (gui.Button("Create 5 sec notificationWithBigText", 300))
            fiveSecondId =
                Notify::notificationWithBigText(5, Title, "notification with big text!", " BigText", "five-second-Immediately-note", -1);
        gui.EndArea();
    } catch (const engine::PlatformBridgeError& error) {
        // Closes the area that was open when the call threw. This works because the platform calls
        // above all stand between a BeginArea and its EndArea; one placed outside would unbalance
        // the pair.
        gui.EndArea();
        Log::Error("local notifications: the platform refused: {0}", error.what());
    }
}

} // namespace game

#endif
