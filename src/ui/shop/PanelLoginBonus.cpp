/*
 * Runs the login-bonus card screen as a view on the state held by ManagerLoginBonusCard. A tap or
 * a press on retry starts a coroutine that sends a request, waits for its Outcome and then plays
 * the matching animation. Code that changes the board's state calls MarkUIDirty when a panel is
 * there to redraw, and OnPanelDirty sets labels, buttons and colliders from that state. Animation
 * timers run on the panel's own worker, which is cleared on disable, while requests run on the
 * panel manager's worker. The static grantedPick and grantedRetry link the two: they are set with
 * the answer, cleared when the animation ends, and settled by OnPanelEnable if the animation was
 * cut off.
 */
#include "ui/shop/PanelLoginBonus.h"

#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "core/TweenForCoroutine.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "engine/templates/TemplateParts.h"
#include "net/FlashAsyncRequest.h"
#include "net/NetManager.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/social/SocialRequests.h"
#include "scenes/MissionNoteParam.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/WidgetNeighbours.h"
#include "ui/shop/PanelLottery.h"
#include "ui/shop/RewardItemHandler.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace game {
namespace {

constexpr const char* RewardPanel = "Panel_reward";
using Back = RewardItemHandler::CardBackSprite;
using State = ManagerLoginBonusCard::eBonusState;

// Works on bound objects and bound components alike: for a component it switches the whole game
// object that carries it. An unbound part is skipped, so callers need no null check.
template <class T>
void ShowPart(const engine::Ref<T>& part, bool active) {
    if (T* found = part.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>) found->SetActive(active);
        else found->GetGameObject().SetActive(active);
    }
}

RoutinePtr Wait(float seconds) { return RoutinePtr(std::make_shared<QxWaitForSeconds>(seconds)); }

ManagerLoginBonusCard& Board() { return ManagerLoginBonusCard::Instance(); }

// How a request ended, filled by the task that sent it.
struct Outcome {
    // Set at the end of coAsk whether the request was granted, refused or unreadable. The
    // coroutine that waits polls this flag each frame, so a new path that left it false would keep
    // that coroutine waiting forever.
    bool done = false;
    bool granted = false;
    PanelLoginBonus::Pick pick;
};

// Sends the pick or retry and stores a granted answer in the model, whether
// or not the screen that asked is still open.
Task coAsk(std::shared_ptr<FlashAsyncRequest> request, int slot, bool retry, std::shared_ptr<Outcome> outcome) {
    // The routine is kept in a variable because AnswerOf takes the result from the same routine
    // once the yield has finished.
    const RoutinePtr ask = SocialRequests::coAsk(request, true, PanelLoginBonus::NotDone);
    co_yield ask;
    const SocialRequests::Answer answer = SocialRequests::AnswerOf(ask);
    if (answer.Ok() && retry) {
        outcome->granted = true;
        // The retry path reads nothing from the reply and does not use the slot: being granted is
        // all it needs. The board stays in WaitForAnim until ShowRetry's shuffle ends or the next
        // enable settles it.
        Board().SetState(State::WaitForAnim);
        PanelLoginBonus::grantedRetry = true;
    } else if (answer.Ok()) {
        // The fields are read first and the reply is tested for shortness afterwards, so values
        // from a cut-off reply stay in this local and never reach the model.
        const PanelLoginBonus::Pick pick = PanelLoginBonus::ReadPick(*answer.reply);
        if (answer.reply->IsShort()) {
            // A pick the reply does not carry whole grants nothing.
            co_yield SocialRequests::coUnreadableReply("the login-bonus pick");
        } else {
            outcome->granted = true;
            outcome->pick = pick;
            // There is no yield between this call, which puts the board in WaitForAnim, and the
            // line that fills grantedPick. A screen enabled later therefore finds the waiting
            // state together with the reward that explains it.
            PanelLoginBonus::ApplyPick(outcome->pick, slot);
            PanelLoginBonus::grantedPick = outcome->pick.reward;
        }
    }
    outcome->done = true;
}

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

} // namespace

// The order of the reads is the layout of the reply: three single bytes, the reward block, then a
// 32-bit reset time. Moving one read shifts every field after it.
PanelLoginBonus::Pick PanelLoginBonus::ReadPick(FlashAsyncResponse& reply) {
    Pick pick;
    pick.pickIndex = reply.ReadUInt8();
    pick.pickCount = reply.ReadUInt8();
    pick.resetCount = reply.ReadUInt8();
    pick.reward = PanelLottery::ReadReward(reply);
    pick.resetTime = reply.ReadUInt32();
    return pick;
}

// Touches the model only, no widget, so it can run while the screen is closed. Leaving the state
// at WaitForAnim is what lets OnPanelEnable notice a reveal that was never played.
void PanelLoginBonus::ApplyPick(const Pick& pick, int slot) {
    ManagerLoginBonusCard& board = Board();
    board.SetPickIndex(pick.pickIndex);
    board.SetPickCount(pick.pickCount);
    board.SetResetCount(pick.resetCount);
    board.SetResetTime(pick.resetTime);
    board.PlayerPickCard(slot);
    board.SetState(State::WaitForAnim);
}

std::string PanelLoginBonus::Text(int number, const std::string& a, const std::string& b, const std::string& c) const {
    return GameData::GetUIString(PanelUiDefine::PANEL_LOGIN_BONUS, number, a, b, c);
}

// The slot count every card loop uses. It is limited by the widgets actually bound, so indexing
// rewardItems below it stays in range, and with no widgets it is 0 and the loops do nothing.
int PanelLoginBonus::MaxNum() const { return std::min(MaxPicks, int(rewardItems.size())); }

const engine::TemplateParts<PanelLoginBonus>& PanelLoginBonus::Parts()
{
    // The two parts marked with this may be absent from the template without counting as missing,
    // so code that uses grid_btn or txtRetryDiamond has to test them first.
    constexpr auto optional = engine::PartNeed::Optional;
    static const auto parts =
        engine::TemplateParts<PanelLoginBonus>()
            .Object("btnBack", &PanelLoginBonus::btnBack)
            .Components("rewardItems", &PanelLoginBonus::rewardItems, engine::PartCount::AtLeast(MaxPicks))
            .Object("BtnRetry", &PanelLoginBonus::BtnRetry)
            .Component("txtDayTimes", &PanelLoginBonus::txtDayTimes)
            .Component("grid_btn", &PanelLoginBonus::grid_btn, optional)
            .Component("txtClick", &PanelLoginBonus::txtClick)
            .Component("txtTip", &PanelLoginBonus::txtTip)
            .Component("txtRewardInfo0", &PanelLoginBonus::txtRewardInfo0)
            .Component("txtRewardInfo1", &PanelLoginBonus::txtRewardInfo1)
            .Component("txtRetryDiamond", &PanelLoginBonus::txtRetryDiamond, optional);
    return parts;
}

std::vector<std::string> PanelLoginBonus::MissingParts() const {
    return Parts().Missing(*this);
}

void PanelLoginBonus::OnPanelAwake() {
    if (engine::UILabel* times = txtDayTimes.Get())
        times->SetText(Text(BoardsTodayString, std::to_string(Board().GetResetCount())));
}

void PanelLoginBonus::OnPanelStart() {
    // The back button uses onClick, a plain call, while retry and the cards use runClick, whose
    // handler returns a routine because they have to wait for the server.
    if (engine::GameObject* back = btnBack.Get()) UIEvent(*back)->onClick = [this](engine::GameObject&) { OnBack(); };
    if (engine::GameObject* retry = BtnRetry.Get())
        UIEvent(*retry)->runClick = [this](engine::GameObject&) { return RoutinePtr(coCardRetry()); };
    for (int slot = 0; slot < MaxNum(); ++slot) {
        RewardItemHandler* card = rewardItems[std::size_t(slot)].Get();
        if (!card) continue;
        QxEventListener* listener = UIEvent(*card);
        // Stored as an int, and the tap handler casts it back to exactly int. With another type
        // such as size_t the any_cast would give null and the tap would do nothing.
        listener->parameter = slot;
        listener->runClick = [this](engine::GameObject& tapped) -> RoutinePtr {
            const auto* slotOf = std::any_cast<int>(&UIEvent(tapped)->parameter);
            if (!slotOf) return nullptr;
            // Must be set before the coroutine is made, since coCardPick takes its slot from
            // NowClick and not from an argument.
            Board().NowClick = *slotOf;
            return RoutinePtr(coCardPick());
        };
    }
}

void PanelLoginBonus::OnSetActive(bool active, const std::any&) {
    if (active) Board().notice = false;
}

// Settles what a cut-off animation left before anything is drawn, because ShowPickedCard and
// _BonusState both read the board's state. The update coroutine is started on each enable since
// OnPanelDisable clears the worker it runs on.
void PanelLoginBonus::OnPanelEnable() {
    SceneServices::Global().SetMissionNoteLock(true, eMissionNoteLock::LOGIN_BONUS);
    PanelFrame::bannerTopActive(true);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Show);
    // A screen closed mid-animation left the board waiting for it: finish
    // what the server granted.
    if (Board().State() == State::WaitForAnim) {
        if (grantedPick) {
            Grant();
        } else if (grantedRetry) {
            grantedRetry = false;
            Board().SetState(State::WaitForPick);
        }
    }
    _BonusState = Board().State();
    ShowPickedCard();
    MarkUIDirty();
    ShowPart(txtRewardInfo0, false);
    ShowPart(txtRewardInfo1, false);
    GetWorker() + RoutinePtr(coPanelUpdate());
    // The first enable plays no intro. The second waits 0.2 s before the cards fly in and later
    // ones 0.1 s: with before at 1, _enableCount is already 2 when the delay is chosen.
    const int before = _enableCount++;
    if (before == 0) return;
    AllCardsIntroAnimations(_enableCount == 2 ? 0.2f : 0.1f, nullptr);
}

void PanelLoginBonus::OnPanelDisable() {
    SceneServices::Global().SetMissionNoteLock(false, eMissionNoteLock::LOGIN_BONUS);
    // Drops the countdown loop and any pending animation callback. The state those callbacks would
    // have set stays unset, so OnPanelEnable finishes a pick or retry, and a board left in Reset
    // folds again on its next redraw.
    GetWorker().Clear();
    // The animation that would have unlocked the input stops here.
    if (Board().State() == State::WaitForAnim) SceneServices::Global().DoSetColliderEnable(true);
}

// Puts the cards face up without animation, for a screen that has just been enabled. A slot
// without a model card gets a card back. A card state of 0 or more means picked; cards not picked
// are revealed only in WaitForGet and are otherwise left as they are.
void PanelLoginBonus::ShowPickedCard() {
    const State state = Board().State();
    for (int slot = 0; slot < MaxNum(); ++slot) {
        RewardItemHandler* widget = rewardItems[std::size_t(slot)].Get();
        if (!widget) continue;
        const SingleBonusCard* card = Board().GetCard(slot);
        if (!card) {
            widget->ShowCardBack(Back::Weapon);
            continue;
        }
        const bool picked = card->GetState() >= 0;
        if (!picked && state != State::WaitForGet) continue;
        if (picked)
            if (engine::UIWidget* box = widget->GetGameObject().GetComponent<engine::UIWidget>()) box->SetCollider(false);
        widget->SetInfo(card->RewardType, card->RewardID, card->RewardNum, IRewardItemHandler::LayoutSize::Big, true);
        widget->SetSelection(picked);
    }
}

void PanelLoginBonus::SetAllCardsInteractiveState(bool interactive) {
    for (int slot = 0; slot < MaxNum(); ++slot)
        if (RewardItemHandler* card = rewardItems[std::size_t(slot)].Get())
            if (engine::UIWidget* box = card->GetGameObject().GetComponent<engine::UIWidget>()) box->SetCollider(interactive);
}

void PanelLoginBonus::SetAllCardsEnabledState(bool enabled) {
    for (int slot = 0; slot < MaxNum(); ++slot)
        if (RewardItemHandler* card = rewardItems[std::size_t(slot)].Get()) card->SetCardEnabledState(enabled);
}

// The shared look of WaitForPick and WaitForStart. It also lifts the global input block that
// ShowPick and ShowRetry set, so a path that ends an animation has to reach a redraw in one of
// these states or in WaitForGet.
void PanelLoginBonus::CommonOpening() {
    SceneServices::Global().DoSetColliderEnable(true);
    ShowPart(BtnRetry, false);
    ShowPart(txtRewardInfo0, false);
    ShowPart(txtRewardInfo1, false);
    ShowPart(txtClick, true);
    ShowPart(txtTip, true);
    SetAllCardsInteractiveState(true);
    SetAllCardsEnabledState(true);
}

// Brings the widgets in line with the board's state and refreshes _BonusState, which the tutorial
// check reads. It can run repeatedly for the same state, so the cases set visibility outright
// instead of toggling it.
void PanelLoginBonus::OnPanelDirty() {
    ManagerLoginBonusCard& board = Board();
    if (engine::UILabel* times = txtDayTimes.Get())
        times->SetText(Text(BoardsTodayString, std::to_string(board.GetResetCount())));
    if (engine::UILabel* tip = txtTip.Get()) tip->SetText(Text(EveryCardRewardsString));
    _BonusState = board.State();
    switch (_BonusState) {
    case State::WaitForPick:
        CommonOpening();
        if (engine::UILabel* click = txtClick.Get()) click->SetText(Text(TapACardString));
        break;
    // txtRewardInfo0 is left alone here, so the line naming the won reward, shown by
    // DisplayRewardTip during the animation, stays visible.
    case State::WaitForGet:
        SceneServices::Global().DoSetColliderEnable(true);
        // Another pick is offered while fewer than six have been made. The price index is the pick
        // count less one: after the second pick the count is 2 and the price at index 1 is shown.
        // At 6 the button and its line are hidden.
        if (board.GetPickCount() <= MaxPicks - 1) {
            ShowPart(BtnRetry, true);
            ShowPart(txtRewardInfo1, true);
            const std::string price = std::to_string(GameData::GetUseNumValue(RetryPriceType, board.GetPickCount() - 1));
            if (engine::UILabel* line = txtRewardInfo1.Get())
                line->SetText("[FFFF00]" + Text(PickAgainString, "[FF3DFE]" + price + " [-][FFFF00]"));
            if (engine::UILabel* onButton = txtRetryDiamond.Get()) onButton->SetText("[FF3DFE]" + price);
        } else {
            ShowPart(BtnRetry, false);
            ShowPart(txtRewardInfo1, false);
        }
        ShowPart(txtClick, true);
        ShowPart(txtTip, false);
        SetAllCardsInteractiveState(false);
        break;
    case State::WaitForStart:
        CommonOpening();
        // Has to follow CommonOpening, which enables every card. Once the reset count reaches 3
        // the cards are disabled again, and UpdateCoolDownTime shows the text for no more boards.
        if (board.GetResetCount() >= LockedResets) {
            SetAllCardsInteractiveState(false);
            SetAllCardsEnabledState(false);
        }
        break;
    case State::WaitForAnim:
        ShowPart(BtnRetry, false);
        ShowPart(txtRewardInfo0, false);
        ShowPart(txtRewardInfo1, false);
        ShowPart(txtClick, false);
        ShowPart(txtTip, false);
        SetAllCardsInteractiveState(false);
        break;
    case State::Reset: {
        // The callback goes through a Ref and not through this: the model moves on to WaitForStart
        // in any case, and the redraw is asked for only if the panel still exists.
        engine::Ref<PanelLoginBonus> self(this);
        FoldAllCardsAnimation([self] {
            Board().SetState(State::WaitForStart);
            if (PanelLoginBonus* panel = self.Get()) panel->MarkUIDirty();
        });
        break;
    }
    default: break;
    }
    // The cases above may have shown or hidden the retry button, so the grid is laid out again
    // after the switch.
    if (engine::UIGrid* grid = grid_btn.Get()) grid->Reposition();
}

Task PanelLoginBonus::coCardPick() {
    if (NetManager::Instance().IsBlocking()) {
        Log::Warn("{0}", NotDone);
        co_return;
    }
    // Copied because NowClick is shared and may change while the answer is awaited; the request,
    // the model update and the reveal must all use the same slot.
    const int slot = Board().NowClick;
    auto request = std::make_shared<FlashAsyncRequest>(LoginBonusRequest);
    request->WriteUInt8(PickCommand);
    request->WriteUInt8(slot & 0xFF);
    auto outcome = std::make_shared<Outcome>();
    // The request is handed to the panel manager's worker so that clearing this panel's worker
    // does not stop it. Outcome is held by shared_ptr on both sides, so either coroutine may end
    // first.
    PanelManager::Instance()->CoroutineWorker() + RoutinePtr(coAsk(request, slot, false, outcome));
    while (!outcome->done) co_yield nullptr;
    // A refused pick ends here with the board's state untouched, so the cards can be tapped again.
    if (!outcome->granted) co_return;
    co_yield RoutinePtr(ShowPick(slot, outcome->pick.pickCount));
}

// Locks input, turns the tapped card, waits 0.7 s, names the reward and then turns the remaining
// cards. Grant comes last and brings the state that unlocks input again.
Task PanelLoginBonus::ShowPick(int slot, int pickCount) {
    SceneServices::Global().DoSetColliderEnable(false);
    Board().SetState(State::WaitForAnim);
    MarkUIDirty();
    if (slot >= 0 && slot < MaxNum())
        if (RewardItemHandler* widget = rewardItems[std::size_t(slot)].Get())
            if (const SingleBonusCard* card = Board().GetCard(slot))
                widget->FlipCardSetInfo(card->RewardType, card->RewardID, card->RewardNum, true, 0.0f, false, false, Back::Weapon);
    co_yield Wait(RevealWait);
    DisplayRewardTip(slot);
    // On the sixth pick no unpicked card is left to turn, so the reward is granted at once without
    // the second animation.
    if (pickCount == MaxPicks) {
        Grant();
        co_return;
    }
    engine::Ref<PanelLoginBonus> self(this);
    FlipOtherCardsAnimation([self] {
        if (PanelLoginBonus* panel = self.Get()) panel->Grant();
    });
}

// Ends a pick, reached either from the animation or from OnPanelEnable. Clearing grantedPick right
// after the reward is handed over keeps a later enable from handing it over twice; with nothing
// pending only the state changes.
void PanelLoginBonus::Grant() {
    if (grantedPick) Board().GetReward(*grantedPick);
    grantedPick.reset();
    Board().SetState(State::WaitForGet);
    MarkUIDirty();
}

void PanelLoginBonus::FlipOtherCardsAnimation(std::function<void()> onDone) {
    // Counts only the cards that really turn, so skipped slots leave no gap in the rhythm. With
    // five cards left they start at 0.07, 0.14 and so on to 0.35 s, and the callback comes 0.7 s
    // after the last start, at 1.05 s.
    int a = 0;
    for (int slot = 0; slot < MaxNum(); ++slot) {
        const SingleBonusCard* card = Board().GetCard(slot);
        RewardItemHandler* widget = rewardItems[std::size_t(slot)].Get();
        if (!card || card->GetState() >= 0 || !widget) continue;
        ++a;
        widget->FlipCardSetInfo(card->RewardType, card->RewardID, card->RewardNum, false, float(a) * CardStep, false, false,
                                Back::Weapon);
    }
    GetWorker() + RoutinePtr(TweenForCoroutine::WaitAndDo(float(a) * CardStep + RevealWait, std::move(onDone)));
}

Task PanelLoginBonus::coCardRetry() {
    if (NetManager::Instance().IsBlocking()) {
        Log::Warn("{0}", NotDone);
        co_return;
    }
    // No card tapped yet (-1) goes out as 255.
    auto request = std::make_shared<FlashAsyncRequest>(LoginBonusRequest);
    request->WriteUInt8(RetryCommand);
    request->WriteUInt8(Board().NowClick & 0xFF);
    auto outcome = std::make_shared<Outcome>();
    PanelManager::Instance()->CoroutineWorker() + RoutinePtr(coAsk(request, Board().NowClick, true, outcome));
    while (!outcome->done) co_yield nullptr;
    if (outcome->granted) ShowRetry();
}

// Blocks input and holds the board in WaitForAnim while the cards are shuffled. The callback
// clears grantedRetry along with reopening the board, so the next enable has nothing left to
// settle.
void PanelLoginBonus::ShowRetry() {
    SceneServices::Global().DoSetColliderEnable(false);
    Board().SetState(State::WaitForAnim);
    MarkUIDirty();
    engine::Ref<PanelLoginBonus> self(this);
    FoldResettableCardsAnimation([self] {
        grantedRetry = false;
        Board().SetState(State::WaitForPick);
        if (PanelLoginBonus* panel = self.Get()) panel->MarkUIDirty();
    });
}

void PanelLoginBonus::FoldResettableCardsAnimation(std::function<void()> onDone) {
    // The two vectors run in parallel: places[j] is the home of moved[j]. Homes are recorded
    // before any card moves, which lets the last pass bring each one back exactly.
    std::vector<engine::Transform*> moved;
    std::vector<glm::vec3> places;
    for (int slot = 0; slot < MaxNum(); ++slot) {
        const SingleBonusCard* card = Board().GetCard(slot);
        RewardItemHandler* widget = rewardItems[std::size_t(slot)].Get();
        if (!card || card->GetState() >= 0 || !widget) continue;
        widget->FoldCard(float(moved.size() + 1) * CardStep, Back::Weapon);
        moved.push_back(&widget->GetTransform());
        places.push_back(widget->GetTransform().LocalPosition());
    }
    const int n = int(moved.size());
    // Three shuffles, then every card back on its own place. The shuffle is
    // the screen's own show: it draws from the engine's source.
    engine::RandomSource& random = engine::RandomSource::Shared();
    // Each pass is a permutation in which entry j names the home that card j flies to.
    std::vector<std::vector<int>> passes;
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<int> p;
        if (n < 3) {
            // With two cards the passes are swap, home, swap, and the identity pass brings them
            // home again. With one card or none these entries go unused, because the moves below
            // need n above 1.
            p = pass == 1 ? std::vector<int>{0, 1} : std::vector<int>{1, 0};
        } else {
            std::vector<bool> taken(std::size_t(n), false);
            for (int j = 0; j < n; ++j) {
                // The first draw starts at 1, so the first card is never sent to its own home.
                // Later draws repeat until they hit a free place; one is left for every j, so the
                // loop can end.
                int pick = j == 0 ? random.Range(1, n) : random.Range(0, n);
                while (taken[std::size_t(pick)]) pick = random.Range(0, n);
                taken[std::size_t(pick)] = true;
                p.push_back(pick);
            }
        }
        passes.push_back(std::move(p));
    }
    std::vector<int> identity;
    for (int j = 0; j < n; ++j) identity.push_back(j);
    passes.push_back(identity);
    float delay = float(n) * CardStep + 0.4f;
    if (n > 1) {
        // Cards start one after another and a card's turn comes round again after n steps. With
        // three cards that is 3 * 0.1 = 0.3 s, just the time of one move, so by schedule a card's
        // moves do not overlap. Two cards move one at a time, 0.15 s each.
        const float time = n >= 3 ? 0.3f : 0.15f, step = n >= 3 ? 0.1f : 0.15f;
        for (const auto& p : passes)
            for (int j = 0; j < n; ++j) {
                GetWorker() + RoutinePtr(RoundMove(moved[std::size_t(j)], places[std::size_t(p[std::size_t(j)])], delay, time));
                delay += step;
            }
    }
    GetWorker() + RoutinePtr(TweenForCoroutine::WaitAndDo(delay + 0.15f, std::move(onDone)));
}

// Moves a card along a blend of the straight line and a half circle. The card is held through a
// Ref and tested after each yield, since it may be destroyed while the coroutine sleeps.
Task PanelLoginBonus::RoundMove(engine::Transform* trans, glm::vec3 dst, float delay, float time) {
    engine::Ref<engine::Transform> target(trans);
    co_yield Wait(delay);
    if (!target) co_return;
    // A time of zero or less gives a huge speed, so the first frame with any elapsed time finishes
    // the move and nothing is divided by zero.
    const float speed = time <= 0.0f ? 1e8f : 1.0f / time;
    float t = 0.0f;
    // Read after the delay and not before it, because earlier passes have moved the card in the
    // meantime.
    const glm::vec3 src = target->LocalPosition();
    const bool vertical = src.x == dst.x;
    const int dir = (vertical && src.y > dst.y) || (!vertical && src.x > dst.x) ? 1 : -1;
    // Half the distance would make a circle through both ends; 0.75 makes the arc wider. For a
    // move of 200 units the radius is 150, so halfway the card is 150 from the centre. If source
    // and target are equal the radius is 0 and the card stays put.
    const float radius = 0.75f * glm::length(dst - src);
    const glm::vec3 centre = (src + dst) * 0.5f;
    constexpr float pi = std::numbers::pi_v<float>;
    while (t < 1.0f) {
        co_yield nullptr;
        if (!target) co_return;
        t += engine::Time::DeltaTime() * speed;
        // The angle in units of pi. Sideways moves in both directions pass through pi / 2, the +y
        // side: t runs 0 to 1 towards smaller x and 1 - t runs back. Vertical moves pass on the -x
        // side going down and on the +x side going up, so two cards swapping places in a column
        // take opposite sides.
        const float c = vertical ? (dir == 1 ? t + 0.5f : t + 1.5f) : (dir == 1 ? t : 1.0f - t);
        const glm::vec3 offset(std::cos(c * pi) * radius, std::sin(c * pi) * radius, 0.0f);
        const glm::vec3 line = Lerp(src, dst, t);
        // The arc's weight is sin(t * pi): 0 at both ends and 1 halfway. The wide arc therefore
        // never makes the card jump at the start or the end. Clamping t keeps the weight from
        // going negative when the last frame overshoots.
        target->SetLocalPosition(Lerp(line, centre + offset, std::sin(std::min(t, 1.0f) * pi)));
    }
    // Sets the exact target, so rounding does not add up over the passes.
    target->SetLocalPosition(dst);
}

// Folds every card, picked ones included, one CardStep apart. With six cards the folds start at
// 0.01 to 0.36 s and the callback runs at 0.43 s.
void PanelLoginBonus::FoldAllCardsAnimation(std::function<void()> onDone) {
    for (int i = 0; i < MaxNum(); ++i)
        if (RewardItemHandler* widget = rewardItems[std::size_t(i)].Get()) widget->FoldCard(float(i) * CardStep + 0.01f, Back::Weapon);
    GetWorker() + RoutinePtr(TweenForCoroutine::WaitAndDo(float(MaxNum()) * CardStep + 0.01f, std::move(onDone)));
}

void PanelLoginBonus::AllCardsIntroAnimations(float delay, std::function<void()> onDone) {
    engine::TweenManager& tweens = engine::TweenManager::Default();
    const glm::vec3 cardScale(0.9f, 0.9f, 1.0f);
    std::vector<engine::Ref<engine::Transform>> cards;
    for (int i = 0; i < MaxNum(); ++i)
        if (RewardItemHandler* widget = rewardItems[std::size_t(i)].Get()) cards.emplace_back(&widget->GetTransform());
    if (cards.empty()) return;
    // An earlier intro is known by its first card.
    for (const auto& card : cards) tweens.KillTarget(card.Get());
    // The closing call below is registered with the panel as its target, so this line cancels the
    // one from an earlier intro that has not fired yet.
    tweens.KillTarget(this);
    const float start = delay > 0.01f ? delay : 0.0f;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        engine::Transform& card = *cards[i];
        const glm::vec3 home = card.LocalPosition();
        // Cards start at x = 600, tilted and at 1.25 times their final scale, and then fly to
        // their own x and y. They land at z = 0 whatever z they had before.
        card.SetLocalPosition({600.0f, home.y, home.z});
        card.SetLocalEulerAngles({-15.0f, -45.0f, -15.0f});
        card.SetLocalScale(cardScale * 1.25f);
        const float at = start + float(i + 1) * 0.05f;
        engine::ObjectTweens::LocalMove(card, {home.x, home.y, 0.0f}, 0.3f)
            ->SetDelay(at)
            .SetEase(engine::TweenEase(engine::Ease::OutQuint));
        engine::ObjectTweens::Rotate(card, glm::vec3(0.0f), 0.3f)->SetDelay(at).SetEase(engine::TweenEase(engine::Ease::OutQuint));
        engine::ObjectTweens::Scale(card, cardScale, 0.3f)->SetDelay(at).SetEase(engine::TweenEase(engine::Ease::InCubic));
    }
    // One second after the last card lands. With a delay of 0.2 and six cards, the last starts at
    // 0.5 s, lands at 0.8 s and the call fires at 1.8 s. It sets rotation and scale to their final
    // values once more.
    const float end = start + float(cards.size()) * 0.05f + 0.3f + 1.0f;
    tweens.Call(end, [cards, cardScale, onDone] {
        for (const auto& card : cards)
            if (engine::Transform* found = card.Get()) {
                found->SetLocalEulerAngles(glm::vec3(0.0f));
                found->SetLocalScale(cardScale);
            }
        if (onDone) onDone();
    })->SetTarget(this);
}

// Types 3 and 4 take their name from the weapon or rune with the card's ID, or a single space if
// there is none; other types are named by type alone. Line breaks become spaces to keep the tip on
// one line. The label is activated here because WaitForAnim hides it.
void PanelLoginBonus::DisplayRewardTip(int slot) {
    const SingleBonusCard* card = Board().GetCard(slot);
    if (!card) return;
    std::string name;
    if (card->RewardType == 3) {
        const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(card->RewardID);
        name = weapon ? weapon->Name() : " ";
    } else if (card->RewardType == 4) {
        const SingleRune* rune = ManagerRune::Instance().GetItem(card->RewardID);
        name = rune ? rune->Name() : " ";
    } else {
        name = GameData::GetRewardName(card->RewardType, 0);
    }
    std::replace(name.begin(), name.end(), '\n', ' ');
    if (engine::UILabel* tip = txtRewardInfo0.Get()) {
        tip->SetText("[00FF18]" + Text(YouGotString, name, "[FFFF00]" + std::to_string(card->RewardNum), ""));
        tip->GetGameObject().SetActive(true);
    }
}

std::string PanelLoginBonus::CountdownText(int seconds) {
    // Every hour counts: a day and an hour read 25, not 01.
    const int hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, rest);
    return text;
}

// The order of the tests matters: the final lock wins over a running clock, and the clock wins
// over the invitation to tap. It runs every 0.1 s, so it soon replaces whatever OnPanelDirty wrote
// into txtClick.
void PanelLoginBonus::UpdateCoolDownTime() {
    engine::UILabel* click = txtClick.Get();
    if (!click) return;
    ManagerLoginBonusCard& board = Board();
    if (board.GetResetCount() >= LockedResets && board.State() == State::WaitForStart) {
        click->SetText(Text(NoMoreBoardsString));
    } else if (const int left = board.GetResetTime(); left > 0) {
        click->SetText(Text(NextBoardInString, CountdownText(left)));
    } else {
        click->SetText(Text(TapACardString));
    }
}

Task PanelLoginBonus::coPanelUpdate() {
    // Has no exit of its own; it ends when OnPanelDisable clears the worker.
    while (true) {
        UpdateCoolDownTime();
        co_yield Wait(0.1f);
    }
}

void PanelLoginBonus::OnBack() {
    SceneBase* scene = SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr;
    if (!scene) return;
    // Falls back to the home sub-scene when there is no earlier one to return to.
    if (!scene->BackLastSubScene(false)) scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_HOME), {}, false, false);
}

// Step 1 plays a tap on the first card for the player, and only when no reset time is running.
// NowClick is set first, just as a real tap does.
void PanelLoginBonus::onPanelTutorial(const std::vector<int>& parm) {
    if (parm.empty() || parm[0] != 1 || Board().GetResetTime() != 0) return;
    Board().NowClick = 0;
    GetWorker() + RoutinePtr(coCardPick());
}

// Step 3 is complete once the reward panel is closed and this screen has taken over WaitForGet,
// hence _BonusState and not the board. Step 2 is complete as soon as the board has left
// WaitForStart. Other steps are never reported from here.
void PanelLoginBonus::onPanelWaitTutorial(const std::vector<int>& parm) {
    if (parm.empty()) return;
    bool complete = false;
    if (parm[0] == 3) complete = !PanelManager::Instance()->PanelIsActive(RewardPanel) && _BonusState == State::WaitForGet;
    else if (parm[0] == 2) complete = Board().State() != State::WaitForStart;
    if (!complete) return;
    // The cast gives null both when the tutorial panel is absent and when it is not an
    // ITutorialPanel, and then nothing is reported.
    if (auto* tutorial = dynamic_cast<ITutorialPanel*>(PanelManager::Instance()->GetPanel(TutorialPanelName)))
        tutorial->OnSetComplete();
}

} // namespace game
