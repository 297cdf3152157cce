// The item detail screen over the lobby: what it shows per show type, its
// join, break and revert with what they send and when, the question before
// the last copy of a unique weapon goes, the refine and its page fix-up, and
// the effect sequences on a stepped clock.

#include "ui/lobby/scene/LobbyTestWorld.h"

#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UILabel.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/QXTarnMsgbox.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "support/ReferenceImage.h"
#include "support/TestSupport.h"
#include "ui/hero/HeroComponents.h"
#include "panels/ListRowBases.h"
#include "panels/QxEventListener.h"
#include "ui/hero/detail/PanelShowWeapon.h"
#include "panels/UIEffectTriggers.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/hero/AnsweringGlobal.h"
#include "panels/PanelTutorial.h"

#include <gtest/gtest.h>

#include <deque>

namespace game {
namespace {

// Drives the item detail screen through a running lobby and checks its state, the requests it
// sends and the boxes it raises. A test opens the screen with Open, starts a click coroutine
// through Press or its wrappers, steps the clock, then reads the screen's fields. Requests don't
// reach a server: they land in a list, and a test replies by index with Answer. Managers,
// preferences and request hooks are shared singletons, so SetUp refills them and TearDown puts the
// changed ones back. A press during an effect is dropped, so most sequences let the effect run out
// before the next press.
constexpr int IronSword = 5001;     // Fusion 60, Division 30
constexpr int Dawnbreaker2 = 8002;  // a unique weapon's variant ending in 2
constexpr int Dawnbreaker1 = 8001;
constexpr int Might = 1;            // a common rune
constexpr int Dawn = 10;            // a unique rune

// Fixture that stands in for both the server and the player. Open has to run before Press, Join,
// Break or Close, because they all go through the screen pointer it stores.
class PanelShowWeaponTest : public lobby_testing::LobbyTestWorld {
protected:
    void SetUp() override {
        RegisterHeroComponents(engine::ComponentRegistry::Shared());
        ReturningPlayer({11, 13, 16});
        // The managers are singletons that outlive a test, and tests here change owned counts.
        // Reloading them matters to cases such as the first join, which expects to start from 0
        // owned copies.
        ManagerWeapon::Instance().Reload();
        ManagerRune::Instance().Reload();
        ManagerHero::Instance().Reload();
        // Round amounts keep the expected sums easy to follow: one Iron Sword join takes 1000 down
        // to 940.
        PlayerGlobal::Instance()->Crafting(1000);
        PlayerGlobal::Instance()->UpgradeStone(1000);
        EnterLobby();
        SceneServices::InstallGlobal(boxes);
        // The first hook receives each request the screen sends and keeps it for inspection. The
        // second tells the screen whether another request is still pending, which makes a commit
        // wait. Both capture the fixture, so they must not outlive it.
        PanelShowWeapon::InstallRequests({[this](std::shared_ptr<FlashAsyncRequest> r) { sent.push_back(r); },
                                          [this] { return blocking; }});
    }
    void TearDown() override {
        // Empty hooks replace the lambdas that capture this fixture. Left in place, they would
        // point at a destroyed object when the next test runs.
        PanelShowWeapon::InstallRequests({});
        ClientPrefs::SetNotificationWeapon(false);
        ManagerWeapon::Instance().SupportWeaponID(0);
        ManagerPayStore::Instance().nFreePoint = 0;
    }
    // Opens the screen the way the lobby does, by panel name and parameter record, and waits until
    // it is active. The three extra steps let the first draw settle before a test reads it. A
    // count of 0 means the owned count is shown; any other value is shown as given.
    PanelShowWeapon* Open(int id, eShowType type, eShowItemType kind = eShowItemType::WEAPON, int count = 0) {
        ShowWeaponPram pram;
        pram.ItemId = id;
        pram.ShowType = type;
        pram.ItemType = kind;
        pram.count = count;
        Panels().SetPanelActive(PanelShowWeapon::PanelName, true, pram);
        RunUntil([&] { return Active(PanelShowWeapon::PanelName); });
        Run(3);
        screen = Panels().GetPanel<PanelShowWeapon>(PanelShowWeapon::PanelName);
        return screen;
    }
    // Hands a click coroutine to the screen's own worker, bypassing the button's listener. The two
    // steps get it going, so a long one is still in progress on return unless seconds asks for
    // more.
    void Press(Task task, double seconds = 0.0) {
        screen->GetWorker() / RoutinePtr(std::move(task));
        Run(2);
        if (seconds > 0) Seconds(seconds);
    }
    // Converts seconds to steps at 30 a second, rounded to the nearest: 3.3 gives 99.5 before the
    // cut, so 99 steps. Press adds two steps of its own, which the timing tests have to allow for.
    void Seconds(double seconds) { Run(static_cast<int>(seconds * 30.0 + 0.5)); }
    void Join() { Press(screen->coClickJoin(*screen->btnFuncJoin.gameObject)); }
    void Break() { Press(screen->coClickBreak(*screen->btnFuncBreak.gameObject)); }
    void Close() { Press(screen->coClickClose(*screen->btnBack)); }
    // Lets every effect end.
    void Settle() { Seconds(6.0); }
    // The fields of a sent request after its command and id.
    static std::vector<std::uint8_t> Fields(const std::shared_ptr<FlashAsyncRequest>& request) {
        // Skips four header bytes, two for the command and two for the id, so tests compare only
        // the payload.
        const auto bytes = request->GetBuffer();
        return {bytes.begin() + 4, bytes.end()};
    }
    // The command is the low 15 bits of a little-endian word. The mask drops the top bit so that
    // it doesn't disturb the comparison.
    static std::uint16_t Command(const std::shared_ptr<FlashAsyncRequest>& request) {
        const auto bytes = request->GetBuffer();
        return static_cast<std::uint16_t>((bytes[0] | bytes[1] << 8) & 0x7FFF);
    }
    // Builds the expected payload: operation, item id as four little-endian bytes, then one value
    // byte. Id 5001 is 0x1389, so Op(1, 5001, 1) gives 1, 0x89, 0x13, 0, 0, 1. Operation 1 is a
    // join, 2 a break and 3 a refine; for a refine the value is the way of paying.
    static std::vector<std::uint8_t> Op(std::uint8_t op, std::uint32_t id, std::uint8_t value) {
        return {op, std::uint8_t(id), std::uint8_t(id >> 8), std::uint8_t(id >> 16), std::uint8_t(id >> 24), value};
    }
    // Completes the i-th sent request, counted from 0 over the whole test. The given fields follow
    // a fixed two-byte head, and a first field of 0 means accepted. An index with no request
    // throws from at(), which fails the test. The two steps afterwards let the waiting coroutine
    // take the answer.
    void Answer(std::size_t i, std::vector<std::uint8_t> fields) {
        std::vector<std::uint8_t> bytes{0x01, 0x80};
        bytes.insert(bytes.end(), fields.begin(), fields.end());
        sent.at(i)->SetResponse(std::make_shared<FlashAsyncResponse>(std::move(bytes)));
        Run(2);
    }
    // A missing object counts as not shown, so a check for a hidden part also passes when the part
    // is absent.
    bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->ActiveSelf(); }
    // A tap on the control as its listener takes it.
    static void Click(engine::GameObject* control) {
        // A fatal assertion in a helper leaves only the helper. The test itself goes on after a
        // missing control or listener, with the failure recorded.
        ASSERT_NE(control, nullptr);
        QxEventListener* listener = QxEventListener::Get(*control);
        ASSERT_TRUE(listener->onClick);
        listener->onClick(*control);
    }

    // Plays the player's side of message boxes: it records the text of each box and takes the
    // replies a test queues in answers.
    std::shared_ptr<hero_testing::AnsweringGlobal> boxes = std::make_shared<hero_testing::AnsweringGlobal>();
    // Requests stay here in sending order, so a test can look at one first and answer it later, or
    // not at all.
    std::vector<std::shared_ptr<FlashAsyncRequest>> sent;
    // Set to true to act as if another request were under way; the screen asks for it through the
    // second hook.
    bool blocking = false;
    PanelShowWeapon* screen = nullptr;
};

// Opens the same weapon twice, first for viewing and then for equipping, so that the differences
// come from the show type and the given count alone.
TEST_F(PanelShowWeaponTest, ViewOnlyHidesButtonsAndCountersAndSitsLower) {
    ManagerWeapon::Instance().GetItem(IronSword)->Count(3);
    ASSERT_NE(Open(IronSword, eShowType::INFO), nullptr);
    EXPECT_EQ(screen->MissingParts(), std::vector<std::string>{});
    EXPECT_FALSE(Shown(screen->goRefresh));
    EXPECT_FALSE(screen->IsAnyFuncBtnShown());
    EXPECT_FALSE(screen->txtChip->GetGameObject().ActiveSelf());
    EXPECT_EQ(screen->MainPage->GetTransform().LocalPosition(), glm::vec3(0.0f, -130.0f, -5100.0f));
    EXPECT_EQ(screen->Count(), 3) << "count 0 shows the owned count";
    Close();
    // Three copies are still owned here, so a displayed 1 can only come from the parameter.
    Open(IronSword, eShowType::EQUIP, eShowItemType::WEAPON, 1);
    EXPECT_EQ(screen->Count(), 1) << "a given count is shown whatever is owned";
    EXPECT_EQ(screen->MainPage->GetTransform().LocalPosition(), glm::vec3(0.0f, 0.0f, -5100.0f));
    EXPECT_TRUE(screen->btnFuncJoin.Shown());
    EXPECT_TRUE(screen->txtRefineStone->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->btnFuncRefine0.Shown()) << "refine is for unique weapons";
}

// A join is first applied on the screen only. Breaking straight after it cancels that pending step
// instead of starting a real break.
TEST_F(PanelShowWeaponTest, JoinThenBreakRevertsTheJoinWithoutSending) {
    Open(IronSword, eShowType::EQUIP);
    Join();
    EXPECT_EQ(screen->ShowType, eShowType::COMPOSE_RECOVER);
    EXPECT_EQ(screen->m_craft, 940);
    EXPECT_EQ(screen->Count(), 1);
    EXPECT_TRUE(sent.empty()) << "the join is held back";
    // The join's effect has to be over first, otherwise the break press would be dropped.
    Settle();
    Break();
    EXPECT_EQ(screen->ShowType, eShowType::EQUIP);
    // The full 60 comes back, from 940 to 1000. A real break would be worth only the Division
    // value of 30.
    EXPECT_EQ(screen->m_craft, 1000);
    EXPECT_EQ(screen->Count(), 0);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(boxes->boxes.empty()) << "a revert asks nothing";
}

// One operation at a time is held back. The next press commits the previous one, and closing
// commits whatever is left, so two joins give two requests of one copy each.
TEST_F(PanelShowWeaponTest, TwoJoinsSendTheFirstOnTheSecondPressAndTheSecondOnClose) {
    Open(IronSword, eShowType::EQUIP);
    Join();
    Settle();
    Join();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Command(sent[0]), 53);
    EXPECT_EQ(Fields(sent[0]), Op(1, IronSword, 1));
    // Accepting the first request lets the second join go ahead on the screen; the count then
    // reads 2 while that join is itself still held.
    Answer(0, {0});
    Settle();
    EXPECT_EQ(screen->Count(), 2);
    Close();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Fields(sent[1]), Op(1, IronSword, 1));
    // Even an answer with no fields lets the screen finish closing.
    Answer(1, {});
    EXPECT_FALSE(Active(PanelShowWeapon::PanelName));

    Open(Might, eShowType::EQUIP, eShowItemType::RUNE);
    Join();
    Settle();
    Close();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(Command(sent[2]), 54) << "runes go as 54";
}

// Each row opens an item already at its limit: 2 for this weapon, 4 for a common rune, 1 for a
// unique rune. The press must raise one box and change neither the count nor the show type.
TEST_F(PanelShowWeaponTest, JoinLimitsStopAtTheirCounts) {
    const struct {
        int id;
        eShowItemType kind;
        int count;
    } limits[] = {{IronSword, eShowItemType::WEAPON, 2}, {Might, eShowItemType::RUNE, 4}, {Dawn, eShowItemType::RUNE, 1}};
    for (const auto& limit : limits) {
        SCOPED_TRACE(limit.id);
        // The limit is reached through the shown count, so no owned count has to be set up for
        // these rows.
        Open(limit.id, eShowType::EQUIP, limit.kind, limit.count);
        // Drops boxes from earlier rows, because the check below compares the whole list.
        boxes->boxes.clear();
        Join();
        EXPECT_EQ(boxes->boxes, std::vector<std::string>{GameData::GetCommonString(33)});
        EXPECT_EQ(screen->Count(), limit.count);
        EXPECT_EQ(screen->ShowType, eShowType::EQUIP);
        Close();
    }
    // A unique weapon stops at 99 copies over all its variants.
    ManagerWeapon::Instance().GetItem(Dawnbreaker1)->Count(91);
    // 91 copies of one variant and 8 of the other make 99, so the join is refused although the
    // variant on screen has only 8.
    ManagerWeapon::Instance().GetItem(Dawnbreaker2)->Count(8);
    Open(Dawnbreaker2, eShowType::EQUIP);
    boxes->boxes.clear();
    Join();
    EXPECT_EQ(boxes->boxes, std::vector<std::string>{GameData::GetCommonString(33)});
    EXPECT_EQ(screen->Count(), 8);
    Close();
    // With 90 and 8 the sum is 98, one below the limit, so the same join now goes through and
    // shows 9.
    ManagerWeapon::Instance().GetItem(Dawnbreaker1)->Count(90);
    Open(Dawnbreaker2, eShowType::EQUIP);
    boxes->boxes.clear();
    Join();
    EXPECT_TRUE(boxes->boxes.empty()) << "98 copies: one more joins";
    EXPECT_EQ(screen->Count(), 9);
}

// The break is shown at once but held, and the question comes only when closing would commit it.
// No undoes the held break and keeps the screen open; Yes sends it and lets the screen close.
TEST_F(PanelShowWeaponTest, BreakingTheLastCopyOfAUniqueWeaponAsksOnCloseAndNoKeepsIt) {
    ManagerWeapon::Instance().GetItem(Dawnbreaker2)->Count(1);
    // With this preference set, the break press goes through without a box, which leaves the
    // question on closing as the one under test.
    ClientPrefs::SetNotificationWeapon(true);
    Open(Dawnbreaker2, eShowType::EQUIP);
    Break();
    EXPECT_EQ(screen->ShowType, eShowType::DESTORY_RECOVER);
    EXPECT_EQ(screen->Count(), 0);
    Settle();
    boxes->answers = {MsgboxAck::No};
    Close();
    EXPECT_EQ(boxes->boxes.back(), screen->GetUIString(5));
    EXPECT_TRUE(Active(PanelShowWeapon::PanelName)) << "No stays";
    EXPECT_EQ(screen->Count(), 1);
    EXPECT_EQ(screen->ShowType, eShowType::EQUIP);
    EXPECT_TRUE(sent.empty());

    // Set again so that the second round starts from the same preference as the first, whatever
    // the refused close did to it.
    ClientPrefs::SetNotificationWeapon(true);
    Break();
    Settle();
    boxes->answers = {MsgboxAck::Yes};
    Close();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Fields(sent[0]), Op(2, Dawnbreaker2, 1));
    Answer(0, {0});
    EXPECT_FALSE(Active(PanelShowWeapon::PanelName));
    // Closing must not send the held break a second time once its answer has arrived.
    EXPECT_EQ(sent.size(), 1u) << "exactly one break";
}

// Owning one copy that is also the support weapon blocks the break at the press, with its own
// message and no change on the screen.
TEST_F(PanelShowWeaponTest, TheSupportWeaponAtOneCopyCannotBeBroken) {
    ManagerWeapon::Instance().GetItem(IronSword)->Count(1);
    ManagerWeapon::Instance().SupportWeaponID(IronSword);
    ClientPrefs::SetNotificationWeapon(true);
    Open(IronSword, eShowType::EQUIP);
    Break();
    EXPECT_EQ(boxes->boxes, std::vector<std::string>{screen->GetUIString(7)});
    EXPECT_EQ(screen->Count(), 1);
    EXPECT_EQ(screen->ShowType, eShowType::EQUIP);
}

// Covers both ways a commit can be delayed or fail. The second join press has to commit the first
// join, but waits while blocking is true and sends within two steps of its release.
TEST_F(PanelShowWeaponTest, ARefusedCommitPutsTheNumbersBackAndAHeldOneWaitsForThePendingRequest) {
    Open(IronSword, eShowType::EQUIP);
    Join();
    Settle();
    blocking = true;
    Join();
    EXPECT_TRUE(sent.empty()) << "another request is pending: the commit waits";
    blocking = false;
    Run(2);
    ASSERT_EQ(sent.size(), 1u);
    // A first field other than 0 is a refusal. The held join is taken back together with its
    // price, so the count returns to 0 and the material to 1000.
    Answer(0, {7});
    EXPECT_EQ(screen->Count(), 0) << "refused: the owned count again";
    EXPECT_EQ(screen->m_craft, 1000);
    EXPECT_EQ(screen->ShowType, eShowType::EQUIP);
}

// A refine is sent at the press rather than held back. The answer names the weapon made, and hero
// pages that carried the old weapon have to carry the new one instead.
TEST_F(PanelShowWeaponTest, ARefineSendsThePaymentAndGivesEveryShortPageTheNewWeapon) {
    ManagerWeapon::Instance().GetItem(Dawnbreaker1)->Count(1);
    SingleHero* hero = ManagerHero::Instance().GetItem(2);
    hero->isBought = true;
    hero->SetWeaponPageCount(2);
    for (int i = 0; i < 2; ++i) {
        // Two weapons on a page with eight slots leave it short, the case in which the swap has to
        // happen. Two pages show that the fix-up doesn't stop after the first.
        hero->GetWeaponPage(i)->SlotLimit(8);
        hero->GetWeaponPage(i)->EquipList = {IronSword, Dawnbreaker1};
    }
    ClientPrefs::SetNotificationWeapon(true);
    // Enough points for the gold button to go through; TearDown sets them back to 0.
    ManagerPayStore::Instance().nFreePoint = 100000;
    Open(Dawnbreaker1, eShowType::EQUIP);
    ASSERT_TRUE(screen->btnFuncRefine0.Shown());
    Press(screen->coClickRefine(*screen->btnFuncRefine1.gameObject));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Fields(sent[0]), Op(3, Dawnbreaker1, 2)) << "the gold button pays 2";
    // No answer has been given yet, so the screen locks as soon as the request goes out.
    EXPECT_TRUE(screen->isPlayingFx);
    constexpr int Made = 8005;
    // The reply is a result byte and the new id in little-endian order: 8005 is 0x1F45, sent as
    // 0x45, 0x1F, 0, 0.
    Answer(0, {0, std::uint8_t(Made & 0xFF), std::uint8_t(Made >> 8), 0, 0});
    // The new id takes the old one's place in the list and the Iron Sword keeps its own.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(hero->GetWeaponPage(i)->EquipList, (std::vector<int>{IronSword, Made})) << "page " << i;
    EXPECT_EQ(screen->ItemId, Made);
    // Four seconds is just past the refine effect's end at 3.85 s.
    Seconds(4.0);
    EXPECT_FALSE(screen->isPlayingFx);

    Close();
    ManagerWeapon::Instance().GetItem(Made)->Count(1);
    Open(Made, eShowType::EQUIP);
    EXPECT_FALSE(ClientPrefs::NotificationWeapon()) << "closing forgets not to ask";
    // The preference is off again after closing, so the refine asks first and needs a Yes before
    // anything is sent.
    boxes->answers = {MsgboxAck::Yes};
    Press(screen->coClickRefine(*screen->btnFuncRefine0.gameObject));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Fields(sent[1]), Op(3, Made, 1)) << "the stone button pays 1";
    // The result byte says accepted, but 0x3E80 is 16000, an id with no weapon behind it. The
    // refine must then count as failed and leave the pages alone.
    Answer(1, {0, 0x80, 0x3E, 0, 0});  // weapon 16000: no such record
    EXPECT_EQ(hero->GetWeaponPage(0)->EquipList, (std::vector<int>{IronSword, Made})) << "untouched";
    EXPECT_FALSE(screen->isPlayingFx) << "a failed refine gives the screen back at once";
}

// The data changes at the press, but the drawn weapon page follows only at the effect's redraw
// time. Count() and GetWeaponCount() therefore differ for a while.
TEST_F(PanelShowWeaponTest, EffectsRedrawAndEndOnTheirTimesAndDropPressesMeanwhile) {
    Open(IronSword, eShowType::EQUIP);
    Join();
    EXPECT_TRUE(screen->isPlayingFx);
    EXPECT_EQ(screen->WeaponPage->GetWeaponCount(), 0) << "the old count until the redraw";
    // With the two steps from Join this makes 101 steps, about 3.37 s, just short of the redraw at
    // 3.5 s.
    Seconds(3.3);
    EXPECT_EQ(screen->WeaponPage->GetWeaponCount(), 0);
    Join();
    EXPECT_EQ(screen->Count(), 1) << "a press during the effect is dropped";
    // The dropped press added two steps, so this reaches step 112, about 3.73 s, and the redraw
    // has happened.
    Seconds(0.3);
    EXPECT_EQ(screen->WeaponPage->GetWeaponCount(), 1) << "redrawn at 3.5 s";
    EXPECT_TRUE(screen->isPlayingFx);
    // 169 steps in all, about 5.63 s, past the end at 5.45 s.
    Seconds(1.9);
    EXPECT_FALSE(screen->isPlayingFx) << "over at 5.45 s";

    Break();  // reverts the join
    // Two steps from the press and twelve here make about 0.47 s, just before the revert's redraw.
    // The next six lead to about 0.67 s, just after it.
    Seconds(0.4);
    EXPECT_EQ(screen->WeaponPage->GetWeaponCount(), 1);
    Seconds(0.2);
    EXPECT_EQ(screen->WeaponPage->GetWeaponCount(), 0) << "a revert redraws at 0.5 s";
    EXPECT_TRUE(screen->isPlayingFx);
    Seconds(1.3);
    EXPECT_FALSE(screen->isPlayingFx) << "and ends at 1.8 s";
}

// Each effect sequence on the stepped clock: the screen stays locked until
// its end, and the function buttons fly off to their corners at three
// times their size meanwhile.
TEST_F(PanelShowWeaponTest, EachEffectLocksTheScreenUntilItsEndWithTheButtonsFlownOff) {
    Open(IronSword, eShowType::EQUIP);
    // Calls the effects directly, so no join, break or refine takes place and nothing may be sent.
    // The end times come from the screen's own tables, and the revert is the one that leaves the
    // buttons where they are.
    const struct {
        const char* name;
        void (PanelShowWeapon::*play)(engine::GameObject*);
        float end;
        bool buttonsFly;
    } effects[] = {
        {"break", &PanelShowWeapon::PlayEffectBreak, PanelShowWeapon::BreakTimes.end, true},
        {"refine", &PanelShowWeapon::PlayEffectRefine, PanelShowWeapon::RefineTimes.end, true},
        {"revert", &PanelShowWeapon::PlayEffectRevert, PanelShowWeapon::RevertTimes.end, false},
    };
    // Pins the tables to fixed numbers, since the loop below takes its waits from them and would
    // follow a wrong value.
    EXPECT_FLOAT_EQ(PanelShowWeapon::BreakTimes.redraw, 0.7333f);
    EXPECT_FLOAT_EQ(PanelShowWeapon::BreakTimes.end, 2.6833f);
    EXPECT_FLOAT_EQ(PanelShowWeapon::RefineTimes.redraw, 1.9f);
    EXPECT_FLOAT_EQ(PanelShowWeapon::RefineTimes.end, 3.85f);
    // Read before the first effect, as the place the button has to return to each time.
    const glm::vec3 homeJoin = screen->btnFuncJoin.gameObject->GetTransform().LocalPosition();
    for (const auto& effect : effects) {
        SCOPED_TRACE(effect.name);
        // Called through a local: g++ 12's undefined-behaviour checks test the
        // wrong address for a member-pointer call on `this->screen` and stop
        // the run with a false "misaligned address".
        PanelShowWeapon* const shown = screen;
        (shown->*effect.play)(nullptr);
        EXPECT_TRUE(screen->isPlayingFx);
        Seconds(0.3);
        if (effect.buttonsFly) {
            const engine::Transform& join = screen->btnFuncJoin.gameObject->GetTransform();
            EXPECT_EQ(join.LocalPosition(), glm::vec3(900.0f, -300.0f, 0.0f));
            EXPECT_EQ(join.LocalScale(), glm::vec3(3.0f));
            EXPECT_EQ(screen->btnFuncBreak.gameObject->GetTransform().LocalPosition(), glm::vec3(-900.0f, -300.0f, 0.0f));
            EXPECT_EQ(screen->btnFuncRefine0.gameObject->GetTransform().LocalPosition(), glm::vec3(900.0f, -800.0f, 0.0f));
            EXPECT_EQ(screen->btnFuncRefine1.gameObject->GetTransform().LocalPosition(), glm::vec3(-900.0f, -800.0f, 0.0f));
        }
        Join();
        // An accepted join would have changed the show type to COMPOSE_RECOVER.
        EXPECT_EQ(screen->ShowType, eShowType::EQUIP) << "a press meanwhile is dropped";
        // Stops shortly before the end. For the break, 2.6833 less 0.45 is 67 steps; with 9 before
        // and 2 from Join that is 78 steps, or 2.6 s. Six more reach 2.8 s, past the end.
        Seconds(effect.end - 0.3 - 0.15);
        EXPECT_TRUE(screen->isPlayingFx) << "still playing just before its end";
        Seconds(0.2);
        EXPECT_FALSE(screen->isPlayingFx) << "over at its end";
        EXPECT_EQ(screen->btnFuncJoin.gameObject->GetTransform().LocalPosition(), homeJoin) << "the buttons are home again";
    }
    EXPECT_TRUE(sent.empty());
}

// A card opened with its flight starts where the clicked card stood and
// reaches its home place, a weapon's or a rune's, in 0.15 s.
TEST_F(PanelShowWeaponTest, AnOpenedCardFliesFromTheClickedCardToItsHome) {
    ManagerRune::Instance().GetItem(Might)->Count = 1;
    // Weapon and rune have separate pages with separate home places, so each kind flies once.
    const struct {
        int id;
        eShowItemType kind;
        glm::vec3 home;
    } cards[] = {{IronSword, eShowItemType::WEAPON, PanelShowWeapon::WeaponHome},
                 {Might, eShowItemType::RUNE, PanelShowWeapon::RuneHome}};
    EXPECT_EQ(PanelShowWeapon::WeaponHome, glm::vec3(14.0f, 144.0f, 0.0f));
    EXPECT_EQ(PanelShowWeapon::RuneHome, glm::vec3(-3.0f, 82.0f, 0.0f));
    for (const auto& card : cards) {
        SCOPED_TRACE(card.id);
        ShowWeaponPram pram;
        pram.ItemId = card.id;
        pram.ItemType = card.kind;
        pram.ShowType = eShowType::EQUIP;
        pram.useAnim = true;
        pram.oPos = {0.2f, -0.3f, 0.0f};
        pram.oScale = {0.5f, 0.5f, 0.5f};
        Panels().SetPanelActive(PanelShowWeapon::PanelName, true, pram);
        // Doesn't use Open, whose three extra steps would take 0.1 s of a flight that lasts only
        // 0.15 s.
        RunUntil([&] { return Active(PanelShowWeapon::PanelName); });
        screen = Panels().GetPanel<PanelShowWeapon>(PanelShowWeapon::PanelName);
        ASSERT_NE(screen, nullptr);
        engine::GameObject& item = card.kind == eShowItemType::RUNE ? screen->RunePage->GetGameObject()
                                                                    : screen->WeaponPage->GetGameObject();
        EXPECT_NE(item.GetTransform().LocalPosition(), card.home) << "on its way from the clicked card";
        EXPECT_NE(item.GetTransform().LocalScale(), glm::vec3(1.0f));
        // Six steps are enough for the whole flight, so position and scale must now match the home
        // values exactly.
        Seconds(0.2);
        EXPECT_EQ(item.GetTransform().LocalPosition(), card.home);
        EXPECT_EQ(item.GetTransform().LocalScale(), glm::vec3(1.0f));
        Close();
        // Gives the close time to finish before the next card opens the same panel.
        Run(10);
    }
}

// The tutorial's waiting step 4 ends once the player is done with an
// effect: not while one plays, and no other code ends it.
TEST_F(PanelShowWeaponTest, TheWaitingTutorialStepEndsOnceNoEffectPlays) {
    auto* tutorial = Panels().GetPanel<PanelTutorial>("Panel_tutorial");
    ASSERT_NE(tutorial, nullptr);
    Open(IronSword, eShowType::EQUIP);
    Panels().SetPanelActive("Panel_tutorial", true);
    // Group 7 has to be playing first, or the later checks for an unchanged group would mean
    // nothing.
    tutorial->GetWorker() + tutorial->coPlayTutorial(7);
    Run(2);
    ASSERT_EQ(tutorial->PlayingGroup(), 7);
    screen->onPanelWaitTutorial({3});
    Run(2);
    EXPECT_EQ(tutorial->PlayingGroup(), 7) << "another code";
    Join();
    screen->onPanelWaitTutorial({4});
    Run(2);
    EXPECT_EQ(tutorial->PlayingGroup(), 7) << "the join's effect still plays";
    Settle();
    screen->onPanelWaitTutorial({4});
    Run(2);
    // Group 0 means that no tutorial is playing any more.
    EXPECT_EQ(tutorial->PlayingGroup(), 0);
}

// The help pop-up: the topic list, one topic's text, and back step by step;
// the operations' sounds are the template's.
TEST_F(PanelShowWeaponTest, TheHelpPopUpOpensATopicAndClosesStepByStep) {
    // Click goes through the listeners here, so the test also proves that the controls are wired
    // up.
    ASSERT_NE(Open(IronSword, eShowType::EQUIP), nullptr);
    for (const auto* sound : {&screen->seWeaponCraft, &screen->seRuneCraft, &screen->seCardBreak, &screen->seRefine})
        EXPECT_TRUE(*sound);
    ASSERT_EQ(screen->btnTUT.size(), 3u);
    ASSERT_EQ(screen->TutorialText.size(), 3u);
    Click(screen->BtnPopInfo.Get());
    EXPECT_TRUE(Shown(screen->InfoPage));
    EXPECT_TRUE(Shown(screen->TutorialPage));
    // The second topic's button opens its text alone.
    Click(screen->btnTUT[1]->btnReplay.Get());
    EXPECT_FALSE(Shown(screen->TutorialPage));
    EXPECT_TRUE(Shown(screen->TutorialtextPage));
    EXPECT_FALSE(Shown(screen->TutorialText[0]));
    EXPECT_TRUE(Shown(screen->TutorialText[1]));
    EXPECT_FALSE(Shown(screen->TutorialText[2]));
    // One close button serves both levels: from a topic's text it returns to the list, and from
    // the list it hides the pop-up.
    Click(screen->BtnClosePop.Get());
    EXPECT_TRUE(Shown(screen->InfoPage)) << "the first close goes back to the topics";
    EXPECT_TRUE(Shown(screen->TutorialPage));
    EXPECT_FALSE(Shown(screen->TutorialtextPage));
    Click(screen->BtnClosePop.Get());
    EXPECT_FALSE(Shown(screen->InfoPage));
}

// The tap both switches the lobby's sub-scene and closes the detail screen; the ten steps leave
// time for the closing.
TEST_F(PanelShowWeaponTest, TheGoldCounterLeadsToTheShopAndTheScreenCloses) {
    ASSERT_NE(Open(IronSword, eShowType::EQUIP), nullptr);
    Click(screen->btnDiamon.Get());
    EXPECT_TRUE(RunUntil([&] { return lobby->SubSceneName() == "shop"; }));
    Run(10);
    EXPECT_FALSE(Active(PanelShowWeapon::PanelName));
}

// Changing the item on an open screen ignores the record's count of 1 and shows the 3 owned,
// unlike opening it with a count. The weapon page must also give way to the rune page.
TEST_F(PanelShowWeaponTest, AnotherItemIsShownAtItsOwnedCount) {
    ManagerRune::Instance().GetItem(Might)->Count = 3;
    ASSERT_NE(Open(IronSword, eShowType::INFO), nullptr);
    ShowWeaponPram other;
    other.ItemId = Might;
    other.ItemType = eShowItemType::RUNE;
    other.ShowType = eShowType::EQUIP;
    other.count = 1;
    screen->OnSetUpdate(other);
    Run(2);
    EXPECT_EQ(screen->ItemId, Might);
    EXPECT_EQ(screen->ShowType, eShowType::EQUIP);
    EXPECT_EQ(screen->Count(), 3) << "the owned count, whatever the record says";
    EXPECT_TRUE(screen->RunePage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->WeaponPage->GetGameObject().ActiveSelf());
}

// The tutorial's steps: its rune's join (the sample's rune 302, paid with
// crafting material on the screen, nothing sent), closing, and a refine
// with stones, paid at once.
TEST_F(PanelShowWeaponTest, TutorialStepsJoinItsRuneCloseAndRefine) {
    ASSERT_NE(Open(Might, eShowType::EQUIP, eShowItemType::RUNE), nullptr);
    // Read from the screen, so the expected price is a difference and doesn't depend on the
    // starting amount.
    const int craft = screen->m_craft;
    const SingleRune* lesson = ManagerRune::Instance().GetItem(PanelShowWeapon::TutorialRune);
    ASSERT_NE(lesson, nullptr);
    screen->onPanelTutorial({1});
    Run(2);
    EXPECT_EQ(screen->ItemId, PanelShowWeapon::TutorialRune);
    EXPECT_EQ(screen->Count(), 1);
    EXPECT_EQ(screen->m_craft, craft - lesson->Fusion());
    EXPECT_TRUE(screen->isPlayingFx);
    EXPECT_TRUE(sent.empty());
    // Waits for the effect's end but gives up after 300 steps, ten seconds, so a stuck effect
    // fails the next assertion instead of hanging the run.
    for (int i = 0; i < 300 && screen->isPlayingFx; ++i) Run(1);
    ASSERT_FALSE(screen->isPlayingFx);
    // Step 2 closes the screen, and closing commits the join that step 1 left held.
    screen->onPanelTutorial({2});
    Run(10);
    ASSERT_EQ(sent.size(), 1u) << "the held join goes as the screen closes";
    EXPECT_EQ(Command(sent[0]), 54);
    EXPECT_EQ(Fields(sent[0]), Op(1, PanelShowWeapon::TutorialRune, 1));
    Answer(0, {});
    EXPECT_FALSE(Active(PanelShowWeapon::PanelName));

    ManagerWeapon::Instance().GetItem(Dawnbreaker2)->Count(1);
    ASSERT_NE(Open(Dawnbreaker2, eShowType::EQUIP), nullptr);
    const int stones = PlayerGlobal::Instance()->UpgradeStone();
    screen->onPanelTutorial({3});
    Run(2);
    // The stones are gone before any answer arrives: the refine is paid at the press.
    EXPECT_EQ(PlayerGlobal::Instance()->UpgradeStone(), stones - GameData::GetUseNumValue(28, 0));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Fields(sent[1]), Op(3, Dawnbreaker2, 1));
    EXPECT_TRUE(screen->isPlayingFx);
    screen->onPanelTutorial({9});
    EXPECT_EQ(sent.size(), 2u) << "an unknown step does nothing";
}

TEST_F(PanelShowWeaponTest, AUniqueWeaponsWorkingPageAtItsDesignSizeMatchesItsReference) {
    ManagerWeapon::Instance().GetItem(Dawnbreaker1)->Count(1);
    // The device is created before the renderer that refers to it, so it is also destroyed after
    // it.
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    Open(Dawnbreaker1, eShowType::EQUIP);
    // One second of steps lets the opening settle, so that the picture doesn't depend on a moment
    // in the middle of a movement.
    Run(30);
    testing_support::ExpectMatchesReferenceImage(device->ReadPixels(),
                                                 testing_support::testDataDir() / "ui" / "show_weapon_unique.png",
                                                 "show_weapon_unique");
    // The renderer is a local while the engine belongs to the fixture, so it has to be detached
    // before it goes out of scope.
    renderer.Detach();
}

} // namespace
} // namespace game
