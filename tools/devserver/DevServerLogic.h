#pragma once

#include "devserver/DevBattleResults.h"
#include "devserver/DevCardGames.h"
#include "devserver/DevChallenges.h"
#include "devserver/DevChests.h"
#include "devserver/DevChoice.h"
#include "devserver/DevDailyBonus.h"
#include "devserver/DevAdventure.h"
#include "devserver/DevMatch.h"
#include "devserver/DevStageRewards.h"
#include "devserver/DevFrameDecoder.h"
#include "devserver/DevFriends.h"
#include "devserver/DevGuildChat.h"
#include "devserver/DevGuilds.h"
#include "devserver/DevHeroCommands.h"
#include "devserver/DevItems.h"
#include "devserver/DevLogin.h"
#include "devserver/DevMails.h"
#include "devserver/DevPayStore.h"
#include "devserver/DevPlayerRequests.h"
#include "devserver/DevProfile.h"
#include "devserver/DevEnergy.h"
#include "devserver/DevRename.h"
#include "devserver/DevReplays.h"
#include "devserver/DevShop.h"
#include "devserver/DevWallet.h"
#include "devserver/DevRequest.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace devserver {

// What the development server does for its clients, without sockets: it
// hands each connection its cipher key, deciphers its frames, answers pings
// and stage entries, acknowledges the awaitable simple commands, settles
// finished battles (DevBattleResults), relays fight passes to every client
// of the sender's battle and voice packets to the others of it.
//
// Battles: a stage entry of a multiplayer fight type joins the battle of
// that stage and fight type (one seed and battle name for all its players);
// any other stage entry opens a battle of its own. A client is in at most one
// battle and leaves it with its next stage entry or when it goes.
class DevServerLogic {
public:
    // Frame bytes for one session, ready for the wire.
    using Transmit = std::function<void(int session, std::vector<std::uint8_t> frame)>;
    using Logger = std::function<void(const std::string& line)>;
    // Sees every request as it arrives, before it is handled: for in-process
    // tests that check what a client sent.
    using RequestObserver = std::function<void(int session, const DevRequest& request)>;
    // Milliseconds on a steady clock; tests step their own.
    using Clock = std::function<std::chrono::milliseconds()>;

    static constexpr std::uint16_t PingRequest = 6;
    static constexpr std::uint16_t PingEcho = 9;
    static constexpr std::uint16_t FightPassRequest = 13;
    static constexpr std::uint16_t FightPassMessage = 7;
    static constexpr std::uint16_t StrCommandRequest = 2;
    static constexpr std::uint16_t StageEntryRequest = 341;
    // The answer code of a stage entry (not of a server match) for a stage
    // the sample player has not opened: the client's "map does not exist".
    static constexpr std::uint8_t StageNotOpen = 14;
    // The paid revive: i32 unit, i32 stage, u8 revives so far; always granted.
    static constexpr std::uint16_t PayRebornRequest = 48;
    // Request 58 refuses a battle invitation; the inviter hears message 70.
    static constexpr std::uint16_t RejectInviteRequest = 58;
    static constexpr std::size_t RejectInviteBody = 9;
    static constexpr std::uint16_t InviteRefusedMessage = 70;
    static constexpr std::size_t PayRebornBody = 9;
    // Takes the rewards of mails: u8 n (1 to 200), n i32 mail numbers.
    static constexpr std::uint16_t MailTakeAllRequest = 344;
    static constexpr std::size_t MailTakeAllMost = 200;
    static constexpr std::uint16_t VoiceChatRequest = 66;
    static constexpr std::uint16_t VoiceListenRequest = 67;
    static constexpr std::uint16_t VoiceChatMessage = 513;
    // With echo-voice, the sender hears its own packets as this player's.
    static constexpr std::uint32_t EchoVoicePartnerId = 9;
    static constexpr std::uint16_t SimpleCommand1Request = 326;
    // The lobby's refresh of recommended players, a sub-type of request 326.
    static constexpr std::uint32_t RecommendCommand = 82;
    static constexpr std::uint16_t SimpleCommand2Request = 327;
    static constexpr std::uint16_t SimpleCommand3Request = 328;
    // Relays between players: a map pass goes to the other players of the
    // sender's battle as message 6 (a battle chat line or ping, sub-types 1
    // and 3, to its sender too, whose client shows it from the relay), a cross pass to the players it names as
    // message 8, both with the sender's id and the sub-type in front of the
    // payload. A friend's chat line (357) goes to the friend, and back to its
    // sender with the friend's id first, as message 8 sub-type 2 with the
    // server's time.
    static constexpr std::uint16_t CrossPassRequest = 12;
    static constexpr std::uint16_t MapPassRequest = 14;
    static constexpr std::uint16_t ChatCrossPassRequest = 357;
    static constexpr std::uint16_t MapPassMessage = 6;
    static constexpr std::uint16_t BattleChatSubType = 1;
    static constexpr std::uint16_t BattlePingSubType = 3;
    static constexpr std::uint16_t CrossPassMessage = 8;
    static constexpr std::uint32_t BindTokenCommand = 35;
    // Simple command 2's player information and its support-weapon field.
    static constexpr std::uint32_t PlayerInfoCommand = 7;
    static constexpr std::int32_t SupportWeaponInfo = 3;
    static constexpr std::int32_t ShowSkinInfo = 1;
    static constexpr std::int32_t InviteConfigInfo = 4;
    static constexpr std::uint16_t BindTokenMessage = 92;
    // The answer code of a bind token asked for another player.
    static constexpr std::uint8_t BindTokenRefused = 3;
    static constexpr int KeyLength = 16;
    static constexpr std::uint32_t FirstPlayerId = 10001;
    // Server message 421: u16 warning code, i32 0, u8 0 (no arguments).
    static constexpr std::uint16_t WarningMessage = 421;
    // The warning code of a relay that would not fit one frame.
    static constexpr std::uint16_t RelayTooLargeWarning = 901;
    // The time a connection may hold a partial frame, or go without its
    // first whole frame, as the client allows a frame it has begun.
    static constexpr std::chrono::milliseconds DefaultIdleTimeout{30'000};

    DevServerLogic(std::uint32_t seed, Transmit transmit, Logger logger = {});

    // A new connection: sends its key frame and returns its session id.
    int Open();
    // Bytes from a session. False when the session broke the protocol and
    // must be closed.
    bool Receive(int session, std::span<const std::uint8_t> bytes);
    void Close(int session);
    // Sessions that held a partial frame, or sent no whole frame since they
    // opened, for the idle time-out or longer; their owner closes them.
    std::vector<int> Overdue() const;
    // The server's own steps, as often as its owner polls (at most every
    // second): the think passes of co-op battles (ThinkForComputers).
    void Tick();
    // How often a co-op battle's computer team hears a think pass in its
    // hero phase.
    static constexpr std::chrono::milliseconds ThinkPeriod{1000};
    static constexpr std::uint16_t ThinkPassType = 3;
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    void SetIdleTimeout(std::chrono::milliseconds timeout) { idleTimeout_ = timeout; }

    std::uint32_t PlayerId(int session) const;

    // The sample player (content/devserver/sample-player.json): its profile's
    // player id goes to the next connection, which gets the sample as the
    // server's login messages right after its key frame (DevLoginBurst) when
    // the sample is whole. False (with the reason) for a
    // text that is not one; the previous sample then stays.
    bool LoadSamplePlayer(std::string_view json, std::string& error);
    // The sample as read; null before one was loaded.
    const nlohmann::json& SamplePlayer() const { return samplePlayer_; }
    void SetRequestObserver(RequestObserver observer) { observer_ = std::move(observer); }
    // From now on requests of this command get no answer, as from a server
    // that has stopped answering (the awaitable ones, and the login's 3, 73, 4).
    void HoldAnswers(std::uint16_t command) { held_.insert(command); }
    void ReleaseAnswers(std::uint16_t command) { held_.erase(command); }
    // The next awaitable request of this command is answered with these
    // bytes behind its request id, as they stand (empty: a reply of its id
    // alone), instead of what this server would answer; one answer per call,
    // in order. Tests give a client short, foreign or forged replies this way.
    void ScriptAnswer(std::uint16_t command, std::vector<std::uint8_t> fields)
    {
        scripted_[command].push_back(std::move(fields));
    }

    // The login fixture (content/devserver/accounts.json): accounts that
    // request 3 names, and its friends (DevFriends), whose players start
    // with the sample player's gold. False (with the reason) for a text that
    // is not one.
    //
    // A fixture player hears its friend places (366) and its relations (83)
    // right after its login messages, and those related to it hear what it
    // now is to them whenever it logs in, goes, enters a battle or a relation
    // changes. Requests 51 of a fixture player (invite 1, delete 2, search 3,
    // more places 4) are answered by the fixture's rules; so are the simple
    // commands 82 (the recommended players as messages 84, for 326 and 329
    // alike), 6 (the profile as message 384 before the answer) and 16 (0 only
    // for a friend in a battle). A friend's chat line (357) goes only to a
    // friend; any other is logged and dropped.
    bool LoadAccounts(std::string_view json, std::string& error);
    const DevFriends& Friends() const { return friends_; }
    const DevGuilds& Guilds() const { return guilds_; }
    // Pings are no longer (or again) echoed.
    void SetPingEcho(bool echo) { pingEcho_ = echo; }
    // The session is closed at the owner's next poll (Overdue lists it).
    void DropSession(int session) { drops_.insert(session); }
    // Every connection from now on is closed as soon as it opens.
    void SetDropNewSessions(bool drop) { dropNew_ = drop; }
    // Message 5 (a login refusal of `type` and answer code `ack`).
    void SendServerRequire(int session, std::uint16_t type, std::int32_t ack);
    // Message 46: the client moves to the game server at address:port.
    void SendChangeMap(int session, std::uint16_t stageId, std::uint16_t port, const std::string& address);
    // The new player of the session has chosen a name: its record again,
    // without the new-player bit.
    void AcceptName(int session, const std::string& name);
    // The server's clock for message 392 (seconds since 1970); tests set their own.
    void SetServerClock(std::function<std::uint64_t()> clock) { serverClock_ = std::move(clock); }
    // The account the session logged in with; empty before.
    std::string AccountOf(int session) const;
    // The answer code of the awaitable simple commands (329 to 331) of a
    // sub-type; 0 (success) for sub-types without one.
    void SetSimpleCommandCode(std::uint32_t subType, std::uint8_t code) { simpleCodes_[subType] = code; }
    // Every voice packet also goes back to its sender, its NetworkId
    // rewritten to EchoVoicePartnerId.
    void SetEchoVoice(bool echo) { echoVoice_ = echo; }
    // Messages (each from its u16 id on) that every new connection gets right
    // after its key frame, in order.
    void SetPushMessages(std::vector<std::vector<std::uint8_t>> messages) { push_ = std::move(messages); }
    // Seconds since 1970 as the relayed chat lines carry them; tests fix it.
    using WallClock = std::function<std::int64_t()>;
    void SetWallClock(WallClock clock) { wallClock_ = std::move(clock); }
    const DevBattleResults& Results() const { return results_; }
    // The stages' rewards, granted as message 372 before the answer to a
    // won stage result (none: a stage the table lacks, or no table).
    void SetStageRewards(DevStageRewards rewards) { stageRewards_ = std::move(rewards); }
    // The daily-bonus days; a fixture's "dailyBonus" sets its player's progress.
    void SetDailyBonus(DevDailyBonus bonus) { dailyBonus_ = std::move(bonus); }
    // The choose-one bundles; a fixture's "choice" offers its player one.
    DevChoice& Choice() { return choice_; }
    DevPayStore& PayStore() { return payStore_; }
    // Each player's money and gold, checked and taken by purchases (299,
    // 306), credited by a settled trade (303) and, for a game master (player
    // flag bit 31), by the console's "addgold <n> [1]" (1: bought gold,
    // else free); every change is sent as its balance message.
    DevWallet& Wallet() { return wallet_; }
    DevPlayerRequests& PlayerRequests() { return playerRequests_; }
    // Each player's items and the item detail screen's requests (53, 54);
    // the sample player's stock is set when the sample is loaded.
    DevItems& Items() { return items_; }
    // The rename prices and each player's name (request 342, string command 2).
    DevRename& Renames() { return renames_; }
    // The energy refill's prices and each player's energy (329 sub-type 11).
    DevEnergy& Energy() { return energy_; }
    DevChests& Chests() { return chests_; }
    DevChallenges& Challenges() { return challenges_; }
    DevProfile& Profile() { return profile_; }
    std::size_t SessionCount() const { return sessions_.size(); }

    // Frames a payload for a session the way the client reads it: ciphered
    // with the key the session was given, which never changes on this side.
    // A payload larger than a frame can hold gives no frame (empty).
    static std::vector<std::uint8_t> Frame(std::span<const std::uint8_t> payload,
                                           const std::vector<std::uint8_t>* key);

private:
    struct Battle {
        std::int32_t stageId = 0;
        std::int32_t fightType = 0;
        std::int32_t seed = 0;
        std::string name;
        std::uint16_t serverSerial = 0;
        std::vector<int> sessions;
        // A co-op battle: its players stand together on team 1 against the
        // stage's computer team 2, whose hero phase ends on the server's
        // think passes (ThinkForComputers).
        bool coop = false;
        // Each player's last sync at the start of a team turn (its turn number).
        std::map<int, std::uint16_t> turnStarts;
        std::chrono::milliseconds lastThink{0};
        std::uint16_t thinkingTurn = 0;
        // A battle of a PvP search records what it relays (its clients
        // upload nothing): its players and every fight pass, up to what one
        // replay file may hold.
        std::vector<DevMatch::Player> recordedPlayers;
        std::vector<std::vector<std::uint8_t>> recordedPasses;
        std::size_t recordedBytes = 0;
        bool recordingFull = false;
    };
    // A friend room: the inviter first, then the invited friend once it
    // accepts; each member locks a hero, and with every seat locked the
    // room's battle starts.
    struct Room {
        struct Member {
            int session = 0;
            std::uint16_t hero = 0;
            std::uint8_t skin = 0;
            bool locked = false;
        };
        std::int32_t fightType = 0;
        std::int32_t stageId = 0;
        std::uint32_t invited = 0;
        std::vector<Member> members;
    };
    struct Session {
        std::uint32_t playerId = 0;
        std::vector<std::uint8_t> sendKey;
        std::unique_ptr<DevFrameDecoder> decoder;
        std::shared_ptr<Battle> battle;
        std::shared_ptr<Room> room;
        std::chrono::milliseconds openedAt{0};
        // A whole frame came: the client holds the key.
        bool exchanged = false;
        // When the partial frame now buffered began.
        std::optional<std::chrono::milliseconds> partialSince;
        // The fixture account of its login, if any.
        std::optional<DevLogin::Account> account;
    };

    void Handle(int session, const DevRequest& request);
    void OnStageEntry(int session, const DevRequest& request);
    void OnDailyBonus(int session, const DevRequest& request);
    void OnChoice(int session, const DevRequest& request);
    // Requests 348 and 349: the login-bonus pick and the lottery of the sample's boards.
    void OnCardGame(int session, const DevRequest& request);
    // Whether the session's sample player (the sample as its account's lobby
    // fixture patches it, when one is loaded with stages) has the stage open.
    bool SampleStageOpen(int session, std::int32_t stageId) const;
    void OnFightPass(int session, const DevRequest& request);
    void OnStrCommand(int session, const DevRequest& request);
    void OnVoiceChat(int session, const DevRequest& request);
    void OnMapPass(int session, const DevRequest& request);
    void OnCrossPass(int session, const DevRequest& request);
    void OnChatCrossPass(int session, const DevRequest& request);
    // Every session of that player.
    std::vector<int> SessionsOf(std::uint32_t playerId) const;
    void Acknowledge(int session, const DevRequest& request);
    void OnSimpleCommand2(int session, const DevRequest& request);
    void KeepSupportWeapon(int session, std::int32_t weaponId);
    void OnBattleResult(int session, const DevRequest& request);
    // A settled match of the joined challenge event counts as its win or loss.
    void RecordEventMatch(int session, const DevRequest& request, std::span<const std::uint8_t> answer);
    void OnPayStore(int session, const DevRequest& request);
    void OnLogin(int session, const DevRequest& request);
    // Request 342: a new player's name, taken as message 33 with the flag cleared.
    void OnCreateChar(int session, const DevRequest& request);
    // The simple string command 335: a rename (sub-type 2), charged its gold.
    void OnRename(int session, const DevRequest& request);
    // The sample player's login messages after a returning player's 33.
    void SendLoginBurst(int session);
    void OnSyncValues(int session, const DevRequest& request);
    void OnPlayerRequest(int session, const DevRequest& request);
    // Request 51 of a fixture player; false when the fixture does not answer it.
    bool OnFriendRequest(int session, const DevRequest& request);
    void OnRejectInvite(int session, const DevRequest& request);
    // Request 69 of a fixture account (DevGuilds); false: the usual answer.
    bool OnGuildRequest(int session, const DevRequest& request);
    void SendGuildsAtLogin(int session);
    // Requests 70, 71 and 75 (DevGuildChat).
    void OnGuildChatRequest(int session, const DevRequest& request);
    // Each push to every signed-in session of its player.
    void SendPushes(const std::vector<DevGuilds::Push>& pushes);
    // The session's player as a guild chat speaker.
    DevGuildChat::Speaker SpeakerOf(int session);
    // Request 77 of a fixture player: the header kept, message 77 back.
    void OnReplayKept(int session, const DevRequest& request);
    // Request 61 of a fixture player in a battle: the battle's replay file,
    // kept for the header that follows.
    void OnBattleUpload(int session, const DevRequest& request);
    // Simple command 329 of sub-type 44: the kept replay of that slot as a
    // replay line to the guild; 1 for an empty slot or a player who is none
    // of the fixture's.
    void OnShareReplay(int session, const DevRequest& request);
    // The inviter's open guild room of that stage; null when it is gone.
    std::shared_ptr<Room> GuildRoomOf(std::uint32_t inviter, std::int32_t stage);
    // Request 56: the match is called off (0), then message 75 leaves it.
    // The awaitable simple commands the friend fixture answers; false for others.
    bool OnFriendSimpleCommand(int session, const DevRequest& request);
    // Where a player is now, from its sessions.
    DevFriends::Presence PresenceOf(std::uint32_t player) const;
    // The player's fixture messages after its login.
    void SendFriendsAtLogin(int session);
    // Everyone related to the player who is online hears what it now is.
    void TellRelated(std::uint32_t player);
    void SendChanges(const std::vector<DevFriends::Change>& changes);
    // Whether the session logged in as a player of the friend fixture.
    bool FixturePlayer(int session) const;
    // The player's invitation switches: those it sent, else the sample's.
    std::uint32_t InviteConfigOf(std::uint32_t player) const;
    void OnEnergyRefill(int session, const DevRequest& request);
    void OnShopBuy(int session, const DevRequest& request);
    // Request 64: a stage's special reward, answered from the sample's
    // progress; a bought stage (product 26) opens for the player.
    void OnSpecialReward(int session, const DevRequest& request);
    void OpenBoughtStage(int session, std::span<const std::uint8_t> body);
    // Request 57: a search, answered with the duel stage; once as many
    // searches of its fight type wait as the type has players, they are put
    // in one battle (73 key 1, 74, 73 key 2 with map state 5), whose passes
    // are relayed as a stage entry's are. The lower half of the player ids
    // stands on team 1, the upper half on team 2.
    void OnMatchSearch(int session, const DevRequest& request);
    // Request 56: the player leaves its search or room (75 follows, to
    // every member of a room).
    void OnLeaveRoom(int session, const DevRequest& request);
    // Requests 55, 63 and 49: a room of the sender's, and the invitation
    // (72) to every session of the friend; a friend not connected is refused,
    // and a code a test set (PlayerRequests().SetAck) answers alone.
    void OnInviteFriend(int session, const DevRequest& request);
    // Request 50: the invited friend joins the inviter's room (73 key 1 and
    // 74 with map state 4 to both); a code a test set answers alone.
    void OnAcceptInvite(int session, const DevRequest& request);
    // Request 59: the sender's hero locked (73 key 1 to the room); once
    // every seat is locked the room becomes a battle (73 key 2, map state 5).
    // Request 74 only shows the hero the member settled on (73 key 1), unlocked.
    void OnLockHero(int session, const DevRequest& request);
    // A new room of the session's (out of any search or room first) for a
    // friend of that id, or for any member of its guild when the id is 0.
    std::shared_ptr<Room> OpenRoom(int session, std::int32_t fightType, std::int32_t stage, std::uint32_t invited);
    // The session sits down in the room (out of any search or room first).
    void JoinRoom(int session, const std::shared_ptr<Room>& room);
    // The room's seats to both, and 74 with map state 4: heroes are chosen.
    void StartRoomHeroChoice(const Room& room);
    // Takes the session out of its room, which closes (75 to the others).
    void LeaveRoom(int session);
    void SendRoomPlayers(const Room& room);
    std::string NameOf(int session) const;
    void DropSearch(int session);
    void OnGachaBuy(int session, const DevRequest& request);
    DevWallet::Purse& PurseOf(int session);
    // The player flag of the session: its account's, else the sample's.
    std::uint32_t SessionFlag(int session) const;
    // "addgold <n> [1]" from the console; false for another line.
    bool OnAddGold(int session, const std::string& line);
    void Answer(int session, const DevRequest& request, std::span<const std::uint8_t> fields);
    void OnChests(int session, const DevRequest& request);
    // Simple command 331 of the challenge events; false for another sub-type.
    bool OnChallengeCommand(int session, const DevRequest& request);
    void TakeMails(int session, const DevRequest& request, const std::vector<std::uint32_t>& numbers);
    // The sample the session's player plays from: a lobby fixture's account
    // has its own patched copy.
    nlohmann::json SampleOf(int session) const;
    // The hero simple command, awaitable (331) or one-way (328); false for
    // another sub-type or one a test scripted.
    bool OnHeroCommand(int session, const DevRequest& request);
    void OnItems(int session, const DevRequest& request);
    void SendServerPass(Battle& battle, std::uint16_t type, std::span<const std::uint8_t> payload);
    // A co-op battle's computer team has no client to let it think: once
    // every player has synced the start of a computer team turn (a sync turn
    // of step 1 in an even sub-turn: team 2's), the battle hears a think pass
    // (type 3, player id 0) every ThinkPeriod until a player syncs another
    // team turn. Each client applies one in its hero phase, where it lets the
    // computer's heroes act and, when none can, ends that phase; one that
    // comes in another phase changes nothing.
    void ThinkForComputers(Battle& battle);
    void LeaveBattle(int session);
    void Send(int session, std::span<const std::uint8_t> payload);
    // False (and nobody served) when the payload cannot fit one frame.
    bool Broadcast(Battle& battle, std::span<const std::uint8_t> payload);
    void Warn(int session, std::uint16_t code);
    // The awaitable request's error answer: its id and code 1.
    void Refuse(int session, const DevRequest& request);
    std::chrono::milliseconds Now() const;
    void Note(const std::string& line) const;

    static bool IsMultiplayer(std::int32_t fightType);

    std::mt19937 random_;
    Transmit transmit_;
    Logger logger_;
    RequestObserver observer_;
    Clock clock_;
    std::chrono::milliseconds idleTimeout_ = DefaultIdleTimeout;
    std::set<std::uint16_t> held_;
    std::map<std::uint16_t, std::deque<std::vector<std::uint8_t>>> scripted_;
    std::map<std::uint32_t, std::uint8_t> simpleCodes_;
    bool echoVoice_ = false;
    std::vector<std::vector<std::uint8_t>> push_;
    std::uint32_t samplePlayerId_ = 0;
    std::vector<std::vector<std::uint8_t>> sampleBurst_;
    // The support weapon each player chose (327, type 7, parameter 3); its
    // next login's state (366 key 5) carries it.
    std::map<std::uint32_t, std::uint32_t> supportWeapons_;
    // The invitation bits each player's settings sent (327, type 7,
    // parameter 4); its next login's state carries them too.
    std::map<std::uint32_t, std::uint32_t> inviteBits_;
    WallClock wallClock_;
    DevBattleResults results_;
    DevStageRewards stageRewards_;
    // What each player collected or bought on the adventure page.
    std::map<std::uint32_t, DevAdventure::Progress> adventure_;
    DevDailyBonus dailyBonus_;
    DevChoice choice_;
    DevCardGames cardGames_;
    DevPayStore payStore_;
    DevWallet wallet_;
    DevPlayerRequests playerRequests_;
    DevItems items_;
    DevRename renames_;
    DevEnergy energy_;
    DevProfile profile_;
    DevChests chests_;
    DevChallenges challenges_;
    DevMails mails_;
    DevHeroCommands heroCommands_;
    int nextSession_ = 1;
    std::uint32_t nextPlayer_ = FirstPlayerId;
    int battlesOpened_ = 0;
    std::map<int, Session> sessions_;
    std::vector<std::shared_ptr<Battle>> battles_;
    // The searches waiting for players, per fight type, in the order they came.
    struct Search {
        int session = 0;
        std::uint16_t hero = 0;
        std::uint8_t skin = 0;
    };
    std::map<std::int32_t, std::vector<Search>> searches_;
    nlohmann::json samplePlayer_;
    DevLogin login_;
    DevFriends friends_;
    DevGuilds guilds_;
    DevGuildChat guildChat_;
    DevReplays replays_;
    bool pingEcho_ = true;
    bool dropNew_ = false;
    std::set<int> drops_;
    std::function<std::uint64_t()> serverClock_;
};

} // namespace devserver
