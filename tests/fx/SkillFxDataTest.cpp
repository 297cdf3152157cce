// The stored form of effect data and of the skill sound list.
#include "SkillFxFixture.h"

#include "fx/skill/SkillSoundList.h"

namespace game::testing {
namespace {

// The defaults are checked twice, on a track made in code and on one read from an empty object,
// because a reader with fallbacks of its own could differ from the type.
TEST(SkillFxDataFormat, NewTracksHaveTheirDefaultsAndAnEmptyObjectReadsSo)
{
    const SkillFxData::EffectTrack effect;
    EXPECT_TRUE(effect.enabled);
    EXPECT_EQ(effect.hardPoint, HardPointLocation::Root);
    EXPECT_EQ(effect.depth, SkillFxData::Depth::MostTop);
    EXPECT_EQ(effect.location, SkillFxData::Location::Caster);
    EXPECT_EQ(effect.rotationMode, SkillFxData::RotationMode::Default);
    EXPECT_EQ(effect.motion, SkillFxData::Motion::Static);
    EXPECT_EQ(effect.duration, 0.0f);
    EXPECT_FALSE(effect.moveChain || effect.forceDel);
    EXPECT_EQ(SkillFxData::AudioTrack().volume, 1.0f);

    std::string error;
    // Each list holds one empty object, so a track exists but every field is missing. The "hit"
    // part is left out altogether and must read as empty.
    auto data = SkillFxData::Parse(R"({"start": {"effects": [{}], "audios": [{}]}})", error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->start.effects[0].depth, SkillFxData::Depth::MostTop);
    EXPECT_EQ(data->start.effects[0].hardPoint, HardPointLocation::Root);
    EXPECT_EQ(data->start.audios[0].volume, 1.0f);
    EXPECT_TRUE(data->hit.effects.empty());
}

// The fields are given values away from their defaults, so one lost on the way would come back
// changed.
TEST(SkillFxDataFormat, EveryFieldSurvivesTheStoredForm)
{
    SkillFxData data;
    SkillFxData::EffectTrack& track = data.hit.effects.emplace_back();
    track.enabled = false;
    track.name = "beam";
    track.duration = 1.5f;
    // A negative delay is a legal value and must be kept as it is.
    track.delay = -1.0f;
    track.incrementDelay = 0.25f;
    track.incrementDelayType = SkillFxData::IncrementDelayType::DistanceFromGroundCenter;
    track.location = SkillFxData::Location::HurtPosition;
    track.displayScope = SkillFxData::DisplayScope::CasterOnly;
    track.prefab = "asset/fx/beam";
    track.hardPoint = HardPointLocation::WeaponLeft;
    track.rotationMode = SkillFxData::RotationMode::RandomY;
    track.depth = SkillFxData::Depth::MostBottom;
    track.motion = SkillFxData::Motion::Jump;
    track.moveChain = true;
    track.speed = 6.0f;
    track.forceDel = true;
    SkillFxData::AudioTrack& sound = data.start.audios.emplace_back();
    sound.audioId = "se_hit_magic";
    sound.assetGUID = "guid";
    sound.volume = 0.5f;
    data.description = "note";

    std::string error;
    auto back = SkillFxData::Parse(data.ToJson(), error);
    ASSERT_TRUE(back) << error;
    // Comparing the two texts covers all written fields at once. A field that ToJson left out
    // would be missing from both, so a few are also read directly below.
    EXPECT_EQ(back->ToJson(), data.ToJson());
    const SkillFxData::EffectTrack& read = back->hit.effects.at(0);
    EXPECT_EQ(read.motion, SkillFxData::Motion::Jump);
    EXPECT_EQ(read.hardPoint, HardPointLocation::WeaponLeft);
    EXPECT_EQ(read.location, SkillFxData::Location::HurtPosition);
    EXPECT_EQ(back->start.audios.at(0).volume, 0.5f);
}

// Reading gives null and a message with the field's name, so whoever edits the data can find the
// place.
TEST(SkillFxDataFormat, WrongKindsAndNumbersOutsideTheirListsAreRefusedWithTheField)
{
    struct Case {
        const char* json;
        const char* field;
    };
    // Most numbers are the first one past the end of their list: location has the values 0 to 7,
    // so 8 is refused, and depth has 0 to 2, so 3 is. The others are a negative number, a
    // fraction, a text for a number, an object or array in the wrong place, and text that breaks
    // off.
    const std::vector<Case> cases{
        {R"({"start": {"effects": [{"location": 8}]}})", "location"},
        {R"({"hit": {"effects": [{"rotationMode": -1}]}})", "rotationMode"},
        {R"({"start": {"effects": [{"depth": 3}]}})", "depth"},
        {R"({"start": {"effects": [{"motion": 4}]}})", "motion"},
        {R"({"start": {"effects": [{"hardPoint": 5}]}})", "hardPoint"},
        {R"({"start": {"audios": [{"displayScope": 3}]}})", "displayScope"},
        {R"({"start": {"audios": [{"incrementDelayType": 1.5}]}})", "incrementDelayType"},
        {R"({"start": {"effects": [{"speed": "fast"}]}})", "speed"},
        {R"({"start": {"effects": {}}})", "effects"},
        {R"({"start": []})", "start"},
        {R"([1, 2])", "object"},
        {R"({"start": )", "JSON"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so a message from the one before cannot satisfy the check.
        std::string error;
        EXPECT_EQ(SkillFxData::Parse(c.json, error), nullptr) << c.json;
        EXPECT_NE(error.find(c.field), std::string::npos) << c.json << " -> " << error;
    }
}

TEST(SkillFxDataFormat, SoundNamesListTheStartFirst)
{
    SkillFxData data;
    data.start.audios.resize(2);
    data.start.audios[0].audioId = "a";
    data.start.audios[1].audioId = "b";
    data.hit.audios.resize(1);
    data.hit.audios[0].audioId = "c";
    EXPECT_EQ(data.GetSFXNames(), (std::vector<std::string>{"a", "b", "c"}));
    // The hit names are also available alone, without those of the start.
    EXPECT_EQ(data.GetSFXNamesHit(), (std::vector<std::string>{"c"}));
}

// The index of lists is static. It is cleared before a test, so that lists read earlier do not
// answer, and afterwards, so that this test's lists do not stay behind.
class SkillSoundLists : public SkillFxFixture {
protected:
    SkillSoundLists() { SkillSoundList::ClearDict(); }
    ~SkillSoundLists() override { SkillSoundList::ClearDict(); }
};

TEST_F(SkillSoundLists, TheFirstEntryOfASkillIsItsListAndMissingOnesAreEmpty)
{
    // Skill 7 appears twice and the first entry wins; the lists are not joined. Skill 8 has an
    // entry with an empty list and skill 9 has none, and a caller cannot tell the two apart.
    Write("asset/skillfx/SkillSoundList.json",
          R"({"map": [{"skillID": 7, "list": ["a", "b"]}, {"skillID": 7, "list": ["c"]}, {"skillID": 8, "list": []}]})");
    EXPECT_EQ(SkillSoundList::GetList(7), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(SkillSoundList::GetList(8).empty());
    EXPECT_TRUE(SkillSoundList::GetList(9).empty());
}

TEST_F(SkillSoundLists, WithoutTheAssetEveryAnswerIsEmptyUntilTheIndexIsCleared)
{
    // This first question builds the index, and finding no asset leaves it empty but built.
    EXPECT_TRUE(SkillSoundList::GetList(7).empty());
    Write("asset/skillfx/SkillSoundList.json", R"({"map": [{"skillID": 7, "list": ["a"]}]})");
    // The asset now exists, but the answer still comes from the index and the file is not looked
    // for again.
    EXPECT_TRUE(SkillSoundList::GetList(7).empty());
    // Clearing the index is only half of it: the asset manager keeps its own memory of what it
    // could not find, so it is replaced as well.
    SkillSoundList::ClearDict();
    // A new asset manager, which has not yet found the asset missing.
    QxAssetManager::Untouch();
    engine.Frame(Frame);
    EXPECT_EQ(SkillSoundList::GetList(7), (std::vector<std::string>{"a"}));
}

} // namespace
} // namespace game::testing
