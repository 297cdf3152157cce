#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class PlatformObject;
}

namespace game {

// One notification waiting to be handed to the platform.
struct NotificationData {
    std::int32_t id = 0;
    std::int32_t requestCode = 0;
    std::string title;
    std::string subtitle;
    std::string tickerText;
    std::string extraData;
    // When it is to appear, in milliseconds of the device's clock since 1970.
    std::int64_t showDate = 0;
};

// The notifications to be scheduled, gathered and then handed to the platform
// in one go.
class NotificationMgr {
public:
    static NotificationMgr& Instance();

    void RegisterNotification();
    std::shared_ptr<engine::PlatformObject> Plugin() const;

    // Each returns the id listed, or none when the id was listed already.
    std::optional<std::int32_t> scheduleNotification(std::int32_t secondsFromNow, const std::string& title,
                                                     const std::string& subtitle, const std::string& tickerText,
                                                     const std::string& extraData, std::int32_t requestCode, bool forceSend);
    std::optional<std::int32_t> scheduleNotificationAt(std::int64_t showDate, const std::string& title, const std::string& subtitle,
                                                       const std::string& tickerText, const std::string& extraData,
                                                       std::int32_t requestCode, bool forceSend);
    // The id is the request code, or a random one for -1.
    std::optional<std::int32_t> AddNotification(std::int64_t showDate, const std::string& title, const std::string& subtitle,
                                                const std::string& tickerText, const std::string& extraData,
                                                std::int32_t requestCode);
    // Schedules a listed notification at least a second ahead, and unlists it.
    void ForceSendNotification(std::int32_t id);
    void SendAllNotification();
    void cancelAllNotifications();

    std::size_t NotificationNumber() const { return _notificationDatas.size(); }
    const NotificationData* Find(std::int32_t id) const;

    // The device clock in milliseconds since 1970 (tests hold it still).
    static std::int64_t NowMilliseconds();
    static void SetClock(std::function<std::int64_t()> clock);

private:
    std::map<std::int32_t, NotificationData> _notificationDatas;
};

} // namespace game
