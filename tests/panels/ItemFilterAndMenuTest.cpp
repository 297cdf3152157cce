/*
 * Tests two widgets that turn taps into choices: a filter bar, which keeps its selection as a
 * 64-bit mask plus the last index, and a menu, which builds its entries from a list and animates
 * them into place. On the bar a tap changes the switch and the mask and then fires the callbacks,
 * while the setters move the switches silently. Both fixtures wire the widget first, then show the
 * panel and run two frames, because taps work only once the buttons have started and bound.
 */
#include "PanelTestWorld.h"

#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "panels/ItemFilter.h"
#include "panels/SelectMenuHandler.h"
#include "panels/UISwitch.h"

namespace {

using game::ItemFilter;
using game::SelectMenuHandler;
using game::UISwitch;

class ItemFilterTest : public panel_testing::PanelTestWorld {
protected:
    // A shown panel with a bar of `count` switches, 110 units apart from x -300.
    ItemFilter* MakeBar(int count) {
        panel = MakePanel("Panel_weapons", {10});
        filter = panel->GetGameObject().AddComponent<ItemFilter>();
        for (int i = 0; i < count; ++i) {
            engine::GameObject* button = MakeButton("filter" + std::to_string(i), &panel->GetGameObject(), X(i));
            auto* toggle = button->AddComponent<UISwitch>();
            toggle->sprite = button->GetComponent<engine::UISprite>();
            filter->switches.emplace_back(toggle);
        }
        // Both callbacks append to one list, so a test can check their order as well as their
        // arguments.
        filter->onSelect = [this](ItemFilter& bar, int index) {
            EXPECT_EQ(&bar, filter);
            calls.push_back("select " + std::to_string(index));
        };
        filter->onMultiSelect = [this](ItemFilter&, int index, std::uint64_t mask) {
            calls.push_back("multi " + std::to_string(index) + " " + std::to_string(mask));
        };
        // Shown last, so that the bar starts with its switches and callbacks already in place.
        panel->SetActive(true);
        Run(2);
        return filter;
    }
    // Six positions, then the row repeats: index 2 is at -80, and index 6 is back at -300 on top
    // of index 0. With more than six switches a tap is ambiguous, so the large bar is driven by
    // calls.
    static float X(int i) { return -300.0f + 110.0f * float(i % 6); }
    // Reads the switch itself and not the mask, so a test can tell whether the two agree.
    bool On(int i) const { return filter->switches[std::size_t(i)]->Value(); }

    panel_testing::RecordingPanel* panel = nullptr;
    ItemFilter* filter = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ItemFilterTest, ClickingASwitchTwiceSetsAndClearsItsBitAndReportsItsIndex) {
    MakeBar(5);
    Tap(X(2));
    EXPECT_EQ(filter->Flags(), 4u);
    EXPECT_TRUE(On(2));
    Tap(X(2));
    EXPECT_EQ(filter->Flags(), 0u);
    EXPECT_FALSE(On(2));
    // Each tap reports the new mask first (bit 2 is 4, then 0) and the index second. The index
    // stays 2 even after the switch has been turned off.
    EXPECT_EQ(calls, (std::vector<std::string>{"multi 2 4", "select 2", "multi 2 0", "select 2"}));
    EXPECT_EQ(filter->Index(), 2);
}

TEST_F(ItemFilterTest, SettingIndexOrFlagsMovesTheSwitchesWithoutCallbacks) {
    MakeBar(5);
    // Binary 1010 has bits 1 and 3 set, so the second and fourth switches turn on.
    filter->SetFlags(0b1010);
    EXPECT_EQ(std::vector<bool>({On(0), On(1), On(2), On(3), On(4)}),
              std::vector<bool>({false, true, false, true, false}));
    // Five switches take indices 0 to 4. An index outside them becomes -1 and also clears the
    // flags set above, which turns switch 1 off again.
    filter->SetIndex(5);  // outside the bar
    EXPECT_EQ(filter->Index(), -1);
    EXPECT_EQ(filter->Flags(), 0u);
    EXPECT_FALSE(On(1));
    filter->AddSelection(4);
    EXPECT_TRUE(filter->IsSelected(4));
    filter->RemoveSelection(4);
    EXPECT_FALSE(filter->IsSelected(4));
    // The mask has bits 0 to 63, and shifting a 64-bit value by 70 is undefined in C++, so such an
    // index must be turned away before it becomes a bit.
    filter->SetSelection(70, true);  // no such bit
    EXPECT_EQ(filter->Flags(), 0u);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ItemFilterTest, SixtyFourSwitchesUseEveryBitAndNoMore) {
    MakeBar(66);
    filter->SelectItem(63, false);
    // The one has to be 64 bits wide before the shift; a plain int cannot be shifted by 63.
    EXPECT_EQ(filter->Flags(), std::uint64_t{1} << 63);
    EXPECT_TRUE(On(63));
    // A second selection adds its bit to the mask and leaves bit 63 set.
    filter->SelectItem(40, false);
    EXPECT_TRUE(filter->IsSelected(40));
    EXPECT_EQ(filter->Flags(), (std::uint64_t{1} << 63) | (std::uint64_t{1} << 40));
    // A switch exists at index 64 but has no bit. Selecting it counts as outside the bar: the
    // index becomes -1 and both earlier bits are cleared.
    filter->SelectItem(64, false);  // the 65th does not take part
    EXPECT_EQ(filter->Index(), -1);
    EXPECT_EQ(filter->Flags(), 0u);
}

TEST_F(ItemFilterTest, TheSearchTextReachesTheScreenAndAnEmptyOneShowsTheTip) {
    panel = MakePanel("Panel_runes", {10});
    filter = panel->GetGameObject().AddComponent<ItemFilter>();
    auto* input = engine::GameObject::Create("search", &panel->GetGameObject().GetTransform())->AddComponent<engine::UIInput>();
    engine::GameObject* tip = engine::GameObject::Create("tip", &panel->GetGameObject().GetTransform());
    filter->searchInput = input;
    filter->searchInputBlankTip = tip;
    std::vector<std::string> texts;
    filter->onChangeSearchText = [&](ItemFilter&, const std::string& text) { texts.push_back(text); };
    panel->SetActive(true);
    Run(2);
    input->SetValue("sword");
    EXPECT_FALSE(tip->ActiveSelf());
    input->SetValue("");
    EXPECT_TRUE(tip->ActiveSelf());
    // Stops the test here if nothing was reported, since front() and back() on an empty vector are
    // undefined. Only the first and last texts are checked, so further reports in between would be
    // accepted.
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "sword");
    EXPECT_EQ(texts.back(), "");
}

class SelectMenuTest : public panel_testing::PanelTestWorld {
protected:
    SelectMenuHandler* MakeMenu() {
        panel = MakePanel("Panel_info", {10});
        engine::GameObject* object = engine::GameObject::Create("menu", &panel->GetGameObject().GetTransform());
        object->SetLayer(UILayer);
        menu = object->AddComponent<SelectMenuHandler>();
        engine::GameObject* entry = MakeButton("entry", object);
        // The template stays hidden; the menu shows the entries it makes from it.
        entry->SetActive(false);
        entry->AddComponent<engine::UILabel>();
        engine::GameObject* mark = engine::GameObject::Create("mark", &entry->GetTransform());
        mark->AddComponent<engine::UISprite>();
        entry->GetComponent<engine::UISprite>()->SetCollider(true);
        menu->template_ = entry;
        menu->indicator = &engine::GameObject::Create("indicator", &object->GetTransform())->GetTransform();
        menu->background = &engine::GameObject::Create("background", &object->GetTransform())->GetTransform();
        panel->SetActive(true);
        Run(2);
        return menu;
    }
    glm::vec3 Position(int entry) const { return menu->itemObjs[std::size_t(entry)]->GetTransform().LocalPosition(); }

    panel_testing::RecordingPanel* panel = nullptr;
    SelectMenuHandler* menu = nullptr;
};

TEST_F(SelectMenuTest, ThreeEntriesSlideInOneAfterAnotherUnderAStretchingBackground) {
    MakeMenu();
    std::vector<int> chosen;
    // The third entry has no action, which the menu must accept.
    menu->SetItems({{"Rules", [&] { chosen.push_back(0); }}, {"Rewards", [&] { chosen.push_back(1); }}, {"Tips", nullptr}});
    EXPECT_FLOAT_EQ(menu->bgHeight, 1.1f);
    ASSERT_EQ(menu->itemObjs.size(), 3u);
    EXPECT_EQ(menu->itemObjs[1]->GetComponent<engine::UILabel>()->Text(), "Rewards");
    // Entries start 190 units to the right in their final row; the third row is at 2 * -95 = -190.
    EXPECT_EQ(Position(2), glm::vec3(190.0f, -190.0f, 0.0f));
    EXPECT_EQ(menu->background->LocalScale().y, 0.0f);
    EXPECT_EQ(menu->indicator->LocalPosition(), glm::vec3(284.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(menu->itemObjs[0]->GetTransform().LocalScale().x, 1.1f);
    // Nine frames make 0.3 s, so a frame lasts 1/30 s. The starts are staggered: the second entry
    // is already moving while the third is still at 190.
    Run(9);  // 0.3 s: the third has just started
    EXPECT_FLOAT_EQ(Position(2).x, 190.0f);
    EXPECT_LT(Position(1).x, 190.0f);
    Run(30);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Position(i), glm::vec3(0.0f, -95.0f * float(i), 0.0f)) << i;
    EXPECT_FLOAT_EQ(menu->background->LocalScale().y, 1.1f);
    EXPECT_EQ(menu->indicator->LocalPosition(), glm::vec3(0.0f));

    Tap(0.0f);  // the first entry sits at the panel's centre now
    // The first entry had the chosen scale of 1.1 straight after SetItems, yet the list holds a
    // single 0: highlighting and tap together ran the action once.
    EXPECT_EQ(chosen, std::vector<int>{0});
    EXPECT_EQ(menu->itemObjs[0]->GetComponentInChildren<engine::UISprite>()->GetColor(), engine::Color::White());
    EXPECT_EQ(menu->itemObjs[1]->GetComponent<engine::UILabel>()->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    menu->OnItemClick(1);
    EXPECT_EQ(chosen, (std::vector<int>{0, 1}));
    EXPECT_EQ(menu->itemObjs[0]->GetTransform().LocalScale(), glm::vec3(1.0f));
    // The indicator slides instead of jumping, so it needs these frames to reach the second row at
    // -95.
    Run(10);
    EXPECT_FLOAT_EQ(menu->indicator->LocalPosition().y, -95.0f);
}

TEST_F(SelectMenuTest, AnEntryWithoutAnActionDoesNothingAndANewListReplacesTheOld) {
    MakeMenu();
    menu->SetItems({{"Only", nullptr}});
    Run(30);
    // Taps the entry that is already chosen; it must keep its enlarged scale.
    Tap(0.0f);
    EXPECT_FLOAT_EQ(menu->itemObjs[0]->GetTransform().LocalScale().x, 1.1f) << "not turned off by a click";
    engine::GameObject* old = menu->itemObjs[0].Get();
    menu->SetItems({{"A", nullptr}, {"B", nullptr}});
    EXPECT_TRUE(old->IsDestroying());
    EXPECT_EQ(menu->itemObjs.size(), 2u);
    // The background height follows the number of entries: 0.9 for two, against 1.1 for three.
    EXPECT_FLOAT_EQ(menu->bgHeight, 0.9f);
}

} // namespace
