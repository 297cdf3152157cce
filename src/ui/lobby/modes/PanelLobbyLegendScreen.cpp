/*
 * Runs the weapon hunt page: choosing a stage group, following the activity's progress and reward
 * box, inviting a friend, and locking in a hero for the joint fight. A redraw reloads activities
 * and open groups, then derives the group, its first stage and the box from them, while a
 * half-second loop adjusts the buttons to the hero and the match. An accepted invitation switches
 * the lobby to Legend_Friend, which is what lets the start and leave buttons act. The match's
 * fight type, the lobby type and the carousel's hero lock are shared with code outside the page,
 * so failed or abandoned steps have to put them back.
 */
#include "ui/lobby/modes/PanelLobbyLegendScreen.h"

#include "battle/GameGlobal.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "design/SkinDataPacket.h"
#include "design/StageDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateParts.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"
#include "net/NetManager.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchPlayer.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerActivity.h"
#include "player/social/ManagerFriend.h"
#include "player/social/SingleActivity.h"
#include "player/social/SinglePlayer.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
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
#include "panels/UIEnergyWater.h"
#include "ui/items/HeroBigHandler.h"
#include "ui/items/ShowWeaponPram.h"
#include "ui/items/WeaponSmallHandler.h"
#include "ui/lobby/modes/FriendRoom.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using LobbyType = SubSceneHome::LobbyType;

// PANEL_LOBBY_CENTER texts.
constexpr int StartCaption = 6;
// Like the other text ids here, this one is looked up among the PANEL_LOBBY_CENTER texts, never
// among the common strings.
constexpr int HeroCaption = 23;
constexpr int NoActivityText = 38;
constexpr int ActivityDoneText = 39;
// Title of the fifth help page; the first four titles are the ids 50 to 53 listed in
// OnWeaponHuntInfoPage.
constexpr int LastHelpTitle = 36;
// The help's reward: a weapon, on the first page.
constexpr int WeaponRewardType = 3;
constexpr int SkinIconKind = 12;

HeroScrollControler& Carousel() { return SubSceneHome::LobbyHeroScroller(); }
// The pointer is dereferenced directly, so the match manager must exist before the page runs.
ManagerMatch& Match() { return *ManagerMatch::Instance(); }

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

// Hides or shows the whole object that the component sits on, not just the component. An absent
// part is skipped.
template <class T>
void ShowPart(const engine::Ref<T>& part, bool shown) {
    if (T* component = part.Get()) component->GetGameObject().SetActive(shown);
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* found = label.Get()) found->SetText(text);
}

// Names the text group itself and needs no page, so the coroutines can use it after a wait in
// which the page may have gone.
std::string Center(int id) { return GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, id); }

// Without a current scene the request is dropped.
void SwitchSubScene(std::string_view name) {
    if (SceneBase* scene = SceneController::Instance()->CurScene()) scene->SwitchSubScene(std::string(name));
}

// The progress increase shows at its size and shakes its scale for 1 s.
void ShakeScoreAdd(engine::UILabel& label) {
    engine::GameObject& object = label.GetGameObject();
    engine::Transform& at = object.GetTransform();
    object.SetActive(true);
    engine::TweenManager& tweens = engine::TweenManager::Default();
    // Redraws can come while an earlier shake is still running. Ending that one and setting the
    // scale back to 1 keeps the new shake from starting at a distorted size.
    tweens.KillTarget(&at);
    at.SetLocalScale(glm::vec3(1.0f));
    // The tween's lambdas hold a plain reference to the transform; this guard lets the tween
    // notice that the object is gone before they are used.
    engine::Ref<engine::GameObject> alive(&object);
    tweens.Shake([&at] { return at.LocalScale(); }, [&at](const glm::vec3& v) { at.SetLocalScale(v); }, 1.0f,
                 glm::vec3(1.0f), 10, 90.0f, true)
        ->SetTarget(&at)
        .SetGuard([alive] { return bool(alive.Get()); });
}

// Reads lobby-wide state, not a field of the page. coRequestBattleInvite sets it once an
// invitation is accepted for sending.
bool IsLegendMode() { return SubSceneHome::LobbyShowType() == LobbyType::Legend_Friend; }

} // namespace

// The table is built on the first call and then reused. HeroButtonAnim, InviteFriendsv and
// PopFriendPage are bound without the optional flag, and so is the custom reader for the box
// tints.
const engine::TemplateParts<PanelLobbyLegendScreen>& PanelLobbyLegendScreen::Parts() {
    constexpr auto optional = engine::PartNeed::Optional;
    static const auto parts = engine::TemplateParts<PanelLobbyLegendScreen>()
        .Object("bottomAnchor", &PanelLobbyLegendScreen::bottomAnchor, optional)
        .Component("HeroButtonAnim", &PanelLobbyLegendScreen::HeroButtonAnim)
        .Object("btnBattleStart", &PanelLobbyLegendScreen::btnBattleStart, optional)
        .Object("btnWeaponHuntInfo", &PanelLobbyLegendScreen::btnWeaponHuntInfo, optional)
        .Object("btnSelectHeroWeaponHunt", &PanelLobbyLegendScreen::btnSelectHeroWeaponHunt, optional)
        .Object("btnSelectFriendWeaponHunt", &PanelLobbyLegendScreen::btnSelectFriendWeaponHunt, optional)
        .Object("btnCancel", &PanelLobbyLegendScreen::btnCancel, optional)
        .Object("btnHero", &PanelLobbyLegendScreen::btnHero, optional)
        .Object("btnExit", &PanelLobbyLegendScreen::btnExit, optional)
        .Object("PlayerInfo", &PanelLobbyLegendScreen::PlayerInfo, optional)
        .Component("lbPlayerName", &PanelLobbyLegendScreen::lbPlayerName, optional)
        .Component("spHeroIcon", &PanelLobbyLegendScreen::spHeroIcon, optional)
        .Component("spWhoIcon", &PanelLobbyLegendScreen::spWhoIcon, optional)
        .Component("WeaponHuntHeroHandler", &PanelLobbyLegendScreen::WeaponHuntHeroHandler, optional)
        .Object("WeaponHunt", &PanelLobbyLegendScreen::WeaponHunt, optional)
        .Component("WeaponHuntTitle", &PanelLobbyLegendScreen::WeaponHuntTitle, optional)
        .Objects("WeaponHuntLevel", &PanelLobbyLegendScreen::WeaponHuntLevel, optional)
        .Objects("WeaponHuntSpriteback", &PanelLobbyLegendScreen::WeaponHuntSpriteback, optional)
        .Component("lbWeaponHuntEnergy", &PanelLobbyLegendScreen::lbWeaponHuntEnergy, optional)
        .Object("groupEnergyCost", &PanelLobbyLegendScreen::groupEnergyCost, optional)
        .Object("Group_Level", &PanelLobbyLegendScreen::Group_Level, optional)
        .Object("selectIndicator", &PanelLobbyLegendScreen::selectIndicator, optional)
        .Components("btnWeaponHuntLevel", &PanelLobbyLegendScreen::btnWeaponHuntLevel, optional)
        .Component("uiEnergyWater", &PanelLobbyLegendScreen::uiEnergyWater, optional)
        .Object("btnPopEnergy", &PanelLobbyLegendScreen::btnPopEnergy, optional)
        .Component("lbPlayerEnergy", &PanelLobbyLegendScreen::lbPlayerEnergy, optional)
        .Component("lbWeaponHuntText", &PanelLobbyLegendScreen::lbWeaponHuntText, optional)
        .Component("lbWeaponHuntScore", &PanelLobbyLegendScreen::lbWeaponHuntScore, optional)
        .Component("lbWeaponHuntScoreAdd", &PanelLobbyLegendScreen::lbWeaponHuntScoreAdd, optional)
        .Component("btnReward", &PanelLobbyLegendScreen::btnReward, optional)
        .Component("animLegendBox", &PanelLobbyLegendScreen::animLegendBox, optional)
        .Components("smrLegenBox", &PanelLobbyLegendScreen::smrLegenBox, optional)
        .Object("fxLegenBox", &PanelLobbyLegendScreen::fxLegenBox, optional)
        .Component("infoPage", &PanelLobbyLegendScreen::infoPage, optional)
        .Component("InviteFriendsv", &PanelLobbyLegendScreen::InviteFriendsv)
        .Object("PopFriendPage", &PanelLobbyLegendScreen::PopFriendPage)
        .Object("btnFriendBack", &PanelLobbyLegendScreen::btnFriendBack, optional)
        .Object("lbNoFriend", &PanelLobbyLegendScreen::lbNoFriend, optional)
        // The box's two looks, as tints of its sprites.
        .Custom("matLegenBox",
                [](PanelLobbyLegendScreen& target, const nlohmann::json& p, engine::TemplateContext& x) {
                    const auto found = p.find("matLegenBox");
                    // A template without the list, or with something other than an array, leaves
                    // the tints as they are.
                    if (found == p.end() || !found->is_array()) return;
                    // Emptied first, so that reading a template again does not append a second set
                    // of tints.
                    target.matLegenBox.clear();
                    for (std::size_t i = 0; i < found->size(); ++i) {
                        // ColorValue looks a colour up by key, so each bare array element is
                        // wrapped in a small object with that key.
                        const nlohmann::json entry{{"colour", (*found)[i]}};
                        if (auto colour = engine::TemplateValues::ColorValue(entry, "colour", x))
                            target.matLegenBox.push_back(*colour);
                    }
                });
    return parts;
}

std::vector<std::string> PanelLobbyLegendScreen::MissingParts() const {
    return Parts().Missing(*this);
}

bool PanelLobbyLegendScreen::Busy() { return !GetWorker().isDone(); }

// Lifts the lock that OnStart puts on the carousel. It is called when the page is shown or
// disabled, when leaving, and on each path of coReplyBattleInvite that does not end with the hero
// accepted.
void PanelLobbyLegendScreen::ReleaseLock() { Carousel().isLockHero = false; }

// Collected anew for each animation call, so no list of raw row pointers is kept between frames.
std::vector<ISideMenuEntry*> PanelLobbyLegendScreen::LevelEntries() const {
    return friend_room::LevelEntries(btnWeaponHuntLevel);
}

std::vector<engine::Transform*> PanelLobbyLegendScreen::LevelBacks() const {
    return friend_room::LevelBacks(WeaponHuntSpriteback);
}

// Null when the template has no indicator; callers hand the result straight to SubSceneHome.
engine::Transform* PanelLobbyLegendScreen::Indicator() const {
    return selectIndicator ? &selectIndicator->GetTransform() : nullptr;
}

// Progress as a rounded percentage: 1 of 8 is 12.5 and gives 13, since lround rounds halves away
// from zero. The value is not capped, so 90 of 80 gives 113. A target of 0 would divide by zero,
// so the plain count is returned instead.
int PanelLobbyLegendScreen::ProgressOf(const SingleActivity& activity) {
    if (activity.IfNum == 0) return activity.MatchNum;
    return static_cast<int>(std::lround(static_cast<double>(activity.MatchNum) / activity.IfNum * 100.0));
}

// Wiring and showing.

void PanelLobbyLegendScreen::OnPanelAwake() {
    // Must come before the GetUIString calls below, which take their texts from the type set here.
    SetUIStringType(PanelUiDefine::PANEL_LOBBY_CENTER);
    engine::Ref<PanelLobbyLegendScreen> self(this);
    panel_clicks::Bind(*this, btnBattleStart, &PanelLobbyLegendScreen::OnStart);
    panel_clicks::Bind(*this, btnWeaponHuntInfo, &PanelLobbyLegendScreen::OnWeaponHuntInfoPage);
    panel_clicks::Bind(*this, btnSelectFriendWeaponHunt, &PanelLobbyLegendScreen::showPopFriend);
    panel_clicks::Bind(*this, btnFriendBack, &PanelLobbyLegendScreen::hidePopFriend);
    panel_clicks::Bind(*this, btnCancel, &PanelLobbyLegendScreen::OnCancel);
    panel_clicks::Bind(*this, btnHero, &PanelLobbyLegendScreen::OnBattle_Hero);
    panel_clicks::Bind(*this, btnExit, &PanelLobbyLegendScreen::OnLeave);
    panel_clicks::BindRows(*this, btnWeaponHuntLevel, &PanelLobbyLegendScreen::OnWeaponHuntLevelCmd);
    // runClick is used because showing the energy box is a routine that has to be run, not a plain
    // call.
    if (engine::GameObject* energy = btnPopEnergy.Get())
        UIEvent(*energy)->runClick = [](engine::GameObject& button) {
            return RoutinePtr(MsgboxCase::Instance().showPopEnergy(&button));
        };
    SetButtonText(btnBattleStart.Get(), GetUIString(StartCaption));
    SetButtonText(btnSelectHeroWeaponHunt.Get(), GetUIString(HeroCaption));
    // A click on a friend gives back the invitation routine for that player's id, or an empty
    // routine if the page is gone by then.
    friend_room::BindPickerRows(*this, InviteFriendsv.Get(), [self](std::uint32_t id) {
        PanelLobbyLegendScreen* page = self.Get();
        return page ? RoutinePtr(page->coRequestBattleInvite(id)) : RoutinePtr();
    });
}

// Starts the polling loop once; the loop ends by itself when the page no longer exists.
void PanelLobbyLegendScreen::OnPanelStart() { GetWorker() + RoutinePtr(coPanelUpdate()); }

void PanelLobbyLegendScreen::OnPanelEnable() {
    // The anchor position is asked for on each enable, so the bottom bar follows a frame that
    // changed while the page was off.
    if (engine::GameObject* anchor = bottomAnchor.Get())
        anchor->GetTransform().SetLocalPosition(PanelFrame::GetBottomAnchor());
}

// Besides lifting the lock, this puts the partner display back to its placeholder, so the next
// showing does not begin with the previous partner's portrait.
void PanelLobbyLegendScreen::OnPanelDisable() {
    ReleaseLock();
    ShowPart(WeaponHuntHeroHandler, false);
    Show(PlayerInfo, false);
    ShowPart(spWhoIcon, true);
    ShowPart(spHeroIcon, false);
}

// Only showing the page matters here: the level rows go back to their start state, and a lock left
// on the carousel is lifted.
void PanelLobbyLegendScreen::OnSetActive(bool active, const std::any&) {
    if (!active) return;
    ReleaseLock();
    const std::vector<ISideMenuEntry*> entries = LevelEntries();
    const std::vector<engine::Transform*> backs = LevelBacks();
    SubSceneHome::ResetBtn(entries, backs, Indicator());
}

// The redraw.

void PanelLobbyLegendScreen::LayRowsOut(int index) {
    // The index is a position among the rows, which is also the position among the open groups.
    // The closing 0 says that this page has no blank rows ahead of them.
    const std::vector<ISideMenuEntry*> entries = LevelEntries();
    SubSceneHome::UpdateBtnAinm(entries, index);
    SubSceneHome::SetIndicator(Indicator(), index, false, 0);
}

// Sets _selectLegendGroup from one of two sources. A stage id in GameGlobal wins, and its group is
// also written to the stored index; without one, the stored index decides.
void PanelLobbyLegendScreen::ChooseGroup() {
    const std::vector<int>& groups = _weaopnOpenGroupList;
    if (GameGlobal::StageID != 0) {
        if (const StageGameData* row = GameData::Instance().GetStageData(GameGlobal::StageID)) {
            const auto found = std::find(groups.begin(), groups.end(), row->group);
            if (found == groups.end()) {
                Log::Error("Invite Group Not Found Error {0}", row->group);
                return;
            }
            // With open groups 21, 24 and 30 and a stage of group 24, the index is 1. Storing it
            // keeps HeroButtonUpdate, which reads the stored index, on the same row.
            const int index = static_cast<int>(found - groups.begin());
            ClientPrefs::SetWeaponHuntLevel(index);
            _selectLegendGroup = *found;
            LayRowsOut(index);
        }
        return;
    }
    if (groups.empty()) return;
    // A stored index outside the open groups (above them, or negative)
    // falls back to the first group.
    int index = ClientPrefs::weaponHuntLevel();
    if (index < 0 || index >= static_cast<int>(groups.size())) {
        index = 0;
        ClientPrefs::SetWeaponHuntLevel(0);
        LayRowsOut(0);
    }
    // The index is within the list here, because the check above has replaced any other value by 0
    // and the list is not empty.
    _selectLegendGroup = groups[static_cast<std::size_t>(index)];
}

// Row i stands for open group i, which is why OnWeaponHuntLevelCmd can use the clicked index
// directly. Rows beyond the last open group are hidden.
void PanelLobbyLegendScreen::DrawLevelRows() {
    const StageManager& stages = StageManager::Instance();
    for (std::size_t i = 0; i < btnWeaponHuntLevel.size(); ++i) {
        MenuHandler* row = btnWeaponHuntLevel[i].Get();
        if (!row) continue;
        if (i >= _weaopnOpenGroupList.size()) {
            row->SetActive(false);
            continue;
        }
        const std::vector<const SingleStage*> list = stages.GetItemsByGroup(_weaopnOpenGroupList[i]);
        if (!list.empty() && list.front()) {
            row->SetActive(true);
            row->setText(list.front()->Name);
        }
    }
}

// Shows the first partner of the match. Outside a friend fight, or with nobody else in the room,
// the whole block is hidden.
void PanelLobbyLegendScreen::DrawPartner() {
    ManagerMatch& match = Match();
    const auto partners = match.GetMatchPartners();
    if (match.FightType() != ManagerMatch::FIGHT_FRIEND_WEAPON || !partners || partners->empty()) {
        Show(PlayerInfo, false);
        return;
    }
    const MatchPlayer& partner = *partners->front();
    Show(PlayerInfo, true);
    // The name is chosen by another player, so any markup in it is escaped and appears as plain
    // characters.
    SetText(lbPlayerName, engine::TextMarkup::Escape(partner.PlayerName));
    // The partner's skin shows only as a skin this player's records know;
    // any other shows the placeholder.
    const SkinDataPacket* skins = SkinDataPacket::Instance();
    // Looks up the partner's first hero with its first skin. Without skin data the result is null,
    // which leads to the placeholder below.
    const SkinGameData* skin = skins ? skins->GetHeroSkin(partner.HeroID[0], partner.SkinIndex[0]) : nullptr;
    if (skin && ManagerHero::Instance().GetSkin(skin->id)) {
        SetUIIcon(spHeroIcon.Get(), SkinIconKind, skin->Icon);
        ShowPart(spHeroIcon, true);
        ShowPart(spWhoIcon, false);
    } else {
        ShowPart(spHeroIcon, false);
        ShowPart(spWhoIcon, true);
    }
}

void PanelLobbyLegendScreen::OnPanelDirty() {
    // Done before the rest because DrawPartner tests the fight type and would hide the partner if
    // it were not set yet.
    if (IsLegendMode()) {
        Match().FightType(ManagerMatch::FIGHT_FRIEND_WEAPON);
        Show(Group_Level, false);
    }
    // Both lists are reloaded on each redraw and must be in place first: ChooseGroup searches the
    // groups, and UpdateWeaponHuntStage reads the activities.
    _weaponActivityList = ManagerActivity::Instance().GetListPostType(WeaponHuntPost);
    _weaopnOpenGroupList = StageManager::Instance().GetAllOpenLengendGroupID();
    ChooseGroup();
    DrawLevelRows();
    DrawPartner();
    Show(groupEnergyCost, !IsLegendMode());
    // This makes the label visible, so it has to precede UpdateWeaponHuntStage, which hides the
    // label again when the activity is missing, over or already completed.
    if (engine::UILabel* added = lbWeaponHuntScoreAdd.Get()) ShakeScoreAdd(*added);
    UpdateWeaponHuntStage();
}

// An index without a tint is ignored, so a template that gives no colours keeps the sprites as
// they were drawn.
void PanelLobbyLegendScreen::SetBoxLook(int look) {
    if (look < 0 || look >= static_cast<int>(matLegenBox.size())) return;
    for (const auto& renderer : smrLegenBox)
        if (engine::UISprite* sprite = renderer.Get()) sprite->SetColor(matLegenBox[static_cast<std::size_t>(look)]);
}

void PanelLobbyLegendScreen::UpdateWeaponHuntStage() {
    // Cleared first, so that a group without stages does not leave the previous group's stage
    // selected for the help page or an invitation.
    _selectLegentStage = 0;
    if (_selectLegendGroup > 0) {
        const std::vector<const SingleStage*> list = StageManager::Instance().GetItemsByGroup(_selectLegendGroup);
        if (!list.empty() && list.front()) _selectLegentStage = list.front()->ID;
    }
    const SingleStage* stage = StageManager::Instance().GetItem(_selectLegentStage);
    // Without a stage the title and the cost are blanked and the reward box is left untouched.
    if (!stage) {
        SetText(WeaponHuntTitle, "");
        SetText(lbWeaponHuntEnergy, "-");
        return;
    }
    if (engine::UILabel* title = WeaponHuntTitle.Get()) {
        title->SetText(stage->Name);
        // Off and on again, so the title's object is activated anew on each redraw even if it was
        // already showing.
        title->GetGameObject().SetActive(false);
        title->GetGameObject().SetActive(true);
    }
    SetText(lbWeaponHuntEnergy, std::to_string(stage->CostAP));
    LegendBoxAnimator* box = animLegendBox.Get();
    // The first activity in the list is the one that drives the box; others are not looked at
    // here.
    const SingleActivity* activity = _weaponActivityList.empty() ? nullptr : _weaponActivityList.front().get();
    // No running activity: a notice replaces the score, the reward button goes away and the box is
    // closed with its idle tint.
    if (!activity || !activity->InActivityTime) {
        SetText(lbWeaponHuntText, GetUIString(NoActivityText));
        ShowPart(lbWeaponHuntText, true);
        ShowPart(lbWeaponHuntScore, false);
        ShowPart(lbWeaponHuntScoreAdd, false);
        ShowPart(btnReward, false);
        if (box) box->SetBool("enabled", false);
        SetBoxLook(BoxLookIdle);
        Show(fxLegenBox, false);
        return;
    }
    // Impact marks an activity that is done: a text takes the place of the score, and both box
    // flags are set, which is the one combination that shows the opened look.
    if (activity->Impact) {
        SetText(lbWeaponHuntText, GetUIString(ActivityDoneText));
        ShowPart(lbWeaponHuntText, true);
        ShowPart(lbWeaponHuntScore, false);
        ShowPart(lbWeaponHuntScoreAdd, false);
        if (box) {
            box->SetBool("enabled", true);
            box->SetBool("isOpening", true);
        }
        SetBoxLook(BoxLookActive);
        Show(fxLegenBox, false);
    } else {
        ShowPart(lbWeaponHuntText, false);
        // Still in progress: the score appears as a number, and the box is enabled but closed,
        // with its effect switched on.
        SetText(lbWeaponHuntScore, std::to_string(ProgressOf(*activity)));
        ShowPart(lbWeaponHuntScore, true);
        if (box) {
            box->SetBool("enabled", true);
            box->SetBool("isOpening", false);
        }
        SetBoxLook(BoxLookActive);
        Show(fxLegenBox, true);
    }
    // Reached by a running and by a completed activity alike, since both show the weapon named by
    // Thenv2.
    if (WeaponSmallHandler* reward = btnReward.Get()) {
        reward->SetActive(true);
        reward->SetInfo(activity->Thenv2, true);
        reward->InitPressEvent();
    }
}

// The periodic update.

Task PanelLobbyLegendScreen::coPanelUpdate() {
    // Tested again after each wait, so no member is touched once the page is gone.
    engine::Ref<PanelLobbyLegendScreen> self(this);
    while (PanelLobbyLegendScreen* page = self.Get()) {
        page->HeroButtonUpdate();
        page->UpdateEnergy();
        co_yield QxWaitForSeconds(0.5f);
    }
}

// The checks go from general to specific: a moving carousel, the hero, its fitness for this mode,
// the fight type, then the state of the room. Each failed check hides the buttons or leaves them
// alone, and the later ones are not reached.
void PanelLobbyLegendScreen::HeroButtonUpdate() {
    AnimateList* groups = HeroButtonAnim.Get();
    const auto hideAll = [groups] {
        if (groups) groups->HideGroup(0);
    };
    if (Carousel().IsSwipeing()) {
        hideAll();
        return;
    }
    const SingleHero* hero = ManagerHero::Instance().GetItem(Carousel().GetCurHeroID());
    if (!hero) return;
    const std::vector<ISideMenuEntry*> entries = LevelEntries();
    const std::vector<engine::Transform*> backs = LevelBacks();
    const int level = ClientPrefs::weaponHuntLevel();
    // The buttons are hidden on each pass, but the rows slide out only on the pass that first sees
    // the unfit hero; _isHeroDisable remembers that this was done.
    if (!hero->isEnablePVE()) {
        hideAll();
        if (!_isHeroDisable) {
            _isHeroDisable = true;
            SubSceneHome::PlayOutBtnAnim(entries, Indicator(), backs, level);
        }
        return;
    }
    // The counterpart for a fit hero: the rows return once, with the indicator on the stored
    // level.
    if (_isHeroDisable) {
        SubSceneHome::PlayResetBtnAnim(entries, backs, level, 0, 2.0f);
        SubSceneHome::SetIndicator(Indicator(), level, true, 0);
        _isHeroDisable = false;
    }
    ManagerMatch& match = Match();
    if (match.FightType() != ManagerMatch::FIGHT_FRIEND_WEAPON) {
        hideAll();
        return;
    }
    // The room is full when the player count equals the maximum: with a maximum of 2, one player
    // waiting alone does not get the start button.
    if (match.Self() && static_cast<int>(match.PlayerList().size()) == match.MaxPlayerNum()) {
        // Two locks are checked: the player's own lock recorded in the match, and the carousel
        // lock that OnStart sets at once, which covers the time until the match record follows.
        if (match.Self()->isLock || Carousel().isLockHero) hideAll();
        else if (groups) groups->ShowGroupOnly(StartGroup);
        Show(btnExit, true);
        Show(btnHero, true);
    } else if (match.isBattleState()) {
        // In battle state with the room not full, start, exit and hero buttons are all hidden.
        // Outside battle state the buttons keep their last look.
        hideAll();
        Show(btnExit, false);
        Show(btnHero, false);
    }
}

void PanelLobbyLegendScreen::UpdateEnergy() {
    PlayerGlobal* player = PlayerGlobal::Instance();
    if (!player) return;
    const int energy = player->Energy();
    // The loop calls this twice a second, so equal energy returns before any text is built.
    if (energy == _targetEnergy) return;
    _targetEnergy = energy;
    // The label shows both numbers and the gauge their ratio: 45 of 60 gives 0.75.
    const int max = player->MaxEnergy();
    SetText(lbPlayerEnergy, fmt::format("{}/{}", energy, max));
    // No maximum yet (below 1): an empty gauge, not a division by zero.
    if (UIEnergyWater* gauge = uiEnergyWater.Get())
        gauge->SetValue(max >= 1 ? static_cast<float>(energy) / static_cast<float>(max) : 0.0f);
}

// Choosing a group and the help.

void PanelLobbyLegendScreen::OnWeaponHuntLevelCmd(int index) {
    // Rows past the open groups have nothing to choose, so a click with such an index is ignored.
    if (index < 0 || index >= static_cast<int>(_weaopnOpenGroupList.size())) return;
    // The index is stored before the redraw is requested, because ChooseGroup reads it back and
    // would otherwise return to the earlier group.
    ClientPrefs::SetWeaponHuntLevel(index);
    _selectLegendGroup = _weaopnOpenGroupList[static_cast<std::size_t>(index)];
    LayRowsOut(index);
    MarkUIDirty();
}

void PanelLobbyLegendScreen::OnWeaponHuntInfoPage() {
    const SingleStage* stage = StageManager::Instance().GetItem(_selectLegentStage);
    if (!stage) {
        Log::Warn("stageInfo {0} = NULL!!", _selectLegentStage);
        return;
    }
    InfoPageHandler* info = infoPage.Get();
    if (!info) return;
    // Five empty pages are prepared, so the help still opens with its reward when the stage has
    // too few texts.
    std::vector<InfoPageHandler::Info> pages(5);
    // The fifth text is at index 4, so at least five entries are needed.
    if (stage->Description.size() > 4) {
        // The ids are listed because the last one does not continue the run of the first four.
        const int titles[5] = {50, 51, 52, 53, LastHelpTitle};
        for (std::size_t i = 0; i < 5; ++i) pages[i] = {GetUIString(titles[i]), GetUIString(stage->Description[i])};
    } else {
        Log::Warn("stageInfo Descriptio is too SMALL!!");
    }
    const WeaponSmallHandler* reward = btnReward.Get();
    // The weapon shown is the one the reward button currently holds, or id 0 if the template has
    // no such button.
    std::vector<InfoPageHandler::Reward> rewards{
        {1, WeaponRewardType, reward ? reward->GetWeaponID() : 0, 1, glm::vec2(0.0f, -100.0f), 1.0f, true}};
    // Takes the heading from the label on the page, so the help carries the same title the player
    // sees; without the label it is blank.
    const engine::UILabel* title = WeaponHuntTitle.Get();
    info->SetInfo(title ? title->Text() : std::string(), std::move(pages), &rewards, nullptr);
    info->Show();
}

void PanelLobbyLegendScreen::onPanelTutorial(const std::vector<int>& parm) {
    // Reacts to a first parameter of 1 and ignores an empty list or any other value.
    if (parm.empty() || parm[0] != 1) return;
    PanelManager& panels = *PanelManager::Instance();
    // Keeps a repeated tutorial call from opening the weapon panel a second time.
    if (panels.PanelIsActive(ShowWeaponPram::PanelName)) return;
    for (const auto& activity : ManagerActivity::Instance().GetListPostType(WeaponHuntPost)) {
        // Activities without a weapon are passed over, and the first one that has a weapon opens
        // the panel and ends the search. Whether that activity is currently running is not
        // considered here.
        if (!activity || activity->Thenv2 < 1) continue;
        ShowWeaponPram pram;
        pram.ItemId = activity->Thenv2;
        pram.ItemType = eShowItemType::WEAPON;
        pram.ShowType = eShowType::INFO;
        pram.count = 1;
        panels.SetPanelActive(ShowWeaponPram::PanelName, true, pram);
        return;
    }
}

// The friend picker and the invitation.

void PanelLobbyLegendScreen::showPopFriend() {
    // Opening fills the list anew and replaces the ids kept from the previous opening.
    pickerIds_ = friend_room::OpenPicker(InviteFriendsv.Get(), lbNoFriend.Get(), PopFriendPage.Get(), InviteBit);
}

void PanelLobbyLegendScreen::hidePopFriend() { Show(PopFriendPage, false); }

// Sends the invitation and, on code 0, moves the lobby into friend mode. Checks that can refuse
// come before the picker is closed or the fight type is changed, so a refused invitation leaves
// the page as it was.
Task PanelLobbyLegendScreen::coRequestBattleInvite(std::uint32_t playerId) {
    engine::Ref<PanelLobbyLegendScreen> self(this);
    if (friend_room::InviteBlocked()) co_return;
    ManagerMatch& match = Match();
    // One local copy serves both the energy check and the request, so the stage that was checked
    // is the stage that is sent.
    const int stageID = _selectLegentStage;
    const SingleStage* stage = StageManager::Instance().GetItem(stageID);
    if (!stage || PlayerGlobal::Instance()->Energy() < stage->CostAP) {
        // Short of energy (or without the stage) the hunt cannot start: the
        // box says so, and no invitation goes out.
        co_yield MsgboxCase::Instance().coEnergyNotEnough();
        co_return;
    }
    if (PanelLobbyLegendScreen* page = self.Get()) Show(page->PopFriendPage, false);
    // Set before the reply is known; a refusal code sets it back to the weapon hunt below.
    match.FightType(ManagerMatch::FIGHT_FRIEND_WEAPON);
    auto request = std::make_shared<FlashAsyncRequest>(InviteRequest);
    // The field order is part of the message: one byte for the fight type, then the stage and the
    // player id with four bytes each. It must not be rearranged on this side alone.
    request->WriteUInt8(static_cast<std::uint8_t>(ManagerMatch::FIGHT_FRIEND_WEAPON));
    request->WriteInt32(stageID);
    request->WriteInt32(static_cast<std::int32_t>(playerId));
    co_yield RoutinePtr(request);
    const auto& reply = request->response();
    if (!reply) co_return;
    const int code = reply->ReadAnswerCode();
    if (code == 0) {
        // The reply may arrive after the page is gone, so its lists are cleared through the
        // reference, while the lobby-wide steps after it run regardless.
        if (PanelLobbyLegendScreen* page = self.Get()) {
            page->_selectHeroList.clear();
            page->_selectHeroSkinList.clear();
        }
        SceneServices::Global().RequestMsgbox_Warning(Center(InviteSentWarning), -1);
        // From here on IsLegendMode holds, so OnStart and OnLeave begin to respond and redraws
        // hide the level rows and the energy cost.
        SubSceneHome::SetLobbyShowType(LobbyType::Legend_Friend);
        // OnCancel refuses to leave the room until this time has run out.
        MatchTimer.Start(GuardSeconds);
        friend_room::MarkFriendPanel();
        co_return;
    }
    Match().FightType(ManagerMatch::FIGHT_WEAPON_HUNT);
    // Codes 1 to 3 tell the player why; code 4 is only logged, as energy was already checked
    // before sending. Any other code passes without a message.
    switch (code) {
    case 1: SceneServices::Global().RequestMsgbox_Warning(GameData::GetCommonString(61), -1); break;
    case 2: SceneServices::Global().RequestMsgbox_Warning(GameData::GetCommonString(54), -1); break;
    case 3: SceneServices::Global().RequestMsgbox_Warning(GameData::GetCommonString(24), -1); break;
    case 4: Log::Error("energy not enough"); break;
    default: break;
    }
}

// The lock, the cancel and the leave.

void PanelLobbyLegendScreen::OnStart() {
    // Starting needs a friend room, and a second click while the worker is busy is ignored.
    if (Busy() || !IsLegendMode()) return;
    Show(btnHero, false);
    // Locks the carousel at once, before the reply, so the hero sent is the hero that stays on
    // show. The coroutine lifts the lock again if the choice is not accepted.
    Carousel().isLockHero = true;
    Match().FightType(ManagerMatch::FIGHT_FRIEND_WEAPON);
    GetWorker() + RoutinePtr(coReplyBattleInvite());
}

Task PanelLobbyLegendScreen::coReplyBattleInvite() {
    engine::Ref<PanelLobbyLegendScreen> self(this);
    ManagerMatch& match = Match();
    // In battle state the hero can be sent only during MAP_STATE_CHAR; outside battle state this
    // part of the test does not stop it. A blocked network stops it in either case.
    if ((match.isBattleState() && match.MapState() != ManagerMatch::MAP_STATE_CHAR) ||
        NetManager::Instance().IsBlocking()) {
        // Nothing was sent: the carousel and the hero button come back.
        ReleaseLock();
        if (PanelLobbyLegendScreen* page = self.Get()) Show(page->btnHero, true);
        co_return;
    }
    const int heroID = Carousel().GetCurHeroID();
    const int skinIndex = Carousel().GetCurSkinIndex();
    // A clash with the partner's hero is caught here without a request; code 2 below reports one
    // found by the other side.
    if (friend_room::PartnerClash(heroID)) {
        ReleaseLock();
        co_return;
    }
    auto request = friend_room::LockRequest(heroID, skinIndex);
    co_yield RoutinePtr(request);
    const auto& reply = request->response();
    if (!reply) {
        ReleaseLock();
        friend_room::ReportNoReply();
        co_return;
    }
    const int code = reply->ReadAnswerCode();
    // Accepted: the carousel stays locked on purpose, and HeroButtonUpdate keeps the start button
    // hidden because of it.
    if (code == 0) co_return;
    ReleaseLock();
    if (code == 2) SceneServices::Global().RequestMsgbox_Confirm(GameData::GetCommonString(PartnerClashCommon), "");
}

void PanelLobbyLegendScreen::OnCancel() {
    // Without a running room there is nothing to give up, so the page simply returns to the home
    // scene.
    if (!Match().isBattleState()) {
        SwitchSubScene(SceneNameDefine::SUB_SCENE_HOME);
        PanelFrame::BackHomeMode();
        return;
    }
    // Shortly after an invitation the cancel is turned down, with the same notice that followed
    // the sending.
    if (!MatchTimer.IsTimeUp()) {
        SceneServices::Global().RequestMsgbox_Warning(Center(InviteSentWarning), -1);
        return;
    }
    GetWorker() + RoutinePtr(coLeave(true));
}

void PanelLobbyLegendScreen::OnLeave() {
    // Outside friend mode the exit button does nothing.
    if (IsLegendMode()) GetWorker() + RoutinePtr(coLeave(false));
}

// The leaving itself is done by friend_room; the callback adds this page's part. Leaving by the
// exit button also marks the friend panel, which a cancel does not.
Task PanelLobbyLegendScreen::coLeave(bool fromCancel) {
    auto left = [this, fromCancel] {
        ReleaseLock();
        if (!fromCancel) friend_room::MarkFriendPanel();
    };
    RoutinePtr leave(friend_room::coLeave(std::move(left)));
    co_yield leave;
}

void PanelLobbyLegendScreen::OnBattle_Hero() { SwitchSubScene(SceneNameDefine::SUB_SCENE_HERO); }

// The reward box.

void LegendBoxAnimator::SetBool(const std::string& name, bool value) {
    // The names are matched exactly, and an unknown one returns before anything is redrawn.
    if (name == "enabled") enabled_ = value;
    else if (name == "isOpening") opening_ = value;
    else return;
    Apply();
}

// An unknown name reads as false, the same as a flag that is off.
bool LegendBoxAnimator::GetBool(const std::string& name) const {
    if (name == "enabled") return enabled_;
    if (name == "isOpening") return opening_;
    return false;
}

void LegendBoxAnimator::Apply() {
    // The opened look needs both flags. An opening flag left over from an earlier activity
    // therefore shows a closed box as soon as enabled is false.
    const bool open = enabled_ && opening_;
    if (engine::GameObject* closed = closedLook.Get()) closed->SetActive(!open);
    if (engine::GameObject* opened = openedLook.Get()) opened->SetActive(open);
}

} // namespace game
