// The item detail screen's help pop-up, the gold counter's way to the shop,
// the steps the data-driven tutorial takes on the screen, and the redraw for
// another item.

#include "ui/hero/detail/PanelShowWeapon.h"

#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIScrollView.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneServices.h"
#include "scenes/ShopScreenStatics.h"
#include "panels/ListRowBases.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"

#include <any>

namespace game {

namespace {

// The shop's Cash page.
constexpr int ShopCashPage = 6;
// Handed to coRewardNotEnough when m_craft cannot pay for the join.
constexpr int RewardCrafting = 5;
constexpr int UseNumRefineStones = 28;
constexpr std::uint8_t RefineWithStones = 1;
// The tutorial step that waits for the player.
constexpr int WaitForThePlayer = 4;

// A reference that finds no object is skipped, so callers need not check their parts first.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

// A missing object counts as hidden.
bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

} // namespace

void PanelShowWeapon::BindHelpAndShop() {
    if (engine::GameObject* pop = BtnPopInfo.Get()) UIEvent(*pop)->onClick = [this](engine::GameObject&) { OnPopInfo(); };
    if (engine::GameObject* close = BtnClosePop.Get())
        UIEvent(*close)->onClick = [this](engine::GameObject&) { OnClosePop(); };
    for (std::size_t i = 0; i < btnTUT.size(); ++i) {
        TutorialHandler* entry = btnTUT[i].Get();
        engine::GameObject* replay = entry ? entry->btnReplay.Get() : nullptr;
        // An entry without a replay button is passed over but keeps its number, so the topics
        // after it do not move up.
        if (!replay) continue;
        QxEventListener* listener = UIEvent(*replay);
        // The handler gets only the button, so the topic number travels on its listener. It is
        // stored as int because any_cast finds exactly the stored type: with a size_t in here the
        // cast below would give null and the click would do nothing.
        listener->parameter = static_cast<int>(i);
        listener->onClick = [this](engine::GameObject& button) {
            if (const auto* topic = std::any_cast<int>(&UIEvent(button)->parameter)) OnTutorial(*topic);
        };
    }
    if (engine::GameObject* gold = btnDiamon.Get()) UIEvent(*gold)->onClick = [this](engine::GameObject&) { OnClickDiamod(); };
}

// The pop-up opens on the topic list; OnTutorial and OnClosePop then swap the list and the text
// page.
void PanelShowWeapon::OnPopInfo() {
    Show(InfoPage, true);
    Show(TutorialPage, true);
}

// Turns from the topic list to the text page. All texts are hidden before the chosen one is shown,
// so the topic read before does not stay under the new one. A topic outside the list, such as 5
// with five texts, opens the page without a text.
void PanelShowWeapon::OnTutorial(int topic) {
    Show(TutorialPage, false);
    Show(TutorialtextPage, true);
    if (engine::GameObject* page = TutorialtextPage.Get())
        if (auto* scroll = page->GetComponentInChildren<engine::UIScrollView>(true)) scroll->ResetPosition();
    for (const auto& text : TutorialText) Show(text, false);
    if (topic >= 0 && static_cast<std::size_t>(topic) < TutorialText.size()) Show(TutorialText[static_cast<std::size_t>(topic)], true);
}

// One button serves two levels: on the topic list it closes the pop-up, on a text it goes back to
// the list. Leaving from a text therefore takes two presses.
void PanelShowWeapon::OnClosePop() {
    if (Shown(TutorialPage)) {
        Show(InfoPage, false);
        return;
    }
    Show(TutorialPage, true);
    Show(TutorialtextPage, false);
}

void PanelShowWeapon::OnClickDiamod() {
    if (SceneBase* scene = SceneController::Instance()->CurScene())
        scene->SwitchSubScene("shop", PanelShopStatics::PageValue{ShopCashPage}, false, true);
    // The close goes through coClickClose because that is where a held join or break is sent to
    // the server.
    if (engine::GameObject* back = btnBack.Get()) GetWorker() + RoutinePtr(coClickClose(*back));
}

void PanelShowWeapon::OnSetUpdate(const std::any& value) {
    const auto* pram = std::any_cast<ShowWeaponPram>(&value);
    if (!pram) return;
    ItemId = pram->ItemId;
    ShowType = pram->ShowType;
    ItemType = pram->ItemType;
    // OwnedCount looks the record up by ItemId and ItemType, so both have to be set before this
    // call. Otherwise the new item would show the old one's count.
    Count(OwnedCount());
    MarkUIDirty();
}

// The first number picks the step: 1 plays a join, 2 closes the screen, 3 plays a refine, and
// other numbers are ignored. Steps 1 and 3 do not go through the button handlers, so neither the
// unlock check nor the question box comes up.
void PanelShowWeapon::onPanelTutorial(const std::vector<int>& parm) {
    if (parm.empty()) return;
    switch (parm[0]) {
    case 1: {
        // The tutorial's join of its rune: shown as a held join, never sent.
        ItemId = TutorialRune;
        const SingleRune* rune = ManagerRune::Instance().GetItem(ItemId);
        if (isPlayingFx || !rune) return;
        // The same limits as in coClickJoin: one copy of a rune of rarity 4, four of any other.
        // With three copies of a rarity 2 rune the join goes through; with four the box comes up
        // instead.
        const bool atLimit = rune->Rarity() == 4 ? Count() >= 1 : Count() >= 4;
        if (atLimit) {
            SceneServices::Global().RequestMsgbox_Confirm(GameData::GetCommonString(JoinLimitString), "");
            return;
        }
        if (m_craft < rune->Fusion()) {
            GetWorker() + SceneServices::Global().coRewardNotEnough(RewardCrafting);
            return;
        }
        m_craft -= rune->Fusion();
        PlaySound(seRuneCraft);
        Count(Count() + 1);
        // With COMPOSE_RECOVER set, the break button takes this join back instead of breaking a
        // copy.
        if (ShowType == eShowType::EQUIP) ShowType = eShowType::COMPOSE_RECOVER;
        PlayEffectJoin(fxJoinRn.Get(), fxJoinRn_itemMaker.Get());
        return;
    }
    case 2:
        if (engine::GameObject* back = btnBack.Get()) GetWorker() + RoutinePtr(coClickClose(*back));
        return;
    case 3:
        if (!ManagerWeapon::Instance().GetItem(ItemId)) return;
        PlaySound(seRefine);
        // coRefine leaves the stone count alone, so the step takes the cost off here.
        if (PlayerGlobal::IsTouched()) {
            PlayerGlobal& player = *PlayerGlobal::Instance();
            player.UpgradeStone(player.UpgradeStone() - GameData::GetUseNumValue(UseNumRefineStones, 0));
        }
        GetWorker() + RoutinePtr(coRefine(RefineWithStones));
        PlayEffectRefine(fxRefine0.Get());
        return;
    default:
        return;
    }
}

// The waiting step completes only on a call that finds isPlayingFx clear; a call during an effect
// does nothing.
void PanelShowWeapon::onPanelWaitTutorial(const std::vector<int>& parm) {
    if (parm.empty() || parm[0] != WaitForThePlayer || isPlayingFx) return;
    if (auto* tutorial = dynamic_cast<ITutorialPanel*>(PanelManager::Instance()->GetPanel(TutorialPanelName)))
        tutorial->OnSetComplete();
}

} // namespace game
