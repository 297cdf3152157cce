/*
 * Replaces the battle scene, battle screens and match data with in-memory objects, so rules code
 * can run in a test without the real ones. Each class registers itself through SetInstance on
 * construction and clears the registration on destruction. Queries are answered from public fields
 * the test sets, while commands are recorded or counted for the test to inspect. Kills and moves
 * also reach the scene's own ChessFactory, so the board reacts to them. Sending a request does not
 * produce its response: a test that wants the echo calls the matching Receive method itself.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rules/board/BattleSceneServices.h"
#include "rules/board/BattleScreenServices.h"
#include "rules/board/ChessFactory.h"
#include "rules/board/RecordManager.h"
#include "rules/board/MatchServices.h"
#include "core/Random.h"

namespace game::testing {

// Stands in for the battle flow's scene: a seeded generator, a phase the test
// sets, and a count of desync reports. Registered for its lifetime.
class FakeBattleScene : public BattleSceneServices {
public:
    // Registration happens in the body, after the generator, board and records have been built, so
    // whoever reaches the instance finds them ready. The fixed default seed makes a run
    // repeatable.
    explicit FakeBattleScene(int seed = 1234) : random(seed) { SetInstance(this); }
    // Clears the instance before the members are destroyed. It sets null rather than restoring an
    // earlier instance, so of two overlapping fakes the first one destroyed leaves nothing
    // registered.
    ~FakeBattleScene() override { SetInstance(nullptr); }

    QxRandom::Random& RandNum() override { return random; }
    ChessFactory& chessFactory() override { return board; }
    RecordManager& recordManager() override { return records; }
    int CurBattleState() const override { return static_cast<int>(phase); }
    void SendBattleNG() override { ++battleNGReports; }
    void Shake(float time, float strength) override { shakes.push_back({time, strength}); }
    bool IsReplayMode() const override { return replay; }
    // A replay counts as not being the main player even when watching is false; set watching alone
    // to get a spectator without replay mode.
    bool isNotMainPlayer() const override { return replay || watching; }
    // The kill is stored before the board is told, so if the board's reaction kills another unit
    // through this scene, kills still lists the first death first.
    void OnCharKilled(CharObject* killer, CharObject* dead) override
    {
        kills.push_back({killer, dead});
        board.ReportCharKilled(killer, dead);
    }
    // Passes the step straight to the board and keeps no record of it; tests see a move by its
    // effect on the board.
    void OnCharMove(CharObject* obj, MapVector from, bool finalStep) override
    {
        board.ReportCharMove(obj, from, finalStep);
    }
    int CurBattleResult() const override { return result; }
    void SetBattleResult(int winteam) override { result = winteam; }
    void stopBattle() override { ++stops; }
    void ResetBattleQueue() override { ++queueResets; }
    // Records the request and stops there: no skill is cast and receivedSkills stays as it was.
    void SendSkillRequest(int senderID, int skillID, const SkillPosList& posList) override
    {
        sentSkills.push_back({senderID, skillID, posList});
    }
    void ReceiveSkillResponse(int senderID, int skillID, const SkillPosList& posList) override
    {
        receivedSkills.push_back({senderID, skillID, posList});
    }
    bool isTutorialTowerControl() const override { return tutorialTowerControl; }
    void ShowAttackRangeOf(CharObject* unit) override { shownAttackRanges.push_back(unit); }
    CharObject* CurrentEnemyUnit() const override { return currentEnemy; }
    // Unlike UpdateCurrentPlayer, this keeps no count, so a repeated update with the same enemy
    // leaves no trace.
    void UpdateCurrentEnemy(CharObject* enemy) override { currentEnemy = enemy; }
    CharObject* CurrentPlayer() const override { return currentPlayer; }
    // Counts each call, including one that sets the player already current, which lets a test
    // notice redundant updates.
    void UpdateCurrentPlayer(CharObject* player) override
    {
        currentPlayer = player;
        ++currentPlayerUpdates;
    }

    // Shared by sentSkills and receivedSkills, so a request and its response can be compared field
    // by field.
    struct SkillUse {
        int senderID;
        int skillID;
        SkillPosList posList;
    };
    void SendMoveRequest(int objID, const std::vector<MapVector>& steps) override { sentMoves.push_back({objID, steps}); }
    // Only notes that the response arrived; no unit is moved by it.
    void ReceiveMoveResponse(int objID, const std::vector<MapVector>& steps) override
    {
        appliedMoves.push_back({objID, steps});
    }
    void SendAttackRequest(int objID, MapVector target) override { sentAttacks.push_back({objID, target}); }
    void ReceiveAttackResponse(int objID, MapVector target) override { appliedAttacks.push_back({objID, target}); }
    bool UseFastMove() const override { return fastMove; }
    bool UseFastSkill() const override { return fastSkill; }
    bool IsTutorialMatch() const override { return tutorial; }
    // Accepts exactly one cell. With the default MapVector::error, a tap on any other position is
    // refused until the test sets tutorialCell.
    bool TutorialBattleInput(MapVector pos) override { return pos == tutorialCell; }
    void TutorialWalkConfirmed() override { ++tutorialWalks; }
    void TutorialStepClear() override { ++tutorialSteps; }
    void PlayTapEffect() override { ++tapEffects; }
    // The attempt is recorded even when sendBusy makes it fail, so sentBuys counts tries rather
    // than accepted purchases. SendThrowWeapon behaves the same way.
    bool SendBuyWeapon(int senderID, int weaponID, int buyIndex, int equipIndex) override
    {
        sentBuys.push_back({senderID, weaponID, buyIndex, equipIndex});
        return !sendBusy;
    }
    bool SendThrowWeapon(int senderID, int equipIndex) override
    {
        sentThrows.push_back({senderID, equipIndex});
        return !sendBusy;
    }

    struct Move {
        int objID;
        std::vector<MapVector> steps;
    };
    struct Attack {
        int objID;
        MapVector target;
    };
    struct Buy {
        int senderID;
        int weaponID;
        int buyIndex;
        int equipIndex;
        // Lets a test compare the whole of sentBuys with an expected list in a single assertion.
        bool operator==(const Buy&) const = default;
    };
    struct Throw {
        int senderID;
        int equipIndex;
        bool operator==(const Throw&) const = default;
    };
    struct ShakeCall {
        float time;
        float strength;
    };
    // Holds plain pointers without owning the units, so an entry may be followed only while its
    // units are alive.
    struct Kill {
        CharObject* killer;
        CharObject* dead;
    };

    QxRandom::Random random;
    ChessFactory board;
    RecordManager records;
    PhaseState phase = PhaseState::Start;
    int battleNGReports = 0;
    bool replay = false;
    bool watching = false;
    // Stays at -1 until SetBattleResult is called, so a test can tell that no result has been set.
    int result = -1;
    int stops = 0;
    int queueResets = 0;
    std::vector<ShakeCall> shakes;
    std::vector<Kill> kills;
    std::vector<SkillUse> sentSkills;
    std::vector<SkillUse> receivedSkills;
    CharObject* currentPlayer = nullptr;
    CharObject* currentEnemy = nullptr;
    bool tutorialTowerControl = false;
    std::vector<CharObject*> shownAttackRanges;
    int currentPlayerUpdates = 0;
    std::vector<Move> sentMoves;
    std::vector<Move> appliedMoves;
    std::vector<Attack> sentAttacks;
    std::vector<Attack> appliedAttacks;
    bool fastMove = false;
    bool fastSkill = false;
    bool tutorial = false;
    MapVector tutorialCell = MapVector::error;
    int tutorialWalks = 0;
    int tutorialSteps = 0;
    int tapEffects = 0;
    std::vector<Buy> sentBuys;
    std::vector<Throw> sentThrows;
    // The scene refuses to send (a command awaits its echo).
    bool sendBusy = false;
};

// Stands in for the battle screens: records the floating texts.
class FakeBattleScreens : public BattleScreenServices {
public:
    FakeBattleScreens() { SetInstance(this); }
    ~FakeBattleScreens() override { SetInstance(nullptr); }

    struct Text {
        std::string text;
        glm::vec4 colour;
        UITextType type;
    };

    // Position and the integer argument are dropped; only the text, its colour and its type can be
    // checked.
    void AddText(MapVector, int, const std::string& text, glm::vec4 colour, UITextType type) override
    {
        texts.push_back({text, colour, type});
    }
    void AddWeaponIcon(MapVector pos, int, int weaponID) override { weaponIcons.push_back({pos, weaponID}); }
    void PlayCoinFlyAnimation(const CharObject&, glm::vec3, int coinCount, int moneyBefore, int moneyAfter) override
    {
        coinFlights.push_back({coinCount, moneyBefore, moneyAfter});
    }
    // Keeps the unit's address, which lets a test check identity, but the unit has to outlive any
    // use of the entry.
    void AddChatShow(const CharObject& obj, const std::string& content, int emoteID) override
    {
        chatShows.push_back({&obj, content, emoteID});
    }
    void CleanChatShow(const CharObject& obj) override { chatCleans.push_back(&obj); }
    void MarkPanelDirty(const std::string& panelName) override { dirtyPanels.push_back(panelName); }
    // The bar tests install their own maker; by default the screen is not loaded.
    HPHandler* RequestHP() override { return makeBar ? makeBar() : nullptr; }
    void SetSkillTip(const std::string& tip, bool) override { skillTips.push_back(tip); }
    void SetBigTip(const std::string& content) override { bigTips.push_back(content); }
    void ShowConfirmBox(const std::string& content) override { confirmBoxes.push_back(content); }

    struct CoinFlight {
        int coins, before, after;
    };
    struct ChatShow {
        const CharObject* unit;
        std::string content;
        int emote;
    };

    // Left empty, it makes RequestHP return null, as if there were no screen to supply a bar. It
    // is called anew for each request, so a maker that creates objects yields a different bar
    // every time.
    std::function<HPHandler*()> makeBar;
    std::vector<Text> texts;
    std::vector<std::pair<MapVector, int>> weaponIcons;
    std::vector<CoinFlight> coinFlights;
    std::vector<ChatShow> chatShows;
    std::vector<const CharObject*> chatCleans;
    std::vector<std::string> skillTips;
    std::vector<std::string> bigTips;
    std::vector<std::string> confirmBoxes;
    // Keeps call order and repeats, so a panel marked twice appears twice.
    std::vector<std::string> dirtyPanels;
};

// Stands in for the match of the player data model.
class FakeMatch : public MatchServices {
public:
    FakeMatch() { SetInstance(this); }
    ~FakeMatch() override { SetInstance(nullptr); }

    // Returns a copy. Changes a test makes to players show up at the next call, not in a list
    // already handed out.
    std::vector<MatchPlayerView> PlayerList() const override { return players; }
    int SelfIndex() const override { return selfIndex; }
    bool isPVPMode() const override { return pvp; }
    bool isTutorial() const override { return tutorial; }
    bool isWeaponHuntMode() const override { return weaponHunt; }
    bool isMultiPlayer() const override { return multiPlayer; }
    bool isHeroChallengeMode() const override { return heroChallenge; }
    int TestHeroID() const override { return testHeroID; }
    bool TestMode() const override { return testMode; }
    int StageID() const override { return stageID; }
    std::string BattleName() const override { return battleName; }

    // Appends a player and returns a reference for further setup. Adding another player may
    // reallocate the vector and leave that reference dangling, so finish with one before adding
    // the next. AddPlayer(7, 1) gives the name "player7", team 1 and AIControlID 0.
    MatchPlayerView& AddPlayer(std::uint32_t id, int team, std::uint32_t npc = 0)
    {
        MatchPlayerView player;
        player.PlayerID = id;
        player.AIControlID = npc;
        player.TeamID = team;
        player.PlayerName = "player" + std::to_string(id);
        players.push_back(player);
        return players.back();
    }

    std::vector<MatchPlayerView> players;
    int selfIndex = 0;
    bool pvp = false;
    bool tutorial = false;
    bool weaponHunt = false;
    bool multiPlayer = false;
    bool heroChallenge = false;
    int testHeroID = 0;
    bool testMode = false;
    int stageID = 1;
    std::string battleName = "arena";
};

} // namespace game::testing
