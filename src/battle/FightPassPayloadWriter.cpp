/*
 * Appends board cells to a pass request as raw bytes, alone or as a list behind its count byte;
 * ByteCount bounds that count before anything is written.
 */
#include "battle/FightPassPayloadWriter.h"

#include "core/Log.h"
#include "net/FlashBaseRequest.h"

namespace game {

void FightPassPayloadWriter::WriteCell(FlashBaseRequest& request, MapVector cell)
{
    request.WriteUInt8(cell.x);
    request.WriteUInt8(cell.y);
}

std::size_t FightPassPayloadWriter::ByteCount(std::size_t count, std::string_view what)
{
    if (count <= MaxByteCount)
        return count;
    Log::Error("a pass holds at most {0} entries in {1}; {2} were given, the rest are left out", MaxByteCount,
               what, count);
    return MaxByteCount;
}

void FightPassPayloadWriter::WriteCellList(FlashBaseRequest& request, std::span<const MapVector> cells,
                                           std::string_view what)
{
    // One capped count drives both the count byte and the loop, so they agree: 300 cells give 255
    // and the first 255 cells.
    const std::size_t count = ByteCount(cells.size(), what);
    request.WriteUInt8(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i)
        WriteCell(request, cells[i]);
}

} // namespace game
