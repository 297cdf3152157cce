// The sounds a battle unit plays: from its monster row's sound list and the
// audio rows, on the board's sound player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "DesignRows.h"
#include "RecordingSounds.h"
#include "rules/board/ModelAssets.h"
#include "design/AudioDataPacket.h"
#include "design/ModelDataPacket.h"
#include "design/MonsterDataPacket.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/DesignValues.h"

namespace game {
namespace {

using Sound = testing::RecordingSounds::Played;
using Sounds = std::vector<Sound>;
using SoundType = CharObject::CharSoundType;

constexpr int Singer = 700;  // lists a sound for most kinds
constexpr int Mute = 701;    // lists none
constexpr int Dying = 702;   // lists only a die sound
constexpr int NoRow = 799;   // has no monster row
// Has no audio row, yet Singer lists it, which separates a listed id without a row from an id of
// 0.
constexpr int MissingAudio = 99;

// The volume is a percentage: 80 here is expected to reach the player as 0.8.
AudioGameData Audio(int id, std::string_view sename, int volume)
{
    AudioGameData row;
    row.id = id;
    row.sename = testing_support::HeldText(sename);
    row.volume = volume;
    return row;
}

// The position in the list selects the kind of sound, so a kind is left out by writing 0 in its
// place, not by shortening the list before it.
MonsterGameData Monster(int id, std::vector<int> sounds)
{
    MonsterGameData row;
    row.id = id;
    row.charsound = sounds;
    return row;
}

// Holds the rows and the recording player that the sound tests share. BoardFixture is a base here,
// not a member, so tests call Unit and reach scene objects such as factory and match directly.
class UnitSounds : public ::testing::Test, protected testing::BoardFixture {
protected:
    testing::DesignRows<AudioDataPacket> audio{{
        Audio(21, "asset/soundfx/se_walk", 100),
        Audio(22, "asset/soundfx/se_hurt", 80),
        Audio(24, "asset/soundfx/se_entry", 50),
        Audio(25, "asset/soundfx/se_show", 100),
        Audio(26, "asset/soundfx/se_die", 100),
        Audio(CharObject::HealSoundID, "asset/soundfx/se_heal", 60),
    }};
    // Singer's entries stand for walk, hurt, die and charSound1 to charSound4 in that order. Dying
    // needs two zeros in front so that 26 lands in the die position.
    testing::DesignRows<MonsterDataPacket> monsters{{
        Monster(Singer, {21, 22, 0, -3, 24, 25, MissingAudio}),
        Monster(Mute, {}),
        Monster(Dying, {0, 0, 26}),
    }};
    testing::RecordingSounds sounds;
};

TEST_F(UnitSounds, AnEffectSoundIsAClipUnderTheSoundFolderAndAnEmptyNamePlaysNothing)
{
    CharObject::PlaySoundFx("se_blast", 0.25f);
    CharObject::PlaySoundFx("", 1.0f);
    // Each record holds the clip path, the channel and the volume; -1 is what a sound without a
    // channel of its own records. A single entry also proves that the empty name added nothing.
    EXPECT_EQ(sounds.played, (Sounds{{"asset/soundfx/se_blast", -1, 0.25f}}));
}

TEST_F(UnitSounds, AnAudioRowPlaysItsClipAtItsVolumePercentageAndAMissingRowPlaysNothing)
{
    CharObject::PlaySound(22);
    CharObject::PlaySound(MissingAudio);
    CharObject::PlaySound(0);
    EXPECT_EQ(sounds.played, (Sounds{{"asset/soundfx/se_hurt", -1, 0.8f}}));
}

// One row of the table below; an empty expected list means that the unit must stay silent for that
// kind.
struct KindCase {
    int unitRow;
    SoundType type;
    Sounds expected;
};

TEST_F(UnitSounds, EachKindPlaysTheSoundItsMonsterRowListsAndOnlyTheEntrySoundWaitsOnItsChannel)
{
    const KindCase cases[] = {
        {Singer, SoundType::walkSound, {{"asset/soundfx/se_walk", -1, 1.0f}}},
        {Singer, SoundType::hurtSound, {{"asset/soundfx/se_hurt", -1, 0.8f}}},
        {Singer, SoundType::dieSound, {}},   // id 0
        {Singer, SoundType::charSound1, {}}, // a negative id
        {Singer, SoundType::charSound2, {{"asset/soundfx/se_entry", CharObject::EntrySoundChannel, 0.5f}}},
        {Singer, SoundType::charSound3, {{"asset/soundfx/se_show", -1, 1.0f}}},
        {Singer, SoundType::charSound4, {}}, // an id without an audio row
        {Mute, SoundType::hurtSound, {}},
        {Mute, SoundType::charSound2, {}},
        {NoRow, SoundType::hurtSound, {}},
    };
    for (const KindCase& c : cases) {
        // The player records across cases, so without this a sound from the previous case would
        // count against the next.
        sounds.played.clear();
        Unit({2, 2}, 1, 1, c.unitRow).PlaySound(c.type);
        EXPECT_EQ(sounds.played, c.expected) << "unit row " << c.unitRow << ", kind " << static_cast<int>(c.type);
    }
}

TEST_F(UnitSounds, WithoutASoundPlayerInstalledNothingIsAskedFor)
{
    // Headless battles install none; the rows are still there.
    BattleSoundServices::SetInstance(nullptr);
    // Singer and audio row 22 would both be heard with a player installed, so the silence below
    // can come from the missing player alone.
    CharObject& unit = Unit({2, 2}, 1, 1, Singer);
    unit.PlaySound(SoundType::hurtSound);
    unit.PlaySound(SoundType::charSound2);
    CharObject::PlaySound(22);
    CharObject::PlaySoundFx("se_blast", 1.0f);
    EXPECT_TRUE(sounds.played.empty());
    // Puts the fixture's own player back, so that teardown finds the same instance as after the
    // other tests.
    BattleSoundServices::SetInstance(&sounds);
}

class UnitHitSounds : public UnitSounds {
protected:
    // Hides the base version to fix the third argument at 100, the hit points that the expected
    // values below count down from.
    CharObject& Fighter(MapVector pos, int team, int dataID) { return BoardFixture::Fighter(pos, team, 100, dataID); }

    testing::FakeBattleScreens screens;
};

TEST_F(UnitHitSounds, AShownHitPlaysTheStruckUnitsHurtSoundEvenWhenItsNumbersAreHidden)
{
    CharObject& attacker = Fighter({2, 2}, 2, Mute);
    CharObject& target = Fighter({2, 3}, 1, Singer);
    target.Hurt(&attacker, Hit(10, AttackType::Skill));
    // Set after the first hit, so the same unit is struck once with its numbers shown and once
    // with them hidden. Both hits take 10, which leaves 80 of 100.
    target.Stats().charFlag = MonsterGameData::FLAG_HIDE_INFO;
    target.Hurt(&attacker, Hit(10, AttackType::Attack));
    EXPECT_EQ(sounds.Paths(), (std::vector<std::string>{"asset/soundfx/se_hurt", "asset/soundfx/se_hurt"}));
    EXPECT_EQ(target.hpBase(), 80);
}

TEST_F(UnitHitSounds, AResistedHitAZeroHitAndAHitOnAUnitHiddenFromTheLocalTeamAreSilent)
{
    // The attacker is now on team 1 and the struck units on team 2, because an invisible unit is
    // hidden from the local team only when it belongs to the other side.
    CharObject& attacker = Fighter({2, 2}, 1, Mute);
    CharObject& resisting = Fighter({2, 3}, 2, Singer);
    resisting.Stats().magicStates = BuffGameData::FLAG_RESIST_SKILL_DAMAGE;
    resisting.Hurt(&attacker, Hit(10, AttackType::Skill));
    CharObject& struck = Fighter({3, 3}, 2, Singer);
    // The amount is 0 and no flag is set, so the zero damage is the sole reason for silence here.
    struck.Hurt(&attacker, Hit(0, AttackType::Skill));
    CharObject& hidden = Fighter({4, 3}, 2, Singer);
    hidden.Stats().charFlag = MonsterGameData::FLAG_INVISIBLE;
    hidden.Hurt(&attacker, Hit(10, AttackType::Skill));
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(hidden.hpBase(), 90) << "silence changes nothing of the hit";
}

TEST_F(UnitHitSounds, HealingPlaysTheHealSoundUnlessTheUnitIsHiddenFromTheLocalTeam)
{
    CharObject& own = Fighter({2, 2}, 1, Mute);
    // Lowered first so that the heal has room: 50 plus 20 stays below the maximum and the full 20
    // is returned.
    own.Stats().hp = 50;
    own.Stats().charFlag = MonsterGameData::FLAG_HIDE_INFO | MonsterGameData::FLAG_INVISIBLE;
    EXPECT_EQ(own.Heal(20), 20);
    EXPECT_EQ(sounds.played, (Sounds{{"asset/soundfx/se_heal", -1, 0.6f}}))
        << "an invisible unit of the local team is seen by it";
    EXPECT_TRUE(screens.texts.empty()) << "its numbers stay hidden";

    sounds.played.clear();
    CharObject& enemy = Fighter({3, 3}, 2, Mute);
    enemy.Stats().hp = 50;
    enemy.Stats().charFlag = MonsterGameData::FLAG_INVISIBLE;
    EXPECT_EQ(enemy.Heal(20), 20);
    // This unit stands at 70 and was heard a moment ago, so its silence now comes from the amount
    // of 0 and not from its flags.
    EXPECT_EQ(own.Heal(0), 0);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(enemy.hpBase(), 70);
}

TEST_F(UnitHitSounds, AUnitKilledByAHitIsHeardDyingWhenItsDeathIsShown)
{
    CharObject& attacker = Fighter({2, 2}, 1, Mute);
    CharObject& target = Fighter({2, 3}, 2, Dying);
    // 150 damage against 100 hit points kills at once, but the death is only shown as the
    // processor runs, so the die sound must not be there yet.
    target.Hurt(&attacker, Hit(150, AttackType::Skill));
    ASSERT_TRUE(target.isDead());
    EXPECT_TRUE(sounds.played.empty()) << "its row lists no hurt sound";
    // The limit of 100 steps lets a processor that never becomes idle fail the expectation below
    // instead of hanging the test.
    for (int step = 0; step < 100 && !factory.processor().isIdle(); ++step) {
        factory.processor().Update();
    }
    EXPECT_EQ(sounds.Paths(), std::vector<std::string>{"asset/soundfx/se_die"});
}

// Unit models whose animators know the states the tests play.
class AnimatedUnitAssets : public ModelAssets {
public:
    // Registers itself as the global asset source and clears it again on destruction, so a unit
    // gets its 3D model only while this object lives.
    AnimatedUnitAssets() { SetInstance(this); }
    ~AnimatedUnitAssets() override { SetInstance(nullptr); }

    // Builds a bare object with a child named model, and an animator whose five states each have a
    // clip of one second. The path serves just as the object's name, so any path yields a model.
    engine::GameObject* InstantiateObject(const std::string& path, const std::string&, engine::Transform* parent) override
    {
        engine::GameObject* instance = engine::GameObject::Create(path, parent);
        engine::GameObject::Create("model", &instance->GetTransform());
        auto controller = std::make_shared<engine::AnimatorController>("unit");
        for (const char* state : {"idle", "hit", "into", "show", "attack"}) {
            auto clip = std::make_shared<engine::AnimationClip>(state);
            clip->SetLength(1.0f);
            controller->AddState(state, clip);
        }
        instance->AddComponent<engine::Animator>()->SetController(controller);
        return instance;
    }
    std::shared_ptr<engine::Material> LoadMaterial(const std::string&, const std::string&) override { return nullptr; }
};

class UnitStateSounds : public UnitSounds {
protected:
    static ModelGameData ModelRow()
    {
        ModelGameData row;
        row.id = 1;
        row.AssetName = testing_support::HeldText("asset/model/unit");
        return row;
    }

    // The model must be set before SetAnim is called, since the states played in these tests
    // belong to the animator that comes with it.
    CharObject& Animated(int dataID)
    {
        CharObject& unit = Unit({2, 2}, 1, 1, dataID);
        EXPECT_TRUE(unit.Set3DModel(1));
        return unit;
    }

    // Declared before the assets and models, so the engine is destroyed after them.
    engine::Engine engine;
    AnimatedUnitAssets assets;
    testing::DesignRows<ModelDataPacket> models{{ModelRow()}};
};

TEST_F(UnitStateSounds, TheEntryQueuesTheEntrySoundAndTheFlourishPlaysItsOwnWhileOtherStatesAreSilent)
{
    CharObject& unit = Animated(Singer);
    unit.SetAnim(1, true, 1.0f, false); // idle
    unit.SetAnim(5, false, 1.0f, false); // into
    unit.SetAnim(10, false, 1.0f, true); // show
    unit.SetAnim(2, false, 1.0f, true); // attack
    // Four animations are played but two sounds are recorded: idle and attack add nothing,
    // although Singer lists sounds for other kinds. The order of the entries is checked as well.
    EXPECT_EQ(sounds.played, (Sounds{{"asset/soundfx/se_entry", CharObject::EntrySoundChannel, 0.5f},
                                     {"asset/soundfx/se_show", -1, 1.0f}}));
}

TEST_F(UnitStateSounds, TheFlourishIsSilentInATutorialMatchButTheEntryIsHeard)
{
    // Set on the match before the unit is created, so the whole entry runs as a tutorial; the
    // missing se_show is the one difference from an ordinary match.
    match.tutorial = true;
    CharObject& unit = Animated(Singer);
    unit.SetAnim(5, false, 1.0f, true);
    unit.SetAnim(10, false, 1.0f, true);
    EXPECT_EQ(sounds.Paths(), (std::vector<std::string>{"asset/soundfx/se_entry"}));
}

TEST_F(UnitStateSounds, AUnitWhoseRowListsNoSoundsEntersSilently)
{
    CharObject& unit = Animated(Mute);
    unit.SetAnim(5, false, 1.0f, true);
    unit.SetAnim(10, false, 1.0f, true);
    EXPECT_TRUE(sounds.played.empty());
}

} // namespace
} // namespace game
