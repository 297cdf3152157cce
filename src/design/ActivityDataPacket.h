/*
 * Defines the activity row and its table. The table passes itself to the DesignDataTable template,
 * which lets the base read the constants below at compile time.
 */
#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// An activity of the lobby: its title, text and the screen it leads to.
class ActivityGameData : public DesignDataItem {
public:
    // The two values are separate bits, so one integer can carry both: 1 | 2 is 3.
    static constexpr std::int32_t SHOW_FLAG_HIDE_PROGRESS = 1;
    static constexpr std::int32_t SHOW_FLAG_TOP = 2;

    DesignString name;
    DesignString comment;
    std::int32_t showflag = 0;
    std::int32_t gopanel = 0;
    std::int32_t gohero = 0;
    std::int32_t ificon = 0;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class ActivityDataPacket : public DesignDataTable<ActivityDataPacket, ActivityGameData> {
public:
    static constexpr std::string_view ClassName = "ActivityDataPacket";
    static constexpr std::string_view TagName = "activity";
    static constexpr bool AutoId = false;
};

} // namespace game
