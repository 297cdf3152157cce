#pragma once

#include "scenes/PlatformAnalytics.h"

#include <array>
#include <string>
#include <string_view>

namespace game {

// The texts of the customised analytics events ("MONEY", "ITEM", "SOCIAL",
// "ACHIEVEMENT", "SPECIFIC") from the server's analytics message, with the
// names and counts the client adds from the player's data and the design
// data, and the tables that turn numbers into analytics words. An event's
// fields come by name as the server connection read them; a field missing
// or of the other kind reads as 0 or empty.
class SpriglyEventText {
public:
    struct Built {
        std::string name;  // the event's name, such as "MONEY"; empty: no such kind
        std::string text;
    };
    // The event of a kind ("money", "item", ...).
    static Built Build(const AnalyticsEvent& event);

    static std::string Money(const AnalyticsFields& fields);
    static std::string Item(const AnalyticsFields& fields);
    static std::string Social(const AnalyticsFields& fields);
    static std::string Achievement(const AnalyticsFields& fields);
    static std::string Specific(const AnalyticsFields& fields);

    // The reason code and its detail of a change of the server's log type.
    static std::array<std::string, 2> getRsn(int logType, bool isBuy, int nParam1, int nParam2, int nParam3,
                                             std::string_view szParam1 = {}, std::string_view szParam2 = {});
    static std::string getRewardName(int rewardType);
    static std::string getItemRarity(int rarity);
    static std::string getItemPrefix(int prefix);
    static std::string getFightType(int fightType);

    // Readers of a field by name.
    static std::int64_t Number(const AnalyticsFields& fields, std::string_view name);
    static std::string Text(const AnalyticsFields& fields, std::string_view name);
};

} // namespace game
