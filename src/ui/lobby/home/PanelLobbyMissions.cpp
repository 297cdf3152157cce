// The lobby home's mission list, its controls and the counters on the
// page's buttons.
#include "ui/lobby/home/PanelLobbyScreen.h"

#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/ui/UILabel.h"
#include "player/commerce/ManagerLoginBonusCard.h"
#include "player/profile/FunctionStateManager.h"
#include "player/social/ManagerActivity.h"
#include "player/social/ManagerChest.h"
#include "player/social/ManagerFriend.h"
#include "player/social/ManagerMail.h"
#include "player/social/SingleActivity.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "panels/PanelManager.h"
#include "panels/QxScrollView.h"
#include "panels/UISwitch.h"
#include "ui/lobby/home/MissionHandler.h"
#include "ui/lobby/home/ShowMissionItemDesc.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

const engine::Color CountdownColour(0.9f, 0.35f, 0.5f, 1.0f);
const engine::Color ResetCountColour(0.4f, 0.702f, 1.0f, 1.0f);

// Gives null for a missing object as well as for one without a label, so callers need a single
// check.
engine::UILabel* LabelOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* found = object.Get();
    return found ? found->GetComponentInChildren<engine::UILabel>(true) : nullptr;
}

// A counter: its number, shown only when not 0.
void Count(const engine::Ref<engine::GameObject>& badge, int count) {
    engine::GameObject* found = badge.Get();
    if (!found) return;
    found->SetActive(count != 0);
    if (engine::UILabel* label = LabelOf(badge)) label->SetText(std::to_string(count));
}

// The tab counters and the badges on the page's buttons both count through here, so they agree.
int Open(int post) { return ManagerActivity::Instance().GetCount(post, false); }

// Asks without showing anything, unlike Unlocked, which opens a message box; that makes it fit for
// redraws and the half-second refresh.
bool IsUnlocked(int function) { return FunctionStateManager::Instance().CheckFunctionState(function); }

} // namespace

// The hour part appears once there is a full hour: 125 gives 02:05 and 3725 gives 1:02:05.
// Negative input counts as 0 and gives 00:00.
std::string PanelLobbyScreen::LoginBonusCountdown(int seconds) {
    seconds = std::max(seconds, 0);
    const int hours = seconds / 3600;
    if (hours == 0) return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    return fmt::format("{}:{:02}:{:02}", hours, seconds / 60 % 60, seconds % 60);
}

// Keeps the hour part in place at two digits or more, so 125 gives 00:02:05 here.
std::string PanelLobbyScreen::ChestCountdown(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void PanelLobbyScreen::UpdateActivityList() {
    const int post = activityMode == eActivityMode::Daily      ? DailyPost
                     : activityMode == eActivityMode::Expert ? ExpertPost
                                                             : AchievementPost;
    ManagerActivity& board = ManagerActivity::Instance();
    std::vector<std::shared_ptr<SingleActivity>> list =
        _showMode == eShowMode::OnlyDoing ? board.GetImpactListPostType(post, false) : board.GetListPostType(post);
    // Pinned activities come first, then lower ids. With 9 pinned, the ids 5, 9, 2 are shown as 9,
    // 2, 5.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (a->isTop() != b->isTop()) return a->isTop();
        return a->ID < b->ID;
    });
    // The tip's row is found in the list as shown, sorted.
    const int tip = MissionTipID;
    int tipRow = -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->ID == tip) tipRow = int(i);
    // The new row is the one whose id was not in the list noted by BeforeReplaceActivity. With 11,
    // 12, 13 noted and 11, 13, 14 now, row 2 (id 14) is new. If several are new, the last one
    // wins.
    int newRow = -1;
    if (activityMode == eActivityMode::Expert && !recentActivitiesForReplace.empty()) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (std::find(recentActivitiesForReplace.begin(), recentActivitiesForReplace.end(), list[i]->ID) ==
                recentActivitiesForReplace.end())
                newRow = int(i);
    }
    // The list has to be stored before SetContent below, because the row callback reads its
    // activity from this member.
    activities = std::move(list);
    lastNewRow_ = newRow;
    const int count = int(activities.size());
    // The tip's row as a share of the list: row 6 of 12 scrolls to 0.5. No tip, the first row or
    // an empty list gives 0, and the test on count keeps the division away from 0.
    lastScrollFraction_ = count > 0 && tipRow > 0 ? float(tipRow) / float(count) : 0.0f;
    if (QxScrollView* view = scrollviewDaily.Get()) {
        engine::Ref<PanelLobbyScreen> self(this);
        // The tip and the new row are captured by value, since MissionTipID is reset at the end of
        // this method. The index is checked against the current list, which a later rebuild can
        // make shorter.
        view->SetContent(count, [self, tip, newRow](engine::Transform& item, int index) {
            PanelLobbyScreen* page = self.Get();
            MissionHandler* row = item.GetGameObject().GetComponent<MissionHandler>();
            if (!page || !row || index < 0 || index >= int(page->activities.size())) return;
            const SingleActivity& activity = *page->activities[std::size_t(index)];
            // Set on each fill, because the rows are pooled and a row may show another activity
            // than before.
            row->onBeforeReplaceActivity = [self](int id) {
                if (PanelLobbyScreen* shown = self.Get()) shown->BeforeReplaceActivity(id);
            };
            row->onReplaceFailed = [self] {
                if (PanelLobbyScreen* shown = self.Get()) shown->OnReplaceFailed();
            };
            row->SetInfo(activity);
            row->SetIndicator(activity.ID == tip);
            // With row 4 new, row 5 gets -1 and row 3 gets 1, so the two neighbours are told
            // opposite directions; the other rows get 0.
            if (newRow >= 0) row->MarkAsNewNeighborhood(index == newRow + 1 ? -1 : index == newRow - 1 ? 1 : 0);
            row->MarkAsNew(index == newRow);
        });
        view->SetDragAmount(0.0f, lastScrollFraction_, false);
    }
    // A tip counts for one rebuild; later ones mark no row and start at the top.
    MissionTipID = -1;
    // Kept while no new row has been found, so a rebuild that runs before the replacement arrives
    // does not lose the comparison.
    if (newRow >= 0) recentActivitiesForReplace.clear();
}

// Notes the ids of the whole list, the one about to go included, so that UpdateActivityList can
// tell the replacement from the rest. The id passed in is not needed for that.
void PanelLobbyScreen::BeforeReplaceActivity(int) {
    recentActivitiesForReplace.clear();
    for (const auto& activity : activities) recentActivitiesForReplace.push_back(activity->ID);
    QxScrollView* view = scrollviewDaily.Get();
    if (!view) return;
    // The delete buttons of the rows in use are hidden at once, because the noted ids describe a
    // single replacement. Pooled rows that are inactive are passed over.
    for (int i = 0; i < view->GetActualTransformCount(); ++i)
        if (engine::Transform* item = view->GetActualTransform(i))
            if (item->GetGameObject().ActiveSelf())
                if (MissionHandler* row = item->GetGameObject().GetComponent<MissionHandler>()) row->HideDeleteButton();
}

// Without forgetting the noted ids, the next activity to appear for another reason would be marked
// as the replacement. The rebuild then fills the rows afresh.
void PanelLobbyScreen::OnReplaceFailed() {
    recentActivitiesForReplace.clear();
    UpdateMissionList = true;
    MarkUIDirty();
}

// The parameter picks the list: 1 daily, 2 expert, 3 achievements; another value rebuilds the list
// already chosen. Pressing the entry that the indicator stands on does nothing.
void PanelLobbyScreen::OnMission(int parameter) {
    engine::GameObject* entry = parameter == 2 ? btnMissionExpert.Get() : parameter == 3 ? btnMissionAchievement.Get() : nullptr;
    if (Indicated(entry)) return;
    // Only notes the mode and asks for a redraw; OnPanelDirty sees UpdateMissionList and does the
    // rebuild.
    auto select = [this](eActivityMode mode) {
        activityMode = mode;
        UpdateMissionList = true;
        MarkUIDirty();
    };
    // A locked feature shows its unlock comment and keeps the list.
    auto locked = [](int function) { return !Unlocked(function); };
    switch (parameter) {
    case 3: select(eActivityMode::Achievement); break;
    case 2:
        // The numbers 33 and 32 are the same functions that decide in UpdateNoticeNum whether the
        // matching tab counter is visible.
        if (!locked(33)) select(eActivityMode::Expert);
        break;
    case 1:
        if (!locked(32)) select(eActivityMode::Daily);
        break;
    default:
        UpdateMissionList = true;
        MarkUIDirty();
        break;
    }
}

void PanelLobbyScreen::OnMissionShowMode() {
    engine::GameObject* button = btnShowAllMission.Get();
    if (!button) return;
    UISwitch* toggle = button->GetComponent<UISwitch>();
    if (!toggle) {
        Log::Error("Button " + button->Name() + " does not have UISwitch component.");
        return;
    }
    toggle->SetToggle(!toggle->Value());
    // Read back after the flip, so the mode follows the switch itself: on lists everything of the
    // post, off lists the result of GetImpactListPostType.
    _showMode = toggle->Value() ? eShowMode::All : eShowMode::OnlyDoing;
    UpdateMissionList = true;
    MarkUIDirty();
}

void PanelLobbyScreen::UpdateNoticeNum() {
    const struct {
        int post;
        int function;
    } badges[] = {{DailyPost, 32}, {ExpertPost, 33}, {AchievementPost, 0}};
    // The labels are matched by position: daily, expert, achievements. Function 0 means no lock
    // applies. Unlike Count, a counter of 0 stays visible here.
    for (std::size_t i = 0; i < lbmissionNotice.size() && i < std::size(badges); ++i) {
        engine::UILabel* label = lbmissionNotice[i].Get();
        if (!label) continue;
        label->SetText(std::to_string(Open(badges[i].post)));
        label->GetGameObject().SetActive(badges[i].function == 0 || IsUnlocked(badges[i].function));
    }
}

// Runs on each redraw and twice a second from coPeriodic, which keeps the countdown moving without
// a redraw.
void PanelLobbyScreen::UpdateEventNotice() {
    Count(mailNotice, ManagerMail::Instance().GetCount());
    Count(missionNotice, Open(DailyPost));
    if (engine::GameObject* news = newsNotice.Get()) news->SetActive(false);
    if (engine::GameObject* login = loginRewardNotice.Get()) {
        ManagerLoginBonusCard& bonus = ManagerLoginBonusCard::Instance();
        // The badge is hidden when more than two resets are counted and the bonus waits for its
        // start; with a count of 2 it stays.
        const bool waiting = bonus.GetResetCount() > 2 && bonus.State() == ManagerLoginBonusCard::eBonusState::WaitForStart;
        login->SetActive(IsUnlocked(FunctionStateManager::FUNCTION_TYPE_LOGIN_BONUS) && !waiting);
        if (engine::UILabel* label = LabelOf(loginRewardNotice)) {
            // A remaining time is shown as a countdown; at 0 the label gives the reset count
            // instead, in the other colour.
            if (const int reset = bonus.GetResetTime(); reset != 0) {
                label->SetText(LoginBonusCountdown(reset));
                label->SetColor(CountdownColour);
            } else {
                label->SetText(GetUIString(LoginBonusResetString, std::to_string(bonus.GetResetCount())));
                label->SetColor(ResetCountColour);
            }
        }
    }
    const int events = Open(DailyPost) + Open(ExpertPost);
    // The sum belongs to the home alone: with 2 daily and 3 expert missions it shows 5 there,
    // while other modes pass 0 and so hide it.
    Count(eventNotice, SubSceneHome::LobbyShowType() == SubSceneHome::LobbyType::Home ? events : 0);
}

void PanelLobbyScreen::UpdatePvpReward() {
    ManagerChest& chests = ManagerChest::Instance();
    if (engine::UILabel* held = lbPvpReward.Get()) held->SetText(std::to_string(chests.GetChestNum()));
    // The open and closed pictures take opposite states, so one of them is shown at a time.
    const bool open = chests.GetUnlockChestNum() > 0;
    if (engine::GameObject* shown = gpPvpRewardOpen.Get()) shown->SetActive(open);
    if (engine::GameObject* shown = gpPvpRewardClose.Get()) shown->SetActive(!open);
    if (engine::UILabel* time = lbPvpRewardTime.Get()) {
        const int left = chests.GetFirstChestTime();
        time->GetGameObject().SetActive(left > 0);
        if (left > 0) time->SetText(ChestCountdown(left));
    }
}

void PanelLobbyScreen::UpdateNotice() {
    engine::UILabel* label = lbFriendNotice.Get();
    if (!label) return;
    const int asking = int(ManagerFriend::Instance().InvitefriendList.size());
    label->GetGameObject().SetActive(asking != 0);
    label->SetText(std::to_string(asking));
}

// Finds the page by name instead of using a member, and gives up when the home is not active, so a
// late click on a reward opens nothing.
void PanelLobbyScreen::ShowMissionItemDescription(int rewardType, int rewardID, int rewardCount) {
    if (!PanelManager::Instance()->PanelIsActive(PanelName)) return;
    auto* page = PanelManager::Instance()->GetPanel<PanelLobbyScreen>(PanelName);
    if (ShowMissionItemDesc* popup = page ? page->showMissionItemDesc.Get() : nullptr)
        popup->SetInfo(rewardType, rewardID, rewardCount);
}

} // namespace game
