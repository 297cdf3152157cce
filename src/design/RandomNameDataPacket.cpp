/*
 * Builds a random name from a first and a second part of one group. GetRandomName picks the rows,
 * CountParts measures them, and the counts stay in the table for later reading.
 */
#include "design/RandomNameDataPacket.h"

#include "core/Random.h"

namespace game {

void RandomNameGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "group", .isRequired = true}, group);
    v.Visit({.name = "type"}, type);
    v.Visit({.name = "name"}, name);
}

namespace {
constexpr std::int32_t kFirstPart = 0;
constexpr std::int32_t kSecondPart = 1;
} // namespace

// Rows with an empty name or another type add to neither count.
void RandomNameDataPacket::CountParts(const DesignRowGroup<RandomNameGameData>& rows) const {
    frontNum_ = 0;
    behindNum_ = 0;
    for (const auto* row : rows) {
        if (row->name.empty()) continue;
        if (row->type == kFirstPart) ++frontNum_;
        if (row->type == kSecondPart) ++behindNum_;
    }
}

std::string RandomNameDataPacket::GetRandomName(int seed, int group) const {
    // The table lists first parts before second parts (in the table and in
    // each group); the draws index by those positions, which always lie
    // inside the lists they index.
    QxRandom::Random random(seed);
    std::string first;
    const DesignRowGroup<RandomNameGameData>* rows = nullptr;
    if (group == -1) {
        int count = 0;
        for (const auto& row : DataList) count += !row.name.empty() && row.type == kFirstPart;
        if (count < 1) return {};
        // The first part decides the group, and the second part then comes from that same group.
        const RandomNameGameData& chosen = DataList[random.Next(count)];
        first = chosen.name;
        rows = groups_.Find(chosen.group);
        if (!rows) return first;
        CountParts(*rows);
    } else {
        rows = groups_.Find(group);
        if (!rows) return {};
        CountParts(*rows);
        if (frontNum_ > 0) first = (*rows)[random.Next(frontNum_)]->name;
    }
    std::string second;
    // With 3 first parts and 2 second parts the draw covers positions 3 and 4. It must stay after
    // the first draw, since both use one generator and swapping them would change the name a seed
    // gives.
    if (behindNum_ > 0) second = (*rows)[random.Next(frontNum_, frontNum_ + behindNum_)]->name;
    return first + second;
}

} // namespace game
