// The rune equip screen's slot purchase against the development server: the
// gold slots' order, the price by the slots bought, what Yes sends and that
// one purchase runs at a time.

#include "ui/lobby/scene/LobbyTestWorld.h"

#include "design/GameData.h"
#include "player/DevServerSession.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "scenes/MsgboxAck.h"
#include "ui/hero/AnsweringGlobal.h"
#include "ui/hero/HeroComponents.h"
#include "ui/hero/cards/PanelEquipRune.h"
#include "ui/items/RuneEquipParm.h"

#include <gtest/gtest.h>

#include <cstring>

namespace game {
namespace {

constexpr int HeroId = 2;
using Bytes = std::vector<std::uint8_t>;

// Builds the expected message body: four 32-bit fields in the machine's own byte order, the type
// first. The buffer's 16 bytes must equal the size of the array copied into it.
Bytes Command(std::uint32_t type, std::int32_t a, std::int32_t b, std::int32_t c) {
    Bytes bytes(16);
    const std::int32_t fields[] = {static_cast<std::int32_t>(type), a, b, c};
    std::memcpy(bytes.data(), fields, sizeof fields);
    return bytes;
}

// Runs the screen against a development server in the same process. Nothing moves unless a test
// pumps frames, so each wait here is counted in frames and not in time.
class PanelEquipRuneBuyTest : public lobby_testing::LobbyTestWorld {
protected:
    void SetUp() override {
        std::string error;
        // The mask 505 is 1 + 8 + 16 + 32 + 64 + 128 + 256, that is slot 0 and slots 3 to 8. The
        // sample must be loaded before the link connects.
        ASSERT_TRUE(link.server.Logic().LoadSamplePlayer(R"({"profile": {"playerID": 10001, "money": 4000},
            "heroes": {"runeSlotMask": 505, "owned": [{"id": 2, "wins": 0, "weaponPages": 1, "runePages": 1}]}})",
                                                          error))
            << error;
        link.Connect();
        RegisterHeroComponents(engine::ComponentRegistry::Shared());
        ReturningPlayer({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
        ManagerWeapon::Instance().Reload();
        ManagerRune::Instance().Reload();
        ManagerHero::Instance().Reload();
        // The client's mask is set after the managers reload and equals the server's 505, so both
        // sides start with the same slots.
        ManagerHero::Instance().RuneSlotLimit(505);
        SingleHero* hero = ManagerHero::Instance().GetItem(HeroId);
        ASSERT_NE(hero, nullptr);
        hero->isBought = true;
        hero->RunePageCount(1);
        EnterLobby();
        SceneServices::InstallGlobal(boxes);
        lobby->SwitchSubScene("equip_rune", RuneEquipParm{HeroId, 0}, false, true);
        // The panel opens over several frames, so the test waits for it to become active before
        // fetching it by name.
        ASSERT_TRUE(PumpUntil([&] { return Active(PanelEquipRune::PanelName); }));
        Pump(3);
        screen = Panels().GetPanel<PanelEquipRune>(PanelEquipRune::PanelName);
        ASSERT_NE(screen, nullptr);
    }
    // Each round draws a frame, then polls the server, then updates the client's manager. In this
    // order a request sent during the frame can be served before the next one.
    void Pump(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(1.0 / 30.0);
            link.server.Poll();
            link.manager.Update();
        }
    }
    // The condition is tested before each frame, so one that already holds costs none. The default
    // limit is 300 frames, or 10 seconds of engine time.
    bool PumpUntil(const std::function<bool()>& condition, int limit = 300) {
        for (int i = 0; i < limit && !condition(); ++i) Pump(1);
        return condition();
    }
    // Waits for the purchase to end, so it needs a box that gets its answer. With a held box it
    // would use up the frame limit and fail.
    void Tap(int slot) {
        screen->OnClickRune(slot);
        ASSERT_TRUE(PumpUntil([&] { return !screen->Buying(); }));
        Pump(2);
    }
    // The price is read when this is called, from the mask the manager holds at that moment.
    std::string PriceQuestion(int slot) const {
        return GameData::GetCommonString(12,
                                         GameData::GetRewardName(7, 0) + " x " +
                                             std::to_string(ManagerHero::Instance().GetSlotPrice(slot)),
                                         GameData::GetUIString(PanelUiDefine::PANEL_HERO_EQUIP, 16), "");
    }

    testing::DevServerLink link;
    std::shared_ptr<hero_testing::AnsweringGlobal> boxes = std::make_shared<hero_testing::AnsweringGlobal>();
    PanelEquipRune* screen = nullptr;
};

TEST_F(PanelEquipRuneBuyTest, TheSlotPriceCountsTheNormalSlotsBoughtBeyondTheFirstMask) {
    ManagerHero& heroes = ManagerHero::Instance();
    // 1017 is 505 + 512, which adds slot 9, and 1019 adds slot 1 as well. The price of slot 9
    // moves one step along its list each time.
    for (const auto& [mask, count] : {std::pair{505, 0}, std::pair{1017, 1}, std::pair{1019, 2}}) {
        heroes.RuneSlotLimit(mask);
        EXPECT_EQ(heroes.GetSlotPrice(9), GameData::GetUseNumValue(10, count)) << mask;
    }
    EXPECT_EQ(heroes.GetSlotPrice(1), GameData::GetUseNumValue(55, 0)) << "a gold slot at count 0";
}

TEST_F(PanelEquipRuneBuyTest, AGoldSlotOutOfOrderWarnsAndSendsNothing) {
    // The shift binds tighter than the or, so this is 505 + 512 = 1017: slot 9 is bought and slot
    // 10 is not.
    ManagerHero::Instance().RuneSlotLimit(505 | 1 << 9);
    Tap(1);
    ASSERT_FALSE(boxes->boxes.empty());
    EXPECT_EQ(boxes->boxes.back(), GameData::GetUIString(PanelUiDefine::PANEL_HERO_EQUIP, 42)) << "slot 10 not bought";
    EXPECT_EQ(link.Count(331), 0);
    // With slot 10 added the same tap passes the order check and reaches the price question, where
    // No ends it.
    ManagerHero::Instance().RuneSlotLimit(505 | 1 << 9 | 1 << 10);
    boxes->answers = {MsgboxAck::No};
    Tap(1);
    EXPECT_EQ(boxes->boxes.back(), PriceQuestion(1));
    EXPECT_EQ(link.Count(331), 0) << "No sends nothing";
}

TEST_F(PanelEquipRuneBuyTest, YesBuysTheSlotForTheScreensHero) {
    boxes->answers = {MsgboxAck::Yes};
    Tap(9);
    EXPECT_EQ(boxes->boxes.back(), PriceQuestion(9));
    ASSERT_EQ(link.Count(331), 1);
    // The last two fields are the hero and the slot, so hero 2 and slot 9 must both arrive as the
    // screen had them.
    EXPECT_EQ(link.bodies[331], Command(171, 8, HeroId, 9));
}

TEST_F(PanelEquipRuneBuyTest, OnePurchaseRunsAtATime) {
    // The first box stays open: the second tap starts nothing.
    boxes->hold = true;
    // The click is made directly because Tap would wait for a purchase that cannot end while the
    // box is held.
    screen->OnClickRune(9);
    Pump(2);
    EXPECT_TRUE(screen->Buying());
    screen->OnClickRune(10);
    Pump(2);
    // Counting the requests shows that the second click did not even open a box; the send count at
    // the end shows that it was not queued either.
    EXPECT_EQ(boxes->requests.size(), 1u);
    boxes->ReleaseHeld(MsgboxAck::Yes);
    ASSERT_TRUE(PumpUntil([&] { return !screen->Buying(); }));
    EXPECT_EQ(link.Count(331), 1);
}

TEST_F(PanelEquipRuneBuyTest, ABoughtSlotStillClosedByItsLevelStartsNothing) {
    ServerBitArray unlocks;
    for (int function = 1; function <= 9; ++function) unlocks.SetBit(function, true);
    PlayerApply::FunctionStateUnlocks(unlocks);
    PlayerApply::FunctionStateEnd();
    // 0x1FFF sets all 13 slot bits, so slot 12 counts as bought and its refusal can only come from
    // the unlock state set above.
    ManagerHero::Instance().RuneSlotLimit(0x1FFF);
    screen->OnClickRune(12);
    Pump(2);
    EXPECT_FALSE(screen->Buying());
    EXPECT_TRUE(boxes->boxes.empty());
}

} // namespace
} // namespace game
