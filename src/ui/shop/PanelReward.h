#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "player/social/ManagerReward.h"
#include "scenes/ShopScreenStatics.h"
#include "panels/PanelBase.h"

#include <deque>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class TweenComponent;
class UIGrid;
class UILabel;
class UISprite;
}

namespace game {

class HeroBigHandler;
class QXUIPlaysound;
class RewardItemHandler;

// "Panel_reward": the full-screen reveal of everything waiting in the
// reward store. Pages of cards turn over one by one; each hero or skin gets
// its unlock scene (with the question whether to wear a new skin), a VIP
// level its level-up scene, and a reward the player received something else
// for its conversion. A tap on the backdrop advances; when nothing is left
// the screen closes and, in the lobby, hands over to the pack opening when
// packs are waiting.
class PanelReward final : public PanelBase {
public:
    static constexpr const char* PanelName = PanelRewardStatics::PanelName;
    using eRewardMode = PanelRewardStatics::eRewardMode;

    // How long the lottery card's conversion steps take.
    static constexpr float turnToMagicDustDuration = 0.2f;
    // Texts: the page title, the unlock titles, the conversion messages and the skin question.
    static constexpr int PageTitleString = 5;      // PANEL_BATTLE_SUB
    static constexpr int UnlockingString = 58;     // COMMON
    static constexpr int UnlockedString = 59;      // COMMON
    static constexpr int ConvertedString = 44;     // COMMON
    static constexpr int ConvertedSkinString = 45; // COMMON
    static constexpr int SkinQuestionString = 35;  // PANEL_MSGBOX
    // Where the middle of the card page stands.
    static constexpr float GridCentreY = 40.0f;

    engine::Ref<engine::GameObject> blackback;
    std::vector<engine::Ref<RewardItemHandler>> rewardItems;
    engine::Ref<engine::UIGrid> GridItem;
    engine::Ref<engine::UILabel> youGotLb;
    engine::Ref<engine::TweenComponent> youGotLbTween;
    engine::Ref<engine::GameObject> modeLotteryGroup;
    engine::Ref<RewardItemHandler> modeLotteryItem;
    engine::Ref<engine::UISprite> modeLotteryCardContent;
    engine::Ref<engine::TweenComponent> modeLotteryCardContentTween;
    engine::Ref<engine::GameObject> modeUnlockSkinGroup;
    engine::Ref<engine::GameObject> modeUnlockSkinLockSprite;
    engine::Ref<engine::GameObject> modeUnlockSkinLockFx;
    engine::Ref<engine::GameObject> modeUnlockSkinFx;
    engine::Ref<HeroBigHandler> modeUnlockSkinItem;
    engine::Ref<engine::UILabel> destoryLb;
    engine::Ref<engine::TweenComponent> destoryLbTween;
    engine::Ref<engine::GameObject> destroyFx;
    engine::Ref<engine::GameObject> vipGroup;
    engine::Ref<engine::UISprite> spVipBefore;
    engine::Ref<engine::UISprite> spVipAfter;
    engine::Ref<engine::UILabel> lbVipTitle;
    engine::Ref<QXUIPlaysound> seUnLock;

    std::deque<SingleReward> AllRewardList;
    std::vector<SingleReward> ShowRewardList;
    std::deque<SingleReward> UnlockSkinList;
    eRewardMode rewardMode = eRewardMode::Default;
    bool isPlayingEffect = false;
    bool isPlayingDestory = false;

    // The backdrop's tap (the tutorial drives it too).
    void OnBack();
    // Asks the skin question for the reward of the unlock scene.
    void ChangeSkin();
    // The VIP level when the pending list holds exactly one reward, of type 28; else -1.
    int GetVIPReward() const;
    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelReward>& Parts();
    std::vector<std::string> MissingParts() const override;
    void onPanelTutorial(const std::vector<int>& parm) override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    void SetRewardWithAnimation();
    void SetLotteryRewardWithAnimation();
    void SetUnlockSkinWithAnimation();
    void PlayCardDestoryAnim();
    void HideAllSlots();
    void RepositionGrid();
    void SetTitle(const std::string& text);
    // A wait of `seconds`, then the action, as a parallel or an ordered task.
    void After(float seconds, std::function<void()> action, bool ordered = false);
    Task coChangeSkin(SingleReward reward);
    static bool InLobby();
};

} // namespace game
