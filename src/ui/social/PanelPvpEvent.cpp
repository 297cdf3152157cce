/*
 * Runs the lobby's PvP challenge screen: it picks an event, draws its front page or its stage
 * list, and sends the join, collect and match requests. The lobby show type decides the page:
 * OnPanelDirty reads it and starts the matching coroutine in the worker. _challengeInfo is the
 * state shared by drawing, joining and collecting, and it is dereferenced without a null check.
 * Clicks start handlers that wait on dialogs and replies; a join that succeeds marks the panel
 * dirty, so the same path redraws it. After such a wait the panel is looked up again through a
 * Ref, because it may be gone.
 */
#include "ui/social/PanelPvpEvent.h"

#include "battle/GameGlobal.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "design/GameDef.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UILabel.h"
#include "net/CallBackSimpleCommand3.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/ManagerMatch.h"
#include "scenes/MsgboxAck.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "panels/InfoPageHandler.h"
#include "panels/MsgboxCase.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "ui/items/HeroBigHandler.h"
#include "ui/items/SpecialRewardInfo.h"
#include "ui/social/ChallengeHandler.h"

#include <fmt/format.h>

#include <functional>
#include <optional>

namespace game {

namespace {

using LobbyType = SubSceneHome::LobbyType;

constexpr const char* LobbyPanel = "Panel_lobby";
constexpr const char* NoReplyLog = "進入失敗";
constexpr const char* CollectedWarning = "This challenge's special reward is already collect";
constexpr const char* NoDataWarning = "ChallengeData is null";
// The help view's two reward previews, on its second page.
constexpr int HelpRewardPage = 1;
// Read by the same index as HelpDropX: drop 1017 sits at x -170 and drop 1006 at x 0, both at
// HelpDropY. A new drop needs its own x too, since the loop runs over the length of this array.
constexpr int HelpDrops[] = {1017, 1006};
constexpr float HelpDropX[] = {-170.0f, 0.0f};
constexpr float HelpDropY = -210.0f;

HeroScrollControler& Carousel() { return SubSceneHome::LobbyHeroScroller(); }
ManagerChallenge& Challenges() { return ManagerChallenge::Instance(); }

// Skips an empty reference, which is what lets the parts marked optional in Parts be absent from
// the template.
void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* found = object.Get())
        found->SetActive(shown);
}

void Show(const engine::Ref<engine::UILabel>& label, bool shown)
{
    if (engine::UILabel* found = label.Get())
        found->GetGameObject().SetActive(shown);
}

// A missing label counts as hidden, so UpdateChallengeTime does no work for a template without a
// countdown.
bool Shown(const engine::Ref<engine::UILabel>& label)
{
    const engine::UILabel* found = label.Get();
    return found && found->GetGameObject().ActiveSelf();
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* found = label.Get())
        found->SetText(text);
}

// The cast drops any fraction, so 0.9 seconds left would count as 0 and end the countdown.
int StartSecondsLeft(SingleChallenge& record) { return static_cast<int>(record.StartTime.GetLifeSeconds()); }

// Logs two of the collect answers and passes over the rest, 0 and -1 included. It shows the player
// nothing.
void WarnCollectAnswer(int code)
{
    if (code == PanelPvpEvent::AnswerCollected)
        Log::Warn("{0}", CollectedWarning);
    else if (code == PanelPvpEvent::AnswerNoData)
        Log::Warn("{0}", NoDataWarning);
}

} // namespace

// Starts with a placeholder record instead of null, because ShownChallenge and the drawing code
// dereference the pointer at once.
PanelPvpEvent::PanelPvpEvent() : _challengeInfo(std::make_shared<SingleChallenge>(0, 0)) {}

const engine::TemplateParts<PanelPvpEvent>& PanelPvpEvent::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    // Built on the first call and shared by all instances. Parts without the optional mark are the
    // ones this screen can't do without; code that uses an optional one has to cope with an empty
    // reference.
    static const auto parts = engine::TemplateParts<PanelPvpEvent>()
        .Object("btnBack", &PanelPvpEvent::btnBack)
        .Object("topAnchor", &PanelPvpEvent::topAnchor, optional)
        .Component("PvpEventTitle", &PanelPvpEvent::PvpEventTitle, optional)
        .Component("lbCountdownTime", &PanelPvpEvent::lbCountdownTime, optional)
        .Component("lbEndTime", &PanelPvpEvent::lbEndTime, optional)
        .Object("pageStageList", &PanelPvpEvent::pageStageList)
        .Object("btnPvpEventStart", &PanelPvpEvent::btnPvpEventStart)
        .Object("groupBuy", &PanelPvpEvent::groupBuy)
        .Object("btnBuyStageEnergy", &PanelPvpEvent::btnBuyStageEnergy, optional)
        .Object("btnBuyStageDaimond", &PanelPvpEvent::btnBuyStageDaimond, optional)
        .Object("btnJoinFree", &PanelPvpEvent::btnJoinFree)
        .Component("InfoPage", &PanelPvpEvent::InfoPage, optional)
        .Object("btnPvpEventInfo", &PanelPvpEvent::btnPvpEventInfo, optional)
        .Component("lbTitle", &PanelPvpEvent::lbTitle, optional)
        .Component("lbInfoText", &PanelPvpEvent::lbInfoText, optional)
        .Objects("loseObj", &PanelPvpEvent::loseObj, optional)
        .Component("heroHandler", &PanelPvpEvent::heroHandler, optional)
        .Component("scrollviewMission", &PanelPvpEvent::scrollviewMission)
        .Object("btnEnterStage", &PanelPvpEvent::btnEnterStage)
        .Object("btnCollectAllReward", &PanelPvpEvent::btnCollectAllReward);
    return parts;
}

std::vector<std::string> PanelPvpEvent::MissingParts() const
{
    return Parts().Missing(*this);
}

// Wiring.

void PanelPvpEvent::OnPanelAwake()
{
    // Sets the text section for this panel, so later GetUIString calls pass just a text number.
    SetUIStringType(PanelUiDefine::PANEL_PVP_EVENT);
    engine::Ref<PanelPvpEvent> self(this);
    // Binds a plain click. The handler holds a Ref and looks the panel up at click time, so a
    // click that arrives after the panel is gone does nothing.
    const auto click = [this, self](const engine::Ref<engine::GameObject>& object, void (PanelPvpEvent::*handler)()) {
        if (engine::GameObject* found = object.Get())
            UIEvent(*found)->onClick = [self, handler](engine::GameObject&) {
                if (PanelPvpEvent* page = self.Get())
                    (page->*handler)();
            };
    };
    click(btnBack, &PanelPvpEvent::OnBack);
    click(btnPvpEventInfo, &PanelPvpEvent::OnClickInfoPage);
    click(btnEnterStage, &PanelPvpEvent::OnBattleMatch);
    // Binds a click that starts a coroutine. The listener receives the routine to run, or an empty
    // one when the panel no longer exists.
    const auto task = [this, self](const engine::Ref<engine::GameObject>& object, std::function<Task(PanelPvpEvent&, engine::GameObject&)> run) {
        if (engine::GameObject* found = object.Get())
            UIEvent(*found)->runClick = [self, run](engine::GameObject& pressed) {
                PanelPvpEvent* page = self.Get();
                return page ? RoutinePtr(run(*page, pressed)) : RoutinePtr();
            };
    };
    task(btnPvpEventStart, [](PanelPvpEvent& page, engine::GameObject&) { return page.coShowPvpEventList(); });
    // The three join buttons share one coroutine. The pressed object is handed on because
    // JoinPriceOf tells them apart by comparing pointers.
    for (const auto& buy : {btnBuyStageEnergy, btnBuyStageDaimond, btnJoinFree})
        task(buy, [](PanelPvpEvent& page, engine::GameObject& pressed) { return page.coBtnBuyStage(&pressed); });
    task(btnCollectAllReward, [](PanelPvpEvent& page, engine::GameObject&) { return page.coCollectReward(); });
}

void PanelPvpEvent::OnPanelStart() { GetWorker() + RoutinePtr(coPanelUpdate()); }

Task PanelPvpEvent::coPanelUpdate()
{
    engine::Ref<PanelPvpEvent> self(this);
    // The Ref is read again after each wait, so the loop ends by itself once the panel has been
    // destroyed.
    while (PanelPvpEvent* page = self.Get()) {
        page->UpdateChallengeTime();
        co_yield QxWaitForSeconds(RefreshSeconds);
    }
}

void PanelPvpEvent::OnSetActive(bool active, const std::any&)
{
    if (!active)
        return;
    // With a joined event and the list already open, the running challenge wins over the stored
    // menu selection. In the other cases the stored selection decides.
    const ManagerChallenge& challenges = Challenges();
    if (challenges.IsJoinChallenge(0) && SubSceneHome::LobbyShowType() == LobbyType::PvpEventList)
        _challengeInfo = challenges.currentChallenge();
    else
        SelectStoredChallenge();
    MarkUIDirty();
}

// Drops the old event when the screen closes. A fresh record is used rather than null, for the
// same reason as in the constructor.
void PanelPvpEvent::OnPanelDisable() { _challengeInfo = std::make_shared<SingleChallenge>(0, 0); }

void PanelPvpEvent::OnPanelDirty()
{
    SetText(PvpEventTitle, GetUIString(TitleText));
    // coShowPvpEventList sets this show type itself, so once the list is open a dirty mark redraws
    // the list and not the front page.
    if (SubSceneHome::LobbyShowType() == LobbyType::PvpEventList)
        GetWorker() + RoutinePtr(coShowPvpEventList());
    else
        GetWorker() + RoutinePtr(coShowPvpEvent());
}

void PanelPvpEvent::SelectStoredChallenge()
{
    const std::vector<ManagerChallenge::ChallengePtr> all = Challenges().GetAllChallenge();
    if (all.empty())
        return;
    // The selection is a stored setting: one from an older event list may
    // point past this one.
    const int selected = ClientPrefs::PvpEventSelect();
    // With three events, selections 0 to 2 are taken as they are, while -1 or 3 falls back to the
    // first event.
    _challengeInfo = selected >= 0 && selected < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(selected)]
                                                                             : all.front();
}

// Changes the shown record without redrawing. The next coShowPvpEvent chooses by the stored
// setting again.
void PanelPvpEvent::SetSelectChallenge(int group) { _challengeInfo = Challenges().GetChallengeInfo(group, 0); }

// The front page.

Task PanelPvpEvent::coShowPvpEvent()
{
    // Both parts are hidden before the selection, so nothing of the stage list or of the previous
    // event's button stays visible.
    Show(pageStageList, false);
    Show(btnPvpEventStart, false);
    SelectStoredChallenge();
    SingleChallenge& shown = *_challengeInfo;
    Show(btnPvpEventStart, shown.bStatus);
    // An open event shows the start button and no countdown. A closed one with 10 seconds left
    // shows the countdown, and a closed one with 0 left shows neither.
    Show(lbCountdownTime, !shown.bStatus && StartSecondsLeft(shown) > 0);
    co_return;
}

void PanelPvpEvent::UpdateChallengeTime()
{
    // The label's own visibility is the switch: the refresh loop keeps calling this, but it does
    // nothing while the stage list or an open event has the label hidden.
    if (!Shown(lbCountdownTime))
        return;
    SingleChallenge& shown = *_challengeInfo;
    // At zero the label goes away, which also stops later refreshes. The start button is left
    // alone here; it is decided in coShowPvpEvent.
    if (StartSecondsLeft(shown) <= 0)
        Show(lbCountdownTime, false);
    SetText(lbCountdownTime, GetUIString(StartCountdownText, shown.szStartTimeTimeString()));
}

// The stage list.

Task PanelPvpEvent::coShowPvpEventList()
{
    engine::Ref<PanelPvpEvent> self(this);
    ManagerChallenge& challenges = Challenges();
    // A player who has joined keeps the record chosen earlier, so a changed menu selection can't
    // swap the event under a running challenge.
    if (!challenges.IsJoinChallenge(0))
        SelectStoredChallenge();
    const int limitHero = _challengeInfo->nLimitHero;
    HeroScrollControler& carousel = Carousel();
    // A limit above 0 forces that hero, and 0 leaves the carousel where it is. If ManagerHero has
    // no item for the hero, the method ends before anything on screen has changed.
    if (limitHero > 0 && carousel.GetCurHeroID() != limitHero) {
        if (!ManagerHero::Instance().GetItem(limitHero))
            co_return;
        carousel.SlideTo(limitHero, 0.0f, true);
    }
    // The hero id and skin are read from the carousel further down, so the slide has to finish
    // first.
    co_yield SubSceneHome::coWaitHeroScrollerComplete();
    PanelPvpEvent* page = self.Get();
    if (!page)
        co_return;
    // Keeps the hero shown on the card and the one sent with the match request the same. FailMatch
    // releases the lock again.
    carousel.isLockHero = true;
    PanelManager::Instance()->SetPanelActive(LobbyPanel, false);
    SubSceneHome::SetLobbyShowType(LobbyType::PvpEventList);
    Show(page->btnPvpEventStart, false);
    Show(page->lbCountdownTime, false);
    Show(page->pageStageList, true);
    // Nothing below yields, so the panel pointer and this reference need no second check in this
    // method.
    SingleChallenge& shown = *page->_challengeInfo;
    const int group = shown.nGroup;
    SetText(page->lbTitle, shown.szName);
    SetText(page->lbInfoText, shown.szComment);
    if (HeroBigHandler* card = page->heroHandler.Get())
        card->SetHero(carousel.GetCurHeroID(), carousel.GetCurSkinIndex());
    // The first nLoseNum marks are lit: with 3 marks and 2 losses, marks 0 and 1 show and mark 2
    // is hidden.
    for (std::size_t i = 0; i < page->loseObj.size(); ++i)
        Show(page->loseObj[i], static_cast<int>(i) < challenges.nLoseNum);
    // One row per record of the group, so a row's index is also the record index used for
    // finishing and collecting.
    const int rows = static_cast<int>(challenges.GetListByGroup(group).size());
    if (QxScrollView* view = page->scrollviewMission.Get()) {
        view->Reposition();
        // The view keeps this filler and may call it later, so it looks the panel up through the
        // Ref instead of using the page pointer.
        const std::function<void(ChallengeHandler&, int)> filler = [self](ChallengeHandler& row, int index) {
            if (PanelPvpEvent* still = self.Get())
                still->FillRow(row, index);
        };
        view->SetContent<ChallengeHandler>(rows, filler, false);
    }
    // Hidden first, then shown again just for a joined and completed group.
    Show(page->btnCollectAllReward, false);
    const bool joined = challenges.IsJoinChallenge(group);
    Show(page->groupBuy, !joined);
    Show(page->btnEnterStage, joined);
    Show(page->lbEndTime, joined);
    if (joined) {
        Show(page->btnCollectAllReward, challenges.IsChallengeCompleted(group));
        SetText(page->lbEndTime, page->GetUIString(EndTimeText, shown.szEndTimeTimeString()));
    } else if (shown.bIsFirstFree() && shown.nBuyCount == 0) {
        Show(page->btnJoinFree, true);
        Show(page->btnBuyStageEnergy, false);
        Show(page->btnBuyStageDaimond, false);
    } else {
        Show(page->btnJoinFree, false);
        const engine::Ref<engine::GameObject> prices[] = {page->btnBuyStageEnergy, page->btnBuyStageDaimond};
        // Slot 0 is the energy button and slot 1 the daimond button, the same order JoinPriceOf
        // uses. A price type of 0 hides its button: with types {2, 0} the first shows Price[0] and
        // the second disappears.
        for (std::size_t slot = 0; slot < 2; ++slot) {
            Show(prices[slot], shown.PriceType[slot] > 0);
            if (shown.PriceType[slot] > 0)
                SetButtonText(prices[slot].Get(), std::to_string(shown.Price[slot]));
        }
        Show(page->btnCollectAllReward, false);
    }
}

void PanelPvpEvent::FillRow(ChallengeHandler& row, int index)
{
    if (index < 0)
        return;
    // The group is read when the row is filled, so rows filled after a change of event belong to
    // the new one.
    const int group = _challengeInfo->nGroup;
    row.SetInfo(group, index, Challenges().IsChallengeFinish(group, index));
    if (engine::GameObject* chest = row.btnSpecialReward.Get()) {
        engine::Ref<PanelPvpEvent> self(this);
        QxEventListener* relay = UIEvent(*chest);
        // The row index travels in the listener's parameter and is read back at click time. It
        // must stay an int, because any_cast gives null for another type and the click would then
        // start nothing.
        relay->parameter = index;
        relay->runClick = [self, relay](engine::GameObject&) {
            PanelPvpEvent* page = self.Get();
            const int* at = std::any_cast<int>(&relay->parameter);
            return page && at ? RoutinePtr(page->coCollectSpReward(*at)) : RoutinePtr();
        };
    }
}

// Requests.

Task PanelPvpEvent::coSimpleCommand(std::uint32_t type, std::int32_t p1, std::int32_t p2, bool holdRewardNotes)
{
    auto request = std::make_shared<CallBackSimpleCommand3>(type, p1, p2, 0);
    // Refused while another request is pending: the request says so itself.
    if (!request->Send()) {
        // Return sets the value the waiting caller reads, and the co_return after it ends the
        // coroutine.
        co_yield QxCoroutine::Return(-1);
        co_return;
    }
    // Holds back reward notes while the command is on its way. The unlock after the wait must be
    // reached on each path, so a new exit between the two calls would leave the notes locked.
    if (holdRewardNotes)
        SceneServices::Global().SetMissionNoteLock(true, eMissionNoteLock::REWARD);
    co_yield RoutinePtr(request);
    if (holdRewardNotes)
        SceneServices::Global().SetMissionNoteLock(false, eMissionNoteLock::REWARD);
    const auto& reply = request->response();
    // Stays -1 without a reply, which lets callers tell a lost answer from a server code of 0 or
    // above.
    int code = -1;
    if (reply) code = reply->ReadAnswerCode();
    co_yield QxCoroutine::Return(code);
}

// Turns the pressed button into what to send and what to show. A button that is none of the three
// gives nullopt, and the caller stops without asking.
std::optional<PanelPvpEvent::JoinPrice> PanelPvpEvent::JoinPriceOf(const engine::GameObject* button,
                                                                  const SingleChallenge& record) const
{
    // Needed before the comparisons: an optional button missing from the template also yields
    // null, and a null argument would match it.
    if (!button)
        return std::nullopt;
    if (button == btnBuyStageEnergy.Get())
        return JoinPrice{record.PriceType[0], GameData::GetRewardName(GameDef::REWARD_TYPE_MONEY, 0),
                         std::to_string(record.Price[0])};
    if (button == btnBuyStageDaimond.Get())
        return JoinPrice{record.PriceType[1], GameData::GetRewardName(GameDef::REWARD_TYPE_GOLD, 0),
                         std::to_string(record.Price[1])};
    // The free entry sends FreeEntry as its pay type instead of one from the record, and the
    // question shows a price of 0.
    if (button == btnJoinFree.Get())
        return JoinPrice{FreeEntry, GameData::GetRewardName(GameDef::REWARD_TYPE_GOLD, 0), "0"};
    return std::nullopt;
}

Task PanelPvpEvent::coBtnBuyStage(engine::GameObject* button)
{
    engine::Ref<PanelPvpEvent> self(this);
    // The record is held by its own pointer during the dialogs, since closing the screen replaces
    // _challengeInfo.
    const ManagerChallenge::ChallengePtr record = Challenges().GetChallengeInfo(_challengeInfo->nGroup, 0);
    const std::optional<JoinPrice> price = JoinPriceOf(button, *record);
    if (!price)
        co_return;
    const std::string question =
        GameData::GetUIString(PanelUiDefine::PANEL_SHOP, JoinQuestion, price->currency, price->price, record->szName);
    auto box = SceneServices::Global().RequestMsgbox_YesNo(question, true);
    co_yield RoutinePtr(box);
    if (!box || box->ack != MsgboxAck::Yes)
        co_return;
    RoutinePtr join(coSimpleCommand(CSIMP_CMD_JOIN_CHALLENGE, record->nGroup, price->payType, false));
    co_yield join;
    // Three outcomes: below 0 means refused or unanswered and ends quietly, above 0 shows the
    // server's code in a box, and 0 goes on to the confirmation.
    const int code = QxCoroutine::GetResult<int>(join, -1);
    if (code < 0)
        co_return;
    if (code != 0) {
        co_yield MsgboxCase::Instance().coShowMsgBoxAck(code);
        co_return;
    }
    const std::string joined =
        GameData::GetUIString(PanelUiDefine::PANEL_SHOP, JoinedText, fmt::format("[FF0000]{}[-]", record->szName));
    auto done = SceneServices::Global().RequestMsgbox_Confirm(joined, "");
    co_yield RoutinePtr(done);
    // The redraw now finds the event joined, so the join buttons give way to the enter button and
    // the end time.
    if (PanelPvpEvent* page = self.Get())
        page->MarkUIDirty();
}

Task PanelPvpEvent::coCollect(std::uint32_t type, int group, int index)
{
    // Waits for the command, logs the known answers and hands the code on unchanged, so both
    // collect methods judge it by the same rule.
    RoutinePtr collect(coSimpleCommand(type, group, index, true));
    co_yield collect;
    const int code = QxCoroutine::GetResult<int>(collect, -1);
    WarnCollectAnswer(code);
    co_yield QxCoroutine::Return(code);
}

Task PanelPvpEvent::coCollectReward()
{
    engine::Ref<PanelPvpEvent> self(this);
    const int group = _challengeInfo->nGroup;
    // Completion is checked again at the click, because the state may have changed since the
    // button was drawn.
    if (!Challenges().IsChallengeCompleted(group))
        co_return;
    RoutinePtr collect(coCollect(CSIMP_CMD_COLLECT_CHALLENGE_REWARD, group, 0));
    co_yield collect;
    // Whatever the answer, the event is over for this screen.
    PanelPvpEvent* page = self.Get();
    // Any server answer leaves the screen, even a code such as AnswerCollected. With -1 the screen
    // stays open and the player can try again.
    if (page && QxCoroutine::GetResult<int>(collect, -1) >= 0)
        page->OnBack();
}

Task PanelPvpEvent::coCollectSpReward(int index)
{
    engine::Ref<PanelPvpEvent> self(this);
    const int group = _challengeInfo->nGroup;
    const ManagerChallenge::ChallengePtr record = Challenges().GetChallengeInfo(group, index);
    // A type of 0 means this row has no special reward, so there is neither a preview nor a
    // request.
    if (record->SpecialRewardType == 0)
        co_return;
    const ManagerChallenge& challenges = Challenges();
    // A row not yet won, or one whose reward was already taken, opens the preview. Just a finished
    // and uncollected row sends the collect.
    if (!challenges.IsChallengeFinish(group, index) || challenges.IsSpRewardCollect(group, index)) {
        ShowSpecialReward(*record);
        co_return;
    }
    RoutinePtr collect(coCollect(CSIMP_CMD_COLLECT_CHALLENGE_SP_REWARD, group, index));
    co_yield collect;
    PanelPvpEvent* page = self.Get();
    // Redraws after any server answer, refusals included, so the rows are filled again from the
    // manager's current state. With -1 nothing is redrawn.
    if (page && QxCoroutine::GetResult<int>(collect, -1) >= 0)
        page->MarkUIDirty();
}

void PanelPvpEvent::ShowSpecialReward(const SingleChallenge& record)
{
    ShowSpecialRewardInfo(record.SpecialRewardType, record.SpecialRewardID, record.SpecialRewardNum);
}

// The match.

void PanelPvpEvent::OnBattleMatch()
{
    // One match request at a time: a second tap while the first is on its
    // way would queue a second search.
    if (!GetWorker().isDone() || matchPending_)
        return;
    // Hero and skin are read at the tap and passed by value, so the request carries what was
    // chosen then.
    HeroScrollControler& carousel = Carousel();
    // Set here as well: the task takes its first step only with the next
    // frame, after any second tap of this one.
    matchPending_ = true;
    GetWorker() + RoutinePtr(coRequestChallengeMatch(carousel.GetCurHeroID(), carousel.GetCurSkinIndex()));
}

// Undoes the preparations of a match that didn't start: the fight info is reset and the carousel
// can be moved again.
void PanelPvpEvent::FailMatch()
{
    ManagerMatch::Instance()->InitFightInfo();
    Carousel().isLockHero = false;
}

Task PanelPvpEvent::coRequestChallengeMatch(int heroID, int skinIndex)
{
    // OnBattleMatch has already set the flag, so this early exit must clear it or the enter button
    // would stay dead.
    if (!Challenges().IsJoinChallenge(0)) {
        matchPending_ = false;
        co_return;
    }
    engine::Ref<PanelPvpEvent> self(this);
    ClientPrefs::SetLastUseHeroID(heroID);
    ClientPrefs::SetLastUseHeroSkinIndex(skinIndex);
    ManagerMatch& match = *ManagerMatch::Instance();
    // The reset comes before FightType, as the other way round it could wipe the type just set.
    match.InitFightInfo();
    match.FightType(ManagerMatch::FIGHT_CHALLENGE_1V1);
    auto request = std::make_shared<FlashAsyncRequest>(MatchRequest);
    // The server reads these fields by position: fight type in one byte, hero in two, skin in one.
    // The casts keep the low bits, so a hero id above 65535 or a skin above 255 would arrive
    // changed.
    request->WriteUInt8(static_cast<std::uint8_t>(ManagerMatch::FIGHT_CHALLENGE_1V1));
    request->WriteUInt16(static_cast<std::uint16_t>(heroID));
    request->WriteUInt8(static_cast<std::uint8_t>(skinIndex));
    // Set here too for callers that start this task without going through OnBattleMatch.
    matchPending_ = true;
    co_yield RoutinePtr(request);
    // Cleared before the reply is looked at, so the failure paths below also allow a new attempt.
    if (PanelPvpEvent* page = self.Get())
        page->matchPending_ = false;
    const auto& reply = request->response();
    if (!reply) {
        FailMatch();
        SceneServices::Global().RequestMsgbox_Confirm(GameData::GetUIString(PanelUiDefine::PANEL_PVP_EVENT, NoReplyText),
                                                      "");
        Log::Error("{0}", NoReplyLog);
        co_return;
    }
    const int code = reply->ReadAnswerCode();
    if (code != 0) {
        FailMatch();
        co_yield MsgboxCase::Instance().coShowMsgBoxAck(code);
        co_return;
    }
    // The stage id follows the answer code in the reply, so it can be read just after the code.
    // The carousel stays locked on success.
    GameGlobal::StageID = reply->ReadInt32();
}

// Back, help and tutorial.

void PanelPvpEvent::OnBack()
{
    PanelManager& panels = *PanelManager::Instance();
    panels.SetPanelActive(LobbyPanel, true);
    // Without a joined challenge, back leads from the list to the event's front page. With one, it
    // leaves for the lobby home, frees the carousel and has the lobby panel redrawn.
    if (!Challenges().IsJoinChallenge(0)) {
        SubSceneHome::SetLobbyShowType(LobbyType::PvpEvent);
        return;
    }
    Carousel().isLockHero = false;
    SubSceneHome::SetLobbyShowType(LobbyType::Home);
    panels.MarkPanelDirty(LobbyPanel);
}

void PanelPvpEvent::OnClickInfoPage()
{
    InfoPageHandler* info = InfoPage.Get();
    if (!info)
        return;
    const auto text = [](int number) { return GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_ADVENTURE, number); };
    // Each page pairs a heading with the text four numbers higher, such as 50 with 54. The blank
    // lines on the second page leave room for the reward previews, which are placed on page index
    // 1.
    std::vector<InfoPageHandler::Info> pages{
        {text(50), text(54)},
        {text(51), text(55) + "\n\n\n\n"},
        {text(52), text(56)},
        {text(53), text(57)},
    };
    std::vector<InfoPageHandler::Reward> rewards;
    for (std::size_t i = 0; i < std::size(HelpDrops); ++i)
        rewards.emplace_back(HelpRewardPage, GameDef::REWARD_TYPE_DROP, HelpDrops[i], -1,
                             glm::vec2(HelpDropX[i], HelpDropY), 1.0f);
    // The help view reuses the event name already on the label; without that optional label its
    // title is empty.
    const engine::UILabel* title = lbTitle.Get();
    info->SetInfo(title ? title->Text() : std::string(), std::move(pages), &rewards, nullptr);
    info->Show();
}

// This screen reacts to no tutorial step.
void PanelPvpEvent::onPanelTutorial(const std::vector<int>&) {}

} // namespace game
