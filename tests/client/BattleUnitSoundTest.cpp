// A battle unit's sounds through the client's audio manager on the null
// audio device.
#include "rules/board/BoardFixture.h"
#include "rules/board/DesignRows.h"
#include "battle/AudioManagerBattleSounds.h"
#include "design/AudioDataPacket.h"
#include "design/MonsterDataPacket.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "assets/QxAssetRequest.h"
#include "scenes/AudioManager.h"
#include "scenes/SceneServices.h"
#include "support/DesignValues.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using game::AudioManager;
using game::CharObject;

// Both fighters take this row, so their sound ids come from Monster().
constexpr int UnitRow = 700;
constexpr double Frame = 0.125;

game::AudioGameData Audio(int id, std::string_view sename)
{
    game::AudioGameData row;
    row.id = id;
    row.sename = testing_support::HeldText(sename);
    row.volume = 80;
    return row;
}

game::MonsterGameData Monster()
{
    game::MonsterGameData row;
    row.id = UnitRow;
    // The ids point at the rows of the fixture's audio table. A hit reaches 22, the hurt sound,
    // and charSound2 reaches 24, the entry sound, so the position of each id in the list matters
    // as much as its value.
    row.charsound = {0, 22, 0, 0, 24};
    return row;
}

class BattleUnitSound : public ::testing::Test, protected game::testing::BoardFixture {
protected:
    BattleUnitSound()
    {
        // The system must be installed before Get() can attach it to the engine, whose frames then
        // move playback on.
        engine::AudioSystem::Install(engine::AudioSystem::Open({.headless = true}));
        engine::AudioSystem::Get().Attach(engine);
        manager = AudioManager::Instance();
        // Takes the place of file loading: each request is counted by path and answered before it
        // is returned, so a sound can start within the call that asks for it.
        manager->SetClipLoader([this](const std::string& path) {
            ++asks[path];
            // Half-second clips, known at once.
            auto request = std::make_shared<game::QxAssetRequest>();
            request->SetResponse(game::QxAssetObject::Typed(path, engine::AudioClip::Create(path, 500, 1, 1000)));
            return request;
        });
    }
    ~BattleUnitSound() override
    {
        // The loader captured this fixture, so the manager has to let go of it before the
        // fixture's members are destroyed.
        manager->SetClipLoader(nullptr);
        game::SceneServices::InstallGame(nullptr);
        engine::AudioSystem::Install(nullptr);
    }

    CharObject& Fighter(game::MapVector pos, int team) { return BoardFixture::Fighter(pos, team, 100, UnitRow); }

    int EffectsPlaying() const { return engine::AudioSystem::Get().PlayingEffectCount(); }

    engine::Engine engine;
    AudioManager* manager = nullptr;
    std::map<std::string, int> asks;
    game::testing::DesignRows<game::AudioDataPacket> audio{
        {Audio(22, "asset/soundfx/se_hurt"), Audio(24, "asset/soundfx/se_entry")}};
    game::testing::DesignRows<game::MonsterDataPacket> monsters{{Monster()}};
    game::testing::FakeBattleScreens screens;
    game::AudioManagerBattleSounds sounds;
};

TEST_F(BattleUnitSound, AStruckUnitsHurtSoundPlaysOnTheEffectSourceAtOnce)
{
    CharObject& attacker = Fighter({2, 2}, 2);
    CharObject& target = Fighter({2, 3}, 1);
    target.Hurt(&attacker, Hit(10, game::AttackType::Skill));
    EXPECT_EQ(asks["asset/soundfx/se_hurt"], 1);
    EXPECT_EQ(manager->SfxSource()->PlayingOneShots(), 1) << "in the hit itself";
    engine.Frame(Frame);
    EXPECT_EQ(EffectsPlaying(), 1) << "the audio system plays it";
    // With the frame above, six steps make 0.75 s, well past the clip's 0.5 s.
    for (int frame = 0; frame < 5; ++frame) engine.Frame(Frame);
    EXPECT_EQ(manager->SfxSource()->PlayingOneShots(), 0) << "a half-second clip is over";
}

TEST_F(BattleUnitSound, EntrySoundsOfUnitsThatEnterTogetherPlayOneAfterAnother)
{
    Fighter({2, 2}, 1).PlaySound(CharObject::CharSoundType::charSound2);
    Fighter({3, 3}, 2).PlaySound(CharObject::CharSoundType::charSound2);
    engine.Frame(Frame);
    EXPECT_EQ(asks["asset/soundfx/se_entry"], 1) << "the second waits on the entry channel";
    EXPECT_EQ(EffectsPlaying(), 1);
    // By now 0.75 s have passed: the first clip has ended and the second, begun no earlier than
    // that end, cannot finish before about 1 s. That is why one effect still plays.
    for (int frame = 0; frame < 5; ++frame) engine.Frame(Frame);
    EXPECT_EQ(asks["asset/soundfx/se_entry"], 2) << "once the first has played its half second";
    EXPECT_EQ(EffectsPlaying(), 1);
}

} // namespace
