#include <deque>
#include <optional>
#include <string>

#include "PatternSkillFixture.h"
#include "rules/board/BattleGlobal.h"
#include "rules/skills/PayRebornAction.h"
#include "rules/skills/PayRebornServices.h"
#include "core/QxCoroutine.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"

namespace game {
namespace {

using Ack = PayRebornServices::MsgboxAck;

// Stands in for the scenes' message boxes, the cash shop and the player
// data: boxes close at once with the answers queued by the test (No once
// they run out), requests are answered from their own queue.
class FakeRevivalServices : public PayRebornServices {
public:
    FakeRevivalServices() { SetInstance(this); }
    ~FakeRevivalServices() override { SetInstance(nullptr); }

    struct Box {
        bool yesNo;
        std::string text;
    };
    struct Request {
        int stageID;
        int forMonsterID;
        int rebornTime;
    };

    RoutinePtr RequestMsgbox_YesNo(const std::string& text) override
    {
        boxes.push_back({true, text});
        const Ack ack = answers.empty() ? Ack::No : answers.front();
        if (!answers.empty()) {
            answers.pop_front();
        }
        return Closed(static_cast<int>(ack));
    }
    RoutinePtr RequestMsgbox_Confirm(const std::string& text) override
    {
        boxes.push_back({false, text});
        return Closed(static_cast<int>(Ack::Yes));
    }
    RoutinePtr ShowBattleShop() override
    {
        ++shopVisits;
        points += pointsBought;
        return Bought(purchase);
    }
    int nTotalPoint() const override { return points; }
    RoutinePtr coPayReborn(int stageID, int forMonsterID, int rebornTime) override
    {
        requests.push_back({stageID, forMonsterID, rebornTime});
        const std::optional<int> reply = replies.empty() ? std::optional<int>(0) : replies.front();
        if (!replies.empty()) {
            replies.pop_front();
        }
        return Replied(reply);
    }
    bool isNotMainPlayer() const override { return watcher; }
    std::optional<int> GetRebornCount(std::uint32_t, bool tower, int heroID) const override
    {
        if (tower) {
            return towerCount;
        }
        return heroID == heroDataID ? heroCount : std::nullopt;
    }
    void SetRebornCount(std::uint32_t, bool tower, int, int count) override
    {
        (tower ? towerCount : heroCount) = count;
    }

    std::deque<Ack> answers;
    std::deque<std::optional<int>> replies;
    std::vector<Box> boxes;
    std::vector<Request> requests;
    int points = 1000000;
    int pointsBought = 0;
    bool purchase = true;
    int shopVisits = 0;
    bool watcher = false;
    int heroDataID = 601;
    std::optional<int> heroCount = 0;
    std::optional<int> towerCount = 0;

private:
    static Task Closed(int ack) { co_yield QxCoroutine::Return(ack); }
    static Task Bought(bool bought) { co_yield QxCoroutine::Return(bought); }
    static Task Replied(std::optional<int> reply)
    {
        co_yield nullptr; // a reply takes a frame at least
        if (reply) {
            co_yield QxCoroutine::Return(*reply);
        }
    }
};

class PaidRevival : public testing::PatternSkillFixture {
protected:
    PaidRevival()
    {
        stage.id = 2;
        stage.flag = StageGameData::FLAG_CAN_PAY_REBORN;
        MakeMyHero(hero);
        killer.SetCharType(TARGET_TYPE::HERO);
    }

    // The local player's own hero, which the player controls.
    static void MakeMyHero(CharObject& unit)
    {
        unit.SetCharType(TARGET_TYPE::HERO);
        unit.SetBattlePlayer(BattleGlobal::Instance().MyPlayer());
        unit.isAIControl = false;
        unit.name = "Alden";
    }

    // A hit far above the unit's hit points.
    void LethalHit(CharObject& target)
    {
        DamageGroup hit;
        hit.AddInfo(10000, DamageType::Real);
        killer.DealDamage(&target, hit);
    }

    void Settle() { RunToIdle(2000); }

    static std::string PriceQuestion(int price, const std::string& name)
    {
        return GameData::GetUIString(PanelUiDefine::PANEL_BATTLE, 61, std::to_string(price), name, "");
    }

    bool KillCredited(const CharObject& dead) const
    {
        for (const auto& kill : scene.kills) {
            if (kill.killer == &killer && kill.dead == &dead) {
                return true;
            }
        }
        return false;
    }

    FakeRevivalServices services;
    CharObject& hero = Unit({2, 2}, 1, 1, 601);
    CharObject& killer = Unit({2, 3}, 2);
};

TEST_F(PaidRevival, ALethalHitAsksThePriceWithTheHerosNameAndYesRevivesIt)
{
    services.answers = {Ack::Yes};
    LethalHit(hero);
    EXPECT_TRUE(hero.isSoul()) << "the unit waits as a soul";
    EXPECT_FALSE(hero.isDead());
    Settle();

    const int price = GameData::GetUseNumValue(26, 1);
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_TRUE(services.boxes[0].yesNo);
    EXPECT_EQ(services.boxes[0].text, PriceQuestion(price, "Alden"));
    EXPECT_NE(services.boxes[0].text.find(std::to_string(price)), std::string::npos);
    ASSERT_EQ(services.requests.size(), 1u);
    EXPECT_EQ(services.requests[0].forMonsterID, 601);
    EXPECT_EQ(services.requests[0].stageID, 2);
    EXPECT_EQ(services.requests[0].rebornTime, 1);
    EXPECT_TRUE(hero.ContainBuff(PayRebornAction::ReviveBuff, 0));
    EXPECT_FALSE(hero.isDead());
    EXPECT_EQ(hero.Record.GetRecordData(RecordType::PayReborn), 1);
    EXPECT_EQ(services.heroCount, 1) << "the match slot counts the revive for the replay";
    EXPECT_FALSE(KillCredited(hero));
}

TEST_F(PaidRevival, EveryAnswerOfThePlayerAndTheServerLeadsWhereItShould)
{
    struct Case {
        const char* what;
        std::deque<Ack> answers;
        std::deque<std::optional<int>> replies;
        int requests;
        std::vector<int> confirmTexts; // battle-panel texts of the confirm boxes, in order
        int priceQuestions;
        bool revived;
    };
    const std::vector<Case> cases{
        {"No kills the hero", {Ack::No}, {}, 0, {}, 1, false},
        {"a closed box is no Yes", {Ack::Close}, {}, 0, {}, 1, false},
        {"no reply: box 63, then the price again", {Ack::Yes, Ack::Yes}, {std::nullopt, 0}, 2, {63}, 2, true},
        {"answer 5: box 64, then the price again; No kills", {Ack::Yes, Ack::No}, {5}, 1, {64}, 2, false},
        {"asked again for as long as the player says Yes",
         {Ack::Yes, Ack::Yes, Ack::Yes},
         {5, std::nullopt, 0},
         3,
         {64, 63},
         3,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeRevivalServices local;
        local.answers = c.answers;
        local.replies = c.replies;
        CharObject& unit = Unit({4, 4}, 1, 1, 601);
        MakeMyHero(unit);
        LethalHit(unit);
        Settle();
        EXPECT_EQ(static_cast<int>(local.requests.size()), c.requests);
        std::vector<std::string> confirms;
        int priceQuestions = 0;
        for (const auto& box : local.boxes) {
            if (!box.yesNo) {
                confirms.push_back(box.text);
            } else if (box.text == PriceQuestion(GameData::GetUseNumValue(26, 1), "Alden")) {
                ++priceQuestions;
            }
        }
        std::vector<std::string> expected;
        for (int text : c.confirmTexts) {
            expected.push_back(GameData::GetUIString(PanelUiDefine::PANEL_BATTLE, text));
        }
        EXPECT_EQ(confirms, expected);
        EXPECT_EQ(priceQuestions, c.priceQuestions) << "the price is not recomputed";
        for (const auto& request : local.requests) {
            EXPECT_EQ(request.rebornTime, 1);
        }
        EXPECT_EQ(unit.isDead(), !c.revived);
        EXPECT_FALSE(unit.isDead() && unit.isSoul()) << "a dead unit is no soul";
        EXPECT_EQ(KillCredited(unit), !c.revived) << "a refusal dies by the original killer";
        EXPECT_EQ(unit.ContainBuff(PayRebornAction::ReviveBuff, 0), c.revived);
        unit.Dead(nullptr, 0);
        Settle();
    }
    PayRebornServices::SetInstance(&services);
}

TEST_F(PaidRevival, ARefusedRevivalCountsTheKillForTheKiller)
{
    services.answers = {Ack::No};
    LethalHit(hero);
    Settle();
    EXPECT_TRUE(hero.isDead());
    EXPECT_EQ(killer.Record.GetRecordData(RecordType::KillHero), 1);
    EXPECT_TRUE(KillCredited(hero)) << "the kill hooks of the other units run";
}

TEST_F(PaidRevival, ShortPointsLeadThroughTheShopAndThenStraightToTheRequest)
{
    const int price = GameData::GetUseNumValue(26, 1);
    services.points = price - 1;
    services.pointsBought = 100;
    services.answers = {Ack::Yes, Ack::Yes};
    LethalHit(hero);
    Settle();
    ASSERT_EQ(services.boxes.size(), 2u) << "no price question after the purchase";
    EXPECT_EQ(services.boxes[1].text, GameData::GetUIString(PanelUiDefine::COMMON, 35));
    EXPECT_EQ(services.shopVisits, 1);
    EXPECT_EQ(services.requests.size(), 1u);
    EXPECT_TRUE(hero.ContainBuff(PayRebornAction::ReviveBuff, 0));
}

TEST_F(PaidRevival, TheShopLeadsToDeathWhenRefusedOrLeftWithoutAPurchase)
{
    struct Case {
        const char* what;
        std::deque<Ack> answers;
        bool purchase;
        int shopVisits;
    };
    for (const Case& c : {Case{"the shortage question refused", {Ack::Yes, Ack::No}, true, 0},
                          Case{"the shop left without a purchase", {Ack::Yes, Ack::Yes}, false, 1}}) {
        SCOPED_TRACE(c.what);
        FakeRevivalServices local;
        local.points = 0;
        local.answers = c.answers;
        local.purchase = c.purchase;
        CharObject& unit = Unit({4, 4}, 1, 1, 601);
        MakeMyHero(unit);
        LethalHit(unit);
        Settle();
        EXPECT_EQ(local.shopVisits, c.shopVisits);
        EXPECT_TRUE(local.requests.empty());
        EXPECT_TRUE(unit.isDead());
        EXPECT_TRUE(KillCredited(unit));
    }
    PayRebornServices::SetInstance(&services);
}

TEST_F(PaidRevival, PointsThatNeverArriveEndTheWaitAndAskAboutTheShortageAgain)
{
    services.points = 0;
    services.pointsBought = 0; // the purchase's reply never comes
    services.answers = {Ack::Yes, Ack::Yes, Ack::No};
    LethalHit(hero);
    int steps = 0;
    while (!factory.processor().isIdle() && steps < 5000) {
        Tick();
        ++steps;
    }
    EXPECT_LT(steps, 5000) << "the battle is not held for ever";
    EXPECT_GE(steps, PayRebornAction::PointsWaitFrames);
    ASSERT_EQ(services.boxes.size(), 3u);
    EXPECT_EQ(services.boxes[2].text, GameData::GetUIString(PanelUiDefine::COMMON, 35));
    EXPECT_TRUE(hero.isDead());
}

TEST_F(PaidRevival, TheSecondReviveCostsTheSecondPrice)
{
    services.answers = {Ack::Yes, Ack::Yes};
    LethalHit(hero);
    Settle();
    hero.SetIsSoul(false); // the revive buff's revival skill, run elsewhere
    hero.Stats().hp = 10;
    LethalHit(hero);
    Settle();
    ASSERT_EQ(services.requests.size(), 2u);
    EXPECT_EQ(services.requests[1].rebornTime, 2);
    EXPECT_EQ(services.boxes[1].text, PriceQuestion(GameData::GetUseNumValue(26, 2), "Alden"));
    EXPECT_EQ(hero.Record.GetRecordData(RecordType::PayReborn), 2);
}

TEST_F(PaidRevival, ATowerGetsItsOwnBuffAndTheSidesTowerCounter)
{
    CharObject& tower = Unit({0, 0}, 1, 1, 2101);
    tower.SetCharType(TARGET_TYPE::TOWER);
    tower.SetBattlePlayer(BattleGlobal::Instance().MyPlayer());
    tower.chessTag = 1001; // the side's last tower standing
    services.answers = {Ack::Yes};
    LethalHit(tower);
    Settle();
    EXPECT_TRUE(tower.ContainBuff(PayRebornAction::TowerReviveBuff, 0));
    EXPECT_FALSE(tower.ContainBuff(PayRebornAction::ReviveBuff, 0));
    EXPECT_EQ(services.towerCount, 1);
    EXPECT_EQ(services.heroCount, 0);
}

TEST_F(PaidRevival, WhileBothTowersOfTheSideStandNothingIsOfferedAndAfterOneFallsItIs)
{
    CharObject* towers[2] = {&Unit({0, 0}, 1, 1, 2101), &Unit({5, 0}, 1, 1, 2101)};
    for (int i = 0; i < 2; ++i) {
        towers[i]->SetCharType(TARGET_TYPE::TOWER);
        towers[i]->SetBattlePlayer(BattleGlobal::Instance().MyPlayer());
        towers[i]->chessTag = 1001 + i;
    }
    services.answers = {Ack::Yes};

    LethalHit(*towers[1]);
    Settle();
    EXPECT_TRUE(towers[1]->isDead()) << "the other tower still stands";
    EXPECT_TRUE(services.boxes.empty());

    LethalHit(hero);
    EXPECT_TRUE(hero.isSoul()) << "one tower of two is left";
    Settle();
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].text, PriceQuestion(GameData::GetUseNumValue(26, 1), "Alden"));
    EXPECT_EQ(services.requests.size(), 1u);
    EXPECT_TRUE(hero.ContainBuff(PayRebornAction::ReviveBuff, 0));
}

TEST_F(PaidRevival, AReplaySpendsTheRecordedRevivesAndThenLetsTheUnitDie)
{
    services.watcher = true;
    services.heroCount = 1;
    LethalHit(hero);
    Settle();
    EXPECT_TRUE(services.boxes.empty()) << "a watcher is asked nothing";
    EXPECT_TRUE(services.requests.empty());
    EXPECT_TRUE(hero.ContainBuff(PayRebornAction::ReviveBuff, 0));
    EXPECT_EQ(services.heroCount, 0);

    hero.SetIsSoul(false);
    hero.Stats().hp = 10;
    LethalHit(hero);
    Settle();
    EXPECT_TRUE(hero.isDead()) << "the recorded revives are used up";
    EXPECT_TRUE(KillCredited(hero));
}

TEST_F(PaidRevival, NothingIsOfferedInAMultiplayerMatchOrWithoutAnyoneToAsk)
{
    match.multiPlayer = true;
    LethalHit(hero);
    EXPECT_TRUE(hero.isDead());
    match.multiPlayer = false;

    CharObject& other = Unit({4, 4}, 1, 1, 601);
    MakeMyHero(other);
    PayRebornServices::SetInstance(nullptr);
    LethalHit(other);
    EXPECT_TRUE(other.isDead()) << "no soul waits for an answer nobody can give";
    PayRebornServices::SetInstance(&services);
    Settle();
    EXPECT_TRUE(services.boxes.empty());
}

TEST_F(PaidRevival, AUnitNoLongerASoulWhenTheActionRunsIsLeftAlone)
{
    services.answers = {Ack::Yes};
    LethalHit(hero);
    hero.SetIsSoul(false);
    Settle();
    EXPECT_TRUE(services.boxes.empty());
    EXPECT_FALSE(hero.isDead());
}

} // namespace
} // namespace game
