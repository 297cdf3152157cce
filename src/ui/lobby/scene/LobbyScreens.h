#pragma once

#include "core/Routine.h"
#include "core/Task.h"
#include "engine/core/Ref.h"
#include "receiver/ReceiverScreens.h"
#include "scenes/LobbyFrameModes.h"
#include "scenes/MsgboxAck.h"
#include "ui/lobby/scene/HeroScrollControler.h"
#include "panels/PanelBase.h"

#include <glm/vec3.hpp>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class UILabel;
}

namespace game {

// What the lobby scene uses of the lobby, social, shop and tutorial
// screens: their class-wide state and the few operations the lobby calls.
// The screens themselves come with their own subsystems; until then the
// panels below stand in for them: each shows its name, its title and the
// value it was opened with, and carries buttons that switch the lobby's
// modes and pages.

// The lobby frame's modes as the global scene asks for them when a page is
// left: home at once, or the previous mode found again from the page shown.
class PanelFrameModes final : public ILobbyFrameModes {
public:
    void BackPreviousMode() override;
    void BackHomeMode() override;
    // Two frames after a page closed, the frame mode of the first lobby page
    // that is active ("Panel_friend" keeps None; "Panel_guild" keeps it while
    // a match is under way); None when no page is.
    static Task CheckCurrentMode();
};

// The lobby home ("Panel_lobby"): the lobby-wide record of the chosen hero
// and of pending reloads, which other screens and the server's handlers set
// before they mark the page dirty, and which works whether or not the page is
// loaded. The lobby's screens bring the page itself.
class PanelLobby : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_lobby";
    enum class eActivityMode { Daily = 1, Expert = 2, Achievement = 3 };
    enum class eShowMode { OnlyDoing = 1, All = 2 };
    enum class MenuButtonType { NONE = 0, DEFAULT = 1, PVP = 2, PVE = 3, QUESTS = 4, PVPEVENT = 5 };

    // The hero chosen in the lobby carousel, and its skin.
    static inline int ChooseHeroID = 1;
    static inline int ChooseHeroSkinIndex = 0;
    // The carousel's hero list is rebuilt at the next redraw.
    static inline bool _UpdateHeroList = true;
    // ... or when the page is next enabled (the server's hero handler sets it).
    static inline bool NeedUpdateHeroList = true;
    // The mission list is rebuilt at the next redraw.
    static inline bool UpdateMissionList = true;
    static inline eActivityMode activityMode = eActivityMode::Expert;
    // The activity to mark and scroll to once (the frame's activity tip sets it).
    static inline int MissionTipID = -1;
    static inline bool isOpenWyvip = false;
    static inline bool isDebug = false;

    // Whether free heroes are offered in the carousel; setting marks "Panel_lobby" dirty.
    static bool EnableFree() { return _EnableFree; }
    static void EnableFree(bool value);
    // Flags the hero list for the next redraw and marks "Panel_lobby" dirty.
    static void UpdateHeroList();
    // The mission list, likewise.
    static void RequestMissionList();
    // The world position of the event button while the page shows, else the origin.
    static glm::vec3 EventButtonPosition();

protected:
    PanelLobby() = default;
    virtual glm::vec3 EventButtonWorldPosition() const = 0;

private:
    static inline bool _EnableFree = false;
};

// The adventure page ("Panel_lobby_Adventure"): the class-wide mode and the
// battle it started last, which outlive the page and the lobby scene (the
// lobby scene reads them for its tutorials and its return to the page), and
// the stage lists it shows. The lobby's screens bring the page itself.
class PanelLobby_Adventure : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_lobby_Adventure";
    enum class eAdventureMode { Practice = 0, Normal = 1, Challenge = 2, None = 3 };

    // The current mode; reloaded from ClientPrefs::adventureLevel whenever
    // the page is shown or redrawn.
    static inline eAdventureMode _mode = eAdventureMode::None;
    // The last battle started on the page: its hero (-1 after a reset or the
    // mode reveal), the highest mode open for it before, its stage (0: none
    // or revealed), the stage's stars before (the new count once revealed),
    // the list position of the first open, unfinished stage before (-1: none
    // or revealed) and its mode.
    static inline int recentBattleHeroID = 0;
    static inline eAdventureMode recentMaxMode = eAdventureMode::Practice;
    static inline int recentBattleStage = 0;
    static inline int recentBattleStageStar = 0;
    static inline int recentUnlockStageIndex = 0;
    static inline eAdventureMode recentMode = eAdventureMode::Practice;

    // The stored mode; a value outside 0..3 is None.
    static eAdventureMode StoredMode();
    // The hero's stages of the mode, sorted: stages with a record first;
    // sort ids below 1 count as one; equal sort ids by stage id. A new list.
    static std::vector<int> GetSortedStageList(eAdventureMode mode, int heroID);
    // The ids in that order.
    static std::vector<int> SortStages(std::vector<int> ids);
    // How many stages of the mode and hero are open, finished and have a
    // special reward not yet collected (None: 0).
    static int CheckLevelRewardCollect(eAdventureMode mode, int heroID);
    // Forgets the last battle, so that no reveal follows it.
    static void ResetRecentStageValue();

protected:
    PanelLobby_Adventure() = default;
};

// The choice card waiting for the player (0: none); the choice panel clears it.
class PanelChoice {
public:
    static constexpr const char* PanelName = "Panel_choice";
    static inline int ChoiceID = 0;
};

// The rename dialog's record ("Panel_Rename" opens with it) and at the same
// time the opener's wait: a task that yields it resumes once the dialog has
// set isDone (accepted, or cancelled with ack No).
struct RenamePram final : public Routine {
    MsgboxAck ack = MsgboxAck::Yes;
    // The name that went to the server (emoji removed).
    std::string arg;
    // The dialog's tip line.
    std::string title;
    // The current name: pre-filled, and what a submit must differ from.
    std::string name;
    // The dialog's content text.
    std::string parm1;
    bool isDone = false;

    bool Step() override { return !isDone; }
};

// A stand-in screen: a label with its title and one with the value it was
// opened with; its buttons, placed in the template, each carry an action:
// "mode:N" (SubSceneHome::SetLobbyShowType(N)), "page:NAME" or
// "page:NAME:N" (the lobby switches to a sub scene, with the int array {N}),
// "home" (back to the home sub scene) and "close" (hides the panel).
class LobbyStandInPanel : public PanelBase {
public:
    struct Button {
        engine::Ref<engine::GameObject> object;
        std::string action;
    };

    engine::Ref<engine::UILabel> title;
    engine::Ref<engine::UILabel> valueText;
    std::vector<Button> buttons;

    // What it was last opened with, as text ("none" without a value).
    const std::string& ShownValue() const { return shownValue_; }
    // Runs a button's action (a tap does this).
    static void RunAction(const std::string& action, PanelBase& panel);
    // The value as the stand-in shows it.
    static std::string DescribeValue(const std::any& value);

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;
    void SetValueText(const std::string& text);
    // Shown, or asked to be shown and coming.
    bool ShownOrComing() const;

private:
    std::string shownValue_ = "none";
};

// "Panel_Rank_Result": the season's rank popup. Each routine shows one page
// of it (the grade reached, then its reward), waits until the player closes
// it and hides it; the caller shows the panel first.
class IRankResultScreen {
public:
    static constexpr const char* PanelName = "Panel_Rank_Result";
    virtual ~IRankResultScreen() = default;
    virtual RoutinePtr ShowRankResult(int rank) = 0;
    virtual RoutinePtr ShowRankReward(int rewardType, int rewardId, int rewardCount) = 0;
};

} // namespace game
