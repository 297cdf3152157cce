// The road from a chosen stage to its battle: the checks, request 341, the
// match built from the answer, the computer players, the tutorial stages
// and the paid-revive request.
#include "player/profile/StageManager.h"

#include "battle/GameGlobal.h"
#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/Task.h"
#include "design/GameData.h"
#include "design/GameDef.h"
#include "design/MapEventDataPacket.h"
#include "design/PanelUiDefine.h"
#include "design/RandomNameDataPacket.h"
#include "design/StageDataPacket.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"
#include "net/NetManager.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/equip/ManagerHero.h"
#include "player/platform/ManagerWyGame.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchPlayer.h"
#include "player/profile/MatchScenes.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/MsgboxAck.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"
#include "panels/MsgboxCase.h"

#include <algorithm>

namespace game {

namespace {

// The new-player guide's tutorial: after it, a thin weapon page is asked about.
constexpr int GUIDE_TUTORIAL = 172;
// Entries in a weapon page's EquipList below which the player is asked before entering: 11 asks,
// 12 does not.
constexpr std::size_t FULL_WEAPON_PAGE = 12;
// The action_type of the map event whose second argument GetPlayerDefaultTeam takes as the
// player's team.
constexpr int EVENT_PLACE_PLAYER_HEROES = 3;

// Wraps a known answer in a task, so that CheckStageCost hands back something to wait on in either
// case.
Task coResult(bool value) { co_yield QxCoroutine::Return(value); }

// Compares what the player holds with the cost and deducts nothing. Holding exactly the cost is
// enough: 50 held against 50 passes, 49 does not.
Task coCheckStageCost(int stageID, std::int32_t costType, std::int32_t costNum)
{
    // Starts out equal to the cost, so a cost type the switch does not list counts as payable.
    std::int64_t held = costNum;
    PlayerGlobal& player = *PlayerGlobal::Instance();
    switch (costType) {
    case GameDef::REWARD_TYPE_CRAFTING: held = player.Crafting(); break;
    case GameDef::REWARD_TYPE_UPGRADE_STONE: held = player.UpgradeStone(); break;
    case GameDef::REWARD_TYPE_MONEY: held = player.Money(); break;
    case GameDef::REWARD_TYPE_GOLD: held = ManagerPayStore::Instance().nTotalPoint(); break;
    default: break;
    }
    if (held >= costNum) {
        co_yield QxCoroutine::Return(true);
        co_return;
    }
    // The result is given after the box has run, so a caller waiting on this task resumes with the
    // player already told.
    co_yield MsgboxCase::Instance().coRewardNotEnough(costType);
    co_yield QxCoroutine::Return(false);
}

// True for every fight type but these four; coEnterStage asks about a thin weapon page only where
// this holds.
bool ReadsHerosPages(int fightType)
{
    return fightType != FightTypes::FIGHT_TUTORIAL && fightType != FightTypes::FIGHT_HERO_CHALLENGE &&
           fightType != FightTypes::FIGHT_PRACTICE && fightType != FightTypes::FIGHT_VIEW;
}

// Fight types whose computer players FillEnemyPlayer names from the random-name table.
bool NamesRandomly(int fightType)
{
    switch (fightType) {
    case 2: case 3: case 5: case 6: case 15: case 17: case 18: return true;
    default: return false;
    }
}

// Runs as one coroutine: local checks, request, then the match built from the answer. The hero and
// skin lists are taken by value because the body goes on after the caller's call has returned,
// when references to the caller's vectors could dangle.
Task coEnterStage(StageManager& stages, int stageID, std::vector<int> useHeroID, std::vector<int> useSkinIndex,
                  int fightType, bool isReBattle)
{
    ISceneGlobal& boxes = SceneServices::Global();
    const SingleStage* stage = stages.GetItem(stageID);
    if (!stage) {
        boxes.RequestMsgbox_Warning(GameData::GetCommonString(37), -1);
        co_return;
    }
    ManagerMatch& match = *ManagerMatch::Instance();
    NetManager& net = NetManager::Instance();
    // A rematch may start while the match is still in its battle state, so only a fresh entry is
    // refused for that. A blocking request stops both.
    if (net.IsBlocking() || (!isReBattle && match.isBattleState())) {
        Log::Error("request in process.");
        co_return;
    }
    // The task is kept in a variable because its result is read from it once the wait is over; a
    // task without a result counts as a refusal.
    RoutinePtr cost = stages.CheckStageCost(stageID);
    co_yield cost;
    if (!QxCoroutine::GetResult<bool>(cost, false))
        co_return;
    PlayerGlobal& player = *PlayerGlobal::Instance();
    // Energy equal to the cost is enough. Nothing is taken off here; the check only spares a
    // request.
    if (stage->CostAP > player.Energy()) {
        if (MatchScenes::Current().CurSceneName() == SceneNameDefine::MAIN_SCENE_BATTLE) {
            // Queued, not waited for: the result screen stays as it is.
            boxes.RequestMsgbox_Confirm(GameData::GetCommonString(42), "");
            co_return;
        }
        co_yield MsgboxCase::Instance().coEnergyNotEnough();
        co_return;
    }
    if (!stages.IsStageOpen(stageID)) {
        boxes.RequestMsgbox_Warning(GameData::GetCommonString(38), -1);
        co_return;
    }
    // With a limit of 3, the third completed run closes the daily stages. While both values are
    // still 0, before StageModuleDaily has set them, 0 >= 0 refuses too.
    if (fightType == FightTypes::FIGHT_DAILY && stages.DailyCompleteTime >= stages.MaxDailyStageTime) {
        boxes.RequestMsgbox_Warning(GameData::GetCommonString(40), -1);
        co_return;
    }
    // The refusals above leave the match information as it was; the ones below happen with it
    // already reset and the fight type set.
    match.InitFightInfo();
    match.FightType(fightType);
    ManagerHero& heroes = ManagerHero::Instance();
    for (int heroID : useHeroID) {
        // Ids below 1 are places without a hero; they are skipped here but keep their position in
        // the list.
        if (heroID < 1)
            continue;
        const SingleHero* hero = heroes.GetItem(heroID);
        if (!hero) {
            Log::Error("NO HERO: {0} DATA!!!", heroID);
            co_return;
        }
        if (!hero->isEnablePVE()) {
            boxes.RequestMsgbox_Warning(
                GameData::GetCommonString(39, GameData::GetRewardName(GameDef::REWARD_TYPE_HERO, heroID)), -1);
            co_return;
        }
        // Asked once per hero, so two heroes with thin pages bring two questions. A hero without a
        // page in use brings none, and the null test must stay ahead of the size test.
        const SingleEquipWeapon* page = hero->GetWeaponPage(hero->UseWeaponPage);
        if (FunctionStateManager::Instance().CheckFunctionTutorial(GUIDE_TUTORIAL) && ReadsHerosPages(fightType) && page &&
            page->EquipList.size() < FULL_WEAPON_PAGE) {
            ISceneGlobal::MsgboxPtr ask = boxes.RequestMsgbox_YesNo(GameData::GetUIString(PanelUiDefine::PANEL_MSGBOX, 55), false);
            co_yield RoutinePtr(ask);
            // The answer is valid only after the wait above. Only a No ends the entry; another
            // answer moves on to the next hero.
            if (ask->ack == MsgboxAck::No)
                co_return;
        }
    }

    // The order of the writes is the layout of the request: stage, then fight type, both 32-bit.
    auto request = std::make_shared<FlashAsyncRequest>(StageManager::ENTER_STAGE_REQUEST);
    request->WriteInt32(stageID);
    request->WriteInt32(fightType);
    net.SendAsync(request);
    // Gives control back on each pass until the request is done, with or without an answer.
    while (!request->isDone())
        co_yield nullptr;
    if (!request->response()) {
        Log::Error("進入失敗");
        co_yield RoutinePtr(boxes.RequestMsgbox_Confirm(GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, 40), ""));
        co_return;
    }
    FlashAsyncResponse& reply = *request->response();
    // Reads the code off the front of the answer, so it has to come before ReadEnteredStage, which
    // continues from there.
    const int ack = reply.ReadAnswerCode();
    if (ack != 0) {
        co_yield MsgboxCase::Instance().coShowMsgBoxAck(ack);
        co_return;
    }
    const StageManager::EnteredStage answer = StageManager::ReadEnteredStage(reply);
    const std::int64_t entered = answer.stageID;
    const std::int32_t seed = answer.seed;
    const std::string& battleName = answer.battleName;
    // The range is tested before the id is narrowed to int: 4294967295 would otherwise turn into
    // -1. An id out of range and an id without a record end in the same box, which shows the
    // number as received.
    const SingleStage* enteredStage = entered >= 1 && entered <= 0x7FFFFFFF ? stages.GetItem(static_cast<int>(entered)) : nullptr;
    if (!enteredStage) {
        co_yield RoutinePtr(
            boxes.RequestMsgbox_Confirm(GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, 48, std::to_string(entered)), ""));
        co_return;
    }
    // From here the match is built for the stage the server named, which need not be the one asked
    // for.
    const int enteredID = enteredStage->ID;

    auto self = std::make_shared<MatchPlayer>();
    self->PlayerID = player.playerID();
    self->TeamID = stages.GetPlayerDefaultTeam(enteredID);
    self->PlayerName = player.Name();
    self->Rank = player.Rank();
    self->isLock = true;
    const ManagerWyGame& hall = ManagerWyGame::Instance();
    self->HallVip = hall.HallVipLevel;
    self->isYearVip = hall.IsYearVip;
    self->isSuperVip = hall.IsSuperVip;
    self->MasterCount = player.MasterCount();
    // Imposed heroes replace the player's choice as a whole; a place whose skin fails is not
    // filled from useHeroID. Both loops stop at the shorter of the list and the player's hero
    // places.
    if (!enteredStage->defaultHero.empty()) {
        for (std::size_t i = 0; i < enteredStage->defaultHero.size() && i < self->HeroID.size(); ++i) {
            const SingleSkin* skin = heroes.GetSkin(enteredStage->defaultHero[i]);
            if (!skin || !skin->Hero()) {
                // The stage imposes a skin no hero wears: the place stays empty.
                Log::Error("stage {0} imposes skin {1}, which is no hero's: its place stays empty", enteredID,
                           enteredStage->defaultHero[i]);
                continue;
            }
            // The stage lists skin ids, while a match player holds a hero id and the skin's index
            // within that hero, hence the conversion.
            self->HeroID[i] = skin->Hero()->ID();
            self->SkinIndex[i] = skin->IndexInHero();
            // Cleared for imposed skins only; the player's own picks in the other branch leave the
            // flag at its default.
            self->isNeedSetEquip[i] = false;
        }
    } else {
        for (std::size_t i = 0; i < useHeroID.size() && i < self->HeroID.size(); ++i) {
            self->HeroID[i] = useHeroID[i];
            // A skin list shorter than the hero list gives the remaining heroes skin index 0.
            self->SkinIndex[i] = i < useSkinIndex.size() ? useSkinIndex[i] : 0;
        }
    }
    // The computer players take the opposite side: a player on team 1 meets team 2, a player on
    // another team meets team 1.
    const auto computers = StageManager::FillEnemyPlayer(fightType, *enteredStage, self->TeamID == 1 ? 2 : 1);
    match.Self(self);
    // The list is emptied first so that nobody from an earlier match stays in it; the own player
    // goes in ahead of the computer players.
    match.PlayerList().clear();
    match.PlayerList().push_back(self);
    match.PlayerList().insert(match.PlayerList().end(), computers.begin(), computers.end());
    stages.lastCompleteStage = 0;
    GameGlobal::StageID = enteredID;
    GameGlobal::RandSeed = seed;
    GameGlobal::BattleName = battleName;
    if (isReBattle)
        stages.GoNextStage = stageID;
    // Comes after the players, stage id, seed and battle name are set, so that whatever the switch
    // starts finds them complete.
    match.SwitchMapState(ManagerMatch::MAP_STATE_READY);
    // Keeps the task unfinished until the map state has left NONE, so a caller waiting on it does
    // not resume earlier.
    while (match.MapState() == ManagerMatch::MAP_STATE_NONE)
        co_yield nullptr;
}

} // namespace

// The three reads follow the layout of the answer and each moves the read position, so they cannot
// be reordered. The id is read unsigned and widened, which keeps large values positive for the
// caller's range check.
StageManager::EnteredStage StageManager::ReadEnteredStage(FlashAsyncResponse& reply)
{
    EnteredStage entered;
    entered.stageID = static_cast<std::int64_t>(reply.ReadUInt32());
    entered.seed = reply.ReadInt32();
    entered.battleName = reply.ReadString();
    return entered;
}

RoutinePtr StageManager::CheckStageCost(int stageID) const
{
    const SingleStage* stage = GetItem(stageID);
    if (!stage) {
        // Invitations name stages the client may not know.
        Log::Warn("the cost of stage {0} is asked for, but there is no such stage", stageID);
        return coResult(false);
    }
    // Hands over the cost values rather than the record, so the task does not depend on the record
    // while its box is open.
    return coCheckStageCost(stageID, stage->CostType, stage->CostNum);
}

// Moves the lists into the coroutine. The task keeps a reference to this manager, which therefore
// has to outlive it.
RoutinePtr StageManager::coRequestEnterStage(int stageID, std::vector<int> useHeroID, std::vector<int> useSkinIndex,
                                             int fightType, bool isReBattle)
{
    return coEnterStage(*this, stageID, std::move(useHeroID), std::move(useSkinIndex), fightType, isReBattle);
}

std::optional<std::vector<std::shared_ptr<MatchPlayer>>> StageManager::FillEnemyPlayer(int fightType, int stageID,
                                                                                        int teamID) const
{
    const SingleStage* stage = GetItem(stageID);
    if (!stage)
        return std::nullopt;
    // A known stage without bosses gives an empty list, which callers can tell from the nullopt of
    // an unknown stage.
    return FillEnemyPlayer(fightType, *stage, teamID);
}

// Goes through the boss places and skips the zeros without renumbering: ShowBoss {0, 5, 7} gives
// two players with AIControlID 2 and 3. They all have PlayerID 0, so the AIControlID is what tells
// them apart.
std::vector<std::shared_ptr<MatchPlayer>> StageManager::FillEnemyPlayer(int fightType, const SingleStage& stage, int teamID)
{
    std::vector<std::shared_ptr<MatchPlayer>> players;
    ManagerHero& heroes = ManagerHero::Instance();
    const RandomNameDataPacket* names = RandomNameDataPacket::Instance();
    for (std::size_t i = 0; i < stage.ShowBoss.size(); ++i) {
        if (stage.ShowBoss[i] == 0)
            continue;
        const int place = static_cast<int>(i);
        auto boss = std::make_shared<MatchPlayer>();
        boss->PlayerID = 0;
        boss->AIControlID = static_cast<std::uint32_t>(place + 1);
        boss->PlayerName = GameData::GetUIString(PanelUiDefine::PANEL_HERO, 14);
        // Team 3 puts each boss on a team of its own, place 0 on team 1 and place 1 on team 2;
        // another value is used for all of them.
        boss->TeamID = teamID == 3 ? place + 1 : teamID;
        boss->isLock = true;
        boss->Loading = 100;
        // A boss whose skin is unknown still joins the list, only without hero and rank. The list
        // thus has one player per non-zero place, which RequestTutorialStage relies on.
        if (const SingleSkin* skin = heroes.GetSkin(stage.ShowBoss[i]); skin && skin->Hero()) {
            boss->Rank = stage.ShowBossRankScore;
            boss->HeroID[0] = skin->Hero()->ID();
            boss->SkinIndex[0] = skin->IndexInHero();
            boss->isNeedSetEquip[0] = false;
        }
        // Replaces the default name set above. Adding the place gives each boss a different number
        // to draw with; without the name table the default can remain.
        if (NamesRandomly(fightType) && names)
            boss->PlayerName = names->GetRandomName(place + GameGlobal::RandSeed, -1);
        else if (fightType == FightTypes::FIGHT_PVP_TUTORIAL)
            boss->PlayerName = GameData::GetRandomName(-1);
        players.push_back(std::move(boss));
    }
    return players;
}

int StageManager::GetPlayerDefaultTeam(int stageID) const
{
    const StageGameData* row = GameData::Instance().GetStageData(stageID);
    if (!row)
        return 0;
    const MapEventDataPacket* events = MapEventDataPacket::Instance();
    // A stage without an event group, or with no event table loaded, puts the player on team 1.
    if (row->event_group <= 0 || !events)
        return 1;
    // The first matching event for the stage's group and difficulty decides, and later ones are
    // not looked at. An argument of 2 gives team 2; 0 or less is raised to 1, as 0 is the answer
    // for an unknown stage.
    for (const MapEventGameData* event : events->GetMapEvent(row->event_group, row->event_difficulty))
        if (event && event->action_type == EVENT_PLACE_PLAYER_HEROES)
            return std::max(event->action_arg[1], 1);
    return 1;
}

bool StageManager::RequestTutorialStage(int stageID)
{
    const SingleStage* stage = GetItem(stageID);
    // Looks for a non-zero entry, not just a non-empty list, because FillEnemyPlayer skips zeros.
    // This is what makes computers.front() valid further down.
    const bool hasBoss = stage && std::any_of(stage->ShowBoss.begin(), stage->ShowBoss.end(), [](int id) { return id != 0; });
    if (!hasBoss) {
        // The tutorial battle lists the first computer player: a stage
        // without one has no battle to start.
        Log::Error("tutorial stage {0} is unknown or has no boss: not started", stageID);
        return false;
    }
    ManagerMatch& match = *ManagerMatch::Instance();
    match.InitFightInfo();
    GameGlobal::StageID = stageID;
    match.FightType(FightTypes::FIGHT_TUTORIAL);
    auto self = std::make_shared<MatchPlayer>();
    std::vector<std::shared_ptr<MatchPlayer>> computers = FillEnemyPlayer(FightTypes::FIGHT_TUTORIAL, *stage, 2);
    // These three stages get a preset player. In 61 the player is on team 1 against the computer's
    // team 2; in 62 and 63 the sides are swapped, so the computer player has to be moved to team 1
    // as well.
    if (stageID >= 61 && stageID <= 63) {
        self->PlayerID = 1;
        self->HeroID[0] = 2;
        self->SkinIndex[0] = 1;
        self->TeamID = stageID == 61 ? 1 : 2;
        self->PlayerName = GameData::GetCommonString(19);
        self->isLock = true;
        if (stageID != 61)
            computers.front()->TeamID = 1;
    }
    match.Self(self);
    match.PlayerList().clear();
    match.PlayerList().push_back(self);
    // Only the first computer player joins, even when the stage lists several bosses.
    match.PlayerList().push_back(computers.front());
    match.SwitchMapState(ManagerMatch::MAP_STATE_READY);
    return true;
}

// Returns the request as soon as it is sent; the caller waits for it and reads the response. The
// unit is written before the stage, the reverse of the parameter order.
std::shared_ptr<FlashAsyncRequest> StageManager::coPayReborn(int stageID, int forMonsterID, int rebornTime)
{
    auto request = std::make_shared<FlashAsyncRequest>(PAY_REBORN_REQUEST);
    request->WriteInt32(forMonsterID);
    request->WriteInt32(stageID);
    // Clamped before the cast, which would wrap: 256 would be sent as 0, whereas now it goes out
    // as 255, and a negative count as 0.
    request->WriteUInt8(static_cast<std::uint8_t>(std::clamp(rebornTime, 0, 255)));
    NetManager::Instance().SendAsync(request);
    return request;
}

} // namespace game
