#pragma once

#include "core/QXTimeCost.h"
#include "core/Task.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "panels/PanelAnimate.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UILabel;
} // namespace engine

namespace game {

class FriendHandler;
class HeroBigHandler;
class QXUIPlaysound;
class QxScrollView;
class SinglePlayer;

// The lobby's friend screen ("Panel_friend"): the friends with the requests
// the player received, in the player data's order (connected first) or by
// rank score with positions; the player's own rank summary; accepting,
// refusing and deleting, friend slots, spectating and inviting a friend, the
// way to the add screen, the guild and the platform page.
class PanelFriend final : public PanelAnimate {
public:
    static constexpr const char* PanelName = "Panel_friend";
    enum class eFriendMode { Myfriend = 0, Rank = 1, Orvo = 2 };
    // The friends and guild functions.
    static constexpr int FriendFunction = 15;
    static constexpr int GuildFunction = 39;
    // The captions and questions it shows (the friends' section).
    static constexpr int FriendCountString = 4;
    static constexpr int AddFriendString = 6;
    static constexpr int DeleteString = 9;
    static constexpr int InviteToMatchString = 26;
    static constexpr int RemoveFriendQuestion = 27;
    static constexpr int CancelString = 28;
    static constexpr int BuySlotsQuestion = 32;
    static constexpr int ByRankString = 38;
    static constexpr int InOrderString = 39;

    engine::Ref<engine::GameObject> thisPanel;
    engine::Ref<engine::UILabel> lbNoMsgTip;
    engine::Ref<engine::GameObject> btnBack;
    engine::Ref<engine::GameObject> page_topAnchor;
    engine::Ref<engine::GameObject> PopTalkMessage;
    std::vector<engine::Ref<engine::GameObject>> btnClosePop;
    engine::Ref<engine::GameObject> btnOfficial;
    engine::Ref<QxScrollView> svFriendList;
    engine::Ref<FriendHandler> playerHandler;
    engine::Ref<engine::UILabel> lbFriendCount;
    engine::Ref<engine::GameObject> scrollMover;
    engine::Ref<engine::GameObject> btnFriend, btnGuild;
    engine::Ref<engine::GameObject> social, social_big5, social_cn;
    engine::Ref<engine::GameObject> btnOrvo;
    engine::Ref<engine::GameObject> page_Friend, page_Orvo;
    engine::Ref<engine::UILabel> lbPlayerName, lbMasterCount, lbRank, lbWin, lbHero, lbMinion, lbRankNum, lbSeason,
        lbLife;
    std::vector<engine::Ref<engine::GameObject>> tf1v1Rank;
    std::vector<engine::Ref<engine::GameObject>> tf1v1Stars;
    engine::Ref<HeroBigHandler> HeroBig;
    engine::Ref<engine::GameObject> btnSort;
    engine::Ref<engine::GameObject> BtnGroup;
    engine::Ref<engine::GameObject> btnAddFriend, btnDeleteFriend, btnCancel, btnRefresh;
    engine::Ref<QXUIPlaysound> seFriendPK, seFriendDel;
    // The entrance: keys (0, 0) and (1, 1).
    engine::AnimationCurve curvePanelIn{{0.0f, 0.0f}, {1.0f, 1.0f}};

    void ChangePage(eFriendMode mode, bool UpdateList);
    eFriendMode FriendMode() const { return _FriendMode; }
    bool DeleteMode() const { return isOnFriendDeleteMode; }
    // The records the list shows, in order.
    const std::vector<std::shared_ptr<SinglePlayer>>& Shown() const { return shown_; }

    void OnBack();
    void closePop();
    void GoAddfriend();
    void GoDeletefriend();
    void OnChangeSoft();
    void GoMyfriend();
    void GoGuild();
    Task GoOfficial();
    Task GoOrvofriend();
    Task onViewBattle(std::uint32_t playerID);
    Task onInviteFriend(std::uint32_t playerID);
    Task OnAgreeFriend(std::uint32_t playerID);
    Task OnRefuseFriend(std::uint32_t playerID);
    Task OnDeleteFriend(std::uint32_t playerID);
    // The recommendation refresh a template may bind: 30 s apart.
    void RequestReCommend();

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelFriend>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    void FillRow(FriendHandler& row, int index, int requests);
    void ShowSummary();
    void BindRoutine(engine::GameObject* button, std::uint32_t playerID, Task (PanelFriend::*routine)(std::uint32_t));

    eFriendMode _FriendMode = eFriendMode::Myfriend;
    bool isOnFriendDeleteMode = false;
    QXTimeCost ReCommendCD;
    std::vector<std::shared_ptr<SinglePlayer>> shown_;
};

} // namespace game
