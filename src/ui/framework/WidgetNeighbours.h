#pragma once

#include "core/QXTimeCost.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "scenes/LobbyBackground.h"
#include "ui/framework/IRewardItemHandler.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class UILabel;
class UISprite;
}

namespace game {

// What the widgets use of the lobby, social and reward screens, as those
// screens will provide it. Until they exist these stand-ins keep the state
// and show what they are given in a label.

// The lobby frame's class-wide state.
class PanelFrame {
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
    // The top banner and the bottom bar; setting either marks "Panel_frame" dirty.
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
    static void SetInviteRejecter(std::function<void()> reject) { inviteRejecter_ = std::move(reject); }
    // The texture of a background id, by the lobby's table (the current one without an id).
    static std::string GetBackGroundName(std::optional<int> backgroundId = std::nullopt);
    // The UI scale: the larger of 1 and the first root's active height over its manual height.
    static float GetScaleAndFitFactor();

private:
    static inline bool bannerTopActive_ = true;
    static inline eFrameBottom bannerBottomMode_ = eFrameBottom::Show;
    static inline eFrameMode panelFrameMode_ = eFrameMode::Home;
    static inline eFrameMode lastPanelFrameMode_ = eFrameMode::None;
    static inline std::function<void()> inviteRejecter_;
};

// The player profile's page ("Panel_Playerinfo"), one value for the whole
// run whether or not the screen exists: the openers set it before they
// switch to "playerinfo", the help view while the profile is up, and the
// screen reads it at its next redraw. Setting it only stores the value.
class PanelPlayerInfo {
public:
    enum class ePlayerInfoMode { Rank = 1, WPCT = 2, REPLAY = 3, CLIENTREPLAY = 4 };
    static ePlayerInfoMode PlayerInfoMode() { return playerInfoMode_; }
    static void PlayerInfoMode(ePlayerInfoMode mode) { playerInfoMode_ = mode; }

private:
    static inline ePlayerInfoMode playerInfoMode_ = ePlayerInfoMode::WPCT;
};

// The lobby match page's requests to start the next battle by itself: a
// fight type (0: none) with the hero and skin to fight with. The result
// screen sets them before it returns to the lobby.
class PanelLobby_Match {
public:
    static inline int AutoNextFight = 0;
    static inline int AutoNextHero = 0;
    static inline int AutoNextSkin = 0;
    // Runs for 10 s after the player invites a friend to a match: the friend
    // list offers no invitation meanwhile.
    static inline QXTimeCost MatchTimer;
};

// The lobby legend page's invitation timer, as the match page's.
class PanelLobby_Legend {
public:
    static inline QXTimeCost MatchTimer;
};

// The reward card is `IRewardItemHandler` (ui/framework/IRewardItemHandler.h).

} // namespace game
