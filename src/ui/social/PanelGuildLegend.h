#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "panels/PanelBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

class GuildMemberHandler;
class IRewardItemHandler;
class InfoPageHandler;
class QxScrollView;
class SingleGuildMember;
class SingleStage;
class StageIconHandler;
class UIEnergyWater;
class WeaponCardHandler;

// The guild legend screen ("Panel_guild_Legend"): the open legend groups as
// stage buttons, the chosen group's title, boss and special reward, the
// player's energy and an info page. From it a member posts a co-op legend
// invitation to the whole guild or invites one online member, and collects
// a group's special reward once it is earned.
class PanelGuild_Legend final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_guild_Legend";
    static constexpr int LegendFight = 11;
    // The member configuration bit of players who take legend invitations.
    static constexpr std::uint32_t LegendConfigFlag = 8;
    static constexpr int GuildLegendRequest = 71;
    static constexpr int MemberInviteRequest = 49;
    static constexpr int SpecialRewardRequest = 64;
    static constexpr int WeaponReward = 3;
    static constexpr float EnergySeconds = 0.5f;
    static constexpr float InviteCountdownSeconds = 10.0f;

    std::vector<engine::Ref<StageIconHandler>> btnWeaponHuntLevel;
    engine::Ref<engine::UILabel> WeaponHuntTitle;
    engine::Ref<engine::UISprite> HeroIcon;
    engine::Ref<IRewardItemHandler> rewardItem;
    engine::Ref<WeaponCardHandler> btnReward;
    engine::Ref<engine::UILabel> lbPlayerEnergy;
    engine::Ref<UIEnergyWater> uiEnergyWater;
    engine::Ref<InfoPageHandler> infoPage;
    engine::Ref<engine::GameObject> PopFriendPage;
    engine::Ref<QxScrollView> InviteFriendsv;
    engine::Ref<engine::UILabel> lbNoFriend;
    engine::Ref<engine::GameObject> btnBattleStart, btnWeaponHuntInfo, btnSelectFriendWeaponHunt, btnFriendBack,
        btnExit, btnPopEnergy;
    // The weapon hunt alone: the chosen group's first stage with the lobby's hero.
    engine::Ref<engine::GameObject> btnHuntAlone;

    const std::vector<int>& OpenGroups() const { return _weaopnOpenGroupList; }
    int SelectedGroup() const { return _selectLegendGroup; }
    int SelectedStage() const { return _selectLegentStage; }
    // The members the invite pop-up lists, in order.
    const std::vector<std::shared_ptr<SingleGuildMember>>& InvitableMembers() const { return invitable_; }

    void OnBack();
    void OnLevelCmd(int index);
    Task coSendGuildInvite();
    // The weapon hunt alone (fight type 10): enters the chosen group's first
    // stage with the hero the lobby's carousel shows, as every stage page
    // enters its stage; no room, no invitation.
    Task coHuntAlone();
    void showPopFriend();
    void hidePopFriend();
    void OnInvitePlayer(std::uint32_t memberID);
    Task coSendMemberInvite(int group, std::uint32_t memberID);
    void OnPlayerInfo(std::uint32_t memberID);
    void OnClickSpecialReward(int stageID);
    Task coSpecialReward(int stageID);
    void OnInfoPage();
    void UpdateEnergy();

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelGuild_Legend>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override {}

private:
    // The first stage of the group, null for a group without stages.
    static const SingleStage* FirstStage(int group);
    // The checks and the request both invitations share: the group, the
    // stage's costs, the energy box, the fight type; then the request (71
    // with the text to the guild for member 0, else 49 to the member) and
    // its answer.
    Task coInvite(int group, std::uint32_t memberID);
    Task coPanelUpdate();
    Task coOpenProfile(std::shared_ptr<SingleGuildMember> member);
    void OpenProfile(const std::shared_ptr<SingleGuildMember>& member);

    std::vector<int> _weaopnOpenGroupList;
    int _selectLegendGroup = 0;
    int _selectLegentStage = 0;
    int _targetEnergy = -1;
    std::vector<std::shared_ptr<SingleGuildMember>> invitable_;
};

} // namespace game
