// The pack opening played on the panel's template with the sample design
// data: the card layouts, the box and the cards' timings, turning over,
// decomposing into the crafting counter, opening all at once and leaving.
#include "ShopTestWorld.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/profile/PlayerGlobal.h"
#include "support/ReferenceImage.h"
#include "panels/PanelSceneServices.h"
#include "panels/UIEnergyWater.h"
#include "ui/shop/ItemPackRewardCardsHandler.h"
#include "ui/shop/PanelItemPack.h"
#include "ui/items/ShowWeaponPram.h"
#include "ui/shop/RewardItemHandler.h"

#include "devserver/DevAccountBinder.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/QXPlugin.h"
#include "panels/QxEventListener.h"
#include "player/equip/ManagerWeapon.h"
#include "design/GameData.h"
#include <gtest/gtest.h>
#include <thread>
#include <chrono>

#include <functional>

namespace {

using game::GashaBuyData;
using game::ManagerGashapon;
using game::PanelItemPack;
using State = PanelItemPack::eCardPackAnimState;
using Packs = ManagerGashapon::Packs;

// RewardReCount is the crafting material a card gives when it is decomposed; with 0 the card is
// kept.
GashaBuyData Entry(int type, int id, int recount = 0) {
    GashaBuyData entry;
    entry.nType = type;
    entry.nID = id;
    entry.nCount = 1;
    entry.RewardReCount = recount;
    return entry;
}
// Type 3 is a weapon and type 4 a rune; the type 7 used further down goes through Entry directly.
GashaBuyData Weapon(int id, int recount = 0) { return Entry(3, id, recount); }
GashaBuyData Rune(int id, int recount = 0) { return Entry(4, id, recount); }
ManagerGashapon::Pack Commons(int count, int recount = 0) {
    return ManagerGashapon::Pack(std::size_t(count), Weapon(5001, recount));
}

class PanelItemPackTest : public shop_testing::ShopTestWorld {
protected:
    // ManagerGashapon is a shared instance that holds the waiting packs, so its queue is emptied
    // before the panel loads and again at the end. A pack left over would be played when a later
    // test leaves its list.
    PanelItemPackTest() {
        services = game::PanelSceneServices::Install(root);
        while (ManagerGashapon::Instance().GashaWaitPlay()) ManagerGashapon::Instance().NextPlayPack();
        manager->LoadPanelAndActive(PanelItemPack::PanelName, root);
        engine.Frame(0.001);
        engine.Frame(0.001);
        panel = manager->GetPanel<PanelItemPack>(PanelItemPack::PanelName);
    }
    ~PanelItemPackTest() override {
        while (ManagerGashapon::Instance().GashaWaitPlay()) ManagerGashapon::Instance().NextPlayPack();
    }

    // Starts a list and runs its first state entries (Init, then WaitOpenPack).
    void Play(const Packs& packs, int crafting = 0) {
        // The crafting total is set before the list because the counter works back from it: it is
        // what the player holds after all the packs, and the panel takes off their material to
        // find the number to start at.
        game::PlayerGlobal::Instance()->Crafting(crafting);
        panel->SetPlayPackList(packs);
        Run(2);
    }
    // Steps the clock in frames of 0.01 s until the condition holds; the time it took.
    double Until(const std::function<bool()>& done, double limit = 10.0) {
        double t = 0.0;
        // The condition is tested before the first frame, so one that already holds takes 0 s.
        // Reaching the limit is no failure by itself: the time is returned all the same, and a
        // test that depends on the condition has to check for it. A condition that never holds
        // makes this a plain wait.
        while (!done() && t < limit) {
            engine.Frame(0.01);
            t += 0.01;
        }
        return t;
    }
    double UntilState(State state) {
        return Until([&] { return panel->_curAnimState == state; });
    }
    // Opens the box and waits for the cards; then turns every dealt card.
    void OpenBoxAndTurnAll() {
        // WaitOpenCard has to be reached before the taps, because a tap while the box opens lands
        // a card without turning it. Hidden slots are passed over, as a pack may deal fewer cards
        // than there are slots.
        panel->OnClickBox();
        UntilState(State::WaitOpenCard);
        for (int i = 0; i < int(panel->m_cards.size()); ++i)
            if (panel->m_cards[std::size_t(i)]->GetGameObject().ActiveSelf()) panel->OnClickCard(i);
        Run(1);
    }
    // A pack of a rare weapon and a common one, opened all at once to its summary.
    void OpenRarePackAtOnce() {
        // Emptied first, so that the rare cards counted after the summary come from this pack.
        panel->_uniqueBuyDataList.clear();
        Play({{Weapon(9013), Weapon(5001, 1)}}, 50);
        panel->_curPackIndex = 0;
        // Enters Init again at pack 0, and 60 frames bring the box in. With one pack the open-all
        // label is not shown, so its handler is called directly.
        panel->SetCurAnimState(State::Init);
        Run(60);
        panel->OnClickBtnText();
        UntilState(State::WaitShowAllDestory);
        Run(1); // the state's entry is drawn in the next frame
    }
    glm::vec3 SlotAt(int slot) const { return panel->m_cards[std::size_t(slot)]->GetTransform().LocalPosition(); }
    bool Shown(const engine::Ref<engine::UILabel>& label) const { return label->GetGameObject().ActiveSelf(); }
    std::string Text(const engine::Ref<engine::UILabel>& label) const { return label->Text(); }

    std::shared_ptr<game::PanelSceneServices> services;
    PanelItemPack* panel = nullptr;
};

TEST_F(PanelItemPackTest, TheTemplateHasEveryPartAndTheBuyTypeFollowsTheFirstEntry) {
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->MissingParts(), std::vector<std::string>{});
    ASSERT_NE(panel->ins_openAllCards.Get(), nullptr) << "the fan is made when the panel starts";
    EXPECT_EQ(panel->ins_openAllCards->Count(), 10);
    // The first entry alone decides: a rune in front gives Rune, while type 7 in front gives
    // Weapon even with a rune behind it.
    EXPECT_EQ(PanelItemPack::BuyTypeOf({{Rune(1), Weapon(5001)}}), PanelItemPack::BuyType::Rune);
    EXPECT_EQ(PanelItemPack::BuyTypeOf({{Entry(7, 0), Rune(1)}}), PanelItemPack::BuyType::Weapon);
    EXPECT_EQ(PanelItemPack::BuyTypeOf({}), PanelItemPack::BuyType::None);
}

TEST_F(PanelItemPackTest, TheCardsStandAsTheFirstPacksSizeAsks) {
    ASSERT_NE(panel, nullptr);
    // The fixed positions are listed by slot. An empty list means the grid places the cards, and
    // the position loop then has nothing to compare.
    struct Case {
        int entries;
        std::vector<glm::vec3> places;
        bool byGrid;
    };
    // With five cards slot 1 is the middle one and the other four take the corners; with four the
    // middle is left out, so slot 1 becomes the upper right corner.
    const Case cases[] = {
        {5, {{-250, 175, 0}, {0, -11, 0}, {250, 175, 0}, {-250, -175, 0}, {250, -175, 0}}, false},
        {4, {{-250, 175, 0}, {250, 175, 0}, {-250, -175, 0}, {250, -175, 0}}, false},
        {1, {{0, 30, 0}}, false},
        {2, {}, true},
        {3, {}, true},
        {6, {}, true},
    };
    for (const Case& c : cases) {
        Play({Commons(c.entries)});
        ASSERT_EQ(panel->_curAnimState, State::WaitOpenPack) << c.entries;
        for (std::size_t i = 0; i < c.places.size(); ++i)
            EXPECT_EQ(SlotAt(int(i)), c.places[i]) << c.entries << " entries, slot " << i;
        EXPECT_EQ(panel->_grid_card->Enabled(), c.byGrid) << c.entries;
        if (c.entries == 5 || c.entries == 4) {
            EXPECT_EQ(panel->_grid_card->GetTransform().LocalPosition(), glm::vec3(0, -125, 0));
        }
        if (c.entries == 6) {
            EXPECT_EQ(panel->_grid_card->GetTransform().LocalPosition(), glm::vec3(0, -50, 0));
        }
    }
    // A later pack of four keeps the first pack's five places.
    Play({Commons(5), Commons(4)});
    // Jumps to pack 1 without playing pack 0. Were the layout chosen anew, slot 1 would stand at
    // (250, 175) as in a first pack of four.
    panel->_curPackIndex = 1;
    panel->SetCurAnimState(State::Init);
    Run(2);
    EXPECT_EQ(SlotAt(1), glm::vec3(0, -11, 0));
    EXPECT_FALSE(panel->m_cards[4]->GetGameObject().ActiveSelf()) << "pack 1 deals four cards";
}

TEST_F(PanelItemPackTest, OnePackOpensFromTheBoxAndLandsAFlyingCardOnATap) {
    ASSERT_NE(panel, nullptr);
    Play({Commons(5)});
    EXPECT_FALSE(Shown(panel->_lbPackNum)) << "one pack: no counter";
    EXPECT_FALSE(Shown(panel->_lbText)) << "one pack: no open all";
    EXPECT_TRUE(panel->_btnPackBox->ActiveSelf());
    Run(60);
    panel->OnClickBox();
    EXPECT_EQ(panel->_curAnimState, State::OnOpenPackAnim);
    // The last card leaves the box at 2 + 4 x 0.15 + 0.01 s and flies 0.8 s.
    Until([] { return false; }, 2.7);
    // The wait's condition never holds, so it steps the full 2.7 s. The last card left the box at
    // 2.61 s and would land at 3.41 s, which puts it early in its flight.
    ASSERT_EQ(panel->_curAnimState, State::OnOpenPackAnim);
    EXPECT_NE(SlotAt(4), glm::vec3(250, -175, 0)) << "still flying";
    panel->OnClickCard(4);
    EXPECT_EQ(SlotAt(4), glm::vec3(250, -175, 0)) << "the tap lands it";
    EXPECT_FALSE(panel->_openState[4]) << "but does not turn it while the box opens";
    // Time is counted on from 2.7 s, so about 0.1 s should remain; the tolerance is three frames
    // of 0.01 s.
    const double rest = UntilState(State::WaitOpenCard);
    EXPECT_NEAR(2.7 + rest, 2.8, 0.03) << "the cards are out 2.8 s after the tap";
    // The earlier tap landed card 4 but did not turn it, so it is tapped again here. Turning the
    // last card moves the state on at once, without a frame in between.
    for (int i = 0; i < 5; ++i) panel->OnClickCard(i);
    EXPECT_EQ(panel->_curAnimState, State::WaitDestory);
    Run(3);
    EXPECT_EQ(panel->_curAnimState, State::WaitClose) << "nothing decomposed on the last pack";
    Run(40);
    EXPECT_EQ(Text(panel->_lbText), game::GameData::GetUIString(game::PanelUiDefine::PANEL_ITEM_PACK, 4));
    EXPECT_TRUE(Shown(panel->_lbText));
}

TEST_F(PanelItemPackTest, TheCounterReplaysEachPacksMaterialAndADecomposedCardReachesWaitNextIn1_7s) {
    ASSERT_NE(panel, nullptr);
    // The total of 105 already holds the material of both packs, 3 and 2. The counter therefore
    // begins at 105 - 5 = 100 and stands at 103 after the first pack, leaving 2 for the second.
    ManagerGashapon::Pack first = Commons(5);
    first[2].RewardReCount = 3;
    ManagerGashapon::Pack second = Commons(4);
    second[0].RewardReCount = 2;
    Play({first, second}, 105);
    EXPECT_EQ(Text(panel->_lbCrafingNum), "100") << "the crafting before both packs";
    // The number counts the packs still to open, the current one included: x2 here and x1 on the
    // second pack.
    EXPECT_EQ(Text(panel->_lbPackNum), "x2");
    Run(60);
    EXPECT_TRUE(Shown(panel->_lbText)) << "two packs offer open all once the box is in";
    OpenBoxAndTurnAll();
    ASSERT_EQ(panel->_curAnimState, State::WaitDestory);
    Run(40);
    EXPECT_TRUE(Shown(panel->_lbDecomp));
    EXPECT_EQ(Text(panel->_lbText), game::GameData::GetUIString(game::PanelUiDefine::PANEL_ITEM_PACK, 5));
    panel->OnClickBtnDecomp();
    Run(1);
    ASSERT_EQ(panel->_curAnimState, State::OnDestoryAnim);
    // WaitNext's entry runs in the frame it is reached: decomposed, the next pack
    // follows by itself, its counter from where this one ended.
    const double took = Until([&] { return panel->_curPackIndex == 1; });
    EXPECT_NEAR(took, 1.7, 0.03) << "0.2 + 1 + 0.25 + 5 x 0.05";
    EXPECT_EQ(Text(panel->_lbCrafingNum), "103");
    Run(3);
    EXPECT_EQ(panel->_curPackIndex, 1);
    EXPECT_EQ(panel->_curAnimState, State::WaitOpenPack);
    EXPECT_EQ(Text(panel->_lbCrafingNum), "103");
    EXPECT_EQ(Text(panel->_lbPackNum), "x1");
}

TEST_F(PanelItemPackTest, OpeningAllCountsFromTheCurrentPackAndFansOnlyUnboundCards) {
    ASSERT_NE(panel, nullptr);
    // Pack 0 is already played; 8001 and 8011 are bound to heroes.
    ManagerGashapon::Pack played = {Weapon(9014), Weapon(9014)};
    ManagerGashapon::Pack rare = {Weapon(9013), Weapon(8001, 4), Weapon(8011), Weapon(5001, 1)};
    ManagerGashapon::Pack commons = {Weapon(5002, 1), Weapon(5013), Entry(7, 0)};
    Play({played, rare, commons}, 50);
    panel->_curPackIndex = 1;
    panel->SetCurAnimState(State::Init);
    Run(60);
    ASSERT_EQ(panel->_curAnimState, State::WaitOpenPack);
    panel->OnClickBtnText();
    EXPECT_EQ(panel->_curAnimState, State::OnOpenAllCardAnim);
    const double summary = UntilState(State::WaitShowAllDestory);
    EXPECT_NEAR(summary, 1.5, 0.03);
    // The indexes run from the lowest rarity to the highest. Packs 1 and 2 hold seven entries, but
    // the type 7 one is not counted, which leaves six. Decomposed are 5001 and 5002 at index 0 and
    // 8001 at index 3.
    EXPECT_EQ(panel->_totalGetRarityNum, (std::array<int, 4>{2, 1, 1, 2})) << "packs 1 and 2 only";
    EXPECT_EQ(panel->_destoryRarityNum, (std::array<int, 4>{2, 0, 0, 1}));
    // These are 8001, 8011 and 9013; the two 9014 of pack 0 are not among them, since that pack is
    // already played.
    ASSERT_EQ(panel->_uniqueBuyDataList.size(), 3u);
    EXPECT_EQ(panel->_uniqueBuyDataList[0].nID, 8001) << "rare cards sorted by id, bound ones too";
    EXPECT_EQ(panel->_uniqueBuyDataList[2].nID, 9013);
    EXPECT_TRUE(panel->m_uniqueCards[2]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->m_uniqueCards[3]->GetGameObject().ActiveSelf());
    // The fan starts from pack 0 and skips the bound weapons.
    Run(60);
    game::ItemPackRewardCardsHandler& fan = *panel->ins_openAllCards;
    // Two cards of pack 0, then 9013 and 5001 of pack 1 without the bound 8001 and 8011, then all
    // three of pack 2, the type 7 entry with its id 0 included. That makes seven, so place 7 stays
    // hidden.
    const int expected[] = {9014, 9014, 9013, 5001, 5002, 5013, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(fan.items()[std::size_t(i)]->RewardID(), expected[i]) << "fan card " << i;
    EXPECT_FALSE(fan.gameObjects[7]->ActiveSelf());
    // After the count-up: two rarity-4 cards fill gauge 0; one rarity-3 card a sixteenth of gauge 1.
    Run(250);
    EXPECT_FLOAT_EQ(panel->_uiResultWaters[0]->targetValue, 1.0f);
    EXPECT_FLOAT_EQ(panel->_uiResultWaters[1]->targetValue, 0.0625f);
    EXPECT_TRUE(Shown(panel->_lbDecomp));
    auto line = [](int number, const char* count) {
        return game::GameData::GetUIString(game::PanelUiDefine::PANEL_ITEM_PACK, number, count);
    };
    EXPECT_EQ(Text(panel->_lbResult), line(7, "2") + "\n" + line(8, "1") + "\n" + line(9, "1") + "\n" + line(10, "2"));
}

TEST_F(PanelItemPackTest, WithoutARareCardTheSummaryLeavesAfterTheFanTheFlyAndTheCounter) {
    ASSERT_NE(panel, nullptr);
    // The rune pack waiting shows when the list is left.
    ManagerGashapon::Instance().AddWaitPlayGashaList({{Rune(1)}});
    Play({Commons(3, 1), Commons(3, 1)}, 40);
    Run(60);
    panel->OnClickBtnText();
    UntilState(State::WaitShowAllDestory);
    Run(250);
    EXPECT_TRUE(panel->_uniqueBuyDataList.empty());
    panel->OnClickBtnDecomp();
    // The buy type changes to Rune when the waiting pack takes over, which marks the moment of
    // leaving. The expected 3.65 s counts all ten places of the fan, although the two packs held
    // six cards.
    const double took = Until([&] { return panel->buyType == PanelItemPack::BuyType::Rune; });
    // Ten fan cards: 10 x 0.05 + 1, the fly effect 0.75, the counter 1.4.
    EXPECT_NEAR(took, 10 * 0.05 + 1 + 0.75 + 1.4, 0.05);
    EXPECT_EQ(panel->_packlist.size(), 1u);
}

TEST_F(PanelItemPackTest, LeavingPlaysTheWaitingWeaponPacksThenTheRunePacks) {
    ASSERT_NE(panel, nullptr);
    Play({Commons(1)});
    // The runes are queued ahead of the weapon, yet the weapon pack plays first: the kind goes
    // before the order of arrival. The second GoBack then takes both rune packs as one list.
    ManagerGashapon::Instance().AddWaitPlayGashaList({{Rune(2)}, {Rune(3)}});
    ManagerGashapon::Instance().AddWaitPlayGashaList({{Weapon(5013)}});
    panel->GoBack();
    ASSERT_EQ(panel->_packlist.size(), 1u);
    EXPECT_EQ(panel->_packlist[0][0].nID, 5013);
    EXPECT_EQ(panel->buyType, PanelItemPack::BuyType::Weapon);
    panel->GoBack();
    ASSERT_EQ(panel->_packlist.size(), 2u);
    EXPECT_EQ(panel->buyType, PanelItemPack::BuyType::Rune);
    EXPECT_FALSE(ManagerGashapon::Instance().GashaWaitPlay());
}

TEST_F(PanelItemPackTest, EmptyPacksAreNotPlayedAndAListOfNoneLeavesAtOnce) {
    ASSERT_NE(panel, nullptr);
    // The empty packs are dropped before play begins, which makes the pack of two the first one.
    // An empty pack in front would have no entry to tell the buy type from.
    Play({{}, Commons(2), {}});
    ASSERT_EQ(panel->_packlist.size(), 1u);
    EXPECT_EQ(panel->_curAnimState, State::WaitOpenPack) << "the kept pack can be opened";
    EXPECT_EQ(panel->buyType, PanelItemPack::BuyType::Weapon);
    ManagerGashapon::Instance().AddWaitPlayGashaList({{Rune(5)}});
    // Nothing remains of this list, so the panel leaves it at once and takes the rune pack queued
    // above.
    Play({{}, {}});
    EXPECT_EQ(panel->buyType, PanelItemPack::BuyType::Rune) << "left for the waiting packs";
    ASSERT_EQ(panel->_packlist.size(), 1u);
}

// A tutorial panel that counts the awaited actions a screen reports done.
class CompletingTutorial final : public panel_testing::RecordingPanel, public game::ITutorialPanel {
public:
    // Returns no routine, as the test needs the count of completions and not a running tutorial.
    game::RoutinePtr coPlayTutorial(int) override { return nullptr; }
    void OnSetComplete() override { ++completed; }
    int completed = 0;
};

TEST_F(PanelItemPackTest, TheTutorialsWaitsEndWhenTheCardsAreOutAndWhenTheyAreAllTurned) {
    ASSERT_NE(panel, nullptr);
    auto* tutorial = MakePanel<CompletingTutorial>(PanelItemPack::TutorialPanelName, {70});
    tutorial->SetActive(true);
    ManagerGashapon::Pack pack = Commons(2);
    // One card with material makes the state stop at WaitDestory once both are turned; without it
    // the last pack would go on to WaitClose.
    pack[0].RewardReCount = 1;
    Play({pack});
    // 1 asks whether the cards are out, 2 whether they are all turned. A request made too early is
    // not remembered: with the cards out, the count stays 0 until 1 is asked again.
    panel->onPanelWaitTutorial({1});
    panel->onPanelWaitTutorial({2});
    EXPECT_EQ(tutorial->completed, 0) << "the box is still closed";
    panel->OnClickBox();
    UntilState(State::WaitOpenCard);
    panel->onPanelWaitTutorial({2});
    EXPECT_EQ(tutorial->completed, 0);
    panel->onPanelWaitTutorial({1});
    EXPECT_EQ(tutorial->completed, 1);
    panel->OnClickCard(0);
    panel->OnClickCard(1);
    Run(2);
    ASSERT_EQ(panel->_curAnimState, State::WaitDestory);
    panel->onPanelWaitTutorial({2});
    EXPECT_EQ(tutorial->completed, 2);
    panel->onPanelWaitTutorial({});
    EXPECT_EQ(tutorial->completed, 2);
}

TEST_F(PanelItemPackTest, ATurnedCardAndARareCardOpenTheItemDetailOnce) {
    ASSERT_NE(panel, nullptr);
    auto* detail = MakePanel(PanelItemPack::ShowWeaponPanel, {80});
    // The pointer form of any_cast gives null when no value or another type was passed. The pair
    // then has id 0, which matches none of the items expected below.
    auto shownItem = [&]() -> std::pair<int, game::eShowItemType> {
        const auto* pram = std::any_cast<game::ShowWeaponPram>(&detail->lastValue);
        if (!pram) return {0, game::eShowItemType::WEAPON};
        EXPECT_EQ(pram->ShowType, game::eShowType::INFO);
        return {pram->ItemId, pram->ItemType};
    };
    Play({{Rune(8), Rune(3)}});
    panel->OnClickBox();
    UntilState(State::WaitOpenCard);
    panel->OnClickCard(1);
    EXPECT_FALSE(detail->IsActive()) << "a face-down card turns over";
    panel->OnClickCard(0);
    // The rare card's show-off ends first: taps wait for it.
    Run(100);
    ASSERT_EQ(panel->_curAnimState, State::WaitClose);
    panel->OnClickCard(1);
    Run(1);
    ASSERT_TRUE(detail->IsActive());
    EXPECT_EQ(shownItem(), std::make_pair(3, game::eShowItemType::RUNE));
    // Cleared so that a value found after the next tap can come from that tap alone.
    detail->lastValue.reset();
    panel->OnClickCard(0);
    EXPECT_FALSE(detail->lastValue.has_value()) << "not while the detail shows";
    detail->SetActive(false);
    Run(1);

    // The summary's rare card: the id its rune widget shows.
    Play({{Rune(8)}, {Rune(10), Rune(1)}});
    Run(60);
    panel->OnClickBtnText();
    UntilState(State::WaitShowAllDestory);
    panel->OnClickUniqueWeaponCard(0);
    Run(1);
    EXPECT_EQ(shownItem(), std::make_pair(8, game::eShowItemType::RUNE));
    detail->SetActive(false);
    Run(1);
    detail->lastValue.reset();
    panel->OnClickUniqueWeaponCard(5);
    EXPECT_FALSE(detail->lastValue.has_value()) << "an empty rare slot has no item";
}

// The summary of a pack with a rare result offers the template's timeline
// button to a player signed in with the platform's own account; pressing it
// posts the rare result.
TEST_F(PanelItemPackTest, EachRareResultIsPostedToTheTimelineAsFeedTen) {
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->btnOrvoTimeline.Get(), nullptr) << "the template has the button";
    EXPECT_FALSE(panel->btnOrvoTimeline->ActiveSelf()) << "hidden until a rare result";
    // The provider is static and has to be set before the summary is drawn, as it decides whether
    // the button is offered. The resets at the end keep it out of later tests.
    game::QXOrvoGamePlugin::ownerProviderId = game::QXOrvoGamePlugin::AuthProviderORVO;
    devserver::DevAccountBinder binder;
    std::string error;
    ASSERT_TRUE(binder.LoadAccounts(R"({"accounts": []})", error)) << error;
    ASSERT_TRUE(binder.Start(error)) << error;
    game::QXPlugin::SetAccbinderURL(binder.Url());
    OpenRarePackAtOnce();
    ASSERT_EQ(panel->_uniqueBuyDataList.size(), 1u);
    ASSERT_TRUE(panel->btnOrvoTimeline->ActiveSelf());
    game::QxEventListener::Get(*panel->btnOrvoTimeline)->OnClick();
    EXPECT_FALSE(panel->btnOrvoTimeline->ActiveSelf()) << "posted once";
    // The post travels in real time, which simulated frames do not measure, so the wait has a
    // wall-clock limit of 10 s while frames go on running. If the time runs out, the string stays
    // empty and the searches below fail.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (binder.LastParameter(302).empty() && std::chrono::steady_clock::now() < end) {
        Run(1);
        std::this_thread::yield();
    }
    const std::string posted = binder.LastParameter(302);
    const game::SingleWeapon* weapon = game::ManagerWeapon::Instance().GetItem(9013);
    ASSERT_NE(weapon, nullptr);
    // The expected name is the rarity's short title, a dash and the weapon's full name. The search
    // uses its dump(), which adds quotes and escapes, so it is compared in the form it has inside
    // the posted JSON.
    const std::string object1 =
        game::GameData::GetUIString(game::PanelUiDefine::ABILLITY_TITLE_SHORT, weapon->Rarity() + 20) + "-" + weapon->FullName();
    EXPECT_NE(posted.find(R"("feedNo":"10")"), std::string::npos) << posted;
    EXPECT_NE(posted.find(nlohmann::json(object1).dump()), std::string::npos) << posted;
    EXPECT_NE(posted.find(R"("object2":"")"), std::string::npos) << posted;
    game::QXPlugin::Untouch();
    binder.Stop();
    game::QXPlugin::ResetStatics();
    game::QXOrvoGamePlugin::ResetStatics();
}

TEST_F(PanelItemPackTest, AGuestIsNotOfferedTheTimeline) {
    ASSERT_NE(panel, nullptr);
    game::QXOrvoGamePlugin::ownerProviderId = game::QXOrvoGamePlugin::AuthProviderGuest;
    OpenRarePackAtOnce();
    // A rare result has to be there, or the hidden button would prove nothing about the guest.
    ASSERT_EQ(panel->_uniqueBuyDataList.size(), 1u);
    EXPECT_FALSE(panel->btnOrvoTimeline->ActiveSelf());
    game::QXOrvoGamePlugin::ResetStatics();
}

// At its design size: a pack of five weapons out of the box, the rare middle
// one turned over; then two packs opened all at once: the rare cards, the
// counts, the gauges and the decompose button.
TEST_F(PanelItemPackTest, ThePackOpeningAndItsSummaryMatchTheirReferences) {
    ASSERT_NE(panel, nullptr);
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    // Attached before the pack is played, so that the frames are drawn to the headless device, and
    // detached again before the renderer and the device go out of scope.
    renderer.Attach(engine);
    // 9013 is at index 1, the middle place in the layout of five, and is the one card turned
    // below.
    const ManagerGashapon::Pack pack{Weapon(5001), Weapon(9013), Weapon(5013), Weapon(5002, 2), Weapon(5003)};
    Play({pack}, 120);
    Run(30);
    panel->OnClickBox();
    // The cards have to be out before the tap that follows, or it would land the card without
    // turning it.
    Run(120);
    panel->OnClickCard(1);
    Run(60);
    testing_support::ExpectMatchesReference(device->ReadPixels(), "Panel_item_pack");

    const ManagerGashapon::Pack second{Weapon(8001), Weapon(5022), Weapon(9014), Weapon(5051, 3)};
    Play({pack, second}, 120);
    Run(30);
    panel->OnClickBtnText();
    Run(150);
    testing_support::ExpectMatchesReference(device->ReadPixels(), "Panel_item_pack_all");
    renderer.Detach();
}

// At its design size: the summary of a rare result for a player signed in
// with the platform's own account, the timeline button under the captions.
TEST_F(PanelItemPackTest, TheSummaryWithTheTimelineButtonMatchesItsReference) {
    ASSERT_NE(panel, nullptr);
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    game::QXOrvoGamePlugin::ownerProviderId = game::QXOrvoGamePlugin::AuthProviderORVO;
    OpenRarePackAtOnce();
    // Lets the summary move on from its first frame before the picture is taken.
    Run(150);
    ASSERT_TRUE(panel->btnOrvoTimeline->ActiveSelf());
    testing_support::ExpectMatchesReference(device->ReadPixels(), "Panel_item_pack_timeline");
    renderer.Detach();
    game::QXOrvoGamePlugin::ResetStatics();
}

} // namespace
