#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A tip shown on loading screens for a level range and loading kinds.
class LoadingtipGameData : public DesignDataItem {
public:
    static constexpr std::int32_t LOADING_LOBBY = 1;
    static constexpr std::int32_t LOADING_FRIEND = 2;
    static constexpr std::int32_t LOADING_RANK = 4;
    static constexpr std::int32_t LOADING_FREE = 8;
    static constexpr std::int32_t LOADING_TUTORIAL = 16;
    static constexpr std::int32_t LOADING_HERO_ADVENTURE = 32;
    static constexpr std::int32_t LOADING_DAILY = 64;
    static constexpr std::int32_t LOADING_LEGEND = 128;
    static constexpr std::int32_t LOADING_CHALLENGE = 256;
    static constexpr std::int32_t LOADING_EVENT = 512;

    std::int32_t lv_start = 0;
    std::int32_t lv_end = 0;
    std::int32_t type = 0;
    DesignString text;

    // The row's kinds are all kinds (0) or share a bit with `loading_type`.
    bool ChechMatch(int loading_type) const { return type == 0 || (type & loading_type) != 0; }

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class LoadingtipDataPacket : public DesignDataTable<LoadingtipDataPacket, LoadingtipGameData> {
public:
    static constexpr std::string_view ClassName = "LoadingtipDataPacket";
    static constexpr std::string_view TagName = "loadingtip";
    static constexpr bool AutoId = false;

    // A tip for the loading kinds `Type` and the player level `Lv`, drawn
    // with the shared generator (a local choice); none without a candidate.
    const LoadingtipGameData* GetLoadingTip(int Type, int Lv) const;
};

} // namespace game
