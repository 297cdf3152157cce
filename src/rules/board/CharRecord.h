#pragma once

#include <array>

#include "rules/board/RecordType.h"
#include "core/PtInt32.h"

namespace game {

// The battle statistics of one unit, battle player or team; sent with the
// battle result. Type Max and values outside the types are ignored.
class CharRecord {
public:
    static constexpr int Count = static_cast<int>(RecordType::Max);

    int GetRecordData(RecordType type) const;
    void SetRecordData(RecordType type, int value);
    void AddRecordData(RecordType type, int value);
    // Keeps the highest value reached.
    void SetMaxRecordData(RecordType type, int value);

private:
    static bool Valid(RecordType type);
    std::array<PtInt32, Count> RecordData{};
};

} // namespace game
