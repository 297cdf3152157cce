/*
 * Checks that a filler copies values from a source row into the empty fields of another row and
 * leaves filled fields alone. The filler is built once from a prototype row and the name of one
 * field to keep, then used on several rows.
 */
#include "design/DesignFieldFiller.h"

#include "design/DesignTestSupport.h"
#include "support/DesignValues.h"

#include <gtest/gtest.h>

namespace {

using design_test::NotesRow;

TEST(DesignFieldFiller, EmptyFieldsOfEveryKindTakeTheSourcesValuesAndTheKeptFieldStays) {
    NotesRow prototype;
    const game::DesignFieldFiller filler(prototype, "title");
    NotesRow from;
    from.tags = testing_support::HeldTexts({"fire"});
    from.title = "Source";
    from.weights = testing_support::Held({1.5f});
    from.hidden = true;
    from.captions = {"a", "b"};
    NotesRow row;
    row.captions = {"", "own"};
    filler.Fill(row, from);
    EXPECT_EQ(row.tags.size(), 1u);
    EXPECT_EQ(row.tags[0], "fire");
    // "title" was named as the kept field, so it stays empty although the source has "Source".
    EXPECT_TRUE(row.title.empty());
    EXPECT_EQ(row.weights, (std::vector<float>{1.5f}));
    EXPECT_TRUE(row.hidden);
    // A fixed-size array always holds its size, so it is never empty.
    EXPECT_TRUE(row.captions[0].empty());
    EXPECT_EQ(row.captions[1], "own");

    // Values the row already has win as a whole: two tags stay two, with nothing merged from the
    // source's one.
    NotesRow given;
    given.weights = testing_support::Held({-2.0f});
    given.tags = testing_support::HeldTexts({"ice", "mud"});
    filler.Fill(given, from);
    EXPECT_EQ(given.weights, (std::vector<float>{-2.0f}));
    EXPECT_EQ(given.tags.size(), 2u);
}

} // namespace
