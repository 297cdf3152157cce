// The adventure page's reveals: after a battle the stars won land on the
// played stage, a special reward earned by a first clear turns collectable,
// and the highlight moves on or a newly opened stage breaks its lock; after
// a purchase the bought stage breaks its lock. Each step is an ordered task
// of the page's worker, so the page's start and enter buttons wait for the
// last one.

#include "ui/lobby/modes/PanelLobbyAdventureScreen.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "core/TweenForCoroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UIPanel.h"
#include "player/profile/StageManager.h"
#include "ui/lobby/scene/SceneLobby.h"
#include "panels/ListRowBases.h"
#include "panels/QxScrollView.h"
#include "ui/lobby/modes/StageIconHandler.h"

#include <algorithm>
#include <memory>

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

// The rows a reveal works on, shared by its queued steps: each may be gone
// (a pooled row that was recycled, or a page that closed) by the time a
// step runs.
struct RevealRows {
    engine::Ref<StageIconHandler> getStar, next, unlock;
};

// The steps that run a row's own routine, written as functions so that
// their frames hold what they use (a lambda's captures die with it).
Task coRowStars(std::shared_ptr<RevealRows> rows, int oldStar, int newStar) {
    // Looks the row up when the step starts, not when it is queued, so a row that has gone by then
    // ends the step at once and the queue moves on.
    if (StageIconHandler* row = rows->getStar.Get()) co_yield row->PlayStarAnim(0.0f, oldStar, newStar, {});
}

Task coRowSpecialRewardAble(std::shared_ptr<RevealRows> rows) {
    if (StageIconHandler* row = rows->getStar.Get()) co_yield row->PlaySpecialRewardAble();
}

} // namespace

// Used in pairs: GetStarCheck and coPlayUnlockStage lock, and EndReveal unlocks. Outside a
// SceneLobby scene the side event lock is skipped and the touch blocker alone is switched.
void PanelLobbyAdventureScreen::LockInput(bool locked) {
    Show(blockTouchObj, locked);
    if (SceneLobby* scene = Lobby()) scene->SetSideEventLock(locked);
}

// Gives the input back but leaves the enter button invisible at alpha 0, because coRevealClosing
// fades it in afterwards. The redraw asked for here updates the titles; the list waits until
// revealsRunning_ is back at 0.
void PanelLobbyAdventureScreen::EndReveal() {
    LockInput(false);
    if (engine::GameObject* enter = btnEnterStage.Get()) enter->SetActive(true);
    SetEnterAlpha(0.0f);
    MarkUIDirty();
}

// Fills the list and notes three rows while doing so: slot 0 the played stage, slot 1 the next
// one, slot 2 the one that has just opened. A slot may stay empty when the view made no row for
// its index, so callers test before use.
std::array<StageIconHandler*, 3> PanelLobbyAdventureScreen::SetUnlockAnimScrollList(const std::vector<int>& stageList,
                                                                                    int getStarStageIndex,
                                                                                    int getStarNextStageIndex,
                                                                                    int unlockStageIndex) {
    std::array<StageIconHandler*, 3> rows{nullptr, nullptr, nullptr};
    QxScrollView* view = svcStageList.Get();
    if (!view) return rows;
    const int n = static_cast<int>(stageList.size());
    // The filler stays the view's until the next redraw: rows the view
    // places while it scrolls are filled the same way, so the newly opened
    // stage stays drawn closed until its lock breaks.
    auto found = std::make_shared<std::array<engine::Ref<StageIconHandler>, 3>>();
    const int fightType = _fightType;
    engine::Ref<PanelLobbyAdventureScreen> self(this);
    // The captures are copies and refs because the view keeps this function after the call
    // returns; found is shared for the same reason, since late fills still write to it.
    const std::function<void(StageIconHandler&, int)> filler = [self, found, stageList, n, fightType, getStarStageIndex,
                                                                getStarNextStageIndex,
                                                                unlockStageIndex](StageIconHandler& row, int i) {
        if (i < 0 || i >= n) return;
        const int stageID = stageList[static_cast<std::size_t>(i)];
        bool open = StageManager::Instance().IsStageOpen(stageID);
        // The order of these tests matters. If stage index 5 is both the next stage and the newly
        // opened one, it takes slot 2 and is drawn closed, although StageManager already reports
        // it open.
        if (i == getStarStageIndex) {
            (*found)[0] = &row;
        } else if (i == unlockStageIndex) {
            (*found)[2] = &row;
            open = false;
        } else if (i == getStarNextStageIndex) {
            (*found)[1] = &row;
        }
        row.listIndex = i;
        row.SetInfo(stageID, fightType, open, -1);
        row.isSelect(false);
        if (PanelLobbyAdventureScreen* page = self.Get()) page->BindRow(row, stageID);
        // The last row stands in for a slot still empty. When the last stage was played, its index
        // is also the next index, the first test takes it for slot 0, and this puts the same row
        // in slot 1.
        if (i == n - 1) {
            if (!(*found)[0]) (*found)[0] = &row;
            if (!(*found)[1]) (*found)[1] = &row;
        }
    };
    view->Reposition();
    view->SetContent<StageIconHandler>(n, filler, false);
    ScrollTo(static_cast<float>(getStarStageIndex), static_cast<float>(n));
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = (*found)[i].Get();
    return rows;
}

Task PanelLobbyAdventureScreen::LerpScrollPosition(float duration, int oldIndex, int newIndex, int count) {
    co_yield PanelBase::LerpScrollPosition(svcStageList, duration, oldIndex, newIndex, count,
                                           static_cast<int>(scrollRateOffset));
}

// Last step of a reveal. Input returns first, then the return button 0.01 s later, then the enter
// button over 0.4 s. The count raised by GetStarCheck or coPlayUnlockStage comes down at the very
// end, so ListRedraw stays out of the way until the fade is over.
Task PanelLobbyAdventureScreen::coRevealClosing() {
    engine::Ref<PanelLobbyAdventureScreen> self(this);
    EndReveal();
    co_yield QxWaitForSeconds(0.01f);
    if (PanelLobbyAdventureScreen* page = self.Get()) Show(page->btnReturnGroup, true);
    auto enterAlpha = [self](float v) {
        if (PanelLobbyAdventureScreen* p = self.Get()) p->SetEnterAlpha(v);
    };
    co_yield TweenForCoroutine::To(std::move(enterAlpha), 0.0f, 1.0f, 0.4f, 0.0f, engine::Ease::Linear, {});
    if (PanelLobbyAdventureScreen* page = self.Get()) {
        --page->revealsRunning_;
        // The redraw asked for at the input's return found the reveal still
        // running and left the list; now it draws it.
        page->MarkUIDirty();
    }
}

// Starts the row's lock animation and puts the lock effect on the same spot, then holds the queue
// for 2.6 s. The wait runs even if the row is gone, so the steps after it keep their timing.
Task PanelLobbyAdventureScreen::FxUnlockAnimation(engine::Ref<StageIconHandler> row) {
    if (StageIconHandler* handler = row.Get()) {
        handler->PlayUnlockAnimFor3D();
        if (engine::GameObject* fx = fx_lock.Get()) {
            fx->GetTransform().SetPosition(handler->GetLockPosition());
            fx->SetActive(true);
        }
    }
    co_yield QxWaitForSeconds(2.6f);
}

Task PanelLobbyAdventureScreen::DeactiveFxLock() {
    engine::Ref<PanelLobbyAdventureScreen> self(this);
    co_yield QxWaitForSeconds(1.0f);
    if (PanelLobbyAdventureScreen* page = self.Get()) Show(page->fx_lock, false);
}

// Decides whether the last battle calls for a reveal and, if so, queues the whole of it; true
// tells coAdventureListInit to leave out the list's own fade. It compares the star count saved by
// coRequestBattle with the present one: 1 saved and 3 now plays the gain, 3 and 3 returns false.
bool PanelLobbyAdventureScreen::GetStarCheck() {
    const std::vector<int> stageList = GetSortedStageList(_mode, ClientPrefs::LastUseHeroID());
    const int n = static_cast<int>(stageList.size());
    const StageManager& stages = StageManager::Instance();
    const int oldStar = recentBattleStageStar;
    const int newStar = stages.GetStarNum(recentBattleStage);
    _selectStageID = 0;
    if (newStar <= oldStar) return false;
    const int getStarStage = recentBattleStage;
    const auto found = std::find(stageList.begin(), stageList.end(), getStarStage);
    // A played stage that the list no longer holds (another hero's, or one
    // the design data dropped) has no row to animate: the stars are taken as
    // seen and the page simply redraws.
    if (found == stageList.end()) {
        Log::Warn("the stage {0} played last is not in the adventure list; its reveal is skipped", getStarStage);
        recentBattleStageStar = newStar;
        recentUnlockStageIndex = -1;
        recentBattleStage = 0;
        return false;
    }
    const int getStarStageIndex = static_cast<int>(found - stageList.begin());
    // Clamped to the list: after stage index 3 the next is 4, but after the last index of a
    // ten-stage list, 9, it is 9 again.
    const int nextIndex = std::min(getStarStageIndex + 1, n - 1);
    const int getStarNextStage = stageList[static_cast<std::size_t>(nextIndex)];
    recentBattleStageStar = newStar;

    // The index saved when the battle was requested tells a new opening from an old one. With 4
    // saved and 5 now, stage index 5 has just opened; replaying an early stage leaves 4 and 4, and
    // a fully finished list gives -1, so neither breaks a lock.
    int unlockStageIndex = GetLastUnlockStageIndex(stageList);
    if (!(recentUnlockStageIndex >= 0 && unlockStageIndex > recentUnlockStageIndex)) unlockStageIndex = -1;
    recentUnlockStageIndex = -1;

    const std::array<StageIconHandler*, 3> found3 =
        SetUnlockAnimScrollList(stageList, getStarStageIndex, nextIndex, unlockStageIndex);
    auto rows = std::make_shared<RevealRows>();
    rows->getStar = found3[0];
    rows->next = found3[1];
    rows->unlock = found3[2];
    if (!rows->getStar) {
        // The view placed no row for it: the same as a stage not listed.
        recentBattleStage = 0;
        return false;
    }
    // A saved count of 0 marks a first clear; the chest then starts out disabled so that
    // coRowSpecialRewardAble has something to turn on.
    const bool playSpecialReward = oldStar == 0 && rows->getStar->hasSpecialReward();

    LockInput(true);
    Show(btnEnterStage, false);
    // From here OnPanelDirty leaves the list alone, so no redraw of its own can overwrite the rows
    // being animated. coRevealClosing takes the count back.
    ++revealsRunning_;
    // Draws the played stage with the stars from before the battle; coRowStars then plays from
    // oldStar to newStar.
    rows->getStar->SetInfo(getStarStage, _fightType, true, oldStar);
    if (playSpecialReward) rows->getStar->SetSpecialRewardState(StageIconHandler::SpecialRewardState::Disable);
    rows->getStar->isSelect(true);

    engine::Ref<PanelLobbyAdventureScreen> self(this);
    auto page = [self]() { return self.Get(); };
    {
        // Sets the chest state and the scroll position a second time after 0.03 s, so what the
        // view changes in between does not stick.
        auto again = [page, rows, playSpecialReward, getStarStageIndex, n] {
            PanelLobbyAdventureScreen* p = page();
            if (!p) return;
            if (playSpecialReward)
                if (StageIconHandler* row = rows->getStar.Get())
                    row->SetSpecialRewardState(StageIconHandler::SpecialRewardState::Disable);
            p->ScrollTo(static_cast<float>(getStarStageIndex), static_cast<float>(n));
        };
        GetWorker() + RoutinePtr(TweenForCoroutine::WaitAndDo(0.03f, std::move(again)));
    }
    _selectStageID = getStarStage;
    LockInput(true);
    Show(btnReturnGroup, false);

    // The list fades in.
    auto listAlpha = [page](float v) {
        if (PanelLobbyAdventureScreen* p = page()) p->SetListAlpha(v);
    };
    GetWorker() / RoutinePtr(TweenForCoroutine::To(std::move(listAlpha), 0.0001f, 1.0f, 0.25f, 0.0f, engine::Ease::Linear, {}));
    // The stars land.
    {
        GetWorker() / RoutinePtr(coRowStars(rows, oldStar, newStar));
    }
    if (playSpecialReward) {
        auto place = [page, rows] {
            PanelLobbyAdventureScreen* p = page();
            StageIconHandler* row = rows->getStar.Get();
            if (!p || !row) return;
            if (engine::GameObject* fx = p->fx_specialReward.Get()) {
                fx->GetTransform().SetPosition(row->GetSpecialRewardPosition());
                fx->SetActive(true);
            }
        };
        GetWorker() / RoutinePtr(TweenForCoroutine::WaitAndDo(0.35f, std::move(place)));
        GetWorker() / RoutinePtr(coRowSpecialRewardAble(rows));
    }
    float closingWait = 0.1f;
    // No new opening, or no row to show it on: the highlight moves on to the next stage. With
    // neither row available the reveal goes straight to its closing steps.
    if (unlockStageIndex == -1 || !rows->unlock) {
        if (rows->next) {
            // ListRedraw selects recentBattleStage again as long as it is set, so it has to be 0
            // before the highlight may rest on another stage.
            recentBattleStage = 0;
            _selectStageID = getStarNextStage;
            auto moveOn = [page, rows, getStarNextStage] {
                PanelLobbyAdventureScreen* p = page();
                if (!p) return;
                if (StageIconHandler* row = rows->getStar.Get()) row->isSelect(false);
                if (StageIconHandler* row = rows->next.Get()) row->isSelect(true);
                p->_selectStageID = getStarNextStage;
            };
            GetWorker() / RoutinePtr(TweenForCoroutine::WaitAndDo(0.1f, std::move(moveOn)));
            GetWorker() / RoutinePtr(LerpScrollPosition(0.5f, getStarStageIndex, nextIndex, n));
        }
    } else {
        recentBattleStage = 0;
        const int unlockStageID = stageList[static_cast<std::size_t>(unlockStageIndex)];
        _selectStageID = unlockStageID;
        const int fightType = _fightType;
        // The lock needs a closed row to break from, so the stage is drawn closed although it is
        // open; closedAgain does it once more after 0.015 s.
        rows->unlock->SetInfo(unlockStageID, fightType, false, -1);
        auto closedAgain = [rows, unlockStageID, fightType] {
            if (StageIconHandler* row = rows->unlock.Get()) row->SetInfo(unlockStageID, fightType, false, -1);
        };
        GetWorker() + RoutinePtr(TweenForCoroutine::WaitAndDo(0.015f, std::move(closedAgain)));
        auto leave = [rows] {
            if (StageIconHandler* row = rows->getStar.Get()) row->isSelect(false);
        };
        GetWorker() / RoutinePtr(TweenForCoroutine::WaitAndDo(0.1f, std::move(leave)));
        GetWorker() / RoutinePtr(LerpScrollPosition(0.5f, getStarStageIndex, unlockStageIndex, n));
        GetWorker() / RoutinePtr(FxUnlockAnimation(rows->unlock));
        auto select = [page, rows, unlockStageID] {
            if (StageIconHandler* row = rows->unlock.Get()) row->isSelect(true);
            if (PanelLobbyAdventureScreen* p = page()) p->_selectStageID = unlockStageID;
        };
        GetWorker() / RoutinePtr(TweenForCoroutine::WaitAndDo(0.1f, std::move(select)));
        closingWait = 1.0f;
    }
    GetWorker() / RoutinePtr(TweenForCoroutine::WaitAndDo(closingWait, [] {}));
    GetWorker() / RoutinePtr(coRevealClosing());
    return true;
}

// Runs after a purchase, started by cbBuyStageEvent. It awaits its steps itself instead of
// queueing them, so the page is looked up again after a wait before it is used.
Task PanelLobbyAdventureScreen::coPlayUnlockStage(int unlockStageID) {
    engine::Ref<PanelLobbyAdventureScreen> self(this);
    int selectStageIndex = 0;
    engine::Ref<StageIconHandler> sihUnlock;
    if (QxScrollView* view = svcStageList.Get()) {
        for (int i = 0; i < view->GetActualTransformCount(); ++i) {
            engine::Transform* item = view->GetActualTransform(i);
            auto* row = item ? item->GetGameObject().GetComponent<StageIconHandler>() : nullptr;
            if (row && row->GetGameObject().ActiveSelf() && row->StageID() == unlockStageID) {
                sihUnlock = row;
                selectStageIndex = std::max(row->listIndex, 0);
            }
        }
    }
    const int count = static_cast<int>(_heroChallengeList.size());
    ScrollTo(static_cast<float>(selectStageIndex), static_cast<float>(count));
    // Without a row on view the stage is bought all the same; leaving here, before the count and
    // the lock are raised, means there is nothing to undo.
    if (!sihUnlock) co_return;
    ++revealsRunning_;
    LockInput(true);
    Show(btnEnterStage, false);
    Show(btnBuyStageGold, false);
    Show(btnBuyStageDaimond, false);
    recentBattleStage = 0;
    _selectStageID = sihUnlock->StageID();
    const int fightType = _fightType;
    co_yield QxWaitForSeconds(0.015f);
    if (StageIconHandler* row = sihUnlock.Get()) row->SetInfo(row->StageID(), fightType, false, -1);
    PanelLobbyAdventureScreen* page = self.Get();
    if (!page) co_return;
    co_yield page->LerpScrollPosition(0.5f, 0, 0, count);
    page = self.Get();
    if (!page) co_return;
    co_yield page->FxUnlockAnimation(sihUnlock);
    co_yield QxWaitForSeconds(0.1f);
    if (StageIconHandler* row = sihUnlock.Get()) row->isSelect(true);
    // With 0 no stage is held as selected, and the redraw at the end picks the first open,
    // unfinished one.
    if ((page = self.Get())) page->_selectStageID = 0;
    co_yield QxWaitForSeconds(1.0f);
    if ((page = self.Get())) co_yield page->coRevealClosing();
}

} // namespace game
