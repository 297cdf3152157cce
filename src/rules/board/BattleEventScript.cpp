// The rows of a stage's map-event script: when they fire and what they do.
// Every client runs the same script; its draws come from the battle's
// generator.
#include <algorithm>

#include "rules/board/BattleEventManager.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/board/FunctionStateServices.h"
#include "rules/board/MatchServices.h"
#include "core/Log.h"
#include "core/Random.h"
#include "design/StageDataPacket.h"

namespace game {

namespace {

// Values of event_type in the design rows, so the numbers must match the data. The kind also
// decides how event_arg is read: a turn and a team for the turn kinds, an id or tag and a team for
// most deaths, a threshold, a counter index or team, and a mode for counters and mana.
enum EventKind { TurnStart = 1, TurnEnd = 2, MonsterDied = 3, PlayerUnitDied = 4, TaggedDied = 5, CounterReached = 6,
                 ManaReached = 7 };
// Values of action_type in the rows. A number not listed here, such as 2, reaches the default case
// of DoEventAction and does nothing.
enum ActionKind { SpawnMonster = 1, SpawnHero = 3, TagCells = 4, Winner = 5, Stop = 6, TowersDecide = 7,
                  TurnMoney = 8, CounterAdd = 9, CounterSet = 10, Reset = 11, Tutorial = 12 };
// Values of pos_type. With any other value a spawn keeps the (0, 0) it starts from, and TagCells
// records the single cell (0, 0).
enum PosKind { Rectangle = 1, Tag = 3 };

// The weapon-hunt tutorial plays once per player, in weapon-hunt matches
// only; UI tutorial 3 records that it was played.
constexpr int WeaponHuntTutorial = 10012;
constexpr int WeaponHuntUITutorial = 3;

// Rule M: whether a change from old to new meets the threshold by the mode.
bool MeetsThreshold(int oldValue, int newValue, int threshold, int mode)
{
    // All modes fire on the crossing, not on the state, so a value that stays beyond the threshold
    // does not fire again. With threshold 5, the default mode fires for 3 to 6 but not for 6 to 7;
    // mode 2 fires for 6 to 4; mode 1 fires only on landing exactly, so 4 to 6 is missed.
    switch (mode) {
    case 1:
        return oldValue != threshold && newValue == threshold;
    case 2:
        return oldValue > threshold && newValue <= threshold;
    default:
        return oldValue < threshold && newValue >= threshold;
    }
}

// May return null. Callers then keep the choice they had already made: the first corner of a
// rectangle or the first candidate cell.
QxRandom::Random* ScriptRandom()
{
    QxRandom::Random* random = BattleSceneServices::BattleRandom();
    if (!random) {
        Log::Error("the stage script draws outside a battle; the first choice is taken");
    }
    return random;
}

} // namespace

// Copies the stage's rows and rewrites sub-turn rows into turn and team, so that FiresAtTurn has
// just one form to test. Without the design table the script has no rows and its events do
// nothing.
BattleEventManager::BattleEventManager(const StageGameData& stage)
    : currTurnDollar_(stage.inc_money), turnLimit_(stage.turn)
{
    if (const MapEventDataPacket* table = MapEventDataPacket::Instance()) {
        for (const MapEventGameData* row : table->GetMapEvent(stage.event_group, stage.event_difficulty)) {
            eventList_.push_back(*row);
        }
    }
    // A row naming a sub-turn n fires in turn (n + 1) / 2 for team 1 when n is
    // odd and team 2 when it is even. The rows are the script's own copies, so
    // the shared design data is never written.
    for (MapEventGameData& row : eventList_) {
        if (row.event_type != TurnStart && row.event_type != TurnEnd) {
            continue;
        }
        const int n = Arg(row.event_arg, 2);
        // A non-zero third argument proves that the row has at least three, so writing indices 0
        // and 1 is within bounds. For example, n = 5 becomes turn 3, team 1, and n = 6 becomes
        // turn 3, team 2.
        if (n != 0) {
            row.event_arg[0] = (n + 1) / 2;
            row.event_arg[1] = 2 - (n % 2);
        }
    }
}

int BattleEventManager::Arg(std::span<const std::int32_t> args, std::size_t index)
{
    return index < args.size() ? args[index] : 0;
}

// A row without a team needs the exact turn, and is the only sort that can fire in turn 0. A row
// with a team fires in that team's turns, where a turn argument of 0 matches every turn but turn 0
// itself.
bool BattleEventManager::FiresAtTurn(const MapEventGameData& row) const
{
    const int turn = Arg(row.event_arg, 0);
    const int team = Arg(row.event_arg, 1);
    const int current = BattleGlobal::Instance().CurTeamID();
    if (team == 0) {
        return turn == currTurn_;
    }
    return team == current && currTurn_ != 0 && (turn == currTurn_ || turn == 0);
}

void BattleEventManager::WalkTurnRows(int kind)
{
    for (std::size_t i = 0; i < eventList_.size(); ++i) {
        // A true result has to end the walk: either the battle is decided or a reset has moved the
        // turn counters and already run the rows for the new turn, so going on would test the
        // remaining rows against a different turn.
        if (eventList_[i].event_type == kind && FiresAtTurn(eventList_[i]) && DoEventAction(static_cast<int>(i))) {
            return;
        }
    }
}

void BattleEventManager::OnStartTurn()
{
    // The limit counts sub-turns and is inclusive: with a limit of 30, sub-turn 30 still runs its
    // rows and sub-turn 31 stops the battle. No result is set here. Once the battle is decided the
    // check is skipped, and DoEventAction refuses whatever row the walk finds.
    if (currSubTurn_ > turnLimit_ && !isResulted_) {
        isResulted_ = true;
        if (BattleSceneServices* scene = BattleSceneServices::Instance()) {
            scene->stopBattle();
        }
        return;
    }
    WalkTurnRows(TurnStart);
}

void BattleEventManager::OnEndTurn()
{
    WalkTurnRows(TurnEnd);
}

void BattleEventManager::OnCharDie(const CharObject& obj)
{
    // Read before any row runs, so the actions fired below cannot change what the later rows are
    // compared with.
    const int team = obj.ownTeamID();
    const int tag = obj.chessTag;
    const int id = obj.dataID();
    const bool playerUnit = obj.ownPlayerID() != 0 || obj.ownNpcID() != 0;
    for (std::size_t i = 0; i < eventList_.size(); ++i) {
        const MapEventGameData& row = eventList_[i];
        const int rowTeam = Arg(row.event_arg, 1);
        const bool teamMatches = rowTeam == 0 || rowTeam == team;
        // Units with a player or an NPC owner match rows by team alone; other units must also
        // match the row's id. A row team of 0 accepts either team.
        const bool fires = playerUnit ? row.event_type == PlayerUnitDied && teamMatches
                                      : row.event_type == MonsterDied && Arg(row.event_arg, 0) == id && teamMatches;
        if (fires && DoEventAction(static_cast<int>(i))) {
            return;
        }
    }
    // Tag 0 means untagged. Without this exit, a TaggedDied row that lacks its tag argument would
    // read 0 and match every untagged unit.
    if (tag == 0) {
        return;
    }
    for (std::size_t i = 0; i < eventList_.size(); ++i) {
        const MapEventGameData& row = eventList_[i];
        const int rowTeam = Arg(row.event_arg, 1);
        if (row.event_type == TaggedDied && Arg(row.event_arg, 0) == tag && (rowTeam == 0 || rowTeam == team) &&
            DoEventAction(static_cast<int>(i))) {
            return;
        }
    }
}

void BattleEventManager::OnManaChanged(const CharObject& obj, int value)
{
    // Must be called before the change is applied, because Mana() is taken as the old value. With
    // 2 mana and a change of 3, a default-mode row with threshold 5 fires.
    const int oldMana = obj.Mana();
    const int newMana = BattleArithmetic::WrapAdd(oldMana, value);
    for (std::size_t i = 0; i < eventList_.size(); ++i) {
        const MapEventGameData& row = eventList_[i];
        const int rowTeam = Arg(row.event_arg, 1);
        if (row.event_type == ManaReached && (rowTeam == 0 || rowTeam == obj.ownTeamID()) &&
            MeetsThreshold(oldMana, newMana, Arg(row.event_arg, 0), Arg(row.event_arg, 2)) &&
            DoEventAction(static_cast<int>(i))) {
            return;
        }
    }
}

// Central dispatcher for the event walks. It can re-enter itself: a counter action walks the
// counter rows, and a reset runs turn rows again. True comes back only when the battle was already
// decided or a reset took place, directly or through a counter; a row that decides the battle
// returns false itself, and the next one to fire gets true.
bool BattleEventManager::DoEventAction(int index)
{
    if (isResulted_) {
        return true;
    }
    if (index < 0 || index >= static_cast<int>(eventList_.size())) {
        Log::Error("map event {0} is not a row of the stage script", index);
        return false;
    }
    // The reference stays valid through nested actions, because eventList_ is filled in the
    // constructor and never resized afterwards.
    const MapEventGameData& row = eventList_[static_cast<std::size_t>(index)];
    const int current = BattleGlobal::Instance().CurTeamID();
    BattleSceneServices* scene = BattleSceneServices::Instance();
    // A result of -1 means none has been set. Without a scene the battle counts as undecided, so
    // the actions below can still mark the script as resulted.
    const bool undecided = !scene || scene->CurBattleResult() == -1;
    switch (row.action_type) {
    case SpawnMonster:
        return SpawnMonsters(row, current);
    case SpawnHero:
        return SpawnHeroes(row, current);
    case TagCells: {
        // The lookup creates the tag's list if it is new. Repeated firing appends to it, so a cell
        // recorded twice has twice the chance when one is drawn.
        std::vector<TagRecord>& cells = tagList_[Arg(row.action_arg, 0)];
        const int team = Arg(row.action_arg, 1);
        if (row.pos_type == Rectangle) {
            // Both corners are inclusive: 1, 1 to 2, 3 records six cells, with y running fastest.
            // This order matters, since later draws pick cells by index. A second corner below the
            // first records nothing.
            for (int x = Arg(row.pos_arg, 0); x <= Arg(row.pos_arg, 2); ++x) {
                for (int y = Arg(row.pos_arg, 1); y <= Arg(row.pos_arg, 3); ++y) {
                    cells.emplace_back(x, y, team);
                }
            }
        } else {
            cells.emplace_back(0, 0, team);
        }
        return false;
    }
    case Winner:
        if (undecided) {
            // Set before the scene is stopped, so an event raised while stopping finds the script
            // already decided and runs no action.
            isResulted_ = true;
            if (scene) {
                scene->SetBattleResult(Arg(row.action_arg, 1));
                scene->stopBattle();
            }
        }
        return false;
    case Stop:
        if (undecided) {
            isResulted_ = true;
            if (scene) {
                scene->stopBattle();
            }
        }
        return false;
    case TowersDecide:
        if (undecided) {
            isResulted_ = true;
            DecideByTowers();
        }
        return false;
    case TurnMoney:
        AddTurnDollar(Arg(row.action_arg, 0));
        return false;
    case CounterAdd:
    case CounterSet:
        return ChangeCounter(Arg(row.action_arg, 1), Arg(row.action_arg, 0), row.action_type == CounterAdd);
    case Reset:
        return ResetStage();
    case Tutorial:
        StartTutorial(Arg(row.action_arg, 0));
        return false;
    default:
        return false;
    }
}

void BattleEventManager::StartTutorial(int tutorialID)
{
    BattleSceneServices* scene = BattleSceneServices::Instance();
    // The id is checked first because a row without the argument reads 0, which starts nothing.
    if (tutorialID < 1 || !scene || scene->isNotMainPlayer()) {
        return;
    }
    if (tutorialID == WeaponHuntTutorial) {
        const MatchServices* match = MatchServices::Instance();
        FunctionStateServices* states = FunctionStateServices::Instance();
        // Leaves before the mark is set, so a match in another mode does not use up the single
        // showing.
        if ((states && states->CheckUITutorial(WeaponHuntUITutorial)) || !match || !match->isWeaponHuntMode()) {
            return;
        }
        if (states) {
            states->SetUITutorial(WeaponHuntUITutorial);
        }
    }
    // The tutorial runs beside the battle's actions, not in a unit's queue:
    // no unit waits for it.
    if (WyObjectActionPtr action = ChessFactory::_CreateTutorialObj(tutorialID)) {
        scene->chessFactory().processor().AddParalleledTask(action->Start());
    }
}

// Chooses the cell for one spawn. pos, team and tag are in-out: whatever the row does not
// determine keeps the caller's value, so a rectangle changes only pos, and an unknown or empty tag
// changes nothing.
void BattleEventManager::UpdateFinalPostion(const MapEventGameData& row, MapVector& pos, int& team, int& tag) const
{
    if (row.pos_type == Rectangle) {
        const int x0 = Arg(row.pos_arg, 0);
        const int y0 = Arg(row.pos_arg, 1);
        const int x1 = Arg(row.pos_arg, 2);
        const int y1 = Arg(row.pos_arg, 3);
        pos = MapVector(x0, y0);
        // The generator is fetched only if an axis has a choice, so a single-cell rectangle
        // neither draws nor logs an error outside a battle.
        QxRandom::Random* random = (x0 < x1 || y0 < y1) ? ScriptRandom() : nullptr;
        if (x0 < x1 && random) {
            // The upper bound is exclusive, hence the + 1: 2 to 4 can give 2, 3 or 4. The x draw
            // comes before the y draw, and an axis without a range draws nothing; changing either
            // would shift later results of the shared generator.
            pos.x = random->Next(x0, x1 + 1);
        }
        if (y0 < y1 && random) {
            pos.y = random->Next(y0, y1 + 1);
        }
        return;
    }
    if (row.pos_type != Tag) {
        return;
    }
    const int tagID = Arg(row.pos_arg, 0);
    const auto* records = TagRecords(tagID);
    if (!records || records->empty()) {
        return;
    }
    BattleSceneServices* scene = BattleSceneServices::Instance();
    std::vector<const TagRecord*> free;
    for (const TagRecord& record : *records) {
        bool covered = false;
        if (scene) {
            for (const CharObject* unit : scene->chessFactory().CharList()) {
                // Dead units and units without collision do not block a cell.
                if (!unit->isDead() && !unit->IsStatusNoCollision() && unit->IsOnPosition(record.pos)) {
                    covered = true;
                    break;
                }
            }
        }
        if (!covered) {
            free.push_back(&record);
        }
    }
    // If every cell is covered, all of them become candidates again, so the spawn still gets a
    // tagged cell instead of the caller's position.
    if (free.empty()) {
        for (const TagRecord& record : *records) {
            free.push_back(&record);
        }
    }
    const TagRecord* chosen = free.front();
    // A single candidate is taken without a draw, which keeps the generator's sequence unchanged.
    if (free.size() >= 2) {
        if (QxRandom::Random* random = ScriptRandom()) {
            chosen = free[static_cast<std::size_t>(random->Next(static_cast<std::int32_t>(free.size())))];
        }
    }
    pos = chosen->pos;
    // A cell recorded with team 0 or less leaves the spawn's team as it was.
    if (chosen->team > 0) {
        team = chosen->team;
    }
    tag = tagID;
}

// Creates the row's units one by one, choosing a position anew for each. It returns false even on
// failure, so the caller goes on to its next row.
bool BattleEventManager::SpawnMonsters(const MapEventGameData& row, int team)
{
    BattleSceneServices* scene = BattleSceneServices::Instance();
    if (!scene) {
        Log::Error("the stage script spawns outside a battle");
        return false;
    }
    // A positive team in the row replaces the team whose turn it is.
    if (Arg(row.action_arg, 1) > 0) {
        team = Arg(row.action_arg, 1);
    }
    // A missing, zero or negative count means one unit.
    const int count = Arg(row.action_arg, 2) > 0 ? Arg(row.action_arg, 2) : 1;
    MapVector pos = MapVector::zero;
    int tag = 0;
    for (int i = 0; i < count; ++i) {
        UpdateFinalPostion(row, pos, team, tag);
        CharObject* unit = scene->chessFactory().PreloadComObject(Arg(row.action_arg, 0), pos, team);
        if (!unit) {
            continue;
        }
        unit->chessTag = tag;
        if (unit->isHero() && !unit->IsStatusNoTeam()) {
            if (const MatchServices* match = MatchServices::Instance()) {
                // A spawned hero is tied to the first entry of its team that has PlayerID 0, and
                // takes that entry's first hero id and skin, or 0 where the lists are empty.
                for (const MatchPlayerView& player : match->PlayerList()) {
                    if (player.TeamID == team && player.PlayerID == 0) {
                        unit->SetBattlePlayer(BattleGlobal::Instance().GetBattlePlayer(player.PlayerID,
                                                                                        player.AIControlID));
                        unit->heroID = player.HeroID.empty() ? 0 : player.HeroID.front();
                        unit->skinIndex = player.SkinIndex.empty() ? 0 : player.SkinIndex.front();
                        break;
                    }
                }
            }
        }
        const CharObject* shown = scene->CurrentEnemyUnit();
        // A shown hero is never displaced here, while a shown minion can be: if a minion and then
        // a hero of the other side spawn, the hero ends up shown.
        if (!shown || !shown->isHero()) {
            const int localTeam = BattleGlobal::Instance().MyPlayerTeamID();
            if (unit->ownTeamID() != localTeam && (unit->isHero() || unit->IsType(TARGET_TYPE::MINION)) &&
                !unit->IsInvisible(localTeam, true) && !unit->IsStatusHideInfo()) {
                scene->UpdateCurrentEnemy(unit);
            }
        }
    }
    return false;
}

void BattleEventManager::ShowSpawnedHero(BattleSceneServices& scene, CharObject* hero)
{
    if (!hero) {
        return;
    }
    if (hero->isMyPlayerControl()) {
        scene.UpdateCurrentPlayer(hero);
    } else if (hero->ownTeamID() != BattleGlobal::Instance().MyPlayerTeamID()) {
        scene.UpdateCurrentEnemy(hero);
    }
}

// Creates the chosen heroes of each player on the team. Failing that, it falls back to the default
// hero, owned by a player if one is found, or unowned in test mode.
bool BattleEventManager::SpawnHeroes(const MapEventGameData& row, int team)
{
    BattleSceneServices* scene = BattleSceneServices::Instance();
    MatchServices* match = MatchServices::Instance();
    if (!scene || !match) {
        Log::Error("the stage script spawns heroes outside a battle");
        return false;
    }
    if (Arg(row.action_arg, 1) > 0) {
        team = Arg(row.action_arg, 1);
    }
    // The row's hero id comes first, then the match's test hero; if neither is positive there is
    // no fallback.
    const int defaultHero = Arg(row.action_arg, 0) > 0 ? Arg(row.action_arg, 0) : match->TestHeroID();
    ChessFactory& board = scene->chessFactory();
    MapVector pos = MapVector::zero;
    int tag = 0;
    bool made = false;
    CharObject* last = nullptr;
    for (const MatchPlayerView& player : match->PlayerList()) {
        if (player.TeamID != team) {
            continue;
        }
        BattlePlayer* owner = BattleGlobal::Instance().GetBattlePlayer(player.PlayerID, player.AIControlID);
        if (!owner) {
            continue;
        }
        for (std::size_t i = 0; i < player.HeroID.size(); ++i) {
            // Empty hero slots are skipped before a position is chosen, so they cost no draw.
            if (player.HeroID[i] <= 0) {
                continue;
            }
            UpdateFinalPostion(row, pos, team, tag);
            // The skin and equipment lists may be shorter than the hero list; a missing entry
            // reads as skin 0 or no equipment to set.
            const int skin = i < player.SkinIndex.size() ? player.SkinIndex[i] : 0;
            if (CharObject* hero = board.PreloadPlayerObject(player.HeroID[i], skin, pos, owner)) {
                last = hero;
                last->chessTag = tag;
                made = true;
                if (i < player.isNeedSetEquip.size() && player.isNeedSetEquip[i]) {
                    match->PlayerHeroSetting().insert(hero->objID);
                }
            }
        }
        // made covers the whole call, not one player, so the default hero appears only while no
        // hero has been created yet.
        if (defaultHero > 0 && !made) {
            UpdateFinalPostion(row, pos, team, tag);
            if (CharObject* hero = board.PreloadPlayerObject(defaultHero, pos, owner)) {
                last = hero;
                last->chessTag = tag;
                made = true;
            }
        }
        ShowSpawnedHero(*scene, last);
    }
    if (!made) {
        // The test-mode hero is created for a team without an owning player, so it is shown as the
        // enemy directly instead of through ShowSpawnedHero, which picks by who controls the hero.
        if (match->TestMode() && defaultHero > 0) {
            UpdateFinalPostion(row, pos, team, tag);
            if (CharObject* hero = board.PreloadComObject(defaultHero, pos, team)) {
                hero->chessTag = tag;
                scene->UpdateCurrentEnemy(hero);
            }
        } else {
            Log::Error("BattleEventManager: no hero created.");
        }
    }
    return false;
}

// Compares the sides by living towers first and by their summed hpBase() only on a tie. Two towers
// against one give result 1 whatever their health; one against one with 300 and 450 gives 2; a
// full tie gives 0.
void BattleEventManager::DecideByTowers()
{
    BattleSceneServices* scene = BattleSceneServices::Instance();
    if (!scene) {
        return;
    }
    int towers[2] = {0, 0};
    std::int32_t hp[2] = {0, 0};
    for (const CharObject* unit : scene->chessFactory().CharList()) {
        if (unit->isDead() || !unit->isTower()) {
            continue;
        }
        int side = -1;
        // Only towers with these four tags count; any other tower leaves side at -1 and is
        // ignored.
        if (unit->chessTag == 1001 || unit->chessTag == 1002) {
            side = 0;
        } else if (unit->chessTag == 2001 || unit->chessTag == 2002) {
            side = 1;
        }
        if (side >= 0) {
            towers[side] += 1;
            hp[side] = BattleArithmetic::WrapAdd(hp[side], unit->hpBase());
        }
    }
    int winner = 0;
    if (towers[0] != towers[1]) {
        winner = towers[0] > towers[1] ? 1 : 2;
    } else if (hp[0] != hp[1]) {
        winner = hp[0] > hp[1] ? 1 : 2;
    }
    scene->SetBattleResult(winner);
    scene->stopBattle();
}

bool BattleEventManager::ChangeCounter(int index, int value, bool add)
{
    // Slot 0 is never written, so a row without a counter index, which reads 0, changes nothing.
    // Valid indices are 1 to 19.
    if (index < 1 || index >= CounterCount) {
        return false;
    }
    const int oldValue = counterList_[static_cast<std::size_t>(index)];
    const int newValue = add ? BattleArithmetic::WrapAdd(oldValue, value) : value;
    // Stored before the rows are walked, because a fired row may change the same counter again and
    // must start from the new value. This walk keeps comparing its own old and new values.
    counterList_[static_cast<std::size_t>(index)] = newValue;
    for (std::size_t i = 0; i < eventList_.size(); ++i) {
        const MapEventGameData& row = eventList_[i];
        if (row.event_type == CounterReached && Arg(row.event_arg, 1) == index &&
            MeetsThreshold(oldValue, newValue, Arg(row.event_arg, 0), Arg(row.event_arg, 2)) &&
            DoEventAction(static_cast<int>(i))) {
            return true;
        }
    }
    return false;
}

// Restarts the stage during the Start phase by replaying turn 0 and the start of turn 1. Script
// counters and turn money are kept.
bool BattleEventManager::ResetStage()
{
    BattleSceneServices* scene = BattleSceneServices::Instance();
    if (!scene || scene->CurBattleState() != static_cast<int>(PhaseState::Start)) {
        return false;
    }
    // Cleared before the replay, whose TagCells rows append; otherwise old cells would remain
    // beside the new ones.
    tagList_.clear();
    for (CharObject* unit : scene->chessFactory().CharList()) {
        unit->SetLifeTurn(0);
    }
    for (const auto& player : BattleGlobal::Instance().PlayerList()) {
        player->OnTurnReset();
    }
    scene->ResetBattleQueue();
    // Turn 0 runs both its start and end rows before turn 1 begins. Rows that name a team stay
    // silent in turn 0, so only the team-less ones set up the stage here.
    currTurn_ = 0;
    currSubTurn_ = 0;
    OnStartTurn();
    OnEndTurn();
    currTurn_ = 1;
    currSubTurn_ = 1;
    OnStartTurn();
    // True stops the walk that fired the reset, since the turn it was handling no longer applies.
    return true;
}

std::vector<int> BattleEventManager::GetAllMonsterData() const
{
    std::vector<int> ids;
    for (const MapEventGameData& row : eventList_) {
        const int id = Arg(row.action_arg, 0);
        // Ids keep the order of their first row; rows 7, 3, 7 give 7, 3.
        if (row.action_type == SpawnMonster && std::find(ids.begin(), ids.end(), id) == ids.end()) {
            ids.push_back(id);
        }
    }
    return ids;
}

std::vector<int> BattleEventManager::GetDefaultHeroData() const
{
    std::vector<int> ids;
    for (const MapEventGameData& row : eventList_) {
        const int id = Arg(row.action_arg, 0);
        // An id of 0 or less names no hero: SpawnHeroes then uses the match's test hero, so such
        // rows are left out.
        if (row.action_type == SpawnHero && id > 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) {
            ids.push_back(id);
        }
    }
    return ids;
}

} // namespace game
