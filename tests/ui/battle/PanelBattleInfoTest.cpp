// The hero detail page: opened from a hero panel's portrait, following the unit.

#include "BattleScreensFixture.h"
#include "design/MonsterDataPacket.h"
#include "engine/ui/UILabel.h"
#include "design/IconDefineDataPacket.h"
#include "engine/ui/UISprite.h"
#include "ui/items/Hero2DHandler.h"
#include "ui/battle/hud/PanelBattleInfo.h"
#include "panels/EquipmentWidgets.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// Checks the hero detail page in two ways: its bar arithmetic as a plain function, and the page
// itself opened over a running battle. The arithmetic needs no fixture. The page tests set a
// unit's stats or design row, let the HUD or SetData hand the unit over, and read the widgets
// back. Where a page is reused for a second unit, the point is that nothing of the first remains.
TEST(PanelBattleInfoBars, TheShieldBarShowsHitPointsAndShieldAgainstMaximumAndShield)
{
    struct Case {
        int hp, max, shield, hpWidth, shieldWidth;
    };
    // Both widths share the divisor max + shield and drop the fraction. For 300/600 with shield
    // 200, 300 * 790 / 800 gives 296 and 500 * 790 / 800 gives 493, so the shield bar counts the
    // hit points too. A maximum of 0 gives 0 for both, even with a shield.
    for (const Case& c : {Case{600, 600, 300, 526, 790}, Case{300, 600, 200, 296, 493}, Case{0, 0, 50, 0, 0},
                          Case{600, 600, 0, 790, 790}}) {
        SCOPED_TRACE(::testing::Message() << c.hp << "/" << c.max << " shield " << c.shield);
        const PanelBattleInfo::Bars bars = PanelBattleInfo::BarWidths(c.hp, c.max, c.shield);
        EXPECT_EQ(bars.hp, c.hpWidth);
        EXPECT_EQ(bars.shield, c.shieldWidth);
    }
}

constexpr int Framed = 700;

// Holds a row for Framed alone, so a unit with another data id has no border to show.
std::vector<MonsterGameData> Rows()
{
    MonsterGameData framed;
    framed.id = Framed;
    framed.name = "Framed";
    framed.borderid2d = 4;
    return {framed};
}

class PanelBattleInfoTest : public BattleScreensTest {
protected:
    DesignRows<MonsterDataPacket> rows{Rows()};
    // The icon number matches borderid2d 4 of the row above; the frame test expects a sprite name
    // ending in that 4.
    DesignRows<IconDefineDataPacket> icons{BigFrameIcon(4)};
};

TEST_F(PanelBattleInfoTest, APortraitClickOpensThePageWhichFollowsThePlayersShownHero)
{
    PanelBattle* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    PanelBattleInfo* info = Open<PanelBattleInfo>(PanelBattleInfo::PanelName);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->MissingParts().empty());
    PanelBattleInfo::aGroupHeroInfo& page = info->heroInfoPage;
    EXPECT_FALSE(page.IsShown());

    CharObject& mine = Hero({1, 1}, Me, 1);
    // These are the numbers of the second row in the bar table, so widths 296 and 493 are expected
    // below.
    mine.Stats().hp = 300;
    mine.Stats().maxHp = 600;
    mine.Stats().shield = 200;
    mine.Stats().magicResist = 17;
    scene->UpdateCurrentPlayer(&mine);
    hud->MarkUIDirty();
    Step(2);
    info->SetClickHeroData(2);
    EXPECT_FALSE(page.IsShown()) << "no enemy: nothing opens";
    hud->OnClickHero(hud->playerHeroInfo.hero2DHandler->GetGameObject());
    ASSERT_TRUE(page.IsShown());
    EXPECT_EQ(page.HeroObj, &mine);
    EXPECT_EQ(page.spHPBar->Width(), 296);
    EXPECT_EQ(page.spShieldBar->Width(), 493);
    EXPECT_EQ(page.lbHeroInfoStatus[9]->Text(), "17") << "magic resistance is the tenth stat";
    EXPECT_TRUE(page.lbShield->GetGameObject().ActiveSelf());

    CharObject& second = Hero({2, 1}, Me, 1);
    scene->UpdateCurrentPlayer(&second);
    // The HUD and the page are both marked, as the page takes its hero from what the HUD shows.
    hud->MarkUIDirty();
    info->MarkUIDirty();
    Step(2);
    EXPECT_EQ(page.HeroObj, &second) << "the page follows the player's change of hero";
    EXPECT_EQ(page.spHPBar->Width(), PanelBattleInfo::BarWidth);

    info->OnClickCloseHeroInfo(*page.btnHeroInfoClose);
    EXPECT_FALSE(page.IsShown());
}

TEST_F(PanelBattleInfoTest, AUnitWithoutARowOrTypeShowsNoEarlierFrameOrType)
{
    PanelBattleInfo* info = Open<PanelBattleInfo>(PanelBattleInfo::PanelName);
    ASSERT_NE(info, nullptr);
    PanelBattleInfo::aGroupHeroInfo& page = info->heroInfoPage;
    CharObject& framed = Hero({1, 1}, 0, 2);
    framed.SetDataID(Framed);
    // The framed unit goes first so that there is a frame for the next unit to clear.
    page.SetData(&framed, true);
    EXPECT_EQ(page.hero2DHandler->frame->SpriteName(), "hero_frame_big_4");
    CharObject& plain = Hero({3, 3}, 0, 2);
    page.labelHeroType->SetText("Tank");
    page.SetData(&plain, true);
    EXPECT_EQ(page.hero2DHandler->frame->SpriteName(), "") << "no unit row: no frame of the unit before";
    EXPECT_FALSE(page.statusLabel->ActiveSelf()) << "no hero record: no hero facts";
    page.SetData(nullptr, false);
    EXPECT_EQ(page.HeroObj, &plain) << "a null unit changes nothing";
}

} // namespace
} // namespace game::testing
