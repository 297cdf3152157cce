#pragma once

#include "scenes/LoginReason.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class ServerMatch;

// What the application switches need of the player data above the battle
// flow: the current match (null: none) and the player's singletons. The
// client installs the player's; the default has no match.
class GameGlobalServices {
public:
    virtual ~GameGlobalServices() = default;
    // The match of the server's battles and its map state.
    virtual ServerMatch* Match() = 0;
    virtual int MapState() const = 0;
    // The player, the match and their managers are dropped (the return to login).
    virtual void DiscardPlayerData() = 0;
    // The lobby's mode goes back to its home page.
    virtual void SetLobbyHome() = 0;
};

// The application singleton that performs the big moves of the client
// between login, lobby, a battle and a replay: each resets what must not
// survive it, reloads the global panels, asks the scene controller for the
// new main scene and tells the server the kind of scene the client is in
// (the scene notice, simple command 3). It also keeps the battle options
// mirrored to the client settings and the current battle's values.
class GameGlobal {
public:
    // The simple command of the scene notice and its values.
    static constexpr std::uint32_t SceneNoticeCommand = 3;
    static constexpr int SceneNoticeLobby = 0;
    static constexpr int SceneNoticePvP = 1;
    static constexpr int SceneNoticeBattle = 2;
    static constexpr int SceneNoticeReplay = 3;
    static constexpr int MapStateChar = 4;

    // Made on first use: the options are read from the client settings.
    static GameGlobal& Instance();

    // The coming or running battle: its stage (61 to 65 in the tutorial
    // battles), the server's random seed and battle name; set by the match
    // and replay messages, read by the battle and the map entry.
    static inline int StageID = 0;
    static inline std::int32_t RandSeed = 0;
    static inline std::string BattleName;
    // A developer's test battle runs: set by the test battle's entry; the
    // lobby and login switches end it.
    static inline bool TestMode = false;
    // The last move was the return to login (the lobby reads it as it starts).
    static inline bool isSwitchFromLogin = false;
    // The test summon skills.
    std::vector<int> TestSummonSkill{16, 9};

    bool ShowBattleGrid() const { return showBattleGrid_; }
    void SetShowBattleGrid(bool value);
    bool UseFastSkill() const { return useFastSkill_; }
    void SetUseFastSkill(bool value);
    // Always fast in a tutorial battle.
    bool UseFastMove() const;
    void SetUseFastMove(bool value);
    bool AlwaysShowAttack() const { return alwaysShowAttack_; }
    void SetAlwaysShowAttack(bool value);
    bool RecommendWeapon() const { return recommendWeapon_; }
    void SetRecommendWeapon(bool value);
    int TestHeroID() const { return testHeroID_; }
    void SetTestHeroID(int value);

    // The login error string of an answer code from 1 to 16 (LOGIN_ERROR
    // 11 to 26); any other code: "error code [<code>]".
    static std::string GetLoginErrorMsg(int ack);

    // The battle of the current match, once its map state is ready or done.
    static void SwitchBattle();
    // The battle scene again for the same match.
    static void ReBattle();
    static void SwitchLobby();
    // The replay data in the battle scene.
    static void SwitchReplay();
    // Back to login through "temp", which shows the reason (none: none).
    static void SwitchLogin(std::optional<LoginReason> reason);

    // The battle scene with the loading panel, after the battle has been
    // prepared; the scene notice tells PvP (1), other battles (2) or a
    // replay (3), none: no notice (a battle no game server knows of). The
    // launchers call it.
    static void EnterBattleScene(std::optional<int> notice);
    // The notice of the current match: PvP or another battle.
    static void EnterBattleScene();

    static void InstallServices(std::shared_ptr<GameGlobalServices> services);
    static GameGlobalServices& Services();

private:
    GameGlobal();
    static void SendSceneNotice(int value);
    // Time scale 1, the battle scene cleared, the battle queue discarded.
    static void LeaveBattle();
    // Test mode off.
    static void EndTestMode();

    bool showBattleGrid_ = true;
    bool useFastSkill_ = true;
    bool useFastMove_ = true;
    bool alwaysShowAttack_ = false;
    bool recommendWeapon_ = true;
    int testHeroID_ = 1;
};

} // namespace game
