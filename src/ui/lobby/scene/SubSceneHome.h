#pragma once

#include "core/Routine.h"
#include "core/Task.h"
#include "scenes/SceneBase.h"
#include "ui/lobby/scene/LobbyScreens.h"

#include <any>
#include <span>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class ISideMenuEntry;

// The lobby's "home" sub scene. It owns the lobby mode: which mode page
// shows beside the home panel, how the frame looks and which music plays.
// The mode outlives the lobby scene; each new lobby starts from the mode the
// last one left until its start page sets it.
class SubSceneHome final : public SceneBase {
public:
    enum class LobbyType {
        None = 0,
        Home = 1,
        Match = 2,
        Match_Friend = 3,
        Daily = 4,
        Adventure = 5,
        AdventureList = 6,
        Legend_Friend = 7,
        Event = 8,
        System = 9,
        PvpEvent = 10,
        PvpEventList = 11,
    };

    static constexpr int MusicHome = 51;
    static constexpr int MusicSystem = 52;
    static constexpr int MusicPve = 54;
    // The side menus' layout: entry i at y = -80 i; chosen x -40, others -21,
    // hidden 200.
    static constexpr float MenuStep = 80.0f;
    static constexpr float MenuChosenX = -40.0f;
    static constexpr float MenuOtherX = -21.0f;
    static constexpr float MenuHiddenX = 200.0f;
    static constexpr float MenuMoveSeconds = 0.15f;
    static constexpr float MenuBackSeconds = 0.5f;

    SubSceneHome() = default;

    static LobbyType LobbyShowType() { return lobbyShowType_; }
    // Mode predicates; None (0) stands for the current mode.
    static bool isHome(LobbyType type = LobbyType::None);
    static bool isPvpMode(LobbyType type = LobbyType::None);
    static bool isFriendMode(LobbyType type = LobbyType::None);
    static bool isAdventure(LobbyType type = LobbyType::None);
    static bool isLegend(LobbyType type = LobbyType::None);
    static bool isPveMode(LobbyType type = LobbyType::None);
    static bool isSystemMode(LobbyType type = LobbyType::None);
    static bool isPvpEventMode(LobbyType type = LobbyType::None);

    // The mode page of a mode (null when it has none).
    static const char* ModePanel(LobbyType type);
    // Switches the mode: the old page hidden, the new one shown with the
    // value, the frame set, "Panel_lobby" marked dirty; the current mode
    // again changes nothing.
    static void SetLobbyShowType(LobbyType type, std::any value = {});
    // Shows or hides the mode's page; showing also plays the current mode's music.
    static void SetLobbyPanel(LobbyType type, bool active, std::any value = {});
    // The frame's look for a mode; None (or an unknown value) changes nothing.
    static void SetFrame(LobbyType type);
    static void MarkDirtyLobbyActivePanel();

    static HeroScrollControler& LobbyHeroScroller();
    // Waits while the carousel swipes.
    static Task coWaitHeroScrollerComplete();
    // Enters a stage through the stage catalogue's request, unless a battle
    // is under way or the stage id is below 1.
    static Task coRequestBattle(int stageID, int fightType, std::vector<int> heroList,
                                std::vector<int> skinIndexList);
    void ClearLastStageID();

    // The side menus' animations (entries in menu order).
    static void UpdateBtnAinm(std::span<ISideMenuEntry* const> handler, int clickIndex);
    static void ResetBtn(std::span<ISideMenuEntry* const> handler, std::span<engine::Transform* const> spriteback,
                         engine::Transform* selectIndicator);
    static void PlayResetBtnAnim(std::span<ISideMenuEntry* const> handler,
                                 std::span<engine::Transform* const> spriteback, int clickIndex, int blankCount,
                                 float spBackScale);
    static void PlayOutBtnAnim(std::span<ISideMenuEntry* const> handler, engine::Transform* selectIndicator,
                               std::span<engine::Transform* const> spriteback, int clickIndex);
    static void SetIndicator(engine::Transform* selectIndicator, int clickIndex, bool isRest, int blankCount);
    // The delay of a staggered move of entry i.
    static float StaggerDelay(int index, int blankCount);

    // The mode of the whole process back to None (the return to login).
    static void ResetLobbyShowType() { lobbyShowType_ = LobbyType::None; }

protected:
    void OnSceneAwake() override;
    void OnSceneStart() override;
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override;
    void OnSceneDisabled() override;
    void OnSceneDestroy() override {}

private:
    static LobbyType Current(LobbyType type) { return type == LobbyType::None ? lobbyShowType_ : type; }
    static inline LobbyType lobbyShowType_ = LobbyType::None;
};

} // namespace game
