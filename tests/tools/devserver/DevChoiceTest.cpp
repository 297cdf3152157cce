/*
 * Checks the choice of one card from a bundle offered to a player. A table is parsed first, Offer
 * then puts one bundle up for a player, and Choose takes a request body and answers with a single
 * code byte and a note. A refused choice leaves the offer standing, while an accepted one ends it,
 * so the same request fails the second time. Faulty tables must be turned down with a reason that
 * names the row or column.
 */
#include "devserver/DevChoice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace devserver {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Bundle 5 deals three cards, bundle 7 two (its third entry has no type).
const char* Table = "id,name,type0,type1,type2,item0,count0\n"
                    "5,Champion's Choice,2,2,2,3,1\n"
                    "7,Pair,7,8,,,\n";

// Writes two 32-bit words, low byte first: bundle 7 and card 1 give 7 0 0 0 1 0 0 0. The cast to
// unsigned comes before the shift, so that card -1 becomes four bytes of 255.
Bytes Body(std::int32_t bundle, std::int32_t card) {
    Bytes body;
    for (std::int32_t word : {bundle, card})
        for (int shift = 0; shift < 32; shift += 8) body.push_back(std::uint8_t(std::uint32_t(word) >> shift));
    return body;
}

TEST(DevChoiceTest, ACardOfTheOfferedBundleIsTakenOnceAndAnythingElseRefused) {
    DevChoice choice;
    std::string error, note;
    ASSERT_TRUE(choice.Parse(Table, error)) << error;
    EXPECT_EQ(choice.BundleCount(), 2u);
    EXPECT_EQ(choice.Choose(9, Body(5, 0), note), Bytes{DevChoice::Refused}) << "nothing offered yet";
    EXPECT_NE(note.find("not on offer"), std::string::npos) << note;
    choice.Offer(9, 7);
    const struct {
        std::int32_t bundle, card;
    } refused[] = {{7, 2}, {7, -1}, {5, 0}, {0, 0}};
    // Bundle 7 is on offer with cards 0 and 1, so card 2 is one past the end. Bundle 5 exists but
    // was not offered, and bundle 0 must not pass for an offer either.
    for (const auto& c : refused) {
        EXPECT_EQ(choice.Choose(9, Body(c.bundle, c.card), note), Bytes{DevChoice::Refused})
            << c.bundle << " " << c.card;
        EXPECT_EQ(choice.Offered(9), 7) << "a refusal keeps the offer";
    }
    EXPECT_EQ(choice.Choose(9, Bytes{7, 0, 0, 0}, note), Bytes{DevChoice::Refused}) << "no card";
    EXPECT_EQ(choice.Choose(9, Body(7, 1), note), Bytes{DevChoice::Chosen});
    EXPECT_EQ(note, "choice of card 1 of bundle 7 taken");
    // 0 stands for no offer.
    EXPECT_EQ(choice.Offered(9), 0);
    EXPECT_EQ(choice.Choose(9, Body(7, 1), note), Bytes{DevChoice::Refused}) << "taken once";
}

TEST(DevChoiceTest, AFaultyTableIsRefusedWithItsReason) {
    // Rows are counted with the header as row 1, so the first line of data is reported as row 2.
    const struct {
        const char* table;
        const char* why;
    } cases[] = {
        {"", "empty"},
        {"name,type0\nx,7\n", "no id column"},
        {"id,type0\nx,7\n", "row 2: the id is not a number"},
        {"id,type0\n3,seven\n", "row 2: a type is not a number"},
    };
    for (const auto& c : cases) {
        DevChoice choice;
        std::string error;
        EXPECT_FALSE(choice.Parse(c.table, error)) << c.table;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    DevChoice choice;
    std::string error;
    EXPECT_FALSE(choice.Load("/nonexistent/drop.csv", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

} // namespace
} // namespace devserver
