/*
 * Supplies the battle, the hero rows and the byte writers shared by the battle report tests.
 * Heroes are preloaded into the board's factory, and Facts reads that same factory, so heroes and
 * records have to be in place before it is called.
 */
#pragma once

#include "rules/board/BoardFixture.h"
#include "rules/board/DesignRows.h"
#include "rules/board/LogCapture.h"
#include "battle/BattleReportFacts.h"
#include "design/MonsterDataPacket.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace game::testing {

// A finished battle of the local player (101, team 1) against team 2, with
// hero rows 1001 "Ashe" and 1002 "Bo \"the\" Bold".
class BattleReportFixture : public BoardFixture {
public:
    static std::vector<MonsterGameData> HeroRows()
    {
        MonsterGameData first;
        first.id = 1001;
        first.name = "Ashe";
        first.chartype = TARGET_TYPE::HERO;
        first.Hp = 100;
        // Copies the first row so that only id and name differ; the quotes in the name give text
        // output something to escape.
        MonsterGameData second = first;
        second.id = 1002;
        second.name = "Bo \"the\" Bold";
        return {first, second};
    }

    CharObject& Hero(int dataID, MapVector pos)
    {
        CharObject* hero = factory.PreloadPlayerObject(dataID, pos, BattleGlobal::Instance().MyPlayer());
        return *hero;
    }

    BattleReportFacts Facts(int winType) { return BattleReportFacts::FromBattle(factory, winType); }

    DesignRows<MonsterDataPacket> monsters{HeroRows()};
};

// Little-endian fields for byte fixtures.
using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first: 1210 in 4 bytes is BA 04 00 00, and -1 is four FF bytes. The width
// must not exceed 8, the size of the value.
inline void Le(Bytes& bytes, std::int64_t value, int width)
{
    for (int i = 0; i < width; ++i) {
        bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
    }
}

// The length prefix takes two bytes and no terminator follows, so an empty text is just 00 00.
inline void LeText(Bytes& bytes, std::string_view text)
{
    Le(bytes, static_cast<std::int64_t>(text.size()), 2);
    bytes.insert(bytes.end(), text.begin(), text.end());
}

} // namespace game::testing
