#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "player/social/ManagerReward.h"
#include "panels/PanelBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class ParticleSystem;
class TweenComponent;
class UILabel;
class UIProgressBar;
class UISprite;
}

namespace game {

class FlashAsyncResponse;
class LotteryHandler;
class QXUIPlaysound;

// "Panel_lottery": a board of twelve reward cards around which a marker runs
// and stops on the card the server drew (request 349, sub-command 1 with the
// payment kind); the player may also pay for a new board (sub-command 2).
// A draw made while the charge gauge is full shakes the cards and shows the
// winning reward on every card the marker passes. After the marker stops,
// the reveal opens in its lottery form.
//
// The draw's answer is read into the board and the reward list by the task
// that sent it, which runs on the panel manager's worker: a panel closed in
// the middle of a draw loses the spin, not the reward the server granted,
// and shows that reward the next time it opens.
class PanelLottery final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_lottery";
    static constexpr int LotteryRequest = 349;
    static constexpr std::uint8_t DrawCommand = 1;
    static constexpr std::uint8_t ResetCommand = 2;
    static constexpr int KindEnergy = 1;
    static constexpr int KindDiamond = 8;
    static constexpr int CardCount = 12;
    static constexpr int FullCharge = 100;
    static constexpr int ResetPriceType = 35;
    static constexpr int EnergyPriceType = 34;
    static constexpr int DiamondPriceType = 20;
    static constexpr float WonHold = 0.5f;
    static constexpr float FullEffectExtra = 2.5f;
    static constexpr float ShakeStep = 0.025f;
    // Its UI strings.
    static constexpr int NewBoardString = 3;
    static constexpr int DrawForEnergyString = 4;
    static constexpr int DrawForGemsString = 5;
    static constexpr int FillTheGaugeString = 6;
    static constexpr int FreeDrawString = 8;
    static constexpr const char* NotDone = "體力抽抽卡尚未完成";

    // What a draw's answer holds, past its answer code.
    struct Draw {
        int rewardIdx = -1;
        int charge = 0;
        int pickCount = 0;
        int free = 0;
        SingleReward reward;
    };
    // The draw's fields in wire order; the reward's replacement is type 5, id 0.
    static Draw ReadDraw(FlashAsyncResponse& reply);
    // A card game's reward as its answers carry it: u32 type, i32 id, count
    // and the amount given instead, which is crafting (type 5, id 0).
    static SingleReward ReadReward(FlashAsyncResponse& reply);

    engine::Ref<engine::GameObject> spriteChoice;
    engine::Ref<engine::GameObject> labelResetTip;
    engine::Ref<engine::GameObject> btnBack;
    engine::Ref<engine::GameObject> btnReset;
    engine::Ref<engine::GameObject> btnEnergy;
    engine::Ref<engine::GameObject> btnGold;
    engine::Ref<engine::UILabel> lbPercentTip;
    engine::Ref<engine::UIProgressBar> Percent;
    engine::Ref<engine::UISprite> PercentForeground;
    std::vector<engine::Ref<LotteryHandler>> LotteryCard;
    engine::Ref<LotteryHandler> LotteryCardCur;
    engine::Ref<engine::GameObject> percentFullFx;
    engine::Ref<engine::GameObject> percentFullFxPlay;
    std::vector<engine::Ref<engine::TweenComponent>> percentFullFxPlayTweener;
    std::vector<engine::Ref<engine::ParticleSystem>> percentFullFxPlayParticle;
    engine::Ref<QXUIPlaysound> seLotterySound;

    int _RewardIdx = -1;
    bool _IsPlaying = false;
    SingleReward reward;
    bool _isResetOK = true;
    int curChoice = 0;

    // A reward the server granted that no spin has shown yet (its panel was
    // closed in the middle of the draw); the next showing reveals it.
    static inline std::optional<SingleReward> unshownReward;

    Task coPickCard(int kind);
    Task coResetCard();
    // What follows a granted draw: the gauge, the spin (with the full-charge
    // effect when the gauge was full before the draw), then the reward.
    Task ShowDraw(Draw draw, bool alreadyFull);
    // The spin to the drawn slot, then the reward.
    Task SetChioce(bool fullPercent);
    // The sum of the marker's step waits, without the final hold.
    float GetLotterySpinTime() const { return SpinTime(_RewardIdx); }
    static float SpinTime(int rewardIdx);
    static float RndRateCurve(float x);
    // Slot i's step wait in turn `turn` (10: the last, partial turn).
    static float StepWait(int slot, int turn);
    void SetBoard();
    void SetButton();
    void resetChioce();
    void GetReward();
    void OnBack();

    void onPanelTutorial(const std::vector<int>& parm) override;
    void onPanelWaitTutorial(const std::vector<int>& parm) override;
    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelLottery>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}

private:
    Task FullPercentEffect();
    Task resetChioceHide();
    Task resetChioceShow();
    void StepOn(int slot);
    void ShowButtons(bool show);
    void ShowGauge(int charge, bool fullAtOnce);
    // The money display follows the player again.
    static void ReleaseMoney();
};

} // namespace game
