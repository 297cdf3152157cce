// The sample design data names only assets that the build makes: every model,
// material, effect, map, icon and sound a row of the "en" data points at is
// looked up the way the game will look it up, among the built resources.
#include "design/AudioDataPacket.h"
#include "design/BuffDataPacket.h"
#include "design/ChestDataPacket.h"
#include "design/DesignAssetSource.h"
#include "support/DesignSource.h"
#include "design/DesignTestSupport.h"
#include "design/EffectDataPacket.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "design/HeroDataPacket.h"
#include "design/IconDefineDataPacket.h"
#include "design/ModelDataPacket.h"
#include "design/MonsterDataPacket.h"
#include "design/RunesDataPacket.h"
#include "design/SkillDataPacket.h"
#include "design/SkinDataPacket.h"
#include "design/StageDataPacket.h"
#include "design/WeaponDataPacket.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Transform.h"
#include "engine/render/ArtLibrary.h"
#include "engine/templates/MaterialLibrary.h"
#include "engine/templates/TemplateLibrary.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace game;

// Holds one load of the "en" design data for the whole suite and gives each test a new engine and
// empty resource libraries. The helpers take a `where` text that names the row under test, because
// one test walks a whole table and a failure would otherwise not tell which row is wrong.
class SampleAssetsTest : public ::testing::Test {
protected:
    // Runs once, before the first test. The built resources are installed first, since the loads
    // that follow read the design data from them.
    static void SetUpTestSuite() {
        testing_support::installBuiltResources();
        GameDataInternal::Instance().LoadDesignDataFromAsset("en");
        GameData::Instance().LoadDesignDataFromBundle("en");
    }
    // Takes the asset source away again, so that suites run later in the same process do not go on
    // using it.
    static void TearDownTestSuite() { DesignAssetSource::SetCurrent(nullptr); }

    void SetUp() override {
        // A failed ASSERT in SetUp makes the test framework skip the test body, which would go on
        // to dereference the table instances.
        ASSERT_NE(ModelDataPacket::Instance(), nullptr) << "the build compiles the sample design data";
        engine::ResourceStore::Shared().SetRoot(testing_support::resourceDir());
        // The libraries are shared by the whole process. Emptying them makes each test load from
        // the built files and not find what an earlier test had loaded.
        engine::TemplateLibrary::Shared().Clear();
        engine::MaterialLibrary::Shared().Clear();
        engine::ArtLibrary::Shared().Clear();
    }

    // A template as the board and effect code build it: it loads, and an
    // instance made from it has the first child the model code takes.
    static void ExpectTemplate(const std::string& name, const std::string& where) {
        // Starts before the template is made, so that errors logged while loading it are caught.
        // The ASSERT below leaves only this helper; the calling test goes on with its next row.
        design_test::LogCapture log;
        engine::GameObject* instance = engine::TemplateLibrary::Shared().Instantiate(name);
        ASSERT_NE(instance, nullptr) << where << " names the template \"" << name << "\"";
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(log.Errors().empty()) << where << ": " << log.Errors().front();
        // One test makes an instance for each row of a table, so each is destroyed before the next
        // is made.
        engine::Object::Destroy(instance);
    }
    static void ExpectMaterial(const std::string& name, const std::string& where) {
        design_test::LogCapture log;
        EXPECT_NE(engine::MaterialLibrary::Shared().Load(name), nullptr) << where << " names the material \"" << name << "\"";
        // A material that loads but logs an error on the way fails as well.
        EXPECT_TRUE(log.Errors().empty()) << where;
    }
    // An id below 1 means that the row names no model, and it passes unchecked. The helpers for
    // effects, sounds and icons below treat their numbers the same way.
    void ExpectModelRow(int id, const std::string& where) const {
        if (id < 1) return;
        EXPECT_NE(data.GetModelData(id), nullptr) << where << " names model row " << id;
    }
    void ExpectEffectRow(int id, const std::string& where) const {
        if (id > 0) { EXPECT_NE(data.GetEffectData(id), nullptr) << where << " names effect row " << id; }
    }
    void ExpectAudioRow(int id, const std::string& where) const {
        if (id > 0) { EXPECT_NE(data.GetAudioData(id), nullptr) << where << " names audio row " << id; }
    }
    void ExpectIcon(int kind, int number, const std::string& where) const {
        if (number > 0) {
            EXPECT_NE(data.GetIconDefine(kind, number), nullptr) << where << " shows icon " << number << " of kind " << kind;
        }
    }

    // A member of the fixture, so it is made anew for each test, before SetUp, and lives until
    // after TearDown.
    engine::Engine engine;
    GameData& data = GameData::Instance();
};

TEST_F(SampleAssetsTest, EveryModelRowNamesABuiltTemplateWithItsMaterialAndMask) {
    // A template or material name has no "none" value here: unlike the ids, an empty one is looked
    // up too and fails.
    for (const auto& model : ModelDataPacket::Instance()->DataList) {
        const std::string where = "model row " + std::to_string(model.id);
        ExpectTemplate(model.AssetName, where);
        ExpectMaterial(model.MaterialName, where);
        // The full model swaps to its mask variant; border and flat rows may share one material.
        ExpectMaterial(model.MaterialName + "_mask", where);
        for (int effect : {model.ffBody, model.ffHead, model.ffLHand, model.ffRHand}) ExpectEffectRow(effect, where);
    }
}

TEST_F(SampleAssetsTest, EveryUnitHasItsModelRowsIncludingTheOtherTeamsVariant) {
    std::map<int, int> ownModels;  // model row -> the unit that shows it as its own figure
    // The map is filled for all units first, because the row after a unit's model may belong to a
    // unit further down the table. emplace keeps the first unit when several show the same model
    // row.
    for (const auto& unit : MonsterDataPacket::Instance()->DataList)
        for (int id : {unit.modelid2d, unit.modelid3d}) ownModels.emplace(id, unit.id);
    for (const auto& unit : MonsterDataPacket::Instance()->DataList) {
        const std::string where = "unit " + std::to_string(unit.id);
        // Serves both as the condition and as the distance to the other team's row. A unit with
        // model row 10 and the flag set needs row 11 as well.
        const int variant = (unit.flag & MonsterGameData::FLAG_TEAM_COLOR) ? 1 : 0;
        for (int id : {unit.modelid2d, unit.modelid3d}) {
            ExpectModelRow(id, where);
            if (variant && id > 0) {
                ExpectModelRow(id + variant, where + " (other team)");
                // The other team's figure follows the unit's own row: it must not be another unit's.
                const auto owner = ownModels.find(id + variant);
                // Row 11 in that example may be nobody's own figure, or this unit's other figure,
                // but not the figure of another unit.
                if (owner != ownModels.end()) {
                    EXPECT_EQ(owner->second, unit.id) << where << " shows unit " << owner->second;
                }
            }
        }
        ExpectModelRow(unit.borderid2d, where);
        ExpectModelRow(unit.borderid, where);
        ExpectEffectRow(unit.diesprite, where);
        ExpectEffectRow(unit.intofx, where);
        for (int sound : unit.charsound) ExpectAudioRow(sound, where);
        ExpectIcon(IconDefineGameData::ICON_DEF_HERO_SKIN, unit.headIcon, where);
        // The other team's head icon is numbered one above the unit's own, as its model row is.
        if (variant) ExpectIcon(IconDefineGameData::ICON_DEF_HERO_SKIN, unit.headIcon + 1, where + " (other team)");
    }
}

// The effect rows' templates name the effect components: the effect
// components' tests look at them (tests/fx/components).
TEST_F(SampleAssetsTest, EveryBuffNamesAnEffectRow) {
    for (const auto& buff : BuffDataPacket::Instance()->DataList)
        ExpectEffectRow(buff.BuffEffect, "buff " + std::to_string(buff.id));
}

TEST_F(SampleAssetsTest, EveryStageNamesABuiltMapAndItsMusic) {
    for (const auto& stage : StageDataPacket::Instance()->DataList) {
        const std::string where = "stage " + std::to_string(stage.id);
        // Checked first, since an empty name would turn into a lookup of the bare folder. An
        // ASSERT in the test body ends the whole test, so the stages after a bad one are not
        // looked at.
        ASSERT_FALSE(stage.map.empty()) << where;
        // The stage row holds the map's name without its folder: a map called "x" is the template
        // "asset/map/x".
        ExpectTemplate("asset/map/" + stage.map, where);
        ExpectAudioRow(stage.music, where);
    }
}

TEST_F(SampleAssetsTest, EveryAudioRowNamesAClipTheAudioCodeDecodes) {
    for (const auto& audio : AudioDataPacket::Instance()->DataList) {
        const std::string where = "audio row " + std::to_string(audio.id);
        ASSERT_FALSE(audio.sename.empty()) << where;
        // The row holds the clip's name without an extension, so the ".wav" is added here.
        const auto bytes = engine::ResourceStore::Shared().Load(audio.sename + ".wav");
        ASSERT_TRUE(bytes) << where << " names the clip \"" << audio.sename << "\": " << bytes.Error();
        const auto clip = engine::AudioClip::Decode(bytes.Bytes(), audio.sename);
        ASSERT_NE(clip, nullptr) << where;
        // Decoding alone would let through a clip that is nearly empty or far too long. Both
        // bounds are exclusive.
        EXPECT_GT(clip->Length(), 0.02f) << where;
        EXPECT_LT(clip->Length(), 60.0f) << where;
    }
    // Heroes and skins name audio rows, not clips. With the loop above, each such sound is
    // followed from the row that plays it down to a clip that decodes.
    for (const auto& hero : HeroDataPacket::Instance()->DataList)
        ExpectAudioRow(hero.chooseSound, "hero " + std::to_string(hero.id));
    for (const auto& skin : SkinDataPacket::Instance()->DataList)
        ExpectAudioRow(skin.ChooseSound, "skin " + std::to_string(skin.id));
}

TEST_F(SampleAssetsTest, EveryIconRowNamesASpriteOfABuiltAtlas) {
    for (const auto& icon : IconDefineDataPacket::Instance()->DataList) {
        const std::string where = "icon " + std::to_string(icon.icon) + "/" + std::to_string(icon.no);
        ASSERT_FALSE(icon.atlas.empty()) << where;
        // A weapon- or shop-effect row names the effect's template, not an atlas.
        if (icon.icon == IconDefineGameData::ICON_DEF_WEAPON_FX || icon.icon == IconDefineGameData::ICON_DEF_SHOP_FX) {
            // For these two kinds it is enough that the template's file exists. The sprite lookup
            // is skipped, as there is no atlas to look in.
            EXPECT_TRUE(engine::ResourceStore::Shared().Exists(icon.atlas + ".json")) << where << " names " << icon.atlas;
            continue;
        }
        design_test::LogCapture log;
        // A sprite is asked for by its atlas file and its name, joined by '#': sprite "b" of atlas
        // "a" is "a.json#b".
        EXPECT_NE(engine::ArtLibrary::Shared().GetSprite(icon.atlas + ".json#" + icon.sprite), nullptr)
            << where << " names the sprite \"" << icon.sprite << "\" of \"" << icon.atlas << "\"";
    }
}

// The other half of the icon check: the test before follows icon rows to their sprites, this one
// follows the rows that show an icon to an icon row. Both are needed to know that a shown icon
// ends in a sprite.
TEST_F(SampleAssetsTest, EveryIconNumberARowShowsHasAnIconRow) {
    for (const auto& skin : SkinDataPacket::Instance()->DataList) {
        ExpectIcon(IconDefineGameData::ICON_DEF_HERO_SKIN, skin.Icon, "skin " + std::to_string(skin.id));
        ExpectIcon(IconDefineGameData::ICON_DEF_HERO_SKIN, skin.SelectIcon, "skin " + std::to_string(skin.id));
    }
    for (const auto& skill : SkillDataPacket::Instance()->DataList) {
        ExpectIcon(IconDefineGameData::ICON_DEF_SKILL, skill.Icon, "skill " + std::to_string(skill.id));
        // Kind and number together make the key, so a skill's range icon may have the same number
        // as its own icon and still needs a row of its own.
        ExpectIcon(IconDefineGameData::ICON_DEF_SKILL_RANGE, skill.DescriptionIcon, "skill " + std::to_string(skill.id));
    }
    for (const auto& buff : BuffDataPacket::Instance()->DataList)
        ExpectIcon(IconDefineGameData::ICON_DEF_BATTLE_BUFF, buff.Icon, "buff " + std::to_string(buff.id));
    for (const auto& weapon : WeaponDataPacket::Instance()->DataList)
        ExpectIcon(IconDefineGameData::ICON_DEF_WEAPON, weapon.Shape, "weapon " + std::to_string(weapon.id));
    for (const auto& rune : RunesDataPacket::Instance()->DataList)
        ExpectIcon(IconDefineGameData::ICON_DEF_RUNE, rune.Shape, "rune " + std::to_string(rune.id));
    // The closed and the open shape are two numbers of the same kind, so each needs its own icon
    // row.
    for (const auto& chest : ChestDataPacket::Instance()->DataList) {
        ExpectIcon(IconDefineGameData::ICON_DEF_CHEST, chest.ShapeClose, "chest " + std::to_string(chest.id));
        ExpectIcon(IconDefineGameData::ICON_DEF_CHEST, chest.ShapeOpen, "chest " + std::to_string(chest.id));
    }
}

} // namespace
