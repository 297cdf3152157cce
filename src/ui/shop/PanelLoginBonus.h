#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "player/commerce/ManagerLoginBonusCard.h"
#include "player/social/ManagerReward.h"
#include "panels/PanelBase.h"

#include <glm/vec3.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class Transform;
class UIGrid;
class UILabel;
}

namespace game {

class FlashAsyncResponse;
class RewardItemHandler;

// "Panel_login_bonus": the player taps one of six face-down cards; the server
// decides what it holds (request 348, sub-command 1), the card turns, the
// model deals the other offered rewards to the other places, they turn too,
// and the won reward opens on the reveal. For a price the player picks again
// (sub-command 3): the cards not won fold, are shuffled along arcs and can be
// tapped again, up to six picks on a board.
//
// The answers are read into the model by the task that sent them, on the
// panel manager's worker: a screen closed in the middle of a pick or a retry
// finds on its next showing what the server granted (the reveal of the won
// card, or the open board of a retry) instead of a board stuck waiting.
class PanelLoginBonus final : public PanelBase {
public:
    using eBonusState = ManagerLoginBonusCard::eBonusState;

    static constexpr const char* PanelName = "Panel_login_bonus";
    static constexpr int LoginBonusRequest = 348;
    static constexpr std::uint8_t PickCommand = 1;
    static constexpr std::uint8_t RetryCommand = 3;
    static constexpr int MaxPicks = ManagerLoginBonusCard::MAX_DAILY_BONUS_CARD_NUM;
    static constexpr int RetryPriceType = 17;
    static constexpr int LockedResets = 3;
    static constexpr float RevealWait = 0.7f;
    static constexpr float CardStep = 0.07f;
    static constexpr const char* NotDone = "尚未完成";
    // Its UI strings.
    static constexpr int YouGotString = 3;
    static constexpr int PickAgainString = 4;
    static constexpr int NoMoreBoardsString = 5;
    static constexpr int NextBoardInString = 6;
    static constexpr int TapACardString = 10;
    static constexpr int EveryCardRewardsString = 11;
    static constexpr int BoardsTodayString = 12;

    // What a pick's answer holds past its answer code.
    struct Pick {
        int pickIndex = 0;
        int pickCount = 0;
        int resetCount = 0;
        SingleReward reward;
        std::uint64_t resetTime = 0;
    };
    static Pick ReadPick(FlashAsyncResponse& reply);
    // Stores a granted pick in the model: the counts, the reset clock and the
    // deal of the board around `slot`; the state waits for the animation.
    static void ApplyPick(const Pick& pick, int slot);

    engine::Ref<engine::GameObject> btnBack;
    std::vector<engine::Ref<RewardItemHandler>> rewardItems;
    engine::Ref<engine::GameObject> BtnRetry;
    engine::Ref<engine::UILabel> txtDayTimes;
    engine::Ref<engine::UIGrid> grid_btn;
    engine::Ref<engine::UILabel> txtClick;
    engine::Ref<engine::UILabel> txtTip;
    engine::Ref<engine::UILabel> txtRewardInfo0;
    engine::Ref<engine::UILabel> txtRewardInfo1;
    engine::Ref<engine::UILabel> txtRetryDiamond;

    eBonusState _BonusState = eBonusState::WaitForPick;
    int _enableCount = 0;

    // A pick the server granted whose reveal has not opened yet, and a retry
    // granted whose shuffle has not ended: what a closed screen left.
    static inline std::optional<SingleReward> grantedPick;
    static inline bool grantedRetry = false;

    int MaxNum() const;
    Task coCardPick();
    Task coCardRetry();
    // What follows a granted pick on the tapped slot, and a granted retry.
    Task ShowPick(int slot, int pickCount);
    void ShowRetry();
    void ShowPickedCard();
    void SetAllCardsInteractiveState(bool interactive);
    void SetAllCardsEnabledState(bool enabled);
    void DisplayRewardTip(int slot);
    void UpdateCoolDownTime();
    // The time left as hours (all of them), minutes and seconds.
    static std::string CountdownText(int seconds);
    void FlipOtherCardsAnimation(std::function<void()> onDone);
    void FoldResettableCardsAnimation(std::function<void()> onDone);
    void FoldAllCardsAnimation(std::function<void()> onDone);
    void AllCardsIntroAnimations(float delay, std::function<void()> onDone);
    Task RoundMove(engine::Transform* trans, glm::vec3 dst, float delay, float time);
    void OnBack();

    void onPanelTutorial(const std::vector<int>& parm) override;
    void onPanelWaitTutorial(const std::vector<int>& parm) override;
    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelLoginBonus>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    Task coPanelUpdate();
    void CommonOpening();
    void Grant();
    std::string Text(int number, const std::string& a = {}, const std::string& b = {}, const std::string& c = {}) const;
};

} // namespace game
