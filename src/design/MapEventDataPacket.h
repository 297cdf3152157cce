#pragma once

#include "design/DesignDataTable.h"
#include "design/GameDefTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One scripted event of a stage's map-event group.
class MapEventGameData : public DesignDataItem {
public:
    std::int32_t group_id = 0;
    std::int32_t difficulty = 0;
    std::int32_t event_type = 0;
    DesignFixedArray<std::int32_t, 3> event_arg;
    std::int32_t action_type = 0;
    DesignFixedArray<std::int32_t, 3> action_arg;
    std::int32_t pos_type = 0;
    DesignFixedArray<std::int32_t, 4> pos_arg;

    // `event_type` of a row that includes the group `event_arg[0]`.
    static constexpr std::int32_t EVENT_INCLUDE = 99;
    // `pos_type` of a rectangle of cells (`pos_arg` x0, y0, x1, y1).
    static constexpr std::int32_t POS_RECTANGLE = 1;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class MapEventDataPacket : public DesignDataTable<MapEventDataPacket, MapEventGameData> {
public:
    static constexpr std::string_view ClassName = "MapEventDataPacket";
    static constexpr std::string_view TagName = "mapevent";
    static constexpr bool AutoId = true;

    // The events of a group for a difficulty (rows of difficulty 0 or equal
    // to it), includes expanded in place; a new list on every call.
    std::vector<const MapEventGameData*> GetMapEvent(int group, int difficulty) const;

protected:
    void OnInit() override;
    // Bound at compile time by the decoder, which is a friend for it.
    friend DesignDataTable;
    static std::optional<DesignRowFault> CheckRow(const MapEventGameData& row);

private:
    DesignGroupIndex<MapEventGameData> groups_;
};

} // namespace game
