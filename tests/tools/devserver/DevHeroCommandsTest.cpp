/*
 * Buys pages and slots for a hero through DevHeroCommands and decodes the 118 message that each
 * successful purchase sends back. The fixture keeps one player's state for a whole test, so
 * purchases build on one another, while the message list is emptied before each call. A request
 * also states what the client believes it has, and a belief that no longer holds is refused
 * without a message or a change.
 */
#include "devserver/DevHeroCommands.h"

#include "net/NetByteReader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace devserver {
namespace {

// Hero 2 with two weapon pages and one rune page, rune slots 0 and 3 open.
const char* Sample = R"({
    "heroes": {"runeSlotMask": 9, "owned": [{"id": 2, "wins": 11, "weaponPages": 2, "runePages": 1}]}
})";

// The decoded fields of one record. The number of slot entries varies: there is one for each
// weapon page.
struct HeroRecord {
    std::int32_t key = 0;
    std::uint8_t bought = 0, freeUse = 0, weaponPages = 0, runePages = 0;
    std::vector<std::uint8_t> slots;
    std::int32_t mask = 0, wins = 0;
};

// The one record of a 118 message.
HeroRecord Read(const std::vector<std::uint8_t>& message) {
    // The order of the reads is the wire layout, so a field added to the message has to be read at
    // its place here. The checks are EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    game::NetByteReader in(message.data(), 0, static_cast<int>(message.size()));
    HeroRecord r;
    EXPECT_EQ(in.ReadOr<std::uint16_t>(), 118);
    EXPECT_EQ(in.ReadOr<std::int32_t>(), 0);
    EXPECT_EQ(in.ReadOr<std::int32_t>(), 1);
    r.key = in.ReadOr<std::int32_t>();
    EXPECT_EQ(in.ReadOr<std::uint8_t>(), 0);
    r.bought = in.ReadOr<std::uint8_t>();
    r.freeUse = in.ReadOr<std::uint8_t>();
    r.weaponPages = in.ReadOr<std::uint8_t>();
    r.runePages = in.ReadOr<std::uint8_t>();
    for (int i = 0; i < r.weaponPages; ++i) r.slots.push_back(in.ReadOr<std::uint8_t>());
    r.mask = in.ReadOr<std::int32_t>();
    r.wins = in.ReadOr<std::int32_t>();
    return r;
}

class DevHeroCommandsTest : public ::testing::Test {
protected:
    std::uint8_t Apply(std::int32_t sub, std::int32_t hero, std::int32_t value) {
        // Without this, messages[0] would still be an earlier purchase's record, and a refusal
        // could not be told by an empty list.
        messages.clear();
        return commands.Apply(7, sample, sub, hero, value, messages, note);
    }
    DevHeroCommands commands;
    nlohmann::json sample = nlohmann::json::parse(Sample);
    std::vector<std::vector<std::uint8_t>> messages;
    std::string note;
};

TEST_F(DevHeroCommandsTest, APurchaseAnswersZeroAndSendsTheHerosNewRecord) {
    // The low byte of the value is the page to be bought, counted from 0: the hero has pages 0 and
    // 1, so 2 is next.
    ASSERT_EQ(Apply(3, 2, 2 + 256), 0) << note;
    ASSERT_EQ(messages.size(), 1u);
    HeroRecord r = Read(messages[0]);
    EXPECT_EQ(r.key, 2);
    EXPECT_EQ(r.bought, 1);
    EXPECT_EQ(r.weaponPages, 3);
    EXPECT_EQ(r.slots, (std::vector<std::uint8_t>{12, 12, 8})) << "a bought page starts with 8 slots";
    EXPECT_EQ(r.mask, 9);
    EXPECT_EQ(r.wins, 11);

    // Low byte 2 is the page and the next byte the 8 slots it has now; the purchase adds one to
    // make 9. This works only after page 2 was bought above.
    ASSERT_EQ(Apply(6, 2, 2 + 8 * 256), 0) << note;
    EXPECT_EQ(Read(messages[0]).slots, (std::vector<std::uint8_t>{12, 12, 9}));
    ASSERT_EQ(Apply(4, 2, 1 + 512), 0) << note;
    EXPECT_EQ(Read(messages[0]).runePages, 2);
    // The value is the slot's number and opens that bit: 9 has bits 0 and 3, and bit 7 makes it
    // 137.
    ASSERT_EQ(Apply(8, 2, 7), 0) << note;
    EXPECT_EQ(Read(messages[0]).mask, 9 | 1 << 7);
}

TEST_F(DevHeroCommandsTest, AStaleOrUnknownPurchaseChangesNothing) {
    const struct {
        std::int32_t sub, hero, value;
        std::uint8_t code;
    } cases[] = {
        {3, 2, 1 + 256, DevHeroCommands::Stale},   // the page bought is not the next
        {4, 2, 0 + 512, DevHeroCommands::Stale},
        {5, 2, 0 + 8 * 256, DevHeroCommands::Stale},  // page 0 has 12 slots, not 8
        {6, 2, 0 + 12 * 256, DevHeroCommands::Stale},
        {5, 2, 5 + 8 * 256, DevHeroCommands::Stale},  // no page 5
        {8, 2, 13, DevHeroCommands::Stale},
        {3, 9, 0 + 256, DevHeroCommands::Unknown},  // not the player's hero
        {7, 2, 0, DevHeroCommands::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sub) + " " + std::to_string(c.value));
        EXPECT_EQ(Apply(c.sub, c.hero, c.value), c.code);
        EXPECT_TRUE(messages.empty());
    }
    // The cases ran one after another on the same player, so this one look at the end shows that
    // none of them left a trace.
    const auto& kept = commands.PlayerOf(7, sample).heroes.at(2);
    EXPECT_EQ(kept.weaponSlots, (std::vector<std::uint8_t>{12, 12}));
    EXPECT_EQ(kept.runePages, 1);
    EXPECT_EQ(commands.PlayerOf(7, sample).runeSlotMask, 9);
}

} // namespace
} // namespace devserver
