/*
 * Checks the memory block that holds the texts and arrays of a design table, and the views
 * DesignString and DesignArray that point into it. Store copies a value into the block and returns
 * such a view, which is good as long as the block lives. The first tests use a block directly. The
 * later ones encode rows, decode them into a table and check that the views lead into the table's
 * own block. They also edit the encoded header to see which false sizes are refused.
 */
#include "design/DesignBlock.h"

#include "design/DesignTestSupport.h"
#include "design/MonsterDataPacket.h"
#include "design/UseNumDataPacket.h"
#include "support/DesignValues.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

using game::DesignArray;
using game::DesignBlock;
using game::DesignString;

TEST(DesignBlock, AStoredTextIsACopyEndedByANul) {
    DesignBlock block;
    std::string source = "Knight";
    const DesignString text = block.Store(source);
    // A view of source itself would now read the new text, so the checks below prove that the
    // block holds a copy.
    source = "changed after storing";
    EXPECT_EQ(text, "Knight");
    EXPECT_EQ(text.size(), 6u);
    EXPECT_STREQ(text.c_str(), "Knight");
    // The terminator lies just past the counted characters: size() is 6, and index 6 is the NUL
    // that c_str() relies on.
    EXPECT_EQ(text.c_str()[text.size()], '\0');
}

TEST(DesignBlock, StoredValuesKeepTheirAddressesWhileTheBlockGrows) {
    DesignBlock block;
    // A deliberately small room, so that the 2,000 texts below force the block to grow many times.
    block.Reserve(16);
    const DesignString first = block.Store("first text");
    const DesignArray<std::int32_t> numbers = block.Store({1, 2, 3});
    const char* firstAddress = first.data();
    // Well past the reserved room: later chunks are added, none is moved.
    std::vector<DesignString> more;
    for (int i = 0; i < 2000; ++i) more.push_back(block.Store("text number " + std::to_string(i)));
    // Growth by reallocation, as in a std::vector, would break this: views hold plain addresses,
    // and nothing tells them when memory moves.
    EXPECT_EQ(first.data(), firstAddress);
    EXPECT_EQ(first, "first text");
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(more[1999], "text number 1999");
    EXPECT_GT(block.Capacity(), 16u);
}

TEST(DesignBlock, ArraysAreAlignedForTheirElements) {
    DesignBlock block;
    // A text can end at any address, so a following array may need padding before it. Reading a
    // float or a DesignString at a misaligned address is undefined behaviour.
    block.Store("odd");
    const auto words = block.Store({1.5f, 2.5f});
    const auto texts = block.StoreStrings(std::vector<std::string>{"a", "bc"});
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(words.data()) % alignof(float), 0u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(texts.data()) % alignof(DesignString), 0u);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "bc");
}

TEST(DesignBlock, OnlyItsOwnArraysAreHeld) {
    DesignBlock block;
    DesignBlock other;
    const auto own = block.Store({4, 5});
    const auto foreign = other.Store({4, 5});
    // Holds takes a length in bytes, hence the element count times the element size. The foreign
    // array has equal contents, so the answer depends on the address and not on the values.
    EXPECT_TRUE(block.Holds(own.data(), own.size() * sizeof(std::int32_t)));
    EXPECT_FALSE(block.Holds(foreign.data(), foreign.size() * sizeof(std::int32_t)));
    // DesignArray gives read access, and writing goes through the block that owns the memory. The
    // view isn't a copy, so own sees the 9 at once.
    block.Writable(own)[1] = 9;
    EXPECT_EQ(own[1], 9);
}

TEST(DesignString, ReadsLikeAStringView) {
    DesignBlock block;
    const DesignString text = block.Store("Fire Ball");
    const std::string_view view = text;
    const std::string copy = text;
    EXPECT_EQ(view, "Fire Ball");
    EXPECT_EQ(copy, "Fire Ball");
    EXPECT_EQ(text, std::string("Fire Ball"));
    EXPECT_NE(text, "Fire");
    EXPECT_LT(text, "Ice");
    EXPECT_EQ(text.find("Ball"), 5u);
    EXPECT_EQ(std::string("Cast ") + text, "Cast Fire Ball");
    EXPECT_EQ(fmt::format("[{}]", text), "[Fire Ball]");
    std::ostringstream out;
    out << text;
    EXPECT_EQ(out.str(), "Fire Ball");
    std::map<DesignString, int> byName{{text, 1}};
    // Looks up a second stored copy, which lies at another address. Finding it shows that keys are
    // ordered by their characters and not by their pointers.
    EXPECT_EQ(byName.count(block.Store("Fire Ball")), 1u);
}

TEST(DesignString, AnEmptyTextStillHasAString) {
    // Made without a block. c_str() still has to return a valid empty string, since callers may
    // pass it to functions that don't accept null.
    const DesignString empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_STREQ(empty.c_str(), "");
    const DesignString literal = "static";
    EXPECT_STREQ(literal.c_str(), "static");
}

TEST(DesignArray, ReadsLikeAVectorAndCopiesOutOnRequest) {
    DesignBlock block;
    const DesignArray<std::int32_t> buffs = block.Store({40, 41, 559});
    EXPECT_EQ(buffs.size(), 3u);
    EXPECT_EQ(buffs.front(), 40);
    EXPECT_EQ(buffs.back(), 559);
    EXPECT_EQ(buffs.at(1), 41);
    // at() checks its index like that of a vector: 3 is the first index past three elements.
    EXPECT_THROW((void)buffs.at(3), std::out_of_range);
    int sum = 0;
    for (int buff : buffs) sum += buff;
    EXPECT_EQ(sum, 640);
    // A vector with memory of its own, so appending to it leaves the three stored elements alone.
    // The span below, in contrast, shares the address of the array.
    std::vector<std::int32_t> own = buffs.ToVector();
    own.push_back(1);
    EXPECT_EQ(buffs.size(), 3u);
    const std::span<const std::int32_t> span = buffs;
    EXPECT_EQ(span.data(), buffs.data());
    EXPECT_TRUE(DesignArray<std::int32_t>().empty());
}

// The rows of a decoded table point into the table, not into the asset
// bytes that the bundle frees after the load.
TEST(DesignBlock, DecodedRowsOutliveTheAssetBytes) {
    game::MonsterGameData unit;
    unit.id = 3;
    unit.name = "Golem";
    unit.residentBuff = testing_support::Held({40, 41});
    unit.SimAI_Title = testing_support::HeldTexts({"Bold", "", "Calm", "", ""});
    // Kept on the heap through a pointer, so that the test can end the life of the bytes while the
    // table lives on.
    auto bytes = std::make_unique<std::vector<std::uint8_t>>(design_test::EncodeRows<game::MonsterDataPacket>({unit}));
    std::string error;
    auto table = game::MonsterDataPacket::Decode(*bytes, &error);
    ASSERT_TRUE(table) << error;
    // Overwrites the bytes before freeing them. Freed memory often keeps its old contents, and a
    // row that still pointed there could otherwise read correctly by chance.
    std::fill(bytes->begin(), bytes->end(), 0xEE);
    bytes.reset();
    const game::MonsterGameData& back = table->DataList.at(0);
    EXPECT_EQ(back.name, "Golem");
    EXPECT_STREQ(back.name.c_str(), "Golem");
    EXPECT_EQ(back.residentBuff, (std::vector<std::int32_t>{40, 41}));
    EXPECT_EQ(back.SimAI_Title[2], "Calm");
    // Equal text alone wouldn't show where it lies. This check ties the view to the block that the
    // table carries with it.
    EXPECT_TRUE(table->Block.Holds(back.name.data(), back.name.size()));
    EXPECT_TRUE(table->Block.Holds(back.residentBuff.data(), 2 * sizeof(std::int32_t)));
}

// One allocation per table: the header gives the room the rows' texts and
// arrays take, and the rows fit in it. A fixed-size array of texts lives in
// the row: only its characters take room, and a text that several rows hold
// takes it once.
TEST(DesignBlock, ADecodedTableTakesExactlyTheRoomItsHeaderGives) {
    std::vector<game::MonsterGameData> units(3);
    for (int i = 0; i < 3; ++i) {
        units[i].id = i + 1;
        // "unit 0" to "unit 2" are three different texts of six characters, so each needs its own
        // room. The titles below are the same in the three rows and are stored once.
        units[i].name = testing_support::HeldText("unit " + std::to_string(i));
        units[i].SimAI_Title = testing_support::HeldTexts({"a", "bb", "", "ccc", ""});
    }
    const auto bytes = design_test::EncodeRows<game::MonsterDataPacket>(units);
    game::MonsterGameData prototype;
    const game::DesignRowLayout layout = game::LayoutOf(prototype);
    game::DesignTableReader reader(bytes);
    std::string error;
    ASSERT_TRUE(reader.ReadHeader(game::MonsterDataPacket::ClassName, layout, &error)) << error;
    // Three names of six characters plus one copy each of "a", "bb" and "ccc". The empty titles
    // add nothing, and neither do the title arrays, which are part of the row.
    EXPECT_EQ(reader.BlockBytes(), 3 * DesignBlock::BytesForString(6) + DesignBlock::BytesForString(1) +
                                       DesignBlock::BytesForString(2) + DesignBlock::BytesForString(3));

    auto table = game::MonsterDataPacket::Decode(bytes, &error);
    ASSERT_TRUE(table) << error;
    // Equal capacity means that decoding added no chunk. An estimate that was too small would show
    // here as a larger value, although the rows would still read correctly.
    EXPECT_EQ(table->Block.Capacity(), reader.BlockBytes());
    EXPECT_EQ(table->DataList[2].name, "unit 2");
    EXPECT_EQ(table->DataList[2].SimAI_Title[3], "ccc");
}

// The pool sizes in the header frame the pools: sizes that lie are damage,
// refused before anything is reserved for them. Only the room for the
// elements of text arrays is a mere reservation: too small costs a chunk.
TEST(DesignBlock, PoolSizesThatLieAreRefusedAndAShortReservationOnlyCostsAChunk) {
    game::MonsterGameData unit;
    unit.id = 5;
    unit.name = "Wisp";
    unit.residentBuff = testing_support::Held({1, 2, 3});
    const auto bytes = design_test::EncodeRows<game::MonsterDataPacket>({unit});
    game::MonsterGameData prototype;
    const game::DesignRowLayout layout = game::LayoutOf(prototype);
    // Offset of the first pool size in the encoded table. The class name and the layout bytes vary
    // in length, so the offset is computed from them and has to follow any change of the header.
    const std::size_t sizesAt = 8 + 2 + game::MonsterDataPacket::ClassName.size() + layout.layoutBytes.size() + 4;
    auto setSize = [](std::vector<std::uint8_t>& asset, std::size_t at, std::uint32_t value) {
        // Writes the size with its lowest byte first, whatever the byte order of the machine: 2
        // becomes the bytes 2, 0, 0, 0.
        for (int i = 0; i < 4; ++i) asset[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    std::string error;
    // The two pool sizes are four bytes wide and lie next to each other. Each is damaged in a
    // fresh copy, so one fault can't hide the other.
    for (std::size_t field : {0, 4}) {
        auto tooLarge = bytes;
        setSize(tooLarge, sizesAt + field, 0xFFFFFFFF);
        EXPECT_FALSE(game::MonsterDataPacket::Decode(tooLarge, &error));
        EXPECT_EQ(error, "has pools larger than the asset");
        auto tooSmall = bytes;
        setSize(tooSmall, sizesAt + field, 0);
        // Which error a size of zero gives isn't fixed here, just that there is one.
        EXPECT_FALSE(game::MonsterDataPacket::Decode(tooSmall, &error)) << "size at " << field;
        EXPECT_FALSE(error.empty());
    }

    design_test::NotesRow notes;
    notes.id = 2;
    notes.tags = testing_support::HeldTexts({"a", "b"});
    auto tagged = design_test::EncodeRows<design_test::NotesTable>({notes});
    game::DesignRowLayout notesLayout = [] {
        design_test::NotesRow row;
        return game::LayoutOf(row);
    }();
    // The size for text array elements follows the two pool sizes, hence the further 8 bytes.
    const std::size_t elementsAt =
        8 + 2 + design_test::NotesTable::ClassName.size() + notesLayout.layoutBytes.size() + 4 + 8;
    // Confirms that the offset is right before the byte is changed: the row has two tags, and with
    // the lowest byte first the 2 stands here. Clearing this single byte makes the whole size
    // zero.
    ASSERT_EQ(tagged[elementsAt], 2);
    tagged[elementsAt] = 0;
    auto table = design_test::NotesTable::Decode(tagged, &error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->DataList.at(0).tags[1], "b");
}

// Carried values are written into the table's own block; the rows a test
// (or another table) shares are left as they were.
TEST(DesignBlock, CarriedUseNumbersAreWrittenOnlyInTheLoadedTable) {
    std::vector<game::UseNumGameData> rows(3);
    for (int i = 0; i < 3; ++i) rows[i].id = i;
    testing_support::Writable(rows[0].value)[4] = 100;
    testing_support::Writable(rows[1].value)[4] = -1;
    auto table = design_test::LoadRows<game::UseNumDataPacket>(rows);
    ASSERT_TRUE(table);
    // The rows have ids 0, 1 and 2 and hold 100, -1 and 0 at index 4. The table answers 100 for id
    // 2, so the value of row 0 was carried over the two rows after it.
    EXPECT_EQ(table->GetUseNumValue(4, 2), 100);
    // The source rows still hold -1 and 0. Had the table carried values within shared memory, 100
    // would stand here and other users of these rows would see it.
    EXPECT_EQ(rows[1].value[4], -1);
    EXPECT_EQ(rows[2].value[4], 0);
}

} // namespace
