#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The values of every use type after a number of uses (the row id).
class UseNumGameData : public DesignDataItem {
public:
    static constexpr std::int32_t MAX_USETYPE_NUM = 58;
    static constexpr std::int32_t MAX_USE_NUM = 51;
    static constexpr std::int32_t ERROR_GOLD_USE_NUM = 999999999;

    std::int32_t num = 0;
    DesignFixedArray<std::int32_t, 58> value;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class UseNumDataPacket : public DesignDataTable<UseNumDataPacket, UseNumGameData> {
public:
    static constexpr std::string_view ClassName = "UseNumDataPacket";
    static constexpr std::string_view TagName = "usenum";
    static constexpr bool AutoId = false;

    // The value of use type `nType` after `nNum` uses; 999999999 for a type
    // outside 0 to 57 or a missing row. `nNum` is clamped to 0 to 50.
    int GetUseNumValue(int nType, int nNum) const;

protected:
    void OnInit() override;
};

} // namespace game
