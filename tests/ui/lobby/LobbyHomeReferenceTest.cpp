// The lobby home at its design size, drawn headless against its reference
// picture: the frame's banner and bar, the carousel and the Home menu; and
// the quests mode's mission list.

#include "ui/lobby/home/PanelLobbyScreen.h"

#include "ui/lobby/scene/LobbyTestWorld.h"

#include "core/ClientPrefs.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "player/equip/ManagerHero.h"
#include "player/social/ManagerActivity.h"
#include "player/social/SingleActivity.h"
#include "support/ReferenceImage.h"
#include "support/WidgetBox.h"
#include "ui/lobby/home/HeroScroll.h"
#include "ui/social/PanelMail.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "panels/QxScrollView.h"
#include "engine/ui/UITap.h"
#include "engine/ui/UIWidget.h"

#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using LobbyType = SubSceneHome::LobbyType;

// Brings the home page to rest with a known player and three missions. The tests then either
// compare the drawn pixels with a picture or measure the boxes of the page's parts against each
// other.
class LobbyHomeReferenceTest : public LobbyTestWorld {
protected:
    void SetUp() override {
        HomePicturePlayer();
        ManagerActivity& board = ManagerActivity::Instance();
        board.Clear();
        // The ids go in out of order, and each mission has 1 of id + 1 done: id 3 is "Win 4
        // battles" at 1 of 4, id 1 is "Win 2 battles" at 1 of 2. Only id 2 has Impact set.
        for (int id : {3, 1, 2}) {
            auto activity = std::make_shared<SingleActivity>(id);
            activity->Post = 2;
            activity->InActivityTime = true;
            activity->Title = "Win " + std::to_string(id + 1) + " battles";
            activity->Comment = "Any mode counts";
            activity->IfNum = id + 1;
            activity->MatchNum = 1;
            activity->Impact = id == 2;
            board.AddItem(activity);
        }
        // A static value, so it is set here rather than left to whatever an earlier test chose.
        PanelLobby::activityMode = PanelLobby::eActivityMode::Expert;
        device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
        ASSERT_TRUE(device);
        renderer = std::make_unique<engine::RenderSystem>(*device);
        renderer->Attach(engine);
        EnterLobby();
        page = Panels().GetPanel<PanelLobbyScreen>(PanelLobby::PanelName);
        ASSERT_NE(page, nullptr);
        // The carousel must be still as well as the worker done, or the picture would depend on
        // how far the ring had turned.
        ASSERT_TRUE(RunUntil([this] { return page->GetWorker().isDone() && !page->HeroScroller->IsSwipeing(); }, 600));
    }
    void TearDown() override {
        // The renderer is null when SetUp failed before making it. The activity board is a
        // singleton, so its missions are cleared for the next test.
        if (renderer) renderer->Detach();
        ManagerActivity::Instance().Clear();
    }

    // The renderer refers to the device, so the device is declared first and destroyed last.
    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::RenderSystem> renderer;
    PanelLobbyScreen* page = nullptr;
};

TEST_F(LobbyHomeReferenceTest, TheHomePageMatchesItsReference) {
    Run(45);
    testing_support::ExpectMatchesReference(device->ReadPixels(), "lobby_home");
}

TEST_F(LobbyHomeReferenceTest, TheQuestsModeMatchesItsReference) {
    SubSceneHome::SetLobbyShowType(LobbyType::System);
    // The page is already open when the mode changes, so it is marked dirty by hand before the
    // frames that let it settle.
    page->MarkUIDirty();
    Run(45);
    testing_support::ExpectMatchesReference(device->ReadPixels(), "lobby_home_quests");
}

using testing_support::WidgetBox;

// The drawn box of an object's widget, in world units.
WidgetBox BoxOf(const engine::GameObject& object) {
    // A missing widget is recorded with EXPECT, since a gtest ASSERT cannot be used in a function
    // that returns a value. The test goes on with a default box, so the failure is reported under
    // the object's name and nothing null is read.
    const auto* widget = object.GetComponent<engine::UIWidget>();
    EXPECT_NE(widget, nullptr) << object.Name();
    return widget ? WidgetBox::Of(*widget) : WidgetBox{};
}

// The login bonus countdown hangs under the VIP button; the chest button
// below it, with its chest count and lock mark, stays clear of it, so that
// neither covers the other's text when both show.
TEST_F(LobbyHomeReferenceTest, TheVipCountdownLiesClearOfTheChestButtonAndItsMarks) {
    ASSERT_NE(page->loginRewardNotice.Get(), nullptr);
    const WidgetBox countdown = BoxOf(*page->loginRewardNotice);
    const engine::UILabel* count = page->lbPvpReward.Get();
    // A missing label stays null in the array instead of being dereferenced, so the loop's
    // ASSERT_NE reports it like the other parts.
    const engine::GameObject* chests[] = {page->btnPvpReward.Get(), count ? &count->GetGameObject() : nullptr,
                                          page->gpPvpRewardOpen.Get(), page->gpPvpRewardClose.Get()};
    for (const engine::GameObject* part : chests) {
        ASSERT_NE(part, nullptr);
        EXPECT_FALSE(countdown.Overlaps(BoxOf(*part))) << part->Name() << " lies under the VIP countdown";
    }
    // The checks above mean something only if the countdown has a width; a box without one could
    // pass them by covering nothing.
    EXPECT_GT(countdown.right - countdown.left, 0.0f) << "the countdown's box is measured";
}

// The box of an object's clipping panel, in world units.
WidgetBox ClipOf(const engine::GameObject& object) {
    // A scroll list is measured by its clipping panel and not by its rows, which may reach beyond
    // what is shown.
    const auto* panel = object.GetComponent<engine::UIPanel>();
    EXPECT_NE(panel, nullptr) << object.Name();
    return panel ? WidgetBox::Around(panel->WorldCorners()) : WidgetBox{};
}

// Searches depth first and returns the first match, or null. The root itself is not compared, and
// a match deep under the first child wins over a direct second child. Where a name might occur
// twice, search from a narrower root, as the tests do with "BannerBottom" before "band".
const engine::GameObject* Named(const engine::GameObject& root, std::string_view name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        const engine::GameObject* child = root.ChildAt(i);
        if (child->Name() == name) return child;
        if (const engine::GameObject* found = Named(*child, name)) return found;
    }
    return nullptr;
}

// Walks up the parents, counting the object itself as within. A null object gives false, so a tap
// that reaches nothing fails its check.
bool IsWithin(const engine::GameObject* object, const engine::GameObject& root) {
    for (; object; object = object->Parent())
        if (object == &root) return true;
    return false;
}

// The quests page: the menu's backdrop, open at its height for the page,
// ends above the mission list; the title, its daily count and the "All"
// switch stand clear of the backdrop and of the list; the list ends above
// the frame's bottom bar, and a tap on each row it shows reaches that row.
TEST_F(LobbyHomeReferenceTest, TheQuestsPageListsItsMissionsClearOfTheMenuAndEachShownRowTakesItsTap) {
    SubSceneHome::SetLobbyShowType(LobbyType::System);
    page->MarkUIDirty();
    Run(45);
    ASSERT_NE(page->spriteMenu.Get(), nullptr);
    ASSERT_NE(page->scrollviewDaily.Get(), nullptr);
    ASSERT_TRUE(page->PanelMission.Get() && page->PanelMission->ActiveInHierarchy());
    const WidgetBox backdrop = BoxOf(*page->spriteMenu);
    // A closed or flat backdrop would clear the list trivially, so its height is checked before
    // the overlaps.
    ASSERT_GT(backdrop.top - backdrop.bottom, 300.0f) << "the menu is open";
    engine::GameObject& list = page->scrollviewDaily->GetGameObject();
    const WidgetBox shown = ClipOf(list);
    EXPECT_FALSE(backdrop.Overlaps(shown)) << "the backdrop lies over the list";

    const auto* frame = Panels().GetPanel(PanelFrame::PanelName);
    ASSERT_NE(frame, nullptr);
    const engine::GameObject* bottom = Named(frame->GetGameObject(), "BannerBottom");
    ASSERT_NE(bottom, nullptr);
    const engine::GameObject* band = Named(*bottom, "band");
    ASSERT_NE(band, nullptr);
    EXPECT_FALSE(BoxOf(*band).Overlaps(shown)) << "the list runs under the bottom bar";

    const engine::GameObject* title = Named(*page->PanelMission, "title");
    ASSERT_NE(title, nullptr);
    ASSERT_FALSE(page->lbmissionNotice.empty());
    ASSERT_NE(page->lbmissionNotice[0].Get(), nullptr);
    const engine::GameObject* heads[] = {title, &page->lbmissionNotice[0]->GetGameObject(),
                                         page->btnShowAllMission.Get()};
    for (std::size_t i = 0; i < std::size(heads); ++i) {
        ASSERT_NE(heads[i], nullptr);
        const WidgetBox head = BoxOf(*heads[i]);
        EXPECT_FALSE(backdrop.Overlaps(head)) << heads[i]->Name() << " lies under the backdrop";
        EXPECT_FALSE(shown.Overlaps(head)) << heads[i]->Name() << " lies over the list";
        // Starting at i + 1 compares each pair once: of three heads, 0 with 1, 0 with 2 and 1 with
        // 2.
        for (std::size_t j = i + 1; j < std::size(heads); ++j)
            EXPECT_FALSE(head.Overlaps(BoxOf(*heads[j]))) << heads[i]->Name() << " meets " << heads[j]->Name();
    }

    // The current entry's indicator frames it from behind, clear of the
    // mode button above and of the next entry.
    const engine::GameObject* indicator = page->selectIndicator.Get();
    const engine::GameObject* current = page->CurIndication();
    ASSERT_TRUE(indicator && indicator->ActiveInHierarchy());
    ASSERT_NE(current, nullptr);
    // The indicator has to hang directly under the current entry; the box and depth checks below
    // compare the two.
    ASSERT_EQ(indicator->Parent(), current);
    const WidgetBox around = BoxOf(*indicator), entry = BoxOf(*current);
    EXPECT_TRUE(around.left < entry.left && around.right > entry.right && around.bottom < entry.bottom &&
                around.top > entry.top)
        << "the indicator frames its entry";
    EXPECT_LT(indicator->GetComponent<engine::UIWidget>()->Depth(), current->GetComponent<engine::UIWidget>()->Depth())
        << "drawn behind the entry's button and label";
    for (const engine::GameObject* other : {page->btnMenuEvent.Get(), page->btnMissionAchievement.Get()}) {
        ASSERT_NE(other, nullptr);
        EXPECT_FALSE(around.Overlaps(BoxOf(*other))) << "the indicator meets " << other->Name();
    }

    int tapped = 0;
    for (int i = 0; i < page->scrollviewDaily->GetActualTransformCount(); ++i) {
        const engine::GameObject& row = page->scrollviewDaily->GetActualTransform(i)->GetGameObject();
        if (!row.ActiveInHierarchy()) continue;
        const WidgetBox box = BoxOf(row);
        const float middle = (box.bottom + box.top) * 0.5f;
        // Rows whose middle is scrolled out of the clip are skipped, as a tap there could not land
        // on them. With a clip from 0 to 300, a row from 240 to 340 has its middle at 290 and is
        // tested; one from 280 to 340 has it at 310 and is not.
        if (middle < shown.bottom || middle > shown.top) continue;
        const std::optional<glm::vec2> centre = engine::UITap::DrawnCentre(row);
        ASSERT_TRUE(centre) << row.Name();
        // The tap may land on a child of the row, so any object inside the row counts as reaching
        // it.
        EXPECT_TRUE(IsWithin(engine::UITap::Reached(*centre), row)) << row.Name() << " does not take its tap";
        // The row's delete mark stands clear of its reward.
        const engine::GameObject* remove = Named(row, "btnDelete");
        const engine::GameObject* reward = Named(row, "reward");
        ASSERT_TRUE(remove && reward);
        EXPECT_FALSE(BoxOf(*remove).Overlaps(BoxOf(*reward))) << row.Name() << ": the delete mark lies over the reward";
        EXPECT_LE(BoxOf(*remove).right, shown.right) << row.Name() << ": the delete mark is cut";
        ++tapped;
    }
    // Without this count, a list that showed no row would skip the whole loop and pass. The board
    // holds three missions, of which two must be in view.
    EXPECT_GE(tapped, 2) << "the list shows two rows at least";
}

// The mailbox, opened from the bottom bar, ends above the bar: the bar's
// buttons and their labels ("Mail" among them) show whole under it, and the
// page's list and its "Take all" button lie inside the page.
TEST_F(LobbyHomeReferenceTest, TheMailboxEndsAboveTheBottomBarWithItsListAndButtonInside) {
    lobby->SwitchSubScene("mail", {}, false, true);
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "mail" && Active(PanelMail::PanelName); }));
    Run(45);
    const auto* mail = Panels().GetPanel<PanelMail>(PanelMail::PanelName);
    ASSERT_NE(mail, nullptr);
    // The other boxes are measured against this backdrop. Its box is named page, which hides the
    // fixture's member of that name for the rest of the test.
    const engine::GameObject* backdrop = Named(mail->GetGameObject(), "page");
    ASSERT_TRUE(backdrop && backdrop->ActiveInHierarchy());
    const WidgetBox page = BoxOf(*backdrop);

    const auto* frame = Panels().GetPanel(PanelFrame::PanelName);
    ASSERT_TRUE(frame && frame->GetGameObject().ActiveInHierarchy()) << "the bar shows beside the mailbox";
    const engine::GameObject* bottom = Named(frame->GetGameObject(), "BannerBottom");
    ASSERT_NE(bottom, nullptr);
    const engine::GameObject* band = Named(*bottom, "band");
    ASSERT_NE(band, nullptr);
    EXPECT_FALSE(page.Overlaps(BoxOf(*band))) << "the mailbox lies over the bottom bar";
    int labels = 0;
    // Looks for btnCmd0 to btnCmd7. A button that is absent or inactive is passed over, and the
    // count after the loop keeps that from hiding an empty bar.
    for (int i = 0; i < 8; ++i) {
        const engine::GameObject* button = Named(*bottom, "btnCmd" + std::to_string(i));
        if (!button || !button->ActiveInHierarchy()) continue;
        const engine::GameObject* label = Named(*button, "label");
        ASSERT_NE(label, nullptr) << button->Name();
        EXPECT_FALSE(page.Overlaps(BoxOf(*button))) << button->Name() << " lies under the mailbox";
        EXPECT_FALSE(page.Overlaps(BoxOf(*label))) << button->Name() << "'s label is cut by the mailbox";
        ++labels;
    }
    EXPECT_GE(labels, 5) << "the bar shows its buttons";

    ASSERT_NE(mail->MailScrollView.Get(), nullptr);
    ASSERT_NE(mail->btnALLReceive.Get(), nullptr);
    const WidgetBox shown = ClipOf(mail->MailScrollView->GetGameObject());
    const WidgetBox take = BoxOf(*mail->btnALLReceive);
    // Touching edges count as inside, so a list exactly as wide as the page passes.
    for (const WidgetBox& inside : {shown, take})
        EXPECT_TRUE(inside.left >= page.left && inside.right <= page.right && inside.bottom >= page.bottom &&
                    inside.top <= page.top)
            << "the list and the Take all button lie inside the page";
    EXPECT_FALSE(shown.Overlaps(take)) << "the list runs under the Take all button";
    // The back button and the title must both stay clear of the list; a title that is not found
    // comes back null and stops the test in the loop.
    const engine::GameObject* heads[] = {mail->btnBack.Get(), Named(*backdrop, "title")};
    for (const engine::GameObject* head : heads) {
        ASSERT_NE(head, nullptr);
        EXPECT_FALSE(shown.Overlaps(BoxOf(*head))) << "the list runs under " << head->Name();
    }
}

} // namespace
} // namespace game
