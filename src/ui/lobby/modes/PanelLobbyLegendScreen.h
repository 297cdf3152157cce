#pragma once

#include "core/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "scenes/ISideMenuEntry.h"
#include "panels/WidgetNeighbours.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class Transform;
class UILabel;
class UISprite;
class UIWidget;
} // namespace engine

namespace game {

class AnimateList;
class HeroBigHandler;
class InfoPageHandler;
class LegendBoxAnimator;
class MenuHandler;
class QxScrollView;
class SingleActivity;
class UIEnergyWater;
class WeaponSmallHandler;

// The lobby's legend room, "Panel_lobby_Legend", the page of the lobby mode
// Legend_Friend: a weapon-hunt stage played by two. It shows the room's
// stage with its cost and help, the running weapon-hunt activity with its
// progress and reward weapon, the energy and the partner once one is in the
// room. From it the player invites a friend (49) through the friend picker,
// locks the carousel's hero (59), cancels or leaves the room (56) or goes to
// the hero screen. The room itself lives in ManagerMatch; the battle starts
// from the server's messages once both members are locked.
class PanelLobbyLegendScreen final : public PanelLobby_Legend {
public:
    static constexpr int InviteRequest = 49;
    static constexpr int LockHeroRequest = 59;
    // The guard after an invitation, and its warning.
    static constexpr float GuardSeconds = 10.0f;
    static constexpr int InviteSentWarning = 21;
    static constexpr int NoReplyText = 40;
    static constexpr int PartnerClashCommon = 49;
    // The weapon-hunt activities' board.
    static constexpr int WeaponHuntPost = 7;
    // The friends the picker lists take weapon-hunt invitations.
    static constexpr std::uint32_t InviteBit = 8;
    // The button group of the start button.
    static constexpr int StartGroup = 5;
    // The reward box's looks (materials): while an activity runs, and not.
    static constexpr int BoxLookActive = 0;
    static constexpr int BoxLookIdle = 1;

    engine::Ref<engine::GameObject> bottomAnchor;
    engine::Ref<AnimateList> HeroButtonAnim;
    engine::Ref<engine::GameObject> btnBattleStart, btnWeaponHuntInfo, btnSelectHeroWeaponHunt, btnSelectFriendWeaponHunt,
        btnCancel, btnHero, btnExit;
    // The partner.
    engine::Ref<engine::GameObject> PlayerInfo;
    engine::Ref<engine::UILabel> lbPlayerName;
    engine::Ref<engine::UISprite> spHeroIcon, spWhoIcon;
    engine::Ref<HeroBigHandler> WeaponHuntHeroHandler;
    // The stage and its group rows.
    engine::Ref<engine::GameObject> WeaponHunt;
    engine::Ref<engine::UILabel> WeaponHuntTitle, lbWeaponHuntEnergy;
    std::vector<engine::Ref<engine::GameObject>> WeaponHuntLevel, WeaponHuntSpriteback;
    engine::Ref<engine::GameObject> groupEnergyCost, Group_Level, selectIndicator;
    std::vector<engine::Ref<MenuHandler>> btnWeaponHuntLevel;
    // The energy.
    engine::Ref<UIEnergyWater> uiEnergyWater;
    engine::Ref<engine::GameObject> btnPopEnergy;
    engine::Ref<engine::UILabel> lbPlayerEnergy;
    // The activity and its reward box.
    engine::Ref<engine::UILabel> lbWeaponHuntText, lbWeaponHuntScore, lbWeaponHuntScoreAdd;
    engine::Ref<WeaponSmallHandler> btnReward;
    engine::Ref<LegendBoxAnimator> animLegendBox;
    std::vector<engine::Ref<engine::UISprite>> smrLegenBox;
    std::vector<engine::Color> matLegenBox;
    engine::Ref<engine::GameObject> fxLegenBox;
    engine::Ref<InfoPageHandler> infoPage;
    // The friend picker.
    engine::Ref<QxScrollView> InviteFriendsv;
    engine::Ref<engine::GameObject> PopFriendPage, btnFriendBack, lbNoFriend;

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelLobbyLegendScreen>& Parts();
    std::vector<std::string> MissingParts() const override;

    void OnStart();
    Task coRequestBattleInvite(std::uint32_t playerId);
    void showPopFriend();
    void hidePopFriend();
    void OnCancel();
    void OnLeave();
    void OnBattle_Hero();
    void OnWeaponHuntLevelCmd(int index);
    void OnWeaponHuntInfoPage();
    void HeroButtonUpdate();
    void UpdateEnergy();
    void onPanelTutorial(const std::vector<int>& parm) override;

    // The progress an activity shows: a rounded percentage of its goal, or
    // the bare count for an activity without one.
    static int ProgressOf(const SingleActivity& activity);
    // The player ids the picker shows now, in row order.
    const std::vector<std::uint32_t>& PickerIds() const { return pickerIds_; }
    int SelectedStage() const { return _selectLegentStage; }
    int SelectedGroup() const { return _selectLegendGroup; }
    const std::vector<int>& OpenGroups() const { return _weaopnOpenGroupList; }
    bool IsHeroDisable() const { return _isHeroDisable; }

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
    Task coReplyBattleInvite();
    Task coLeave(bool fromCancel);
    void ChooseGroup();
    void DrawLevelRows();
    void DrawPartner();
    void UpdateWeaponHuntStage();
    void SetBoxLook(int look);
    void LayRowsOut(int index);
    std::vector<ISideMenuEntry*> LevelEntries() const;
    std::vector<engine::Transform*> LevelBacks() const;
    engine::Transform* Indicator() const;
    void ReleaseLock();
    bool Busy();

    std::vector<std::shared_ptr<SingleActivity>> _weaponActivityList;
    int _selectLegentStage = 0;
    int _selectLegendGroup = 0;
    std::vector<int> _weaopnOpenGroupList;
    std::vector<int> _selectHeroList, _selectHeroSkinList;
    int _targetEnergy = -1;
    bool _isHeroDisable = false;
    std::vector<std::uint32_t> pickerIds_;
};

// The legend room's reward box: an animator of two bool parameters,
// "enabled" (an activity runs) and "isOpening" (its reward is won), that
// shows the box's closed or opened look.
class LegendBoxAnimator : public engine::Component {
public:
    engine::Ref<engine::GameObject> closedLook, openedLook;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

private:
    void Apply();

    bool enabled_ = false;
    bool opening_ = false;
};

} // namespace game
