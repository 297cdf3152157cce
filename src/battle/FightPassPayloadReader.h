#pragma once

#include "rules/board/MapVector.h"
#include "battle/DecodedPass.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class FlashResponseBase;

// Checked reads of a pass payload from the frame reader. The first field
// that is cut short or out of range fails the reader for good and names the
// field; later reads give 0 without moving. A decoder reads the whole
// payload and asks once at the end (Finish), so every decoder refuses alike
// on every client.
class FightPassPayloadReader {
public:
    explicit FightPassPayloadReader(FlashResponseBase& frame) : frame_(frame) {}

    std::uint8_t U8(std::string_view field);
    std::int8_t I8(std::string_view field);
    std::uint16_t U16(std::string_view field);
    std::uint32_t U32(std::string_view field);
    std::int32_t I32(std::string_view field);

    // A u16 unit id; 0 names no unit and is refused unless allowed.
    std::uint16_t UnitID(std::string_view field, bool zeroAllowed = false);
    // u8 x, u8 y: a cell on the board.
    MapVector Cell(std::string_view field);
    // i32 x, i32 y: a cell on the board.
    MapVector WideCell(std::string_view field);
    // A u8 cell count, then that many cells on the board.
    std::vector<MapVector> CellList(std::string_view field);
    // A count of entries of `entryBytes` each that must all be there.
    int CheckedCount(std::string_view field, std::int64_t count, int entryBytes);
    // The value must lie in [lowest, highest].
    template <class T>
    T InRange(std::string_view field, T value, T lowest, T highest)
    {
        if (ok_ && (value < lowest || value > highest))
            Fail(std::string(field) + " " + std::to_string(value) + " lies outside " + std::to_string(lowest) +
                 ".." + std::to_string(highest));
        return ok_ ? value : T{};
    }

    void Fail(std::string message);
    bool Ok() const { return ok_; }
    const std::string& Error() const { return error_; }

    template <class Pass>
    DecodedPass<Pass> Finish(Pass pass) const
    {
        if (!ok_)
            return {std::nullopt, error_};
        return {std::move(pass), {}};
    }

private:
    bool Has(std::string_view field, int bytes);

    FlashResponseBase& frame_;
    bool ok_ = true;
    std::string error_;
};

} // namespace game
