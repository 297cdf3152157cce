#pragma once

#include "core/QxCoroutine.h"
#include "core/QxCoroutineExecuter.h"
#include "battle/FightPassTable.h"
#include "battle/FightPassType.h"
#include "core/Task.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class FightPassSender;
class FlashBaseRequest;
class FlashResponseBase;
class NetBattleQueueHost;
struct ReplayBattleSetup;

// The battle queue: builds, numbers, sends, resends, receives, checks,
// orders and dispatches the fight passes of one battle, so that every client
// applies the same commands in the same order and in the turn phase in which
// they were issued. Solo battles loop each pass straight back into the
// receive path, so that both kinds of battle go through one road; every
// accepted pass is recorded, raw, for the replay.
//
// The newest queue that still lives serves the process (Instance); the next
// battle gets a fresh one.
class NetBattleQueue {
public:
    // An own pass without an echo is sent again after this much real time.
    static constexpr double ResendSeconds = 60.0;
    static constexpr float DefaultActionSpace = 0.3f;

    // `passes` is what each pass type goes to (BattleFightPasses for a
    // battle scene); a type without a row is logged and has no effect.
    NetBattleQueue(NetBattleQueueHost& host, FightPassSender& sender, const FightPassTable& passes);
    ~NetBattleQueue();
    NetBattleQueue(const NetBattleQueue&) = delete;
    NetBattleQueue& operator=(const NetBattleQueue&) = delete;

    // The queue of the running battle, or null.
    static NetBattleQueue* Instance();

    // A new request 13 with serial 0, turn 0 and the type; the caller
    // appends the payload.
    static std::shared_ptr<FlashBaseRequest> MakeFightPassRequest(int type);
    static std::shared_ptr<FlashBaseRequest> MakeFightPassRequest(FightPassType type)
    {
        return MakeFightPassRequest(static_cast<int>(type));
    }

    // Stamps an own pass with the next serial and the current turn and sends
    // it (relayed battles) or loops it back (solo battles).
    void AddSendQueue(std::shared_ptr<FlashBaseRequest> request);
    // Stamps a pass of the server's own and loops it back; solo battles only.
    void AddServerQueue(std::shared_ptr<FlashBaseRequest> request);
    // Takes a received pass: the whole frame from its u16 message id on.
    void AddRecvQueue(std::vector<std::uint8_t> frame);
    // The handler of server message 7: hands the pass to the running
    // battle's queue. Outside a battle there is none, and the pass is
    // dropped with a warning.
    static void ProcessFightPass(const FlashResponseBase& message);

    // An own pass still waits for its echo.
    bool isSending() const { return _requestSerial != _responseSerial; }
    // A send or receive task is still queued.
    bool isRunning() const;
    // Passes accepted in this battle, all senders; the login request of a
    // reconnection carries it.
    std::uint32_t TotalSerial() const { return _totalSerial; }
    // Passes taken but not yet applied (a replay's are all taken at its start).
    int PendingPasses() const { return _pendingPasses; }
    // The turn that the next pass to apply is held for (a player's pass
    // waits for the turn it was issued in), or -1 when it is held for none.
    int HeldForTurn() const { return _heldForTurn; }
    int LastSyncTurn() const { return _lastSyncTurn; }

    // Back to the start values: every queued task is dropped and the replay
    // log emptied. Used when a level restarts.
    void ResetQueue();

    // The pause after each replayed pass, in seconds of game time. It keeps
    // its value across battles until set again.
    static void SetActionSpace(float seconds);
    static float ActionSpace();

    // Keeps the first handler of a type; a second one is refused and logged.
    bool SetNetFPCallbackFunc(int type, FightPassCallbackFunc handler);
    // Calls the handler of the type; a type without one is logged.
    void OnSvrNetEvent(std::uint32_t playerID, int type, FlashResponseBase& frame);

    // One step of the queue's tasks; the owner calls it once per frame. The
    // tasks stand still while there is no battle scene.
    void Update();

    // At scene start in replay mode: feeds the frames of the replay log into
    // the queue, then empties the log unless a live battle is being watched.
    void ProcessBattleLog(bool keepLog);

    // The replay file of the running battle from its set-up and the frames
    // recorded so far, kept as the replay data; nothing without frames.
    static bool SaveReplayLog(const ReplayBattleSetup& setup);
    // Enters replay mode with the stored replay data: the frames go to the
    // replay log and the set-up to `setup`, for the match to be rebuilt.
    // Damaged data is refused with an error and changes nothing.
    // A file whose recorded syncs disagree (ReplaySyncCheck) is damaged too.
    // `error`, when given, says why data was refused.
    static bool LoadReplayLog(ReplayBattleSetup& setup, std::string* error = nullptr);
    // A built-in battle log, played as `team`, likewise.
    static bool LoadBattleLog(std::span<const std::uint8_t> bytes, int team, ReplayBattleSetup& setup,
                              std::string* error = nullptr);
    // The built-in battle log of that name among the resources.
    static bool LoadBattleLog(std::string_view name, int team, ReplayBattleSetup& setup, std::string* error = nullptr);
#ifdef TACTICS_DEVELOPMENT
    // A log name typed into a developer input: development builds only.
    static bool LoadTypedBattleLog(std::string_view typedName, int team, ReplayBattleSetup& setup);
#endif
    // Empties the replay log; nothing is written.
    static void SaveBattleLog(std::string_view name);

private:
    struct ReceivedPass {
        std::vector<std::uint8_t> frame;
        std::uint32_t playerID = 0;
        std::uint16_t serial = 0;
        std::uint16_t turn = 0;
        std::uint16_t type = 0;
    };

    // Registers the table's rows, in its order.
    void OnInit(const FightPassTable& passes);
    // A replay or a watched battle: nothing is sent, serials go unchecked.
    bool IsWatcher() const;
    static std::vector<std::uint8_t> LoopBackFrame(const FlashBaseRequest& request, std::uint32_t playerID);
    bool CheckPlayerSN(std::uint32_t playerID, std::uint16_t serial);
    // A pass type that only the server may send.
    static bool IsServerOnlyType(std::uint16_t type);
    // The 32-bit serial of an own pass whose wire serial (its low 16 bits) came back.
    std::uint32_t OwnSerialOf(std::uint16_t wireSerial) const;
    void Dispatch(const ReceivedPass& pass);

    Task coSend(std::uint32_t serial, std::shared_ptr<FlashBaseRequest> request);
    Task coRecv(std::shared_ptr<const ReceivedPass> pass);
    Task coActionSpace();

    NetBattleQueueHost& _host;
    FightPassSender& _sender;

    QxCoroutineExecuter CoroutineWorker;
    QxCoroutine _sendWorker;
    QxCoroutine _recvWorker;
    std::uint32_t _requestSerial = 0;
    std::uint32_t _responseSerial = 0;
    std::uint32_t _serverSerial = 1;
    std::uint32_t _totalSerial = 0;
    std::int32_t _lastSyncTurn = -1;
    int _pendingPasses = 0;
    int _heldForTurn = -1;
    std::map<std::uint32_t, FightPassCallbackFunc> _receiveFPFunction;

    static float ReplayActionSpace;
};

} // namespace game
