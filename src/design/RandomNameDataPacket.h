#pragma once

#include "design/DesignDataTable.h"
#include "design/DesignGroupIndex.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One part of a random player name (first part type 0, second part type 1).
class RandomNameGameData : public DesignDataItem {
public:
    std::int32_t group = 0;
    std::int32_t type = 0;
    DesignString name;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class RandomNameDataPacket : public DesignDataTable<RandomNameDataPacket, RandomNameGameData> {
public:
    static constexpr std::string_view ClassName = "RandomNameDataPacket";
    static constexpr std::string_view TagName = "randomname";
    static constexpr bool AutoId = true;

    // A name drawn with a generator of its own seeded with `seed`: a first
    // part, then a second part of the same group; group -1 draws the first
    // part from the whole table. Empty when there is nothing to draw.
    std::string GetRandomName(int seed, int group) const;

    // The counts of first and second parts that the last draw used.
    int FrontNum() const { return frontNum_; }
    int BehindNum() const { return behindNum_; }

protected:
    void OnInit() override { BuildGroups(groups_, &RandomNameGameData::group); }

private:
    void CountParts(const DesignRowGroup<RandomNameGameData>& rows) const;

    DesignGroupIndex<RandomNameGameData> groups_;
    // Kept from the last draw, as the rename screen reads them.
    mutable int frontNum_ = 0;
    mutable int behindNum_ = 0;
};

} // namespace game
