/*
 * Runs the guild's legend hunt page, where a player picks an open stage group and then hunts alone
 * or invites the guild. A refresh reads the open groups and the stored choice, settles the
 * selected group and its first stage, and redraws the level buttons; a level click only stores a
 * new choice and asks for another refresh. Guild and member invitations share one routine, which
 * checks cost and energy, sends the request, and on success returns to the guild scene and starts
 * the invitation countdown. The popup's member list is kept in the panel because its rows are
 * filled through callbacks. Rewards, profiles and the info page hang off the same selection or
 * member data, and a separate endless routine keeps the energy display current.
 */
#include "ui/social/PanelGuildLegend.h"

#include "battle/GameGlobal.h"
#include "core/Base64Kid.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "design/IconDefineDataPacket.h"
#include "design/PanelUiDefine.h"
#include "design/SkinDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "net/FlashAsyncRequest.h"
#include "net/NetManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerGuild.h"
#include "player/social/ManagerRank.h"
#include "player/social/SocialRequests.h"
#include "scenes/MissionNoteParam.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"
#include "panels/IRewardItemHandler.h"
#include "panels/InfoPageHandler.h"
#include "panels/MsgboxCase.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "panels/UIEnergyWater.h"
#include "panels/WidgetNeighbours.h"
#include "ui/items/ShowWeaponPram.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/lobby/modes/StageIconHandler.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "ui/social/GuildMemberHandler.h"
#include "ui/social/SocialRows.h"

#include <algorithm>

namespace game {

namespace {

// PANEL_LOBBY_CENTER: the info page's four sub-titles.
constexpr int InfoTitleString = 50;
// Also the number of description strings a stage needs: OnInfoPage pairs string 50 + j with
// description j, so the titles run from 50 to 53.
constexpr std::size_t InfoEntries = 4;
// The special reward's refusals, as the server names them.
constexpr const char* SpecialRefusals[] = {"StageData is null", "This stage is not open", "This stage is not finish",
                                           "This stage's special reward is already collect"};

// Gives null when there is no scene controller in use or it has no current scene. Callers test the
// result before they switch scenes or open a panel.
SceneBase* CurrentScene() { return SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr; }

void Show(engine::GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

// Switches the whole game object that carries the component, so whatever else sits on that object
// goes with it.
void Show(engine::Component* part, bool shown)
{
    if (part)
        part->GetGameObject().SetActive(shown);
}

// The invitation text: u8 fight type, i32 stage id, in Base64.
std::string InviteText(int fightType, int stageID)
{
    // Gives five bytes before encoding: the fight type, then the stage id with its lowest byte
    // first. Stage 300 (0x12C) becomes 2C 01 00 00. The id is cast to unsigned before the shift,
    // so a negative value shifts in zeros too.
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(fightType)};
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(stageID) >> (8 * i)));
    return Base64Kid::encode(bytes);
}

} // namespace

const engine::TemplateParts<PanelGuild_Legend>& PanelGuild_Legend::Parts()
{
    // A part marked optional may be absent from the template, which is why the code below tests
    // its reference before use.
    constexpr auto optional = engine::PartNeed::Optional;
    // Built on the first call and shared by all panels of this class; it holds names and member
    // pointers, not objects.
    static const auto parts = engine::TemplateParts<PanelGuild_Legend>()
        .Components("btnWeaponHuntLevel", &PanelGuild_Legend::btnWeaponHuntLevel)
        .Component("WeaponHuntTitle", &PanelGuild_Legend::WeaponHuntTitle, optional)
        .Component("HeroIcon", &PanelGuild_Legend::HeroIcon, optional)
        .Component("rewardItem", &PanelGuild_Legend::rewardItem, optional)
        .Component("btnReward", &PanelGuild_Legend::btnReward, optional)
        .Component("lbPlayerEnergy", &PanelGuild_Legend::lbPlayerEnergy, optional)
        .Component("uiEnergyWater", &PanelGuild_Legend::uiEnergyWater, optional)
        .Component("infoPage", &PanelGuild_Legend::infoPage, optional)
        .Object("PopFriendPage", &PanelGuild_Legend::PopFriendPage)
        .Component("InviteFriendsv", &PanelGuild_Legend::InviteFriendsv)
        .Component("lbNoFriend", &PanelGuild_Legend::lbNoFriend, optional)
        .Object("btnBattleStart", &PanelGuild_Legend::btnBattleStart)
        .Object("btnWeaponHuntInfo", &PanelGuild_Legend::btnWeaponHuntInfo, optional)
        .Object("btnSelectFriendWeaponHunt", &PanelGuild_Legend::btnSelectFriendWeaponHunt, optional)
        .Object("btnFriendBack", &PanelGuild_Legend::btnFriendBack, optional)
        .Object("btnExit", &PanelGuild_Legend::btnExit)
        .Object("btnPopEnergy", &PanelGuild_Legend::btnPopEnergy, optional)
        .Object("btnHuntAlone", &PanelGuild_Legend::btnHuntAlone, optional);
    return parts;
}

std::vector<std::string> PanelGuild_Legend::MissingParts() const
{
    return Parts().Missing(*this);
}

void PanelGuild_Legend::OnPanelAwake()
{
    // Chooses the string table for this panel's GetUIString calls, which OnInfoPage relies on for
    // its titles and descriptions.
    SetUIStringType(PanelUiDefine::PANEL_LOBBY_CENTER);
    auto bind = [this](const engine::Ref<engine::GameObject>& button, std::function<void()> action) {
        if (engine::GameObject* object = button.Get())
            UIEvent(*object)->onClick = [action = std::move(action)](engine::GameObject&) { action(); };
    };
    bind(btnWeaponHuntInfo, [this] { OnInfoPage(); });
    bind(btnExit, [this] { OnBack(); });
    bind(btnSelectFriendWeaponHunt, [this] { showPopFriend(); });
    bind(btnFriendBack, [this] { hidePopFriend(); });
    // The buttons that wait for a server or a box use runClick, whose handler returns a routine;
    // those that finish at once use onClick.
    if (engine::GameObject* start = btnBattleStart.Get())
        UIEvent(*start)->runClick = [this](engine::GameObject&) { return RoutinePtr(coSendGuildInvite()); };
    if (engine::GameObject* alone = btnHuntAlone.Get())
        UIEvent(*alone)->runClick = [this](engine::GameObject&) { return RoutinePtr(coHuntAlone()); };
    if (engine::GameObject* energy = btnPopEnergy.Get())
        UIEvent(*energy)->runClick = [](engine::GameObject& button) {
            return RoutinePtr(MsgboxCase::Instance().showPopEnergy(&button));
        };
    // The button's index doubles as an index into the list of open groups, since OnPanelDirty
    // fills button i from group i. It is bound once here; OnLevelCmd checks it against the list as
    // it stands at the click.
    for (std::size_t i = 0; i < btnWeaponHuntLevel.size(); ++i)
        if (StageIconHandler* level = btnWeaponHuntLevel[i].Get())
            UIEvent(level->GetGameObject())->onClick = [this, i](engine::GameObject&) {
                OnLevelCmd(static_cast<int>(i));
            };
}

void PanelGuild_Legend::OnPanelStart() { GetWorker() + RoutinePtr(coPanelUpdate()); }

// Also closes the invite popup, so it is never still open from an earlier visit when the panel is
// enabled.
void PanelGuild_Legend::OnPanelEnable()
{
    PanelFrame::bannerTopActive(false);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Show);
    hidePopFriend();
}

// Gives the stage that stands for a whole group, or null when the group is not positive or has no
// stages. The returned pointer outlives the local vector, which holds only pointers.
const SingleStage* PanelGuild_Legend::FirstStage(int group)
{
    if (group <= 0)
        return nullptr;
    const std::vector<const SingleStage*> stages = StageManager::Instance().GetItemsByGroup(group);
    return stages.empty() ? nullptr : stages.front();
}

// Rebuilds the page from the open groups and the stored level. Other methods read
// _selectLegendGroup, _selectLegentStage and _weaopnOpenGroupList as this method leaves them, so a
// change that alters the choice must end in a refresh.
void PanelGuild_Legend::OnPanelDirty()
{
    ManagerGuild::Instance().returnToGuildLegend = false;
    _weaopnOpenGroupList = StageManager::Instance().GetAllOpenLengendGroupID();
    const int count = static_cast<int>(_weaopnOpenGroupList.size());
    if (count == 0) {
        // Nothing stays chosen: a start now has no group to invite to.
        _selectLegendGroup = 0;
        _selectLegentStage = 0;
        for (const auto& level : btnWeaponHuntLevel)
            Show(level.Get(), false);
        Show(btnReward.Get(), false);
        Show(HeroIcon.Get(), false);
        Show(btnHuntAlone.Get(), false);
        return;
    }
    // A stored choice past the open groups (or below them) falls back to the first.
    const int stored = ClientPrefs::weaponHuntLevel();
    // The preference holds a position in the open list, not a group id. With three open groups, 2
    // picks the third; 3 is out of range, so the first is taken and 0 is written back, which makes
    // the stored value valid again.
    if (stored >= 0 && stored < count) {
        _selectLegendGroup = _weaopnOpenGroupList[static_cast<std::size_t>(stored)];
    } else {
        _selectLegendGroup = _weaopnOpenGroupList.front();
        ClientPrefs::SetWeaponHuntLevel(0);
    }
    if (_selectLegendGroup == 0)
        _selectLegendGroup = _weaopnOpenGroupList.front();
    const SingleStage* selected = FirstStage(_selectLegendGroup);
    // Stage 0 stands for no stage. OnInfoPage looks this id up and opens nothing if the lookup
    // fails.
    _selectLegentStage = selected ? selected->ID : 0;
    if (!selected)
        Log::Warn("legend group {0} has no stage", _selectLegendGroup);
    // Shown or hidden on each refresh, because a group that had no stage may be followed by one
    // that has.
    Show(btnBattleStart.Get(), selected != nullptr);
    Show(btnHuntAlone.Get(), selected != nullptr);

    if (engine::UILabel* title = WeaponHuntTitle.Get())
        title->SetText(selected ? selected->Name : std::string());
    if (IRewardItemHandler* card = rewardItem.Get()) {
        // Reward type 0 means the stage has no special reward. The card is then hidden and keeps
        // its old content, since SetInfo runs only for a shown card.
        const bool shown = selected && selected->SpecialRewardType != 0;
        card->GetGameObject().SetActive(shown);
        if (shown)
            card->SetInfo(selected->SpecialRewardType, selected->SpecialRewardID, selected->SpecialRewardNum,
                          selected->SpecialRewardType == WeaponReward ? IRewardItemHandler::LayoutSize::Big
                                                                      : IRewardItemHandler::LayoutSize::Small,
                          true);
    }
    for (std::size_t i = 0; i < btnWeaponHuntLevel.size(); ++i) {
        StageIconHandler* level = btnWeaponHuntLevel[i].Get();
        if (!level)
            continue;
        // The size test comes first so that the list is not read past its end. With five buttons
        // and three open groups, buttons 3 and 4 are hidden, as is one whose group has no stage.
        const SingleStage* first = i < _weaopnOpenGroupList.size() ? FirstStage(_weaopnOpenGroupList[i]) : nullptr;
        if (!first) {
            level->GetGameObject().SetActive(false);
            continue;
        }
        if (engine::UISprite* boss = HeroIcon.Get()) {
            const SkinGameData* skin = !first->ShowBoss.empty() && SkinDataPacket::Instance()
                                           ? SkinDataPacket::Instance()->GetData(first->ShowBoss.front())
                                           : nullptr;
            boss->GetGameObject().SetActive(skin != nullptr);
            if (skin)
                SetUIIcon(boss, IconDefineGameData::ICON_DEF_HERO_SKIN, skin->Icon);
        }
        level->GetGameObject().SetActive(true);
        level->SetInfo(first->ID, LegendFight, true, -1);
        if (engine::GameObject* special = level->btnSpecialReward.Get()) {
            // The handler keeps a copy of the id, not the stage pointer. It is set again on each
            // refresh because the same button may by then stand for another stage.
            const int stageID = first->ID;
            UIEvent(*special)->onClick = [this, stageID](engine::GameObject&) { OnClickSpecialReward(stageID); };
        }
        level->isSelect(_weaopnOpenGroupList[i] == _selectLegendGroup);
    }
    if (WeaponCardHandler* card = btnReward.Get())
        card->InitClickEvent();
}

void PanelGuild_Legend::OnLevelCmd(int index)
{
    if (index < 0 || index >= static_cast<int>(_weaopnOpenGroupList.size()))
        return;
    _selectLegendGroup = _weaopnOpenGroupList[static_cast<std::size_t>(index)];
    // Storing the index is what makes the choice last: the refresh works the selected group out
    // again from this preference and would otherwise go back to the former one.
    ClientPrefs::SetWeaponHuntLevel(index);
    MarkUIDirty();
}

void PanelGuild_Legend::OnBack()
{
    if (SceneBase* scene = CurrentScene())
        scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_GUILD), {}, false, false);
}

// Member id 0 tells coInvite to invite the whole guild.
Task PanelGuild_Legend::coSendGuildInvite() { co_yield RoutinePtr(coInvite(_selectLegendGroup, 0)); }

// Goes to battle without an invitation or a countdown. The hero and skin are those now shown in
// the lobby carousel, each sent as a list of one.
Task PanelGuild_Legend::coHuntAlone()
{
    const SingleStage* stage = _selectLegendGroup != 0 ? FirstStage(_selectLegendGroup) : nullptr;
    if (!stage) {
        Log::Warn("LegendGroup = 0");
        co_return;
    }
    HeroScrollControler& carousel = SubSceneHome::LobbyHeroScroller();
    std::vector<int> heroes{carousel.GetCurHeroID()};
    std::vector<int> skins{carousel.GetCurSkinIndex()};
    co_yield SubSceneHome::coRequestBattle(stage->ID, ManagerMatch::FIGHT_WEAPON_HUNT, std::move(heroes),
                                           std::move(skins));
}

Task PanelGuild_Legend::coSendMemberInvite(int group, std::uint32_t memberID)
{
    co_yield RoutinePtr(coInvite(group, memberID));
}

// Sends an invitation to the whole guild, or to one member if memberID is not 0. The local checks
// come first, from cheap to slow, and the match state is changed only after they all pass. The
// group is taken by value, so choosing another level during the waits does not change what is
// being sent.
Task PanelGuild_Legend::coInvite(int group, std::uint32_t memberID)
{
    // A member invitation without a group would name no stage either.
    if (group == 0) {
        Log::Warn("LegendGroup = 0");
        co_return;
    }
    if (NetManager::Instance().IsBlocking()) {
        Log::Warn("{0}", SocialRequests::NotDone);
        co_return;
    }
    const SingleStage* stage = FirstStage(group);
    if (!stage) {
        Log::Warn("legend group {0} has no stage: no invitation", group);
        co_return;
    }
    // The id and the cost are copied before the first wait, so the stage pointer is not needed
    // after it.
    const int stageID = stage->ID;
    const int energyCost = stage->CostAP;
    RoutinePtr cost = StageManager::Instance().CheckStageCost(stageID);
    co_yield cost;
    // The default of false means that a cost check which ends without a result counts as refused.
    if (!QxCoroutine::GetResult<bool>(cost, false))
        co_return;
    // Short of energy the battle cannot start: the box says so and nothing goes.
    if (energyCost > PlayerGlobal::Instance()->Energy()) {
        co_yield RoutinePtr(MsgboxCase::Instance().coEnergyNotEnough());
        co_return;
    }
    ManagerMatch& match = *ManagerMatch::Instance();
    // Set before the request goes out. From here on, each exit without an accepted invitation has
    // to set FIGHT_NONE again, or the player would be left marked as in a legend match; a new
    // early return needs the same.
    match.FightType(LegendFight);
    std::shared_ptr<FlashAsyncRequest> request;
    // The two requests share the fight type and stage id and then differ: the guild's ends with
    // the encoded invitation text, the member's with the member id.
    if (memberID == 0) {
        request = std::make_shared<FlashAsyncRequest>(GuildLegendRequest);
        request->WriteUInt8(LegendFight);
        request->WriteInt32(stageID);
        request->WriteString(InviteText(LegendFight, stageID));
    } else {
        request = std::make_shared<FlashAsyncRequest>(MemberInviteRequest);
        request->WriteUInt8(LegendFight);
        request->WriteInt32(stageID);
        request->WriteInt32(static_cast<std::int32_t>(memberID));
    }
    co_yield RoutinePtr(request);
    const std::shared_ptr<FlashAsyncResponse>& reply = request->response();
    // At least one byte must be left for the answer code that is read next.
    if (!request->isDone() || !reply || reply->BytesLeft() < 1) {
        Log::Warn("{0}", SocialRequests::NotDone);
        match.FightType(ManagerMatch::FIGHT_NONE);
        co_return;
    }
    // Reading the code also moves the reply forward, so the optional stage id after it can be read
    // only once this is done.
    if (const int ack = reply->ReadAnswerCode(); ack != 0) {
        // No invitation went out: no legend match either.
        match.FightType(ManagerMatch::FIGHT_NONE);
        co_yield RoutinePtr(MsgboxCase::Instance().coShowMsgBoxAck(ack));
        co_return;
    }
    // The stage the server settled on; an answer without one means the stage asked for.
    GameGlobal::StageID = reply->BytesLeft() >= 4 ? reply->ReadInt32() : stageID;
    // The list is searched again because a refresh may have replaced it during the waits. If the
    // group is no longer open, the stored level stays as it was.
    const auto at = std::find(_weaopnOpenGroupList.begin(), _weaopnOpenGroupList.end(), group);
    if (at != _weaopnOpenGroupList.end())
        ClientPrefs::SetWeaponHuntLevel(static_cast<int>(at - _weaopnOpenGroupList.begin()));
    if (SceneBase* scene = CurrentScene())
        scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_GUILD), {}, false, false);
    // The timer is static and belongs to the lobby's legend panel, so it goes on after this page
    // is left. Assigning a fresh one first drops what remained of an earlier countdown.
    PanelLobby_Legend::MatchTimer = QXTimeCost();
    PanelLobby_Legend::MatchTimer.Start(InviteCountdownSeconds);
}

// Opens the popup with the members who can be invited: those with a nonzero nMapSvrID and the
// LegendConfigFlag bit set, without the player. The list is a snapshot taken at opening; later
// changes to the guild's member list do not show until it is opened again.
void PanelGuild_Legend::showPopFriend()
{
    const std::uint32_t own = PlayerGlobal::Instance()->playerID();
    // Kept as a field because the row callback reads it by index when a row is filled, which can
    // be after this method has returned. Its shared pointers keep the records alive even if the
    // guild's own list drops them.
    invitable_.clear();
    for (const auto& member : ManagerGuild::Instance().MemberList)
        if (member && member->nMapSvrID != 0 && (member->dwPlayerConfig & LegendConfigFlag) != 0 &&
            member->dwPlayerID != own)
            invitable_.push_back(member);
    if (QxScrollView* list = InviteFriendsv.Get()) {
        list->Reposition([](engine::Transform&, int) {});
        list->SetContent(static_cast<int>(invitable_.size()), [this](engine::Transform& item, int index) {
            auto* row = item.GetGameObject().GetComponent<GuildMemberHandler>();
            if (!row || index < 0 || index >= static_cast<int>(invitable_.size()))
                return;
            const std::shared_ptr<SingleGuildMember>& member = invitable_[static_cast<std::size_t>(index)];
            row->SetInfo(member);
            row->SetOffline();
            // The click handlers carry only the id, so a reused row or a replaced record cannot
            // make them act on an old object.
            const std::uint32_t id = member->dwPlayerID;
            UIEvent(row->GetGameObject())->onClick = [this, id](engine::GameObject&) { OnPlayerInfo(id); };
            if (engine::GameObject* invite = row->btnInvitePVP.Get())
                UIEvent(*invite)->onClick = [this, id](engine::GameObject&) { OnInvitePlayer(id); };
        });
    }
    Show(lbNoFriend.Get(), invitable_.empty());
    Show(PopFriendPage.Get(), true);
}

void PanelGuild_Legend::hidePopFriend() { Show(PopFriendPage.Get(), false); }

void PanelGuild_Legend::OnInvitePlayer(std::uint32_t memberID)
{
    // The selected group is read at the click. If it is 0, coInvite logs that and sends nothing.
    GetWorker() + RoutinePtr(coSendMemberInvite(_selectLegendGroup, memberID));
}

// Looks the member up again by id in the guild's current list, since the popup's snapshot may
// still show someone who has left.
void PanelGuild_Legend::OnPlayerInfo(std::uint32_t memberID)
{
    const auto& members = ManagerGuild::Instance().MemberList;
    const auto found = std::find_if(members.begin(), members.end(),
                                    [memberID](const auto& member) { return member && member->dwPlayerID == memberID; });
    if (found == members.end()) {
        Log::Warn("guild member {0} is no longer in the member list: no profile", memberID);
        return;
    }
    // A copy of the shared pointer, so the record survives a change of the list while the full
    // data is being fetched.
    std::shared_ptr<SingleGuildMember> member = *found;
    // Writes the guild power into the shared record itself, so other holders of this member see
    // the new score too.
    member->Rank1v1Score(static_cast<std::int32_t>(member->GuildPower));
    ManagerRank::Instance().InfoType = ManagerRank::PlayerInfoType::guild;
    if (member->fullData)
        OpenProfile(member);
    else
        GetWorker() + RoutinePtr(coOpenProfile(std::move(member)));
}

// Opens the profile only after the full record has been fetched; a failed or missing result opens
// nothing. The member is taken by value so that the coroutine shares ownership across the wait.
Task PanelGuild_Legend::coOpenProfile(std::shared_ptr<SingleGuildMember> member)
{
    RoutinePtr fetch(SocialRows::coFullRecord(member->dwPlayerID));
    co_yield fetch;
    if (QxCoroutine::GetResult<bool>(fetch, false))
        OpenProfile(member);
}

void PanelGuild_Legend::OpenProfile(const std::shared_ptr<SingleGuildMember>& member)
{
    // The mode is static state of the profile panel, so it is set before the scene switch that
    // brings the panel up.
    PanelPlayerInfo::PlayerInfoMode(PanelPlayerInfo::ePlayerInfoMode::WPCT);
    if (SceneBase* scene = CurrentScene())
        scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_PLAYERINFO),
                              std::static_pointer_cast<SinglePlayer>(member), false, true);
}

// One click has two meanings. If the stage is finished and its reward not yet collected, it
// collects; in any other state it only shows what the reward is, weapons in the weapon panel and
// the rest in the reward window.
void PanelGuild_Legend::OnClickSpecialReward(int stageID)
{
    StageManager& stages = StageManager::Instance();
    const SingleStage* stage = stages.GetItem(stageID);
    if (!stage || stage->SpecialRewardType == 0)
        return;
    if (stages.IsStageFinish(stageID) && !stages.IsSpecialCollect(stageID)) {
        GetWorker() + RoutinePtr(coSpecialReward(stageID));
        return;
    }
    SceneBase* scene = CurrentScene();
    if (stage->SpecialRewardType == WeaponReward) {
        ShowWeaponPram param;
        param.ItemId = stage->SpecialRewardID;
        param.ItemType = eShowItemType::WEAPON;
        param.ShowType = eShowType::INFO;
        param.count = 1;
        if (scene)
            scene->ShowPanel(ShowWeaponPram::PanelName, param);
        return;
    }
    // The reward window isn't opened a second time while it is still active.
    if (PanelManager::Instance()->PanelIsActive(ShowRewardParam::PanelName))
        return;
    ShowRewardParam param;
    param.rewardType = stage->SpecialRewardType;
    param.rewardID = stage->SpecialRewardID;
    param.rewardCount = stage->SpecialRewardNum;
    if (scene)
        scene->ShowPanel(ShowRewardParam::PanelName, param);
}

Task PanelGuild_Legend::coSpecialReward(int stageID)
{
    StageManager& stages = StageManager::Instance();
    // Checked again because the routine starts apart from the click; it also asks that the stage
    // is open, which the click handler does not test.
    if (!stages.IsStageOpen(stageID) || !stages.IsStageFinish(stageID) || stages.IsSpecialCollect(stageID)) {
        Log::Error("Error : can't collect special reward({0})", stageID);
        co_return;
    }
    // The lock spans just the request. It is released right after the wait and before the reply is
    // looked at, so the early return for a missing reply cannot leave mission notes locked.
    SceneServices::Global().SetMissionNoteLock(true, eMissionNoteLock::REWARD);
    auto request = std::make_shared<FlashAsyncRequest>(SpecialRewardRequest);
    request->WriteInt32(stageID);
    co_yield RoutinePtr(request);
    SceneServices::Global().SetMissionNoteLock(false, eMissionNoteLock::REWARD);
    const std::shared_ptr<FlashAsyncResponse>& reply = request->response();
    if (!request->isDone() || !reply || reply->BytesLeft() < 1)
        co_return;
    const int ack = reply->ReadUInt8();
    // Acks 1 to 4 index the refusal texts from 0, so ack 2 logs "This stage is not open". The
    // upper bound has to match the length of that array.
    if (ack >= 1 && ack <= 4)
        Log::Warn("{0}", SpecialRefusals[ack - 1]);
    // Reached after a refusal as well, so that the page is drawn again from the current stage data
    // either way.
    MarkUIDirty();
}

// Shows the description of the selected group's first stage. If the stage has fewer than four
// description entries, all four pages stay blank but the page still opens under its title.
void PanelGuild_Legend::OnInfoPage()
{
    const SingleStage* stage = StageManager::Instance().GetItem(_selectLegentStage);
    if (!stage) {
        Log::Warn("stageInfo {0} = NULL!!", _selectLegentStage);
        return;
    }
    std::vector<InfoPageHandler::Info> pages(InfoEntries);
    if (stage->Description.size() < InfoEntries) {
        Log::Warn("stageInfo Descriptio is too SMALL!!");
    } else {
        // A description entry is a string number, not text, and so goes through GetUIString just
        // as the title does.
        for (std::size_t j = 0; j < InfoEntries; ++j)
            pages[j] = InfoPageHandler::Info(GetUIString(InfoTitleString + static_cast<int>(j)),
                                             GetUIString(stage->Description[j]));
    }
    InfoPageHandler* info = infoPage.Get();
    if (!info)
        return;
    const engine::UILabel* title = WeaponHuntTitle.Get();
    info->SetInfo(title ? title->Text() : std::string(), std::move(pages), nullptr, nullptr);
    info->Show();
}

void PanelGuild_Legend::UpdateEnergy()
{
    PlayerGlobal& player = *PlayerGlobal::Instance();
    const int energy = player.Energy();
    // The routine calls this again and again, so the label and gauge are written only when the
    // energy differs from the value last shown.
    if (energy == _targetEnergy)
        return;
    _targetEnergy = energy;
    if (engine::UILabel* label = lbPlayerEnergy.Get())
        label->SetText(std::to_string(energy) + "/" + std::to_string(player.MaxEnergy()));
    if (UIEnergyWater* gauge = uiEnergyWater.Get())
        gauge->SetValue(player.MaxEnergy() > 0 ? static_cast<float>(energy) / static_cast<float>(player.MaxEnergy())
                                               : 0.0f);
}

Task PanelGuild_Legend::coPanelUpdate()
{
    while (true) {
        // The update comes before the wait, so the energy appears at once and not after the first
        // interval. The loop has no exit of its own; it runs for as long as the panel's worker
        // drives it.
        UpdateEnergy();
        co_yield std::make_shared<QxWaitForSeconds>(EnergySeconds);
    }
}

} // namespace game
