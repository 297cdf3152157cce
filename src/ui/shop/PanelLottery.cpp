/*
 * Runs the lottery board: asks the server for a draw, moves a marker round the cards to the drawn
 * slot and hands the reward to the reveal panel. A tap on a draw button starts coPickCard, which
 * waits for coAskDraw; the answer then goes through ShowDraw and SetChioce to GetReward. Meanwhile
 * the mission note lock is set and the money display is held, and a refusal, the end of a spin and
 * the closing of the panel must each release both. A board change runs apart in coResetCard and
 * keeps _isResetOK false until the old cards have shrunk away.
 */
#include "ui/shop/PanelLottery.h"

#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/QxWaitForSeconds.h"
#include "core/TweenForCoroutine.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenComponent.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/templates/TemplateParts.h"
#include "net/FlashAsyncRequest.h"
#include "net/NetManager.h"
#include "player/commerce/ManagerLoginBonusCard.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/SocialRequests.h"
#include "scenes/MissionNoteParam.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"
#include "scenes/ShopScreenStatics.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/UIEffectTriggers.h"
#include "panels/WidgetNeighbours.h"
#include "ui/shop/LotteryHandler.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr const char* RewardPanel = "Panel_reward";
constexpr const char* FullBar = "Lottery_bar_05";
constexpr const char* Bar = "Lottery_bar_03";
constexpr const char* LotteryAtlas = "art/atlas/rewardcards.json";
constexpr int LastTurn = 10;
constexpr int Turns = 10;

// Does nothing for an empty reference, so optional parts need no check at the call. A GameObject
// is switched directly; for a component the object it sits on is switched, a choice made at
// compile time.
template <class T>
void ShowPart(const engine::Ref<T>& part, bool active) {
    if (T* found = part.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>) found->SetActive(active);
        else found->GetGameObject().SetActive(active);
    }
}

RoutinePtr Wait(float seconds) { return RoutinePtr(std::make_shared<QxWaitForSeconds>(seconds)); }

std::string Text(int number, const std::string& argument = {}) {
    return GameData::GetUIString(PanelUiDefine::PANEL_LOTTERY, number, argument);
}

std::string Price(int type) { return std::to_string(GameData::GetUseNumValue(type, 0)); }

// How a draw ended, filled by the task that sent it.
struct DrawOutcome {
    // Polled by coPickCard. It is set last on both the good and the failed path, because the other
    // fields are read as soon as it turns true.
    bool done = false;
    // Also false when the reply arrived but was too short to read whole.
    bool replied = false;
    int ack = -1;
    // Describes the gauge before this draw, which decides whether the spin gets the full-charge
    // effect.
    bool alreadyFull = false;
    PanelLottery::Draw draw;
};

// Sends the draw and reads its answer into the board and the unshown
// reward, whether or not the panel that asked is still open.
Task coAskDraw(std::shared_ptr<FlashAsyncRequest> request, std::shared_ptr<DrawOutcome> outcome) {
    const RoutinePtr ask = SocialRequests::coAsk(request, true, PanelLottery::NotDone);
    co_yield ask;
    const SocialRequests::Answer answer = SocialRequests::AnswerOf(ask);
    outcome->replied = answer.replied;
    outcome->ack = answer.ack;
    // The fields are read first and the length is tested after, since a short reply shows itself
    // once a read has run past its end. Nothing is stored until that test has passed.
    const std::optional<PanelLottery::Draw> draw =
        answer.Ok() ? std::optional(PanelLottery::ReadDraw(*answer.reply)) : std::nullopt;
    if (draw && answer.reply->IsShort()) {
        // A draw the reply does not carry whole is no draw.
        outcome->replied = false;
        co_yield SocialRequests::coUnreadableReply("the lottery draw");
    } else if (draw) {
        ManagerLottery& lottery = ManagerLottery::Instance();
        // Must come before PickCharged is overwritten below: a draw made at charge 100 may answer
        // with a lower charge, and the effect belongs to the old value.
        outcome->alreadyFull = lottery.PickCharged > PanelLottery::FullCharge - 1;
        outcome->draw = *draw;
        lottery.PickCharged = outcome->draw.charge;
        lottery.PickCount = outcome->draw.pickCount;
        lottery.Free = static_cast<std::uint8_t>(outcome->draw.free);
        // Held in a static, so it outlives a panel that closes now. GetReward clears it once the
        // reward has been handed to the reveal.
        PanelLottery::unshownReward = outcome->draw.reward;
    }
    outcome->done = true;
}

} // namespace

// The reads consume the reply in order, four single bytes and then the reward, so they can't be
// swapped. A byte can't be negative but may reach 255, which is why ShowDraw tests the slot
// against the board.
PanelLottery::Draw PanelLottery::ReadDraw(FlashAsyncResponse& reply) {
    Draw draw;
    draw.rewardIdx = reply.ReadUInt8();
    draw.charge = reply.ReadUInt8();
    draw.pickCount = reply.ReadUInt8();
    draw.free = reply.ReadUInt8();
    draw.reward = ReadReward(reply);
    return draw;
}

SingleReward PanelLottery::ReadReward(FlashAsyncResponse& reply) {
    SingleReward reward;
    reward.RewardType = static_cast<std::int32_t>(reply.ReadUInt32());
    reward.RewardID = reply.ReadInt32();
    reward.RewardCount = reply.ReadInt32();
    reward.RewardReCount = reply.ReadInt32();
    // The replacement's type and id are not in the reply; just its amount is. An amount of 0 means
    // the reward was not converted, and the reveal then skips its conversion step.
    reward.RewardReType = 5;
    reward.RewardReID = 0;
    return reward;
}

const engine::TemplateParts<PanelLottery>& PanelLottery::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    // Built at the first call and shared afterwards. The card list must hold exactly CardCount
    // entries, which the loops of the spin rely on when they index it.
    static const auto parts =
        engine::TemplateParts<PanelLottery>()
            .Object("spriteChoice", &PanelLottery::spriteChoice)
            .Object("labelResetTip", &PanelLottery::labelResetTip, optional)
            .Object("btnBack", &PanelLottery::btnBack)
            .Object("btnReset", &PanelLottery::btnReset)
            .Object("btnEnergy", &PanelLottery::btnEnergy)
            .Object("btnGold", &PanelLottery::btnGold)
            .Component("lbPercentTip", &PanelLottery::lbPercentTip, optional)
            .Component("Percent", &PanelLottery::Percent)
            .Component("PercentForeground", &PanelLottery::PercentForeground)
            .Components("LotteryCard", &PanelLottery::LotteryCard, engine::PartCount::Exactly(CardCount))
            .Component("LotteryCardCur", &PanelLottery::LotteryCardCur)
            .Object("percentFullFx", &PanelLottery::percentFullFx, optional)
            .Object("percentFullFxPlay", &PanelLottery::percentFullFxPlay, optional)
            .Components("percentFullFxPlayTweener", &PanelLottery::percentFullFxPlayTweener, optional)
            .Components("percentFullFxPlayParticle", &PanelLottery::percentFullFxPlayParticle, optional)
            .Component("seLotterySound", &PanelLottery::seLotterySound, optional);
    return parts;
}

std::vector<std::string> PanelLottery::MissingParts() const {
    return Parts().Missing(*this);
}

// The wait grows with the fourth power of the turn, with a floor of 0.01 s. Turns 0 to 4 sit on
// the floor (turn 4 gives 12 * 256 = 3072, about 0.005 s); turn 5 starts at 7500 * 1.5e-6 =
// 0.01125 s, turn 9 at about 0.118 s, and the last partial turn steps every 0.18 s.
float PanelLottery::StepWait(int slot, int turn) {
    const double t = double(turn);
    return float(std::max(0.01, 1.5e-6 * (double(slot) + 12.0 * t * t * t * t)));
}

// Repeats the loops of SetChioce without showing anything, so a change to the path there must be
// made here too, or the full-charge effect gets the wrong length. The ten whole turns take about
// 3.84 s; stopping at slot 11 adds eleven steps of 0.18 s, about 5.82 s in all.
float PanelLottery::SpinTime(int rewardIdx) {
    double total = 0.0;
    for (int turn = 0; turn < Turns; ++turn)
        for (int i = 0; i < CardCount; ++i) total += StepWait(i, turn);
    for (int i = 0; i < rewardIdx && i < CardCount; ++i) total += StepWait(i, LastTurn);
    return float(total);
}

// Strength of the shaking over the effect's course, x running from 0 to 1: it climbs to full at
// 0.9 and drops to nothing at 1. At 0.45 it gives about 0.5, and at 0.95 again 0.5. The clamp in
// lerp keeps values outside that range at 0.
float PanelLottery::RndRateCurve(float x) {
    auto lerp = [](float a, float b, float f) { return a + (b - a) * std::clamp(f, 0.0f, 1.0f); };
    return x <= 0.9f ? lerp(0.0f, 1.0f, x * 1.111f) : lerp(1.0f, 0.0f, (x - 0.9f) * 10.0f);
}

void PanelLottery::OnPanelAwake() {
    if (engine::GameObject* back = btnBack.Get()) UIEvent(*back)->onClick = [this](engine::GameObject&) { OnBack(); };
    if (engine::GameObject* reset = btnReset.Get())
        UIEvent(*reset)->runClick = [this](engine::GameObject&) { return RoutinePtr(coResetCard()); };
    const std::pair<engine::Ref<engine::GameObject>, int> draws[] = {{btnEnergy, KindEnergy}, {btnGold, KindDiamond}};
    for (const auto& [button, kind] : draws) {
        engine::GameObject* object = button.Get();
        if (!object) continue;
        QxEventListener* listener = UIEvent(*object);
        // Both draw buttons share one handler; the payment kind travels in the listener's
        // parameter and is read back from the tapped object. If no int is found there, the draw is
        // paid with energy.
        listener->parameter = kind;
        listener->runClick = [this](engine::GameObject& tapped) {
            const auto* kindOf = std::any_cast<int>(&UIEvent(tapped)->parameter);
            return RoutinePtr(coPickCard(kindOf ? *kindOf : KindEnergy));
        };
    }
}

void PanelLottery::OnPanelEnable() {
    SetBoard();
    SetButton();
    resetChioce();
    PanelFrame::bannerTopActive(true);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Show);
    PanelFrame::displaybackGround = 6;
    // A reward granted while this panel was closed mid-draw.
    if (unshownReward) {
        // GetReward hands over the member and empties unshownReward, so the value has to be copied
        // across first.
        reward = *unshownReward;
        GetReward();
    }
}

void PanelLottery::OnPanelDirty() {
    SetButton();
    // While a board change is under way the old cards must stay as they are, so a redraw in that
    // time touches just the buttons. resetChioceShow lifts this once the cards are hidden.
    if (_isResetOK) SetBoard();
}

void PanelLottery::OnPanelDisable() {
    ReleaseMoney();
    // Stops the panel's own coroutines wherever they stand, so the states they would have restored
    // are put back by hand below. The task waiting for the server runs on another worker and goes
    // on.
    GetWorker().Clear();
    // The stopped spin or board change would have ended these.
    SceneServices::Global().SetMissionNoteLock(false, eMissionNoteLock::LOTTERY);
    // Colliders are switched off together with _IsPlaying, so they are switched on here just when
    // a spin or board change was cut short.
    if (_IsPlaying) SceneServices::Global().DoSetColliderEnable(true);
    _IsPlaying = false;
    // Left false, it would keep SetBoard from running on later redraws.
    _isResetOK = true;
}

// Undoes the hold that coPickCard puts on the money display and marks the frame dirty, so that it
// draws the player's present amounts. Calling it with no hold in place does no more than cause
// that redraw.
void PanelLottery::ReleaseMoney() {
    PlayerGlobal::Instance()->isUpdateMoney(true);
    if (PanelBase* frame = PanelManager::Instance()->GetPanel(PanelFrame::PanelName)) frame->MarkUIDirty();
}

void PanelLottery::SetBoard() {
    const ManagerLottery& lottery = ManagerLottery::Instance();
    // Bounded by the card count and by the list's real length. A slot without data or without a
    // widget is skipped and keeps what it showed.
    for (int i = 0; i < CardCount && std::size_t(i) < LotteryCard.size(); ++i) {
        const SingleBonusCard* card = lottery.GetCard(i);
        LotteryHandler* widget = LotteryCard[std::size_t(i)].Get();
        if (card && widget) widget->SetReardInfo(card->RewardType, card->RewardID, card->RewardNum);
    }
}

// Fills the bar with the charge as a share of 100, so 45 gives 0.45. For charges up to 100 the two
// tests agree; above it, fullAtOnce still counts the gauge as full, while the plain test wants
// exactly 100.
void PanelLottery::ShowGauge(int charge, bool fullAtOnce) {
    const bool full = fullAtOnce ? charge > FullCharge - 1 : charge == FullCharge;
    if (engine::UIProgressBar* bar = Percent.Get()) bar->SetValue(float(charge) / float(FullCharge));
    if (engine::UISprite* fore = PercentForeground.Get())
        fore->SetSprite(std::string(LotteryAtlas) + "#" + (full ? FullBar : Bar));
    ShowPart(percentFullFx, full);
}

void PanelLottery::SetButton() {
    const ManagerLottery& lottery = ManagerLottery::Instance();
    if (engine::UILabel* tip = lbPercentTip.Get()) tip->SetText(Text(FillTheGaugeString));
    ShowGauge(lottery.PickCharged, false);
    SetButtonText(btnReset.Get(), Text(NewBoardString, Price(ResetPriceType)));
    // Any count of free draws other than 0 replaces the energy price with the free text.
    SetButtonText(btnEnergy.Get(),
                  lottery.Free != 0 ? Text(FreeDrawString) : Text(DrawForEnergyString, Price(EnergyPriceType)));
    SetButtonText(btnGold.Get(), Text(DrawForGemsString, Price(DiamondPriceType)));
}

void PanelLottery::resetChioce() {
    for (const auto& card : LotteryCard)
        if (LotteryHandler* found = card.Get()) found->SetChioce(false);
    ShowPart(spriteChoice, false);
    ShowPart(LotteryCardCur, false);
}

void PanelLottery::ShowButtons(bool show) {
    ShowPart(btnEnergy, show);
    ShowPart(btnGold, show);
    ShowPart(btnReset, show);
    ShowPart(labelResetTip, show);
}

void PanelLottery::OnBack() {
    SceneBase* scene = SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr;
    if (!scene) return;
    // Goes home when there is no earlier sub-scene to return to.
    if (!scene->BackLastSubScene(false)) scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_HOME), {}, false, true);
}

Task PanelLottery::coPickCard(int kind) {
    // Tested before the lock is set and the money is held, so this exit has nothing to undo.
    if (NetManager::Instance().IsBlocking()) {
        Log::Warn("{0}", NotDone);
        co_return;
    }
    SceneServices::Global().SetMissionNoteLock(true, eMissionNoteLock::LOTTERY);
    // Holds the money display so that the new balance does not show before the spin has ended.
    // GetReward, a refusal or the closing of the panel releases it through ReleaseMoney.
    PlayerGlobal::Instance()->isUpdateMoney(false);
    if (kind == KindDiamond) {
        const int need = GameData::GetUseNumValue(DiamondPriceType, 0);
        // Counts the price off the displayed gems at once, without touching the player's data. If
        // fewer are displayed than the price, the display is left alone and the server decides.
        if (auto* frame = PanelManager::Instance()->GetPanel<PanelFrame>(PanelFrame::PanelName))
            if (frame->displayDiamond() >= need) frame->UpdateDiamond(frame->displayDiamond() - need);
    }
    auto request = std::make_shared<FlashAsyncRequest>(LotteryRequest);
    request->WriteUInt8(DrawCommand);
    request->WriteUInt8(static_cast<std::uint8_t>(kind));
    auto outcome = std::make_shared<DrawOutcome>();
    // Runs on the panel manager's worker, because OnPanelDisable clears this panel's own. The
    // request and the outcome are shared pointers, so they live as long as either side needs them.
    PanelManager::Instance()->CoroutineWorker() + RoutinePtr(coAskDraw(request, outcome));
    while (!outcome->done) co_yield nullptr;
    if (!outcome->replied || outcome->ack != 0) {
        // The box of a refusal was shown by the asking task. The frame's
        // money shows what the player has again, not what a refused draw counted down.
        SceneServices::Global().SetMissionNoteLock(false, eMissionNoteLock::LOTTERY);
        ReleaseMoney();
        co_return;
    }
    co_yield RoutinePtr(ShowDraw(outcome->draw, outcome->alreadyFull));
}

Task PanelLottery::ShowDraw(Draw draw, bool alreadyFull) {
    _RewardIdx = draw.rewardIdx;
    reward = draw.reward;
    ShowGauge(draw.charge, true);
    // SetChioce indexes the cards by this slot, so a slot off the board must not reach it. This
    // path has no spin to end, so it releases the note lock itself.
    if (_RewardIdx < 0 || _RewardIdx >= CardCount || std::size_t(_RewardIdx) >= LotteryCard.size()) {
        // No card to stop on: the reward is shown all the same.
        Log::Warn("Panel_lottery: the drawn slot {0} is not on the board; the reward is shown without a spin", _RewardIdx);
        SceneServices::Global().SetMissionNoteLock(false, eMissionNoteLock::LOTTERY);
        GetReward();
        co_return;
    }
    co_yield RoutinePtr(SetChioce(alreadyFull));
}

// Moves the marker, the large card and the highlight to one slot. The slot must lie inside
// LotteryCard, as it is used unchecked; curChoice is set even when the card is gone, because the
// full-charge effect follows it. The caller takes the highlight off again after its wait.
void PanelLottery::StepOn(int slot) {
    curChoice = slot;
    LotteryHandler* card = LotteryCard[std::size_t(slot)].Get();
    if (!card) return;
    if (engine::GameObject* marker = spriteChoice.Get())
        marker->GetTransform().SetPosition(card->GetTransform().Position());
    if (LotteryHandler* large = LotteryCardCur.Get()) large->SetReardInfo(card->RewardType, card->RewardID, card->RewardNum);
    card->SetChioce(true);
    if (QXUIPlaysound* sound = seLotterySound.Get()) sound->Play();
}

Task PanelLottery::SetChioce(bool fullPercent) {
    SceneServices::Global().DoSetColliderEnable(false);
    // Set before the effect starts, since FullPercentEffect shakes for as long as this is true.
    _IsPlaying = true;
    if (fullPercent) GetWorker() + RoutinePtr(FullPercentEffect());
    ShowButtons(false);
    ShowPart(LotteryCardCur, true);
    for (const auto& card : LotteryCard)
        if (LotteryHandler* found = card.Get()) found->SetChioce(false);
    ShowPart(spriteChoice, true);
    auto step = [this](int slot, int turn) -> RoutinePtr {
        StepOn(slot);
        return Wait(StepWait(slot, turn));
    };
    for (int turn = 0; turn < Turns; ++turn)
        for (int i = 0; i < CardCount; ++i) {
            co_yield step(i, turn);
            if (LotteryHandler* card = LotteryCard[std::size_t(i)].Get()) card->SetChioce(false);
        }
    // The partial turn passes the slots before the drawn one. For slot 3 the marker waits on 0, 1
    // and 2; StepOn then lights 3, and that highlight is left on.
    for (int i = 0; i < _RewardIdx; ++i) {
        co_yield step(i, LastTurn);
        if (LotteryHandler* card = LotteryCard[std::size_t(i)].Get()) card->SetChioce(false);
    }
    StepOn(_RewardIdx);
    co_yield Wait(WonHold);
    SceneServices::Global().DoSetColliderEnable(true);
    // Ends the shaking loop of FullPercentEffect, which then puts the cards back.
    _IsPlaying = false;
    ShowButtons(true);
    ShowPart(LotteryCardCur, false);
    SceneServices::Global().SetMissionNoteLock(false, eMissionNoteLock::LOTTERY);
    GetReward();
}

// Ends a draw, with or without a spin. The lottery list is emptied before the reward is added, so
// the reveal gets this draw alone. The reveal is opened if the store holds the reward afterwards,
// and its mode is passed as an int that PanelReward turns back into its enum.
void PanelLottery::GetReward() {
    ReleaseMoney();
    unshownReward.reset();
    ManagerReward& rewards = ManagerReward::Instance();
    rewards.ClearRewardList(ManagerReward::TOTAL_REWARD_LOTTERY);
    rewards.AddReward(ManagerReward::TOTAL_REWARD_LOTTERY, reward);
    if (rewards.GetRewardCount(ManagerReward::TOTAL_REWARD_LOTTERY) > 0)
        PanelManager::Instance()->SetPanelActive(RewardPanel, true, int(PanelRewardStatics::eRewardMode::Lottery));
    SetButton();
}

Task PanelLottery::FullPercentEffect() {
    // Uses _RewardIdx, which ShowDraw has set by now. For slot 0 this is about 3.84 + 2.5 = 6.34
    // s, longer than the spin with its half-second hold.
    const float duration = GetLotterySpinTime() + FullEffectExtra;
    for (const auto& tween : percentFullFxPlayTweener)
        if (engine::TweenComponent* found = tween.Get()) found->duration = duration;
    // The particles start half a second before the effect's end.
    for (const auto& particle : percentFullFxPlayParticle)
        if (engine::ParticleSystem* found = particle.Get()) found->Stop(true, true);
    ShowPart(percentFullFxPlay, true);
    // The delayed action captures a copy of the references, not the panel, and looks each one up
    // again when it runs.
    std::vector<engine::Ref<engine::ParticleSystem>> particles = percentFullFxPlayParticle;
    GetWorker() + RoutinePtr(TweenForCoroutine::WaitAndDo(duration - 0.5f, [particles] {
        for (const auto& particle : particles)
            if (engine::ParticleSystem* found = particle.Get()) found->Play(true);
    }));
    struct Kept {
        glm::vec3 position;
        std::int32_t type, id, num;
    };
    // The home position and true reward of each card, taken before either is changed. A missing
    // card still gets an entry, so that index i means the same slot in both lists.
    std::vector<Kept> kept;
    for (const auto& card : LotteryCard) {
        LotteryHandler* found = card.Get();
        kept.push_back(found ? Kept{found->GetTransform().LocalPosition(), found->RewardType, found->RewardID, found->RewardNum}
                             : Kept{{}, 0, 0, 0});
    }
    LotteryHandler* large = LotteryCardCur.Get();
    const glm::vec3 largeAt = large ? large->GetTransform().LocalPosition() : glm::vec3(0.0f);
    engine::RandomSource& random = engine::RandomSource::Shared();
    auto shake = [](engine::Transform& transform, glm::vec3 to) {
        return RoutinePtr(TweenForCoroutine::DOLocalMove(&transform, glm::round(to), ShakeStep, 0.0f, 0, {}));
    };
    float time = 0.0f;
    while (_IsPlaying) {
        const float strength = RndRateCurve(std::clamp(time / duration, 0.0f, 1.0f));
        for (std::size_t i = 0; i < LotteryCard.size() && i < kept.size(); ++i)
            if (LotteryHandler* card = LotteryCard[i].Get()) {
                // The jolt is added to the kept position, not the present one, so the cards don't
                // wander off. At strength 0.5 a card moves up to 5 units from home; the large card
                // moves up to twice as far.
                const glm::vec2 jolt = random.InsideUnitCircle() * 10.0f * strength;
                GetWorker() + shake(card->GetTransform(), kept[i].position + glm::vec3(jolt, 0.0f));
            }
        if (large) {
            const glm::vec2 jolt = random.InsideUnitCircle() * 20.0f * strength;
            GetWorker() + shake(large->GetTransform(), largeAt + glm::vec3(jolt, 0.0f));
        }
        co_yield Wait(ShakeStep);
        co_yield nullptr;
        // Counts the wait plus the extra frame taken by the empty yield.
        time += ShakeStep + engine::Time::DeltaTime();
        // Every card the marker passes shows what the spin will win.
        if (curChoice != _RewardIdx && _RewardIdx >= 0 && std::size_t(curChoice) < LotteryCard.size() &&
            std::size_t(_RewardIdx) < kept.size())
            if (LotteryHandler* card = LotteryCard[std::size_t(curChoice)].Get()) {
                // Taken from the kept values, because cards already passed show the won reward in
                // place of their own.
                const Kept& won = kept[std::size_t(_RewardIdx)];
                card->SetReardInfo(won.type, won.id, won.num);
            }
    }
    // Brings back each card's place and its own reward, so the board is true again after the spin.
    for (std::size_t i = 0; i < LotteryCard.size() && i < kept.size(); ++i)
        if (LotteryHandler* card = LotteryCard[i].Get()) {
            GetWorker() + RoutinePtr(TweenForCoroutine::DOLocalMove(&card->GetTransform(), kept[i].position, 0.1f, 0.0f, 0, {}));
            card->SetReardInfo(kept[i].type, kept[i].id, kept[i].num);
        }
    if (large) GetWorker() + RoutinePtr(TweenForCoroutine::DOLocalMove(&large->GetTransform(), largeAt, 0.1f, 0.0f, 0, {}));
    // The spin ends half a second after its steps, while the tweens are set to last 2.5 s beyond
    // them. Three more seconds let tweens and particles play out before the object is hidden.
    co_yield Wait(3.0f);
    ShowPart(percentFullFxPlay, false);
}

// Asks for a new board and, once it is granted, plays the change. _isResetOK goes false before the
// request, so a redraw while it is pending leaves the old cards alone; both early exits must set
// it back to true.
Task PanelLottery::coResetCard() {
    _isResetOK = false;
    resetChioce();
    if (NetManager::Instance().IsBlocking()) {
        Log::Warn("");
        _isResetOK = true;
        co_return;
    }
    auto request = std::make_shared<FlashAsyncRequest>(LotteryRequest);
    request->WriteUInt8(ResetCommand);
    request->WriteUInt8(0);
    const RoutinePtr ask = SocialRequests::coAsk(request, true, "");
    co_yield ask;
    if (!SocialRequests::AnswerOf(ask).Ok()) {
        _isResetOK = true;
        co_return;
    }
    // Hiding must be finished before showing begins, as the new rewards are set in between; hence
    // the ordered form for both.
    GetWorker() / RoutinePtr(resetChioceHide());
    GetWorker() / RoutinePtr(resetChioceShow());
}

Task PanelLottery::resetChioceHide() {
    SceneServices::Global().DoSetColliderEnable(false);
    _IsPlaying = true;
    ShowButtons(false);
    for (const auto& card : LotteryCard)
        if (LotteryHandler* found = card.Get()) found->SetChioce(false);
    ShowPart(spriteChoice, true);
    for (int i = 0; i < CardCount && std::size_t(i) < LotteryCard.size(); ++i) {
        StepOn(i);
        co_yield Wait(0.1f);
        if (LotteryHandler* card = LotteryCard[std::size_t(i)].Get()) {
            card->SetChioce(false);
            // Scale 0 hides the card but keeps its object active and its place intact for the way
            // back. Twelve cards at 0.1 s each take about 1.2 s.
            card->GetTransform().SetLocalScale(glm::vec3(0.0f));
        }
    }
    co_yield Wait(0.1f);
}

Task PanelLottery::resetChioceShow() {
    // The cards are at scale 0 now, so the redraw requested here can swap their rewards through
    // OnPanelDirty unseen.
    _isResetOK = true;
    MarkUIDirty();
    // Runs back from the last slot to the first, opposite to the hiding. With an empty list it
    // starts at -1 and shows nothing.
    for (int i = std::min(CardCount, int(LotteryCard.size())) - 1; i >= 0; --i) {
        StepOn(i);
        co_yield Wait(0.1f);
        if (LotteryHandler* card = LotteryCard[std::size_t(i)].Get()) {
            card->SetChioce(false);
            card->GetTransform().SetLocalScale(glm::vec3(1.0f));
        }
    }
    _IsPlaying = false;
    SceneServices::Global().DoSetColliderEnable(true);
    ShowButtons(true);
    ShowPart(LotteryCardCur, false);
    SceneServices::Global().SetMissionNoteLock(false, eMissionNoteLock::LOTTERY);
    co_yield Wait(0.5f);
}

// A first parameter of 1 makes the same draw as a tap on the energy button.
void PanelLottery::onPanelTutorial(const std::vector<int>& parm) {
    if (!parm.empty() && parm[0] == 1) GetWorker() + RoutinePtr(coPickCard(KindEnergy));
}

void PanelLottery::onPanelWaitTutorial(const std::vector<int>& parm) {
    if (parm.empty() || parm[0] != 2) return;
    // The step is not complete while the marker runs or the reveal is open, so the tutorial has to
    // ask again later.
    if (PanelManager::Instance()->PanelIsActive(RewardPanel) || _IsPlaying) return;
    if (auto* tutorial = dynamic_cast<ITutorialPanel*>(PanelManager::Instance()->GetPanel(TutorialPanelName)))
        tutorial->OnSetComplete();
}

} // namespace game
