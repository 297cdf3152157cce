/*
 * Offers the entries of a drop bundle as cards, lets the player pick one and sends the pick to the
 * server. OnPanelEnable fills the cards from PanelChoice::ChoiceID, lays them face down and queues
 * the deal that turns them over. OnClickCard keeps the pick in CheckChoice and brings up the
 * confirm button, whose click runs OnChoice. ChoiceID stays set until the server replies, so an
 * unanswered offer remains open.
 */
#include "ui/shop/PanelChoiceCards.h"

#include "core/Log.h"
#include "core/TweenForCoroutine.h"
#include "design/DropDataPacket.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenComponent.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/templates/TemplateParts.h"
#include "net/FlashAsyncRequest.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/social/SocialRequests.h"
#include "scenes/MissionNoteParam.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "panels/EquipmentWidgets.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/ShowWeaponPram.h"
#include "ui/shop/RewardItemHandler.h"

#include <algorithm>

namespace game {

// The table is built once and shared by all panels. Exactly MaxCount card slots are required,
// while the text and the tweeners may be absent, which is why they are checked before use.
const engine::TemplateParts<PanelChoiceCards>& PanelChoiceCards::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    static const auto parts =
        engine::TemplateParts<PanelChoiceCards>()
            .Component("lbText", &PanelChoiceCards::lbText, optional)
            .Components("tweeners", &PanelChoiceCards::tweeners, optional)
            .Components("rewardItems", &PanelChoiceCards::rewardItems, engine::PartCount::Exactly(MaxCount))
            .Component("gridItems", &PanelChoiceCards::gridItems)
            .Object("btnChoice", &PanelChoiceCards::btnChoice);
    return parts;
}

std::vector<std::string> PanelChoiceCards::MissingParts() const {
    return Parts().Missing(*this);
}

// Returns -1 for a type that has no owned count, as opposed to 0 for one that could be owned but
// is not. A hero counts as 1 once bought.
int PanelChoiceCards::GetOwnItemCount(int type, int id) {
    switch (type) {
    case 2: {
        const SingleHero* hero = ManagerHero::Instance().GetItem(id);
        return hero && hero->isBought ? 1 : 0;
    }
    case 3: {
        const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(id);
        return weapon ? weapon->Count() : 0;
    }
    case 4: {
        const SingleRune* rune = ManagerRune::Instance().GetItem(id);
        return rune ? rune->Count : 0;
    }
    default: return -1;
    }
}

void PanelChoiceCards::OnPanelAwake() {
    // The confirm button uses runClick because OnChoice is a coroutine that has to be run, not a
    // plain call.
    if (engine::GameObject* confirm = btnChoice.Get())
        UIEvent(*confirm)->runClick = [this](engine::GameObject&) { return RoutinePtr(OnChoice()); };
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        RewardItemHandler* card = rewardItems[i].Get();
        if (!card) continue;
        QxEventListener* listener = UIEvent(*card);
        // The card's index travels on its listener. std::any_cast matches the exact type, so it
        // must be stored as int; with another type the cast gives null and the tap is ignored.
        listener->parameter = int(i);
        listener->onClick = [this](engine::GameObject& tapped) {
            if (const auto* index = std::any_cast<int>(&UIEvent(tapped)->parameter)) OnClickCard(*index);
        };
    }
}

void PanelChoiceCards::OnPanelEnable() {
    // The lock is taken before the early returns below, so each enable is matched by the release
    // in OnPanelDisable.
    SceneServices::Global().SetMissionNoteLock(true, eMissionNoteLock::CHOICE);
    if (PanelChoice::ChoiceID == 0) {
        HideUI();
        return;
    }
    const DropGameData* drop = GameData::Instance().GetDropData(PanelChoice::ChoiceID);
    if (!drop) {
        // The offer is the server's; one the data lacks cannot be shown, and
        // the lobby's wait for it ends.
        Log::Warn("Panel_choice: no drop bundle {0}; the offer is dropped", PanelChoice::ChoiceID);
        PanelChoice::ChoiceID = 0;
        HideUI();
        return;
    }
    if (engine::UILabel* text = lbText.Get()) text->SetText(std::string(drop->name));
    // The bundle may hold up to 20 entries; the screen has nine cards.
    const int n = std::min({drop->GetItemCount(), MaxCount, int(rewardItems.size())});
    // A pick left from an earlier showing must not count for this offer, so the index goes back to
    // -1 and the confirm button is hidden.
    CheckChoice = -1;
    if (engine::GameObject* confirm = btnChoice.Get()) confirm->SetActive(false);
    // The tweens wait at their start until the delayed deal plays them.
    for (int j = 0; j < n && std::size_t(j) < tweeners.size(); ++j)
        if (engine::TweenComponent* tween = tweeners[std::size_t(j)].Get()) tween->ResetToBeginning();
    for (std::size_t j = 0; j < rewardItems.size(); ++j) {
        RewardItemHandler* card = rewardItems[j].Get();
        if (!card) continue;
        // A bundle of four entries fills cards 0 to 3 and switches the others off.
        if (int(j) >= n) {
            card->GetGameObject().SetActive(false);
            continue;
        }
        card->GetGameObject().SetActive(true);
        const int type = drop->itemtype[j], id = drop->itemid[j], count = drop->itemcount[j];
        // An owned item shows the amount owned, any other the amount offered: with 5 offered,
        // owning 12 shows 12, while owning 0, or a type that gives -1, shows 5.
        const int owned = GetOwnItemCount(type, id);
        card->SetInfo(type, id, owned < 1 ? count : owned, IRewardItemHandler::LayoutSize::Big, false);
        if (owned >= 1 && type == 4)
            if (RuneListHandler* rune = card->m_runeList.Get()) rune->SetRuneCount(owned);
        // The back goes on after SetInfo, so the card is filled but starts face down.
        card->ShowCardBack(type == 4 ? RewardItemHandler::CardBackSprite::Rune : RewardItemHandler::CardBackSprite::Weapon);
    }
    // The grid is laid out once the unused cards are off.
    if (engine::UIGrid* grid = gridItems.Get()) grid->Reposition();
    // The deal runs later, when the panel may be gone, so it holds a Ref and tests it.
    engine::Ref<PanelChoiceCards> self(this);
    GetWorker() / RoutinePtr(TweenForCoroutine::WaitAndDo(0.1f, [self, n] {
        PanelChoiceCards* panel = self.Get();
        if (!panel) return;
        // n was capped by the size of rewardItems, so that list is indexed without a check and
        // must not shrink while a deal is waiting. The value passed to FlipCard grows by 0.12 a
        // card: 0.3 for the first, 0.42 for the second, 1.26 for the ninth.
        for (int j = 0; j < n; ++j) {
            if (std::size_t(j) < panel->tweeners.size())
                if (engine::TweenComponent* tween = panel->tweeners[std::size_t(j)].Get()) tween->PlayForward();
            if (RewardItemHandler* card = panel->rewardItems[std::size_t(j)].Get())
                card->FlipCard(false, 0.3f + 0.12f * float(j), false, true, false);
        }
    }));
}

void PanelChoiceCards::OnPanelDisable() {
    // The deal of this showing ends with it.
    GetWorker().Clear();
    // Must name the same reason as the lock in OnPanelEnable.
    SceneServices::Global().SetMissionNoteLock(false, eMissionNoteLock::CHOICE);
}

void PanelChoiceCards::OnClickCard(int index) {
    if (index < 0 || std::size_t(index) >= rewardItems.size()) return;
    RewardItemHandler* card = rewardItems[std::size_t(index)].Get();
    if (!card) return;
    // The first tap on a card selects it; a tap on the card already selected goes on to its
    // details.
    if (index != CheckChoice) {
        // The old card is deselected while CheckChoice still names it.
        if (CheckChoice >= 0 && std::size_t(CheckChoice) < rewardItems.size())
            if (RewardItemHandler* previous = rewardItems[std::size_t(CheckChoice)].Get()) previous->SetSelection(false);
        CheckChoice = index;
        card->SetSelection(true);
        if (engine::GameObject* confirm = btnChoice.Get()) {
            confirm->SetActive(true);
            // The card's local position is used as the button's own, so the two line up only while
            // their parents share one coordinate frame.
            const glm::vec3 at = card->GetTransform().LocalPosition();
            confirm->GetTransform().SetLocalPosition({at.x, at.y - ButtonDrop, 0.0f});
        }
        return;
    }
    const int type = card->RewardType();
    // Only weapons and runes have details to show, and a detail panel already open is not opened
    // again.
    if ((type != 3 && type != 4) || PanelManager::Instance()->PanelIsActive(ShowWeaponPram::PanelName)) return;
    ShowWeaponPram param;
    param.ItemType = type == 3 ? eShowItemType::WEAPON : eShowItemType::RUNE;
    param.ItemId = card->RewardID();
    param.count = card->RewardCount();
    param.ShowType = eShowType::INFO;
    PanelManager::Instance()->SetPanelActive(ShowWeaponPram::PanelName, true, param);
}

Task PanelChoiceCards::OnChoice() {
    if (CheckChoice < 0) co_return;
    auto request = std::make_shared<FlashAsyncRequest>(ChoiceRequest);
    request->WriteInt32(PanelChoice::ChoiceID);
    // The pick is sent as the card's index, which is also the entry's index in the bundle, because
    // OnPanelEnable fills card j from entry j. Reordering rewardItems after that would send the
    // wrong entry.
    request->WriteInt32(CheckChoice);
    // The reply's byte is a success flag, not an answer code: 0 is a refusal.
    const RoutinePtr ask = SocialRequests::coAsk(request, false);
    // The answer can be read only after this wait, once the request has run.
    co_yield ask;
    const SocialRequests::Answer answer = SocialRequests::AnswerOf(ask);
    if (!answer.replied) {
        // No reply: the offer and the screen stay, the player may confirm again.
        co_return;
    }
    // A refusal is shown and waited out, then the offer closes just as after a success. If no
    // message box comes back, the wait is skipped.
    if (answer.ack == 0) {
        Log::Warn("ChoiceCard Error");
        auto box = SceneServices::Global().RequestMsgbox_Confirm(
            GameData::GetUIString(PanelUiDefine::COMMON, RefusedString), "");
        while (box && !box->isDone) co_yield nullptr;
    }
    // Cleared before hiding, so the answered offer is not shown again: OnPanelEnable hides the
    // panel at once when the id is 0.
    PanelChoice::ChoiceID = 0;
    HideUI();
}

} // namespace game
