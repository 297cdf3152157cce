// The generated art carries no words: what each sprite prints is recorded,
// and the only text allowed is a small identity tag in a corner. Over the
// shipped manifest, and over fixtures that break the rule.
#include "artgen/ArtGenerator.h"
#include "artgen/Painter.h"
#include "artgen/Pictures.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>

namespace {

using Printed = artgen::ArtGenerator::PrintedText;

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::string ShippedManifest() {
    std::ifstream in(testing_support::testDataDir().parent_path().parent_path() / "content/art/manifest.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One run of the generator over the shipped manifest, shared by the tests.
class ShippedArtTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        out_ = new testing_support::TempDir;
        painter_ = new artgen::Painter(kFont);
        generator_ = new artgen::ArtGenerator(*painter_);
        ok_ = generator_->Run(ShippedManifest(), out_->path());
    }
    static void TearDownTestSuite() {
        delete generator_;
        delete painter_;
        delete out_;
    }
    // The sprites of a written atlas, each cut out of its page, with the
    // texts printed on them blanked, so that only the drawing is compared.
    static std::map<std::string, engine::Image> Drawings(const std::string& atlasPath) {
        std::map<std::string, engine::Image> drawings;
        const auto page = engine::Image::LoadPng(out_->path() / (atlasPath + ".png"));
        std::ifstream in(out_->path() / (atlasPath + ".json"));
        if (!page || !in) return drawings;
        const nlohmann::json atlas = nlohmann::json::parse(in);
        for (const auto& sprite : atlas["sprites"]) {
            const std::string name = sprite["name"];
            engine::Image drawing = page->Crop(sprite["x"], sprite["y"], sprite["w"], sprite["h"]);
            for (const Printed& text : generator_->Printed())
                if (text.sprite == name) drawing.FillRect(0, 0, text.x + text.w + 2, text.y + text.h + 2, engine::Color::Clear());
            drawings.emplace(name, std::move(drawing));
        }
        return drawings;
    }

    static inline testing_support::TempDir* out_ = nullptr;
    static inline artgen::Painter* painter_ = nullptr;
    static inline artgen::ArtGenerator* generator_ = nullptr;
    static inline bool ok_ = false;
};

TEST_F(ShippedArtTest, PrintsNoTextButTheIdentityTagsOfItsIdNamedSprites) {
    ASSERT_TRUE(ok_) << generator_->Error();
    ASSERT_TRUE(painter_->HasFont());
    const std::vector<Printed>& printed = generator_->Printed();
    EXPECT_TRUE(artgen::ArtGenerator::CheckPrinted(printed).empty());
    std::map<std::string, const Printed*> bySprite;
    for (const Printed& text : printed) bySprite[text.sprite] = &text;
    // The things of many carry their id; the sprites the screens showed
    // their names on carry nothing.
    for (const char* tagged : {"skill_2702", "skill_9", "weapon_5013", "rune_3", "head_20", "head_1113", "hero_head_2", "pack_5"}) {
        SCOPED_TRACE(tagged);
        ASSERT_TRUE(bySprite.count(tagged));
        const Printed& tag = *bySprite[tagged];
        EXPECT_EQ(tag.text, std::to_string(artgen::ArtGenerator::IdOf(tagged)));
        EXPECT_LE(tag.x + tag.w, tag.spriteWidth / 2) << "in the left half";
        EXPECT_LE(tag.y + tag.h, tag.spriteHeight / 3) << "at the top";
    }
    for (const char* plain : {"eq_RuneRoot", "eq_RuneRootLock", "eq_RuneRootLock_gold", "goldRuneBack", "glow",
                              "weapon_slot_empty", "weapon_slot_locked", "chest_1_closed", "coin", "lock",
                              "brownpaper_ltfx_back_00000", "friend_watch_0", "countDown3", "background_05"})
        EXPECT_FALSE(bySprite.count(plain)) << plain;
}

TEST_F(ShippedArtTest, NoTwoSkillsItemsOrPortraitsLookAlike) {
    ASSERT_TRUE(ok_) << generator_->Error();
    for (const char* atlas : {"art/atlas/skills", "art/atlas/weapons", "art/atlas/runes", "art/atlas/packs",
                              "art/atlas/heads", "art/atlas/heroes"}) {
        SCOPED_TRACE(atlas);
        const auto drawings = Drawings(atlas);
        ASSERT_GT(drawings.size(), 3u);
        for (auto a = drawings.begin(); a != drawings.end(); ++a)
            for (auto b = std::next(a); b != drawings.end(); ++b) {
                if (a->second.Width() != b->second.Width() || a->second.Height() != b->second.Height()) continue;
                // Tags blanked: a tenth of the picture differs plainly.
                const auto difference = engine::Image::Compare(a->second, b->second, 48);
                EXPECT_GT(difference.pixelsOverTolerance, a->second.Width() * a->second.Height() / 10)
                    << a->first << " and " << b->first << " look alike";
            }
    }
}

TEST(ArtWordsTest, AFixtureSpriteThatPrintsItsNameIsRefusedAndNothingIsWritten) {
    testing_support::TempDir out;
    artgen::Painter painter(kFont);
    artgen::ArtGenerator generator(painter);
    EXPECT_FALSE(generator.Run(R"({ "atlases": [ { "path": "art/atlas/equip", "sprites": [
        { "name": "weapon_slot_empty", "shape": "frame", "picture": "socket" },
        { "name": "eq_RuneRoot", "shape": "frame", "tag": true } ] } ] })",
                               out.path()));
    EXPECT_NE(generator.Error().find("eq_RuneRoot prints \"RuneRoot\""), std::string::npos) << generator.Error();
    EXPECT_TRUE(std::filesystem::is_empty(out.path()));
    ASSERT_EQ(generator.Printed().size(), 1u) << "what it printed is on record";
    EXPECT_EQ(generator.Printed()[0].text, "RuneRoot");

    // Tagged by its id, the same sprite is written.
    EXPECT_TRUE(generator.Run(R"({ "atlases": [ { "path": "art/atlas/skills", "series": [
        { "shape": "none", "picture": "skill", "tag": true, "names": ["skill_2702", "skill_15"] } ] } ] })",
                              out.path()))
        << generator.Error();
    EXPECT_EQ(generator.Printed().size(), 2u);
}

TEST(ArtWordsTest, ThePrintCheckAcceptsOnlyOneSmallCornerTagOfTheSpritesId) {
    struct Case {
        const char* what;
        std::vector<Printed> printed;
        bool accepted;
    };
    const std::vector<Case> cases{
        {"the id, small, top left", {{"skill_2702", "2702", 3, 1, 26, 11, 64, 64}}, true},
        {"the id in the bottom right corner", {{"skill_2702", "2702", 36, 52, 26, 11, 64, 64}}, true},
        {"the sprite's name", {{"eq_RuneRoot", "RuneRoot", 3, 1, 30, 11, 96, 96}}, false},
        {"another sprite's id", {{"skill_2702", "2701", 3, 1, 26, 11, 64, 64}}, false},
        {"a name without an id", {{"glow", "0", 3, 1, 8, 11, 64, 64}}, false},
        {"the id across the middle", {{"head_20", "20", 20, 24, 24, 16, 64, 64}}, false},
        {"the id as large as the picture", {{"head_20", "20", 0, 0, 60, 40, 64, 64}}, false},
        {"two texts", {{"skill_9", "9", 3, 1, 8, 11, 64, 64}, {"skill_9", "9", 50, 50, 8, 11, 64, 64}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(artgen::ArtGenerator::CheckPrinted(c.printed).empty(), c.accepted);
    }
}

TEST(PicturesTest, EveryKindDrawsInsideItsRectangleAndIdsChangeTheThingsOfMany) {
    for (const std::string& kind : artgen::Pictures::Kinds()) {
        SCOPED_TRACE(kind);
        engine::Image image(80, 80);
        artgen::Pictures::Draw(image, {kind, 7, engine::Color(0.8f, 0.6f, 0.2f), 2, false, {}}, 8, 8, 64, 64);
        int inside = 0, outside = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) {
                if (image.GetPixel(x, y).a < 0.05f) continue;
                ++((x >= 7 && x <= 72 && y >= 7 && y <= 72) ? inside : outside);
            }
        EXPECT_GT(inside, 40) << "draws something";
        EXPECT_EQ(outside, 0) << "and stays in its rectangle";
    }
    for (const char* kind : {"skill", "weapon", "rune", "portrait", "pack", "emblem"}) {
        SCOPED_TRACE(kind);
        engine::Image a(64, 64), b(64, 64);
        artgen::Pictures::Draw(a, {kind, 2101, engine::Color::White(), 0, false, {}}, 0, 0, 64, 64);
        artgen::Pictures::Draw(b, {kind, 2102, engine::Color::White(), 0, false, {}}, 0, 0, 64, 64);
        EXPECT_GT(engine::Image::Compare(a, b, 48).pixelsOverTolerance, 64 * 64 / 10);
    }
}

} // namespace
