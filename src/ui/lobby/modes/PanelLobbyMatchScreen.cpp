/*
 * Runs the lobby page for fights between players: ranked and free duels, 2v2 teams, the friend
 * room and a duel against the computer. A loop passing twice a second picks the buttons that fit
 * the current fight type and starts a pending automatic fight, while OnPanelDirty redraws the
 * members, the title and the chest count. Clicks lead to coroutines that send a request, wait,
 * then act on the answer. The fight type in ManagerMatch and the lock flag on the shared hero
 * carousel tie these together. A coroutine that locks the carousel has to unlock it when its
 * request fails, or the player cannot go on choosing.
 */
#include "ui/lobby/modes/PanelLobbyMatchScreen.h"

#include "battle/GameGlobal.h"
#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/templates/TemplateParts.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISoundPlayer.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"
#include "net/NetManager.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/SingleEquipWeapon.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchPlayer.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerChest.h"
#include "player/social/ManagerFriend.h"
#include "player/social/SinglePlayer.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneServices.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "panels/AnimateList.h"
#include "panels/IFriendRow.h"
#include "panels/InfoPageHandler.h"
#include "panels/ListRowBases.h"
#include "panels/MsgboxCase.h"
#include "panels/PanelClicks.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "ui/items/HeroBigHandler.h"
#include "ui/lobby/modes/FriendRoom.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using LobbyType = SubSceneHome::LobbyType;

constexpr const char* RewardPanel = "Panel_pvp_reward";
// The name colour of a member whose isLock is set; DrawMembers shows the others in white.
const engine::Color LockedName{78.0f / 255.0f, 144.0f / 255.0f, 236.0f / 255.0f, 1.0f};
const engine::Color FriendCaption{0.976f, 0.902f, 0.58f, 1.0f};
const engine::Color CountdownRed{1.0f, 0.2f, 0.2f, 1.0f};

// The carousel belongs to the home scene, so its current hero and its lock flag are shared with
// code outside this page.
HeroScrollControler& Carousel() { return SubSceneHome::LobbyHeroScroller(); }
ManagerMatch& Match() { return *ManagerMatch::Instance(); }

// Most parts in Parts() are optional, so an unset reference is simply passed over here instead of
// being tested at each call.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

// The same for a component reference; it switches the whole game object that carries the
// component, not just the component.
template <class T>
void ShowPart(const engine::Ref<T>& part, bool shown) {
    if (T* component = part.Get()) component->GetGameObject().SetActive(shown);
}

// Reads this panel's texts without needing a page, which suits coroutines that report something
// after a wait, when the page may be gone.
std::string Center(int id, std::string_view arg = {}) {
    return GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, id, arg);
}

void SwitchHome() {
    if (SceneBase* scene = SceneController::Instance()->CurScene()) scene->SwitchSubScene("home");
}

// A peer's name as a label shows it: its markup is text, not colours.
void SetName(engine::UILabel* label, const std::string& name, const engine::Color& colour) {
    if (!label) return;
    label->SetText(engine::TextMarkup::Escape(name));
    label->SetColor(colour);
}

} // namespace

// The table is built on the first call and shared by later ones. InviteFriendsv, PopFriendPage and
// HeroButtonAnim are the entries without the optional mark; the others may be absent from a
// template, which is why the code below tests a part before using it.
const engine::TemplateParts<PanelLobbyMatchScreen>& PanelLobbyMatchScreen::Parts() {
    constexpr auto optional = engine::PartNeed::Optional;
    static const auto parts = engine::TemplateParts<PanelLobbyMatchScreen>()
        .Object("PlayerInfo", &PanelLobbyMatchScreen::PlayerInfo, optional)
        .Object("EnemyInfo", &PanelLobbyMatchScreen::EnemyInfo, optional)
        .Object("PartnerInfo", &PanelLobbyMatchScreen::PartnerInfo, optional)
        .Component("lbEnemy1", &PanelLobbyMatchScreen::lbEnemy1, optional)
        .Component("lbEnemy2", &PanelLobbyMatchScreen::lbEnemy2, optional)
        .Component("lbPartner", &PanelLobbyMatchScreen::lbPartner, optional)
        .Component("PartnerHero", &PanelLobbyMatchScreen::PartnerHero, optional)
        .Object("topAnchor", &PanelLobbyMatchScreen::topAnchor, optional)
        .Component("MatchTitle", &PanelLobbyMatchScreen::MatchTitle, optional)
        .Component("InviteFriendsv", &PanelLobbyMatchScreen::InviteFriendsv)
        .Object("PopFriendPage", &PanelLobbyMatchScreen::PopFriendPage)
        .Object("btnFriendBack", &PanelLobbyMatchScreen::btnFriendBack, optional)
        .Object("lbNoFriend", &PanelLobbyMatchScreen::lbNoFriend, optional)
        .Object("btnBattleReady", &PanelLobbyMatchScreen::btnBattleReady, optional)
        .Object("btnFreeStart", &PanelLobbyMatchScreen::btnFreeStart, optional)
        .Object("btRankStart", &PanelLobbyMatchScreen::btRankStart, optional)
        .Object("bt1v1AIStart", &PanelLobbyMatchScreen::bt1v1AIStart, optional)
        .Object("btnFriendPvp", &PanelLobbyMatchScreen::btnFriendPvp, optional)
        .Object("btnPvpReward", &PanelLobbyMatchScreen::btnPvpReward, optional)
        .Object("btnCancel", &PanelLobbyMatchScreen::btnCancel, optional)
        .Object("btnExit", &PanelLobbyMatchScreen::btnExit, optional)
        .Object("btnInfoPage", &PanelLobbyMatchScreen::btnInfoPage, optional)
        .Component("lbPvpRewardNotice", &PanelLobbyMatchScreen::lbPvpRewardNotice, optional)
        .Object("gpPvpRewardOpen", &PanelLobbyMatchScreen::gpPvpRewardOpen, optional)
        .Object("gpPvpRewardClose", &PanelLobbyMatchScreen::gpPvpRewardClose, optional)
        .Object("bottomAnchor", &PanelLobbyMatchScreen::bottomAnchor, optional)
        .Component("HeroButtonAnim", &PanelLobbyMatchScreen::HeroButtonAnim)
        .Object("AILevelGroup", &PanelLobbyMatchScreen::AILevelGroup, optional)
        .Objects("AISpriteback", &PanelLobbyMatchScreen::AISpriteback, optional)
        .Components("btnAILevel", &PanelLobbyMatchScreen::btnAILevel, optional)
        .Object("AIselectIndicator", &PanelLobbyMatchScreen::AIselectIndicator, optional)
        .Object("chestRewardRoot", &PanelLobbyMatchScreen::chestRewardRoot, optional)
        .Component("infoPage", &PanelLobbyMatchScreen::infoPage, optional);
    return parts;
}

std::vector<std::string> PanelLobbyMatchScreen::MissingParts() const {
    return Parts().Missing(*this);
}

// The flag sits on the shared carousel, so it outlasts a single request. coRequestBattle and
// coLockHero clear it on their failure paths, and hiding or reopening the page clears it as well.
void PanelLobbyMatchScreen::isLockHero(bool value) { Carousel().isLockHero = value; }

bool PanelLobbyMatchScreen::Busy() { return !GetWorker().isDone(); }

std::vector<ISideMenuEntry*> PanelLobbyMatchScreen::LevelEntries() const {
    return friend_room::LevelEntries(btnAILevel);
}

std::vector<engine::Transform*> PanelLobbyMatchScreen::LevelBacks() const {
    return friend_room::LevelBacks(AISpriteback);
}

// Wiring and showing.

void PanelLobbyMatchScreen::OnPanelAwake() {
    // Has to come before the GetUIString calls further down, which look their ids up in the table
    // chosen here.
    SetUIStringType(PanelUiDefine::PANEL_LOBBY_CENTER);
    // The handlers below are kept by the buttons after this method returns, so they hold a Ref and
    // look the page up at click time. If it is gone, they give back an empty routine.
    engine::Ref<PanelLobbyMatchScreen> self(this);
    // Binds a button to a handler that is itself a coroutine: the click returns the running
    // routine to the listener. Plain methods go through panel_clicks::Bind instead and add their
    // own routines to the worker.
    const auto task = [this, self](const engine::Ref<engine::GameObject>& object, Task (PanelLobbyMatchScreen::*handler)()) {
        if (engine::GameObject* found = object.Get())
            UIEvent(*found)->runClick = [self, handler](engine::GameObject&) {
                PanelLobbyMatchScreen* page = self.Get();
                return page ? RoutinePtr((page->*handler)()) : RoutinePtr();
            };
    };
    // Both start buttons share one handler, because the kind of search comes from ManagerMatch's
    // fight type and not from the button pressed.
    panel_clicks::Bind(*this, btnFreeStart, &PanelLobbyMatchScreen::OnBattleStart);
    panel_clicks::Bind(*this, btRankStart, &PanelLobbyMatchScreen::OnBattleStart);
    task(btnBattleReady, &PanelLobbyMatchScreen::coLockHero);
    task(bt1v1AIStart, &PanelLobbyMatchScreen::On1v1AIStart);
    panel_clicks::Bind(*this, btnFriendPvp, &PanelLobbyMatchScreen::showPopFriend);
    panel_clicks::Bind(*this, btnFriendBack, &PanelLobbyMatchScreen::hidePopFriend);
    panel_clicks::Bind(*this, btnCancel, &PanelLobbyMatchScreen::OnFriendCancel);
    panel_clicks::Bind(*this, btnExit, &PanelLobbyMatchScreen::OnLeave);
    panel_clicks::Bind(*this, btnPvpReward, &PanelLobbyMatchScreen::OnPvpReward);
    panel_clicks::Bind(*this, btnInfoPage, &PanelLobbyMatchScreen::OnClickInfoPage);
    // The handler receives the row's index, which becomes the chosen difficulty.
    panel_clicks::BindRows(*this, btnAILevel, &PanelLobbyMatchScreen::OnOnClick1V1AILevelCmd);
    SetButtonText(btnBattleReady.Get(), GetUIString(ReadyString));
    // This caption is only a starting value: HeroButtonUpdate rewrites it as the mode changes,
    // since the 2v2 ladder uses this button too.
    SetButtonText(btnFreeStart.Get(), GetUIString(StartString));
    SetButtonText(btRankStart.Get(), GetUIString(LadderString));
    SetButtonText(bt1v1AIStart.Get(), GetUIString(FightString));
    SetButtonText(btnFriendPvp.Get(), GetUIString(FriendMatchString), FriendCaption);
    friend_room::BindPickerRows(*this, InviteFriendsv.Get(), [self](std::uint32_t id) {
        PanelLobbyMatchScreen* page = self.Get();
        return page ? RoutinePtr(page->coInviteFriend(id)) : RoutinePtr();
    });
}

void PanelLobbyMatchScreen::OnPanelStart() {
    // Starts the loop that keeps the buttons current and picks up automatic fights; it runs until
    // the page is gone.
    GetWorker() + RoutinePtr(coPanelUpdate());
    if (engine::GameObject* anchor = topAnchor.Get()) anchor->GetTransform().SetLocalPosition(PanelFrame::GetTopAnchor());
}

void PanelLobbyMatchScreen::OnPanelEnable() {
    BackToPvpLobby = false;
    ManagerMatch& match = Match();
    // A pending automatic fight sets the type first, so the mode check below already sees it and
    // not the type left from the last fight.
    if (AutoNextFight == ManagerMatch::FIGHT_RANK_1V1 || AutoNextFight == ManagerMatch::FIGHT_FREE_1V1)
        match.FightType(AutoNextFight);
    // Outside the PVP modes a duel against the computer is kept. Any other type falls back to a
    // duel, ranked if the FUNCTION_TYPE_LEGEND_2 check passes and free if not, so the page does
    // not open with a type it cannot search.
    if (!match.isPVPMode()) {
        if (match.FightType() != ManagerMatch::FIGHT_1V1_AI)
            match.FightType(FunctionStateManager::Instance().CheckFunctionState(FunctionStateManager::FUNCTION_TYPE_LEGEND_2) ? ManagerMatch::FIGHT_RANK_1V1
                                                                                    : ManagerMatch::FIGHT_FREE_1V1);
    }
    // coLockHero leaves this button disabled after a successful lock, so it has to be enabled
    // again for the next room.
    if (engine::GameObject* ready = btnBattleReady.Get())
        if (auto* button = ready->GetComponent<ButtonHandler>()) button->setEnable(true);
    if (engine::GameObject* anchor = bottomAnchor.Get())
        anchor->GetTransform().SetLocalPosition(PanelFrame::GetBottomAnchor());
}

void PanelLobbyMatchScreen::OnPanelDisable() { isLockHero(false); }

void PanelLobbyMatchScreen::OnSetActive(bool active, const std::any& value) {
    if (!active) return;
    isLockHero(false);
    ShowPart(PartnerHero, false);
    // Reset together with hiding the card, so that DrawMembers plays the card's entrance again for
    // the next locked partner.
    partnerShown_ = false;
    // The caller may pass a friend's id to invite at once. The pointer form of any_cast gives null
    // for an empty value or another type, so only an exact int starts an invitation; an unsigned
    // id would be ignored.
    if (const int* friendID = std::any_cast<int>(&value))
        GetWorker() + RoutinePtr(coInviteFriend(static_cast<std::uint32_t>(*friendID)));
    GetWorker() + RoutinePtr(coSetChestReward());
}

Task PanelLobbyMatchScreen::coSetChestReward() {
    // Announces a newly won chest: the reward effect stays hidden for a second, then shows, and a
    // second later the count takes the new chest in.
    engine::Ref<PanelLobbyMatchScreen> self(this);
    Show(chestRewardRoot, false);
    co_yield QxWaitForSeconds(1.0f);
    ManagerChest& chests = ManagerChest::Instance();
    // Without a new chest the effect stays hidden and the count is left to OnPanelDirty.
    if (chests.NewChestType == 0) co_return;
    if (PanelLobbyMatchScreen* page = self.Get()) Show(page->chestRewardRoot, true);
    co_yield QxWaitForSeconds(1.0f);
    // The page may have gone during the wait, so it is looked up again. Leaving here keeps
    // NewChestType set, and the announcement is made the next time the page opens.
    PanelLobbyMatchScreen* page = self.Get();
    if (!page) co_return;
    // The full count, new chest included. With 3 chests of which one is new, OnPanelDirty has
    // shown 2 until now and this makes it 3.
    if (engine::UILabel* notice = page->lbPvpRewardNotice.Get()) notice->SetText(std::to_string(chests.GetChestNum()));
    if (engine::GameObject* reward = page->btnPvpReward.Get())
        engine::ObjectTweens::Scale(reward->GetTransform(), reward->GetTransform().LocalScale(), 0.0f);
    // Marks the chest as announced; from here on OnPanelDirty no longer takes one off the count.
    chests.NewChestType = 0;
}

// The search.

Task PanelLobbyMatchScreen::coRequestBattle(int heroID, int skinIndex, int fightType) {
    // Searches for an opponent with the given hero. The hero, skin and type are passed by value,
    // so later changes to the carousel or the pending fight do not alter a search under way.
    engine::Ref<PanelLobbyMatchScreen> self(this);
    // Locked before the first wait, so the carousel cannot move on to another hero while the
    // question or the request is open.
    isLockHero(true);
    ManagerMatch& match = Match();
    if (match.isBattleState() || NetManager::Instance().IsBlocking()) {
        Log::Warn("already in battle.");
        isLockHero(false);
        co_return;
    }
    match.InitFightInfo();
    // Set after InitFightInfo, so the chosen type stands whatever that call leaves behind; the
    // mode checks on the next line read it.
    match.FightType(fightType);
    // Remembered for PVP searches other than challenges, and taken back below when no reply comes
    // or the server refuses.
    if (match.isPVPMode() && !match.isChallengeMode()) BackToPvpLobby = true;
    // Once the weapon page tutorial check passes, a hero with free weapon slots prompts a question
    // before the search. Fights of type FIGHT_VIEW skip it.
    if (FunctionStateManager::Instance().CheckFunctionTutorial(WeaponPageTutorial) &&
        fightType != ManagerMatch::FIGHT_VIEW) {
        const SingleHero* hero = ManagerHero::Instance().GetItem(heroID);
        const SingleEquipWeapon* page = hero ? hero->GetWeaponPage(hero->UseWeaponPage) : nullptr;
        // Asks only when a page exists and holds fewer weapons than MAX_SLOT; a full page, or a
        // hero that is not found, goes straight to the search.
        if (page && static_cast<int>(page->EquipList.size()) < SingleEquipWeapon::MAX_SLOT) {
            const std::string question = GameData::GetUIString(PanelUiDefine::PANEL_MSGBOX, WeaponPageQuestion);
            auto box = SceneServices::Global().RequestMsgbox_YesNo(question, false);
            co_yield RoutinePtr(box);
            // Only a clear No stops the search. A box that could not be made, or one closed with
            // another answer, lets it go on.
            if (box && box->ack == MsgboxAck::No) {
                isLockHero(false);
                co_return;
            }
        }
    }
    auto request = std::make_shared<FlashAsyncRequest>(SearchRequest);
    // The order and widths of these writes are the message's layout and must match what the server
    // reads. The hero id needs its 16 bits: 300 would arrive as 44 in a single byte.
    request->WriteUInt8(static_cast<std::uint8_t>(fightType));
    request->WriteUInt16(static_cast<std::uint16_t>(heroID));
    request->WriteUInt8(static_cast<std::uint8_t>(skinIndex));
    co_yield RoutinePtr(request);
    const auto& reply = request->response();
    if (!reply) {
        BackToPvpLobby = false;
        isLockHero(false);
        friend_room::ReportNoReply();
        co_return;
    }
    // The answer code comes first in the reply and has to be read before the stage id; a code
    // other than 0 means refusal, and the stage id is then not read.
    const int code = reply->ReadAnswerCode();
    if (code != 0) {
        BackToPvpLobby = false;
        isLockHero(false);
        co_yield MsgboxCase::Instance().coShowMsgBoxAck(code);
        co_return;
    }
    // The carousel stays locked after success, so the hero sent to the server remains the one on
    // show.
    GameGlobal::StageID = reply->ReadInt32();
}

void PanelLobbyMatchScreen::OnBattleStart() {
    const AnimateList* groups = HeroButtonAnim.Get();
    // A click is dropped while the button groups are locked, the carousel is between two heroes or
    // the worker still has something to do, so that one press cannot start a second search or send
    // a hero the player did not settle on.
    if ((groups && groups->Locked()) || Carousel().IsSwipeing() || Busy()) return;
    const int fightType = Match().FightType();
    if (fightType == ManagerMatch::FIGHT_NONE) {
        Log::Warn("fightType is zero.");
        return;
    }
    if (audioLadderStart) engine::UISoundPlayer::Play(audioLadderStart);
    GetWorker() + RoutinePtr(coRequestBattle(Carousel().GetCurHeroID(), Carousel().GetCurSkinIndex(), fightType));
}

// Starts the fight that was left pending in AutoNextFight, where 0 means none. The page's loop
// calls it on each pass.
void PanelLobbyMatchScreen::AutoStartUpdate() {
    // While a battle or a blocking request is running the pending fight is kept, and the loop
    // tries again half a second later.
    if (AutoNextFight == 0 || Match().isBattleState() || NetManager::Instance().IsBlocking()) return;
    // Only the result screen's next ladder or free duel starts by itself;
    // any other value is dropped rather than searched for.
    if (AutoNextFight != ManagerMatch::FIGHT_RANK_1V1 && AutoNextFight != ManagerMatch::FIGHT_FREE_1V1) {
        Log::Warn("the next fight type {0} is not searched by itself", AutoNextFight);
        AutoNextFight = 0;
        return;
    }
    GetWorker() + RoutinePtr(coRequestBattle(AutoNextHero, AutoNextSkin, AutoNextFight));
    // Cleared right after the values were copied into the coroutine's parameters, so the next pass
    // does not start the same search again.
    AutoNextFight = 0;
    AutoNextHero = 0;
    AutoNextSkin = 0;
}

Task PanelLobbyMatchScreen::coPanelUpdate() {
    engine::Ref<PanelLobbyMatchScreen> self(this);
    // The page is looked up anew on each pass because it may go away during the wait; an empty
    // reference ends the loop.
    while (PanelLobbyMatchScreen* page = self.Get()) {
        page->HeroButtonUpdate();
        page->AutoStartUpdate();
        co_yield QxWaitForSeconds(0.5f);
    }
}

// Chooses which button group to show from the carousel, the room and the fight type. It runs twice
// a second, so setting the same group and captions again must do no harm.
void PanelLobbyMatchScreen::HeroButtonUpdate() {
    AnimateList* groups = HeroButtonAnim.Get();
    if (!groups) return;
    const SingleHero* hero = ManagerHero::Instance().GetItem(Carousel().GetCurHeroID());
    // No start button while the carousel moves or when its hero may not fight in PVP.
    if (Carousel().IsSwipeing() || (hero && !hero->isEnablePVP())) {
        groups->HideGroup(0);
        return;
    }
    // An unknown hero leaves the groups as they were.
    if (!hero) return;
    ManagerMatch& match = Match();
    const int type = match.FightType();
    if (SubSceneHome::isFriendMode()) {
        const auto& self = match.Self();
        // The room is full, so the choice is between ready and nothing. The carousel's lock counts
        // like the member's own, which hides the ready button from the click on, before the server
        // has confirmed the lock.
        if (self && static_cast<int>(match.PlayerList().size()) == match.MaxPlayerNum()) {
            if (self->isLock || Carousel().isLockHero) groups->HideGroup(0);
            else groups->ShowGroupOnly(5);
        } else if (match.isBattleState()) {
            groups->ShowGroupOnly(2);
            // Rounded up, so 9.2 seconds left shows 10 and the number reaches 0 only when the time
            // is up. After that the button reads as a plain cancel, and OnFriendCancel starts to
            // accept it.
            if (!MatchTimer.IsTimeUp())
                SetButtonText(btnCancel.Get(), std::to_string(static_cast<int>(std::ceil(MatchTimer.GetLifeSeconds()))), CountdownRed);
            else
                SetButtonText(btnCancel.Get(), GetUIString(CancelString), engine::Color::White());
        } else {
            groups->ShowGroupOnly(3);
        }
    } else if (match.isRankMode()) {
        // The 2v2 ladder borrows the free start button and gives it the ladder caption.
        if (type == ManagerMatch::FIGHT_RANK_2V2) {
            SetButtonText(btnFreeStart.Get(), GetUIString(LadderString), engine::Color::White());
            groups->ShowGroupOnly(3);
        } else if (type == ManagerMatch::FIGHT_RANK_1V1) {
            groups->ShowGroupOnly(4);
        }
    } else if (match.isFreeMode()) {
        // The caption has to be set back here, as the 2v2 ladder may have changed it on the same
        // button.
        SetButtonText(btnFreeStart.Get(), GetUIString(StartString), engine::Color::White());
        groups->ShowGroupOnly(3);
    } else if (type == ManagerMatch::FIGHT_1V1_AI) {
        groups->ShowGroupOnly(6);
    } else if (match.isChallengeMode()) {
        groups->ShowGroupOnly(4);
    } else {
        groups->HideGroup(0);
    }
    // Only the modes for four players offer inviting a friend from here. The move has a fixed
    // target, so repeating it on each pass leaves the button in the same place.
    if (match.isFourPlayer()) {
        SetButtonText(btnFriendPvp.Get(), GetUIString(PlatformFriendsString), engine::Color::White());
        if (engine::GameObject* button = btnFriendPvp.Get()) {
            engine::ObjectTweens::LocalMove(button->GetTransform(), glm::vec3(20.0f, 72.0f, 0.0f), 0.1f);
            button->SetActive(true);
        }
    } else {
        Show(btnFriendPvp, false);
    }
}

// The friend room.

Task PanelLobbyMatchScreen::coLockHero() {
    // Locks the carousel's hero for the friend room. Failure paths after the lock unlock the
    // carousel and enable the button again; success leaves both as they are, and HeroButtonUpdate
    // then hides the ready group.
    engine::Ref<PanelLobbyMatchScreen> self(this);
    if (Carousel().IsSwipeing()) co_return;
    ButtonHandler* ready = btnBattleReady ? btnBattleReady->GetComponent<ButtonHandler>() : nullptr;
    // The button is held by its own reference, so it can be switched after the wait without going
    // through the page, and a button that is gone is passed over.
    engine::Ref<ButtonHandler> readyRef(ready);
    const auto enable = [readyRef](bool on) {
        if (ButtonHandler* button = readyRef.Get()) button->setEnable(on);
    };
    // Disabled before anything is sent, so a second click cannot send a second lock.
    enable(false);
    const int heroID = Carousel().GetCurHeroID();
    const int skinIndex = Carousel().GetCurSkinIndex();
    isLockHero(true);
    if (NetManager::Instance().IsBlocking()) {
        enable(true);
        isLockHero(false);
        co_return;
    }
    // A clash with the partner's hero is settled here, without a request to the server.
    if (friend_room::PartnerClash(heroID)) {
        isLockHero(false);
        enable(true);
        co_return;
    }
    auto request = friend_room::LockRequest(heroID, skinIndex);
    co_yield RoutinePtr(request);
    const auto& reply = request->response();
    if (!reply) {
        enable(true);
        isLockHero(false);
        friend_room::ReportNoReply();
        co_return;
    }
    const int code = reply->ReadAnswerCode();
    if (code != 0) {
        enable(true);
        isLockHero(false);
        // The refusal text carries the server's code, so the player can report it.
        SceneServices::Global().RequestMsgbox_Confirm(Center(LockRefusedText, std::to_string(code)), "");
    }
}

Task PanelLobbyMatchScreen::coInviteFriend(std::uint32_t playerid) {
    // Sends an invitation and then follows the room until both sides are ready or the room is
    // gone. The command depends on the fight type, which may change on the way.
    engine::Ref<PanelLobbyMatchScreen> self(this);
    if (friend_room::InviteBlocked()) co_return;
    ManagerMatch& match = Match();
    int command = 0;
    // Inviting from any two-player mode but the weapon hunt turns the fight into a friend duel, so
    // a ranked duel on screen becomes FIGHT_FRIEND_1V1 before the type is written to the request.
    // Teams keep their type.
    if (match.isTwoPlayer() && match.FightType() != ManagerMatch::FIGHT_FRIEND_WEAPON) {
        match.FightType(ManagerMatch::FIGHT_FRIEND_1V1);
        command = DuelInviteRequest;
    } else if (match.isFourPlayer()) {
        command = TeamInviteRequest;
    } else {
        // Neither a duel nor a team: no invitation fits the fight type.
        Log::Warn("an invitation in fight type {0} is not sent: only duels and 2v2 teams take one", match.FightType());
        co_return;
    }
    auto request = std::make_shared<FlashAsyncRequest>(command);
    request->WriteUInt8(static_cast<std::uint8_t>(match.FightType()));
    // The id travels as a signed value with the same 32 bits: 4294967295 goes out as -1.
    // OnSetActive makes the opposite conversion for an id it receives as int.
    request->WriteInt32(static_cast<std::int32_t>(playerid));
    co_yield RoutinePtr(request);
    const auto& reply = request->response();
    // Without a reply nothing has changed on the page but the fight type, and the picker stays
    // open for another try.
    if (!reply) co_return;
    const int code = reply->ReadAnswerCode();
    if (code != 0) {
        co_yield MsgboxCase::Instance().coShowMsgBoxAck(code);
        co_return;
    }
    GameGlobal::StageID = reply->ReadInt32();
    if (PanelLobbyMatchScreen* page = self.Get()) Show(page->PopFriendPage, false);
    SceneServices::Global().RequestMsgbox_Warning(Center(InviteSentWarning), static_cast<int>(GuardSeconds));
    SubSceneHome::SetLobbyShowType(LobbyType::Match_Friend);
    // Starts the time in which the invitation cannot be cancelled; OnFriendCancel tests it and
    // HeroButtonUpdate counts it down on the button.
    MatchTimer.Start(GuardSeconds);
    friend_room::MarkFriendPanel();
    // Checks the room once per step. It ends quietly when the map is ready and all members are
    // too, and goes back to the home page when the map state falls to none.
    while (true) {
        const int state = Match().MapState();
        if (state >= ManagerMatch::MAP_STATE_READY && Match().AllReady()) co_return;
        if (state == ManagerMatch::MAP_STATE_NONE) {
            SwitchHome();
            co_return;
        }
        co_yield nullptr;
    }
}

void PanelLobbyMatchScreen::OnFriendCancel() {
    // While the guard time runs, the click only repeats the warning, which gives the invited
    // friend time to answer.
    if (!MatchTimer.IsTimeUp()) {
        SceneServices::Global().RequestMsgbox_Warning(Center(InviteSentWarning), -1);
        return;
    }
    GetWorker() + RoutinePtr(coLeave());
}

void PanelLobbyMatchScreen::OnLeave() {
    // The exit button works only in the friend room; elsewhere there is no room to leave.
    if (SubSceneHome::LobbyShowType() == LobbyType::Match_Friend) GetWorker() + RoutinePtr(coLeave());
}

Task PanelLobbyMatchScreen::coLeave() {
    // Not run here: it is handed to the shared leave routine, which decides when the friend panel
    // is marked and the page switched.
    auto left = [this] {
        friend_room::MarkFriendPanel();
        SwitchHome();
    };
    RoutinePtr leave(friend_room::coLeave(std::move(left)));
    co_yield leave;
}

// The friend picker.

std::uint32_t PanelLobbyMatchScreen::InviteBitOf(int fightType) {
    // Each value is a single bit, so one mask can hold several kinds of invitation: 4, 16 and 32
    // are bits 2, 4 and 5. Other types, the ranked duel among them, have no bit and give 0.
    switch (fightType) {
    case ManagerMatch::FIGHT_FREE_1V1: return 4;
    case ManagerMatch::FIGHT_FREE_2V2: return 16;
    case ManagerMatch::FIGHT_RANK_2V2: return 32;
    default: return 0;
    }
}

std::vector<std::shared_ptr<SinglePlayer>> PanelLobbyMatchScreen::PickerList(
    const std::vector<std::shared_ptr<SinglePlayer>>& friends, std::uint32_t bit) {
    return friend_room::PickerList(friends, bit);
}

void PanelLobbyMatchScreen::showPopFriend() {
    // The bit is taken from the fight type at this moment, so a later change of mode shows in the
    // list only when the picker is opened again. The returned ids are kept to tell which friends
    // are listed.
    pickerIds_ = friend_room::OpenPicker(InviteFriendsv.Get(), lbNoFriend.Get(), PopFriendPage.Get(),
                                         InviteBitOf(Match().FightType()));
}

void PanelLobbyMatchScreen::hidePopFriend() { Show(PopFriendPage, false); }

// Against the computer.

void PanelLobbyMatchScreen::OnOnClick1V1AILevelCmd(int index) {
    // Keeps the index within the rows there are; On1v1AIStart tests it again against the stages it
    // can start.
    if (index < 0 || index >= static_cast<int>(btnAILevel.size())) return;
    AI_1v1_hard = index;
    // The redraw moves the indicator and the row highlight to the new level.
    MarkUIDirty();
}

Task PanelLobbyMatchScreen::On1v1AIStart() {
    const int heroID = Carousel().GetCurHeroID();
    const int skinIndex = Carousel().GetCurSkinIndex();
    // AIStages is indexed with this value, so anything outside 0 to 2 starts nothing, even if the
    // template has more rows than that.
    if (AI_1v1_hard < 0 || AI_1v1_hard > 2) co_return;
    // The shared battle start takes lists of heroes and skins; a duel fills one entry in each.
    std::vector<int> heroes{heroID};
    std::vector<int> skins{skinIndex};
    Task entry = SubSceneHome::coRequestBattle(AIStages[AI_1v1_hard], ManagerMatch::FIGHT_1V1_AI, std::move(heroes),
                                               std::move(skins));
    co_yield std::move(entry);
}

void PanelLobbyMatchScreen::OnPvpReward() { PanelManager::Instance()->SetPanelActive(RewardPanel, true); }

void PanelLobbyMatchScreen::OnClickInfoPage() {
    InfoPageHandler* info = infoPage.Get();
    if (!info) return;
    std::vector<InfoPageHandler::Info> pages{
        {GetUIString(HelpModesString), GetUIString(HelpModesText)},
        {GetUIString(HelpStarsString), GetUIString(HelpStarsText) + "\n\n\n\n"},
        {GetUIString(HelpRewardsString), GetUIString(HelpRewardsText)},
    };
    // The pages have to be handed over before Show, which puts them on screen.
    info->SetInfo(GetUIString(HelpTitleString), std::move(pages), nullptr, nullptr);
    info->Show();
}

// The redraw.

void PanelLobbyMatchScreen::DrawMembers() {
    // Draws the other member of a two-person side or duel as enemy or partner, depending on the
    // fight type. It runs on each redraw of a friend room with more than one member, so it must
    // cope with being repeated.
    ManagerMatch& match = Match();
    Show(PlayerInfo, true);
    const int type = match.FightType();
    // For a friend 2v2 the enemy and partner parts keep whatever state they had.
    if (type == ManagerMatch::FIGHT_FRIEND_2V2) return;
    // Enemy and partner share this place, as only one of them is shown at a time.
    const glm::vec3 memberAt(-66.0f, 7.0f, 0.0f);
    if (type == ManagerMatch::FIGHT_FRIEND_1V1) {
        if (engine::GameObject* enemy = EnemyInfo.Get()) {
            enemy->GetTransform().SetLocalPosition(memberAt);
            enemy->SetActive(true);
        }
        Show(PartnerInfo, false);
        ShowPart(lbEnemy2, false);
        // The list may be missing or empty while the room fills; the label then keeps its text
        // until a later redraw.
        if (const auto enemies = match.GetMatchEnemies(); enemies && !enemies->empty()) {
            const MatchPlayer& first = *enemies->front();
            SetName(lbEnemy1.Get(), first.PlayerName, first.isLock ? LockedName : engine::Color::White());
        }
        return;
    }
    if (type == ManagerMatch::FIGHT_RANK_2V2 || type == ManagerMatch::FIGHT_FREE_2V2) {
        if (engine::GameObject* partner = PartnerInfo.Get()) {
            partner->GetTransform().SetLocalPosition(memberAt);
            partner->SetActive(true);
        }
        Show(EnemyInfo, false);
        const auto partners = match.GetMatchPartners();
        if (!partners || partners->empty()) return;
        const MatchPlayer& partner = *partners->front();
        // The card's entrance plays once per showing of the page: partnerShown_ stops further
        // redraws from starting it over, and OnSetActive resets it.
        if (partner.isLock && !partnerShown_) {
            SetName(lbPartner.Get(), partner.PlayerName, LockedName);
            if (HeroBigHandler* card = PartnerHero.Get()) {
                card->SetHero(partner.HeroID[0], partner.SkinIndex[0]);
                card->SetRank(PlayerGlobal::GetRankGrade(partner.Rank));
                engine::Transform& at = card->GetTransform();
                // The card appears large, at scale 1.125, stays for 0.6 seconds, then shrinks to
                // 0.6 and moves to its resting place in another 0.6, so it is settled after 1.2
                // seconds.
                at.SetLocalPosition({383.4f, -456.8f, 0.0f});
                at.SetLocalScale(glm::vec3(1.125f));
                card->GetGameObject().SetActive(true);
                engine::ObjectTweens::Scale(at, glm::vec3(0.6f), 0.6f)->SetDelay(0.6f);
                engine::ObjectTweens::LocalMove(at, {90.0f, -240.0f, 0.0f}, 0.6f)->SetDelay(0.6f);
            }
            partnerShown_ = true;
        } else if (!partner.isLock) {
            SetName(lbPartner.Get(), partner.PlayerName, engine::Color::White());
        }
        return;
    }
    Show(PartnerInfo, false);
    Show(EnemyInfo, false);
}

void PanelLobbyMatchScreen::UpdateMatchTitle() {
    const int type = Match().FightType();
    // The title and the level rows animate, so this goes on only when the fight type differs from
    // the last one drawn; other redraws end here.
    if (type == _fightType) return;
    _fightType = type;
    if (engine::UILabel* title = MatchTitle.Get()) {
        // Switched off and on again so that whatever the title does on becoming active starts anew
        // for the new mode.
        title->GetGameObject().SetActive(false);
        title->GetGameObject().SetActive(true);
    }
    Show(AILevelGroup, true);
    const std::vector<ISideMenuEntry*> entries = LevelEntries();
    const std::vector<engine::Transform*> backs = LevelBacks();
    engine::Transform* indicator = AIselectIndicator ? &AIselectIndicator->GetTransform() : nullptr;
    // The level rows come in for the duel against the computer and go out for other types, with
    // the chosen level as the reference in both cases.
    if (type == ManagerMatch::FIGHT_1V1_AI) {
        SubSceneHome::PlayResetBtnAnim(entries, backs, AI_1v1_hard, 0, 2.0f);
        SubSceneHome::SetIndicator(indicator, AI_1v1_hard, true, 0);
    } else {
        SubSceneHome::PlayOutBtnAnim(entries, indicator, backs, AI_1v1_hard);
    }
    std::string text;
    switch (type) {
    case ManagerMatch::FIGHT_FRIEND_1V1:
    case ManagerMatch::FIGHT_FRIEND_2V2: text = GetUIString(FriendMatchString); break;
    case ManagerMatch::FIGHT_RANK_1V1: text = GetUIString(Ladder1v1String); break;
    case ManagerMatch::FIGHT_FREE_1V1: text = GetUIString(Free1v1String); break;
    case ManagerMatch::FIGHT_RANK_2V2: text = GetUIString(Ladder2v2String); break;
    case ManagerMatch::FIGHT_FREE_2V2: text = GetUIString(Free2v2String); break;
    case ManagerMatch::FIGHT_TUTORIAL: text = GameData::GetUIString(PanelUiDefine::PANEL_LOGIN, ServerString); break;
    case ManagerMatch::FIGHT_1V1_AI: text = GetUIString(VersusAIString); break;
    // A type without a title keeps the previous text. Since the type is already stored, it is not
    // looked at again until it changes.
    default: return;
    }
    if (engine::UILabel* title = MatchTitle.Get()) title->SetText(text);
}

void PanelLobbyMatchScreen::OnPanelDirty() {
    ManagerChest& chests = ManagerChest::Instance();
    // A chest not yet announced is left out, so the number does not give it away before
    // coSetChestReward shows it. The lower bound keeps a count of 0 with the mark set from showing
    // as -1.
    const int count = std::max(0, chests.GetChestNum() - (chests.NewChestType != 0 ? 1 : 0));
    if (engine::UILabel* notice = lbPvpRewardNotice.Get()) notice->SetText(std::to_string(count));
    Show(gpPvpRewardOpen, chests.GetUnlockChestNum() > 0);
    Show(gpPvpRewardClose, chests.GetUnlockChestNum() == 0);
    if (SubSceneHome::LobbyShowType() == LobbyType::Match_Friend) {
        // The member display needs somebody besides the player; alone in the room, the player sees
        // no member info, and the exit button keeps its state.
        if (Match().PlayerList().size() > 1) {
            Show(btnExit, true);
            DrawMembers();
        } else {
            Show(PlayerInfo, false);
        }
    } else {
        Show(PlayerInfo, false);
        Show(btnExit, false);
    }
    // Comes before the level update below, because on a change of type it starts the rows'
    // entrance, which that update then builds on.
    UpdateMatchTitle();
    // Follows a changed level on each redraw, where UpdateMatchTitle acts only on a change of
    // type. The false passed here, against true there, tells this update apart from the first
    // placing.
    if (Match().FightType() == ManagerMatch::FIGHT_1V1_AI) {
        const std::vector<ISideMenuEntry*> entries = LevelEntries();
        SubSceneHome::UpdateBtnAinm(entries, AI_1v1_hard);
        SubSceneHome::SetIndicator(AIselectIndicator ? &AIselectIndicator->GetTransform() : nullptr, AI_1v1_hard,
                                   false, 0);
    }
}

void PanelLobbyMatchScreen::onPanelTutorial(const std::vector<int>& parm) {
    // The first number names the tutorial's step; an empty list, or a worker with something left
    // to do, drops the call.
    if (parm.empty() || Busy()) return;
    const int heroID = Carousel().GetCurHeroID();
    const int skinIndex = Carousel().GetCurSkinIndex();
    switch (parm[0]) {
    // The same search as the start button, with the fight type as it stands.
    case 1: GetWorker() + RoutinePtr(coRequestBattle(heroID, skinIndex, Match().FightType())); break;
    case 2: {
        isLockHero(true);
        // Only the first of the tutorial stages is played; with an empty list no battle is
        // requested.
        const std::vector<int> stages = StageManager::Instance().GetAllPvpTutorialStage();
        if (!stages.empty())
            GetWorker() + RoutinePtr(SubSceneHome::coRequestBattle(stages.front(), ManagerMatch::FIGHT_PVP_TUTORIAL,
                                                                   {heroID}, {skinIndex}));
        break;
    }
    case 3: PanelManager::Instance()->SetPanelActive(RewardPanel, true); break;
    case 4:
        isLockHero(true);
        // This step goes to a fixed stage and does not consult the stage list.
        GetWorker() + RoutinePtr(SubSceneHome::coRequestBattle(99, ManagerMatch::FIGHT_PVP_TUTORIAL, {heroID}, {skinIndex}));
        break;
    default: break;
    }
}

} // namespace game
