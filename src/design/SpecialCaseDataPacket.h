#pragma once

#include "design/DesignDataTable.h"
#include "design/DesignGroupIndex.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Up to three cell conditions of a board case that a computer player recognises.
class SpecialCaseGameData : public DesignDataItem {
public:
    static constexpr std::int32_t MAX_SPC_NUM = 3;

    std::int32_t group = 0;
    DesignFixedArray<std::int32_t, 3> posx;
    DesignFixedArray<std::int32_t, 3> posy;
    DesignFixedArray<std::int32_t, 3> team;
    DesignFixedArray<std::int32_t, 3> chartype;
    DesignFixedArray<std::int32_t, 3> flag;
    DesignFixedArray<std::int32_t, 3> value;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class SpecialCaseDataPacket : public DesignDataTable<SpecialCaseDataPacket, SpecialCaseGameData> {
public:
    static constexpr std::string_view ClassName = "SpecialCaseDataPacket";
    static constexpr std::string_view TagName = "specialcase";
    static constexpr bool AutoId = true;

    // The rows of a group (empty for a group without rows). Cells of a special
    // case are offsets from a unit, so negative `posx` and `posy` are valid.
    const DesignRowGroup<SpecialCaseGameData>& GetSPC(int id) const { return groups_.Get(id); }

protected:
    void OnInit() override { BuildGroups(groups_, &SpecialCaseGameData::group); }

private:
    DesignGroupIndex<SpecialCaseGameData> groups_;
};

} // namespace game
