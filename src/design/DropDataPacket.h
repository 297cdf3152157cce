#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A drop: a bundle of up to twenty rewards; the used entries come first.
class DropGameData : public DesignDataItem {
public:
    static constexpr std::int32_t MAX_ITEM_NUM = 20;

    DesignString name;
    std::int32_t icontype = 0;
    std::int32_t iconid = 0;
    DesignFixedArray<std::int32_t, 20> itemtype;
    DesignFixedArray<std::int32_t, 20> itemid;
    DesignFixedArray<std::int32_t, 20> itemcount;

    // The number of used reward entries: the position of the first item type 0.
    int GetItemCount() const;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class DropDataPacket : public DesignDataTable<DropDataPacket, DropGameData> {
public:
    static constexpr std::string_view ClassName = "DropDataPacket";
    static constexpr std::string_view TagName = "drop";
    static constexpr bool AutoId = false;

protected:
    void OnInit() override { BuildIdIndex(); }
};

} // namespace game
