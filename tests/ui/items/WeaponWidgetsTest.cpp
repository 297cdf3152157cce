/*
 * Tests the two weapon widgets, the large card and the small slot icon, against the sample
 * weapons. Both are filled through SetInfo and then read back widget by widget: badges, tints,
 * ribbons, effects and frames. Clicks go through the panel manager to a recording panel registered
 * under the detail screen's name, whose lastValue holds the record that was sent. That panel is
 * shared by both widgets, so an opening by one blocks the other until it is closed.
 */
#include "ItemsFixture.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "panels/UIDragDropItems.h"
#include "ui/items/ShowWeaponPram.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/items/WeaponSmallHandler.h"
#include "support/WidgetBox.h"

#include <algorithm>
#include <string>

namespace items_testing {
namespace {

using game::EnumWeaponDisplayMode;
using game::eShowType;
using game::ShowWeaponPram;
using game::WeaponCardHandler;
using game::WeaponSmallHandler;

constexpr int KnightsBlade = 5013;  // rarity 2
constexpr int Tideglass = 9013;     // rarity 3
constexpr int Dawnbreaker = 8000;   // unique, with a weapon effect

class WeaponWidgetsTest : public ItemsTest {
protected:
    WeaponWidgetsTest() {
        // Made before the widgets are used, so that a click finds a panel of this name to open.
        detail = MakePanel(ShowWeaponPram::PanelName, {30});
        card = Part<WeaponCardHandler>("WeaponCard");
        small = Part<WeaponSmallHandler>("WeaponSmall");
        Run(1);
    }
    // Hides the fixture's Same for this class and is ten times stricter, 1e-4 instead of 1e-3 per
    // channel.
    static bool Same(const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
               std::abs(a.a - b.a) < 1e-4f;
    }
    // The index is that of a badge, which is one below the rarity: rarity 2 reads badge 1.
    // ShownBadge can be -1, which must not be passed on, as the cast would turn it into a huge
    // index.
    std::string BadgeText(int i) const {
        return card->Group_count[static_cast<std::size_t>(i)]->GetComponentInChildren<engine::UILabel>(true)->Text();
    }
    // The record the detail screen was last opened with.
    ShowWeaponPram Opened() const { return std::any_cast<ShowWeaponPram>(detail->lastValue); }

    panel_testing::RecordingPanel* detail = nullptr;
    WeaponCardHandler* card = nullptr;
    WeaponSmallHandler* small = nullptr;
};

TEST_F(WeaponWidgetsTest, TheCountBadgeFollowsTheRarityAndNoneOwnedDarkensTheCard)
{
    ASSERT_NE(card, nullptr);
    // Added in this test only, and before SetInfo, because filling the card is what sets
    // interactable.
    auto* drag = card->GetGameObject().AddComponent<game::UIDragDropWeapon>();
    card->SetInfo(KnightsBlade, 3, EnumWeaponDisplayMode::Normal, eShowType::EQUIP);
    EXPECT_EQ(card->ShownBadge(), 1) << "rarity 2: the second badge alone";
    EXPECT_EQ(BadgeText(1), "3");
    EXPECT_TRUE(Same(card->Sprite_WeaponPic->GetColor(), engine::Color::White()));
    EXPECT_TRUE(drag->interactable);
    EXPECT_TRUE(card->Label_name00->GetGameObject().ActiveSelf());
    EXPECT_FALSE(card->Label_name01->GetGameObject().ActiveSelf());
    EXPECT_EQ(card->Label_name00->Text(), "Knight's Blade");

    // Zero is a real count: the badge stays and reads "0" while the picture goes dark.
    card->SetWeaponCount(0);
    EXPECT_EQ(card->ShownBadge(), 1);
    EXPECT_EQ(BadgeText(1), "0");
    EXPECT_TRUE(Same(card->Sprite_WeaponPic->GetColor(), WeaponCardHandler::darkCard));
    EXPECT_FALSE(drag->interactable) << "none owned cannot be dragged";

    // The darkening looks at the size of the number: |0| is below 1 and dark, |-1| is 1 and stays
    // white. The badge is decided separately and disappears.
    card->SetWeaponCount(-1);
    EXPECT_EQ(card->ShownBadge(), -1) << "-1 shows no badge";
    EXPECT_TRUE(Same(card->Sprite_WeaponPic->GetColor(), engine::Color::White())) << "|-1| is not below 1";
}

// The count badge stands beside the picture, clear of every text of the
// card: the ability lines (whose box the card lays out 400 wide under the
// description), the names, the prefix, the description and the price.
TEST_F(WeaponWidgetsTest, TheCountBadgeLiesClearOfTheCardsTexts)
{
    using testing_support::WidgetBox;
    card->SetInfo(KnightsBlade, 3, EnumWeaponDisplayMode::Normal, eShowType::EQUIP);
    // One frame passes before the boxes are measured, so that the card has laid out its lines.
    Run(1);
    // Guards the overlap checks: an ability line without text would have no meaningful box to
    // compare.
    ASSERT_FALSE(card->Label_attr00->Text().empty()) << "the weapon's abilities are written";
    const engine::UILabel* texts[] = {card->Label_attr00.Get(), card->Label_attr01.Get(), card->Label_attr02.Get(),
                                      card->Label_name00.Get(),  card->Label_name01.Get(),  card->Label_affix.Get(),
                                      card->Label_text01.Get(),  card->Label_money.Get()};
    // Covers every badge, not only the second one that this weapon shows, since another rarity
    // would bring up a different one.
    for (std::size_t shown = 0; shown < card->Group_count.size(); ++shown) {
        SCOPED_TRACE("badge " + std::to_string(shown));
        const auto* badge = card->Group_count[shown]->GetComponent<engine::UIWidget>();
        ASSERT_NE(badge, nullptr);
        const WidgetBox mark = WidgetBox::Of(*badge);
        for (const engine::UILabel* line : texts) {
            ASSERT_NE(line, nullptr);
            EXPECT_FALSE(WidgetBox::Of(*line).Overlaps(mark)) << line->GetGameObject().Name() << " lies under the badge";
        }
    }
}

// Every weapon's description is read on its card at the card's own size:
// none is shrunk to fit a box too low for its lines.
TEST_F(WeaponWidgetsTest, EveryDescriptionShowsAtItsFullSize)
{
    int described = 0;
    for (const game::SingleWeapon& weapon : game::ManagerWeapon::Instance().GetItems()) {
        // Consumables and weapons without a description have nothing to measure here.
        if (weapon.IsConsumable() || weapon.Description().empty()) continue;
        card->SetInfo(weapon.ID(), 1, EnumWeaponDisplayMode::Normal, eShowType::INFO);
        engine::UILabel* description = card->Label_text01.Get();
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(description->Text(), weapon.Description());
        EXPECT_EQ(description->FinalFontSize(), description->FontSize())
            << weapon.ID() << " \"" << weapon.Description() << "\" is shrunk";
        ++described;
    }
    // Without this the test would pass even if the loop had skipped every weapon; at least six
    // must have been measured.
    EXPECT_GT(described, 5);
}

TEST_F(WeaponWidgetsTest, ANegativeCountInNormalModeIsDrawnWhite)
{
    // Here -1 arrives through SetInfo on a card that was never filled, where the first test
    // reached it through SetWeaponCount.
    card->SetInfo(KnightsBlade, -1, EnumWeaponDisplayMode::Normal, eShowType::INFO);
    EXPECT_EQ(card->ShownBadge(), -1);
    EXPECT_TRUE(Same(card->Sprite_WeaponPic->GetColor(), engine::Color::White()));
}

TEST_F(WeaponWidgetsTest, DisabledCardsAreGreyAndTintedWithoutTheWeaponsEffect)
{
    // 8000 + 7 gives weapon 8007, a unique one with a prefix, so the effect, the long name and the
    // ribbon all appear together.
    card->SetInfo(Dawnbreaker + 7, 1, EnumWeaponDisplayMode::Normal, eShowType::EQUIP);
    ASSERT_NE(card->WeaponEffect(), nullptr) << "a unique shape has an effect row";
    EXPECT_TRUE(card->WeaponEffect()->ActiveSelf());
    EXPECT_EQ(card->WeaponEffect()->Name(), "gui/uifx/fx_weapon_unique");
    EXPECT_TRUE(card->Label_name01->GetGameObject().ActiveSelf()) << "unique weapons use the long name";
    EXPECT_TRUE(card->Sprite_ribbon->Enabled());
    EXPECT_EQ(card->Sprite_ribbon->SpriteName(), "weribbon07");

    // The same weapon in another mode. Its effect object is kept and only switched off, so the
    // pointer can still be read, while the effect behind the card must remain.
    card->SetInfo(Dawnbreaker + 7, 1, EnumWeaponDisplayMode::Disabled, eShowType::EQUIP);
    EXPECT_FALSE(card->WeaponEffect()->ActiveSelf());
    EXPECT_GT(card->Sprite_WeaponPic->Desaturation(), 0.5f) << "the grey icon";
    EXPECT_TRUE(Same(card->Sprite_WeaponPic->GetColor(), WeaponCardHandler::DisabledTint));
    ASSERT_NE(card->CardBackEffect(), nullptr) << "the rarity back effect stays";
    EXPECT_EQ(card->CardBackEffect()->Name(), "gui/uifx/fx_weaponcard_04");
    EXPECT_EQ(card->Sprite_WeaponShadow->SpriteName(), "weapon_r3");

    // A rarity 2 weapon on the same card: the ribbon has to be switched off again, and the back
    // effect must change from 04 to 02 instead of being reused.
    card->SetInfo(KnightsBlade, 1, EnumWeaponDisplayMode::Enabled, eShowType::EQUIP);
    EXPECT_FALSE(card->Sprite_ribbon->Enabled()) << "no prefix, no ribbon";
    EXPECT_EQ(card->CardBackEffect()->Name(), "gui/uifx/fx_weaponcard_02") << "rebuilt for another rarity";
    EXPECT_TRUE(Same(card->Sprite_WeaponPic->GetColor(), WeaponCardHandler::EnabledTint));
}

TEST_F(WeaponWidgetsTest, AClickOpensTheDetailWithTheOwnedCountWhenTheShownOneIsTemporary)
{
    // Two are owned while the card shows 5. With IsTmpWeaponCount set the click must send the
    // owned 2, not the 5 on the card.
    Own(Tideglass, 2);
    card->SetInfo(Tideglass, 5, EnumWeaponDisplayMode::Normal, eShowType::EQUIP);
    card->IsTmpWeaponCount = true;
    card->OnClick();
    Run(2);
    ASSERT_TRUE(manager->PanelIsActive(ShowWeaponPram::PanelName));
    EXPECT_EQ(Opened().ItemId, Tideglass);
    EXPECT_EQ(Opened().count, 2);
    EXPECT_EQ(Opened().ShowType, eShowType::EQUIP);
    EXPECT_TRUE(Opened().useAnim);

    // Emptied so that has_value can only be true if a new opening takes place. The detail is still
    // active from the first click, which is what must block both widgets.
    detail->lastValue.reset();
    small->SetInfo(KnightsBlade, true);
    small->OnPress();
    card->OnClick();
    Run(1);
    EXPECT_FALSE(detail->lastValue.has_value()) << "nothing opens over the open detail";

    // Closing the detail lifts the block, and the same press on the small icon now opens it.
    manager->SetPanelActive(ShowWeaponPram::PanelName, false);
    Run(2);
    small->OnPress();
    Run(2);
    EXPECT_EQ(Opened().ItemId, KnightsBlade);
    EXPECT_EQ(Opened().count, 1) << "a small icon shows one copy, view only";
    EXPECT_EQ(Opened().ShowType, eShowType::INFO);
    EXPECT_FALSE(Opened().useAnim);
}

TEST_F(WeaponWidgetsTest, EmptyAndLockedSlotsShowTheirFramesWithoutPictureOrGem)
{
    ASSERT_NE(small, nullptr);
    small->SetInfo(Dawnbreaker + 1, true);
    EXPECT_EQ(small->Rarity(), 4);
    EXPECT_EQ(small->spFrame->SpriteName(), "weapon_frame_small_4");
    EXPECT_EQ(small->spGem->SpriteName(), "weapon_gem_4");
    ASSERT_NE(small->GemEffect(), nullptr);
    EXPECT_EQ(small->GemEffect()->Name(), "gui/uifx/fx_weaponsmall_04");

    // Id 0 stands for an empty slot. The icon was filled just before, so the picture, gem and name
    // must be cleared, and the true passed here must not make the slot enabled.
    small->SetInfo(0, true);
    EXPECT_EQ(small->spFrame->SpriteName(), "weapon_slot_empty");
    EXPECT_FALSE(small->spIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(small->spGem->GetGameObject().ActiveSelf());
    EXPECT_EQ(small->lbName->Text(), "");
    EXPECT_EQ(small->Rarity(), 0);
    EXPECT_FALSE(small->Enabled()) << "an empty slot is never enabled";

    // A negative id is a locked slot and differs from the empty one by its frame.
    small->SetInfo(-1, true);
    EXPECT_EQ(small->spFrame->SpriteName(), "weapon_slot_locked");
}

TEST_F(WeaponWidgetsTest, ShortOfMoneyDimsTheColourAndKeepsTheAlpha)
{
    small->SetInfo(KnightsBlade, true);
    // The alpha is set before the money state on purpose: if the dimming wrote a whole new colour,
    // the 0.5 would be lost. The colour must end at 0.45 with the alpha still 0.5.
    small->SetAlpha(0.5f);
    small->SetEnoughMoney(false);
    const engine::Color c = small->spFrame->GetColor();
    EXPECT_FLOAT_EQ(c.r, 0.45f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    small->isSelected(true);
    EXPECT_TRUE(small->isSelected());
    // Replaces the name that SetInfo took from the weapon's row.
    small->SetName("Borrowed");
    EXPECT_EQ(small->lbName->Text(), "Borrowed");
    EXPECT_FALSE(small->lbPrice->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace items_testing
