#pragma once

#include "player/social/ManagerFriend.h"
#include "player/social/SinglePlayer.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace game {

// What the handlers call on screens that the lobby's screen subsystems
// build. A screen takes a call by deriving from the interface; the handler
// finds it by its panel name, and a screen that is not loaded gets nothing.

// The value "Panel_chat" opens with: the friend whose conversation is meant
// and the line that has just arrived; without a line it only opens the
// conversation. Openers make a new one for each opening.
struct ShowChatParam {
    std::shared_ptr<SinglePlayer> p;
    std::optional<Dialouge> newDia;
};

// "Panel_Rename": the answer to a rename request.
class IRenameScreen {
public:
    virtual ~IRenameScreen() = default;
    virtual void onRenameCallback(std::int32_t value) = 0;
};

// The guild screen's page ("Panel_guild"), kept here so that it outlives
// the screen: the guild messages switch it, the guild screen shows it.
struct GuildScreenPage {
    enum eGuildMode { GuildList = 1, Config = 2, Chat = 3, MemberList = 4, Status = 5 };
    static inline int page = GuildList;
    // The guild list shows search results rather than the browsable list.
    static inline bool search = false;
    // The page reloads its data or inputs at its next redraw.
    static inline bool init = true;
    // Search results are shown as they are; any other page reloads.
    static void Set(int mode, bool isSearch)
    {
        page = mode;
        search = isSearch;
        init = !isSearch;
    }
};

// The lobby's own operations that the handlers start: its home page's
// mode, its hero list and its item-pack page. The lobby scene installs its
// own; until then a default only logs each call.
class ILobbyServices {
public:
    // SubSceneHome::LobbyType values the handlers set.
    static constexpr int Match = 2;
    static constexpr int Match_Friend = 3;
    static constexpr int Legend_Friend = 7;
    static constexpr int PvpEventList = 11;

    virtual ~ILobbyServices() = default;
    // SubSceneHome::SetLobbyShowType with no value.
    virtual void SetLobbyShowType(int type) = 0;
    // The lobby's hero list after a rank change.
    virtual void UpdateHeroList() = 0;
    // PanelLobby::UpdateMissionList: the mission list is drawn again.
    virtual void UpdateMissionList() = 0;
    // PanelLobby::NeedUpdateHeroList: the hero list is built again.
    virtual void NeedUpdateHeroList() = 0;
    // PanelLobby::ChooseHeroID: the hero the lobby shows first.
    virtual void ChooseHeroID(std::int32_t heroID) = 0;

    // SubSceneItemPack::ShowItemPack := true: a gacha's packs wait for the
    // item-pack page, and the lobby's event queue waits while it plays.
    virtual void ShowItemPack();
    // PanelChoice::ChoiceID: the drop bundle whose choice card waits for the
    // player (0: none); the lobby's event queue opens "Panel_choice" for it.
    virtual void SetChoiceID(std::int32_t choiceID);

    static ILobbyServices& Get();
    // Null restores the default.
    static void Install(std::shared_ptr<ILobbyServices> lobby);
};

} // namespace game
