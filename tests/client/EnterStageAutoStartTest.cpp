#ifdef TACTICS_DEVELOPMENT

// A development client signed in (--server, --account) with --enter-stage N
// against the development server: the sample player's stage 3 is entered
// with the lobby's hero and fight type 8, and its battle loads from the lobby
// with the heroes the stage imposes.

#include "client/EnterStageAutoStart.h"

#include "DevServerClientTest.h"
#include "battle/GameGlobal.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchPlayer.h"
#include "player/profile/MatchScenes.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "scenes/SceneServices.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

namespace game {
namespace {

class EnterStageAutoStartTest : public testing_support::DevServerClientTest {
protected:
    EnterStageAutoStartTest()
    {
        server.Logic().SetRequestObserver([this](int, const devserver::DevRequest& request) {
            bodies[request.command].assign(request.body.begin(), request.body.end());
        });
    }

    void AfterFrame() override
    {
        DevServerClientTest::AfterFrame();
        if (enter) enter->Step();
    }

    std::optional<EnterStageAutoStart> enter;
    std::map<std::uint16_t, std::vector<std::uint8_t>> bodies;
};

TEST_F(EnterStageAutoStartTest, StageThreeIsEnteredWithTheLobbysHeroAndItsBattleLoads)
{
    ASSERT_TRUE(SignInAndWait("dev1"));
    // The player fills the hero's first weapon page, as in the hero screen:
    // a page that is not full is asked about before the battle.
    SingleHero* hero = ManagerHero::Instance().GetItem(PanelLobby::ChooseHeroID);
    ASSERT_NE(hero, nullptr) << "the login's heroes chose the lobby's hero";
    hero->UseWeaponPage = 0;
    hero->GetWeaponPage(0)->EquipList = {5002, 5002, 5022, 5022, 5001, 5001, 5013, 5013, 5051, 5051, 5052, 5052};
    enter.emplace(3, [] { return GlobalSceneServices::PlayerSignedIn(); });
    ASSERT_TRUE(RunUntil([&] { return MatchScenes::Current().CurSceneName() == "battle"; }, 1500));
    EXPECT_TRUE(SceneServices::Global().isMsgboxEmpty());
    EXPECT_EQ(bodies[341], (std::vector<std::uint8_t>{3, 0, 0, 0, 8, 0, 0, 0})) << "stage 3, fight type 8";
    const auto& self = ManagerMatch::Instance()->Self();
    ASSERT_TRUE(self);
    EXPECT_EQ(self->HeroID, (std::array<std::int32_t, 2>{1, 7})) << "the heroes of the skins stage 3 imposes";
    EXPECT_EQ(GameGlobal::StageID, 3);
}

} // namespace
} // namespace game

#endif
