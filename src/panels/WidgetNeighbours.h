#pragma once

#include "core/QXTimeCost.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "scenes/LobbyBackground.h"
#include "panels/IRewardItemHandler.h"
#include "panels/PanelAnimate.h"
#include "panels/PanelBase.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class UILabel;
class UISprite;
}

namespace game {

class SingleActivity;

// What the widgets use of the lobby, social and reward screens, as those
// screens will provide it. Until they exist these stand-ins keep the state
// and show what they are given in a label.

// The lobby frame ("Panel_frame"): the class-wide state that every lobby
// page sets when it is shown (the frame mode, the banner and bar, the
// background, the screen anchors), which works whether or not the frame is
// loaded, and what other screens call on the loaded frame. The lobby's
// screens bring the panel itself.
class PanelFrame : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_frame";
    enum class eFrameBottom { Show = 0, Hide = 1, ShowHeroBtn = 2 };
    // Which page button is current.
    enum class eFrameMode {
        None = 0, Home = 1, Hero = 2, Weapon = 3, Rune = 4, Mail = 5, Shop = 6,
        Friend = 7, Guild = 8, News = 9, GuildLegend = 10, GuildLegendWait = 11
    };

    // The background id the lobby shows: one state with the one the global
    // scene's background polls.
    static inline int& displaybackGround = LobbyBackground::displaybackGround;
    // The notices marquee may run (the home and player pages set it while shown).
    static inline bool isRunHorseLight = false;
    // The next tip-box update snaps the box back up (the home page sets it).
    static inline bool isHideRope = false;
    // The tip box's drop effect has played once in this run.
    static inline bool _showTipBoxFx = false;

    // The top banner and the bottom bar; setting either to a new value marks
    // "Panel_frame" dirty (and shows the banner or bar at once when it comes);
    // the same value again changes nothing.
    static bool bannerTopActive() { return bannerTopActive_; }
    static void bannerTopActive(bool active);
    static eFrameBottom bannerBottomMode() { return bannerBottomMode_; }
    static void bannerBottomMode(eFrameBottom mode);
    // The frame mode; setting it (also to the same mode) remembers the one
    // before and marks "Panel_frame" dirty.
    static eFrameMode panelFrameMode() { return panelFrameMode_; }
    static void panelFrameMode(eFrameMode mode);
    static eFrameMode lastPanelFrameMode() { return lastPanelFrameMode_; }
    // Home, with no mode remembered.
    static void BackHomeMode();
    // Clears the mode and the remembered one without a redraw; the lobby's
    // frame then finds the mode from the page shown (LobbyFrameModes).
    static void BackPreviousMode();
    // When the frame panel exists: every queued battle invitation is
    // rejected (through what the player data installs) and the invitation
    // button hidden.
    static void CloseInvite();
    // The guide tip's switch on the loaded frame (nothing without one): its
    // switch button shown or hidden, the activity kept when one is given,
    // and a redraw when asked.
    static void ShowPanelTip(bool show, std::shared_ptr<SingleActivity> activity, bool needDirty);
    static void SetInviteRejecter(std::function<void()> reject) { inviteRejecter_ = std::move(reject); }
    // The texture of a background id, by the lobby's table (the current one without an id).
    static std::string GetBackGroundName(std::optional<int> backgroundId = std::nullopt);

    // The screen's edges in the frame's local space and its top and bottom
    // in world space, as the loaded frame last measured them.
    static glm::vec3 GetTopAnchor() { return localTopAnchor_; }
    static glm::vec3 GetBottomAnchor() { return localBottomAnchor_; }
    static glm::vec3 GetWorldTopAnchor() { return worldTopAnchor_; }
    static glm::vec3 GetWorldBottomAnchor() { return worldBottomAnchor_; }
    // A local point between the anchors: x from the left to the right edge
    // by relative.x, y from the top to the bottom by relative.y, z as given.
    static glm::vec3 GetViewportPoint(const glm::vec3& relative);
    // The whole-number UI scale: the larger of 1 and the UI root's active
    // height over its manual height, in whole-number division.
    static float GetScaleAndFitFactor() { return scaleAndFitFactor_; }
    // Measures the anchors and the scale from the UI root above `frame`
    // (none found: the anchors keep their values), then the world anchors
    // through the frame's transform.
    static void SetupAnchors(engine::GameObject& frame);

    // The diamonds on display, and their count towards a value over 1 s
    // (the lottery's card pick counts them down by a price).
    virtual int displayDiamond() const = 0;
    virtual void UpdateDiamond(int value) = 0;
    // The guide tip is up.
    virtual bool IsGuideTitleActive() const = 0;
    // The home page calls it; it does nothing.
    void spriteRotate() {}

protected:
    PanelFrame() = default;
    // The loaded frame shows its banner or bar when the static state brings
    // it back, and hides its invitation button when its invitations close.
    virtual void ShowBannerTop() {}
    virtual void ShowBannerBottom() {}
    virtual void HideInviteButton() {}
    virtual void SetPanelTip(bool show, std::shared_ptr<SingleActivity> activity) {}
    // The mode before the last change, set without a redraw.
    static void SetLastMode(eFrameMode mode) { lastPanelFrameMode_ = mode; }

private:
    static PanelFrame* Loaded();

    static inline bool bannerTopActive_ = true;
    static inline eFrameBottom bannerBottomMode_ = eFrameBottom::Show;
    static inline eFrameMode panelFrameMode_ = eFrameMode::Home;
    static inline eFrameMode lastPanelFrameMode_ = eFrameMode::None;
    static inline std::function<void()> inviteRejecter_;
    static inline glm::vec3 localTopAnchor_{0.0f, 640.0f, 0.0f};
    static inline glm::vec3 localBottomAnchor_{0.0f, -640.0f, 0.0f};
    static inline glm::vec3 localLeftAnchor_{-385.0f, 0.0f, 0.0f};
    static inline glm::vec3 localRightAnchor_{385.0f, 0.0f, 0.0f};
    static inline glm::vec3 worldTopAnchor_{0.0f};
    static inline glm::vec3 worldBottomAnchor_{0.0f};
    static inline float scaleAndFitFactor_ = 1.0f;
};

// The player profile ("Panel_Playerinfo"). Its page is one value for the
// whole run whether or not the screen exists: the openers set it before they
// switch to "playerinfo", the help view while the profile is up, and the
// screen reads it at its next redraw. Setting it only stores the value. The
// social screens bring the panel itself.
class PanelPlayerInfo : public PanelAnimate {
public:
    static constexpr const char* PanelName = "Panel_Playerinfo";
    enum class ePlayerInfoMode { Rank = 1, WPCT = 2, REPLAY = 3, CLIENTREPLAY = 4 };
    static ePlayerInfoMode PlayerInfoMode() { return playerInfoMode_; }
    static void PlayerInfoMode(ePlayerInfoMode mode) { playerInfoMode_ = mode; }

protected:
    PanelPlayerInfo() = default;

private:
    static inline ePlayerInfoMode playerInfoMode_ = ePlayerInfoMode::WPCT;
};

// The lobby's PvP match room ("Panel_lobby_Match"): its class-wide state,
// which other screens read and write whether or not the room is loaded.
// The lobby's screens bring the page itself. AutoNext*: a search the room
// starts by itself, a fight type (0: none) with the hero and skin to fight
// with; the result screen sets them before it returns to the lobby.
class PanelLobby_Match : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_lobby_Match";
    // The home page returns to the match room when it next draws.
    static inline bool BackToPvpLobby = false;
    static inline int AutoNextFight = 0;
    static inline int AutoNextHero = 0;
    static inline int AutoNextSkin = 0;
    // Runs for 10 s after the player invites a friend to a match: the friend
    // list offers no invitation meanwhile.
    static inline QXTimeCost MatchTimer;

protected:
    PanelLobby_Match() = default;
};

// The lobby's legend room ("Panel_lobby_Legend"), a friend weapon hunt
// played by two: its class-wide state, which the frame and the guild screens
// read and start whether or not the page is loaded. The lobby's screens
// bring the page itself.
class PanelLobby_Legend : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_lobby_Legend";
    // Runs for 10 s after the player invites a friend to the hunt: the room
    // cannot be cancelled meanwhile.
    static inline QXTimeCost MatchTimer;

protected:
    PanelLobby_Legend() = default;
};

// The reward card is `IRewardItemHandler` (ui/framework/IRewardItemHandler.h).

} // namespace game
