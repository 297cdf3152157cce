/*
 * Reads a peer's payload field by field with a sticky failure state. Once a read or check fails,
 * later reads return zero without consuming bytes, so a decoder can read all its fields in a row
 * and look at the outcome once at the end.
 */
#include "battle/FightPassPayloadReader.h"

#include "net/FlashResponseBase.h"

namespace game {

// Must be asked before each raw read, with the exact width of the field.
bool FightPassPayloadReader::Has(std::string_view field, int bytes)
{
    if (!ok_)
        return false;
    if (frame_.BytesLeft() < bytes) {
        Fail("payload cut short in " + std::string(field));
        return false;
    }
    return true;
}

void FightPassPayloadReader::Fail(std::string message)
{
    // The first fault is kept, since later ones would only follow from it.
    if (!ok_)
        return;
    ok_ = false;
    error_ = std::move(message);
}

std::uint8_t FightPassPayloadReader::U8(std::string_view field)
{
    return Has(field, 1) ? static_cast<std::uint8_t>(frame_.ReadC_BYTE()) : 0;
}

std::int8_t FightPassPayloadReader::I8(std::string_view field)
{
    return Has(field, 1) ? static_cast<std::int8_t>(frame_.ReadC_Char()) : 0;
}

std::uint16_t FightPassPayloadReader::U16(std::string_view field)
{
    return Has(field, 2) ? frame_.ReadC_WORD() : 0;
}

std::uint32_t FightPassPayloadReader::U32(std::string_view field)
{
    return Has(field, 4) ? frame_.ReadC_DWORD() : 0;
}

std::int32_t FightPassPayloadReader::I32(std::string_view field)
{
    return Has(field, 4) ? frame_.ReadC_Int() : 0;
}

std::uint16_t FightPassPayloadReader::UnitID(std::string_view field, bool zeroAllowed)
{
    const std::uint16_t unitID = U16(field);
    // The ok_ test keeps the zero returned by a failed read from being taken for a unit id of 0.
    if (ok_ && unitID == 0 && !zeroAllowed)
        Fail(std::string(field) + " names no unit (0)");
    return unitID;
}

MapVector FightPassPayloadReader::Cell(std::string_view field)
{
    // Two separate statements fix the order, x before y; as arguments of one call they could be
    // evaluated in either order.
    const int x = U8(field);
    const int y = U8(field);
    const MapVector cell(x, y);
    if (ok_ && !cell.isValid())
        Fail(std::string(field) + " " + cell.ToString() + " lies off the board");
    return ok_ ? cell : MapVector();
}

// Like Cell, but with four signed bytes per coordinate, so negative values can arrive and are left
// to isValid to refuse.
MapVector FightPassPayloadReader::WideCell(std::string_view field)
{
    const std::int32_t x = I32(field);
    const std::int32_t y = I32(field);
    const MapVector cell(x, y);
    if (ok_ && !cell.isValid())
        Fail(std::string(field) + " " + cell.ToString() + " lies off the board");
    return ok_ ? cell : MapVector();
}

int FightPassPayloadReader::CheckedCount(std::string_view field, std::int64_t count, int entryBytes)
{
    if (!ok_)
        return 0;
    if (count < 0) {
        Fail(std::string(field) + " count " + std::to_string(count) + " is negative");
        return 0;
    }
    // Checked before anything is reserved or looped over: a count of 3 with 2-byte entries needs 6
    // bytes, so 5 left is refused. The product is computed in 64 bits.
    if (count * entryBytes > frame_.BytesLeft()) {
        Fail(std::string(field) + " count " + std::to_string(count) + " reaches past the payload");
        return 0;
    }
    return static_cast<int>(count);
}

std::vector<MapVector> FightPassPayloadReader::CellList(std::string_view field)
{
    const int count = CheckedCount(field, U8(field), 2);
    std::vector<MapVector> cells;
    cells.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count && ok_; ++i)
        cells.push_back(Cell(field));
    // A list is whole or empty: if the third cell is off the board, the two before it are
    // discarded too.
    if (!ok_)
        cells.clear();
    return cells;
}

} // namespace game
