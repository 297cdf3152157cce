#include "design/DesignTableCodec.h"

#include "design/DesignTestSupport.h"
#include "design/ModelDataPacket.h"
#include "design/MonsterDataPacket.h"
#include "design/StringDataPacket.h"
#include "support/DesignValues.h"

#include <gtest/gtest.h>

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
    const std::vector<std::uint8_t> expected = {
        'T', 'Q', 'X', 'T', 2, 0, 0, 0,                                                      // magic, version
        16, 0, 'S', 't', 'r', 'i', 'n', 'g', 'D', 'a', 't', 'a', 'P', 'a', 'c', 'k', 'e', 't', // class
        1, 0, 0, 0,                                                                          // one field
        4, 0, 't', 'e', 'x', 't', 4, 0, 0, 0, 0,                                             // text: string
        1, 0, 0, 0,                                                                          // one row
        3, 0, 0, 0,                                                                          // text bytes: "Hi" + NUL
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                                      // no arrays
        7, 0, 0, 0, 2, 0, 0, 0, 'H', 'i',                                                    // id 7, "Hi"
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
    EXPECT_EQ(back.UIPos.size(), 3u);
}

TEST(DesignTableCodec, ARowWithAShortFixedArrayIsSkippedAndNamed) {
    MonsterGameData good;
    good.id = 1;
    MonsterGameData shortSounds;
    shortSounds.id = 2;
    shortSounds.charsound = game::DesignArray<std::int32_t>::Zeros(3);
    LogCapture log;
    std::string error;
    auto table = MonsterDataPacket::Decode(EncodeRows<MonsterDataPacket>({good, shortSounds}), &error);
    ASSERT_TRUE(table) << error;
    ASSERT_EQ(table->DataList.size(), 1u);
    EXPECT_EQ(table->DataList[0].id, 1);
    EXPECT_TRUE(log.HasError("design data 'MonsterDataPacket' row id 2 skipped: field 'charsound'"));
}

TEST(DesignTableCodec, AnAssetOfAnotherTableOrLayoutIsRefused) {
    std::string error;
    EXPECT_FALSE(ModelDataPacket::Decode(EncodeRows<StringDataPacket>({}), &error));
    EXPECT_NE(error.find("holds table 'StringDataPacket'"), std::string::npos) << error;

    // A layout with one field renamed, as an older build would have written it.
    auto bytes = EncodeRows<StringDataPacket>({});
    bytes[32] = 'T';
    EXPECT_FALSE(StringDataPacket::Decode(bytes, &error));
    EXPECT_NE(error.find("another row layout (field 'text' differs)"), std::string::npos) << error;

    // An asset from before the header gave its block sizes.
    bytes = EncodeRows<StringDataPacket>({});
    bytes[4] = 1;
    EXPECT_FALSE(StringDataPacket::Decode(bytes, &error));
    EXPECT_EQ(error, "has format version 1, this build reads 2");
}

TEST(DesignTableCodec, EveryCutOfAnAssetIsRefusedWithoutReadingPastIt) {
    StringGameData row;
    row.id = 1;
    row.text = "some text";
    const auto bytes = EncodeRows<StringDataPacket>({row, row});
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        std::string error;
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(StringDataPacket::Decode(cut, &error)) << "cut at " << size;
        EXPECT_FALSE(error.empty());
    }
    auto longer = bytes;
    longer.push_back(0);
    std::string error;
    EXPECT_FALSE(StringDataPacket::Decode(longer, &error));
    EXPECT_NE(error.find("bytes after its last row"), std::string::npos);
}

TEST(DesignTableCodec, AHugeCountIsRefusedBeforeAnythingIsAllocated) {
    StringGameData row;
    row.id = 1;
    auto bytes = EncodeRows<StringDataPacket>({row});
    // The string length of the only row.
    const std::size_t at = bytes.size() - 4;
    bytes[at] = bytes[at + 1] = bytes[at + 2] = bytes[at + 3] = 0xFF;
    std::string error;
    EXPECT_FALSE(StringDataPacket::Decode(bytes, &error));
    EXPECT_NE(error.find("longer than the asset"), std::string::npos) << error;
}

TEST(DesignTableCodec, AnyChangedByteGivesATableOrAReasonNeverACrash) {
    MonsterGameData unit;
    unit.id = 601;
    unit.name = "Alden";
    unit.residentBuff = testing_support::Held({40, 41});
    unit.SimAI_Title = testing_support::HeldTexts({"Bold", "", "", "", ""});
    const auto bytes = EncodeRows<MonsterDataPacket>({unit, unit});
    LogCapture log;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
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
