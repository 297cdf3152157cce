/*
 * Runs a lobby page that lists open stage groups as rows and enters the chosen group's first stage
 * with the carousel's hero. Activation resets the rows and runs coInit, which plays the entrance
 * and asks for a redraw; the redraw settles group_, fills the rows and lets UpdateInfo derive
 * stage_ from the group. A separate half-second loop follows the carousel's hero and the player's
 * energy. Row index and group position differ by blankCount throughout, and kind_.event selects
 * between the daily and the event behaviour.
 */
#include "ui/lobby/modes/PanelLobbyGroupPage.h"

#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateParts.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "panels/AnimateList.h"
#include "panels/InfoPageHandler.h"
#include "panels/ListRowBases.h"
#include "panels/MsgboxCase.h"
#include "panels/QxEventListener.h"
#include "panels/UIEnergyWater.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

// Text ids for GetUIString, which OnPanelAwake points at the PANEL_LOBBY_CENTER texts.
constexpr int StartText = 6;
constexpr int NoEventText = 96;
constexpr int InfoRewardType = 10;

// Returns the lobby's own scroller by reference, so a lock written through it outlives this page
// and has to be released by hand.
HeroScrollControler& Carousel() { return SubSceneHome::LobbyHeroScroller(); }

// A part that is absent is skipped, which lets callers pass optional template parts without
// testing them.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

// Switches the label's parent object, so whatever else sits under that parent disappears and
// returns with the label. A missing label, or one without a parent, changes nothing.
void ShowParent(const engine::Ref<engine::UILabel>& label, bool shown) {
    engine::UILabel* found = label.Get();
    engine::Transform* parent = found ? found->GetTransform().Parent() : nullptr;
    if (parent) parent->GetGameObject().SetActive(shown);
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* found = label.Get()) found->SetText(text);
}

} // namespace

// The initial stage holds until the first redraw, where OnPanelDirty sets stage_ to 0 or
// UpdateInfo derives it from the chosen group.
PanelLobbyGroupPage::PanelLobbyGroupPage(Kind kind) : kind_(kind), stage_(kind.initialStage) {}

// Both tables are built once, on the first call, and live for the rest of the program, so the
// returned reference can be kept. The page name is pasted into the part names: "Daily" gives
// DailyTitle, btnDailyInfo and lbDailyEnergy. The counter is looked up as lbDailyCount on either
// page.
const engine::TemplateParts<PanelLobbyGroupPage>& PanelLobbyGroupPage::Parts(bool event) {
    using Page = PanelLobbyGroupPage;
    // The daily and event pages name the same parts after their page.
    const auto page = [](const std::string& name, const char* rows, const char* blankCount) {
        // The rows, HeroButtonAnim and the blank count are bound without this flag; the other
        // parts may be absent from a template.
        constexpr auto optional = engine::PartNeed::Optional;
        return engine::TemplateParts<Page>()
            .Object(name, &Page::content, optional)
            .Component(name + "Title", &Page::title, optional)
            .Object("btn" + name + "Info", &Page::btnInfo, optional)
            .Objects(name + "Spriteback", &Page::spriteBack, optional)
            .Component("lb" + name + "Energy", &Page::lbCost, optional)
            .Components(rows, &Page::rows)
            .Component("lbCostCaption", &Page::lbCostCaption, optional)
            .Component("lbPlayerEnergy", &Page::lbPlayerEnergy, optional)
            .Component("uiEnergyWater", &Page::uiEnergyWater, optional)
            .Object("btnPopEnergy", &Page::btnPopEnergy, optional)
            .Object("groupBack", &Page::groupBack, optional)
            .Object("selectIndicator", &Page::selectIndicator, optional)
            .Component("infoPage", &Page::infoPage, optional)
            .Component("HeroButtonAnim", &Page::HeroButtonAnim)
            .Object("btnBattleStart", &Page::btnBattleStart, optional)
            .Component("lbDailyCount", &Page::lbCount, optional)
            .Value(blankCount, &Page::blankCount);
    };
    static const auto daily = page("Daily", "btnDailyStage", "_btnBlankCount");
    static const auto events = page("Event", "btnEvent", "blankCount");
    return event ? events : daily;
}

std::vector<std::string> PanelLobbyGroupPage::MissingParts() const { return Parts(kind_.event).Missing(*this); }

// Asked again by coInit and by each redraw, so a group that opens or closes meanwhile is picked up
// without reopening the page.
std::vector<int> PanelLobbyGroupPage::OpenGroups() const {
    const StageManager& stages = StageManager::Instance();
    return kind_.event ? stages.GetAllOpenEventGroupID() : stages.GetAllOpenDailyGroupID();
}

// Also gives 0 for a group id of 0 or less and for a null first entry. Callers look the result up
// with GetItem and treat a null stage as nothing to show.
int PanelLobbyGroupPage::FirstStageOf(int group) {
    if (group <= 0) return 0;
    const std::vector<const SingleStage*> stages = StageManager::Instance().GetItemsByGroup(group);
    return stages.empty() || !stages.front() ? 0 : stages.front()->ID;
}

// Missing rows are left out, so a position in this list equals the row index as long as all rows
// before it are present. The pointers are raw and are gathered anew for each animation call
// instead of being stored.
std::vector<ISideMenuEntry*> PanelLobbyGroupPage::Entries() const {
    std::vector<ISideMenuEntry*> entries;
    for (const auto& row : rows)
        if (MenuHandler* found = row.Get()) entries.push_back(found);
    return entries;
}

std::vector<engine::Transform*> PanelLobbyGroupPage::Backs() const {
    std::vector<engine::Transform*> backs;
    for (const auto& back : spriteBack)
        if (engine::GameObject* found = back.Get()) backs.push_back(&found->GetTransform());
    return backs;
}

engine::Transform* PanelLobbyGroupPage::Indicator() const {
    return selectIndicator ? &selectIndicator->GetTransform() : nullptr;
}

// OnBattleStart asks this so that a click is dropped while the worker still reports unfinished
// work.
bool PanelLobbyGroupPage::Busy() { return !GetWorker().isDone(); }

void PanelLobbyGroupPage::OnPanelAwake() {
    SetUIStringType(PanelUiDefine::PANEL_LOBBY_CENTER);
    // The click handlers can outlive the page, so they hold this reference and test it on each
    // click instead of capturing the page itself.
    engine::Ref<PanelLobbyGroupPage> self(this);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (MenuHandler* row = rows[i].Get()) {
            QxEventListener* relay = UIEvent(*row);
            // The listener carries the same row index as the closure; the handler below uses the
            // captured one.
            relay->parameter = static_cast<int>(i);
            relay->onClick = [self, i](engine::GameObject&) {
                if (PanelLobbyGroupPage* page = self.Get()) page->OnSpecialCmd(static_cast<int>(i));
            };
        }
    if (engine::GameObject* info = btnInfo.Get())
        UIEvent(*info)->onClick = [self](engine::GameObject&) {
            if (PanelLobbyGroupPage* page = self.Get()) page->OnInfoPage();
        };
    // This button uses runClick because its handler returns a routine to be run. It needs nothing
    // from the page and so captures nothing.
    if (engine::GameObject* energy = btnPopEnergy.Get())
        UIEvent(*energy)->runClick = [](engine::GameObject& button) {
            return RoutinePtr(MsgboxCase::Instance().showPopEnergy(&button));
        };
    SetButtonText(btnBattleStart.Get(), GetUIString(StartText));
    if (engine::GameObject* start = btnBattleStart.Get())
        UIEvent(*start)->onClick = [self](engine::GameObject&) {
            if (PanelLobbyGroupPage* page = self.Get()) page->OnBattleStart();
        };
}

void PanelLobbyGroupPage::OnPanelStart() { GetWorker() + RoutinePtr(coPanelUpdate()); }

// The reference is read again after each wait, so the loop ends by itself once the page is gone. A
// change of hero or energy shows at the next pass, about half a second later at most.
Task PanelLobbyGroupPage::coPanelUpdate() {
    engine::Ref<PanelLobbyGroupPage> self(this);
    while (PanelLobbyGroupPage* page = self.Get()) {
        page->HeroButtonUpdate();
        page->UpdateEnergy();
        co_yield QxWaitForSeconds(0.5f);
    }
}

// The lock belongs to the carousel, so it is lifted here to keep it from staying on after the page
// closes.
void PanelLobbyGroupPage::OnPanelDisable() { Carousel().isLockHero = false; }

// Hiding the page needs no work here. On showing, the rows are put back to their start state
// first, because coInit then animates them from there.
void PanelLobbyGroupPage::OnSetActive(bool active, const std::any&) {
    if (!active) return;
    Carousel().isLockHero = false;
    const std::vector<ISideMenuEntry*> entries = Entries();
    const std::vector<engine::Transform*> backs = Backs();
    SubSceneHome::ResetBtn(entries, backs, Indicator());
    GetWorker() / RoutinePtr(coInit());
}

// Shared by coInit and by HeroButtonUpdate when a playable hero comes back. It reads rowIndex_ and
// blankCount, so both must be set before the call.
void PanelLobbyGroupPage::PlayEntrance() {
    const std::vector<ISideMenuEntry*> entries = Entries();
    const std::vector<engine::Transform*> backs = Backs();
    SubSceneHome::PlayResetBtnAnim(entries, backs, rowIndex_, blankCount, kind_.stripHeight);
    SubSceneHome::SetIndicator(Indicator(), rowIndex_, true, blankCount);
}

// Up to the first co_yield the body runs in one go and uses the members directly; after a wait the
// page must be reached through self.
Task PanelLobbyGroupPage::coInit() {
    engine::Ref<PanelLobbyGroupPage> self(this);
    Show(content, true);
    SetText(title, "");
    if (engine::UILabel* label = title.Get()) label->GetGameObject().SetActive(true);
    SetText(lbCost, "");
    if (engine::GameObject* page = content.Get())
        if (auto* panel = page->GetComponent<engine::UIPanel>()) {
            // The content starts nearly transparent and the tween brings it up to full opacity.
            panel->SetAlpha(0.1f);
            engine::ObjectTweens::Alpha(*panel, 1.0f, 0.1f);
        }
    if (engine::UILabel* cost = lbCost.Get()) {
        cost->GetGameObject().SetActive(true);
        cost->SetAlpha(1.0f);
    }
    openGroups_ = OpenGroups();
    const bool several = openGroups_.size() > 1;
    if (kind_.event) {
        Show(groupBack, several);
    } else {
        // At most the first two strips follow the group count: one open group hides them, two or
        // more show them.
        for (std::size_t i = 0; i < spriteBack.size() && i < 2; ++i) Show(spriteBack[i], several);
    }
    if (!kind_.event) blankCount = std::max(0, blankCount);
    // The first open group sits right after the blank rows: with a blankCount of 2 it is on row 2.
    rowIndex_ = blankCount;
    // No real energy equals -1, so the next UpdateEnergy redraws the text and the gauge even if
    // the energy is the same as before.
    targetEnergy_ = -1;
    const SingleHero* hero = ManagerHero::Instance().GetItem(Carousel().GetCurHeroID());
    const bool playable = hero && hero->isEnablePVE();
    // Remembers which row animation was played last, so that HeroButtonUpdate animates again only
    // when the hero's state differs from it.
    isHeroDisable_ = !playable;
    if (playable) {
        PlayEntrance();
    } else {
        const std::vector<ISideMenuEntry*> entries = Entries();
        const std::vector<engine::Transform*> backs = Backs();
        SubSceneHome::PlayOutBtnAnim(entries, Indicator(), backs, rowIndex_);
    }
    if (kind_.event) {
        // The event page holds its redraw back while the rows animate. With 5 rows and a playable
        // hero that is 5 * 0.1 + 0.3 = 0.8 s; with the rows sliding out it is 0.2 s.
        const float wait = playable ? static_cast<float>(rows.size()) * 0.1f + 0.3f : 0.2f;
        co_yield QxWaitForSeconds(wait);
    }
    // The page may have gone during the wait above, hence the test.
    if (PanelLobbyGroupPage* page = self.Get()) page->MarkUIDirty();
    co_yield SubSceneHome::coWaitHeroScrollerComplete();
}

// What the event page hides here is shown again elsewhere once a group opens: the indicator by
// OnPanelDirty, the energy and the cost caption by UpdateInfo. A part added here needs its
// counterpart there.
void PanelLobbyGroupPage::ShowEmptyState() {
    SetText(lbCost, "-");
    if (!kind_.event) {
        SetText(title, "");
        return;
    }
    Show(selectIndicator, false);
    SetText(title, GetUIString(NoEventText));
    ShowParent(lbPlayerEnergy, false);
    if (engine::UILabel* caption = lbCostCaption.Get()) caption->GetGameObject().SetActive(false);
}

// The order matters: the group is settled against the fresh list first, then the rows are filled,
// and the stage details come last because they depend on group_.
void PanelLobbyGroupPage::OnPanelDirty() {
    openGroups_ = OpenGroups();
    blankCount = std::max(0, blankCount);
    // The group chosen stays chosen while it is open; else the first open
    // group is, with the indicator on its row; with none the page shows its
    // empty state rather than the last group's stage.
    const auto kept = std::find(openGroups_.begin(), openGroups_.end(), group_);
    if (group_ > 0 && kept != openGroups_.end()) {
        // With blankCount 2, open groups 11, 14, 17 and group 14 chosen, the group is at position
        // 1 and its row is 3.
        rowIndex_ = blankCount + static_cast<int>(kept - openGroups_.begin());
    } else if (!openGroups_.empty()) {
        group_ = openGroups_.front();
        rowIndex_ = blankCount;
        // While the hero cannot play, the rows have been animated out, so they are not laid out
        // again here.
        if (!isHeroDisable_) UpdateLevelBtnAnim(rowIndex_);
    } else {
        group_ = 0;
    }
    if (kind_.event && !openGroups_.empty()) Show(selectIndicator, true);
    // k is the next group to place and moves apart from the row index i. With one blank row, two
    // open groups and four rows, row 0 is hidden, rows 1 and 2 are filled and row 3 is hidden.
    std::size_t k = 0;
    const StageManager& stages = StageManager::Instance();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        MenuHandler* row = rows[i].Get();
        if (!row) continue;
        if (static_cast<int>(i) < blankCount || k >= openGroups_.size()) {
            row->SetActive(false);
            continue;
        }
        const int first = FirstStageOf(openGroups_[k]);
        if (const SingleStage* stage = stages.GetItem(first)) {
            row->SetActive(true);
            row->setText(stage->Name);
            // A listed group whose first stage is not open keeps its row visible but disabled.
            row->setEnable(stages.IsStageOpen(first));
            ++k;
        }
    }
    if (group_ == 0) {
        // Clearing the stage makes coRequestBattle return at once and OnInfoPage stop at its
        // warning.
        stage_ = 0;
        ShowEmptyState();
        return;
    }
    UpdateInfo();
}

// group_ must be set first; OnPanelDirty and OnSpecialCmd both do so before calling.
void PanelLobbyGroupPage::UpdateInfo() {
    stage_ = FirstStageOf(group_);
    // The play counter is written before the stage is looked up, so it stays current even when the
    // group has no stage.
    if (!kind_.event) {
        const StageManager& stages = StageManager::Instance();
        SetText(lbCount, fmt::format("{}/{}", stages.DailyCompleteTime, stages.MaxDailyStageTime));
    }
    const SingleStage* stage = StageManager::Instance().GetItem(stage_);
    if (!stage) {
        if (!kind_.event) {
            SetText(title, "");
            SetText(lbCost, "-");
        }
        return;
    }
    if (engine::UILabel* label = title.Get()) {
        label->SetText(stage->Name);
        // Switching the object off and on sends it through activation again on each choice, even
        // if the title was already visible.
        label->GetGameObject().SetActive(false);
        label->GetGameObject().SetActive(true);
    }
    if (kind_.event) {
        ShowParent(lbPlayerEnergy, true);
        if (engine::UILabel* caption = lbCostCaption.Get()) caption->GetGameObject().SetActive(true);
    }
    SetText(lbCost, std::to_string(stage->CostAP));
    UpdateEnergy();
}

// Called twice a second by the loop, so unchanged energy returns early and costs no text
// formatting. Only a change of energy counts as a change here.
void PanelLobbyGroupPage::UpdateEnergy() {
    PlayerGlobal* player = PlayerGlobal::Instance();
    if (!player) return;
    const int energy = player->Energy();
    if (energy == targetEnergy_) return;
    // The text shows energy over maximum; the gauge takes the fraction, so 30 of 120 gives 0.25.
    // The casts to float keep the division from being cut to 0.
    const int max = player->MaxEnergy();
    SetText(lbPlayerEnergy, fmt::format("{}/{}", energy, max));
    targetEnergy_ = energy;
    // No maximum yet (below 1): an empty gauge, not a division by zero.
    if (UIEnergyWater* gauge = uiEnergyWater.Get())
        gauge->SetValue(max >= 1 ? static_cast<float>(energy) / static_cast<float>(max) : 0.0f);
}

// Acts on transitions: isHeroDisable_ holds the last known state, and the row animations run only
// when the hero now on show differs from it. During a swipe that state is left alone, since the
// hero is not settled yet.
void PanelLobbyGroupPage::HeroButtonUpdate() {
    AnimateList* groups = HeroButtonAnim.Get();
    if (Carousel().IsSwipeing()) {
        if (groups) groups->HideGroup(0);
        return;
    }
    const SingleHero* hero = ManagerHero::Instance().GetItem(Carousel().GetCurHeroID());
    if (!hero) return;
    if (hero->isEnablePVE()) {
        if (isHeroDisable_) {
            PlayEntrance();
            isHeroDisable_ = false;
        }
        // On the event page the start group also needs an open group; the daily page shows it
        // regardless.
        if (groups && (!kind_.event || !openGroups_.empty())) groups->ShowGroupOnly(4);
    } else {
        if (!isHeroDisable_) {
            isHeroDisable_ = true;
            const std::vector<ISideMenuEntry*> entries = Entries();
            const std::vector<engine::Transform*> backs = Backs();
            SubSceneHome::PlayOutBtnAnim(entries, Indicator(), backs, rowIndex_);
        }
        if (groups) groups->HideGroup(0);
    }
}

// The index counts the blank rows, as rowIndex_ does.
void PanelLobbyGroupPage::UpdateLevelBtnAnim(int index) {
    const std::vector<ISideMenuEntry*> entries = Entries();
    SubSceneHome::UpdateBtnAinm(entries, index);
    SubSceneHome::SetIndicator(Indicator(), index, false, blankCount);
}

void PanelLobbyGroupPage::OnSpecialCmd(int index) {
    // Turns a row index into a group position: row 3 with blankCount 2 is position 1. A click on a
    // blank row gives a negative position and is ignored, as is one past the last open group.
    const int position = index - blankCount;
    if (position < 0 || position >= static_cast<int>(openGroups_.size())) return;
    rowIndex_ = index;
    group_ = openGroups_[static_cast<std::size_t>(position)];
    UpdateLevelBtnAnim(index);
    UpdateInfo();
}

void PanelLobbyGroupPage::OnInfoPage() {
    const SingleStage* stage = StageManager::Instance().GetItem(stage_);
    if (!stage) {
        Log::Warn("stageInfo {0} = NULL!!", stage_);
        return;
    }
    InfoPageHandler* info = infoPage.Get();
    if (!info) return;
    // The four pages exist from the start, so if the event texts are too few the view still opens,
    // with these entries left empty.
    std::vector<InfoPageHandler::Info> pages(4);
    std::vector<InfoPageHandler::Reward> rewards;
    if (kind_.event) {
        if (stage->Description.size() < 4) {
            Log::Warn("stageInfo Descriptio is too SMALL!!");
        } else {
            for (int i = 0; i < 4; ++i)
                pages[static_cast<std::size_t>(i)] = {GetUIString(FirstHelpTitle + i),
                                                      GetUIString(stage->Description[static_cast<std::size_t>(i)])};
        }
        rewards.emplace_back(1, InfoRewardType, 1011, -1, glm::vec2(0.0f, -160.0f), 1.0f);
    } else {
        for (int i = 0; i < 4; ++i)
            pages[static_cast<std::size_t>(i)] = {GetUIString(FirstHelpTitle + i), GetUIString(FirstDailyHelpText + i)};
        // Three rewards side by side: i = 0, 1, 2 gives 1007, 1008, 1009 at x = -170, 0 and 170.
        for (int i = 0; i < 3; ++i)
            rewards.emplace_back(1, InfoRewardType, 1007 + i, -1, glm::vec2(-170.0f + 170.0f * i, -210.0f), 1.0f);
    }
    // The rewards go in by address and are local, so that pointer is valid only until this method
    // returns.
    info->SetInfo(stage->Name, std::move(pages), &rewards, nullptr);
    info->Show();
}

void PanelLobbyGroupPage::OnBattleStart() {
    const AnimateList* groups = HeroButtonAnim.Get();
    // A click is dropped while the button group is locked, while the carousel is still moving and
    // the hero is undecided, or while the worker is busy.
    if ((groups && groups->Locked()) || Carousel().IsSwipeing() || Busy()) return;
    GetWorker() + RoutinePtr(coRequestBattle());
}

Task PanelLobbyGroupPage::coRequestBattle() {
    // Stage 0 means that no group or no stage is chosen, so no request goes out.
    if (stage_ <= 0) co_return;
    // Hero and skin are read when the routine runs. The request takes lists, and this page fills
    // them with one entry each.
    std::vector<int> heroes{Carousel().GetCurHeroID()};
    std::vector<int> skins{Carousel().GetCurSkinIndex()};
    Task entry = SubSceneHome::coRequestBattle(stage_, kind_.fightType, std::move(heroes), std::move(skins));
    co_yield std::move(entry);
}

} // namespace game
