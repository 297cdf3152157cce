#include "battle-sim/BattleSim.h"

#include "battle-sim/HumanStandIn.h"
#include "battle-sim/LobbySide.h"
#include "battle-sim/SimMatch.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleTime.h"
#include "rules/board/CharObject.h"
#include "battle/FightPassSender.h"
#include "battle/ManagerReplay.h"
#include "battle/NetBattleQueue.h"
#include "design/DesignAssetSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "design/SkinDataPacket.h"
#include "design/StageDataPacket.h"
#include "core/ClientPrefs.h"
#include "engine/system/PreferencesStore.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Time.h"
#include "fx/skill/SkillFxPlayer.h"
#include "player/equip/ManagerWeapon.h"

#include <fmt/format.h>

#include <memory>

namespace game::sim {

namespace {

// A solo battle has no server: nothing goes out.
class NoServer : public FightPassSender {
public:
    bool IsConnected() const override { return false; }
    void Send(std::shared_ptr<FlashBaseRequest>) override {}
};

// The stand-in's generator must never be the battle's: a different seed.
constexpr std::int32_t StandInSeedSalt = 0x5EED;

// What a scene needs around it while it runs. Both battle paths declare it before the SceneBattle;
// locals are destroyed in reverse order, so the scene, which is handed `server`, goes first.
struct BattleRun {
    SimMatch match;
    NoServer server;
    ScopedBattleWeapons weapons;
};

// The lobby's side of the sample player, read with the design data; only
// the stages whose events place no units for the player need it.
std::optional<LobbySide>& LobbysSide()
{
    // Empty until LoadDesignData has run, and still empty afterwards if the lobby's side could not
    // be read.
    static std::optional<LobbySide> side;
    return side;
}

std::string& LobbysSideError()
{
    // While both this text and the side are empty, RunStage reports that the design data is not
    // loaded.
    static std::string error;
    return error;
}

// The heroes the player brings: the heroes of a stage's imposed skins, else
// the first two heroes of the design data.
std::vector<int> StageHeroes(const StageGameData& stage)
{
    std::vector<int> heroes;
    const SkinDataPacket* skins = SkinDataPacket::Instance();
    // A skin without a row or without a positive HeroID is passed over and takes up no place. Two
    // skins of the same hero bring that hero twice.
    for (int skinID : stage.default_hero) {
        if (!skins || heroes.size() >= ReplayPlayer::MaxHeroes)
            break;
        if (const SkinGameData* skin = skins->GetData(skinID); skin && skin->HeroID > 0)
            heroes.push_back(skin->HeroID);
    }
    // Also the way out when there is no skin table, since the loop then stops at its first skin.
    if (heroes.empty())
        heroes = {1, 2};
    return heroes;
}

// Both clocks are static and would carry the time of one battle into the next, so every run winds
// them back before it builds anything.
void ResetClocks()
{
    engine::Time::Reset();
    BattleTime::Reset();
}

// Counts by owner alone, without asking whether a unit is a hero or still alive; without a local
// player the count is 0.
int SideUnits(SceneBattle& scene)
{
    const BattleGlobal& global = BattleGlobal::Instance();
    if (!global.MyPlayer())
        return 0;
    int units = 0;
    for (const CharObject* unit : scene.chessFactory().CharList())
        units += unit->ownPlayerID() == global.MyPlayerID() ? 1 : 0;
    return units;
}

// Steps the scene until it is over, faulty or out of frames, then collects the results. `perFrame`
// runs after the scene's own step and so sees the state that frame left. The caller must keep the
// scene and the battle in BattleGlobal alive until this returns, because the results are read from
// both.
template <class PerFrame>
BattleOutcome Play(SceneBattle& scene, PerFrame&& perFrame)
{
    BattleOutcome outcome;
    // Taken before the first frame, so that nothing lost in the fighting is missing from the
    // count.
    outcome.sideUnits = SideUnits(scene);
    const BattlePlayer* side = BattleGlobal::Instance().MyPlayer();
    std::int64_t frame = 0;
    for (; frame < BattleSim::FrameLimit; ++frame) {
        // Each frame moves the clock by 1/30 second, however long it takes to compute. FrameLimit
        // is therefore 100,000 seconds of game time, nearly 28 hours.
        engine::Time::BeginFrame(BattleSim::FrameSeconds);
        scene.Frame();
        perFrame();
        // The test for a negative value keeps the first turn at which the loss was seen; later
        // frames no longer write it.
        if (outcome.sideLostAt < 0 && side && side->isLose())
            outcome.sideLostAt = BattleGlobal::Instance().CurSyncTurnNumber();
        // A decided battle can still have passes in its queue. Leaving before the queue is idle
        // could cut the last ones off the records.
        if (scene.IsBattleOver() && !scene.Queue().isRunning() && !scene.Queue().isSending())
            break;
        if (!scene.ReplayFault().empty())
            break;
    }
    outcome.frames = frame;
    outcome.finished = scene.IsBattleOver();
    // A fault is reported even if the battle also ended, so `finished` can be true with `error`
    // set; callers have to look at both.
    if (!scene.ReplayFault().empty())
        outcome.error = scene.ReplayFault();
    else if (!outcome.finished)
        outcome.error = fmt::format("the battle did not end within {0} frames (state {1})", BattleSim::FrameLimit,
                                    scene.CurBattleState());
    outcome.checks = scene.CheckRecords();
    outcome.passes = scene.PassRecords();
    outcome.winner = scene.CurBattleResult();
    outcome.subTurns = BattleGlobal::Instance().CurSubTurnNumber();
    return outcome;
}

} // namespace

// The winner line is written in every case: an outcome whose battle never began gives the single
// line "winner -1 turns 0".
std::vector<std::string> BattleOutcome::Lines() const
{
    std::vector<std::string> lines;
    for (const auto& check : checks)
        lines.push_back(fmt::format("turn {0} sync {1}", check.turn, check.value));
    lines.push_back(fmt::format("winner {0} turns {1}", winner, subTurns));
    return lines;
}

std::optional<SceneBattle::CheckRecord> BattleOutcome::FirstMismatch() const
{
    for (const auto& check : checks) {
        // A side that left the sync and never sent its value: nothing to compare.
        if (!check.awaiting && check.value != check.reported)
            return check;
    }
    return std::nullopt;
}

// `loaded` is set only at the end, so a call that found no bundle can be repeated. After one
// success the folder passed to later calls is ignored.
bool BattleSim::LoadDesignData(const std::filesystem::path& resources, std::string& error)
{
    static bool loaded = false;
    if (loaded)
        return true;
    if (!std::filesystem::exists(resources / "asset" / "design" / "en.bundle")) {
        error = fmt::format("no design data under {0}; build the resources first", resources.string());
        return false;
    }
    // Has to come before the two loads below, which are told the language but not the folder.
    DesignAssetSource::SetCurrent(std::make_shared<ResourceFolderAssetSource>(resources));
    // The built-in battle logs are resources of the same build.
    engine::ResourceStore::Shared().SetRoot(resources);
    GameDataInternal::Instance().LoadDesignDataFromAsset("en");
    GameData::Instance().LoadDesignDataFromBundle("en");
    // Battles play with the effect player installed, as in the client; what
    // it shows never changes a battle's lines.
    SkillFxPlayer::Install();
    // A failure here does not fail the call. Its text is kept, and RunStage reports it only for a
    // stage that needs the lobby's side.
    LobbysSide() = LobbySide::Load(resources, LobbysSideError());
    loaded = true;
    return true;
}

void BattleSim::KeepSettingsInMemory()
{
    // ClientPrefs is handed a bare pointer, so the store is static to outlive every use of it. A
    // second call attaches the same store again.
    static const std::unique_ptr<engine::PreferencesStore> settings = engine::PreferencesStore::Open(":memory:");
    ClientPrefs::Attach(settings.get(), nullptr);
}

BattleOutcome BattleSim::RunStage(int stageID, std::int32_t seed)
{
    // The empty function means no look at the scene; it is tested before each call.
    return RunStage(stageID, seed, {});
}

BattleOutcome BattleSim::RunStage(int stageID, std::int32_t seed, const std::function<void(SceneBattle&)>& everyFrame)
{
    const StageGameData* stage = GameData::Instance().GetStageData(stageID);
    if (!stage) {
        BattleOutcome outcome;
        outcome.error = fmt::format("no stage {0} in the design data", stageID);
        return outcome;
    }
    // A stage whose events place none of the player's units is played with
    // the units the game places for it, the player's side as the lobby sets
    // it up; every other stage with the heroes it imposes, else heroes 1
    // and 2.
    const bool outside = !SideOutsideEvents::EventsPlaceHeroes(*stage);
    const std::optional<LobbySide>& lobby = LobbysSide();
    // Both early failures return before any global state is touched, so they have nothing to clear
    // up.
    if (outside && !lobby) {
        BattleOutcome outcome;
        outcome.error = fmt::format("stage {0} places no units for the player, and {1}", stageID,
                                    LobbysSideError().empty() ? "the design data is not loaded" : LobbysSideError());
        return outcome;
    }
    ResetClocks();
    ManagerReplay::Instance().ClearReplayData();
    BattleRun run;
    MatchPlayerView player;
    player.PlayerID = 1;
    player.PlayerName = "stand-in";
    player.TeamID = SideOutsideEvents::IsLesson(*stage) ? SideOutsideEvents::LessonPlayerTeam(*stage) : 1;
    const LobbySide::Hero chosen = outside ? lobby->Chosen() : LobbySide::Hero{};
    if (outside) {
        player.HeroID.push_back(chosen.heroID);
        player.SkinIndex.push_back(chosen.skinIndex);
    } else {
        // Every hero pushed needs a skin index pushed with it: the copy into the recorded set-up
        // bounds its index by the hero list and reads both lists with it.
        for (int hero : StageHeroes(*stage)) {
            player.HeroID.push_back(hero);
            player.SkinIndex.push_back(0);
        }
    }
    run.match.players = {player};
    run.match.stageID = stageID;
    BattleGlobal::Instance().EnterBattle(run.match.players, 0, stage);

    SceneBattle::Options options;
    options.randSeed = seed;
    options.tracePasses = true;
    options.replaySetup.FightType = 1;
    options.replaySetup.StageID = stageID;
    // Must be the seed the battle itself runs on, or a watcher of the replay would draw other
    // numbers and leave the recorded course.
    options.replaySetup.RandSeed = seed;
    // The computer takes the other side: team 2 against a player on team 1, team 1 against a
    // player on any other team.
    options.replaySetup.AITeam = player.TeamID == 1 ? 2 : 1;
    options.replaySetup.SelfIndex = 0;
    for (const MatchPlayerView& entry : run.match.players) {
        ReplayPlayer recorded;
        recorded.PlayerID = entry.PlayerID;
        recorded.PlayerName = entry.PlayerName;
        recorded.TeamID = entry.TeamID;
        recorded.Rank = entry.Rank;
        // The recorded arrays have a fixed size, so the copy stops at the shorter of the two;
        // slots without a hero keep their default values.
        for (std::size_t i = 0; i < entry.HeroID.size() && i < recorded.HeroID.size(); ++i) {
            recorded.HeroID[i] = entry.HeroID[i];
            recorded.SkinIndex[i] = entry.SkinIndex[i];
        }
        options.replaySetup.PlayerList.push_back(recorded);
    }

    BattleOutcome outcome;
    {
        SceneBattle scene(run.server, nullptr, options);
        // XOR with a constant other than zero never gives the seed back, so the two seeds differ
        // for every input: 0 becomes 0x5EED and 1 becomes 0x5EEC.
        HumanStandIn standIn(scene, seed ^ StandInSeedSalt, outside ? &chosen : nullptr);
        // Placed between building the scene and starting it, just as Watch does, so that a
        // recording and its watcher set up the board in the same order.
        SideOutsideEvents::Place(*stage, player, BattleGlobal::Instance().MyPlayer(), scene.chessFactory());
        scene.StartBattle();
        outcome = Play(scene, [&] {
            standIn.Step();
            if (everyFrame)
                everyFrame(scene);
        });
    }
    // Has to be copied before ClearReplayData below empties the buffer.
    outcome.replay = ManagerReplay::Instance().ReplayData;
    BattleGlobal::Instance().ClearBattle();
    ManagerReplay::Instance().ClearReplayData();
    return outcome;
}

BattleOutcome BattleSim::PlayReplay(std::span<const std::uint8_t> replayFile)
{
    return PlayReplay(replayFile, 0);
}

BattleOutcome BattleSim::PlayReplay(std::span<const std::uint8_t> replayFile, std::uint32_t recordedBy)
{
    ResetClocks();
    ManagerReplay& replay = ManagerReplay::Instance();
    replay.ClearReplayData();
    replay.ReplayData.assign(replayFile.begin(), replayFile.end());
    // Zero stands for a plain watcher, which is what the form without `recordedBy` passes.
    if (recordedBy != 0)
        replay.SetOwnRecording(recordedBy);
    ReplayBattleSetup setup;
    std::string error;
    // The loader is not handed the bytes, so they must already be in ReplayData. On failure the
    // buffer is cleared again, leaving nothing of the file for the next battle.
    if (!NetBattleQueue::LoadReplayLog(setup, &error)) {
        replay.ClearReplayData();
        BattleOutcome outcome;
        outcome.error = error.empty() ? "the replay file cannot be read" : error;
        return outcome;
    }
    return Watch(setup);
}

BattleOutcome BattleSim::PlayBattleLog(std::string_view name)
{
    ResetClocks();
    ManagerReplay::Instance().ClearReplayData();
    ReplayBattleSetup setup;
    std::string error;
    // The logs are played as team 1, as the skill popups play them.
    if (!NetBattleQueue::LoadBattleLog(name, 1, setup, &error)) {
        ManagerReplay::Instance().ClearReplayData();
        BattleOutcome outcome;
        outcome.error = error.empty() ? fmt::format("the built-in battle log \"{0}\" cannot be played", name) : error;
        return outcome;
    }
    return Watch(setup);
}

BattleOutcome BattleSim::Watch(const ReplayBattleSetup& setup)
{
    BattleOutcome outcome;
    ManagerReplay& replay = ManagerReplay::Instance();
    const StageGameData* stage = GameData::Instance().GetStageData(setup.StageID);
    if (!stage) {
        replay.ClearReplayData();
        outcome.error = fmt::format("the replay names stage {0}, which the design data lacks", setup.StageID);
        return outcome;
    }
    BattleRun run;
    for (const ReplayPlayer& recorded : setup.PlayerList) {
        MatchPlayerView player;
        player.PlayerID = recorded.PlayerID;
        player.PlayerName = recorded.PlayerName;
        player.TeamID = recorded.TeamID;
        // Takes over only the heroes the recording counts as written, not every slot of its fixed
        // arrays.
        for (int i = 0; i < recorded.WrittenHeroCount(); ++i) {
            player.HeroID.push_back(recorded.HeroID[static_cast<std::size_t>(i)]);
            player.SkinIndex.push_back(recorded.SkinIndex[static_cast<std::size_t>(i)]);
        }
        run.match.players.push_back(player);
    }
    run.match.selfIndex = setup.SelfIndex;
    run.match.stageID = setup.StageID;
    BattleGlobal::Instance().EnterBattle(run.match.players, setup.SelfIndex, stage);

    SceneBattle::Options options;
    options.randSeed = setup.RandSeed;
    options.replaySetup = setup;
    options.tracePasses = true;
    {
        SceneBattle scene(run.server, nullptr, options);
        // A negative index turns into a huge unsigned number and fails the bounds test below. The
        // battle is then still played, only without units placed for a player of its own.
        const auto self = static_cast<std::size_t>(setup.SelfIndex);
        if (self < run.match.players.size()) {
            const MatchPlayerView& player = run.match.players[self];
            SideOutsideEvents::Place(*stage, player, BattleGlobal::Instance().GetBattlePlayer(player.PlayerID, 0),
                                     scene.chessFactory());
        }
        scene.StartBattle();
        scene.Queue().ProcessBattleLog(false);
        outcome = Play(scene, [] {});
    }
    BattleGlobal::Instance().ClearBattle();
    replay.ClearReplayData();
    return outcome;
}

namespace {

std::string Where(const SceneBattle::PassRecord& pass)
{
    return fmt::format("at turn {0} in phase {1}", pass.syncTurn, static_cast<int>(pass.phase));
}

// Gives for example "player 7's full sync for turn 3". That is the turn the pass belongs to; Where
// gives the turn and phase in which it was applied, and the two may differ.
std::string PassName(const SceneBattle::PassRecord& pass)
{
    if (pass.type == FightPassType::AIThink)
        return "the computer's think pass";
    return fmt::format("player {0}'s {1} sync for turn {2}", pass.playerID, pass.full ? "full" : "short", pass.passTurn);
}

// Holds in one direction only: the recording client in Hero, the watcher in HeroAfterTurn, both in
// the same sync turn. The reverse, or a full sync, still counts as a difference.
bool EndsAHeroPhase(const SceneBattle::PassRecord& recorded, const SceneBattle::PassRecord& watched)
{
    return recorded.type == FightPassType::Switch && !recorded.full && recorded.syncTurn == watched.syncTurn &&
           recorded.phase == PhaseState::Hero && watched.phase == PhaseState::HeroAfterTurn;
}

} // namespace

// Compares the passes by position. What a pass is must match strictly at every position; where it
// was applied may differ in the allowed cases. A pass missing from the middle of one list shows up
// as a different pass at that position, not as a missing one.
std::optional<PhaseDifference> BattleSim::FirstPhaseDifference(const BattleOutcome& recorded,
                                                               const BattleOutcome& watched)
{
    const std::size_t common = std::min(recorded.passes.size(), watched.passes.size());
    for (std::size_t i = 0; i < common; ++i) {
        const SceneBattle::PassRecord& live = recorded.passes[i];
        const SceneBattle::PassRecord& seen = watched.passes[i];
        if (live.type != seen.type || live.playerID != seen.playerID || live.passTurn != seen.passTurn ||
            live.full != seen.full)
            return PhaseDifference{live.syncTurn, fmt::format("the recording client applied {0} {1}, the watcher {2} {3}",
                                                              PassName(live), Where(live), PassName(seen), Where(seen))};
        // A sync the recording client did not wait for came to it whenever
        // the network brought it: the file keeps its order, not its place.
        if ((live.syncTurn != seen.syncTurn || live.phase != seen.phase) && live.awaited && !EndsAHeroPhase(live, seen))
            return PhaseDifference{live.syncTurn, fmt::format("{0}: applied {1} by the recording client, {2} by the watcher",
                                                              PassName(live), Where(live), Where(seen))};
    }
    // With all shared positions equal, the longer list names the difference: for 5 recorded and 4
    // watched passes, `common` is 4 and index 4 is the pass the watcher lacks.
    if (recorded.passes.size() > common) {
        const SceneBattle::PassRecord& live = recorded.passes[common];
        return PhaseDifference{live.syncTurn, fmt::format("{0}: applied {1} by the recording client, never by the watcher",
                                                          PassName(live), Where(live))};
    }
    if (watched.passes.size() > common) {
        // The recording client has no pass at this position, so the turn reported is the
        // watcher's.
        const SceneBattle::PassRecord& seen = watched.passes[common];
        return PhaseDifference{seen.syncTurn, fmt::format("{0}: applied {1} by the watcher only", PassName(seen), Where(seen))};
    }
    return std::nullopt;
}

} // namespace game::sim
