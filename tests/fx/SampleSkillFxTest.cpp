// The effect data the build ships: one asset per SkillEffect of the sample
// skills, read by the player, naming templates that load, and together
// using every value of every enumeration.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "assets/QxAssetManager.h"
#include "design/DesignAssetSource.h"
#include "support/DesignSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "design/SkillDataPacket.h"
#include "engine/core/Engine.h"
#include "engine/core/ResourceStore.h"
#include "engine/templates/ObjectTemplate.h"
#include "fx/skill/SkillFxData.h"
#include "fx/skill/SkillFxPlayer.h"
#include "fx/skill/SkillSoundList.h"
#include "support/TestSupport.h"
#include "skillfxc/SkillFxCompiler.h"

namespace game {
namespace {

// Points the shared resource store at the built resources, loads the design data from them and
// installs the effect player. All of these are process-wide, so the destructor undoes them for the
// tests that follow.
class SampleSkillFx : public ::testing::Test {
protected:
    SampleSkillFx()
    {
        // Read before the root is replaced, as the destructor puts this one back.
        previousRoot_ = engine::ResourceStore::Shared().Root();
        engine::ResourceStore::Shared().SetRoot(testing_support::resourceDir());
        testing_support::installBuiltResources();
        GameDataInternal::Instance().LoadDesignDataFromAsset("en");
        GameData::Instance().LoadDesignDataFromBundle("en");
        SkillFxPlayer::Install();
    }
    ~SampleSkillFx() override
    {
        // The player goes first, then the design source and the asset manager it draws on. One
        // more frame runs while the root is still the test's own, and only then is the earlier
        // root restored.
        SkillFxPlayer::Uninstall();
        DesignAssetSource::SetCurrent(nullptr);
        QxAssetManager::Untouch();
        engine.Frame(0.01);
        engine::ResourceStore::Shared().SetRoot(previousRoot_);
    }

    engine::Engine engine;
    std::filesystem::path previousRoot_;
};

TEST_F(SampleSkillFx, EverySampleSkillsEffectIsShippedAndEveryEnumerationValueIsUsed)
{
    // A set, because several skills may share one effect and each asset needs checking only once.
    std::set<int> numbers;
    // Goes through the ids one by one. An id without a row gives null and is skipped, and a
    // SkillEffect of zero or less names no asset.
    for (int id = 1; id < 100000; ++id) {
        if (const SkillGameData* row = GameData::Instance().GetSkillData(id); row && row->SkillEffect > 0) {
            numbers.insert(row->SkillEffect);
        }
    }
    // With no numbers the loop below would check nothing, and the failure would appear only as
    // wrong counts further down.
    ASSERT_FALSE(numbers.empty());
    // For each field, the distinct values met in the shipped tracks, held as integers so that
    // different enumerations fit in one map.
    std::map<std::string, std::set<int>> used;
    std::set<std::string> names;
    bool uiLayer = false;
    for (int number : numbers) {
        // The path has no file extension; the asset manager is asked for it in that form.
        const std::string path = SkillFxPlayer::AssetPath(number);
        auto asset = QxAssetManager::Instance()->LoadObject<SkillFxAsset>(path);
        // An asset can load and still hold no data, in which case its error text goes into the
        // failure message.
        ASSERT_TRUE(asset && asset->data) << path << (asset ? ": " + asset->error : "");
        // 0 stands for the start part and 1 for the hit part. A part counts as used only if it has
        // at least one track.
        for (auto [condition, part] : {std::pair{0, &asset->data->start}, std::pair{1, &asset->data->hit}}) {
            if (!part->effects.empty() || !part->audios.empty()) used["condition"].insert(condition);
            // Holds the fields that effect and sound tracks have in common, so a value used only
            // by a sound counts as well.
            auto base = [&](const SkillFxData::BaseTrack& track) {
                used["location"].insert(static_cast<int>(track.location));
                used["incrementDelayType"].insert(static_cast<int>(track.incrementDelayType));
                used["displayScope"].insert(static_cast<int>(track.displayScope));
                names.insert(track.name);
            };
            for (const SkillFxData::EffectTrack& track : part->effects) {
                base(track);
                used["hardPoint"].insert(static_cast<int>(track.hardPoint));
                used["rotationMode"].insert(static_cast<int>(track.rotationMode));
                used["depth"].insert(static_cast<int>(track.depth));
                used["motion"].insert(static_cast<int>(track.motion));
                auto prefab = QxAssetManager::Instance()->LoadObject<engine::ObjectTemplate>(track.prefab);
                ASSERT_TRUE(prefab) << path << ": " << track.prefab;
                // The layer is read from a living object, so each template is instantiated once
                // and the probe destroyed straight away.
                engine::GameObject* probe = prefab->Instantiate();
                uiLayer = uiLayer || probe->Layer() == SkillFxPlayer::UiLayer;
                engine::Object::Destroy(probe);
            }
            for (const SkillFxData::AudioTrack& track : part->audios) base(track);
        }
    }
    // The number of values in each enumeration. Reading refuses numbers outside the lists, so a
    // set of this size must contain every value: three distinct depths can only be 0, 1 and 2. A
    // value added to an enumeration needs its count raised here and a sample effect that uses it.
    const std::map<std::string, int> counts{{"condition", 2},    {"location", 8}, {"incrementDelayType", 3},
                                            {"displayScope", 3}, {"hardPoint", 5}, {"rotationMode", 8},
                                            {"depth", 3},        {"motion", 4}};
    // A field that was never met gets an empty set from the [] access, so it fails with its name
    // and size 0.
    for (const auto& [field, count] : counts) {
        EXPECT_EQ(used[field].size(), static_cast<std::size_t>(count)) << field;
    }
    EXPECT_TRUE(uiLayer) << "one template on the UI layer";
    EXPECT_TRUE(names.count("fxline")) << "the beam skills' line";
    EXPECT_FALSE(SkillSoundList::GetList(2101).empty());
    // The index is static and would otherwise keep these lists for later tests.
    SkillSoundList::ClearDict();
}

TEST(SkillFxBuildTool, RefusesUnreadableDataAndTracksWithoutTemplatesNamingTheFile)
{
    testing_support::TempDir source;
    testing_support::TempDir out;
    // Creates the folders on the way, because an ofstream does not make them and would write
    // nothing.
    auto write = [](const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    };
    // Templates lie under "templates/" in the source, and the rest of the path is both the name a
    // track uses and the place in the output.
    write(source.path() / "templates/asset/fx/ok.json", R"({"name": "ok"})");
    write(source.path() / "0001.json", R"({"start": {"effects": [{"name": "a", "prefab": "asset/fx/ok"}]}})");
    tools::SkillFxBuild good = tools::BuildSkillFx(source.path(), out.path());
    EXPECT_TRUE(good.errors.empty());
    EXPECT_EQ(good.effects, 1);
    EXPECT_TRUE(std::filesystem::exists(out.path() / "asset/skillfx/0001.json"));
    EXPECT_TRUE(std::filesystem::exists(out.path() / "asset/fx/ok.json"));

    // The data itself reads well; only the template it names does not exist.
    write(source.path() / "0002.json", R"({"start": {"effects": [{"name": "b", "prefab": "asset/fx/none"}]}})");
    // Motion has four values, 0 to 3, so 9 is refused while reading.
    write(source.path() / "0003.json", R"({"hit": {"effects": [{"motion": 9}]}})");
    // Unlike the other effect files, this one does not have a number for a name.
    write(source.path() / "fx.json", "{}");
    tools::SkillFxBuild bad = tools::BuildSkillFx(source.path(), out.path());
    // Has to stop the test on failure, since the lines below index the list. The errors come in
    // the order of the file names, and the good 0001.json adds none.
    ASSERT_EQ(bad.errors.size(), 3u);
    EXPECT_NE(bad.errors[0].find("0002.json"), std::string::npos) << bad.errors[0];
    EXPECT_NE(bad.errors[1].find("motion"), std::string::npos) << bad.errors[1];
    EXPECT_NE(bad.errors[2].find("fx.json"), std::string::npos) << bad.errors[2];
    // A refused effect leaves nothing in the output folder.
    EXPECT_FALSE(std::filesystem::exists(out.path() / "asset/skillfx/0002.json"));
}

} // namespace
} // namespace game
