/*
 * Pins down the binary form of a design table and what its decoder refuses. Rows are encoded in
 * memory by EncodeRows and then compared byte for byte, decoded back, or damaged at a known place
 * before decoding. A decode either yields a table or leaves a reason in the error string, and the
 * tests look for the part of that reason that names the cause. Several of them reach into the
 * bytes by fixed offsets, so a change of the layout means changing those offsets too.
 */
#include "design/DesignTableCodec.h"

#include "design/DesignTestSupport.h"
#include "design/ModelDataPacket.h"
#include "design/MonsterDataPacket.h"
#include "design/SpecialCaseDataPacket.h"
#include "design/StringDataPacket.h"
#include "support/DesignValues.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using design_test::EncodeRows;
using design_test::LogCapture;
using game::ModelDataPacket;
using game::ModelGameData;
using game::MonsterDataPacket;
using game::MonsterGameData;
using game::StringDataPacket;
using game::StringGameData;

// The table asset layout of docs/bundle-format.md, byte for byte.
TEST(DesignTableCodec, AStringTableHasTheDocumentedBytes) {
    StringGameData row;
    row.id = 7;
    row.text = "Hi";
    // Numbers are little-endian. A field is its name's length in two bytes, the name, a kind byte
    // and a four-byte size. A text in a row is its place in the pool and its length without the
    // NUL, so "Hi" is 0 and 2 while the pool counts 3 bytes.
    const std::vector<std::uint8_t> expected = {
        'T', 'Q', 'X', 'T', 4, 0, 0, 0,                                                      // magic, version
        16, 0, 'S', 't', 'r', 'i', 'n', 'g', 'D', 'a', 't', 'a', 'P', 'a', 'c', 'k', 'e', 't', // class
        1, 0, 0, 0,                                                                          // one field
        4, 0, 't', 'e', 'x', 't', 4, 0, 0, 0, 0,                                             // text: string
        1, 0, 0, 0,                                                                          // one row
        3, 0, 0, 0,                                                                          // text pool: "Hi" + NUL
        0, 0, 0, 0, 0, 0, 0, 0,                                                              // no arrays
        'H', 'i', 0,                                                                         // the text pool
        7, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0,                                                  // id 7, "Hi" at 0
    };
    EXPECT_EQ(EncodeRows<StringDataPacket>({row}), expected);
}

TEST(DesignTableCodec, RowsComeBackWithEveryKindOfField) {
    ModelGameData model;
    model.id = 12;
    model.AssetName = "hero_knight";
    model.ffHead = -3;
    model.Scale = 1.25f;
    model.Pos = testing_support::Held({0.5f, -1.0f, 2.0f});
    std::string error;
    auto table = ModelDataPacket::Decode(EncodeRows<ModelDataPacket>({model}), &error);
    ASSERT_TRUE(table) << error;
    ASSERT_EQ(table->DataList.size(), 1u);
    const ModelGameData& back = table->DataList[0];
    EXPECT_EQ(back.id, 12);
    EXPECT_EQ(back.AssetName, "hero_knight");
    EXPECT_EQ(back.ffHead, -3);
    EXPECT_EQ(back.Scale, 1.25f);
    EXPECT_EQ(back.Pos, (std::vector<float>{0.5f, -1.0f, 2.0f}));
    // UIPos was never set before encoding and still comes back three long.
    EXPECT_EQ(back.UIPos.size(), 3u);
}

// A fixed-size array is stored as its elements alone, its size being in the
// layout: a group and six arrays of three are one run of 19 numbers.
TEST(DesignTableCodec, FixedArraysAreStoredWithoutACount) {
    game::SpecialCaseGameData row;
    row.id = 9;
    row.group = 4;
    // The arrays left unset here, posy, team, chartype and flag, must be written as zeros, because
    // without a count there is no way to leave them out.
    row.posx = {-1, 0, 1};
    row.value = {100, 0, 7};
    const std::vector<std::uint8_t> expected = {
        'T', 'Q', 'X', 'T', 4, 0, 0, 0, // magic, version
        21, 0, 'S', 'p', 'e', 'c', 'i', 'a', 'l', 'C', 'a', 's', 'e', 'D', 'a', 't', 'a', 'P', 'a', 'c', 'k', 'e', 't',
        7, 0, 0, 0,                                              // seven fields
        5, 0, 'g', 'r', 'o', 'u', 'p', 1, 0, 0, 0, 0,            // group: int
        4, 0, 'p', 'o', 's', 'x', 5, 3, 0, 0, 0,                 // posx: three ints
        4, 0, 'p', 'o', 's', 'y', 5, 3, 0, 0, 0,                 // posy
        4, 0, 't', 'e', 'a', 'm', 5, 3, 0, 0, 0,                 // team
        8, 0, 'c', 'h', 'a', 'r', 't', 'y', 'p', 'e', 5, 3, 0, 0, 0, // chartype
        4, 0, 'f', 'l', 'a', 'g', 5, 3, 0, 0, 0,                 // flag
        5, 0, 'v', 'a', 'l', 'u', 'e', 5, 3, 0, 0, 0,            // value
        1, 0, 0, 0,                                              // one row
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                      // empty pools
        9, 0, 0, 0, 4, 0, 0, 0,                                  // id 9, group 4
        0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1, 0, 0, 0,          // posx -1, 0, 1
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                      // posy
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                      // team
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                      // chartype
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                      // flag
        100, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0,                    // value 100, 0, 7
    };
    const auto bytes = EncodeRows<game::SpecialCaseDataPacket>({row});
    EXPECT_EQ(bytes, expected);
    std::string error;
    auto table = game::SpecialCaseDataPacket::Decode(bytes, &error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->DataList.at(0).posx, (std::vector<std::int32_t>{-1, 0, 1}));
    EXPECT_EQ(table->DataList.at(0).value, (std::vector<std::int32_t>{100, 0, 7}));
    // The row has no texts and no arrays of free length, so all the pools are empty and the table
    // needs no memory block for them.
    EXPECT_EQ(table->Block.Capacity(), 0u);
}

// An asset whose fixed-size array has another size (an older build's, say)
// cannot be read as this build's rows: it is refused by the field's name.
TEST(DesignTableCodec, AFixedArrayOfAnotherSizeIsRefusedByName) {
    auto bytes = EncodeRows<MonsterDataPacket>({MonsterGameData{}});
    const std::string_view name = "charsound";
    // The field list comes before the rows, so the first match is the field's own entry in the
    // layout.
    const auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    ASSERT_NE(at, bytes.end());
    // After the name: the kind, then the size 7 as four bytes.
    ASSERT_EQ(*(at + static_cast<std::ptrdiff_t>(name.size()) + 1), 7);
    *(at + static_cast<std::ptrdiff_t>(name.size()) + 1) = 3;
    std::string error;
    EXPECT_FALSE(MonsterDataPacket::Decode(bytes, &error));
    EXPECT_NE(error.find("another row layout (field 'charsound' differs)"), std::string::npos) << error;
}

TEST(DesignTableCodec, AnAssetOfAnotherTableOrLayoutIsRefused) {
    std::string error;
    // No rows are needed: the class name stands in the header, which is written for an empty table
    // too.
    EXPECT_FALSE(ModelDataPacket::Decode(EncodeRows<StringDataPacket>({}), &error));
    EXPECT_NE(error.find("holds table 'StringDataPacket'"), std::string::npos) << error;

    // A layout with one field renamed, as an older build would have written it.
    auto bytes = EncodeRows<StringDataPacket>({});
    // Byte 32 is the first letter of the field name: 4 of magic, 4 of version, 2 + 16 of class
    // name, 4 of field count and 2 of name length come before it. The asset then says 'Text',
    // while the error names the field as this build knows it.
    bytes[32] = 'T';
    EXPECT_FALSE(StringDataPacket::Decode(bytes, &error));
    EXPECT_NE(error.find("another row layout (field 'text' differs)"), std::string::npos) << error;

    // An asset from before texts and arrays were kept in pools.
    bytes = EncodeRows<StringDataPacket>({});
    // Byte 4 is the low byte of the version, right after the magic. The error is compared whole
    // here, so its wording is part of the test.
    bytes[4] = 3;
    EXPECT_FALSE(StringDataPacket::Decode(bytes, &error));
    EXPECT_EQ(error, "has format version 3, this build reads 4");
}

TEST(DesignTableCodec, EveryCutOfAnAssetIsRefusedWithoutReadingPastIt) {
    StringGameData row;
    row.id = 1;
    row.text = "some text";
    const auto bytes = EncodeRows<StringDataPacket>({row, row});
    // Runs from an empty asset to one that lacks only its last byte. Each cut is copied into a
    // vector of exactly its size, so that a memory checker can notice a read past the end.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        std::string error;
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(StringDataPacket::Decode(cut, &error)) << "cut at " << size;
        EXPECT_FALSE(error.empty());
    }
    // The asset must also end exactly with its last row: one extra zero byte is refused.
    auto longer = bytes;
    longer.push_back(0);
    std::string error;
    EXPECT_FALSE(StringDataPacket::Decode(longer, &error));
    EXPECT_NE(error.find("bytes after its last row"), std::string::npos);
}

TEST(DesignTableCodec, TextArraysFloatArraysAndTruthValuesComeBack) {
    design_test::NotesRow row;
    row.id = 3;
    // The empty text in the middle must keep its place, so that "ice" is still the third entry and
    // not the second.
    row.tags = testing_support::HeldTexts({"fire", "", "ice"});
    row.title = "Notes";
    row.weights = testing_support::Held({0.25f, -2.0f});
    row.hidden = true;
    row.captions = {"fire", "left"};
    // A row with nothing but an id follows the full one, so values left over from the first row
    // would show up in the second.
    design_test::NotesRow plain;
    plain.id = 4;
    std::string error;
    auto table = design_test::NotesTable::Decode(EncodeRows<design_test::NotesTable>({row, plain}), &error);
    ASSERT_TRUE(table) << error;
    const design_test::NotesRow& back = table->DataList.at(0);
    ASSERT_EQ(back.tags.size(), 3u);
    EXPECT_EQ(back.tags[0], "fire");
    EXPECT_TRUE(back.tags[1].empty());
    // Read through c_str() to check that the NUL after the text in the pool came along.
    EXPECT_STREQ(back.tags[2].c_str(), "ice");
    EXPECT_EQ(back.title, "Notes");
    EXPECT_EQ(back.weights, (std::vector<float>{0.25f, -2.0f}));
    EXPECT_TRUE(back.hidden);
    EXPECT_EQ(back.captions[1], "left");
    // A text that several rows hold is stored once.
    EXPECT_EQ(back.captions[0].data(), back.tags[0].data());
    const design_test::NotesRow& second = table->DataList.at(1);
    EXPECT_TRUE(second.tags.empty());
    EXPECT_TRUE(second.weights.empty());
    EXPECT_FALSE(second.hidden);
    // The three tag entries lie inside the table's own block, not in an allocation of their own.
    EXPECT_TRUE(table->Block.Holds(back.tags.data(), 3 * sizeof(game::DesignString)));
}

// Places and counts that point past their pool, or counts longer than the
// asset, are refused before anything is read or allocated for them.
TEST(DesignTableCodec, PlacesOutsideThePoolsAndHugeCountsAreRefused) {
    StringGameData row;
    row.id = 1;
    row.text = "abc";
    const auto bytes = EncodeRows<StringDataPacket>({row});
    struct Case {
        const char* what;
        // The row ends with the text's place and then its length, four bytes each, so the place
        // starts 8 bytes from the end and the length 4.
        std::size_t from_end;  // where the four bytes start, from the end
        std::uint32_t value;
        const char* error;
    };
    // The pool is "abc" and its NUL, 4 bytes. Length 4 from place 0 and length 3 from place 1 both
    // end at 4 and leave no room for the NUL. Length 2 fits, but the byte after it is 'c'. The
    // 0xFFFFFFFF cases also catch a sum that wraps: 0 + 0xFFFFFFFF + 1 is 0 in 32 bits.
    const Case cases[] = {
        {"a length past the pool", 4, 0xFFFFFFFF, "outside its pool"},
        {"a length reaching the pool's end", 4, 4, "outside its pool"},
        {"a place past the pool", 8, 0xFFFFFFFF, "outside its pool"},
        {"a place past the pool's end", 8, 1, "outside its pool"},
        {"a length whose text has no NUL after it", 4, 2, "outside its pool"},
    };
    for (const Case& c : cases) {
        auto changed = bytes;
        const std::size_t at = changed.size() - c.from_end;
        // Writes the value low byte first, as the asset stores it: 4 becomes 4, 0, 0, 0.
        for (int i = 0; i < 4; ++i) changed[at + i] = static_cast<std::uint8_t>(c.value >> (8 * i));
        std::string error;
        EXPECT_FALSE(StringDataPacket::Decode(changed, &error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }

    design_test::NotesRow notes;
    notes.id = 1;
    notes.tags = testing_support::HeldTexts({"a"});
    auto tagged = EncodeRows<design_test::NotesTable>({notes});
    // The row: id, then the tag count.
    const std::size_t countAt = tagged.size() - (4 + 8 + 8 + 8 + 1 + 16);
    ASSERT_EQ(tagged[countAt], 1);
    tagged[countAt] = tagged[countAt + 1] = tagged[countAt + 2] = tagged[countAt + 3] = 0xFF;
    std::string error;
    EXPECT_FALSE(design_test::NotesTable::Decode(tagged, &error));
    EXPECT_NE(error.find("longer than the asset"), std::string::npos) << error;
}

// Many changes still give a readable asset, such as another id in a row, so the test accepts a
// table as well as an error. What it forbids is a failure without a reason, or a crash on the way.
TEST(DesignTableCodec, AnyChangedByteGivesATableOrAReasonNeverACrash) {
    MonsterGameData unit;
    unit.id = 601;
    unit.name = "Alden";
    unit.residentBuff = testing_support::Held({40, 41});
    unit.SimAI_Title = testing_support::HeldTexts({"Bold", "", "", "", ""});
    const auto bytes = EncodeRows<MonsterDataPacket>({unit, unit});
    LogCapture log;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // Flips the lowest bit, the highest bit and all bits of the byte. XOR with a value other
        // than zero changes the byte in every case, so no round decodes the intact asset.
        for (std::uint8_t change : {0x01, 0x80, 0xFF}) {
            auto changed = bytes;
            changed[at] ^= change;
            std::string error;
            auto table = MonsterDataPacket::Decode(changed, &error);
            EXPECT_TRUE(table || !error.empty()) << "byte " << at;
        }
    }
}

} // namespace
