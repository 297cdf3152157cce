/*
 * Reveals granted rewards, page by page, and moves on with each tap. OnPanelDirty takes the list
 * out of ManagerReward and deals it as a page of cards or as one lottery card; heroes and skins
 * are set aside in UnlockSkinList and shown one at a time after the cards. OnBack decides what a
 * tap does: turn converted rewards into their replacements, deal the next page, show the next
 * unlock or close. Two flags steer it: isPlayingEffect blocks taps until a timer clears it, and
 * isPlayingDestory marks a conversion still to be shown.
 */
#include "ui/shop/PanelReward.h"

#include "ui/items/HeroBigHandler.h"
#include "core/Log.h"
#include "core/TweenForCoroutine.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenComponent.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/templates/TemplateParts.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/FunctionStateManager.h"
#include "scenes/MissionNoteParam.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneController.h"
#include "scenes/SceneServices.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "ui/lobby/scene/SceneLobby.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/IHeroSkinScreen.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/UIEffectTriggers.h"
#include "ui/shop/RewardItemHandler.h"
#include "ui/shop/ShopParts.h"

#include <algorithm>

namespace game {
namespace {

constexpr int RewardTypeHero = 2;
constexpr int RewardTypeSkin = 11;
constexpr int RewardTypeVip = 28;
constexpr int VipEmblemIcon = 10;
constexpr const char* PackOpeningSubScene = "itempack";
constexpr const char* ShopPanel = "Panel_shop";

// The sound of a single lottery or converted card: crafting, money, upgrade stones.
void PlayAmountSound(int type) {
    switch (type) {
    case 5: PanelBase::PlayAudio(30); break;
    case 7: PanelBase::PlayAudio(31); break;
    case 6: PanelBase::PlayAudio(32); break;
    default: break;
    }
}

// The reset comes first so that a tween which has already run plays again from its start.
void Replay(const engine::Ref<engine::TweenComponent>& tween) {
    if (engine::TweenComponent* found = tween.Get()) {
        found->ResetToBeginning();
        found->PlayForward();
    }
}

// Puts the tween at its start without playing it, ready for a later Replay.
void Rewind(const engine::Ref<engine::TweenComponent>& tween) {
    if (engine::TweenComponent* found = tween.Get()) found->ResetToBeginning();
}

} // namespace

const engine::TemplateParts<PanelReward>& PanelReward::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    static const auto parts =
        engine::TemplateParts<PanelReward>()
            .Object("blackback", &PanelReward::blackback)
            .Components("rewardItems", &PanelReward::rewardItems)
            .Component("GridItem", &PanelReward::GridItem)
            .Component("youGotLb", &PanelReward::youGotLb)
            .Component("youGotLbTween", &PanelReward::youGotLbTween, optional)
            .Object("modeLotteryGroup", &PanelReward::modeLotteryGroup, optional)
            .Component("modeLotteryItem", &PanelReward::modeLotteryItem)
            .Component("modeLotteryCardContent", &PanelReward::modeLotteryCardContent, optional)
            .Component("modeLotteryCardContentTween", &PanelReward::modeLotteryCardContentTween, optional)
            .Object("modeUnlockSkinGroup", &PanelReward::modeUnlockSkinGroup, optional)
            .Object("modeUnlockSkinLockSprite", &PanelReward::modeUnlockSkinLockSprite, optional)
            .Object("modeUnlockSkinLockFx", &PanelReward::modeUnlockSkinLockFx, optional)
            .Object("modeUnlockSkinFx", &PanelReward::modeUnlockSkinFx, optional)
            .Component("modeUnlockSkinItem", &PanelReward::modeUnlockSkinItem)
            .Component("destoryLb", &PanelReward::destoryLb, optional)
            .Component("destoryLbTween", &PanelReward::destoryLbTween, optional)
            .Object("destroyFx", &PanelReward::destroyFx, optional)
            .Object("vipGroup", &PanelReward::vipGroup)
            .Component("spVipBefore", &PanelReward::spVipBefore, optional)
            .Component("spVipAfter", &PanelReward::spVipAfter, optional)
            .Component("lbVipTitle", &PanelReward::lbVipTitle, optional)
            .Component("seUnLock", &PanelReward::seUnLock, optional);
    return parts;
}

std::vector<std::string> PanelReward::MissingParts() const {
    return Parts().Missing(*this);
}

// The controller is asked whether it exists before its instance is used, and the cast gives null
// for another scene or for none. Callers rely on a true result when they use the repeated cast
// without a check.
bool PanelReward::InLobby() {
    return SceneController::IsTouched() && dynamic_cast<SceneLobby*>(SceneController::Instance()->CurScene());
}

void PanelReward::OnPanelAwake() {
    if (engine::GameObject* back = blackback.Get())
        UIEvent(*back)->onClick = [this](engine::GameObject&) { OnBack(); };
}

// Takes the mode as the enum or as an int from 0 to 2, the form the lottery panel passes. An int
// outside that range, another type or an empty value gives the default mode.
void PanelReward::OnSetActive(bool active, const std::any& value) {
    if (!active) return;
    // A second opening while shown only changes the mode: the rewards added
    // meanwhile wait in the store for the next showing.
    if (const auto* mode = std::any_cast<eRewardMode>(&value)) rewardMode = *mode;
    else if (const auto* number = std::any_cast<int>(&value); number && *number >= 0 && *number <= 2)
        rewardMode = eRewardMode(*number);
    else rewardMode = eRewardMode::Default;
}

void PanelReward::OnPanelEnable() {
    ShowPart(vipGroup, false);
    Replay(youGotLbTween);
    ShowPart(destoryLb, false);
    Rewind(destoryLbTween);
    ShowPart(destroyFx, false);
    // Paired with the unlock in OnPanelDisable.
    if (InLobby()) dynamic_cast<SceneLobby*>(SceneController::Instance()->CurScene())->SetSideEventLock(true);
    for (const auto& slot : rewardItems) {
        if (RewardItemHandler* card = slot.Get()) {
            card->ShowCardBack(RewardItemHandler::CardBackSprite::Weapon);
            card->GetGameObject().SetActive(false);
        }
    }
}

void PanelReward::OnPanelDisable() {
    // The timers of this showing end with it: a later showing starts its own.
    GetWorker().Clear();
    SceneServices::Global().SetMissionNoteLock(false, eMissionNoteLock::REWARD);
    if (InLobby()) dynamic_cast<SceneLobby*>(SceneController::Instance()->CurScene())->SetSideEventLock(false);
}

void PanelReward::OnPanelDirty() {
    ManagerReward& store = ManagerReward::Instance();
    // A copy of the store's list, taken because ClearRewardAll empties the store at the end of
    // this method. From then on the panel works from AllRewardList alone.
    const std::vector<SingleReward> all = store.GetRewardListAll();
    AllRewardList.assign(all.begin(), all.end());
    // The single-card view needs exactly one reward; with none or several, the page view is used
    // even in lottery mode.
    if (rewardMode == eRewardMode::Lottery && AllRewardList.size() == 1) SetLotteryRewardWithAnimation();
    else SetRewardWithAnimation();
    store.ClearRewardAll();
}

void PanelReward::onPanelTutorial(const std::vector<int>& parm) {
    if (!parm.empty() && parm[0] == 1) OnBack();
}

// Runs an action on the panel's worker after a delay. The actions capture a plain pointer to the
// panel, so the guard looks the panel up first and drops the action if it is gone. Ordered actions
// are queued behind one another, so their delays add up; the others count from the call.
void PanelReward::After(float seconds, std::function<void()> action, bool ordered) {
    engine::Ref<PanelReward> self(this);
    auto guarded = [self, action = std::move(action)] {
        if (self.Get()) action();
    };
    RoutinePtr task(TweenForCoroutine::WaitAndDo(seconds, std::move(guarded)));
    if (ordered) GetWorker() / task;
    else GetWorker() + task;
}

void PanelReward::SetTitle(const std::string& text) {
    if (engine::UILabel* title = youGotLb.Get()) title->SetText(text);
}

void PanelReward::HideAllSlots() {
    for (const auto& slot : rewardItems) ShowPart(slot, false);
}

// Lays out the grid and centres it on the cards that are active, so the slots must be switched on
// or off before this is called. With five cards, three to a line and cells 250 wide, there are 3
// columns and 2 rows: the origin moves 250 to the left and half a cell height up. With no cards it
// counts as one column and one row.
void PanelReward::RepositionGrid() {
    engine::UIGrid* grid = GridItem.Get();
    if (!grid) return;
    grid->Reposition();
    // The grid lays its cells out from its origin to the right and down:
    // it moves so that the cards shown stand centred about the page.
    int shown = 0;
    for (const auto& slot : rewardItems)
        if (const RewardItemHandler* card = slot.Get(); card && card->GetGameObject().ActiveSelf()) ++shown;
    // At least 1, because the row count divides by it.
    const int perLine = std::max(1, grid->maxPerLine);
    const int columns = std::clamp(shown, 1, perLine);
    const int rows = std::max(1, (shown + perLine - 1) / perLine);
    grid->GetTransform().SetLocalPosition(
        {-0.5f * float(columns - 1) * grid->cellWidth, GridCentreY + 0.5f * float(rows - 1) * grid->cellHeight, 0.0f});
}

// Gives the id of a VIP reward that stands alone, or -1. One that comes with other rewards is
// dealt as an ordinary card.
int PanelReward::GetVIPReward() const {
    if (AllRewardList.size() == 1 && AllRewardList.front().RewardType == RewardTypeVip)
        return AllRewardList.front().RewardID;
    return -1;
}

// Deals the next page from the front of AllRewardList. It serves the first showing and, through
// OnBack, each later page, so it first clears what an earlier page or another mode left on screen.
void PanelReward::SetRewardWithAnimation() {
    Rewind(destoryLbTween);
    ShowRewardList.clear();
    SetTitle(GameData::GetUIString(PanelUiDefine::PANEL_BATTLE_SUB, PageTitleString));
    isPlayingEffect = true;
    ShowPart(modeLotteryGroup, false);
    ShowPart(modeUnlockSkinGroup, false);
    ShowPart(vipGroup, false);
    HideAllSlots();
    // Counted before the list is consumed, so it includes heroes, skins and rewards that won't fit
    // on this page.
    const std::size_t pending = AllRewardList.size();

    const int vip = GetVIPReward();
    if (vip > 0) {
        ShowPart(vipGroup, true);
        if (engine::UILabel* title = lbVipTitle.Get()) title->SetText({});
        SetUIIcon(spVipBefore.Get(), VipEmblemIcon, std::max(1, vip));
        SetUIIcon(spVipAfter.Get(), VipEmblemIcon, std::max(1, vip + 1));
        // The title stays blank for the first second, and taps are blocked until 2.5 s. The list
        // is emptied below, so the next tap finds no page to deal.
        After(1.0f, [this, vip] {
            if (engine::UILabel* title = lbVipTitle.Get()) title->SetText(FunctionStateManager::GetVipName(vip));
        });
        After(2.5f, [this] { isPlayingEffect = false; });
        AllRewardList.clear();
        return;
    }

    // Counts the slots used, not the rewards taken: heroes and skins leave the list without using
    // one. With six slots and eight plain rewards, six are dealt and two stay in the list for the
    // next tap.
    std::size_t dealt = 0;
    while (dealt < rewardItems.size() && !AllRewardList.empty()) {
        SingleReward reward = AllRewardList.front();
        AllRewardList.pop_front();
        if (reward.RewardType == RewardTypeHero) {
            // In UnlockSkinList the count means a skin's index within its hero. A hero comes with
            // index 0, for which coChangeSkin asks no question.
            reward.RewardCount = 0;
            UnlockSkinList.push_back(reward);
            continue;
        }
        if (reward.RewardType == RewardTypeSkin) {
            if (const SingleSkin* skin = ManagerHero::Instance().GetSkin(reward.RewardID)) {
                // Rewritten to the form the unlock view expects: the id becomes the hero's and the
                // count becomes the skin's index.
                reward.RewardID = skin->heroID();
                reward.RewardCount = skin->IndexInHero();
                UnlockSkinList.push_back(reward);
                continue;
            }
            // A skin the hero data lacks has no unlock scene: it is dealt as a
            // card, which shows its frame without content.
            Log::Warn("Panel_reward: no skin record {0}; shown as a card", reward.RewardID);
        }
        if (RewardItemHandler* card = rewardItems[dealt].Get()) {
            // Cards start turning 0.1 s apart, so the third one waits 0.2 s.
            card->GetGameObject().SetActive(true);
            card->FlipCardSetInfo(reward.RewardType, reward.RewardID, reward.RewardCount, false,
                                  0.1f * float(dealt), false, true, RewardItemHandler::CardBackSprite::Weapon);
        }
        // One converted reward is enough for the next tap to play the conversion. The flag is
        // cleared by PlayCardDestoryAnim, not here.
        if (reward.RewardReCount > 0) isPlayingDestory = true;
        // Kept in step with the slots, one entry for each slot used, because the conversion finds
        // a card by the same index.
        ShowRewardList.push_back(reward);
        ++dealt;
    }

    if (engine::UIGrid* grid = GridItem.Get()) {
        // Two or four rewards stand two to a line in wider cells, so that four form a square;
        // other numbers stand three to a line.
        const bool twoALine = pending == 2 || pending == 4;
        grid->cellWidth = twoALine ? 330.0f : 250.0f;
        grid->maxPerLine = twoALine ? 2 : 3;
    }
    RepositionGrid();

    // Nothing but heroes or skins came off the list, so an empty page is skipped. If cards were
    // dealt as well, the unlocks wait until OnBack reaches them.
    if (dealt == 0 && !UnlockSkinList.empty()) {
        rewardMode = eRewardMode::UnlockSkin;
        SetUnlockSkinWithAnimation();
        return;
    }
    Log::Info("Panel_reward: a page of {0} rewards turns over", dealt);
    // Covers the staggered start and the turn of the last card: six cards block taps for 1.0 s.
    After(float(dealt) * 0.1f + 0.4f, [this] { isPlayingEffect = false; });
}

// Shows the one reward on the large card. The list must not be empty, which OnPanelDirty has
// checked. Types are not sorted here, so a hero or a skin also appears as a card and gets no
// unlock view.
void PanelReward::SetLotteryRewardWithAnimation() {
    ShowRewardList.clear();
    SetTitle(GameData::GetUIString(PanelUiDefine::PANEL_BATTLE_SUB, PageTitleString));
    isPlayingEffect = true;
    ShowPart(modeLotteryGroup, true);
    ShowPart(modeUnlockSkinGroup, false);
    ShowPart(vipGroup, false);
    HideAllSlots();
    RepositionGrid();
    const SingleReward reward = AllRewardList.front();
    AllRewardList.pop_front();
    isPlayingDestory = reward.RewardReCount > 0;
    ShowRewardList.push_back(reward);
    Log::Info("Panel_reward: the lottery card shows reward type {0} id {1} x{2}", reward.RewardType, reward.RewardID,
              reward.RewardCount);
    if (RewardItemHandler* card = modeLotteryItem.Get()) {
        // A conversion leaves this card at scale 1.6, so it is set back for the next reward.
        card->GetTransform().SetLocalScale(glm::vec3(1.0f));
        card->FlipCardSetInfo(reward.RewardType, reward.RewardID, reward.RewardCount, false, 0.0f, false, false,
                              RewardItemHandler::CardBackSprite::Weapon);
    }
    PlayAmountSound(reward.RewardType);
    After(0.5f, [this] { isPlayingEffect = false; });
}

// Shows one entry of UnlockSkinList and removes it; each further tap comes back here until the
// list is empty. The lock breaks at 0.25 s, the title changes 2.5 s after that, at about 2.75 s,
// and at 3 s taps are accepted and the skin question may follow.
void PanelReward::SetUnlockSkinWithAnimation() {
    Rewind(destoryLbTween);
    ShowPart(modeUnlockSkinLockSprite, true);
    ShowPart(modeUnlockSkinLockFx, false);
    ShowRewardList.clear();
    SetTitle(GameData::GetUIString(PanelUiDefine::COMMON, UnlockingString));
    isPlayingEffect = true;
    ShowPart(modeLotteryGroup, false);
    ShowPart(vipGroup, false);
    ShowPart(modeUnlockSkinGroup, true);
    HideAllSlots();
    RepositionGrid();

    // Kept as a separate copy so that the timer below can ask about this very skin, whatever
    // ShowRewardList holds by then.
    std::optional<SingleReward> unlocked;
    if (!UnlockSkinList.empty()) {
        unlocked = UnlockSkinList.front();
        UnlockSkinList.pop_front();
        ShowRewardList.push_back(*unlocked);
        isPlayingDestory = unlocked->RewardReCount > 0;
        if (HeroBigHandler* hero = modeUnlockSkinItem.Get())
            hero->SetHero(unlocked->RewardID, std::max(unlocked->RewardCount, 0));
    }
    ShowPart(modeUnlockSkinFx, false);
    if (QXUIPlaysound* sound = seUnLock.Get()) sound->Play();

    After(0.25f, [this] {
        if (HeroBigHandler* hero = modeUnlockSkinItem.Get())
            engine::ObjectTweens::ShakePosition(hero->GetTransform(), 3.0f, glm::vec3(10.0f), 99, 90.0f, true);
        ShowPart(modeUnlockSkinLockSprite, false);
        ShowPart(modeUnlockSkinLockFx, true);
    }, true);
    After(2.5f, [this] {
        ShowPart(modeUnlockSkinFx, true);
        SetTitle(GameData::GetUIString(PanelUiDefine::COMMON, UnlockedString));
        if (engine::UILabel* title = youGotLb.Get())
            engine::ObjectTweens::PunchScale(title->GetTransform(), glm::vec3(0.5f), 0.3f, 0, 1.0f);
    }, true);
    After(3.0f, [this, unlocked] {
        isPlayingEffect = false;
        if (unlocked) GetWorker() + RoutinePtr(coChangeSkin(*unlocked));
    });
}

// Asks about the first shown reward. That entry must have come from UnlockSkinList, since its id
// is read as a hero and its count as a skin index.
void PanelReward::ChangeSkin() {
    if (!ShowRewardList.empty()) GetWorker() + RoutinePtr(coChangeSkin(ShowRewardList.front()));
}

Task PanelReward::coChangeSkin(SingleReward reward) {
    // Only a skin other than the hero's first, and one the player really got.
    if (reward.RewardCount <= 0 || reward.RewardReCount >= 1) co_return;
    // If no box could be made, the wait is skipped and the answer counts as a no.
    auto box = SceneServices::Global().RequestMsgbox_YesNo(
        GameData::GetUIString(PanelUiDefine::PANEL_MSGBOX, SkinQuestionString), false);
    while (box && !box->isDone) co_yield nullptr;
    // Looked up after the wait, as the question may stay open for any length of time.
    SingleHero* hero = ManagerHero::Instance().GetItem(reward.RewardID);
    auto* equip = dynamic_cast<IHeroSkinScreen*>(PanelManager::Instance()->GetPanel(IHeroSkinScreen::PanelName));
    if (box && box->ack == MsgboxAck::Yes) {
        if (equip) {
            equip->ChangeBuySkin(reward.RewardID, reward.RewardCount);
        } else if (hero) {
            // No hero screen is loaded to take the change: the record takes it
            // and the lobby's hero list is drawn again.
            hero->UseSkinIndex = reward.RewardCount;
            PanelLobby::UpdateHeroList();
        }
    } else if (equip && hero) {
        // The hero keeps the skin it wears; a loaded hero screen shows that one.
        equip->ChangeBuySkin(reward.RewardID, hero->UseSkinIndex);
    }
    // An open shop is redrawn whichever answer was given.
    if (PanelManager::Instance()->PanelIsActive(ShopPanel)) PanelManager::Instance()->MarkPanelDirty(ShopPanel);
}

// Turns converted rewards into what was given in their place, in the manner of the current mode.
// The pending flag is cleared at once, so the next tap can't start the conversion again, and taps
// stay blocked until the mode's last timer.
void PanelReward::PlayCardDestoryAnim() {
    ShowPart(destoryLb, true);
    isPlayingEffect = true;
    isPlayingDestory = false;
    switch (rewardMode) {
    case eRewardMode::Lottery: {
        if (engine::UILabel* label = destoryLb.Get())
            label->SetText(GameData::GetUIString(PanelUiDefine::COMMON, ConvertedString));
        Replay(destoryLbTween);
        ShowPart(destroyFx, true);
        RewardItemHandler* card = modeLotteryItem.Get();
        if (card) engine::ObjectTweens::Scale(card->GetTransform(), glm::vec3(0.0f), turnToMagicDustDuration);
        // Copied for the delayed action. With nothing shown it falls back to a default reward.
        const SingleReward reward = ShowRewardList.empty() ? SingleReward{} : ShowRewardList.front();
        // The card shrinks to nothing first and its content is swapped at that moment, so the
        // change is not seen. The next two actions are queued behind this one: 0.05 s later the
        // card grows to 1.6, and 0.3 s after that taps are accepted, though the growing may still
        // be running.
        After(turnToMagicDustDuration, [this, reward] {
            if (RewardItemHandler* turned = modeLotteryItem.Get())
                turned->SetInfo(reward.RewardReType, reward.RewardReID, reward.RewardReCount,
                                IRewardItemHandler::LayoutSize::Big, true);
            if (engine::UISprite* content = modeLotteryCardContent.Get()) content->SetAlpha(0.0f);
            if (engine::TweenComponent* fade = modeLotteryCardContentTween.Get()) fade->SetEnabled(false);
            PlayAmountSound(reward.RewardReType);
        }, true);
        After(0.05f, [this] {
            if (RewardItemHandler* turned = modeLotteryItem.Get())
                engine::ObjectTweens::Scale(turned->GetTransform(), glm::vec3(1.6f), turnToMagicDustDuration);
        }, true);
        After(0.3f, [this] { isPlayingEffect = false; }, true);
        break;
    }
    case eRewardMode::UnlockSkin: {
        if (engine::UILabel* label = destoryLb.Get())
            label->SetText(GameData::GetUIString(PanelUiDefine::COMMON, ConvertedSkinString));
        Replay(destoryLbTween);
        ShowPart(destroyFx, true);
        ShowPart(modeUnlockSkinGroup, false);
        ShowPart(modeLotteryGroup, true);
        // The skin view has no card for the replacement, so the lottery card is borrowed for it
        // and set back to normal size.
        if (RewardItemHandler* card = modeLotteryItem.Get(); card && !ShowRewardList.empty()) {
            const SingleReward& reward = ShowRewardList.front();
            card->GetTransform().SetLocalScale(glm::vec3(1.0f));
            card->FlipCardSetInfo(reward.RewardReType, reward.RewardReID, reward.RewardReCount, false, 0.0f, false,
                                  false, RewardItemHandler::CardBackSprite::Weapon);
        }
        After(0.5f, [this] { isPlayingEffect = false; });
        break;
    }
    case eRewardMode::Default: {
        if (engine::UILabel* label = destoryLb.Get())
            label->SetText(GameData::GetUIString(PanelUiDefine::COMMON, ConvertedString));
        Replay(destoryLbTween);
        // Limited by both lists, since entry i of one is shown by slot i of the other.
        const std::size_t count = std::min(ShowRewardList.size(), rewardItems.size());
        for (std::size_t i = 0; i < count; ++i) {
            const SingleReward& reward = ShowRewardList[i];
            // Cards that were not converted keep their face.
            if (reward.RewardReCount <= 0) continue;
            if (RewardItemHandler* card = rewardItems[i].Get())
                card->FlipCardChangeInfo(reward.RewardReType, reward.RewardReID, reward.RewardReCount, true, 0.0f,
                                         false, false, RewardItemHandler::CardBackSprite::Weapon);
        }
        // The wait grows with all the cards shown, converted or not: four cards give 0.8 s.
        After(float(ShowRewardList.size()) * 0.1f + 0.4f, [this] { isPlayingEffect = false; });
        break;
    }
    }
}

// The order of the tests matters. A pending conversion comes first, even while cards are still
// turning, so a tap can't skip it; after that a running effect swallows the tap. Remaining pages
// go before unlocks, and the panel closes when both lists are empty.
void PanelReward::OnBack() {
    if (isPlayingDestory) {
        PlayCardDestoryAnim();
        return;
    }
    if (isPlayingEffect) return;
    if (!AllRewardList.empty()) {
        SetRewardWithAnimation();
        return;
    }
    if (!UnlockSkinList.empty()) {
        // Set here because PlayCardDestoryAnim picks its animation by the mode, and the page
        // before was shown in another one.
        rewardMode = eRewardMode::UnlockSkin;
        SetUnlockSkinWithAnimation();
        return;
    }
    HideUI();
    ManagerGashapon& gacha = ManagerGashapon::Instance();
    // Packs waiting to be opened take over from here, but just in the lobby, whose current scene
    // is switched to the opening of the next one.
    if (gacha.GashaWaitPlay() && InLobby())
        SceneController::Instance()->CurScene()->SwitchSubScene(PackOpeningSubScene, gacha.NextPlayPack(), false,
                                                                true);
}

} // namespace game
