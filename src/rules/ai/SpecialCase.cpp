/*
 * Matches the units around a cell against rows of offsets and filters. The rows of a group are
 * alternatives, so the first match ends the search, while the entries inside a row must all hold.
 * Each entry becomes one board cell, which CheckPosition tests against the units covering it.
 * Without a data packet or a board, nothing that needs them matches.
 */
#include "rules/ai/SpecialCase.h"

#include <cstddef>
#include <span>

#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "design/SpecialCaseDataPacket.h"

namespace game {

namespace {

constexpr int OnBoard = 1;
constexpr int SameTeam = 2;
constexpr int OtherTeam = 3;

// Rows authored with short lists: a missing entry counts as unused.
int Entry(std::span<const std::int32_t> list, std::size_t i) { return i < list.size() ? list[i] : 0; }

bool RowMatches(const SpecialCaseGameData& row, const CharObject& actor, MapVector position)
{
    for (std::size_t i = 0; i < static_cast<std::size_t>(SpecialCaseGameData::MAX_SPC_NUM); ++i) {
        // A missing coordinate skips the entry, while a missing filter becomes 0 and only lifts
        // that filter.
        if (i >= row.posx.size() || i >= row.posy.size()) continue;
        const MapVector offset(row.posx[i], row.posy[i]);
        if (offset == MapVector::zero) continue;
        // With position (3, 4), the offset (-1, 2) tests cell (2, 6).
        const MapVector cell(position.x + offset.x, position.y + offset.y);
        if (!SpecialCase::CheckPosition(actor, cell, Entry(row.team, i), static_cast<std::uint32_t>(Entry(row.chartype, i)),
                                        static_cast<std::uint32_t>(Entry(row.flag, i)), Entry(row.value, i))) {
            return false;
        }
    }
    // A row whose entries are all unused also ends here and matches anywhere.
    return true;
}

} // namespace

bool SpecialCase::CheckSpecialCase(const CharObject& actor, MapVector position, int GroupID)
{
    const SpecialCaseDataPacket* packet = SpecialCaseDataPacket::Instance();
    if (packet == nullptr) return false;
    for (const SpecialCaseGameData* row : packet->GetSPC(GroupID)) {
        if (RowMatches(*row, actor, position)) return true;
    }
    return false;
}

bool SpecialCase::CheckPosition(const CharObject& actor, MapVector pos, int team, std::uint32_t charType,
                                std::uint32_t flag, int value)
{
    // The type, flag and value filters are ignored for this kind of entry.
    if (team == OnBoard) return pos.isValid();
    const ChessFactory* board = actor.chessFactory();
    if (board == nullptr) return false;
    // One unit has to pass every filter by itself; two units that each pass a part do not count.
    for (const CharObject* unit : board->GetCharObjsByPos(pos)) {
        if (team == SameTeam && !unit->IsInTeam(actor)) continue;
        if (team == OtherTeam && unit->IsInTeam(actor)) continue;
        if (charType != 0 && !unit->isCharType(charType)) continue;
        if (flag != 0 && !unit->isFlag(flag)) continue;
        if (value != 0 && unit->dataID() != value) continue;
        return true;
    }
    return false;
}

} // namespace game
