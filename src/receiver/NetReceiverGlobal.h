#pragma once

#include "engine/core/Ref.h"
#include "net/NetReceiverBase.h"
#include "player/profile/PlayerGlobal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

class FlashResponseBase;

// The one receiver of the messages the server pushes. Its constructor fills
// every table: the message ids (OnInit, in the server protocol's order), the
// update keys of messages 1 and 2 and the relay sub-types of messages 6 and
// 8 (initETC), and the battle command 7 (initFightPass).
//
// Handlers read their message front to back once and never reject a short
// one: missing fields read as 0 or empty. Every count from the wire is capped
// by the bytes left (CapCount), so a hostile count costs no more turns and no
// more memory than the message's own bytes.
class NetReceiverGlobal : public NetReceiverBase {
public:
    using Up1CallbackFunc = std::function<void(std::uint32_t objectID, std::int32_t value)>;
    using Up2CallbackFunc = std::function<void(std::uint32_t objectID, std::int32_t value1, std::int32_t value2)>;
    using PassCallbackFunc = std::function<void(std::uint32_t playerID, FlashResponseBase& reader)>;

    // Keys of message 366.
    static constexpr int PSS_SUBDATA_DEFINE_MONEY = 1;
    static constexpr int PSS_SUBDATA_DEFINE_ENERGY = 2;
    static constexpr int PSS_SUBDATA_DEFINE_CRAFTING = 3;
    static constexpr int PSS_SUBDATA_DEFINE_UPGRADE_STONE = 4;
    static constexpr int PSS_SUBDATA_DEFINE_PLAYER_INFO = 5;
    static constexpr int PSS_SUBDATA_DEFINE_LEVEL = 6;
    static constexpr int PSS_SUBDATA_DEFINE_RENAME = 7;
    static constexpr int PSS_SUBDATA_DEFINE_BUY_ENERGY = 8;
    static constexpr int PSS_SUBDATA_DEFINE_FRIEND = 9;
    // Keys of message 76.
    static constexpr int DIRTY_UPDATE_PLAYER_FREE_RECORD = 1;
    static constexpr int DIRTY_UPDATE_PLAYER_RANK_RECORD = 2;
    static constexpr int DIRTY_UPDATE_PLAYER_RANK = 3;
    static constexpr int DIRTY_UPDATE_PVP_MONEY = 4;
    static constexpr int DIRTY_UPDATE_PVP_ENERGY = 5;
    // Keys of message 123.
    static constexpr int DIRTY_GUILD_UPDATE = 1;
    static constexpr int DIRTY_GUILD_REWARD = 2;
    static constexpr int DIRTY_GUILD_COOLDOWN = 3;

    // The least bytes of one record of a keyed record list: its key and flag.
    static constexpr int KeyedRecordBytes = 5;

    // The keyed record list: the module word, a capped count, then per record
    // its key and flag, handed to `record`, which reads the record's data.
    static void ReadKeyedRecords(FlashResponseBase& reader,
                                 const std::function<void(std::int32_t key, int flag)>& record);

    NetReceiverGlobal() = default;

    // Builds the receiver with every table complete.
    static std::unique_ptr<NetReceiverGlobal> Create() { return NetReceiverBase::Create<NetReceiverGlobal>(); }

    // Where a typed game-master command goes; empty: to the server as a
    // text command (request 2).
    static void SetGMCommandSender(std::function<void(const std::string&)> sender);

    // The master-fight list's order of a replay id: the number its first 14
    // digits form (the larger first).
    static std::int64_t MasterFightOrder(const std::string& replayID);

protected:
    void OnInit() override;
    void OnFinal() override {}

    // A second handler of a key is dropped with an error; the first stays.
    void SetNetUp1CallbackFunc(std::uint32_t key, Up1CallbackFunc handler);
    void SetNetUp2CallbackFunc(std::uint32_t key, Up2CallbackFunc handler);
    void SetNetPassCallbackFunc(std::uint32_t key, PassCallbackFunc handler);

private:
    void initETC();
    void initFightPass();

    // Second-level dispatch.
    void ProcessUpdateData(FlashResponseBase& reader);
    void ProcessUpdateData2(FlashResponseBase& reader);
    void ProcessPassInfo(FlashResponseBase& reader);
    static void ProcessFightPass(FlashResponseBase& reader);

    // Login and the player's own state.
    void OnSelf(FlashResponseBase& reader);
    static void OnApiLogin(FlashResponseBase& reader);
    static void OnServerTimeData(FlashResponseBase& reader);
    static void OnServerRequire(FlashResponseBase& reader);
    static void OnChangeMap(FlashResponseBase& reader);
    static void OnPing(FlashResponseBase& reader);
    static void OnPlayerSyncState(FlashResponseBase& reader);
    static void onFunctionStateData(FlashResponseBase& reader);
    static void OnUpdateBindToken(FlashResponseBase& reader);
    static void onUpdatePlayerFlag(std::uint32_t objectID, std::int32_t value);
    static void OnChangeNameAck(std::uint32_t objectID, std::int32_t value);
    static void onMailRewardFail(std::uint32_t objectID, std::int32_t value);
    static void onDelMail(std::uint32_t objectID, std::int32_t value);
    static void onRankResult(std::uint32_t objectID, std::int32_t value);
    static void OnUpdateData2Exp(std::uint32_t objectID, std::int32_t value1, std::int32_t value2);

    // Matches and invitations.
    static void OnMatchActivity(FlashResponseBase& reader);
    static void OnBattleJoin(FlashResponseBase& reader);
    static void OnBattleLeave(FlashResponseBase& reader);
    static void OnBattleReset(FlashResponseBase& reader);
    static void OnMatchInvite(FlashResponseBase& reader);
    static void OnCancelInvite(FlashResponseBase& reader);
    static void OnRejectInvite(FlashResponseBase& reader);
    static void OnMatchModule(FlashResponseBase& reader);

    // Replays.
    static void OnMasterFight(FlashResponseBase& reader);
    static void OnMFightViews(FlashResponseBase& reader);
    static void OnReplay(FlashResponseBase& reader);
    static void OnBattleDownloadLog(FlashResponseBase& reader);

    // Relays between players, and voice.
    static void OnBattleChat(std::uint32_t playerID, FlashResponseBase& reader);
    static void OnBattlePingSpot(std::uint32_t playerID, FlashResponseBase& reader);
    static void OnBattleLoading(std::uint32_t playerID, FlashResponseBase& reader);
    static void OnFriendVoiceChat(std::uint32_t playerID, FlashResponseBase& reader);
    static void OnVoiceChat(FlashResponseBase& reader);

    // Heroes, summon skills and shop offers.
    static void OnHero(FlashResponseBase& reader);
    static void OnPlayerSkill(FlashResponseBase& reader);
    static void OnShoppingMallData(FlashResponseBase& reader);

    // Notices, rewards, mail, gacha offers, daily bonus, chests, friends' chat and notices.
    static void OnServerNotice(FlashResponseBase& reader);
    static void OnGainRewardData(FlashResponseBase& reader);
    static void OnGetMailList(FlashResponseBase& reader);
    static void OnGashaData(FlashResponseBase& reader);
    static void OnDailyBonus(FlashResponseBase& reader);
    static void OnChest(FlashResponseBase& reader);
    static void OnFriendChat(std::uint32_t playerID, FlashResponseBase& reader);
    static void OnPlayerNotice(std::uint32_t playerID, FlashResponseBase& reader);

    // Friends, recommendations, top ranks, profiles, matching rates.
    static void OnGetFriend(FlashResponseBase& reader);
    static void OnGetFriendReCommend(FlashResponseBase& reader);
    static void OnRankRange(FlashResponseBase& reader);
    static void OnGetPlayerInfo(FlashResponseBase& reader);
    static void OnUpdateOnlineData(FlashResponseBase& reader);

    // The guild.
    static void OnGuild(FlashResponseBase& reader);
    static void OnGuildData(FlashResponseBase& reader);
    static void OnGuildChat(FlashResponseBase& reader);
    static void OnGuildList(FlashResponseBase& reader);
    static void OnGuildSearch(FlashResponseBase& reader);
    static void OnGuildInvite(FlashResponseBase& reader);
    static void OnGuildMemberList(FlashResponseBase& reader);

    // Gacha results, login bonus, lottery, choice cards, challenges.
    static void OnGashaOpen(FlashResponseBase& reader);
    static void OnLoginBonus(FlashResponseBase& reader);
    static void OnLottery(FlashResponseBase& reader);
    static void OnRewardModule(FlashResponseBase& reader);
    static void OnChallengeModule(FlashResponseBase& reader);

    // The platform editions: messenger invitations, analytics events, game-hall VIP.
    static void OnOrvoGameModule(FlashResponseBase& reader);
    static void OnOrvoSprigly(FlashResponseBase& reader);
    static void OnWyGameModule(FlashResponseBase& reader);

    // Equipment counts, pay store, stages, activities, quests, ranks.
    static void OnRune(FlashResponseBase& reader);
    static void OnWeapon(FlashResponseBase& reader);
    static void OnPayStoreInfo(FlashResponseBase& reader);
    static void OnStageModule(FlashResponseBase& reader);
    static void OnActivityEvent(FlashResponseBase& reader);
    static void OnQuestModule(FlashResponseBase& reader);
    static void OnRank(FlashResponseBase& reader);

    // Notes, warnings, mission notes and the game master's commands.
    static void OnNote(FlashResponseBase& reader);
    static void OnGameNote(FlashResponseBase& reader);
    static void OnWarning(FlashResponseBase& reader);
    static void OnMissionNote(FlashResponseBase& reader);
    static void sendOrvoSprigly(int activityID);
    static void OnPluginTraceEvent(int activityID);
    void OnGMCmdList(FlashResponseBase& reader);
    // The login's own player (33) says whether the server's commands count.
    void OnOwnPlayerArrived(std::uint32_t flag);

    std::unordered_map<std::uint32_t, Up1CallbackFunc> up1_;
    std::unordered_map<std::uint32_t, Up2CallbackFunc> up2_;
    std::unordered_map<std::uint32_t, PassCallbackFunc> pass_;

    // The profile the last own-player message (33) filled, and whether it is
    // a game master's. The return to login destroys the profile, so a
    // command list (374) counts only after the next login's 33; until then
    // the latest one is held.
    engine::Ref<PlayerGlobal> selfOf_;
    bool gameMaster_ = false;
    std::optional<std::vector<std::uint8_t>> heldGMCommands_;
};

} // namespace game
