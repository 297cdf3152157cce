#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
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
class AudioClip;
class GameObject;
class Transform;
class UILabel;
} // namespace engine

namespace game {

class AnimateList;
class ButtonHandler;
class HeroBigHandler;
class InfoPageHandler;
class MenuHandler;
class QxScrollView;
class SinglePlayer;

// The lobby's PvP match room, "Panel_lobby_Match", the page of the lobby
// modes Match and Match_Friend beside the carousel, whose centred hero every
// request uses: a ladder or free search (57), a battle against the computer
// at three levels, a friend invited to a duel or a 2v2 team (55, 63) from
// the friend picker, and in the friend room the hero's lock (59) and the
// leave (56). The match itself lives in ManagerMatch; the room sends and
// redraws from it.
class PanelLobbyMatchScreen final : public PanelLobby_Match {
public:
    static constexpr int SearchRequest = 57;
    static constexpr int DuelInviteRequest = 55;
    static constexpr int TeamInviteRequest = 63;
    static constexpr int LockHeroRequest = 59;
    // The guard after an invitation, and the warning's display time.
    static constexpr float GuardSeconds = 10.0f;
    static constexpr int InviteSentWarning = 21;
    static constexpr int NoReplyText = 40;
    static constexpr int LockRefusedText = 48;
    static constexpr int PartnerClashCommon = 49;
    static constexpr int WeaponPageQuestion = 55;
    static constexpr int WeaponPageTutorial = 172;
    // The captions and help pages it shows (the lobby section; the server
    // list's heading is the login section's).
    static constexpr int HelpTitleString = 1;
    static constexpr int FriendMatchString = 5;
    static constexpr int FightString = 6;
    static constexpr int ReadyString = 7;
    static constexpr int StartString = 8;
    static constexpr int LadderString = 9;
    static constexpr int CancelString = 19;
    static constexpr int PlatformFriendsString = 22;
    static constexpr int Ladder1v1String = 26;
    static constexpr int Free1v1String = 27;
    static constexpr int Ladder2v2String = 28;
    static constexpr int Free2v2String = 29;
    static constexpr int HelpModesString = 50;
    static constexpr int HelpStarsString = 51;
    static constexpr int HelpRewardsString = 52;
    static constexpr int HelpModesText = 76;
    static constexpr int HelpStarsText = 77;
    static constexpr int HelpRewardsText = 78;
    static constexpr int VersusAIString = 98;
    static constexpr int ServerString = 4; // PANEL_LOGIN
    // The computer levels' stages, fought as fight type 16.
    static constexpr int AIStages[3] = {17001, 17501, 18001};
    // The map of a friend idle in the lobby.
    static constexpr int IdleMap = 51;

    engine::Ref<engine::GameObject> PlayerInfo, EnemyInfo, PartnerInfo;
    engine::Ref<engine::UILabel> lbEnemy1, lbEnemy2, lbPartner;
    engine::Ref<HeroBigHandler> PartnerHero;
    engine::Ref<engine::GameObject> topAnchor;
    engine::Ref<engine::UILabel> MatchTitle;
    engine::Ref<QxScrollView> InviteFriendsv;
    engine::Ref<engine::GameObject> PopFriendPage, btnFriendBack, lbNoFriend;
    engine::Ref<engine::GameObject> btnBattleReady, btnFreeStart, btRankStart, bt1v1AIStart, btnFriendPvp, btnPvpReward,
        btnCancel, btnExit, btnInfoPage;
    engine::Ref<engine::UILabel> lbPvpRewardNotice;
    engine::Ref<engine::GameObject> gpPvpRewardOpen, gpPvpRewardClose;
    engine::Ref<engine::GameObject> bottomAnchor;
    engine::Ref<AnimateList> HeroButtonAnim;
    engine::Ref<engine::GameObject> AILevelGroup;
    std::vector<engine::Ref<engine::GameObject>> AISpriteback;
    std::vector<engine::Ref<MenuHandler>> btnAILevel;
    engine::Ref<engine::GameObject> AIselectIndicator;
    engine::Ref<engine::GameObject> chestRewardRoot;
    std::shared_ptr<engine::AudioClip> audioBtnSmall, audioLadderStart;
    engine::Ref<InfoPageHandler> infoPage;

    int AI_1v1_hard = 0;

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelLobbyMatchScreen>& Parts();
    std::vector<std::string> MissingParts() const override;

    Task coRequestBattle(int heroID, int skinIndex, int fightType);
    void OnBattleStart();
    Task coLockHero();
    Task coInviteFriend(std::uint32_t playerid);
    void showPopFriend();
    void hidePopFriend();
    void OnFriendCancel();
    void OnLeave();
    Task On1v1AIStart();
    void OnOnClick1V1AILevelCmd(int index);
    void OnPvpReward();
    void OnClickInfoPage();
    void HeroButtonUpdate();
    void AutoStartUpdate();
    void onPanelTutorial(const std::vector<int>& parm) override;

    // The invite bit a friend needs for the fight type (0: none qualifies).
    static std::uint32_t InviteBitOf(int fightType);
    // The friends the picker lists for the bit: online ones that accept it,
    // those idle in the lobby first, each group in the friend list's order.
    static std::vector<std::shared_ptr<SinglePlayer>> PickerList(
        const std::vector<std::shared_ptr<SinglePlayer>>& friends, std::uint32_t bit);
    // The player ids the picker shows now, in row order.
    const std::vector<std::uint32_t>& PickerIds() const { return pickerIds_; }
    int ShownFightType() const { return _fightType; }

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
    Task coLeave();
    Task coSetChestReward();
    void UpdateMatchTitle();
    void DrawMembers();
    std::vector<ISideMenuEntry*> LevelEntries() const;
    std::vector<engine::Transform*> LevelBacks() const;
    static void isLockHero(bool value);
    bool Busy();

    int _fightType = -1;
    bool partnerShown_ = false;
    std::vector<std::uint32_t> pickerIds_;
};

} // namespace game
