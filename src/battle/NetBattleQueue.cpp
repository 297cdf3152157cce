#include "battle/NetBattleQueue.h"

#include "rules/board/BattlePlayer.h"
#include "battle/FightPassSender.h"
#include "battle/FightPassType.h"
#include "battle/ManagerReplay.h"
#include "battle/NetBattleQueueHost.h"
#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "engine/core/Time.h"
#include "net/FlashBaseRequest.h"
#include "net/FlashResponseBase.h"
#include "net/NetAgentException.h"
#include "net/NetByteWriter.h"

#include <algorithm>
#include <cassert>

namespace game {

namespace {
NetBattleQueue* currentQueue = nullptr;
} // namespace

float NetBattleQueue::ReplayActionSpace = NetBattleQueue::DefaultActionSpace;

NetBattleQueue::NetBattleQueue(NetBattleQueueHost& host, FightPassSender& sender, const FightPassTable& passes)
    : _host(host), _sender(sender)
{
    _sendWorker = CoroutineWorker.NewParalleledTask();
    _recvWorker = CoroutineWorker.NewParalleledTask();
    OnInit(passes);
    currentQueue = this;
}

NetBattleQueue::~NetBattleQueue()
{
    CoroutineWorker.Clear();
    if (currentQueue == this)
        currentQueue = nullptr;
}

NetBattleQueue* NetBattleQueue::Instance()
{
    return currentQueue;
}

void NetBattleQueue::ProcessFightPass(const FlashResponseBase& message)
{
    if (currentQueue == nullptr) {
        Log::Warn("a fight pass arrived outside a battle; dropped");
        return;
    }
    currentQueue->AddRecvQueue(message.GetBuffer());
}

std::shared_ptr<FlashBaseRequest> NetBattleQueue::MakeFightPassRequest(int type)
{
    auto request = std::make_shared<FlashBaseRequest>(FightPassLayout::CMD_FIGHT_PASS);
    request->WriteUInt16(0); // serial, stamped when the pass is queued
    request->WriteUInt16(0); // turn, likewise
    request->WriteUInt16(type);
    return request;
}

void NetBattleQueue::OnInit(const FightPassTable& passes)
{
    for (const FightPassRow& row : passes) {
        FightPassCallbackFunc callback = [](std::uint32_t, FlashResponseBase&) {}; // the empty pass
        if (row.route) {
            callback = [route = row.route, type = row.type](std::uint32_t playerID, FlashResponseBase& frame) {
                route(type, playerID, frame);
            };
        }
        SetNetFPCallbackFunc(static_cast<int>(row.type), std::move(callback));
    }
}

bool NetBattleQueue::SetNetFPCallbackFunc(int type, FightPassCallbackFunc handler)
{
    const auto key = static_cast<std::uint32_t>(type);
    if (_receiveFPFunction.contains(key)) {
        Log::Error("{0}", NetAgentException(NetAgentExceptionNo::RECVD_FUNC_DUPLICATE, {type}).Message());
        return false;
    }
    _receiveFPFunction.emplace(key, std::move(handler));
    return true;
}

void NetBattleQueue::OnSvrNetEvent(std::uint32_t playerID, int type, FlashResponseBase& frame)
{
    auto handler = _receiveFPFunction.find(static_cast<std::uint32_t>(type));
    if (handler == _receiveFPFunction.end()) {
        Log::Warn("{0} ({1})", NetAgentException(NetAgentExceptionNo::RECVD_FUNC_UNREGISTER, {type}).Message(), type);
        return;
    }
    handler->second(playerID, frame);
}

bool NetBattleQueue::IsWatcher() const
{
    return _host.IsWatcher() || ManagerReplay::Instance().ReplayMode;
}

bool NetBattleQueue::isRunning() const
{
    return !_sendWorker.isDone() || !_recvWorker.isDone();
}

void NetBattleQueue::ResetQueue()
{
    CoroutineWorker.Clear();
    _requestSerial = 0;
    _responseSerial = 0;
    _serverSerial = 1;
    _totalSerial = 0;
    _lastSyncTurn = -1;
    _pendingPasses = 0;
    _heldForTurn = -1;
    ManagerReplay::Instance().ReplayLog.clear();
}

void NetBattleQueue::SetActionSpace(float seconds)
{
    ReplayActionSpace = seconds;
}

float NetBattleQueue::ActionSpace()
{
    return ReplayActionSpace;
}

void NetBattleQueue::Update()
{
    if (_host.HasBattleScene()) CoroutineWorker.Update();
}

std::vector<std::uint8_t> NetBattleQueue::LoopBackFrame(const FlashBaseRequest& request, std::uint32_t playerID)
{
    // The received form, byte for byte, so that solo and relayed battles
    // record one frame layout.
    const auto bytes = request.GetBuffer();
    NetByteWriter frame(bytes.size() + FightPassLayout::SenderFieldSize);
    frame.Append(static_cast<std::uint16_t>(FightPassLayout::PRT_FIGHT_PASS));
    frame.Append(playerID);
    if (bytes.size() > 2)
        frame.AppendBytes(bytes.data() + 2, bytes.size() - 2);
    return std::move(frame.Bytes());
}

void NetBattleQueue::AddSendQueue(std::shared_ptr<FlashBaseRequest> request)
{
    if (!request || request->Length() < static_cast<int>(FightPassLayout::SentHeadSize)) {
        Log::Error("a fight pass needs its 8-byte head: build it with MakeFightPassRequest");
        return;
    }
    if (IsWatcher()) {
        Log::Warn("a watcher sends no fight passes; pass type {0} dropped",
                  static_cast<int>(request->GetBuffer()[FightPassLayout::SentTypeOffset]));
        return;
    }
    ++_requestSerial;
    request->SetValue(FightPassLayout::SentSerialOffset, static_cast<std::uint16_t>(_requestSerial));
    request->SetValue(FightPassLayout::SentTurnOffset, static_cast<std::uint16_t>(_host.CurSyncTurnNumber()));
    if (_host.IsMultiPlayer()) {
        _sendWorker.AddOrderedTask(coSend(_requestSerial, std::move(request)));
        return;
    }
    AddRecvQueue(LoopBackFrame(*request, _host.MyPlayerID()));
}

void NetBattleQueue::AddServerQueue(std::shared_ptr<FlashBaseRequest> request)
{
    if (!_host.IsSinglePlayer()) return;
    if (!request || request->Length() < static_cast<int>(FightPassLayout::SentHeadSize)) {
        Log::Error("a fight pass needs its 8-byte head: build it with MakeFightPassRequest");
        return;
    }
    // The server serial moves on when the pass passes the serial check.
    request->SetValue(FightPassLayout::SentSerialOffset, static_cast<std::uint16_t>(_serverSerial));
    request->SetValue(FightPassLayout::SentTurnOffset, static_cast<std::uint16_t>(_host.CurSyncTurnNumber()));
    AddRecvQueue(LoopBackFrame(*request, 0));
}

bool NetBattleQueue::IsServerOnlyType(std::uint16_t type)
{
    return type == static_cast<std::uint16_t>(FightPassType::AIThink) ||
           type == static_cast<std::uint16_t>(FightPassType::PlayerState);
}

std::uint32_t NetBattleQueue::OwnSerialOf(std::uint16_t wireSerial) const
{
    // The wire holds the low 16 bits of the counter; the pass is one of the
    // own passes sent so far, so the nearest counter value at or below the
    // last one sent is the one meant.
    const auto behind = static_cast<std::uint16_t>(static_cast<std::uint16_t>(_requestSerial) - wireSerial);
    return _requestSerial - behind;
}

void NetBattleQueue::AddRecvQueue(std::vector<std::uint8_t> frame)
{
    auto pass = std::make_shared<ReceivedPass>();
    {
        FlashResponseBase reader(frame);
        if (reader.prt() != FightPassLayout::PRT_FIGHT_PASS)
            Log::Warn("a fight pass frame starts with message id {0}", static_cast<int>(reader.prt()));
        pass->playerID = reader.ReadC_DWORD();
        pass->serial = reader.ReadC_WORD();
        pass->turn = reader.ReadC_WORD();
        pass->type = reader.ReadC_WORD();
    }
    const bool watcher = IsWatcher();
    if (!watcher && !CheckPlayerSN(pass->playerID, pass->serial))
        return;
    if (IsServerOnlyType(pass->type) && pass->playerID != 0) {
        // Only the server paces the computer's turns and sets player states;
        // every client refuses the same frame alike, so they stay in step.
        Log::Warn("fight pass type {0} from player {1} refused: only the server sends it",
                  static_cast<int>(pass->type), pass->playerID);
        return;
    }

    pass->frame = std::move(frame);
    ManagerReplay& replay = ManagerReplay::Instance();
    if (_lastSyncTurn < pass->turn) {
        _lastSyncTurn = pass->turn;
    } else if (pass->playerID != 0 && pass->turn < _lastSyncTurn) {
        // Issued in a turn phase that every client has left already.
        if (!watcher && pass->playerID == _host.MyPlayerID()) {
            if (pass->type == static_cast<std::uint16_t>(FightPassType::Switch)) {
                // The own sync is applied at once, as this client waits for
                // it, ahead of the passes still queued (of a player ahead of
                // it). The replay holds it in that place, before them, so
                // that a watcher following this player, which waits for the
                // same sync, gets it where this client did.
                Dispatch(*pass);
                auto& log = replay.ReplayLog;
                const auto queued = static_cast<std::ptrdiff_t>(std::min(static_cast<std::size_t>(std::max(_pendingPasses, 0)), log.size()));
                log.insert(log.end() - queued, pass->frame);
            }
            _responseSerial = OwnSerialOf(pass->serial);
        }
        return;
    }

    ++_pendingPasses;
    _recvWorker.AddOrderedTask(coRecv(pass));
    if (replay.ReplayMode)
        _recvWorker.AddOrderedTask(coActionSpace());
    else
        replay.ReplayLog.push_back(pass->frame);
}

bool NetBattleQueue::CheckPlayerSN(std::uint32_t playerID, std::uint16_t serial)
{
    // Serials travel as u16 while the counters behind them keep counting:
    // they are compared modulo 2^16, the sign of the 16-bit difference
    // telling a repeat from a gap, so a battle past 65,535 passes goes on.
    if (playerID != 0) {
        BattlePlayer* player = _host.GetBattlePlayer(playerID);
        if (player == nullptr) {
            Log::Error("CheckPlayerSN: player null {0}", playerID);
            return false;
        }
        const std::int32_t expected = player->syncSerial();
        const auto ahead = static_cast<std::int16_t>(static_cast<std::uint16_t>(serial - static_cast<std::uint16_t>(expected)));
        if (ahead == 0) {
            ++_totalSerial;
            player->SetSyncSerial(expected + 1);
            return true;
        }
        if (ahead < 0)
            Log::Warn("CheckPlayerSN: SN Warn {0} {1} {2}", playerID, expected, static_cast<int>(serial));
        else
            Log::Error("CheckPlayerSN: SN error {0} {1} {2}", playerID, expected, static_cast<int>(serial));
        return false;
    }
    const auto ahead = static_cast<std::int16_t>(static_cast<std::uint16_t>(serial - static_cast<std::uint16_t>(_serverSerial)));
    if (ahead == 0) {
        ++_serverSerial;
        ++_totalSerial;
        return true;
    }
    if (ahead < 0)
        Log::Warn("CheckPlayerSN: ServerSN Warn {0} {1}", _serverSerial, static_cast<int>(serial));
    else
        Log::Error("CheckPlayerSN: ServerSN error {0} {1}", _serverSerial, static_cast<int>(serial));
    return false;
}

void NetBattleQueue::Dispatch(const ReceivedPass& pass)
{
    FlashResponseBase reader(pass.frame);
    reader.ReadC_DWORD();
    reader.ReadC_WORD();
    reader.ReadC_WORD();
    reader.ReadC_WORD();
    OnSvrNetEvent(pass.playerID, pass.type, reader);
}

Task NetBattleQueue::coSend(std::uint32_t serial, std::shared_ptr<FlashBaseRequest> request)
{
    bool sendAgain = true;
    double resendAt = 0.0;
    for (;;) {
        if (sendAgain) {
            while (!_sender.IsConnected()) co_yield nullptr;
            // The same request object each time: a resend carries the same
            // serial and turn, and the receivers drop the surplus copies.
            _sender.Send(request);
            sendAgain = false;
            resendAt = engine::Time::RealtimeSinceStartup() + ResendSeconds;
        }
        if (_responseSerial >= serial)
            co_return;
        sendAgain = engine::Time::RealtimeSinceStartup() >= resendAt;
        co_yield nullptr;
    }
}

Task NetBattleQueue::coRecv(std::shared_ptr<const ReceivedPass> pass)
{
    // A player's pass is applied in the turn phase in which it was issued or
    // later; the server's own passes are never held.
    while (pass->playerID != 0 && _host.CurSyncTurnNumber() < pass->turn) {
        _heldForTurn = pass->turn;
        co_yield nullptr;
    }
    _heldForTurn = -1;
    for (;;) {
        const bool ready = _host.IsReadyForRecv();
        co_yield nullptr;
        if (ready)
            break;
    }
    Dispatch(*pass);
    --_pendingPasses;
    co_yield nullptr;
    if (!IsWatcher() && pass->playerID != 0 && pass->playerID == _host.MyPlayerID())
        _responseSerial = OwnSerialOf(pass->serial);
}

Task NetBattleQueue::coActionSpace()
{
    co_yield QxWaitForSeconds(ReplayActionSpace);
}

void NetBattleQueue::ProcessBattleLog(bool keepLog)
{
    ManagerReplay& replay = ManagerReplay::Instance();
    if (replay.ReplayMode) {
        // A copy: taking a frame appends nothing in replay mode, but the log
        // must not change under the walk should that ever differ.
        const auto frames = replay.ReplayLog;
        for (const auto& frame : frames)
            AddRecvQueue(frame);
    }
    if (!keepLog)
        replay.ReplayLog.clear();
}

} // namespace game
