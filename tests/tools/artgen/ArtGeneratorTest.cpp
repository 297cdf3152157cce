/*
 * Runs the art generator on small manifests written inline and reads the results back, the atlases
 * and textures through the engine's own loaders and the effects as plain JSON. The output of each
 * run goes into a temporary folder that is removed with its test, so nothing is shared between
 * tests. Refused manifests are checked for an error text and an untouched folder. The last test
 * calls the packer directly, without a manifest or files, and checks the placements by arithmetic.
 */
#include "artgen/ArtGenerator.h"
#include "artgen/AtlasPacker.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

TEST(ArtGeneratorTest, WritesAtlasesUnitSheetsAndTexturesThatTheEngineLoads) {
    // Declared first, so the folder outlives everything below that reads from it.
    testing_support::TempDir out;
    artgen::ArtGenerator generator;
    const bool ok = generator.Run(R"({
      "atlases": [ { "path": "art/atlas/battle", "sprites": [
          { "name": "battle_top_back_slide", "size": [96, 14], "shape": "bar", "color": "#E04040", "border": [3, 3, 3, 3] },
          { "name": "skill", "size": [64, 64], "shape": "icon", "color": "#4080E0" } ] } ],
      "units": [ { "path": "art/units/hero_01", "emblem": 1, "size": [48, 64], "states": { "idle": 2, "attack": 3 } } ],
      "textures": [ { "path": "gui/textures/background_01", "size": [90, 160] } ] })",
                                  out.path());
    // An ASSERT leaves the test at once, so the loads below run only after a successful run, and a
    // failure prints the generator's own reason.
    ASSERT_TRUE(ok) << generator.Error();
    // An atlas and a unit sheet are each a picture plus its JSON, a texture is a picture alone: 2
    // + 2 + 1 = 5.
    EXPECT_EQ(generator.Written().size(), 5u);

    auto battle = engine::Atlas::Load(out.path() / "art/atlas/battle.json");
    ASSERT_TRUE(battle);
    const auto* bar = battle->Find("battle_top_back_slide");
    // Find gives a pointer that is tested before use; an absent sprite ends the test here instead
    // of being dereferenced.
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->rect.width, 96);
    EXPECT_EQ(bar->border.x, 3);
    // The bar is drawn in its colour where the atlas says it is.
    const auto pixel = battle->GetTexture()->Pixels().GetPixel(int(bar->rect.x) + 40, int(bar->rect.y) + 2);
    // #E04040 is about 0.88 red and 0.25 green, so the limits of 0.8 and 0.4 leave room for
    // shading while still telling the bar from an empty or grey pixel. The sample point is 40
    // pixels along the 96 wide bar, well away from its ends.
    EXPECT_GT(pixel.r, 0.8f);
    EXPECT_LT(pixel.g, 0.4f);

    auto hero = engine::Atlas::Load(out.path() / "art/units/hero_01.json");
    ASSERT_TRUE(hero);
    // One sprite for each frame of each state: 2 for idle and 3 for attack. Names are the state
    // and a two-digit number counted from 00, so the last attack frame is attack_02.
    EXPECT_EQ(hero->Count(), 5);
    EXPECT_TRUE(hero->Find("idle_00"));
    EXPECT_TRUE(hero->Find("attack_02"));
    EXPECT_FLOAT_EQ(hero->Find("idle_01")->pivot.y, 0.0f) << "units stand on their feet";
    const auto background = engine::Image::LoadPng(out.path() / "gui/textures/background_01.png");
    ASSERT_TRUE(background);
    EXPECT_EQ(background->Width(), 90);
    // The right size alone would also fit a blank picture; this asks for at least some drawing in
    // it.
    EXPECT_FALSE(background->IsUniform());
}

TEST(ArtGeneratorTest, ASeriesDrawsEveryNameInOneStyleAndEffectsBecomeParticleTemplates) {
    testing_support::TempDir out;
    artgen::ArtGenerator generator;
    const bool ok = generator.Run(R"({
      "atlases": [ { "path": "art/atlas/heads", "sprites": [ { "name": "frame", "shape": "frame" } ],
                     "series": [ { "size": [40, 40], "shape": "icon", "color": "#3C8CB4",
                                   "names": ["head_601", "head_602", "head_1113"] } ] } ],
      "effects": [ { "path": "asset/fx/fx_heal", "color": "#78F078" },
                   { "path": "asset/fx/fx_buff_shield", "color": "#78B4FF", "looping": true, "size": 0.5 } ] })",
                                  out.path());
    ASSERT_TRUE(ok) << generator.Error();
    auto heads = engine::Atlas::Load(out.path() / "art/atlas/heads.json");
    ASSERT_TRUE(heads);
    // The single sprite and the three names of the series share one page: 1 + 3 = 4. The series
    // gives its size once, and each name gets it, as the width of 40 below shows for head_1113.
    EXPECT_EQ(heads->Count(), 4);
    ASSERT_TRUE(heads->Find("head_1113"));
    EXPECT_EQ(heads->Find("head_1113")->rect.width, 40);
    EXPECT_TRUE(heads->Find("frame"));

    for (const char* effect : {"asset/fx/fx_heal.json", "asset/fx/fx_buff_shield.json"}) {
        std::ifstream in(out.path() / effect);
        ASSERT_TRUE(in) << effect;
        const auto tree = nlohmann::json::parse(in);
        // The size is asserted before the two entries are indexed. Their order matters too: the
        // system comes first, its renderer second.
        ASSERT_EQ(tree["components"].size(), 2u) << effect;
        EXPECT_EQ(tree["components"][0]["type"], "ParticleSystem");
        EXPECT_EQ(tree["components"][1]["type"], "ParticleSystemRenderer");
    }
    // Reached only if the loop above opened both files and found two components in each, so entry
    // 0 can be read here without checking again.
    std::ifstream shield(out.path() / "asset/fx/fx_buff_shield.json");
    const auto lasting = nlohmann::json::parse(shield)["components"][0];
    EXPECT_TRUE(lasting["looping"].get<bool>()) << "an effect without an end streams while its carrier lives";
    // Looping alone would not show a steady effect: with a rate of zero nothing would be emitted
    // over time.
    EXPECT_GT(lasting["rateOverTime"].get<float>(), 0.0f);
}

TEST(ArtGeneratorTest, ABadManifestWritesNothing) {
    // Each entry breaks one rule, among them a path that climbs out of the folder, a colour that
    // is not in # form, an unknown shape, a state with 0 frames, a zero width, a missing closing
    // brace, a series without names and a name that is a number.
    const char* bad[] = {
        R"({ "atlases": [ { "path": "../escape", "sprites": [] } ] })",
        R"({ "atlases": [ { "path": "art/a", "sprites": [ { "name": "x", "color": "red" } ] } ] })",
        R"({ "atlases": [ { "path": "art/a", "sprites": [ { "name": "x", "shape": "star" } ] } ] })",
        R"({ "units": [ { "path": "art/u", "states": { "idle": 0 } } ] })",
        R"({ "textures": [ { "path": "art/t", "size": [0, 10] } ] })",
        R"({ "textures": [ { "path": "art/t", "size": [10, 10] } ] )",
        R"({ "atlases": [ { "path": "art/a", "series": [ { "shape": "icon" } ] } ] })",
        R"({ "atlases": [ { "path": "art/a", "series": [ { "names": ["x", 3] } ] } ] })",
        R"({ "effects": [ { "path": "asset/fx/a", "looping": "yes" } ] })",
        R"({ "effects": [ { "path": "asset/fx/a", "size": 0 } ] })",
        // Art prints no words, not even an id: a label or tag anywhere is refused.
        R"({ "atlases": [ { "path": "art/a", "sprites": [ { "name": "x", "label": "RuneRoot" } ] } ] })",
        R"({ "atlases": [ { "path": "art/a", "sprites": [ { "name": "skill_2202", "picture": "skill", "tag": true } ] } ] })",
        R"({ "atlases": [ { "path": "art/a", "series": [ { "picture": "weapon", "tag": true, "names": ["weapon_5001"] } ] } ] })",
        R"({ "units": [ { "path": "art/u", "label": "H1", "states": { "idle": 1 } } ] })",
        R"({ "units": [ { "path": "art/u", "tag": true, "states": { "idle": 1 } } ] })",
        R"({ "textures": [ { "path": "art/t", "size": [10, 10], "label": "Background 01" } ] })",
        R"({ "textures": [ { "path": "art/t", "size": [10, 10], "shape": "icon", "tag": true } ] })",
        R"({ "atlases": [ { "path": "art/a", "sprites": [ { "name": "x", "picture": "teapot" } ] } ] })",
        R"({ "atlases": [ { "path": "art/a", "sprites": [ { "name": "x", "picture": "weapon", "variant": "teapot" } ] } ] })",
    };
    for (const char* manifest : bad) {
        // A new folder and generator for each manifest, so neither a file nor an error text left
        // by an earlier entry can decide the result of a later one.
        testing_support::TempDir out;
        artgen::ArtGenerator generator;
        EXPECT_FALSE(generator.Run(manifest, out.path())) << manifest;
        EXPECT_FALSE(generator.Error().empty());
        // A folder counts as an entry too, so even creating art/ before the manifest is refused
        // fails this.
        EXPECT_TRUE(std::filesystem::is_empty(out.path())) << manifest;
    }
}

TEST(AtlasPackerTest, PlacementsNeverOverlapAndKeepTheGap) {
    std::vector<std::pair<int, int>> sizes;
    // Repeatable mixed sizes: widths run from 10 to 59 and heights from 8 to 47. For i = 8 the
    // size is 10 + 56 % 50 = 16 by 8 + 104 % 40 = 32.
    for (int i = 0; i < 40; ++i) sizes.emplace_back(10 + (i * 7) % 50, 8 + (i * 13) % 40);
    int width = 0, height = 0;
    // Pack fills in the page's width and height through its last two arguments; placements are
    // matched to sizes by index.
    const auto placements = artgen::AtlasPacker::Pack(sizes, 2, width, height);
    for (std::size_t a = 0; a < sizes.size(); ++a) {
        // The gap is asked for between sprites only; a sprite may touch the page's edge.
        EXPECT_LE(placements[a].x + sizes[a].first, width);
        EXPECT_LE(placements[a].y + sizes[a].second, height);
        for (std::size_t b = a + 1; b < sizes.size(); ++b) {
            // Clearing the gap on one side is enough. A sprite 10 wide at x 0 needs its right
            // neighbour at x 12 or beyond, whatever their heights. The 2 here must match the gap
            // passed to Pack.
            const bool apart = placements[a].x + sizes[a].first + 2 <= placements[b].x ||
                               placements[b].x + sizes[b].first + 2 <= placements[a].x ||
                               placements[a].y + sizes[a].second + 2 <= placements[b].y ||
                               placements[b].y + sizes[b].second + 2 <= placements[a].y;
            EXPECT_TRUE(apart) << a << " and " << b;
        }
    }
}

} // namespace
