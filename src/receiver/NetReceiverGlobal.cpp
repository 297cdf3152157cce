/*
 * Binds the ids of pushed server messages to their handlers and does the second lookup for
 * messages that carry a key of their own. OnInit registers the first level, then initETC fills
 * three maps: up1_ and up2_ by update key, pass_ by relay sub-type. Messages 1, 2, 6 and 8 arrive
 * in the Process functions, which read the header, look up the inner key and call the entry found;
 * a key without an entry is only logged. Some registered lambdas capture this, so the receiver
 * must outlive their use.
 */
#include "receiver/NetReceiverGlobal.h"

#include "battle/NetBattleQueue.h"
#include "core/Log.h"
#include "net/FlashResponseBase.h"
#include "net/NetAgentException.h"

#include <utility>

namespace game {

namespace {

// The exception object is built only for its message text and is not thrown, so registration goes
// on after a duplicate.
void LogDuplicate(std::uint32_t key)
{
    Log::Error("{0}", NetAgentException(NetAgentExceptionNo::RECVD_FUNC_DUPLICATE, {key}).Message());
}

// Logged as a warning, not an error: a key this client does not handle costs that one update or
// relay, and dispatch continues.
void LogUnregistered(std::uint32_t key)
{
    Log::Warn("{0}", NetAgentException(NetAgentExceptionNo::RECVD_FUNC_UNREGISTER, {key}).Message());
}

} // namespace

// OnSelf and OnGMCmdList are instance members and need a lambda to bind the receiver; the other
// rows name static functions. A new handler that touches member state needs the same wrapping.
void NetReceiverGlobal::OnInit()
{
    // The order of the server protocol's table.
    const std::pair<std::uint32_t, ResponseFun> table[] = {
        {9, OnPing},
        {5, OnServerRequire},
        {371, onFunctionStateData},
        {33, [this](FlashResponseBase& reader) { OnSelf(reader); }},
        {505, OnRune},
        {506, OnWeapon},
        {507, OnPlayerSkill},
        {483, OnActivityEvent},
        {97, OnGetMailList},
        {372, OnGainRewardData},
        {366, OnPlayerSyncState},
        {118, OnHero},
        {123, OnGuild},
        {122, OnGuildData},
        {119, OnGuildList},
        {121, OnGuildChat},
        {120, OnGuildSearch},
        {125, OnGuildInvite},
        {124, OnGuildMemberList},
        {83, OnGetFriend},
        {84, OnGetFriendReCommend},
        {384, OnGetPlayerInfo},
        {67, OnBattleReset},
        {70, OnRejectInvite},
        {71, OnCancelInvite},
        {72, OnMatchInvite},
        {73, OnMatchActivity},
        {74, OnBattleJoin},
        {75, OnBattleLeave},
        {76, OnMatchModule},
        {488, OnRewardModule},
        {489, OnStageModule},
        {46, OnChangeMap},
        {47, OnNote},
        {374, [this](FlashResponseBase& reader) { OnGMCmdList(reader); }},
        {111, OnPayStoreInfo},
        {132, OnShoppingMallData},
        {300, OnRank},
        {301, OnRankRange},
        {86, OnGashaOpen},
        {392, OnServerTimeData},
        {407, OnGashaData},
        {401, OnGameNote},
        {405, OnMissionNote},
        {421, OnWarning},
        {92, OnUpdateBindToken},
        {510, OnMasterFight},
        {514, OnMFightViews},
        {68, OnBattleDownloadLog},
        {484, OnUpdateOnlineData},
        {89, OnLoginBonus},
        {90, OnLottery},
        {91, OnDailyBonus},
        {77, OnReplay},
        {513, OnVoiceChat},
        {112, OnWyGameModule},
        {34, OnServerNotice},
        {35, OnChest},
        {36, OnOrvoGameModule},
        {37, OnOrvoSprigly},
        {38, OnApiLogin},
        {39, OnQuestModule},
        {66, OnChallengeModule},
    };
    for (const auto& [id, handler] : table)
        SetNetCallbackFunc(id, handler);
    // Ids 1, 2, 6, 7 and 8 are absent from the table above; these two calls register them.
    initETC();
    initFightPass();
}

void NetReceiverGlobal::initETC()
{
    // The setters keep the first handler of a key, so without the clearing a second run would log
    // each key as a duplicate and leave the old handlers in place.
    up1_.clear();
    up2_.clear();
    pass_.clear();
    SetNetCallbackFunc(1, [this](FlashResponseBase& reader) { ProcessUpdateData(reader); });
    SetNetCallbackFunc(2, [this](FlashResponseBase& reader) { ProcessUpdateData2(reader); });
    SetNetCallbackFunc(6, [this](FlashResponseBase& reader) { ProcessPassInfo(reader); });
    // Ids 6 and 8 share one function and one map, so a sub-type means the same under both.
    SetNetCallbackFunc(8, [this](FlashResponseBase& reader) { ProcessPassInfo(reader); });

    SetNetUp1CallbackFunc(28, onUpdatePlayerFlag);
    SetNetUp1CallbackFunc(80, OnChangeNameAck);
    SetNetUp1CallbackFunc(99, onMailRewardFail);
    SetNetUp1CallbackFunc(100, onDelMail);
    SetNetUp1CallbackFunc(110, onRankResult);
    SetNetUp2CallbackFunc(32, OnUpdateData2Exp);
    SetNetPassCallbackFunc(1, OnBattleChat);
    SetNetPassCallbackFunc(2, OnFriendChat);
    SetNetPassCallbackFunc(5, OnFriendVoiceChat);
    SetNetPassCallbackFunc(3, OnBattlePingSpot);
    SetNetPassCallbackFunc(4, OnBattleLoading);
    SetNetPassCallbackFunc(6, OnPlayerNotice);
}

// Needs no lambda: ProcessFightPass is static and hands the whole reader to the battle queue.
void NetReceiverGlobal::initFightPass() { SetNetCallbackFunc(7, ProcessFightPass); }

void NetReceiverGlobal::SetNetUp1CallbackFunc(std::uint32_t key, Up1CallbackFunc handler)
{
    // emplace reports false in `second` when the key is already present, and leaves the stored
    // handler untouched.
    if (!up1_.emplace(key, std::move(handler)).second) LogDuplicate(key);
}

void NetReceiverGlobal::SetNetUp2CallbackFunc(std::uint32_t key, Up2CallbackFunc handler)
{
    if (!up2_.emplace(key, std::move(handler)).second) LogDuplicate(key);
}

void NetReceiverGlobal::SetNetPassCallbackFunc(std::uint32_t key, PassCallbackFunc handler)
{
    if (!pass_.emplace(key, std::move(handler)).second) LogDuplicate(key);
}

// A record carries no length, so the next key is read from wherever `record` stopped. A callback
// must therefore read exactly the data of its record, no less and no more.
void NetReceiverGlobal::ReadKeyedRecords(FlashResponseBase& reader,
                                         const std::function<void(std::int32_t key, int flag)>& record)
{
    // The module word is read only to move past it; the count comes next.
    reader.ReadC_Int();
    // The cap uses the smallest possible record: with 20 bytes left, at most 4 records of 5 bytes
    // can fit. Records with data of their own may still reach the end earlier.
    const int count = reader.CapCount(reader.ReadC_Int(), KeyedRecordBytes);
    for (int i = 0; i < count; ++i) {
        const std::int32_t key = reader.ReadC_Int();
        const int flag = reader.ReadC_BYTE();
        record(key, flag);
    }
}

void NetReceiverGlobal::ProcessUpdateData(FlashResponseBase& reader)
{
    const std::uint32_t objectID = reader.ReadC_DWORD();
    // A pair is a key byte and an i32.
    const int count = reader.CapCount(reader.ReadC_BYTE(), 5);
    for (int i = 0; i < count; ++i) {
        // Key and value are both read before the lookup, so an unknown key skips just its own pair
        // and the next pair starts at the right byte.
        const auto key = static_cast<std::uint32_t>(reader.ReadC_BYTE());
        const std::int32_t value = reader.ReadC_Int();
        const auto found = up1_.find(key);
        if (found == up1_.end()) {
            LogUnregistered(key);
            continue;
        }
        found->second(objectID, value);
    }
}

void NetReceiverGlobal::ProcessUpdateData2(FlashResponseBase& reader)
{
    const std::uint32_t objectID = reader.ReadC_DWORD();
    // Here an entry takes 9 bytes: the key byte and two i32 values, 1 + 4 + 4.
    const int count = reader.CapCount(reader.ReadC_BYTE(), 9);
    for (int i = 0; i < count; ++i) {
        const auto key = static_cast<std::uint32_t>(reader.ReadC_BYTE());
        const std::int32_t value1 = reader.ReadC_Int();
        const std::int32_t value2 = reader.ReadC_Int();
        // up2_ is separate from up1_, so the same key number may stand in both with unrelated
        // handlers.
        const auto found = up2_.find(key);
        if (found == up2_.end()) {
            LogUnregistered(key);
            continue;
        }
        found->second(objectID, value1, value2);
    }
}

// The handler receives the reader placed just behind the sub-type and reads the rest itself. For
// an unknown sub-type the rest stays unread, which disturbs nothing here because the function
// handles one relay per call.
void NetReceiverGlobal::ProcessPassInfo(FlashResponseBase& reader)
{
    const std::uint32_t playerID = reader.ReadC_DWORD();
    const std::uint32_t subType = reader.ReadC_WORD();
    const auto found = pass_.find(subType);
    if (found == pass_.end()) {
        LogUnregistered(subType);
        return;
    }
    // A copy: the handler may outlive a change of the table.
    const PassCallbackFunc handler = found->second;
    handler(playerID, reader);
}

void NetReceiverGlobal::ProcessFightPass(FlashResponseBase& reader) { NetBattleQueue::ProcessFightPass(reader); }

} // namespace game
