#include "ui/lobby/scene/LobbyScreens.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "engine/ui/UILabel.h"
#include "net/FlashAsyncRequest.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchPlayer.h"
#include "panels/WidgetNeighbours.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <tuple>

namespace game {

namespace {

void MarkDirty(const char* name) {
    if (PanelManager::IsTouched()) PanelManager::Instance()->MarkPanelDirty(name);
}

// The whole text must be one int: "12" and "-3" parse, while "", "+3", "12a" and a number too
// large for int give nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

void PanelFrameModes::BackHomeMode() { PanelFrame::BackHomeMode(); }

// Steps back at once, then lets a routine on the frame's worker set the mode again from the page
// that is really active.
void PanelFrameModes::BackPreviousMode() {
    PanelFrame::BackPreviousMode();
    if (!PanelManager::IsTouched()) return;
    // The check runs on the frame; a frame not loaded keeps None.
    if (PanelBase* frame = PanelManager::Instance()->GetPanel(PanelFrame::PanelName))
        frame->GetWorker() + RoutinePtr(CheckCurrentMode());
}

Task PanelFrameModes::CheckCurrentMode() {
    using Mode = PanelFrame::eFrameMode;
    // The wait gives the page switch time to take effect, since a panel asked for becomes active a
    // frame later. The match state below is read after it too.
    co_yield nullptr;
    co_yield nullptr;
    PanelManager& panels = *PanelManager::Instance();
    struct Page {
        const char* panel;
        std::optional<Mode> mode;
    };
    const bool matchUnderWay = ManagerMatch::Instance()->isBattleState();
    // Order decides: the first active panel wins, so with Panel_lobby and Panel_hero both active
    // the mode is Home. An empty mode leaves the frame's mode as it is, while None is applied when
    // no listed panel is active.
    const Page pages[] = {
        {"Panel_lobby", Mode::Home},
        {"Panel_hero", Mode::Hero},
        {"Panel_weapon", Mode::Weapon},
        {"Panel_rune", Mode::Rune},
        {"Panel_friend", std::nullopt},
        {"Panel_mail", Mode::Mail},
        {"Panel_shop", Mode::Shop},
        {"Panel_guild", matchUnderWay ? std::nullopt : std::optional<Mode>(Mode::Guild)},
        {"Panel_news", Mode::News},
        {"Panel_guild_Legend", Mode::GuildLegend},
    };
    std::optional<Mode> found = Mode::None;
    for (const Page& page : pages) {
        if (panels.PanelIsActive(page.panel)) {
            found = page.mode;
            break;
        }
    }
    if (found) PanelFrame::panelFrameMode(*found);
    panels.MarkPanelDirty(PanelFrame::PanelName);
}

void PanelLobby::EnableFree(bool value) {
    _EnableFree = value;
    MarkDirty(PanelName);
}

void PanelLobby::UpdateHeroList() {
    _UpdateHeroList = true;
    MarkDirty(PanelName);
}

void PanelLobby::RequestMissionList() {
    UpdateMissionList = true;
    MarkDirty(PanelName);
}

glm::vec3 PanelLobby::EventButtonPosition() {
    if (!PanelManager::IsTouched()) return glm::vec3(0.0f);
    auto* page = PanelManager::Instance()->GetPanel<PanelLobby>(PanelName);
    return page && page->IsActive() ? page->EventButtonWorldPosition() : glm::vec3(0.0f);
}

// The stored number is checked before the cast: -1, or anything above None's own value, reads as
// None.
PanelLobby_Adventure::eAdventureMode PanelLobby_Adventure::StoredMode() {
    const int stored = ClientPrefs::adventureLevel();
    return stored >= 0 && stored <= static_cast<int>(eAdventureMode::None) ? static_cast<eAdventureMode>(stored)
                                                                            : eAdventureMode::None;
}

std::vector<int> PanelLobby_Adventure::GetSortedStageList(eAdventureMode mode, int heroID) {
    const StageManager& stages = StageManager::Instance();
    std::vector<int> ids;
    switch (mode) {
    case eAdventureMode::Practice: ids = stages.GetPracticeStage(heroID); break;
    case eAdventureMode::Normal: ids = stages.GetOpenAdventureStage(heroID, -1); break;
    case eAdventureMode::Challenge: ids = stages.GetChallengeStage(heroID); break;
    case eAdventureMode::None: return {};
    }
    return SortStages(std::move(ids));
}

std::vector<int> PanelLobby_Adventure::SortStages(std::vector<int> ids) {
    const StageManager& stages = StageManager::Instance();
    // The order is total: the unlock positions the page remembers across a
    // battle are compared between two sorts, so equal sort ids must not
    // trade places between them.
    const auto key = [&stages](int id) {
        const SingleStage* stage = stages.GetItem(id);
        // Missing stages go last, then the sort id counts, then the stage id. Say 7 and 3 both
        // have SortID 2, 9 has -1 and 5 is unknown: the keys (0,2,7), (0,2,3), (0,0,9) and (1,0,5)
        // give the order 9, 3, 7, 5.
        return std::tuple(stage == nullptr, stage && stage->SortID >= 1 ? stage->SortID : 0, id);
    };
    std::sort(ids.begin(), ids.end(), [&key](int a, int b) { return key(a) < key(b); });
    return ids;
}

// Counts the rewards ready to be taken: of three rewarded stages, one closed, one finished and
// collected, one open, finished and uncollected, the result is 1.
int PanelLobby_Adventure::CheckLevelRewardCollect(eAdventureMode mode, int heroID) {
    const StageManager& stages = StageManager::Instance();
    int count = 0;
    for (int id : GetSortedStageList(mode, heroID)) {
        const SingleStage* stage = stages.GetItem(id);
        if (!stage || stage->SpecialRewardType <= 0) continue;
        if (stages.IsStageOpen(id) && stages.IsStageFinish(id) && !stages.IsSpecialCollect(id)) ++count;
    }
    return count;
}

void PanelLobby_Adventure::ResetRecentStageValue() {
    recentBattleHeroID = -1;
    recentBattleStage = 0;
    recentBattleStageStar = 0;
    recentUnlockStageIndex = 0;
    recentMode = eAdventureMode::None;
    recentMaxMode = eAdventureMode::None;
}

// A std::any_cast matches the exact type, so a long or a const char* ends up as "a record". The
// doubled braces print as single ones: a list of 4 and 7 becomes "{4, 7}".
std::string LobbyStandInPanel::DescribeValue(const std::any& value) {
    if (!value.has_value()) return "none";
    if (const int* number = std::any_cast<int>(&value)) return std::to_string(*number);
    if (const auto* list = std::any_cast<std::vector<int>>(&value)) return fmt::format("{{{}}}", fmt::join(*list, ", "));
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (std::any_cast<std::shared_ptr<RenamePram>>(&value)) return "a rename record";
    return "a record";
}

void LobbyStandInPanel::OnPanelAwake() {
    for (const Button& button : buttons) {
        engine::GameObject* object = button.object.Get();
        if (!object) continue;
        // The action is copied into the handler, which runs long after the loop's reference has
        // ended.
        UIEvent(*object)->onClick = [this, action = button.action](engine::GameObject&) { RunAction(action, *this); };
    }
}

void LobbyStandInPanel::OnSetActive(bool active, const std::any& value) {
    if (!active) return;
    shownValue_ = DescribeValue(value);
    SetValueText(shownValue_);
}

bool LobbyStandInPanel::ShownOrComing() const {
    // The manager activates a panel asked for a frame later.
    return IsActive() || PanelManager::Instance()->PanelState(GetGameObject().Name());
}

void LobbyStandInPanel::SetValueText(const std::string& text) {
    if (engine::UILabel* label = valueText.Get()) label->SetText(text);
}

// A mode whose number does not parse does nothing, and so do home and page without a current
// scene; the warning is kept for strings of no known form.
void LobbyStandInPanel::RunAction(const std::string& action, PanelBase& panel) {
    const std::string_view text(action);
    SceneBase* scene = SceneController::Instance()->CurScene();
    if (text == "close") {
        panel.HideUI();
    } else if (text == "home") {
        if (scene) scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_HOME), {}, false, true);
    } else if (text.starts_with("mode:")) {
        const auto mode = ParseInt(text.substr(5));
        if (mode) SubSceneHome::SetLobbyShowType(static_cast<SubSceneHome::LobbyType>(*mode), {});
    } else if (text.starts_with("page:")) {
        std::string_view rest = text.substr(5);
        // "page:hero:5" opens "hero" with the list {5}, and "page:hero" opens it with no value. A
        // tail that is not a number, as in "page:hero:x", still opens the page, without a value.
        // The tail is parsed before rest is cut down to the name.
        const std::size_t colon = rest.find(':');
        std::any value;
        if (colon != std::string_view::npos) {
            if (const auto number = ParseInt(rest.substr(colon + 1))) value = std::vector<int>{*number};
            rest = rest.substr(0, colon);
        }
        if (scene) scene->SwitchSubScene(std::string(rest), std::move(value), false, true);
    } else {
        Log::Warn("the button action {0} is unknown", action);
    }
}

} // namespace game
