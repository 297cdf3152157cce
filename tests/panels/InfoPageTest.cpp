/*
 * Fills a paged info view through SetInfo and checks what each page shows. The fixture wires the
 * view's labels, menu, templates and buttons by hand under a recording panel, and RecordingCard
 * plays the reward card so that tests can read back what it was given. SetInfo makes the reward
 * and tutorial objects hidden; a menu click then shows those whose page number matches. Taps reach
 * a button only after frames have run, so the tests call Run between changing the scene and
 * touching it. The language mode is shared by the whole process and alters the card layout, so the
 * fixture sets it before and after each test.
 */
#include "PanelTestWorld.h"
#include "TutorialStandIn.h"

#include "core/QxCoroutine.h"
#include "engine/ui/UICloneable.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "panels/InfoPageHandler.h"
#include "panels/LayoutHelpers.h"
#include "panels/ListRowBases.h"
#include "panels/QxEventListener.h"
#include "panels/SelectMenuHandler.h"
#include "panels/WidgetNeighbours.h"

namespace {

using game::InfoPageHandler;
using game::RoutinePtr;
using game::Task;
using Reward = InfoPageHandler::Reward;
using Tutorial = InfoPageHandler::Tutorial;
using panel_testing::TutorialStandIn;

// A card that keeps what it is filled with; the page clones it for each reward.
class RecordingCard final : public game::IRewardItemHandler, public engine::UICloneable {
public:
    // The values land in the base class's fields, which the tests read back through RewardID() and
    // Size(). The last flag is ignored.
    bool SetInfo(int type, int id, int count, LayoutSize size, bool) override {
        rewardType_ = type;
        rewardID_ = id;
        rewardCount_ = count;
        size_ = size;
        return true;
    }
    void SetEventListener(bool) override {}
    void SetItemEnable(bool) override {}
    // Adds an empty card and copies no fields, so a clone carries reward data only after its own
    // SetInfo call.
    engine::Component* CloneOnto(engine::GameObject& object) const override { return object.AddComponent<RecordingCard>(); }
};

class InfoPageTest : public panel_testing::PanelTestWorld {
protected:
    InfoPageTest() {
        // In English SetInfo moves the cards, as a test below shows. BIG5 leaves the given
        // positions alone, so the other tests can compare them directly.
        game::LanguageState::SetLanguageMode(game::eLanguageMode::BIG5);
        host = MakePanel("Panel_adventure", {10});
        engine::GameObject* object = Child("info", &host->GetGameObject());
        object->AddComponent<engine::UIPanel>()->SetDepth(12);
        view = object->AddComponent<InfoPageHandler>();
        view->labelMainTitle = Child("title", object)->AddComponent<engine::UILabel>();
        view->labelSubTitle = Child("subtitle", object)->AddComponent<engine::UILabel>();
        view->labelContent = Child("content", object)->AddComponent<engine::UILabel>();
        view->background = Child("background", object)->AddComponent<engine::UITexture>();
        engine::GameObject* menuObject = Child("menu", object);
        auto* menu = menuObject->AddComponent<game::SelectMenuHandler>();
        engine::GameObject* entry = Child("entry", menuObject);
        entry->AddComponent<engine::UILabel>();
        // The menu entry, the card and the tutorial entry are templates. They stay inactive so
        // that they do not show beside the objects made from them.
        entry->SetActive(false);
        menu->template_ = entry;
        view->selectMenu = menu;
        engine::GameObject* card = Child("card", object);
        card->AddComponent<engine::UILabel>();
        card->AddComponent<RecordingCard>();
        card->SetActive(false);
        view->rewardTemplate = card;
        engine::GameObject* tutorial = Child("tutorial", object);
        auto* handler = tutorial->AddComponent<game::TutorialHandler>();
        handler->lbTitle = Child("title", tutorial)->AddComponent<engine::UILabel>();
        handler->btnReplay = MakeButton("replay", tutorial);
        tutorial->SetActive(false);
        view->tutorialTemplate = tutorial;
        // Placed at x 300, away from the other widgets at the centre, so that Tap(300.0f) hits
        // this button alone.
        view->btnBack = MakeButton("back", object, 300.0f);
        // The panel is shown only after every reference above is set, so the components start with
        // their widgets in place. The two frames let them start and let the button relays bind.
        host->SetActive(true);
        Run(2);
    }
    // The mode is static and would carry over into the next test, so it goes back to ENG.
    ~InfoPageTest() override { game::LanguageState::SetLanguageMode(game::eLanguageMode::ENG); }

    engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* made = engine::GameObject::Create(name, &parent->GetTransform());
        made->SetLayer(UILayer);
        return made;
    }
    std::vector<InfoPageHandler::Info> TwoPages() { return {{"Rules", "Beat the stage"}, {"Rewards", "Gold and runes"}}; }
    // Counts objects whose own active flag is set, whatever their parents' state; a null reference
    // counts as zero.
    int Shown(const std::vector<engine::Ref<engine::GameObject>>& objects) const {
        int count = 0;
        for (const auto& object : objects) count += object && object->ActiveSelf() ? 1 : 0;
        return count;
    }

    panel_testing::RecordingPanel* host = nullptr;
    InfoPageHandler* view = nullptr;
};

TEST_F(InfoPageTest, PagesShowTheirCardsAndEntriesAndAPageBeyondTheMenuNever) {
    // The fields are page, type, id, count, position, scale and an optional flag for a big card.
    // The third reward asks for page 3 although TwoPages() only gives pages 0 and 1.
    std::vector<Reward> rewards{{0, 1, 101, 3, {170, -100}, 0.8f}, {1, 2, 202, 1, {-170, -100}, 0.8f},
                                {3, 2, 303, 1, {0, 0}, 1.0f, true}};
    std::vector<Tutorial> tutorials{{1, 7, "Moving", "", {0, -300}, 1.0f}};
    view->SetInfo("Adventure", TwoPages(), &rewards, &tutorials);
    EXPECT_EQ(view->labelMainTitle->Text(), "Adventure");
    EXPECT_EQ(view->labelSubTitle->Text(), "Rules");
    EXPECT_EQ(view->selectMenu->itemObjs.size(), 2u);
    ASSERT_EQ(view->rewardObjs.size(), 3u);
    EXPECT_EQ(Shown(view->rewardObjs), 0) << "page 0 was shown before its cards were made";
    // SetInfo has already put page 0's text in the labels, but its cards appear only with this
    // click, now that they exist.
    view->selectMenu->OnItemClick(0);
    EXPECT_TRUE(view->rewardObjs[0]->ActiveSelf());
    EXPECT_FALSE(view->rewardObjs[1]->ActiveSelf());
    EXPECT_EQ(view->rewardObjs[0]->GetTransform().LocalPosition(), glm::vec3(170, -100, 0));
    EXPECT_FLOAT_EQ(view->rewardObjs[0]->GetTransform().LocalScale().x, 0.8f);
    EXPECT_EQ(view->rewardObjs[0]->GetComponent<game::IRewardItemHandler>()->RewardID(), 101);
    // The trailing true in the record arrives as LayoutSize::Big. The card is filled even though
    // its page cannot be reached.
    EXPECT_EQ(view->rewardObjs[2]->GetComponent<game::IRewardItemHandler>()->Size(), game::IRewardItemHandler::LayoutSize::Big);
    EXPECT_EQ(view->tutorialObjs[0]->GetComponent<game::TutorialHandler>()->lbTitle->Text(), "Moving");

    view->selectMenu->OnItemClick(1);  // the menu's second page
    EXPECT_EQ(view->labelContent->Text(), "Gold and runes");
    // Only the reward with page 1 is left: the click also hid reward 0, which the previous click
    // had shown.
    EXPECT_EQ(Shown(view->rewardObjs), 1);
    EXPECT_TRUE(view->rewardObjs[1]->ActiveSelf());
    EXPECT_TRUE(view->tutorialObjs[0]->ActiveSelf());
    view->selectMenu->OnItemClick(0);
    EXPECT_FALSE(view->rewardObjs[2]->ActiveSelf()) << "page 3 of 2 is never shown";
}

// An empty page list leaves the subtitle as it was, yet the rewards are still made. The null
// tutorial list is accepted as none.
TEST_F(InfoPageTest, NoPagesShowNothingKeepTheLabelsAndASecondCallReplacesTheObjects) {
    view->labelSubTitle->SetText("kept");
    std::vector<Reward> rewards{{0, 1, 101, 3, {0, 0}, 1.0f}};
    view->SetInfo("Empty", {}, &rewards, nullptr);
    EXPECT_EQ(view->labelSubTitle->Text(), "kept");
    ASSERT_EQ(view->rewardObjs.size(), 1u);
    EXPECT_FALSE(view->rewardObjs[0]->ActiveSelf()) << "made, hidden";
    // The raw pointer is kept to recognise the old object. No frame runs before the checks below,
    // so it can still be asked whether it is being destroyed.
    engine::GameObject* first = view->rewardObjs[0].Get();
    view->SetInfo("Again", TwoPages(), &rewards, nullptr);
    EXPECT_TRUE(first->IsDestroying());
    EXPECT_EQ(view->rewardObjs.size(), 1u);
    EXPECT_NE(view->rewardObjs[0].Get(), first);
}

// SetInfo writes the widened x back into the caller's vector. The small cards keep their sides,
// 170 becoming 190 and -170 becoming -190, while y goes from -100 to -247. The big card ends at
// (0, -494) instead of its given (40, 40).
TEST_F(InfoPageTest, EnglishWidensSmallCardsIntoTheCallersRecordsAndLowersTheCards) {
    game::LanguageState::SetLanguageMode(game::eLanguageMode::ENG);
    std::vector<Reward> rewards{{0, 1, 101, 3, {170, -100}, 1.0f}, {0, 1, 102, 3, {-170, -100}, 1.0f},
                                {0, 1, 103, 1, {40, 40}, 1.0f, true}};
    // The second round passes in records that the first has already changed. A fixed 20 added on
    // each call would drift from 190 to 210, so the same numbers must come out twice.
    for (int call = 0; call < 2; ++call) {
        view->SetInfo("Adventure", TwoPages(), &rewards, nullptr);
        EXPECT_EQ(view->rewardObjs[0]->GetTransform().LocalPosition(), glm::vec3(190, -247, 0)) << call;
        EXPECT_EQ(view->rewardObjs[1]->GetTransform().LocalPosition(), glm::vec3(-190, -247, 0)) << call;
        EXPECT_EQ(view->rewardObjs[2]->GetTransform().LocalPosition(), glm::vec3(0, -494, 0)) << call;
        EXPECT_FLOAT_EQ(rewards[0].position.x, 190.0f);
    }
}

TEST_F(InfoPageTest, ShowFadesInOverTheFramesBackgroundAndBackHides) {
    // Hidden first, so that the active flag below can only come from Show.
    view->GetGameObject().SetActive(false);
    game::PanelFrame::displaybackGround = 1;
    view->Show();
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    // Read before any frame has run: the view starts almost transparent, and the frames below
    // bring it to full alpha.
    EXPECT_FLOAT_EQ(view->panel->Alpha(), 0.01f);
    ASSERT_NE(view->background->MainTexture(), nullptr) << "gui/textures/background_02";
    Run(5);
    EXPECT_FLOAT_EQ(view->panel->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(view->background->GetTransform().LocalScale().x, 1.0f);
    Tap(300.0f);  // the back button
    Run(5);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    // The frame's background is the global scene's: one id, one table.
    EXPECT_EQ(game::LobbyBackground::displaybackGround, 1);
    EXPECT_EQ(game::PanelFrame::GetBackGroundName(), "gui/textures/background_02");
    // The number in the name is the index plus one, in two digits: 1 gives 02 and 9 gives 10. An
    // index of 12 falls back to 01.
    EXPECT_EQ(game::PanelFrame::GetBackGroundName(9), "gui/textures/background_10");
    EXPECT_EQ(game::PanelFrame::GetBackGroundName(12), "gui/textures/background_01");
}

TEST_F(InfoPageTest, AReplayButtonPlaysItsTutorialAndIdZeroDoesNothing) {
    auto* tutorial = MakePanel<TutorialStandIn>("Panel_tutorial", {50});
    auto* profile = MakePanel("Panel_Playerinfo", {20});
    profile->SetActive(true);
    // Starts in REPLAY so that the change to Rank checked at the end is visible.
    game::PanelPlayerInfo::PlayerInfoMode(game::PanelPlayerInfo::ePlayerInfoMode::REPLAY);
    // Both entries belong to page 0 and sit on the same spot, (0, -300), which is why they cannot
    // both be tested by touch.
    std::vector<Tutorial> tutorials{{0, 0, "None", "", {0, -300}, 1.0f}, {0, 5, "Five", "", {0, -300}, 1.0f}};
    view->SetInfo("Help", TwoPages(), nullptr, &tutorials);
    Run(2);
    engine::GameObject* zero = view->tutorialObjs[0]->GetComponent<game::TutorialHandler>()->btnReplay.Get();
    ASSERT_NE(zero, nullptr);
    // Runs the button's routine directly, because a tap at this spot could reach either entry.
    manager->CoroutineWorker().AddParalleledTask(RoutinePtr(view->onPlayTutorial(*zero)));
    Run(3);
    EXPECT_TRUE(view->GetGameObject().ActiveSelf()) << "id 0: not even hidden";
    EXPECT_TRUE(tutorial->played.empty());
    // Shows both entries of page 0; the next line hides the one with id 0 so that the touch lands
    // on tutorial 5.
    view->selectMenu->OnItemClick(0);
    view->tutorialObjs[0]->SetActive(false);
    Run(1);  // the shown replay button's relay binds to the panel
    // Taken just before the touch, so that a higher count afterwards comes from the replay and not
    // from the setup.
    const int dirty = profile->dirtyCount;
    // The entry of tutorial 5 sits at y -300, its replay button at the entry's centre.
    camera->TouchDown(3, ScreenPoint(0.0f) + glm::vec2(0.0f, -300.0f * uiRoot->PixelScale()));
    // Releasing at the point of the press makes it a click. The -300 is in UI units and is
    // multiplied by PixelScale to become a screen offset.
    camera->TouchUp(3, ScreenPoint(0.0f) + glm::vec2(0.0f, -300.0f * uiRoot->PixelScale()));
    Run(5);
    EXPECT_EQ(tutorial->played, std::vector<int>{5});
    EXPECT_EQ(game::PanelPlayerInfo::PlayerInfoMode(), game::PanelPlayerInfo::ePlayerInfoMode::Rank);
    EXPECT_GT(profile->dirtyCount, dirty);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf()) << "the view hid itself";
}

} // namespace
