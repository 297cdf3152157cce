// The hero equipment screen's page purchase against the development server
// in-process: the signed-in player buys hero 2's third weapon page with
// gold, the request is 331 {171, 3, hero, 258}, the server answers 0 and
// sends the hero's record, and the screen shows the new page unlocked.

#include "DevServerClientTest.h"

#include "design/GameData.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/equip/ManagerHero.h"
#include "scenes/SceneController.h"
#include "panels/PanelManager.h"
#include "panels/PanelMsgbox.h"
#include "ui/hero/equip/PanelHeroEquip.h"
#include "ui/items/BuyingComponet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace game {
namespace {

constexpr int HeroId = 2;

// Signs in through the shared server fixture, records the body of each 331 request as the server
// receives it, and gives the test helpers for reading and pressing the message box.
class HeroEquipServerTest : public testing_support::DevServerClientTest {
protected:
    HeroEquipServerTest()
    {
        // Other commands are left out, so the sign-in's own traffic does not count and
        // heroCommands[0] is the first 331 sent. The bytes are copied because the test compares
        // them frames later.
        server.Logic().SetRequestObserver([this](int, const devserver::DevRequest& request) {
            if (request.command == 331) heroCommands.emplace_back(request.body.begin(), request.body.end());
        });
    }
    static PanelMsgbox* Box() { return PanelManager::Instance()->GetPanel<PanelMsgbox>(PanelMsgbox::PanelName); }
    static bool Asking()
    {
        // The box may not exist yet, hence the null check. Its yes/no page must be the active one,
        // so a box waiting with another page does not count.
        const PanelMsgbox* box = Box();
        return box && box->IsWaitingForAnswer() && box->_yesnoPage->ActiveSelf();
    }
    static void Click(engine::GameObject* object)
    {
        engine::UICamera::Notify(object, [](engine::UIEventHandler& handler) { handler.OnClick(); });
    }

    std::vector<std::vector<std::uint8_t>> heroCommands;
};

TEST_F(HeroEquipServerTest, TheThirdWeaponPageBoughtWithGoldArrivesWithTheServersHeroMessage)
{
    ASSERT_TRUE(SignInAndWait("dev1"));
    SingleHero* hero = ManagerHero::Instance().GetItem(HeroId);
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->GetWeaponPageCount(), 2) << "the sample's hero 2";
    ASSERT_GE(ManagerPayStore::Instance().nTotalPoint(), GameData::GetUseNumValue(8, 0));

    HeroEquipPram pram;
    pram.HeroID = HeroId;
    pram.heroEqMode = eheroEqMode::Weapon;
    // The lobby first settles on its home page.
    SceneBase* lobby = SceneController::Instance()->CurScene();
    ASSERT_TRUE(RunUntil([&] { return lobby->SubSceneName() == "home"; }, 600));
    // A condition that never holds uses up the whole limit, which makes this a plain wait with its
    // result ignored.
    RunUntil([] { return false; }, 30);
    lobby->SwitchSubScene("heroequip", pram, false, true);
    ASSERT_TRUE(RunUntil([&] {
        return lobby->SubSceneName() == "heroequip" && PanelManager::Instance()->PanelIsActive(PanelHeroEquip::PanelName);
    }, 300));
    RunUntil([] { return false; }, 10);
    auto* screen = PanelManager::Instance()->GetPanel<PanelHeroEquip>(PanelHeroEquip::PanelName);
    ASSERT_NE(screen, nullptr);

    // Tabs count from zero: the hero owns pages 0 and 1, so 2 is the first page still locked.
    screen->SetSelectPage(2);
    engine::GameObject* gold = screen->BuyingInfo->_btnGold.Get();
    ASSERT_NE(gold, nullptr);
    Click(gold);
    ASSERT_TRUE(RunUntil(Asking, 300)) << "the price is asked";
    Click(Box()->_yesnoPageBtnYes.Get());
    ASSERT_TRUE(RunUntil([&] { return !heroCommands.empty(); }, 300));
    // Four 32-bit fields make the 16 bytes. The request numbers pages from one, so tab 2 goes out
    // as 3. The copy keeps the machine's byte order: on a little-endian one, 171 starts the body
    // as AB 00 00 00.
    std::vector<std::uint8_t> expected(16);
    const std::int32_t fields[] = {171, 3, HeroId, 258};
    std::memcpy(expected.data(), fields, sizeof fields);
    EXPECT_EQ(heroCommands[0], expected);

    // The pointer was taken before the purchase, so this also needs the server's record to update
    // the same hero object in place.
    EXPECT_TRUE(RunUntil([&] { return hero->GetWeaponPageCount() == 3; }, 300)) << "the server's hero message";
    EXPECT_EQ(hero->GetWeaponPage(2)->SlotLimit(), 8);
    // The data changes first and the screen redraws afterwards, so the lock gets its own wait. The
    // effect and the buying box are then read without another one.
    EXPECT_TRUE(RunUntil([&] { return !screen->spEditPageWeaponLock[2]->ActiveSelf(); }, 60))
        << "the redraw shows the page unlocked";
    EXPECT_TRUE(screen->fxUnlockTab->ActiveSelf());
    EXPECT_FALSE(screen->BuyingInfo->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace game
