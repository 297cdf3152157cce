// The generated art carries no words, not even an id: each icon tells its
// thing apart by the shape and colour of its picture. Over the shipped
// manifest, and over fixtures that ask for words.
#include "artgen/ArtGenerator.h"
#include "artgen/Pictures.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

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
        generator_ = new artgen::ArtGenerator;
        ok_ = generator_->Run(ShippedManifest(), out_->path());
    }
    static void TearDownTestSuite() {
        delete generator_;
        delete out_;
    }
    // The sprites of a written atlas, each cut out of its page.
    static std::map<std::string, engine::Image> Drawings(const std::string& atlasPath) {
        std::map<std::string, engine::Image> drawings;
        const auto page = engine::Image::LoadPng(out_->path() / (atlasPath + ".png"));
        std::ifstream in(out_->path() / (atlasPath + ".json"));
        if (!page || !in) return drawings;
        const nlohmann::json atlas = nlohmann::json::parse(in);
        for (const auto& sprite : atlas["sprites"])
            drawings.emplace(sprite["name"], page->Crop(sprite["x"], sprite["y"], sprite["w"], sprite["h"]));
        return drawings;
    }
    // The manifest's entry of an atlas.
    static nlohmann::json Atlas(const std::string& path) {
        const nlohmann::json manifest = nlohmann::json::parse(ShippedManifest());
        for (const auto& atlas : manifest["atlases"])
            if (atlas["path"] == path) return atlas;
        return {};
    }

    static inline testing_support::TempDir* out_ = nullptr;
    static inline artgen::ArtGenerator* generator_ = nullptr;
    static inline bool ok_ = false;
};

TEST_F(ShippedArtTest, EverySkillIconDrawsTheSignOfWhatItDoesInItsElementsColour) {
    ASSERT_TRUE(ok_) << generator_->Error();
    const nlohmann::json skills = Atlas("art/atlas/skills");
    ASSERT_TRUE(skills.is_object());
    EXPECT_FALSE(skills.contains("sprites")) << "every skill is drawn in a series of one sign and element";
    std::set<std::pair<std::string, std::string>> looks;
    for (const auto& series : skills["series"]) {
        SCOPED_TRACE(series.dump());
        EXPECT_EQ(series.value("picture", ""), "skill");
        EXPECT_TRUE(artgen::Pictures::KnownVariant("skill", series.value("variant", ""))) << "a sign, not an emblem by id";
        EXPECT_TRUE(looks.emplace(series.value("variant", ""), series.value("color", "")).second)
            << "one series for each sign and colour";
    }
}

TEST_F(ShippedArtTest, NoTwoSkillsItemsOrPortraitsLookAlike) {
    ASSERT_TRUE(ok_) << generator_->Error();
    for (const char* atlas : {"art/atlas/skills", "art/atlas/weapons", "art/atlas/runes", "art/atlas/packs",
                              "art/atlas/heads", "art/atlas/heroes"}) {
        SCOPED_TRACE(atlas);
        // The skills of one series share sign and element: the same picture
        // (a shot and the same shot as a hero's stage skill).
        std::map<std::string, int> seriesOf;
        int number = 0;
        for (const auto& series : Atlas(atlas).value("series", nlohmann::json::array())) {
            ++number;
            for (const auto& name : series["names"]) seriesOf[name] = number;
        }
        const auto drawings = Drawings(atlas);
        ASSERT_GT(drawings.size(), 3u);
        for (auto a = drawings.begin(); a != drawings.end(); ++a)
            for (auto b = std::next(a); b != drawings.end(); ++b) {
                if (a->second.Width() != b->second.Width() || a->second.Height() != b->second.Height()) continue;
                if (std::string(atlas) == "art/atlas/skills" && seriesOf[a->first] == seriesOf[b->first]) continue;
                // A tenth of the picture differs plainly; a skill's sign is
                // drawn in strokes on a disc of its element, and the strokes
                // differ over a thirtieth of it.
                const bool signs = std::string(atlas) == "art/atlas/skills";
                const auto difference = engine::Image::Compare(a->second, b->second, 48);
                EXPECT_GT(difference.pixelsOverTolerance, a->second.Width() * a->second.Height() / (signs ? 30 : 10))
                    << a->first << " and " << b->first << " look alike (" << difference.pixelsOverTolerance << ")";
            }
    }
}

TEST(ArtWordsTest, ASpriteThatAsksForItsNameOrIdIsRefusedAndNothingIsWritten) {
    for (const char* words : {R"("tag": true)", R"("label": "RuneRoot")"}) {
        SCOPED_TRACE(words);
        testing_support::TempDir out;
        artgen::ArtGenerator generator;
        const std::string manifest = std::string(R"({ "atlases": [ { "path": "art/atlas/equip", "sprites": [
            { "name": "weapon_slot_empty", "shape": "frame", "picture": "socket" },
            { "name": "skill_2702", "shape": "none", "picture": "skill", "variant": "fang", )") +
                                     words + "} ] } ] }";
        EXPECT_FALSE(generator.Run(manifest, out.path()));
        EXPECT_NE(generator.Error().find("skill_2702: a sprite prints no words"), std::string::npos) << generator.Error();
        EXPECT_TRUE(std::filesystem::is_empty(out.path()));
    }
}

// Draws a picture at 64 x 64 inside an 80 x 80 image and counts what it
// covers inside and outside its rectangle.
struct Drawn {
    engine::Image image{80, 80};
    int inside = 0, outside = 0;
    explicit Drawn(const artgen::Picture& picture) {
        artgen::Pictures::Draw(image, picture, 8, 8, 64, 64);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) {
                if (image.GetPixel(x, y).a < 0.05f) continue;
                ++((x >= 7 && x <= 72 && y >= 7 && y <= 72) ? inside : outside);
            }
    }
};

TEST(PicturesTest, EveryKindDrawsInsideItsRectangleAndIdsChangeTheThingsOfMany) {
    for (const std::string& kind : artgen::Pictures::Kinds()) {
        SCOPED_TRACE(kind);
        const Drawn drawn({kind, 7, engine::Color(0.8f, 0.6f, 0.2f), 2, false, {}});
        EXPECT_GT(drawn.inside, 40) << "draws something";
        EXPECT_EQ(drawn.outside, 0) << "and stays in its rectangle";
    }
    for (const char* kind : {"skill", "weapon", "rune", "portrait", "pack", "emblem"}) {
        SCOPED_TRACE(kind);
        engine::Image a(64, 64), b(64, 64);
        artgen::Pictures::Draw(a, {kind, 2101, engine::Color::White(), 0, false, {}}, 0, 0, 64, 64);
        artgen::Pictures::Draw(b, {kind, 2102, engine::Color::White(), 0, false, {}}, 0, 0, 64, 64);
        EXPECT_GT(engine::Image::Compare(a, b, 48).pixelsOverTolerance, 64 * 64 / 10);
    }
}

TEST(PicturesTest, EachSkillSignAndWeaponKindIsAShapeOfItsOwn) {
    for (const char* kind : {"skill", "weapon"}) {
        const std::vector<std::string> variants = artgen::Pictures::Variants(kind);
        ASSERT_GT(variants.size(), 10u) << kind;
        std::map<std::string, engine::Image> drawings;
        for (const std::string& variant : variants) {
            SCOPED_TRACE(std::string(kind) + " " + variant);
            EXPECT_TRUE(artgen::Pictures::KnownVariant(kind, variant));
            // One id and colour for all: the variant alone tells them apart.
            const Drawn drawn({kind, 5001, engine::Color(0.3f, 0.65f, 1.0f), 0, false, variant});
            EXPECT_GT(drawn.inside, 64 * 64 / 5) << "a sign large enough to read";
            EXPECT_EQ(drawn.outside, 0);
            drawings.emplace(variant, drawn.image);
        }
        for (auto a = drawings.begin(); a != drawings.end(); ++a)
            for (auto b = std::next(a); b != drawings.end(); ++b)
                EXPECT_GT(engine::Image::Compare(a->second, b->second, 48).pixelsOverTolerance, 64 * 64 / 30)
                    << kind << " " << a->first << " and " << b->first << " look alike";
        EXPECT_FALSE(artgen::Pictures::KnownVariant(kind, "teapot"));
    }
}

} // namespace
