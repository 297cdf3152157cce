/*
 * Keeps one battle counter per record type in a fixed array. Every access checks the type first,
 * so a type out of range reads 0 and writes nothing.
 */
#include "rules/board/CharRecord.h"

#include "rules/board/BattleArithmetic.h"

namespace game {

bool CharRecord::Valid(RecordType type)
{
    const int index = static_cast<int>(type);
    // Tested on the signed value, since a negative one cast to size_t would become a huge index.
    return index >= 0 && index < Count;
}

int CharRecord::GetRecordData(RecordType type) const
{
    return Valid(type) ? RecordData[static_cast<std::size_t>(type)].Plain() : 0;
}

void CharRecord::SetRecordData(RecordType type, int value)
{
    if (Valid(type)) {
        RecordData[static_cast<std::size_t>(type)] = value;
    }
}

void CharRecord::AddRecordData(RecordType type, int value)
{
    if (Valid(type)) {
        auto& slot = RecordData[static_cast<std::size_t>(type)];
        slot = BattleArithmetic::WrapAdd(slot.Plain(), value);
    }
}

void CharRecord::SetMaxRecordData(RecordType type, int value)
{
    // With 7 stored, 5 or 7 changes nothing and 9 replaces it.
    if (Valid(type) && value > RecordData[static_cast<std::size_t>(type)].Plain()) {
        RecordData[static_cast<std::size_t>(type)] = value;
    }
}

} // namespace game
