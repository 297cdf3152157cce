/*
 * Fills one reusable list row from either a player record or a platform friend and answers its
 * clicks. A fill with one kind of record drops the other, and the later steps of a fill (buttons,
 * tints, hints, rank) work on the record kept by SetInfo, so they have to follow it. Clicks run as
 * coroutines that lead to the chat or to the profile, fetching the full record first when it is
 * incomplete. Cloned rows get their part references through RowRefs, which are resolved at Start
 * and again at each fill.
 */
#include "ui/social/FriendHandler.h"

#include "ui/items/HeroHandler.h"
#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "receiver/ReceiverScreens.h"
#include "player/platform/ManagerOrvoGame.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerRank.h"
#include "player/social/SinglePlayer.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneNameDefine.h"
#include "ui/items/WeaponSmallHandler.h"
#include "panels/PanelBase.h"
#include "panels/QxEventListener.h"
#include "panels/WidgetNeighbours.h"
#include "ui/social/RankNum.h"
#include "ui/social/SocialRows.h"
#include "ui/items/WyVipMark.h"

namespace game {

namespace {

// Invitations after which the platform pays no more reward.
constexpr int InviteRewardLimit = 100;

void SetActive(engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

void SetActive(engine::Component* component, bool active)
{
    if (component)
        component->GetGameObject().SetActive(active);
}

void SetText(engine::UILabel* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

void SetCaption(engine::GameObject* button, const std::string& text)
{
    if (button)
        PanelBase::SetButtonText(button, text);
}

std::string FriendText(int number) { return GameData::GetUIString(PanelUiDefine::PANEL_FRIEND, number); }

// Instance is asked for only after IsTouched says yes; without a controller the result is null,
// and callers then open nothing.
SceneBase* CurrentScene() { return SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr; }

} // namespace

// 0 means that the row holds no player record, as after SetOrvoInvite.
std::uint32_t FriendHandler::GetPlayerID() const { return _Data ? _Data->dwPlayerID : 0; }

std::string FriendHandler::GetProviderKey() const { return _fData ? _fData->friendProviderKey : std::string(); }

// Each reference goes to the copy's RowRefs together with this row's root, and the copy resolves
// them against its own transform later. The records are not copied, so a clone is empty until it
// is filled. A new part reference has to be added here too, or clones will not have it.
engine::Component* FriendHandler::CloneOnto(engine::GameObject& object) const
{
    auto* copy = object.AddComponent<FriendHandler>();
    const engine::Transform& root = GetTransform();
    RowRefs& refs = copy->clonedRefs_;
    refs.Copy(root, btnSelf, copy->btnSelf);
    refs.Copy(root, PlayerName, copy->PlayerName);
    refs.Copy(root, GuildName, copy->GuildName);
    refs.Copy(root, tfRank, copy->tfRank);
    refs.Copy(root, PlayerMsg, copy->PlayerMsg);
    refs.Copy(root, playerIcon, copy->playerIcon);
    refs.Copy(root, rentWeapon, copy->rentWeapon);
    refs.Copy(root, btnFunction, copy->btnFunction);
    refs.Copy(root, spFunction, copy->spFunction);
    refs.Copy(root, lbFunction, copy->lbFunction);
    refs.Copy(root, btnAgree, copy->btnAgree);
    refs.Copy(root, btnDelete, copy->btnDelete);
    refs.Copy(root, btnInvite, copy->btnInvite);
    refs.Copy(root, gridBtn, copy->gridBtn);
    refs.Copy(root, lbFunctionHint, copy->lbFunctionHint);
    refs.Copy(root, backGround, copy->backGround);
    refs.Copy(root, spSelect, copy->spSelect);
    refs.Copy(root, Rank, copy->Rank);
    refs.Copy(root, gpOrvoInfo, copy->gpOrvoInfo);
    refs.Copy(root, lbOrvoFriendName, copy->lbOrvoFriendName);
    refs.Copy(root, lbOrvoInviteReward, copy->lbOrvoInviteReward);
    refs.Copy(root, lbMasterCount, copy->lbMasterCount);
    refs.Copy(root, gpWyVip, copy->gpWyVip);
    return copy;
}

void FriendHandler::Start()
{
    // Both fills resolve as well, so a cloned row works whether it is filled before or after
    // Start.
    clonedRefs_.Resolve(GetTransform());
    if (engine::GameObject* self = btnSelf.Get()) {
        QxEventListener* relay = QxEventListener::Get(*self);
        // A list's own binding wins.
        if (!relay->onClick && !relay->runClick)
            relay->runClick = [this](engine::GameObject&) { return RoutinePtr(OnClickFriend()); };
    }
    // Unlike the click above, this replaces a long press that was bound earlier.
    if (HeroHandler* icon = playerIcon.Get())
        QxEventListener::Get(icon->GetGameObject())->runLongPress = [this](engine::GameObject&) {
            return RoutinePtr(OnLongPressFriend());
        };
    if (WeaponSmallHandler* weapon = rentWeapon.Get())
        weapon->InitPressEvent();
}

// Start does not bind the portrait's click, so a list that wants it calls this. It overwrites an
// earlier runClick, and calling it again for a reused row only binds the same action anew.
void FriendHandler::InitIconEvent()
{
    if (HeroHandler* icon = playerIcon.Get())
        QxEventListener::Get(icon->GetGameObject())->runClick = [this](engine::GameObject&) {
            return RoutinePtr(OnClickFriend());
        };
}

void FriendHandler::SetInfo(std::shared_ptr<SinglePlayer> player)
{
    clonedRefs_.Resolve(GetTransform());
    // The two records exclude each other. Clearing the platform friend here keeps GetProviderKey
    // from answering for the row's previous use.
    _Data = std::move(player);
    _fData = nullptr;
    if (engine::UIWidget* background = backGround.Get())
        background->SetColor(SocialRows::FriendBackground);
    if (engine::UILabel* message = PlayerMsg.Get())
        message->SetEnabled(false);
    // With no record the fill ends here. The later steps check _Data themselves, so they can still
    // be called on such a row.
    if (!_Data)
        return;
    const SinglePlayer& record = *_Data;
    // The name is another player's text, so its markup characters are escaped before a label could
    // read them as formatting.
    const std::string name = engine::TextMarkup::Escape(record.szName);
    HeroHandler* icon = playerIcon.Get();
    if (icon) {
        icon->SetWebSkin(record.szSocialPicture);
        icon->SetSkin(record.nHeroID);
    }
    SetText(GuildName.Get(), engine::TextMarkup::Escape(record.GuildName));
    // A template without a name label shows the name on the portrait instead.
    if (engine::UILabel* label = PlayerName.Get())
        label->SetText(name);
    else if (icon)
        icon->SetName(name);
    SocialRows::ShowOne(tfRank, record.Rank1v1_rank);
    if (icon)
        icon->SetColor(engine::Color::White());
    if (WeaponSmallHandler* weapon = rentWeapon.Get()) {
        // A weapon number below 1 means there is none to show: the part is hidden and not filled.
        const bool lends = record.nWeapon >= 1;
        if (lends)
            weapon->SetInfo(record.nWeapon, true);
        weapon->GetGameObject().SetActive(lends);
    }
    // SetInvite switches this object off for a player who asked to be a friend, so a reused row
    // has to switch it back on.
    SetActive(PlayerMsg.Get(), true);
    SetActive(btnFunction.Get(), false);
    // A reused row must not keep the caption of the record it showed before.
    SetActive(lbFunction.Get(), false);
    SetText(lbFunctionHint.Get(), "");
    SetActive(btnDelete.Get(), false);
    if (engine::UIWidget* background = backGround.Get())
        background->SetColor(SocialRows::FriendBackground);
    SocialRows::ShowVip(gpWyVip.Get(), &record);
    SocialRows::ShowCount(lbMasterCount.Get(), record.MasterCount);
    // Hidden until SetRank shows it again, which is why SetRank has to come after this fill.
    SetActive(Rank.Get(), false);
    SetActive(gpOrvoInfo.Get(), false);
}

void FriendHandler::SetOrvoInvite(std::shared_ptr<QXOrvoGamePlugin::OrvoFriendData> friendData)
{
    clonedRefs_.Resolve(GetTransform());
    _fData = std::move(friendData);
    // With _Data gone, a click or long press on a platform row does nothing, and GetPlayerID gives
    // 0.
    _Data = nullptr;
    // Only a platform sign-in has platform friends to draw.
    if (!_fData || SceneGlobal::LoginType != SceneGlobal::eLoginType::ORVO_LOGIN)
        return;
    SetActive(gpOrvoInfo.Get(), true);
    SetActive(btnDelete.Get(), false);
    SetActive(btnAgree.Get(), false);
    SetActive(btnInvite.Get(), true);
    HeroHandler* icon = playerIcon.Get();
    // The hero is hidden only when there is a picture address to show in its place.
    if (icon && !_fData->friendPictureUrl.empty()) {
        icon->SetWebSkin(_fData->friendPictureUrl);
        icon->HideHero();
    }
    SetText(lbOrvoFriendName.Get(), engine::TextMarkup::Escape(_fData->friendDisplayName));
    if (engine::UILabel* reward = lbOrvoInviteReward.Get()) {
        reward->SetText("+1");
        // The limit itself is excluded: with 99 invitations the "+1" still shows, with 100 it is
        // gone.
        reward->GetGameObject().SetActive(ManagerOrvoGame::Instance().nOrvoInviteCount() < InviteRewardLimit);
    }
    if (engine::UIWidget* background = backGround.Get())
        background->SetColor(SocialRows::FriendBackground);
    if (icon) {
        icon->SetRank(1);
        icon->HideName();
    }
    SetText(PlayerMsg.Get(), "");
    SocialRows::ShowVip(gpWyVip.Get(), nullptr);
    SetActive(lbMasterCount.Get(), false);
    SetActive(Rank.Get(), false);
    SocialRows::ShowOne(tfRank, -1);
    SetText(GuildName.Get(), "");
    SetText(PlayerName.Get(), "");
    // Done last, so that the grid lays out the buttons as they have just been switched.
    if (engine::UIGrid* grid = gridBtn.Get())
        grid->Reposition();
}

// Chooses the request buttons by relation: invite for a stranger, agree and delete for a player
// who asked, delete alone for a friend, none for a player already asked. Each of these cases sets
// all three buttons, because a reused row may still show those of another relation. A relation
// outside the four leaves them as they were.
void FriendHandler::SetInvite()
{
    SetActive(rentWeapon.Get(), false);
    SetActive(btnFunction.Get(), false);
    if (!_Data)
        return;
    switch (_Data->nRelationType) {
    case SinglePlayerBase::FRIEND_RELATION_TYPE_NONE:
        SetActive(btnDelete.Get(), false);
        SetActive(btnAgree.Get(), false);
        SetActive(btnInvite.Get(), true);
        break;
    case SinglePlayerBase::FRIEND_RELATION_TYPE_FANS:
        SetActive(btnDelete.Get(), true);
        // The same button serves two purposes, so its caption is set in both cases that show it.
        SetCaption(btnDelete.Get(), FriendText(11));
        SetActive(btnAgree.Get(), true);
        SetActive(btnInvite.Get(), false);
        SetActive(PlayerMsg.Get(), false);
        break;
    case SinglePlayerBase::FRIEND_RELATION_TYPE_FRIEND:
        SetActive(btnDelete.Get(), true);
        SetCaption(btnDelete.Get(), FriendText(9));
        SetActive(btnAgree.Get(), false);
        SetActive(btnInvite.Get(), false);
        break;
    case SinglePlayerBase::FRIEND_RELATION_TYPE_FOCUS:
        SetActive(btnDelete.Get(), false);
        SetActive(btnAgree.Get(), false);
        SetActive(btnInvite.Get(), false);
        break;
    default:
        break;
    }
    if (engine::UIGrid* grid = gridBtn.Get())
        grid->Reposition();
}

// The tests run in order of priority. A record without a map server gets no button whatever its
// state says, then the player's own row is sorted out, then any other nonzero state counts as
// busy, and only state 0 reaches the battle invitation. A busy player on map 51 gets no button,
// while one on map 7 gets the watch button.
void FriendHandler::SetInviteState(int, const std::string&)
{
    SetActive(rentWeapon.Get(), false);
    SetActive(btnDelete.Get(), false);
    SetActive(btnAgree.Get(), false);
    SetActive(btnInvite.Get(), false);
    if (!_Data)
        return;
    const SinglePlayer& record = *_Data;
    if (record.nMapSvrID == 0) {
        SetActive(btnFunction.Get(), false);
        SetActive(lbFunction.Get(), false);
        SetText(lbFunctionHint.Get(), "");
    } else if (record.dwPlayerState == SinglePlayerBase::OwnRowState) {
        SetActive(lbFunction.Get(), false);
        SetActive(btnFunction.Get(), false);
    } else if (record.dwPlayerState != 0) {
        // Busy on the quiet map: there is no battle to watch.
        const bool watchable = record.nMapID != QuietMap;
        SetActive(lbFunction.Get(), watchable);
        SetActive(btnFunction.Get(), watchable);
        if (watchable) {
            SetText(lbFunction.Get(), FriendText(29));
            SetFunctionButton("friend_watch_0", "friend_watch_1");
        }
    } else {
        SetFunctionButton("friend_pvp_0", "friend_pvp_1");
        // A test of one bit: AcceptsInvitations is 4, so a config of 6 (binary 110) accepts and
        // one of 3 (binary 011) does not.
        const bool accepts = (record.dwPlayerConfig & AcceptsInvitations) != 0;
        // The other case does not touch the caption; it relies on SetInfo having hidden it earlier
        // in the fill.
        if (accepts) {
            SetActive(lbFunction.Get(), true);
            SetText(lbFunction.Get(), FriendText(24));
        }
        SetActive(btnFunction.Get(), accepts);
    }
    if (engine::UIGrid* grid = gridBtn.Get())
        grid->Reposition();
}

// Any map other than QuietMap gives the battle text, 0 included, so the caller has to decide first
// whether the player is busy at all.
void FriendHandler::SetBusy(int mapID)
{
    SetText(lbFunctionHint.Get(), mapID == QuietMap ? std::string() : GameData::GetUIString(PanelUiDefine::COMMON, InBattleString));
}

void FriendHandler::SetOffline()
{
    if (!_Data)
        return;
    // A map server of 0 counts as offline, the same test that SetInviteState and OnClickFriend
    // use.
    if (HeroHandler* icon = playerIcon.Get())
        icon->SetColor(_Data->nMapSvrID != 0 ? engine::Color::White() : SocialRows::Offline);
}

void FriendHandler::SetColor()
{
    engine::UIWidget* background = backGround.Get();
    if (!background || !_Data)
        return;
    // The own id is tested before the relation, so the player's own row keeps its tint whatever
    // relation the record holds. A stranger or a player already asked matches no branch and keeps
    // the tint from SetInfo.
    if (PlayerGlobal::IsTouched() && _Data->dwPlayerID == PlayerGlobal::Instance()->playerID())
        background->SetColor(SocialRows::OwnBackground);
    else if (_Data->nRelationType == SinglePlayerBase::FRIEND_RELATION_TYPE_FRIEND)
        background->SetColor(SocialRows::FriendBackground);
    else if (_Data->nRelationType == SinglePlayerBase::FRIEND_RELATION_TYPE_FANS)
        background->SetColor(SocialRows::AskedBackground);
}

void FriendHandler::SetRank(int rank)
{
    if (RankNum* number = Rank.Get()) {
        number->GetGameObject().SetActive(true);
        number->SetInfo(rank);
    }
}

// Changes both looks of the button and the separate icon on it. The looks are set one by one, so a
// sprite the art library does not find leaves that look as it was and does not disturb the other.
void FriendHandler::SetFunctionButton(const std::string& spriteNormal, const std::string& spritePressed)
{
    const engine::Sprite* normal = engine::ArtLibrary::Shared().GetSprite(SocialRows::Sprite(spriteNormal));
    const engine::Sprite* pressed = engine::ArtLibrary::Shared().GetSprite(SocialRows::Sprite(spritePressed));
    if (engine::GameObject* button = btnFunction.Get())
        if (auto* kit = button->GetComponent<engine::UIButton>()) {
            if (normal)
                kit->normalSprite = engine::UIButton::Look{normal->texture, engine::UISprite::FrameOf(*normal), normal->name};
            if (pressed)
                kit->pressedSprite = engine::UIButton::Look{pressed->texture, engine::UISprite::FrameOf(*pressed), pressed->name};
        }
    if (engine::UISprite* icon = spFunction.Get())
        icon->SetSprite(SocialRows::Sprite(spriteNormal));
}

Task FriendHandler::OnClickFriend()
{
    if (!_Data)
        co_return;
    // A click on the player's own row does nothing.
    if (PlayerGlobal::IsTouched() && _Data->dwPlayerID == PlayerGlobal::Instance()->playerID())
        co_return;
    // A connected friend does not fall through to the profile: outside the lobby this click ends
    // without effect. A friend who is offline, and a player of any other relation, goes on to the
    // profile.
    if (_Data->nRelationType == SinglePlayerBase::FRIEND_RELATION_TYPE_FRIEND && _Data->nMapSvrID != 0) {
        // The chat lives only in the lobby.
        SceneBase* scene = CurrentScene();
        if (scene && scene->SceneName() == SceneNameDefine::MAIN_SCENE_LOBBY) {
            ShowChatParam param;
            param.p = _Data;
            scene->ShowPanel("Panel_chat", param);
        }
        co_return;
    }
    co_yield coFriendInfo();
}

// Skips the tests of a click, so a long press also reaches the profile of a connected friend, or
// of the player's own row.
Task FriendHandler::OnLongPressFriend()
{
    if (!_Data)
        co_return;
    co_yield coFriendInfo();
}

Task FriendHandler::coFriendInfo()
{
    // Held in a local for the whole routine: the row may be refilled with another player during
    // the wait below, and the profile must still open for the one that was clicked.
    std::shared_ptr<SinglePlayer> record = _Data;
    if (!record)
        co_return;
    // InfoType says in which list the answer completes the record, so it has to be set before the
    // request goes out.
    ManagerRank& ranks = ManagerRank::Instance();
    switch (record->nRelationType) {
    case SinglePlayerBase::FRIEND_RELATION_TYPE_NONE:
    // A player the player has asked is still a recommended player: the
    // profile's answer completes the record there, and back leads to the
    // add screen, whatever opened a profile before.
    case SinglePlayerBase::FRIEND_RELATION_TYPE_FOCUS:
        ranks.InfoType = ManagerRank::PlayerInfoType::ReCommend;
        break;
    case SinglePlayerBase::FRIEND_RELATION_TYPE_FRIEND:
        ranks.InfoType = ManagerRank::PlayerInfoType::Friend;
        break;
    case SinglePlayerBase::FRIEND_RELATION_TYPE_FANS:
        ranks.InfoType = ManagerRank::PlayerInfoType::Invite;
        break;
    default:
        break;
    }
    // A complete record opens at once. Otherwise the routine waits for the fetch, and one that
    // does not end with true leaves the player where he is.
    if (!record->fullData) {
        RoutinePtr fetch(SocialRows::coFullRecord(record->dwPlayerID));
        co_yield fetch;
        if (!QxCoroutine::GetResult<bool>(fetch, false))
            co_return;
    }
    PanelPlayerInfo::PlayerInfoMode(PanelPlayerInfo::ePlayerInfoMode::WPCT);
    // The scene is looked up only now, since it may have changed during the wait.
    if (SceneBase* scene = CurrentScene())
        scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_PLAYERINFO), record, false, true);
}

} // namespace game
