/*
 * Checks how text with square-bracket tags becomes a list of styled characters, and how UTF-8 is
 * decoded and encoded. Most tests parse a string, compare the characters that remain through a
 * small helper, and then look at the colour or strike flag of each one.
 */
#include "engine/ui/TextMarkup.h"
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::TextMarkup;

std::u32string Codepoints(const std::vector<engine::StyledChar>& chars) {
    std::u32string out;
    for (const auto& c : chars) out.push_back(c.codepoint);
    return out;
}

TEST(TextMarkup, ColourTagsColourTheirTextAndEndTagsReturnToTheColourBefore) {
    const Color base(1, 1, 1, 0.5f);
    const auto chars = TextMarkup::Parse("a[FF0000]b[00ff00]c[-]d[-]e", base);
    // Colours nest: the first end tag returns from green to red, the second from red to the base
    // colour. Hex digits work in either case.
    ASSERT_EQ(Codepoints(chars), U"abcde");
    EXPECT_EQ(chars[0].color, base);
    EXPECT_EQ(chars[1].color, Color(1, 0, 0, 0.5f)) << "the label's alpha still fades marked-up text";
    EXPECT_EQ(chars[2].color, Color(0, 1, 0, 0.5f));
    EXPECT_EQ(chars[3].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(chars[4].color, base);
}

TEST(TextMarkup, StrikeTagsStrikeTextThrough) {
    const auto chars = TextMarkup::Parse("1[s][FCE225]20[-][/s]3", Color::White());
    ASSERT_EQ(Codepoints(chars), U"1203");
    EXPECT_FALSE(chars[0].strike);
    EXPECT_TRUE(chars[1].strike);
    // The end tag before this point closes only the colour; the strike lasts until its own end
    // tag.
    EXPECT_TRUE(chars[2].strike);
    EXPECT_FALSE(chars[3].strike);
}

TEST(TextMarkup, WhatIsNotATagStaysAsWritten) {
    struct Case {
        const char* text;
        const char32_t* shown;
    };
    // Wrong digits, a wrong length, an unclosed bracket and an unknown letter all stay visible. An
    // end tag with no colour open still counts as a tag and disappears.
    for (const Case& c : {Case{"[GG0000]x", U"[GG0000]x"}, Case{"[1]", U"[1]"}, Case{"[", U"["},
                          Case{"a[FF00]b", U"a[FF00]b"}, Case{"[-]x", U"x"}, Case{"[b]", U"[b]"}}) {
        EXPECT_EQ(Codepoints(TextMarkup::Parse(c.text, Color::White())), c.shown) << c.text;
    }
}

TEST(TextMarkup, EscapedTextShowsItsBracketsLiterally) {
    const std::string name = "[FF0000]Boss[-] [s]x[/s] [[]";
    // The outer tags are real, the ones inside the name are escaped. If the name's own end tag
    // took effect, the characters after it would lose the green.
    const auto chars = TextMarkup::Parse("[00FF00]" + TextMarkup::Escape(name) + "[-]", Color::White());
    EXPECT_EQ(engine::Utf8::Encode(Codepoints(chars)), name);
    for (const auto& c : chars) {
        EXPECT_EQ(c.color, Color(0, 1, 0, 1));
        EXPECT_FALSE(c.strike);
    }
}

TEST(TextMarkup, WithMarkupOffEveryCharacterIsLiteral) {
    EXPECT_EQ(Codepoints(TextMarkup::Parse("[FF0000]a[-]", Color::White(), false)), U"[FF0000]a[-]");
    EXPECT_EQ(TextMarkup::Strip("[FF0000]a[-][s]b[/s]"), "ab");
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    // Each byte of a broken sequence gets its own replacement character: two for the cut-off
    // sequence here, three for the surrogate below.
    EXPECT_EQ(engine::Utf8::Decode("a\xE4\xB8"), U"a\uFFFD\uFFFD");
    EXPECT_EQ(engine::Utf8::Decode("\xC0\xAF"), U"\uFFFD\uFFFD") << "overlong slash";
    EXPECT_EQ(engine::Utf8::Decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "surrogate";
    EXPECT_EQ(engine::Utf8::Decode("中文"), U"中文");
    EXPECT_EQ(engine::Utf8::Encode(U"中a"), "中a");
}

} // namespace
