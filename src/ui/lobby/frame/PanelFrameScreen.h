#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/MsgboxAck.h"
#include "panels/WidgetNeighbours.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class Animator;
class GameObject;
class ParticleSystem;
class UILabel;
class UISprite;
class UITexture;
} // namespace engine

namespace game {

class AnimateList;
class FlowwriterEffect;
class IRewardItemHandler;
class QXTimeCost;
class QXUIPlaysound;
class SingleInvite;
class UIEnergyWater;
class WyVipMark;

// The frame around every lobby page, "Panel_frame": the top banner with the
// player's name, level, experience, gold, diamonds, energy gauge, rank
// symbol, ping meter and notices marquee, and the bottom bar of eight page
// buttons that switch the lobby's sub scenes. It stays loaded while the
// pages come and go and redraws from the class-wide state they set.
//
// It also carries the battle invitations (a button that flies in over the
// bottom bar, answered through the server), the guild invitation, the
// legend button's match countdown and cancel, the energy purchase, the VIP
// page, and the guide tip: a sign that drops from the top banner with the
// current guide activity and opens the mission list.
class PanelFrameScreen final : public PanelFrame {
public:
    // One rank grade's symbol.
    struct aGroupSymbol {
        engine::Ref<engine::UISprite> spRank;
        engine::Ref<engine::UISprite> spRankLight;
        engine::Ref<engine::UITexture> texRankfx;
    };

    // One level's group of the VIP page.
    struct aGroupVIPInfo {
        engine::Ref<engine::GameObject> gpSelf;
        engine::Ref<engine::UILabel> lbVIPTitle, lbVIPName;
        engine::Ref<engine::UISprite> spVIPIcon;
        std::vector<engine::Ref<engine::UILabel>> lbVIPComment;
    };
    // The VIP page's titles of the current and the next level's group.
    struct VipTitles {
        std::string current;
        std::optional<std::string> next;
    };

    // Captions of the page buttons: section PANEL_FRAME but button 4 (mail).
    static constexpr int PageButtonCount = 8;
    static constexpr int RankGroupCount = 6;
    // The mail button's caption (the lobby's section), and the guild
    // legend's days left and its box's "Ready now" (the guild's section).
    static constexpr int MailString = 15;
    static constexpr int LegendDaysString = 107;
    static constexpr int LegendBoxReadyString = 47;
    static constexpr float PingLimitMs = 3000.0f;
    static constexpr float UpdateSeconds = 0.1f;
    // Where the invitation button settles: x, and above the bottom anchor.
    static constexpr float InviteRestX = 180.0f;
    static constexpr float InviteRestAboveBottom = 70.0f;
    // The guide tip box's heights (local y): up out of sight, hanging after
    // a redraw's drop, pulled down by a press; and the switch's slide.
    static constexpr float TipBoxUpY = -32.0f;
    static constexpr float TipBoxHangY = -256.0f;
    static constexpr float TipBoxPulledY = -289.0f;
    static constexpr float TipDropSeconds = 0.15f;
    static constexpr float TipSwitchY = 150.0f;
    static constexpr float TipSwitchSeconds = 1.0f;
    static constexpr float TipFirstCheckSeconds = 0.1f;
    static constexpr float TipCheckSeconds = 0.5f;

    // Top banner.
    engine::Ref<engine::GameObject> BannerTop_anchor, BannerTop;
    engine::Ref<engine::UILabel> lbPlayerName;
    // The game-hall VIP badge before the name; may be absent.
    engine::Ref<WyVipMark> gpWyVip;
    engine::Ref<engine::GameObject> btnPlayerName, btnPlayerInfo;
    engine::Ref<engine::UILabel> lbGold, lbDiamond;
    engine::Ref<engine::GameObject> btnShopCash;
    engine::Ref<engine::UILabel> lbLv;
    engine::Ref<engine::UISprite> spExp;
    engine::Ref<engine::GameObject> btnShowExp;
    engine::Ref<engine::UILabel> lbEnergy;
    engine::Ref<UIEnergyWater> uiEnergyWater;
    engine::Ref<engine::UITexture> uiEnergyFullGlow;
    engine::Ref<engine::GameObject> btnPopEnergy, btnConfig;
    std::vector<aGroupSymbol> fxSymbol;
    engine::Ref<engine::GameObject> spPing;
    std::vector<engine::Ref<engine::UISprite>> spPings;
    engine::Ref<engine::GameObject> spPingX;
    engine::Ref<engine::GameObject> runHorseLight;
    engine::Ref<FlowwriterEffect> flowwriter;
    engine::Ref<engine::GameObject> BtnVip;
    engine::Ref<AnimateList> FrameAnim;
    engine::Ref<QXUIPlaysound> seFriendPK, seTipBoxShow, seTipBoxHide;
    // Bottom bar.
    engine::Ref<engine::GameObject> BannerBtm_anchor, BannerBottom;
    std::vector<engine::Ref<engine::GameObject>> btnCmd;
    std::vector<engine::Ref<engine::GameObject>> btnCmdTween;
    std::vector<engine::Ref<engine::GameObject>> btnCmdTweenReferencePos;
    engine::Ref<engine::UILabel> lbMail, lbFriendNotice, lbShopNotice, lbGuildNotice;
    engine::Ref<engine::GameObject> spotGuild;
    engine::Ref<engine::GameObject> btnGuildLegend, btnEnergy;
    engine::Ref<engine::UILabel> lbTime;
    engine::Ref<engine::GameObject> boxClose, boxOpen;
    engine::Ref<engine::UILabel> lbLegendNotice;
    engine::Ref<engine::GameObject> statElec, statElecCenter, statElecMover;
    engine::Ref<engine::GameObject> btnInvite, spInvite;
    engine::Ref<engine::UILabel> lbInvite;
    // The VIP page (hidden when the frame is made; nothing in the frame shows it).
    engine::Ref<engine::GameObject> PageVip;
    std::vector<aGroupVIPInfo> gpVipInfo;
    engine::Ref<engine::UILabel> lbVipDay;
    engine::Ref<engine::UISprite> spVipIcon;
    engine::Ref<engine::GameObject> fxVipLvUp;
    engine::Ref<engine::UISprite> spVipLvUpIconBefore, spVipLvUpIconAfter;
    // The guide tip box: its animator ("shake", and the "isVisible" switch)
    // on the box that drops, the part that slides when the tip is switched,
    // the switch and the ropes, the title, the reward card, the particles of
    // a drop and the effect of the run's first drop.
    engine::Ref<engine::Animator> tipBox;
    engine::Ref<engine::GameObject> transTipMove, btnTipSwitch;
    std::vector<engine::Ref<engine::GameObject>> btnTipRope;
    engine::Ref<engine::UILabel> lbPanelTipLabel;
    engine::Ref<IRewardItemHandler> rhRewardItem;
    std::vector<engine::Ref<engine::ParticleSystem>> psTipMoveDown;
    engine::Ref<engine::GameObject> fxTipBoxDown;

    int displayDiamond() const override { return _displayDiamond; }
    void UpdateDiamond(int value) override;
    bool IsGuideTitleActive() const override { return _isGiudeTitleActive; }
    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelFrameScreen>& Parts();
    std::vector<std::string> MissingParts() const override;

    // A page button pressed: its parameter is the frame mode it selects.
    void onFrameBtn(int parameter);
    void onShopCash();
    void onPlayerInfo();
    void onConfig();
    void OnLottery();
    void OnGetReward();
    void OnShowDailyBonus();
    void OnFriend();
    Task coPopExp();

    // Battle invitations (PanelFrameInvites.cpp). The settings' bit of a
    // fight type; none for a type that is always shown.
    static std::optional<std::uint32_t> InviteBitOf(int fightType);
    // Shows the next queued invitation and waits for its end.
    Task coCheckInvite();
    // The invitation button: the box, then the answer.
    Task coOnInvite();
    Task OnInviteEvent(MsgboxAck answer);
    Task coReplyBattleInvite(std::shared_ptr<SingleInvite> invite);
    // Request 58 for any type but 2 and 3; the confirmation shows only for
    // the player's own refusal that the server answered.
    Task coRejectBattleInvite(std::shared_ptr<SingleInvite> invite, bool playerRefused);
    // The frame's close: the current and every queued invitation refused.
    void RejectAllInvites();
    Task coGuildInvite();
    void OnGuildInviteEvent(MsgboxAck answer);
    // The legend button's caption (every 0.1 s), its press and the cancel (56).
    void ChatButtonUpdate();
    Task GoGuildLegend();
    Task coCancelBattle();
    // The energy purchase, the message-box case's flow (the energy gauge starts it).
    Task showPopEnergy();
    // The VIP page and badge (PanelFrameVip.cpp), at each redraw.
    void UpdateVIPInfo();
    // The titles of level V's page; none for a level outside 0 to 6.
    static std::optional<VipTitles> VipTitlesOf(int level);
    // The guide tip (PanelFrameTip.cpp): the check (0.1 s after the start,
    // then every 0.5 s) puts the tip up while the lobby home shows in the
    // home mode with a guide activity, and down otherwise.
    void CheckPanelTip();
    // The switch button and the ropes: the player's own on and off.
    void switchPanelTip();
    // The title pressed (and tutorial code 6): the box moves, the mission
    // list opens on the activity's board.
    void OnTip();
    // At each redraw once the entrance is done: the box drops, snaps up or
    // stays, and shows the activity.
    void UpdatePanelTip();

    void UpdateEnergy();
    void UpdatePing();
    void UpdateGuildEnergy();
    // Ping quality 0 to 1 of a ping time in ms.
    static float PingQuality(int pingMs);
    // The energy label's text: "E/M", and the next point's countdown on a
    // second line while E < M.
    static std::string EnergyText(int energy, int maxEnergy, const PlayerGlobal::MinAndSec& next);

    // For tests: what the frame has shown.
    int DisplayMoney() const { return _displayMoney; }
    float DisplayExp() const { return _displayExp; }
    bool IsPingReady() const { return isPingReady; }
    bool IsPanelInReady() const { return isPanelInReady; }
    int EnergyLabelWrites() const { return energyLabelWrites_; }
    bool IsTipReady() const { return isTipReady; }
    bool IsPanelTipOn() const { return _isPaneltip; }
    const std::shared_ptr<SingleActivity>& PanelTipActivity() const { return _PanelTipAct; }

    void onPanelTutorial(const std::vector<int>& parm) override;
    void onPanelWaitTutorial(const std::vector<int>& parm) override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void ShowBannerTop() override;
    void ShowBannerBottom() override;
    void HideInviteButton() override;
    void SetPanelTip(bool show, std::shared_ptr<SingleActivity> activity) override;

private:
    void Switch(const char* subScene, std::any value = {}, bool remember = true);
    // The function is unlocked; else its comment shows in a confirm box.
    static bool Unlocked(int functionId);
    void UpdateBtn();
    void UpdateNotice();
    void UpdatePlayerInfo();
    void UpdateExp();
    void UpdateRankSymbol();
    void UpdateBannerTop();
    void UpdateBannerBottom();
    void SetStaticElectricityEffect();
    void PanelIn();
    static QXTimeCost& LegendMatchTimer();
    void PulseCaption(engine::GameObject* button);
    void SetDisplayMoney(int value);
    void SetDisplayDiamond(int value);
    Task coPanelUpdate();
    Task coShowInvite();
    Task coVipLevelUp(int level);
    Task coCheckPanelTip();
    // The box moves to a height: the title shows at the end and, with the
    // tip switched on, the box shakes, its sound plays when due, its
    // particles play and, the first time in the run, the drop effect.
    void DropTipBox(float y);

    bool _isOnFrame = false;
    bool isLegendSpread = false;
    int _displayDiamond = 0;
    int _displayMoney = 0;
    float _displayExp = 0.0f;
    int _energyDiff = INT_MIN;
    int lastEnergy = -1;
    int lastMaxEnergy = -1;
    PlayerGlobal::MinAndSec lastMinAndSec{-1, -1};
    bool _isGiudeTitleActive = false;
    bool isPingReady = false;
    bool isTipReady = false;
    bool isPanelInReady = false;
    float lastPingPercent = 1.0f;
    int energyLabelWrites_ = 0;
    // An invitation is on show (its task runs beside the periodic update).
    bool inviteShowing_ = false;
    // The guide tip.
    std::shared_ptr<SingleActivity> _PanelTipAct;
    bool _isPaneltip = true;
    bool _isAnimting = false;
    bool _IsOnTip = false;
    std::string _nowGuideTitle;
    bool _needTipBoxSound = true;
};

} // namespace game
