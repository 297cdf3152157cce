// The HUD's hero panels: buff icons, the mana row, deaths and the quick-buy card.

#include "BattleScreensFixture.h"
#include "rules/board/WeaponCatalog.h"
#include "rules/skills/UnitSkills.h"
#include "design/BuffDataPacket.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/battle/hud/HudHeroPanel.h"
#include "panels/EquipmentWidgets.h"
#include "ui/items/Hero2DHandler.h"
#include "ui/items/ShowWeaponPram.h"
#include "ui/items/WeaponSmallHandler.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace game::testing {
namespace {

// The 2D model a unit shows: the enemy colour's for an enemy with one.
int ModelOf(const CharObject& unit, bool enemy)
{
    // A unit whose dataID has no monster row gives -1. Otherwise the enemy variant is the next
    // model number: a team-coloured row with modelid2d 7 gives 7 for the own side and 8 for an
    // enemy, and a row without the flag gives 7 for both.
    const MonsterGameData* row = GameData::Instance().GetMonsterData(unit.dataID());
    if (!row)
        return -1;
    return row->modelid2d + ((row->flag & MonsterGameData::FLAG_TEAM_COLOR) != 0 && enemy ? 1 : 0);
}

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Unlisted gets no row in BuffRows, which is what makes adding it fail; Secret has a row but
// carries the hidden flag.
enum { Haste = 11, Poison = 12, Secret = 13, Unlisted = 14 };

std::vector<BuffGameData> BuffRows()
{
    std::vector<BuffGameData> rows;
    for (int id : {Haste, Poison, Secret}) {
        BuffGameData row;
        row.id = id;
        row.Icon = id * 10;
        row.Duration = 2;
        // The rows carry the independent flag and the tests put the same id on a unit several
        // times. The merge test first asserts that three additions really leave three buffs.
        row.Flag = BuffGameData::FLAG_INDEPENDENT | (id == Secret ? BuffGameData::FLAG_HIDDEN : 0);
        rows.push_back(row);
    }
    return rows;
}

// The rules alone.
class HudHeroPanelTest : public SceneTest {
protected:
    // The units' buffs point into the rows below, which go before the
    // base fixture's scene: the units go first.
    ~HudHeroPanelTest() override { scene->chessFactory().RemoveAll(); }

    // Adds the buffs in the given order, overriding the row's duration of 2, and returns the
    // unit's whole buff list, including what it held before. A buff that was refused is skipped,
    // so the list can be shorter than the input; the tests use a fresh unit for each list.
    std::vector<BuffPtr> Copies(CharObject& unit, std::initializer_list<std::pair<int, int>> idAndDuration)
    {
        for (auto [id, duration] : idAndDuration) {
            BuffPtr buff = unit.AddBuff(id, nullptr);
            if (buff)
                buff->SetDuration(duration);
        }
        return unit.GetAllBuff();
    }
    static std::vector<std::pair<int, int>> IdsAndCounts(const std::vector<HudHeroPanel::BuffIcon>& icons)
    {
        std::vector<std::pair<int, int>> shown;
        for (const auto& icon : icons)
            shown.emplace_back(icon.buffID, icon.count);
        return shown;
    }
    DesignRows<BuffDataPacket> buffRows{BuffRows()};
};

TEST_F(HudHeroPanelTest, EqualCopiesShareOneIconAndAnotherDurationEndsTheMerge)
{
    CharObject& unit = Hero({1, 1}, Me, 1);
    const auto three = Copies(unit, {{Haste, 2}, {Haste, 2}, {Haste, 2}});
    ASSERT_EQ(three.size(), 3u);
    EXPECT_THAT(IdsAndCounts(HudHeroPanel::BuffIcons(three, 6)), ElementsAre(std::pair(Haste, 3)));

    CharObject& other = Hero({3, 3}, Me, 1);
    // Durations 2, 3, 2, 2 give counts 1, 1, 2: the third copy equals the first but is not added
    // back to it, because another icon was begun in between.
    const auto split = Copies(other, {{Poison, 2}, {Poison, 3}, {Poison, 2}, {Poison, 2}});
    EXPECT_THAT(IdsAndCounts(HudHeroPanel::BuffIcons(split, 6)),
                ElementsAre(std::pair(Poison, 1), std::pair(Poison, 1), std::pair(Poison, 2)))
        << "the copy of another duration ends the first icon's merge; the later copies merge on their own";
}

TEST_F(HudHeroPanelTest, HiddenRowlessAndSurplusBuffsAreLeftOut)
{
    CharObject& unit = Hero({1, 1}, Me, 1);
    // The hidden buff comes first, so the limit of 2 below also shows that it takes up no slot.
    // The two Haste copies stay apart, having different durations and a Poison between them.
    auto buffs = Copies(unit, {{Secret, 2}, {Haste, 2}, {Poison, 1}, {Haste, 1}});
    EXPECT_THAT(IdsAndCounts(HudHeroPanel::BuffIcons(buffs, 6)),
                ElementsAre(std::pair(Haste, 1), std::pair(Poison, 1), std::pair(Haste, 1)));
    EXPECT_THAT(IdsAndCounts(HudHeroPanel::BuffIcons(buffs, 2)), ElementsAre(std::pair(Haste, 1), std::pair(Poison, 1)))
        << "the first of them in list order when the slots run out";
    EXPECT_EQ(unit.AddBuff(Unlisted, nullptr), nullptr) << "a buff without a row never shows";
}

TEST(HudHeroPanelRules, TheAimedSkillMarksTheManaItWillCostUntilItIsUsed)
{
    // AimedCost keeps the aimed skill and its use count between calls, so the order of the calls
    // below matters. The arguments are the skill, its use count and its mana cost.
    HudHeroPanel::AimedCost aimed;
    const int cost = aimed.Cost(2, 0, 2);
    EXPECT_EQ(cost, 2);
    std::vector<int> willCost;
    for (int i = 0; i < 8; ++i) {
        // With 5 mana and a cost of 2, icons 0 to 4 are lit and the top two of them, 3 and 4, are
        // marked as about to be spent.
        const auto icon = HudHeroPanel::ManaIconAt(i, 5, cost);
        EXPECT_EQ(icon.enabled, i < 5) << i;
        if (icon.willCost)
            willCost.push_back(i);
    }
    EXPECT_THAT(willCost, ElementsAre(3, 4));
    EXPECT_EQ(aimed.Cost(2, 0, 2), 2) << "still aimed, not used";
    EXPECT_EQ(aimed.Cost(2, 1, 2), 0) << "its use count moved: used";
    // The new skill already has one use when it is aimed at. That count becomes its starting
    // point, so the cost is shown; only a later change would clear it.
    EXPECT_EQ(aimed.Cost(3, 1, 1), 1) << "another skill aimed";
    // Skill -1 means that none is aimed: the cost is 0 and the stored state goes back to -1.
    EXPECT_EQ(aimed.Cost(-1, 0, 0), 0);
    EXPECT_EQ(aimed.ActiveState(), -1);
}

TEST(HudHeroPanelRules, ManaChangesPlayTheEffectsOfTheIconsFromTheTopDown)
{
    const auto spent = HudHeroPanel::ManaEffectsFor(6, 3, 10);
    // From 6 to 3 mana the icons 5, 4 and 3 go out; from 2 to 4 the icons 3 and 2 come on. Both
    // lists start at the higher index.
    EXPECT_TRUE(spent.spend);
    EXPECT_THAT(spent.indices, ElementsAre(5, 4, 3));
    const auto gained = HudHeroPanel::ManaEffectsFor(2, 4, 10);
    EXPECT_FALSE(gained.spend);
    EXPECT_THAT(gained.indices, ElementsAre(3, 2));
    // Twelve points are lost but there are three effects: the list stops at three entries, and the
    // icons 11, 10 and 9 are each cut down to the last valid index, 2.
    EXPECT_THAT(HudHeroPanel::ManaEffectsFor(12, 0, 3).indices, ElementsAre(2, 2, 2))
        << "at most as many as there are effects, each inside them";
    EXPECT_TRUE(HudHeroPanel::ManaEffectsFor(4, 4, 10).indices.empty());
}

TEST(HudHeroPanelRules, ADeathShowsOncePerUnitAndTheOwnPanelSkipsEarlierDeaths)
{
    // The state is passed by reference and must be kept per panel: it is how DeathShows knows
    // which unit was seen last and whether its death was played. The last argument is true for the
    // own panel.
    int own = 0;
    EXPECT_FALSE(HudHeroPanel::DeathShows(own, 7, true, true)) << "switched to a unit that died earlier";
    EXPECT_FALSE(HudHeroPanel::DeathShows(own, 7, true, true));
    // Seeing unit 8 alive first is what makes the next call count as a death while shown.
    EXPECT_FALSE(HudHeroPanel::DeathShows(own, 8, false, true));
    EXPECT_TRUE(HudHeroPanel::DeathShows(own, 8, true, true)) << "a death while shown";
    EXPECT_FALSE(HudHeroPanel::DeathShows(own, 8, true, true)) << "once";

    int enemy = 0;
    EXPECT_TRUE(HudHeroPanel::DeathShows(enemy, 7, true, false)) << "the enemy panel shows an earlier death";
    EXPECT_FALSE(HudHeroPanel::DeathShows(enemy, 7, true, false)) << "once";
}

// The panels drawn from the template.
class FakeShopWeapons : public WeaponCatalog {
public:
    // Takes the place of the current catalogue and puts it back on destruction, so fakes that
    // overlap must be destroyed in reverse order of creation.
    FakeShopWeapons() : previous_(Instance()) { SetInstance(this); }
    ~FakeShopWeapons() override { SetInstance(previous_); }
    const WeaponRecord* GetItem(int id) const override
    {
        // Looks up without inserting, so an unknown id stays unknown and gives null. Pointers into
        // the map stay valid when further records are added.
        const auto it = records.find(id);
        return it == records.end() ? nullptr : &it->second;
    }
    std::map<int, WeaponRecord> records;

private:
    WeaponCatalog* previous_;
};

class HeroPanelsTest : public BattleScreensTest {
protected:
    // As above: the units and their buffs go before the rows they point into.
    ~HeroPanelsTest() override { scene->chessFactory().RemoveAll(); }

    // A missing sprite counts as not shown, so a false result alone does not prove that the sprite
    // exists. ActiveSelf is the object's own switch, whatever its parents' state.
    static bool Shown(const engine::UISprite* sprite) { return sprite && sprite->GetGameObject().ActiveSelf(); }
    void Redraw(PanelBattle& hud)
    {
        // Changes made directly to a unit's stats are drawn by marking the HUD dirty first and
        // then running frames.
        hud.MarkUIDirty();
        Step(2);
    }
    DesignRows<BuffDataPacket> buffRows{BuffRows()};
};

TEST_F(HeroPanelsTest, TheOwnPanelShowsTheUnitsNumbersAndOneIconForEqualCopies)
{
    PanelBattle* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->MissingParts().empty());
    CharObject& mine = Hero({1, 1}, Me, 1);
    mine.Stats().hp = 60;
    // Three equal copies must end up as one icon with the count 3, leaving the second slot hidden.
    for (int i = 0; i < 3; ++i)
        mine.AddBuff(Haste, nullptr);
    scene->UpdateCurrentPlayer(&mine);
    Redraw(*hud);
    PanelBattle::aGroupHero& panel = hud->playerHeroInfo;
    EXPECT_EQ(panel.lbHp->Text(), "60/100");
    EXPECT_FLOAT_EQ(panel.txBloodBar->FillAmount(), 0.6f);
    ASSERT_GE(panel.spBuff.size(), 2u);
    EXPECT_TRUE(Shown(panel.spBuff[0].Get()));
    EXPECT_FALSE(Shown(panel.spBuff[1].Get()));
    EXPECT_EQ(panel.lbBuffCount[0]->Text(), "3");
    EXPECT_TRUE(panel.lbBuffCount[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel.fxBuff[0]->ActiveSelf()) << "a newly shown icon plays its effect";
    EXPECT_THAT(panel.showBuffID, ElementsAre(Haste));
    EXPECT_EQ(panel.hero2DHandler->ModelID(), ModelOf(mine, false)) << "the own panel never shows an enemy";
}

TEST_F(HeroPanelsTest, TheEnemyPanelShakesForAnEarlierDeathOnceAndTheOwnPanelNot)
{
    PanelBattle* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    CharObject& mine = Hero({1, 1}, Me, 1);
    CharObject& theirs = Hero({4, 6}, Other, 2);
    // Both units are marked dead before the HUD has drawn them, the one case in which the two
    // panels differ: the enemy's effect plays, while the own panel shows just the scar.
    mine.Stats().isMarkDead = true;
    theirs.Stats().isMarkDead = true;
    scene->UpdateCurrentPlayer(&mine);
    scene->CurrentEnemy = &theirs;
    Redraw(*hud);
    EXPECT_FALSE(hud->playerHeroInfo.deadFx->ActiveSelf()) << "the own unit died before it was shown";
    EXPECT_TRUE(hud->playerHeroInfo.deadScar->ActiveSelf());
    EXPECT_TRUE(hud->enemyHeroInfo.deadFx->ActiveSelf());
    EXPECT_EQ(hud->enemyHeroInfo.hero2DHandler->ModelID(), ModelOf(theirs, true));
    EXPECT_LT(hud->_deadStateEnemy, 0) << "shown once: the next redraw plays nothing";
    // Without an enemy the panel must not keep the last unit's values: the name becomes empty and
    // the hit points read 0.
    scene->CurrentEnemy = nullptr;
    Redraw(*hud);
    EXPECT_EQ(hud->enemyHeroInfo.hero2DHandler->Name->Text(), "") << "no enemy: the panel is cleared";
    EXPECT_EQ(hud->enemyHeroInfo.lbHp->Text(), "0");
}

TEST_F(HeroPanelsTest, TheManaRowPlaysTheSpendEffectsOfTheIconsGivenUp)
{
    PanelBattle* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    CharObject& mine = Hero({1, 1}, Me, 1);
    mine.Stats().maxMana = 10;
    mine.SetMana(6);
    scene->UpdateCurrentPlayer(&mine);
    Redraw(*hud);
    // The first drawing may itself have played effects for going up to 6 mana. Switching them off
    // leaves active just those started by the drop to 3.
    for (auto& fx : hud->playerManaCostFx)
        fx->SetActive(false);
    mine.SetMana(3);
    Redraw(*hud);
    std::vector<int> played;
    for (std::size_t i = 0; i < hud->playerManaCostFx.size(); ++i)
        if (hud->playerManaCostFx[i]->ActiveSelf())
            played.push_back(static_cast<int>(i));
    // The effects start from the top, 5 first, but this loop collects them by index, hence 3, 4,
    // 5. The icons left lit are 0, 1 and 2.
    EXPECT_THAT(played, ElementsAre(3, 4, 5));
    for (std::size_t i = 0; i < hud->playerManaIcon.size(); ++i)
        EXPECT_EQ(hud->playerManaIcon[i]->Enabled(), i < 3) << i;
}

TEST_F(HeroPanelsTest, ARecommendedWeaponWithoutARecordHidesTheCardWithAWarning)
{
    // Declared before the HUD opens, so the fake is in place whenever the recommendation is worked
    // out. As a local it is gone before the fixture's destructor runs.
    FakeShopWeapons weapons;
    WeaponRecord& sword = weapons.records[9101];
    sword.id = sword.OriginalID = 9101;
    sword.Price = 10;
    PanelBattle* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    CharObject& mine = Hero({1, 1}, Me, 1);
    mine.hasStore = true;
    mine.SetMoney(100);
    mine.storeWeapon[0].weaponID = 9101;
    // The recommendation succeeds: slot 0 is affordable, at price 10 with 100 money. What follows
    // is therefore caused by the card's own lookup of 9101 and not by an empty recommendation.
    ASSERT_EQ(mine.FindRecommendWeapon(), 0) << "the board's catalogue knows it";
    scene->UpdateCurrentPlayer(&mine);
    Redraw(*hud);
    // The reminder and the card are independent: the reminder stays on although the card is
    // hidden.
    EXPECT_TRUE(hud->remindBuyWeapon->ActiveSelf()) << "something can be bought";
    EXPECT_FALSE(hud->weaponCardSmall->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hud->_isHaveEquipRecommend);
    EXPECT_THAT(Warnings(), ::testing::Contains(HasSubstr("recommended weapon 9101 has no record")));
}

} // namespace
} // namespace game::testing
