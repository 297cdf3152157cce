/*
 * Drives one rune list item, built from its part template, and reads back its picture, shadow,
 * labels and drag state. Most tests fill it with SetRuneID, which takes the rune, the count, the
 * display mode and the show type, and then look at the widgets at once. Only the growing picture
 * and the click need frames to pass. The drag component sits on the same object as the item, which
 * switches it on and off with the count.
 */
#include "ItemsFixture.h"

#include "design/GameData.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "panels/UIDragDropItems.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/ShowWeaponPram.h"

namespace items_testing {
namespace {

using game::EnumRuneDisplayMode;
using game::eShowType;
using game::RuneListHandler;

constexpr int Might = 1;       // rarity 1
constexpr int GreaterMight = 6; // rarity 2
constexpr int Leech = 8;       // rarity 3
constexpr int Dawn = 10;       // unique

class RuneListHandlerTest : public ItemsTest {
protected:
    RuneListHandlerTest() {
        rune = Part<RuneListHandler>("RuneItem");
        // Added before a test fills the item, so that the first SetRuneID already finds a drag
        // component to switch.
        drag = rune->GetGameObject().AddComponent<game::UIDragDropRune>();
        Run(1);
    }
    bool ShadowShown() const { return rune->runeShadow->GetGameObject().ActiveSelf(); }

    RuneListHandler* rune = nullptr;
    game::UIDragDropRune* drag = nullptr;
};

TEST_F(RuneListHandlerTest, NoneOwnedIsDarkWithItsShadowAndCannotBeDragged)
{
    // A count of 0 makes the card dark and undraggable, but the name is still written.
    rune->SetRuneID(Might, 0, EnumRuneDisplayMode::Normal, eShowType::EQUIP);
    EXPECT_TRUE(Same(rune->runeSprite->GetColor(), RuneListHandler::darkCard));
    EXPECT_TRUE(ShadowShown());
    EXPECT_FALSE(drag->interactable);
    EXPECT_EQ(rune->runeLabelName1->Text(), "Rune of Might");

    rune->SetRuneID(Might, 2, EnumRuneDisplayMode::Normal, eShowType::EQUIP);
    EXPECT_TRUE(Same(rune->runeSprite->GetColor(), engine::Color::White()));
    EXPECT_TRUE(drag->interactable);
    EXPECT_EQ(rune->runeLabelCount->Text(), "2");

    // The count label must keep the 2 as well, so the call has to return before it writes
    // anything.
    rune->SetRuneCount(-1);
    EXPECT_EQ(rune->RuneCount(), 2) << "a negative count is ignored";
    EXPECT_EQ(rune->runeLabelCount->Text(), "2");
}

TEST_F(RuneListHandlerTest, DisabledIsTheGreyIconTintedWithoutShadow)
{
    rune->SetRuneID(GreaterMight, 1, EnumRuneDisplayMode::Disabled, eShowType::EQUIP);
    EXPECT_GT(rune->runeSprite->Desaturation(), 0.5f);
    EXPECT_TRUE(Same(rune->runeSprite->GetColor(), RuneListHandler::DisabledTint));
    EXPECT_FALSE(ShadowShown());
    EXPECT_FALSE(rune->RuneFlow()->ActiveSelf()) << "rarity 2 has no highlight";
    // Dawn has rarity 4 and turns the highlight on; the rarity 2 rune above left it off.
    rune->SetRuneID(Dawn, 1, EnumRuneDisplayMode::Normal, eShowType::EQUIP);
    EXPECT_TRUE(rune->RuneFlow()->ActiveSelf());
    EXPECT_EQ(rune->Rarity(), 4);
}

TEST_F(RuneListHandlerTest, TheShortNameIsTheRaritysTitle)
{
    // Id 0 has no row and therefore no rarity, so there is no title to shorten to. The text is set
    // by hand to show that SetNameShow leaves it alone.
    rune->SetRuneID(0, 0, EnumRuneDisplayMode::Normal, eShowType::EQUIP);
    rune->runeLabelName1->SetText("kept");
    rune->SetNameShow(RuneListHandler::NameFormat::Shorten);
    EXPECT_EQ(rune->runeLabelName1->Text(), "kept") << "no rarity yet: the text stays";
    EXPECT_TRUE(rune->runeLabelName1->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rune->runeSprite->GetGameObject().ActiveSelf()) << "no row, no picture";

    rune->SetRuneID(Leech, 1, EnumRuneDisplayMode::Normal, eShowType::EQUIP);
    rune->SetNameShow(RuneListHandler::NameFormat::Shorten);
    EXPECT_EQ(rune->runeLabelName1->Text(),
              game::GameData::GetUIString(game::PanelUiDefine::ABILLITY_TITLE_SHORT, 53));
    // The literal catches a missing table entry, which the comparison above could let through with
    // the same wrong text on both sides.
    EXPECT_EQ(rune->runeLabelName1->Text(), "Epic");
    rune->SetNameShow(RuneListHandler::NameFormat::Hidden);
    EXPECT_FALSE(rune->runeLabelName1->GetGameObject().ActiveSelf());
}

TEST_F(RuneListHandlerTest, SlotBackgroundsByType)
{
    // Type 5 has no background of its own here and gets the same sprite as type 1.
    const std::pair<int, const char*> cases[] = {
        {0, "eq_RuneRootLock"}, {1, "eq_RuneRoot"}, {2, "eq_RuneRootLock_gold"}, {3, "goldRuneBack"}, {5, "eq_RuneRoot"}};
    for (const auto& [type, sprite] : cases) {
        rune->SetRuneSlotType(static_cast<std::uint8_t>(type));
        EXPECT_EQ(rune->spRuneBack->SpriteName(), sprite) << "type " << type;
    }
}

TEST_F(RuneListHandlerTest, TheShadowComesBackOnlyWhenThePictureHasGrown)
{
    rune->SetRuneID(Might, 1, EnumRuneDisplayMode::Normal, eShowType::EQUIP);
    rune->ShowRuneAnime(false);
    EXPECT_FALSE(ShadowShown());
    // Starts the picture small so that there is growth to wait for. Seconds(0.1) runs 3 frames and
    // Seconds(0.15) runs 5, so the shadow must still be hidden after 3 frames and back after 8,
    // with the scale at exactly 1.
    rune->runeSprite->GetTransform().SetLocalScale({0.2f, 0.2f, 0.2f});
    rune->ShowRuneAnime(true);
    Seconds(0.1);
    EXPECT_FALSE(ShadowShown());
    Seconds(0.15);
    EXPECT_TRUE(ShadowShown());
    EXPECT_FLOAT_EQ(rune->runeSprite->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(RuneListHandlerTest, AClickOpensTheRuneUnlessItIsNoneOrTheDetailIsOpen)
{
    auto* detail = MakePanel(game::ShowWeaponPram::PanelName, {30});
    // The count is 3, so only the id of 0 can be what stops the click.
    rune->SetRuneID(0, 3, EnumRuneDisplayMode::Normal, eShowType::EQUIP);
    rune->OnClick();
    Run(2);
    EXPECT_FALSE(manager->PanelIsActive(game::ShowWeaponPram::PanelName));
    rune->SetRuneID(Leech, 3, EnumRuneDisplayMode::Normal, eShowType::EQUIP);
    rune->OnClick();
    Run(2);
    ASSERT_TRUE(manager->PanelIsActive(game::ShowWeaponPram::PanelName));
    // The cast throws unless the click sent exactly this record type, which fails the test.
    const auto pram = std::any_cast<game::ShowWeaponPram>(detail->lastValue);
    EXPECT_EQ(pram.ItemId, Leech);
    EXPECT_EQ(pram.ItemType, game::eShowItemType::RUNE);
    EXPECT_EQ(pram.count, 3);
    EXPECT_TRUE(pram.useAnim);
}

} // namespace
} // namespace items_testing
