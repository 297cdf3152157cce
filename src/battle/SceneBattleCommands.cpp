// The battle commands that set a battle up and carry it through its turns:
// hero set-up, turn sync, the computer's think pass, player states,
// surrender and the battle's end.

#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleTeam.h"
#include "rules/board/CharObject.h"
#include "rules/board/MatchServices.h"
#include "battle/AIThinkPass.h"
#include "battle/BattleEndPass.h"
#include "battle/FightPassPayloadWriter.h"
#include "battle/FightPassSender.h"
#include "battle/HeroSetPass.h"
#include "battle/ManagerReplay.h"
#include "battle/PlayerStatePass.h"
#include "battle/ServerMatch.h"
#include "battle/FightTypes.h"
#include "battle/SceneBattle.h"
#include "battle/SurrenderPass.h"
#include "battle/SwitchPass.h"
#include "battle/UnitCommandOwnership.h"
#include "core/Log.h"
#include "net/FlashBaseRequest.h"

#include <algorithm>

namespace game {

namespace {

template <std::size_t N>
std::array<std::uint16_t, N> Fixed(const std::vector<int>& values)
{
    std::array<std::uint16_t, N> out{};
    for (std::size_t i = 0; i < N && i < values.size(); ++i)
        out[i] = static_cast<std::uint16_t>(values[i]);
    return out;
}

std::uint16_t Clamp16(int value) { return static_cast<std::uint16_t>(std::clamp(value, 0, 0xFFFF)); }
std::uint8_t Clamp8(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 0xFF)); }

} // namespace

void SceneBattle::SendHeroInfo(int unitID, const std::vector<int>& skill, const std::vector<int>& weapon,
                               const std::vector<int>& rune)
{
    HeroSetPass pass;
    pass.unitID = static_cast<std::uint16_t>(unitID);
    if (!skill.empty())
        pass.skills = Fixed<HeroSetPass::SkillCount>(skill);
    if (!weapon.empty())
        pass.weapons = Fixed<HeroSetPass::WeaponCount>(weapon);
    if (!rune.empty())
        pass.runes = Fixed<HeroSetPass::RuneCount>(rune);
    // A borrowed weapon goes with a player-versus-player set-up outside the
    // challenges, and only once: the match forgets it as it goes out.
    auto* match = dynamic_cast<ServerMatch*>(MatchServices::Instance());
    if (match && match->isPVPMode() && !FightTypes::isChallengeMode(match->FightType())) {
        pass.rentWeapon = static_cast<std::uint32_t>(match->RentWeaponID());
        pass.rentFriend = static_cast<std::uint32_t>(match->RentFriendID());
        match->RentWeaponSent();
    }
    queue_.AddSendQueue(MakeFightPass(pass));
}

void SceneBattle::OnHeroSet(std::uint32_t playerID, const HeroSetPass& pass)
{
    CharObject* unit = BattleUnit(pass.unitID);
    if (!unit)
        return;
    if (!UnitCommandOwnership::MayCommand(HeroSetPass::Type, playerID, pass.unitID, unit->ownPlayerID()))
        return;
    HeroSetting().erase(static_cast<int>(pass.unitID));
    for (std::size_t i = 0; i < HeroSetPass::SkillCount; ++i)
        unit->equipSkill[i] = pass.skills ? (*pass.skills)[i] : 0;
    if (!unit->isDefaultEquip) {
        for (std::size_t i = 0; i < CharObject::StoreSlots; ++i)
            unit->storeWeapon[i] = CharObject::BattleStoreItem{pass.weapons ? (*pass.weapons)[i] : 0, false};
        unit->hasStore = true;
    }
    unit->rentWeapon = CharObject::BattleStoreItem{static_cast<int>(pass.rentWeapon), false};
    if (pass.runes) {
        for (std::size_t i = 0; i < HeroSetPass::RuneCount; ++i)
            unit->equipRune[i] = (*pass.runes)[i];
    }
    unit->CalcEquipWeaponScore();
    unit->MarkUpdateCharAbility();
    unit->MarkNeedFullHP();
}

void SceneBattle::SendPlayerSyncTurn(bool syncAll)
{
    if (queue_.isSending())
        return;
    BattleGlobal& global = BattleGlobal::Instance();
    const int turn = global.CurSyncTurnNumber();
    if (!syncAll) {
        queue_.AddSendQueue(MakeFightPass(SwitchPass::Short(turn)));
        return;
    }
    const std::int32_t checkValue = RandNum_.Next();
    checkRecords_.push_back({turn, checkValue, checkValue});
    std::vector<SwitchPass::UnitSnapshot> units;
    for (const CharObject* unit : chessFactory_.CharList()) {
        if (unit->IsRemoved())
            continue;
        units.push_back({static_cast<std::uint16_t>(unit->objID), Clamp16(unit->hpBase()), Clamp16(unit->Money()),
                         Clamp8(unit->chessPosition.x), Clamp8(unit->chessPosition.y), Clamp8(unit->Mana()),
                         Clamp8(unit->GetBuffCount())});
    }
    const BattlePlayer* me = global.MyPlayer();
    queue_.AddSendQueue(MakeFightPass(SwitchPass::Full(turn, me ? me->syncState() : 0,
                                                       _curState == PhaseState::HeroBeforeSync, checkValue,
                                                       std::move(units))));
}

void SceneBattle::OnSwitch(std::uint32_t playerID, const SwitchPass& pass)
{
    TracePass(SwitchPass::Type, playerID, pass.turn, pass.IsFullSync());
    BattlePlayer* player = GetBattlePlayer(playerID);
    if (!player)
        return;
    if (pass.ApplyTo(*player)) {
        // Only a sync of the turn this client is in starts or ends the
        // computer's hero phase. A late one, of a player no one waited for
        // (lost, or switched to the server), reaches each client in whatever
        // phase that client happens to be in: moving the phase there would
        // play the computer's turn differently on each.
        if (pass.turn >= BattleGlobal::Instance().CurSyncTurnNumber())
            AIThinkCount = pass.IsFullSync() ? 0 : -1;
        if (isNotMainPlayer())
            lastSyncFull_[playerID] = pass.IsFullSync();
        if (isNotMainPlayer() && pass.IsFullSync() && player == BattleGlobal::Instance().MyPlayer())
            CheckLateSync(pass.turn, pass.checkValue);
    }
}

void SceneBattle::TracePass(FightPassType type, std::uint32_t playerID, int passTurn, bool full)
{
    if (!options_.tracePasses)
        return;
    const BattleGlobal& global = BattleGlobal::Instance();
    const BattlePlayer* sender = type == FightPassType::Switch ? GetBattlePlayer(playerID) : nullptr;
    const bool awaited = !sender || BattleGlobal::IsSyncAwaited(*sender, global.MyPlayer());
    passRecords_.push_back({type, playerID, passTurn, full, global.CurSyncTurnNumber(), _curState, awaited});
}

void SceneBattle::CheckLateSync(int turn, std::int32_t reported)
{
    for (auto record = checkRecords_.rbegin(); record != checkRecords_.rend(); ++record) {
        if (record->turn != turn)
            continue;
        if (!record->awaiting)
            return;
        record->awaiting = false;
        record->reported = reported;
        if (record->value != reported)
            Log::Error("sync fail.");
        return;
    }
}

void SceneBattle::SendAiThink()
{
    if (isNotMainPlayer() || !IsSinglePlayer())
        return;
    queue_.AddServerQueue(MakeFightPass(AIThinkPass{}));
}

void SceneBattle::OnAIThink(std::uint32_t playerID, const AIThinkPass&)
{
    TracePass(AIThinkPass::Type, playerID, 0, false);
    if (_nextStateDirty || (_curState != PhaseState::Hero && _curState != PhaseState::HeroAfterTurn))
        return;
    if (LocalHeroAction())
        return;
    if (_curState == PhaseState::Hero && !CurTeamHasPlayer())
        _nextStateDirty = true;
}

void SceneBattle::OnPlayerState(std::uint32_t, const PlayerStatePass& pass)
{
    if (BattlePlayer* player = GetBattlePlayer(pass.playerID))
        player->SetSyncState(pass.Apply(player->syncState()));
}

void SceneBattle::SendSurrender(int objID)
{
    BattleGlobal& global = BattleGlobal::Instance();
    const BattlePlayer* me = global.MyPlayer();
    const BattleTeam* team = global.GetBattleTeam(global.MyPlayerTeamID());
    SurrenderPass pass;
    pass.syncState = static_cast<std::uint16_t>(me ? me->syncState() : 0);
    pass.unitID = static_cast<std::uint16_t>(objID);
    pass.lost = me && me->isLose() && team && !team->IsLose();
    queue_.AddSendQueue(MakeFightPass(pass));
}

void SceneBattle::OnSurrender(std::uint32_t playerID, const SurrenderPass& pass)
{
    BattlePlayer* player = GetBattlePlayer(playerID);
    if (!player)
        return;
    player->SetLose();
    if (const MatchServices* match = MatchServices::Instance(); match && match->isHeroChallengeMode()) {
        stopBattle();
        return;
    }
    const BattleTeam* team = player->ownTeam;
    const bool wholeTeam = !team || team->GetAlivePlayerCount() < 1;
    const std::vector<CharObject*> units =
        wholeTeam ? chessFactory_.GetObjectsByTeam(player->teamID()) : chessFactory_.GetHeroByPID(playerID);
    for (CharObject* unit : units) {
        // A unit already dead is not killed again: its death was counted.
        if (!unit->isDead())
            unit->Dead(nullptr, unit->objID == pass.unitID ? 2 : 1);
    }
    if (wholeTeam)
        DecideSurrenderedTeam(player->teamID());
}

void SceneBattle::DecideSurrenderedTeam(int teamID)
{
    // The deaths above have run the stage script, which decides most
    // battles. A stage whose script has no rule for a side without units
    // (the training stage) would otherwise play on with no player left on
    // that side: the side that still plays wins. Every client receives the
    // same pass in the same place of the stream, so all decide alike. A
    // lesson ends on its own loop.
    BattleGlobal& global = BattleGlobal::Instance();
    BattleEventManager* events = global.EventManager();
    if (IsTutorialMatch() || (events && events->IsResulted()))
        return;
    const BattleTeam* winner = global.GetEnemyTeam(teamID);
    if (events)
        events->SetResulted();
    SetBattleResult(winner ? winner->teamID() : 0);
    stopBattle();
}

void SceneBattle::SendBattleEnd(int winteam)
{
    BattleEndPass pass;
    pass.winTeam = static_cast<std::int8_t>(winteam);
    pass.senderTeam = static_cast<std::uint8_t>(BattleGlobal::Instance().MyPlayerTeamID());
    queue_.AddSendQueue(MakeFightPass(pass));
}

void SceneBattle::OnBattleEnd(std::uint32_t playerID, const BattleEndPass& pass)
{
    BattleGlobal& global = BattleGlobal::Instance();
    const bool own = !isNotMainPlayer() && playerID == global.MyPlayerID();
    // Another player's end pass would end everyone's battle at that
    // player's word; a player's client ends only on its own script's
    // decision. Watchers follow the recorded stream.
    if (!isNotMainPlayer() && !own && !global.IsEventResulted()) {
        Log::Warn("battle end from player {0} before this client decided the battle; ignored", playerID);
        return;
    }
    const bool firstEnd = _curState != PhaseState::GameResult;
    _curState = PhaseState::GameResult;
    if (isNotMainPlayer())
        return;
    // The first end pass writes the replay. Behind an own end pass the log
    // holds nothing but the later pass: writing again would replace the
    // battle's replay with that one frame.
    if (firstEnd)
        NetBattleQueue::SaveReplayLog(options_.replaySetup);
    if (own) {
        if (firstEnd && IsSinglePlayer()) {
            if (FightPassSender* sender = uploadSender_; sender && sender->IsConnected())
                sender->Send(ManagerReplay::Instance().MakeBattleUploadRequest());
        }
        NetBattleQueue::SaveBattleLog("");
        ManagerReplay::Instance().ReplayLog.clear();
    } else if (pass.winTeam != BattleEndPass::NoWinner && pass.winTeam != _resultWinTeam) {
        Log::Error("NG");
    }
}

} // namespace game
