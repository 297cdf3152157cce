/*
 * Answers the client's requests over whatever transport the caller supplies: bytes come in through
 * Receive, and finished frames leave through the transmit callback. Open creates a session with
 * its key, Receive decodes frames, and Handle picks a handler by command, which replies through
 * Answer or Send, where the payload is encrypted with the session's key. Sessions share battles,
 * rooms and search queues, and much of the rest is kept by player id, so one connection's request
 * can change what others see. The sample player should be loaded before the accounts, because the
 * friends' gold is read from it.
 */
#include "devserver/DevServerLogic.h"

#include "devserver/DevLobby.h"
#include "devserver/DevLoginBurst.h"

#include "core/Base64Kid.h"
#include "net/FlashCryptStream.h"
#include "net/FlashFrame.h"
#include "net/NetByteReader.h"
#include "net/NetByteWriter.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace devserver {

using game::FlashFrame;
using game::NetByteReader;
using game::NetByteWriter;

namespace {

// The smallest body of each answered request; a shorter one is refused.
constexpr std::size_t StageEntryBody = 8;
constexpr std::size_t FightPassHead = 6;
constexpr std::size_t PingBody = 2;
// The string table count, u32 sub-type, two i32 parameters.
constexpr std::size_t SimpleCommand2Body = 13;

// For 329 this gives 8 bytes, for 330 12 and for 331 16. The command must not be below 328: the
// difference would turn negative and wrap to a huge size.
std::size_t SimpleCommandBody(std::uint16_t command)
{
    // u32 sub-type, then one (329), two (330) or three (331) i32 parameters.
    return 4 + 4 * static_cast<std::size_t>(command - 328);
}

// Reads pairs of digits and stops at the first pair that is not hex, keeping what came before:
// "0a0b" gives two bytes, "0azz10" gives one. An odd last digit is dropped, and an empty text
// gives no bytes.
std::vector<std::uint8_t> ParseHex(const std::string& text)
{
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const std::string pair = text.substr(i, 2);
        char* end = nullptr;
        const long value = std::strtol(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2)
            break;
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

} // namespace

DevServerLogic::DevServerLogic(std::uint32_t seed, Transmit transmit, Logger logger)
    : random_(seed), transmit_(std::move(transmit)), logger_(std::move(logger))
{
}

// Registers a connection and sends its first messages. The player id given here is provisional:
// OnLogin replaces it with the account's. The session must be in sessions_ with its key before any
// Send, because Send looks both up there.
int DevServerLogic::Open()
{
    const int id = nextSession_++;
    Session& session = sessions_[id];
    session.playerId = nextPlayer_++;
    session.sendKey.resize(KeyLength);
    // The key comes from the same seeded generator as stage seeds and bind tokens. Equal seeds and
    // an equal order of requests repeat all of them, and one extra draw anywhere shifts every
    // value after it.
    for (auto& byte : session.sendKey)
        byte = static_cast<std::uint8_t>(random_() & 0xFF);
    // The decoder gets the same key that Send encrypts with, so one key serves both directions of
    // the connection.
    session.decoder = std::make_unique<DevFrameDecoder>(session.sendKey);
    session.openedAt = Now();

    // The first frame of a connection is plain: i32 key length, key bytes.
    NetByteWriter keyFrame(4 + KeyLength);
    keyFrame.Append(std::int32_t{KeyLength});
    keyFrame.AppendBytes(session.sendKey.data(), session.sendKey.size());
    // Sent straight through transmit_ with no key, because Send would encrypt it and the client
    // can't read anything encrypted before it holds this key.
    transmit_(id, Frame(keyFrame.Bytes(), nullptr));
    Note("session " + std::to_string(id) + " opened as player " + std::to_string(session.playerId));
    for (const auto& message : push_)
        Send(id, message);
    // Without an account fixture no login can carry the sample player's
    // burst: its connection gets it right after the key frame instead.
    if (login_.Empty() && samplePlayerId_ != 0 && session.playerId == samplePlayerId_) {
        for (const auto& message : sampleBurst_)
            Send(id, message);
        if (!sampleBurst_.empty())
            for (const auto& message : mails_.LoginMessages(session.playerId))
                Send(id, message);
    }
    // The session is opened in full and the key frame is sent even when it is to be dropped.
    // Marking it in drops_ makes Overdue list it at the next check, whatever its timers say.
    if (dropNew_) {
        Note("session " + std::to_string(id) + " is dropped as it connects");
        drops_.insert(id);
    }
    return id;
}

// Feeds the decoder and handles every whole frame now in it, since one read may bring several
// frames or a part of one. False means that the connection can't go on: the session is unknown, or
// its bytes don't form valid frames. The session is not closed here, which is left to the caller.
bool DevServerLogic::Receive(int session, std::span<const std::uint8_t> bytes)
{
    auto found = sessions_.find(session);
    if (found == sessions_.end())
        return false;
    // The decoder is owned through a pointer, so this reference survives other entries being added
    // to or removed from sessions_. It dies with its own session, which is why the loop checks
    // that the session still exists after each request.
    DevFrameDecoder& decoder = *found->second.decoder;
    if (!decoder.Feed(bytes))
        return false;
    std::vector<std::uint8_t> payload;
    for (;;) {
        const DevFrameDecoder::Result result = decoder.Next(payload);
        Session& state = sessions_[session];
        // A frame's time runs from its first byte, as on the client.
        if (result == DevFrameDecoder::Result::Frame || !decoder.HasPartial())
            state.partialSince.reset();
        else if (!state.partialSince)
            state.partialSince = Now();
        switch (result) {
        case DevFrameDecoder::Result::NeedMore:
            return true;
        case DevFrameDecoder::Result::Invalid:
            Note("session " + std::to_string(session) + " sent an invalid frame");
            return false;
        case DevFrameDecoder::Result::Frame:
            break;
        }
        // Set before the request is parsed: a whole valid frame is enough to end the silent state
        // that Overdue looks for, even if its payload turns out to be too short for a request.
        state.exchanged = true;
        DevRequest request;
        if (!DevRequest::Parse(payload, request)) {
            Note("session " + std::to_string(session) + " sent a request without its head");
            // A payload too short for a request is skipped without closing the connection. The
            // frame itself was sound, so the decoder still stands at the start of the next one.
            continue;
        }
        Handle(session, request);
        // A handler may have closed the session (never today, but cheap to honour).
        if (!sessions_.count(session))
            return false;
    }
}

// The order matters. Leaving the battle and the room needs the session's entry, and the player id
// must be read before the entry is erased. Friends are told last, because PresenceOf goes through
// sessions_ and would still report the player online. Closing an unknown session does nothing.
void DevServerLogic::Close(int session)
{
    if (!sessions_.count(session))
        return;
    LeaveBattle(session);
    LeaveRoom(session);
    const bool fixturePlayer = FixturePlayer(session);
    const std::uint32_t player = sessions_[session].playerId;
    DropSearch(session);
    sessions_.erase(session);
    drops_.erase(session);
    Note("session " + std::to_string(session) + " closed");
    // Its friends see it go (or stay, with another session of it).
    if (fixturePlayer)
        TellRelated(player);
}

// Lists the sessions to close and leaves the closing to the caller. With a timeout of 5000 ms, a
// session opened at 1000 that has sent no whole frame is listed from 6000 on, and so is one whose
// partial frame began at 1000. A session that has sent a frame and holds no partial one may stay
// quiet without limit.
std::vector<int> DevServerLogic::Overdue() const
{
    const auto now = Now();
    std::vector<int> overdue;
    for (const auto& [id, session] : sessions_) {
        const bool silent = !session.exchanged && now - session.openedAt >= idleTimeout_;
        const bool stalled = session.partialSince && now - *session.partialSince >= idleTimeout_;
        if (silent || stalled || drops_.count(id))
            overdue.push_back(id);
    }
    return overdue;
}

// The steady clock keeps a change of the system time from expiring connections or holding them
// open. A clock set from outside replaces it for all timeouts and for the pacing of think passes.
std::chrono::milliseconds DevServerLogic::Now() const
{
    if (clock_)
        return clock_();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

std::uint32_t DevServerLogic::PlayerId(int session) const
{
    auto found = sessions_.find(session);
    return found == sessions_.end() ? 0 : found->second.playerId;
}

// Builds one wire frame. A null key gives a plain frame, which Open uses for the key frame;
// otherwise the payload is encrypted. An empty result means that the payload is too long, and
// callers must check for it before transmitting.
std::vector<std::uint8_t> DevServerLogic::Frame(std::span<const std::uint8_t> payload,
                                                const std::vector<std::uint8_t>* key)
{
    // The header holds the length in 16 bits, and the client's buffer one
    // whole frame: a longer payload has no frame.
    if (payload.size() > static_cast<std::size_t>(FlashFrame::MaxPayload))
        return {};
    std::vector<std::uint8_t> plain(payload.begin(), payload.end());
    game::FlashCryptStream stream(plain.data(), static_cast<int>(plain.size()));
    if (key)
        stream.Key = std::make_shared<std::vector<std::uint8_t>>(*key);
    stream.Flag = key ? FlashFrame::PACKET_FLAG_CRYPTED : 0;
    std::vector<std::uint8_t> frame(FlashFrame::HeaderSize + plain.size());
    // The stream writes one byte more than the payload, starting at offset 3. A payload of 10
    // bytes thus fills offsets 3 to 13. Key and flag have to be set before this read, and the
    // header is completed after it with the payload's own length, without the extra byte.
    stream.Read(frame.data() + 3, static_cast<int>(plain.size()) + 1);
    FlashFrame::BuildHeader(frame.data(), static_cast<int>(plain.size()));
    return frame;
}

// Logs the request, shows it to the observer, then lets test settings (held, then scripted) take
// effect before the real handlers. Awaitable requests are dispatched in the first switch and
// one-way messages in the second. A handler for an awaitable request has to answer, as the client
// waits for the request id.
void DevServerLogic::Handle(int session, const DevRequest& request)
{
    // Only the command, a simple command's sub-type (and request 326's
    // value) and the size: bodies may carry credentials.
    std::string subType;
    if (request.command >= 326 && request.command <= 331) subType = DevLobby::SimpleCommandNote(request.command, request.body);
    Note("session " + std::to_string(session) + " request " + std::to_string(request.command) + subType + " (" +
         std::to_string(request.body.size()) + " bytes)");
    if (observer_)
        observer_(session, request);
    // Holding comes before scripting, so a held command doesn't use up its scripted answers; they
    // are still queued when it is released.
    if (request.awaitable && held_.count(request.command)) {
        Note("request " + std::to_string(request.command) + " is held: no answer");
        return;
    }
    if (request.awaitable) {
        if (const auto scripted = scripted_.find(request.command);
            scripted != scripted_.end() && !scripted->second.empty()) {
            // Each request takes one answer from the front of the queue. Once the queue is empty
            // the command goes to its normal handler again, so a test can script the first two
            // answers and get real ones from the third on.
            const std::vector<std::uint8_t> fields = std::move(scripted->second.front());
            scripted->second.pop_front();
            Note("request " + std::to_string(request.command) + " gets a scripted answer (" +
                 std::to_string(fields.size()) + " bytes)");
            Answer(session, request, fields);
            return;
        }
        switch (request.command) {
        case StageEntryRequest:
            OnStageEntry(session, request);
            return;
        case DevDailyBonus::ClaimRequest:
            OnDailyBonus(session, request);
            return;
        case DevChoice::ChoiceRequest:
            OnChoice(session, request);
            return;
        case DevCardGames::LoginBonusRequest:
        case DevCardGames::LotteryRequest:
            OnCardGame(session, request);
            return;
        case DevBattleResults::BattleRecordRequest:
        case DevBattleResults::SingleBattleEndRequest:
        case DevBattleResults::PvPBattleEndRequest:
            OnBattleResult(session, request);
            return;
        case DevPayStore::CreateTradeRequest:
        case DevPayStore::SettleTradeRequest:
            OnPayStore(session, request);
            return;
        case DevPlayerRequests::FriendRequest:
            // OnFriendRequest returns false before it has sent anything, and the table answer then
            // takes its place. Sending something and still returning false would give the client
            // two answers. The guild request below follows the same pattern.
            if (!OnFriendRequest(session, request))
                OnPlayerRequest(session, request);
            return;
        case DevPlayerRequests::GuildRequest:
            if (!OnGuildRequest(session, request))
                OnPlayerRequest(session, request);
            return;
        case DevGuildChat::ChatRequest:
        case DevGuildChat::LegendRequest:
        case DevGuildChat::ReplyRequest:
            OnGuildChatRequest(session, request);
            return;
        case DevPlayerRequests::OrvoRequest:
            OnPlayerRequest(session, request);
            return;
        case RejectInviteRequest:
            OnRejectInvite(session, request);
            return;
        case DevPlayerRequests::GashaRequest:
            OnGachaBuy(session, request);
            return;
        case DevShop::BuyRequest:
            OnShopBuy(session, request);
            return;
        case DevAdventure::SpecialRewardRequest:
            OnSpecialReward(session, request);
            return;
        case DevMatch::SearchRequest:
            OnMatchSearch(session, request);
            return;
        case DevMatch::LeaveRequest:
            OnLeaveRoom(session, request);
            return;
        case DevMatch::DuelInviteRequest:
        case DevMatch::TeamInviteRequest:
        case DevMatch::LegendInviteRequest:
            OnInviteFriend(session, request);
            return;
        case DevMatch::AcceptInviteRequest:
            OnAcceptInvite(session, request);
            return;
        case DevMatch::LockHeroRequest:
        case DevMatch::ChooseHeroRequest:
            OnLockHero(session, request);
            return;
        case DevItems::WeaponRequest:
        case DevItems::RuneRequest:
            OnItems(session, request);
            return;
        case PayRebornRequest:
            if (request.body.size() < PayRebornBody) {
                Refuse(session, request);
                return;
            }
            Acknowledge(session, request);
            return;
        case 329:
        case 330:
        case 331:
            // This check comes first, so the reads of sub-type and first parameter below find
            // their bytes. The order of the tests then decides who answers, and Acknowledge takes
            // whatever is left, so a command of sufficient size gets a code even when nothing here
            // knows it.
            if (request.body.size() < SimpleCommandBody(request.command)) {
                Refuse(session, request);
                return;
            }
            // No look at simpleCodes_ is needed here, unlike for the two commands below: TakeMails
            // answers through Acknowledge, which picks up a scripted code itself.
            if (request.command == 329 && request.body.size() >= 8 &&
                ReaderOf(request.body).ReadOr<std::uint32_t>() == DevMails::TakeSubType) {
                auto body = ReaderOf(request.body);
                body.ReadOr<std::uint32_t>();
                TakeMails(session, request, {static_cast<std::uint32_t>(body.ReadOr<std::int32_t>())});
                return;
            }
            // A code that a test set for this sub-type wins: the handler is skipped, nothing is
            // charged, and Acknowledge returns the set code.
            if (request.command == 329 && ReaderOf(request.body).ReadOr<std::uint32_t>() == DevEnergy::RefillSubType &&
                !simpleCodes_.count(DevEnergy::RefillSubType)) {
                OnEnergyRefill(session, request);
                return;
            }
            if (request.command == 329 && ReaderOf(request.body).ReadOr<std::uint32_t>() == DevReplays::ShareSubType &&
                !simpleCodes_.count(DevReplays::ShareSubType)) {
                OnShareReplay(session, request);
                return;
            }
            if (request.command == 331 && OnChallengeCommand(session, request))
                return;
            // Both handlers return false without answering when the command is not theirs, so
            // exactly one of the three calls on these lines replies.
            if (!OnFriendSimpleCommand(session, request) && !OnHeroCommand(session, request))
                Acknowledge(session, request);
            return;
        case VoiceListenRequest:
            Acknowledge(session, request);
            return;
        case DevChests::ChestRequest:
            OnChests(session, request);
            return;
        case MailTakeAllRequest: {
            // A count byte, then that many u32 mail numbers. The size must match exactly: 3 mails
            // need 1 + 4 * 3 = 13 bytes, and a body of 12 or 14 is refused, as is a count of 0 or
            // one above the limit.
            const std::size_t count = request.body.empty() ? 0 : request.body[0];
            if (count == 0 || count > MailTakeAllMost || request.body.size() != 1 + 4 * count) {
                Refuse(session, request);
                return;
            }
            auto body = ReaderOf(std::span<const std::uint8_t>(request.body).subspan(1));
            std::vector<std::uint32_t> numbers;
            for (std::size_t i = 0; i < count; ++i)
                numbers.push_back(body.ReadOr<std::uint32_t>());
            TakeMails(session, request, numbers);
            return;
        }
        case DevLogin::SyncValueRequest:
            OnSyncValues(session, request);
            return;
        default:
            Note("request " + std::to_string(request.command) + " has no answer here");
            return;
        }
    }
    // The login messages don't wait under a request id, so the hold check above passes them by.
    // This one lets a test stop a login at any of its three steps.
    const bool loginStep = request.command == DevLogin::LoginRequest || request.command == DevLogin::ApiLoginRequest ||
                           request.command == DevLogin::MapEntryRequest;
    if (loginStep && held_.count(request.command)) {
        Note("request " + std::to_string(request.command) + " is held: no answer");
        return;
    }
    switch (request.command) {
    case DevLogin::LoginRequest:
        OnLogin(session, request);
        return;
    case DevLogin::ApiLoginRequest:
        Send(session, DevLogin::ApiLoginMessageOf(0));
        return;
    case DevLogin::MapEntryRequest: {
        const std::uint64_t now = serverClock_
                                      ? serverClock_()
                                      : static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                                                       std::chrono::system_clock::now().time_since_epoch())
                                                                       .count());
        Send(session, DevLogin::ServerTimeMessageOf(now));
        return;
    }
    case PingRequest: {
        // With the echo switched off the ping is just logged. Otherwise the client gets its own
        // u16 stamp back unchanged, behind the message id, 4 bytes in all.
        if (!pingEcho_) {
            Note("session " + std::to_string(session) + " ping not echoed");
            return;
        }
        if (request.body.size() < PingBody) {
            Note("session " + std::to_string(session) + " sent a ping without its stamp");
            return;
        }
        auto body = ReaderOf(request.body);
        NetByteWriter echo(4);
        echo.Append(PingEcho);
        echo.Append(body.ReadOr<std::uint16_t>());
        Send(session, echo.Bytes());
        return;
    }
    case FightPassRequest:
        OnFightPass(session, request);
        return;
    case StrCommandRequest:
        OnStrCommand(session, request);
        return;
    case VoiceChatRequest:
        OnVoiceChat(session, request);
        return;
    case SimpleCommand2Request:
        OnSimpleCommand2(session, request);
        return;
    case SimpleCommand3Request:
        OnHeroCommand(session, request);
        return;
    case MapPassRequest:
        OnMapPass(session, request);
        return;
    case CrossPassRequest:
        OnCrossPass(session, request);
        return;
    case ChatCrossPassRequest:
        OnChatCrossPass(session, request);
        return;
    case DevLobby::CreateCharRequest:
        OnCreateChar(session, request);
        return;
    case DevReplays::ReplayRequest:
        OnReplayKept(session, request);
        return;
    case DevReplays::UploadRequest:
        OnBattleUpload(session, request);
        return;
    case DevRename::SimpleStrCommandRequest:
        OnRename(session, request);
        return;
    case SimpleCommand1Request:
        // The count byte of the string table, then the u32 sub-type.
        if (request.body.size() >= 5 && ReaderOf(std::span<const std::uint8_t>(request.body).subspan(1))
                                                .ReadOr<std::uint32_t>() == DevProfile::RankListSubType) {
            for (const auto& message : profile_.RankMessages(sessions_[session].playerId))
                Send(session, message);
            return;
        }
        if (request.body.size() >= 5 && ReaderOf(std::span<const std::uint8_t>(request.body).subspan(1))
                                                .ReadOr<std::uint32_t>() == DevProfile::MasterFightSubType) {
            Note("session " + std::to_string(session) + " gets the master fights (" +
                 (profile_.HasMasterFight() ? "one" : "none, no --master-fight") + ")");
            Send(session, profile_.MasterFights());
            return;
        }
        if (request.body.size() >= 5 &&
            ReaderOf(std::span<const std::uint8_t>(request.body).subspan(1)).ReadOr<std::uint32_t>() == RecommendCommand) {
            // Recommendations come from the friend fixture, so a player outside it gets a note in
            // the log and no message.
            if (!FixturePlayer(session)) {
                Note("session " + std::to_string(session) + " simple command " + std::to_string(RecommendCommand) +
                     " (refresh the recommended players) has no answer here: the player is none of the friend "
                     "fixture's");
                return;
            }
            for (const auto& message : friends_.Recommend(sessions_[session].playerId))
                Send(session, message);
        }
        return;
    default:
        return;
    }
}

// Compares player ids and nothing else, so the result can hold several sessions of one player and
// also connections that have not logged in. Callers that need a logged-in player check the account
// themselves. An id with no session gives an empty list.
std::vector<int> DevServerLogic::SessionsOf(std::uint32_t playerId) const
{
    std::vector<int> found;
    for (const auto& [id, session] : sessions_)
        if (session.playerId == playerId) found.push_back(id);
    return found;
}

void DevServerLogic::OnMapPass(int session, const DevRequest& request)
{
    const auto& battle = sessions_[session].battle;
    if (!battle) {
        Note("session " + std::to_string(session) + " sent a map pass outside a battle");
        return;
    }
    if (request.body.size() < 2) {
        Note("session " + std::to_string(session) + " sent a map pass without its type");
        return;
    }
    // u16 type and the payload, behind the message id and the sender.
    NetByteWriter relay(request.body.size() + 6);
    relay.Append(MapPassMessage);
    relay.Append(sessions_[session].playerId);
    relay.AppendBytes(request.body.data(), request.body.size());
    // The type is little-endian: bytes 05 01 make 0x0105, or 261. Both bytes exist because shorter
    // bodies were turned away above.
    const std::uint16_t subType = static_cast<std::uint16_t>(request.body[0] | request.body[1] << 8);
    // Chat lines and pings also go back to their sender; other map passes reach just the other
    // members of the battle.
    const bool toSenderToo = subType == BattleChatSubType || subType == BattlePingSubType;
    for (int member : battle->sessions)
        if (member != session || toSenderToo) Send(member, relay.Bytes());
}

void DevServerLogic::OnCrossPass(int session, const DevRequest& request)
{
    auto body = ReaderOf(request.body);
    const int count = body.ReadOr<std::uint8_t>();
    // The list must be complete and followed by at least two more bytes. For two players that is 1
    // + 4 * 2 + 2 = 11 bytes. Checking here keeps the subspan below inside the body.
    if (request.body.size() < static_cast<std::size_t>(1 + 4 * count + 2)) {
        Note("session " + std::to_string(session) + " sent a cross pass shorter than its player list");
        return;
    }
    std::vector<std::uint32_t> players;
    for (int i = 0; i < count; ++i)
        players.push_back(body.ReadOr<std::uint32_t>());
    const auto rest = request.body.subspan(static_cast<std::size_t>(1 + 4 * count));
    NetByteWriter relay(rest.size() + 6);
    relay.Append(CrossPassMessage);
    relay.Append(sessions_[session].playerId);
    relay.AppendBytes(rest.data(), rest.size());
    // The player list is cut off and the sender's id put in its place. A listed player who is not
    // connected is passed over silently, and one with two sessions gets the message on both.
    for (std::uint32_t player : players)
        for (int target : SessionsOf(player)) Send(target, relay.Bytes());
}

void DevServerLogic::OnChatCrossPass(int session, const DevRequest& request)
{
    // u8 string-table count (the text is inline), u16 chat command, u32
    // friend id, the text.
    auto body = ReaderOf(request.body);
    body.Skip(1);
    const auto command = body.ReadOr<std::uint16_t>();
    const auto friendId = body.ReadOr<std::uint32_t>();
    const auto length = body.ReadOr<std::uint16_t>();
    // Empty when the body holds fewer bytes than the length claims, so a line cut short is dropped
    // rather than delivered in part.
    const auto text = body.ReadBytes(length);
    if (!text) {
        Note("session " + std::to_string(session) + " sent a chat line cut short");
        return;
    }
    const std::int64_t now =
        wallClock_ ? wallClock_()
                   : std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const std::uint32_t sender = sessions_[session].playerId;
    // The friend id comes from the client, so the friendship is looked up here before anything is
    // delivered. Both the sender and the receiver have to be known to the friend fixture.
    if (!FixturePlayer(session) || !friends_.AreFriends(sender, friendId)) {
        Note("session " + std::to_string(session) + " sent a chat line to player " + std::to_string(friendId) +
             ", who is not its friend; dropped");
        return;
    }
    // Builds the two forms of the line. The friend's copy leaves the friend id out, since the
    // sender id names the other side; the sender's copy carries it to show which conversation it
    // belongs to. With it, the fixed part is 2 + 4 + 2 + 4 + 8 + 2 = 22 bytes, the size reserved
    // here.
    auto line = [&](bool withFriend) {
        NetByteWriter relay(text->size() + 22);
        relay.Append(CrossPassMessage);
        relay.Append(sender);
        relay.Append(command);
        if (withFriend) relay.Append(friendId);
        relay.Append(now);
        relay.Append(length);
        relay.AppendBytes(text->data(), text->size());
        return relay.Bytes();
    };
    for (int target : SessionsOf(friendId)) Send(target, line(false));
    // The sender's copy goes to the session that wrote the line, not to other sessions of the same
    // player. The server's time in it is the same one the friend gets.
    Send(session, line(true));
}

// Loads the player whose state stands behind sessions without data of their own. The parts are
// parsed into local objects and then moved into the members, and the JSON itself is moved last
// because the steps before it still read it.
bool DevServerLogic::LoadSamplePlayer(std::string_view json, std::string& error)
{
    // The last argument turns parse exceptions off: broken text gives a discarded value, which the
    // next line catches.
    nlohmann::json sample = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (sample.is_discarded() || !sample.is_object()) {
        error = "the sample player is not a JSON object";
        return false;
    }
    const auto profile = sample.find("profile");
    // The id must be an unsigned number from 1 to 0xFFFFFFFF, because it is narrowed to 32 bits
    // below and 0 stands for "no sample player" in Open.
    if (profile == sample.end() || !profile->is_object() || !profile->contains("playerID") ||
        !(*profile)["playerID"].is_number_unsigned() || (*profile)["playerID"].get<std::uint64_t>() == 0 ||
        (*profile)["playerID"].get<std::uint64_t>() > 0xFFFFFFFFu) {
        error = "the sample player has no player id above 0";
        return false;
    }
    DevPlayerRequests requests = playerRequests_;
    if (!requests.Load(sample, error))
        return false;
    DevProfile ranking;
    if (!ranking.Load(sample, error))
        return false;
    // The master fight is loaded separately from the sample, so it is carried over from the old
    // profile. This has to happen before the next line replaces that profile.
    ranking.KeepMasterFight(profile_);
    profile_ = std::move(ranking);
    DevMails mails;
    if (!mails.Load(sample, error))
        return false;
    mails_ = std::move(mails);
    playerRequests_ = std::move(requests);
    // The next connection to open becomes the sample player and later ones count on from there:
    // with id 500 the first two get 500 and 501. Open compares against samplePlayerId_ to
    // recognise the first.
    nextPlayer_ = static_cast<std::uint32_t>((*profile)["playerID"].get<std::uint64_t>());
    samplePlayerId_ = nextPlayer_;
    items_.SetStock(samplePlayerId_, sample);
    // A sample of a few fields only (a test's) names the player but sends no
    // login messages.
    std::string incomplete;
    auto burst = DevLoginBurst::FromSample(sample, incomplete);
    sampleBurst_ = burst ? std::move(*burst) : std::vector<std::vector<std::uint8_t>>{};
    if (!burst)
        Note("sample player without login messages: " + incomplete);
    // Without a complete burst the card games get a null sample, in step with the empty
    // sampleBurst_ that makes SendLoginBurst leave out their boards.
    cardGames_.SetSample(burst ? sample : nlohmann::json());
    samplePlayer_ = std::move(sample);
    Note("sample player " + std::to_string(nextPlayer_) + " loaded");
    return true;
}

// Reads one command with three sub-types of interest: the support weapon, the shown skin or
// invitation bits, and the bind token. The fixed size is 1 + 4 + 4 + 4 = 13 bytes. Other types are
// ignored without a reply.
void DevServerLogic::OnSimpleCommand2(int session, const DevRequest& request)
{
    if (request.body.size() < SimpleCommand2Body) {
        Note("session " + std::to_string(session) + " sent simple command 2 shorter than its fields");
        return;
    }
    auto body = ReaderOf(request.body);
    body.Skip(1); // the string table count, 0
    const auto type = body.ReadOr<std::uint32_t>();
    const auto param1 = body.ReadOr<std::int32_t>();
    if (type == PlayerInfoCommand && param1 == SupportWeaponInfo) {
        KeepSupportWeapon(session, body.ReadOr<std::int32_t>());
        return;
    }
    if (type == PlayerInfoCommand && (param1 == ShowSkinInfo || param1 == InviteConfigInfo)) {
        const auto value = static_cast<std::uint32_t>(body.ReadOr<std::int32_t>());
        const std::uint32_t player = sessions_[session].playerId;
        std::vector<DevFriends::Change> changes;
        const bool kept = param1 == ShowSkinInfo ? friends_.SetShownSkin(player, value, changes)
                                                 : friends_.SetInviteConfig(player, value, changes);
        // The invitation bits are remembered even for a player outside the friend fixture.
        // InviteConfigOf prefers them to the sample's, and SendLoginBurst sends them again at the
        // next login.
        if (param1 == InviteConfigInfo)
            inviteBits_[player] = value;
        Note("session " + std::to_string(session) + (param1 == ShowSkinInfo ? " shown skin " : " invitation bits ") +
             std::to_string(value) + (kept ? "" : " (not a friend fixture player: not kept)"));
        SendChanges(changes);
        return;
    }
    if (type != BindTokenCommand)
        return;
    // A token only for the player of the connection that asks.
    const bool own = static_cast<std::uint32_t>(param1) == sessions_[session].playerId;
    std::uint64_t token = 0;
    // Draws 64 bits until they are not zero, because a zero token goes with a refusal. For someone
    // else's player id the loop doesn't run at all and the token stays 0.
    while (own && token == 0)
        token = (static_cast<std::uint64_t>(random_()) << 32) | random_();
    NetByteWriter message(11);
    message.Append(BindTokenMessage);
    message.Append(own ? std::uint8_t{0} : BindTokenRefused);
    message.Append(token);
    Note("session " + std::to_string(session) + (own ? " gets a bind token" : " is refused a bind token"));
    Send(session, message.Bytes());
}

// Remembers the choice by player id, so it outlives the connection and SendLoginBurst can repeat
// it at the next login. A refusal changes nothing and sends nothing.
void DevServerLogic::KeepSupportWeapon(int session, std::int32_t weaponId)
{
    const std::uint32_t player = sessions_[session].playerId;
    // Only a weapon the player owns is lent (0 lends none).
    const auto& owned = items_.StockOf(player).weapons;
    const auto found = owned.find(weaponId);
    // The order of the tests guards the iterator: the count is read just when the weapon was
    // found. A stock entry with a count of 0 is treated like no entry.
    if (weaponId != 0 && (found == owned.end() || found->second < 1)) {
        Note("session " + std::to_string(session) + " support weapon " + std::to_string(weaponId) +
             " refused: the player owns none");
        return;
    }
    supportWeapons_[player] = static_cast<std::uint32_t>(weaponId);
    Note("session " + std::to_string(session) + " support weapon " + std::to_string(weaponId));
}

// A sample without a list of open stages restricts nothing and gives true. An empty list is
// different: it is a list, and it opens no stage.
bool DevServerLogic::SampleStageOpen(int session, std::int32_t stageId) const
{
    const nlohmann::json sample = SampleOf(session);
    const auto stages = sample.find("stages");
    if (!sample.is_object() || stages == sample.end() || !stages->is_object())
        return true;
    const auto open = stages->find("open");
    if (open == stages->end() || !open->is_array())
        return true;
    return std::any_of(open->begin(), open->end(),
                       [&](const nlohmann::json& id) { return id.is_number_integer() && id.get<std::int64_t>() == stageId; });
}

// Puts the session into a battle and answers with the seed and name that every participant of that
// battle shares. Multiplayer fight types skip the check for opened stages; for the others the
// stage must be open in the sample or have been bought in this run.
void DevServerLogic::OnStageEntry(int session, const DevRequest& request)
{
    if (request.body.size() < StageEntryBody) {
        Refuse(session, request);
        return;
    }
    auto body = ReaderOf(request.body);
    const auto stageId = body.ReadOr<std::int32_t>();
    const auto fightType = body.ReadOr<std::int32_t>();
    const auto bought = adventure_.find(sessions_[session].playerId);
    const bool boughtOpen = bought != adventure_.end() && bought->second.opened.count(stageId) != 0;
    if (!IsMultiplayer(fightType) && !SampleStageOpen(session, stageId) && !boughtOpen) {
        Note("session " + std::to_string(session) + " asked for stage " + std::to_string(stageId) +
             ", which its sample player has not opened; refused");
        NetByteWriter refusal(3);
        refusal.Append(request.requestId);
        refusal.Append(StageNotOpen);
        Send(session, refusal.Bytes());
        return;
    }
    // Leaving comes before the search below. A session that was alone in its battle takes that
    // battle out of the list, so entering the same stage again starts a new one with a new seed
    // instead of rejoining the old one.
    LeaveBattle(session);

    std::shared_ptr<Battle> battle;
    if (IsMultiplayer(fightType)) {
        // The second player to enter a multiplayer stage joins the battle of the first and so gets
        // the same seed. Stage and fight type must both match.
        auto open = std::find_if(battles_.begin(), battles_.end(), [&](const auto& candidate) {
            return candidate->stageId == stageId && candidate->fightType == fightType;
        });
        if (open != battles_.end())
            battle = *open;
    }
    if (!battle) {
        battle = std::make_shared<Battle>();
        battle->stageId = stageId;
        battle->fightType = fightType;
        // Masking the top bit off keeps the seed from 0 to 0x7FFFFFFF, so it is not negative in
        // the signed field sent to the client.
        battle->seed = static_cast<std::int32_t>(random_() & 0x7FFFFFFF);
        // The counter is shared with the matched battles in OnMatchSearch, so names don't repeat
        // within a run: the third battle, on stage 12, is "dev-12-3".
        battle->name = "dev-" + std::to_string(stageId) + "-" + std::to_string(++battlesOpened_);
        battles_.push_back(battle);
    }
    battle->sessions.push_back(session);
    sessions_[session].battle = battle;
    Note("session " + std::to_string(session) + " enters stage " + std::to_string(stageId) + " as fight type " +
         std::to_string(fightType) + " (" + battle->name + ")");
    // Friends are told after the battle is set, because their entries are built from PresenceOf,
    // which reads the battle and its stage from the session.
    if (FixturePlayer(session))
        TellRelated(sessions_[session].playerId);

    // The layout is the request id, code 0, the stage as u32, the seed as i32, then the battle
    // name behind its u16 length.
    NetByteWriter reply(32);
    reply.Append(request.requestId);
    reply.Append(std::uint8_t{0});
    reply.Append(static_cast<std::uint32_t>(stageId));
    reply.Append(battle->seed);
    reply.Append(static_cast<std::uint16_t>(battle->name.size()));
    reply.AppendText(battle->name);
    Send(session, reply.Bytes());
}

// Relays one player's move to the whole battle, the sender included, and in a co-op battle notes
// when each member reaches the start of a team turn. ThinkForComputers reads those notes.
void DevServerLogic::OnFightPass(int session, const DevRequest& request)
{
    const auto& battle = sessions_[session].battle;
    if (!battle) {
        Note("session " + std::to_string(session) + " sent a fight pass outside any battle");
        return;
    }
    if (request.body.size() < FightPassHead) {
        Note("session " + std::to_string(session) + " sent a fight pass without its serial, turn and type");
        return;
    }
    // The same frame with the sender's id inserted after the message id;
    // passes go out in the order they came, which is each sender's serial order.
    NetByteWriter relay(request.body.size() + 6);
    relay.Append(FightPassMessage);
    relay.Append(sessions_[session].playerId);
    relay.AppendBytes(request.body.data(), request.body.size());
    // Broadcast fails just for a payload above the frame limit, and the relay is 6 bytes longer
    // than what came in. The sender is warned, because a client waits for its own pass to come
    // back before applying it.
    if (!Broadcast(*battle, relay.Bytes())) {
        Note("session " + std::to_string(session) + " sent a fight pass too large to relay (" +
             std::to_string(request.body.size()) + " bytes); refused");
        Warn(session, RelayTooLargeWarning);
        return;
    }
    // A sync (type 2) of step 1, the start of a team turn: its u16 turn
    // follows the frame head.
    constexpr std::uint16_t SwitchType = 2;
    constexpr int StepsPerSubTurn = 8;
    auto head = ReaderOf(request.body);
    head.Skip(4);
    // Skips serial and turn (4 bytes), then compares the type; the body must hold 2 more bytes for
    // the synced turn. Turn 9 is stored, since 9 % 8 is 1, while turn 10 lies inside the same team
    // turn and leaves the stored value alone.
    if (battle->coop && head.ReadOr<std::uint16_t>() == SwitchType && request.body.size() >= FightPassHead + 2) {
        const auto turn = head.ReadOr<std::uint16_t>();
        if (turn % StepsPerSubTurn == 1)
            battle->turnStarts[session] = turn;
    }
}

void DevServerLogic::Tick()
{
    // Works on a copy of the list. The shared pointers keep each battle alive for the whole pass,
    // even if sending makes a member leave and the battle is taken out of battles_.
    const std::vector<std::shared_ptr<Battle>> battles = battles_;
    for (const auto& battle : battles)
        if (battle->coop)
            ThinkForComputers(*battle);
}

// Sends think passes while it is the computer's turn. Nothing goes out until every member has
// synced to the same turn start, because a client still playing the previous turn would get passes
// that don't belong to it. A battle without members ends with no turn and sends nothing.
void DevServerLogic::ThinkForComputers(Battle& battle)
{
    constexpr int StepsPerSubTurn = 8;
    std::optional<std::uint16_t> turn;
    for (int member : battle.sessions) {
        const auto synced = battle.turnStarts.find(member);
        if (synced == battle.turnStarts.end() || (turn && *turn != synced->second))
            return;
        turn = synced->second;
    }
    // Team 1 plays the odd sub-turns, the computer's team 2 the even ones.
    if (!turn || (*turn / StepsPerSubTurn) % 2 != 0 || Now() - battle.lastThink < ThinkPeriod)
        return;
    // thinkingTurn exists for the log: the line is written once when a new computer turn begins,
    // not for each think pass.
    if (battle.thinkingTurn != *turn)
        Note("battle " + battle.name + ": the computer's team turn " + std::to_string(*turn / StepsPerSubTurn) +
             " hears think passes");
    battle.thinkingTurn = *turn;
    battle.lastThink = Now();
    SendServerPass(battle, ThinkPassType, {});
}

void DevServerLogic::OnStrCommand(int session, const DevRequest& request)
{
    auto body = ReaderOf(request.body);
    body.Skip(1); // the string table count: the command line is inline
    const auto length = body.ReadOr<std::uint16_t>();
    const std::string line = body.ReadText(length).value_or(std::string());
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    // The gold command is tried first and does its own game-master check. A true result means that
    // the line was its own, even if it was refused, so nothing below looks at it again.
    if (OnAddGold(session, line))
        return;
    constexpr std::uint32_t GameMasterFlag = 1u << 31;
    const bool gameMaster = (SessionFlag(session) & GameMasterFlag) != 0;
    // "pass <type> [hex payload]": the server's own fight pass to the
    // sender's battle, numbered from 1 with player id 0. It decides what
    // every player of that battle sees, so only a game master may send it.
    if (verb == "pass" && !gameMaster) {
        Note("session " + std::to_string(session) + " sent a pass without being a game master; refused");
        return;
    }
    // The settings screen's game-master lines: logged, nothing kept here.
    if (verb == "addmoney" || verb == "addcrafting" || verb == "addupgradestone" || verb == "powerkzv") {
        Note("session " + std::to_string(session) + " console line " + verb +
             (gameMaster ? "" : " refused: not a game master"));
        return;
    }
    if (verb == "pass") {
        int type = 0;
        std::string hex;
        // "pass 5 0a0b" gives type 5 with two payload bytes, and "pass 5" gives type 5 with none.
        // If the type is not a number, it reads as 0 and the payload stays empty.
        words >> type >> hex;
        const auto& battle = sessions_[session].battle;
        if (battle)
            SendServerPass(*battle, static_cast<std::uint16_t>(type), ParseHex(hex));
        return;
    }
    Note("session " + std::to_string(session) + " sent an unknown console command");
}

void DevServerLogic::OnRejectInvite(int session, const DevRequest& request)
{
    // u8 fight type, i32 stage, u32 the inviting player.
    if (request.body.size() < RejectInviteBody) {
        Refuse(session, request);
        return;
    }
    auto body = ReaderOf(request.body);
    // Steps over the fight type (1 byte) and the stage (4 bytes), which are not needed to find the
    // inviter.
    body.Skip(5);
    const auto inviter = body.ReadOr<std::uint32_t>();
    // The refusing player gets code 0 even when the inviter has gone, since there is nothing left
    // for it to do. The notice, a bare message id, then goes to each session of the inviter.
    const std::vector<int> targets = SessionsOf(inviter);
    Note("session " + std::to_string(session) + " refused an invitation of player " + std::to_string(inviter) +
         (targets.empty() ? " (not connected)" : ""));
    NetByteWriter reply(3);
    reply.Append(request.requestId);
    reply.Append(std::uint8_t{0});
    Send(session, reply.Bytes());
    NetByteWriter refused(2);
    refused.Append(InviteRefusedMessage);
    for (int target : targets)
        Send(target, refused.Bytes());
}

// The client waits for its request id, so a request that is too short is still answered, with the
// code for a malformed one. No handler may have changed any state before calling this.
void DevServerLogic::Refuse(int session, const DevRequest& request)
{
    Note("session " + std::to_string(session) + " sent request " + std::to_string(request.command) +
         " shorter than its fields; refused");
    NetByteWriter reply(3);
    reply.Append(request.requestId);
    reply.Append(DevBattleResults::Malformed);
    Send(session, reply.Bytes());
}

// The fixed form is a u16 id, the u16 code, an i32 and a byte, 9 bytes together. It is not tied to
// a request, so it suits one-way messages such as fight passes.
void DevServerLogic::Warn(int session, std::uint16_t code)
{
    NetByteWriter warning(9);
    warning.Append(WarningMessage);
    warning.Append(code);
    warning.Append(std::int32_t{0});
    warning.Append(std::uint8_t{0});
    Send(session, warning.Bytes());
}

void DevServerLogic::OnVoiceChat(int session, const DevRequest& request)
{
    auto body = ReaderOf(request.body);
    const auto length = body.ReadOr<std::uint16_t>();
    const std::optional<std::string> read = body.ReadText(length);
    // The text must be as long as its length field says. The size test tells a missing length
    // field, which reads as 0, from a real empty text.
    if (request.body.size() < 2 || !read) {
        Note("session " + std::to_string(session) + " sent a voice packet shorter than its length");
        return;
    }
    const std::string& text = *read;
    auto voiceMessage = [](const std::string& packetText) {
        NetByteWriter message(packetText.size() + 4);
        message.Append(VoiceChatMessage);
        message.Append(static_cast<std::uint16_t>(packetText.size()));
        message.AppendText(packetText);
        return message;
    };
    // To the others of the sender's battle, as it came.
    if (const auto& battle = sessions_[session].battle) {
        // The other members get the text exactly as it arrived; it is not decoded for them.
        // Decoding happens just for the echo below.
        const NetByteWriter message = voiceMessage(text);
        for (int member : battle->sessions) {
            if (member != session)
                Send(member, message.Bytes());
        }
    }
    if (!echoVoice_)
        return;
    // Back to the sender as the partner's: only the NetworkId changes.
    game::Base64Result packet = game::Base64Kid::decode(text);
    if (!packet.Ok() || packet.bytes.size() < 4) {
        Note("session " + std::to_string(session) + " sent a voice packet that is not one");
        return;
    }
    // Writes the partner's id over the first four bytes, lowest byte first: 0x01020304 becomes 04
    // 03 02 01. The size check above makes sure that these bytes exist.
    for (int i = 0; i < 4; ++i)
        packet.bytes[std::size_t(i)] = static_cast<std::uint8_t>(EchoVoicePartnerId >> (8 * i));
    const std::string echoed = game::Base64Kid::encode(packet.bytes);
    // The length travels as u16, so a longer text couldn't be described in the message.
    if (echoed.size() > 0xFFFF)
        return;
    Send(session, voiceMessage(echoed).Bytes());
}

// Turns an anonymous connection into a player. Each of the three refusals leaves the session as it
// was, so the client may try again on the same connection. On success the account's record goes
// first and the messages of the other modules follow.
void DevServerLogic::OnLogin(int session, const DevRequest& request)
{
    const auto ask = DevLogin::ParseLogin(request.body);
    if (!ask) {
        Note("session " + std::to_string(session) + " sent a login without its account");
        SendServerRequire(session, 1, DevLogin::UnknownAccountAck);
        return;
    }
    const DevLogin::Account* account = login_.Find(ask->account);
    if (!account) {
        Note("session " + std::to_string(session) + " logs in with an account the fixture does not know");
        SendServerRequire(session, 1, DevLogin::UnknownAccountAck);
        return;
    }
    if (account->refuse != 0) {
        Note("session " + std::to_string(session) + " login refused (" + std::to_string(account->refuse) + ")");
        SendServerRequire(session, 1, account->refuse);
        return;
    }
    Session& state = sessions_[session];
    // The session holds its own copy of the account. A rename or an accepted name changes that
    // copy and not the fixture, which a later login reads again.
    state.account = *account;
    state.playerId = account->playerId;
    Note("session " + std::to_string(session) + " logged in as player " + std::to_string(account->playerId));
    Send(session, DevLogin::SelfMessageOf(*account));
    // A new player gets nothing but its record until it has chosen a name; OnCreateChar then sends
    // the burst. For other players, session and account are already set, so the friend and guild
    // messages see this player online.
    if ((account->flag & DevLogin::NewPlayerFlag) == 0) {
        SendLoginBurst(session);
        SendFriendsAtLogin(session);
        SendGuildsAtLogin(session);
        // The replays kept in this run, as the profile lists them.
        if (const auto kept = replays_.ListOf(account->playerId))
            Send(session, *kept);
    }
}

// Sends the state a client needs after its record, from the sample or from the account's patched
// copy of it, then adds what changed during this run. OnLogin and OnCreateChar both call it. With
// an empty sampleBurst_ the sample-based parts are left out, while challenges and lobby data can
// still go out.
void DevServerLogic::SendLoginBurst(int session)
{
    const auto found = sessions_.find(session);
    const nlohmann::json* lobby =
        found != sessions_.end() && found->second.account && !found->second.account->lobby.is_null()
            ? &found->second.account->lobby
            : nullptr;
    // A lobby fixture's account gets the burst of its own patched sample.
    std::vector<std::vector<std::uint8_t>> own;
    if (lobby && lobby->contains("player") && !sampleBurst_.empty()) {
        std::string why;
        // If the patched sample can't make a full burst, own stays empty and the loop below falls
        // back to the unpatched sample's burst.
        if (auto burst = DevLoginBurst::FromSample(DevLobby::PatchedSample(samplePlayer_, *lobby), why))
            own = std::move(*burst);
        else
            Note("session " + std::to_string(session) + " gets the sample's burst: the lobby fixture's " + why);
    }
    // The account's own record (33) went first: the sample's is left out.
    for (const auto& message : own.empty() ? sampleBurst_ : own)
        if (message.size() < 2 || (message[0] | message[1] << 8) != DevLogin::SelfMessage)
            Send(session, message);
    // The support weapon and the invitation bits chosen since the sample's
    // state was written.
    const std::uint32_t player = found != sessions_.end() ? found->second.playerId : 0;
    const auto weapon = supportWeapons_.find(player);
    const auto bits = inviteBits_.find(player);
    // Sent after the burst so that it overrides the older values in it. One message covers both
    // settings: a weapon that was not chosen goes as 0, and bits that were not chosen go as
    // nullopt.
    if ((weapon != supportWeapons_.end() || bits != inviteBits_.end()) && !sampleBurst_.empty()) {
        std::string why;
        const auto sample = lobby && lobby->contains("player") ? DevLobby::PatchedSample(samplePlayer_, *lobby)
                                                               : samplePlayer_;
        if (auto state = DevLoginBurst::ShownState(
                sample, weapon != supportWeapons_.end() ? weapon->second : 0,
                bits != inviteBits_.end() ? std::optional(bits->second) : std::nullopt, why))
            Send(session, *state);
    }
    if (found != sessions_.end() && !sampleBurst_.empty())
        for (const auto& board : cardGames_.LoginMessages(found->second.playerId))
            Send(session, board);
    if (found != sessions_.end() && !sampleBurst_.empty())
        for (const auto& message : mails_.LoginMessages(found->second.playerId))
            Send(session, message);
    if (found != sessions_.end() && challenges_.Loaded())
        Send(session, challenges_.Message(challenges_.Of(found->second.playerId)));
    if (!lobby)
        return;
    // The account's progress and open choice are handed to their modules at login, where later
    // claims will look for them. Logging in again sets them from the fixture once more.
    if (const auto bonus = lobby->find("dailyBonus"); bonus != lobby->end())
        dailyBonus_.SetProgress(found->second.playerId, *bonus);
    if (const auto offer = lobby->find("choice"); offer != lobby->end() && offer->is_number_integer())
        choice_.Offer(found->second.playerId, offer->get<std::int32_t>());
    std::string why;
    if (const auto messages = DevLobby::FixtureMessages(*lobby, why))
        for (const auto& message : *messages)
            Send(session, message);
}

// Echoes the values the client sent behind the request id. A body too short for the u16 count is
// answered with a count of 0, which keeps the reply well formed.
void DevServerLogic::OnSyncValues(int session, const DevRequest& request)
{
    // The server keeps what the client sent and returns it: the values the
    // client now holds are the server's.
    NetByteWriter reply(2 + request.body.size());
    reply.Append(request.requestId);
    if (request.body.size() < 2) {
        reply.Append(std::uint16_t{0});
    } else {
        reply.AppendBytes(request.body.data(), request.body.size());
    }
    Send(session, reply.Bytes());
}

void DevServerLogic::SendServerRequire(int session, std::uint16_t type, std::int32_t ack)
{
    Send(session, DevLogin::ServerRequireMessageOf(type, ack));
}

void DevServerLogic::SendChangeMap(int session, std::uint16_t stageId, std::uint16_t port, const std::string& address)
{
    Send(session, DevLogin::ChangeMapMessageOf(stageId, port, address));
}

// Takes the first name of a new player. The new-player flag is the gate: AcceptName clears it, so
// a second name on the same session is ignored and has to go through OnRename.
void DevServerLogic::OnCreateChar(int session, const DevRequest& request)
{
    const std::optional<std::string> name = DevLobby::ParseCreateChar(request.body);
    auto found = sessions_.find(session);
    if (found == sessions_.end() || !found->second.account ||
        (found->second.account->flag & DevLogin::NewPlayerFlag) == 0) {
        Note("session " + std::to_string(session) + " sent a name that is not taken: the player is not new");
        return;
    }
    // A body that can't be read counts as a bad name. The constant Taken means that the name was
    // accepted, as the lines after the answer show.
    const std::uint8_t code = name ? DevRename::Check(found->second.account->name, *name) : DevRename::BadName;
    Note("session " + std::to_string(session) + " chose a name: answer " + std::to_string(code));
    // The answer first: the client's dialog closes on it, then the record
    // and the new character's modules follow.
    Send(session, DevRename::AnswerMessage(code));
    if (code != DevRename::Taken)
        return;
    // Files the name with a rename count of 0, so that a later rename is compared with the name
    // chosen here. Dereferencing name is sound at this point: a missing one would have given
    // BadName and returned above.
    renames_.Of(found->second.playerId, *name, 0).name = *name;
    AcceptName(session, *name);
    SendLoginBurst(session);
}

// One command carries two sub-types, a request for a battle log and a rename. For the log, the
// sample's own logs are tried first and then the replays kept in this run; if neither has it, the
// client gets no message.
void DevServerLogic::OnRename(int session, const DevRequest& request)
{
    const std::optional<DevRename::Rename> command = DevRename::ParseCommand(request.body);
    if (command && command->subType == DevProfile::BattleLogSubType) {
        std::optional<std::vector<std::uint8_t>> log = profile_.BattleLogOf(command->name);
        if (!log)
            log = replays_.BattleLogOf(command->name);
        Note("session " + std::to_string(session) + " asks for the battle log " + command->name +
             (log ? ": sent" : ": none here"));
        if (log)
            Send(session, *log);
        return;
    }
    if (!command || command->subType != DevRename::RenameSubType) {
        Note("session " + std::to_string(session) + " sent a simple string command this server does not answer");
        return;
    }
    auto found = sessions_.find(session);
    if (found == sessions_.end())
        return;
    // The sample is read with type checks at each step, so a missing profile, name or count
    // becomes an empty text or 0. These values serve a session without an account; one with an
    // account uses the account's name.
    const nlohmann::json sample = SampleOf(session);
    const nlohmann::json profile = sample.is_object() ? sample.value("profile", nlohmann::json::object()) : nlohmann::json::object();
    const std::string sampleName = profile.is_object() && profile.contains("name") && profile["name"].is_string()
                                       ? profile["name"].get<std::string>()
                                       : std::string();
    const std::int32_t sampleCount = profile.is_object() && profile.contains("renameCount") &&
                                             profile["renameCount"].is_number_integer()
                                         ? profile["renameCount"].get<std::int32_t>()
                                         : 0;
    DevRename::Held& held = renames_.Of(found->second.playerId,
                                        found->second.account ? found->second.account->name : sampleName, sampleCount);
    const std::int32_t price = renames_.PriceOf(held.renameCount);
    std::uint8_t code = DevRename::Check(held.name, command->name);
    DevWallet::Purse& purse = PurseOf(session);
    // The tests run from left to right, so gold is taken last: a bad name or a free rename doesn't
    // touch the purse. A failed payment changes the code, and the block below then leaves name and
    // count alone.
    if (code == DevRename::Taken && price > 0 && DevWallet::Spend(purse, DevWallet::GoldPrice, price) != 0)
        code = DevRename::NotEnoughGold;
    Note("session " + std::to_string(session) + " rename for " + std::to_string(price) + " gold: answer " +
         std::to_string(code));
    if (code == DevRename::Taken) {
        held.name = command->name;
        // held is a reference into renames_, so the raised count stays there and sets the price of
        // the next rename. The price of this one was fixed before the raise.
        ++held.renameCount;
        if (found->second.account)
            found->second.account->name = command->name;
        if (price > 0)
            Send(session, DevWallet::GoldMessage(purse));
        Send(session, DevRename::CountMessage(held.renameCount));
    }
    Send(session, DevRename::AnswerMessage(code));
    // The player's own record follows with the new name, as after a new
    // player's first name; a sample-only session has no record to renew.
    if (code == DevRename::Taken && found->second.account)
        Send(session, DevLogin::SelfMessageOf(*found->second.account));
}

// Fills the energy up to its maximum for a price that depends on how often it was bought. The
// client sends the maximum it believes in; if that differs from the server's, the two sides
// disagree about the state and the refill is turned down before anything is charged.
void DevServerLogic::OnEnergyRefill(int session, const DevRequest& request)
{
    auto body = ReaderOf(request.body);
    body.ReadOr<std::uint32_t>();
    const std::int32_t clientMax = body.ReadOr<std::int32_t>();
    auto found = sessions_.find(session);
    if (found == sessions_.end())
        return;
    const nlohmann::json sample = SampleOf(session);
    const nlohmann::json profile = sample.is_object() ? sample.value("profile", nlohmann::json::object()) : nlohmann::json::object();
    const nlohmann::json energy = profile.is_object() ? profile.value("energy", nlohmann::json::object()) : nlohmann::json::object();
    // Reads an integer field and gives 0 when the field or its parent is missing or of another
    // type, so a sample with a few fields still works.
    const auto number = [](const nlohmann::json& object, const char* key) -> std::int64_t {
        return object.is_object() && object.contains(key) && object[key].is_number_integer() ? object[key].get<std::int64_t>() : 0;
    };
    DevEnergy::Held start;
    start.energy = static_cast<std::int32_t>(number(energy, "value"));
    start.maxEnergy = static_cast<std::int32_t>(number(energy, "max"));
    start.secondsPerPoint = number(energy, "secondsPerPoint");
    start.buyCount = static_cast<std::int32_t>(number(profile, "buyEnergyCount"));
    DevEnergy::Held& held = energy_.Of(found->second.playerId, start);
    const std::int32_t price = energy_.PriceOf(held.buyCount);
    DevWallet::Purse& purse = PurseOf(session);
    std::uint8_t code = DevEnergy::Refilled;
    // With 20 of 60 energy and a client maximum of 60, the refill goes on to payment; with 60 of
    // 60 it ends here. The code from Spend is passed to the client as it is, so its success value
    // and Refilled must stay equal.
    if (held.energy >= held.maxEnergy || clientMax != held.maxEnergy)
        code = DevEnergy::NotNeeded;
    else if (price > 0)
        code = DevWallet::Spend(purse, DevWallet::GoldPrice, price);
    Note("session " + std::to_string(session) + " energy refill for " + std::to_string(price) + " gold: answer " +
         std::to_string(code));
    if (code == DevEnergy::Refilled) {
        // Energy and count change after the payment has succeeded. The messages go out as gold,
        // energy, then the answer, so the client already holds the new values when its wait ends.
        held.energy = held.maxEnergy;
        ++held.buyCount;
        if (price > 0)
            Send(session, DevWallet::GoldMessage(purse));
        Send(session, DevEnergy::EnergyMessage(held));
    }
    NetByteWriter reply(3);
    reply.Append(request.requestId);
    reply.Append(code);
    Send(session, reply.Bytes());
}

// Ends the new-player state and sends the record again. An empty name clears the flag but leaves
// the account's name as it was. Sessions without an account are ignored.
void DevServerLogic::AcceptName(int session, const std::string& name)
{
    auto found = sessions_.find(session);
    if (found == sessions_.end() || !found->second.account)
        return;
    DevLogin::Account& account = *found->second.account;
    account.flag &= ~DevLogin::NewPlayerFlag;
    if (!name.empty())
        account.name = name;
    Send(session, DevLogin::SelfMessageOf(account));
}

std::string DevServerLogic::AccountOf(int session) const
{
    auto found = sessions_.find(session);
    if (found == sessions_.end() || !found->second.account)
        return {};
    return found->second.account->account;
}

void DevServerLogic::Acknowledge(int session, const DevRequest& request)
{
    std::uint8_t code = 0;
    // Scripted codes are looked up for these three commands alone, because their bodies start with
    // a sub-type. In other requests the same four bytes mean something else and could match a
    // scripted number by chance.
    if (request.command >= 329 && request.command <= 331) {
        auto body = ReaderOf(request.body);
        if (auto scripted = simpleCodes_.find(body.ReadOr<std::uint32_t>()); scripted != simpleCodes_.end())
            code = scripted->second;
    }
    NetByteWriter reply(3);
    reply.Append(request.requestId);
    reply.Append(code);
    Send(session, reply.Bytes());
}

// The client sees an event record first, then the stage's rewards, then the result. TakeWonStage
// refers to the request that Answer has just handled, so the two calls have to stay in this order.
void DevServerLogic::OnBattleResult(int session, const DevRequest& request)
{
    const std::vector<std::uint8_t> fields =
        results_.Answer(sessions_[session].playerId, request.command, request.body);
    if (request.command == DevBattleResults::PvPBattleEndRequest && request.body.size() >= 8) {
        auto body = ReaderOf(request.body);
        const std::int32_t stage = body.ReadOr<std::int32_t>();
        const std::int32_t winType = body.ReadOr<std::int32_t>();
        Note("player " + std::to_string(sessions_[session].playerId) + " reports its match on stage " +
             std::to_string(stage) + ": " +
             (winType == DevBattleResults::Win ? "won" : winType == DevBattleResults::Lose ? "lost" : "drawn"));
    }
    RecordEventMatch(session, request, fields);
    // A won stage's rewards arrive before its result, as a server grants them.
    const std::optional<std::int32_t> stage = results_.TakeWonStage();
    if (stage && !stageRewards_.Of(*stage).empty())
        Send(session, stageRewards_.GainMessage(*stage));
    NetByteWriter reply(2 + fields.size());
    reply.Append(request.requestId);
    reply.AppendBytes(fields.data(), fields.size());
    Send(session, reply.Bytes());
}

// Counts a match for the player's event when the report was accepted (code 0) and the battle is of
// the event fight type. The battle comes from the session, so a report sent after leaving it
// doesn't count. Draws are not recorded.
void DevServerLogic::RecordEventMatch(int session, const DevRequest& request, std::span<const std::uint8_t> answer)
{
    const auto& battle = sessions_[session].battle;
    if (request.command != DevBattleResults::PvPBattleEndRequest || !battle ||
        battle->fightType != DevChallenges::FightType || answer.empty() || answer[0] != 0)
        return;
    auto body = ReaderOf(request.body);
    body.ReadOr<std::int32_t>();
    const std::int32_t winType = body.ReadOr<std::int32_t>();
    if (winType != DevBattleResults::Win && winType != DevBattleResults::Lose)
        return;
    DevChallenges::State& state = challenges_.Of(sessions_[session].playerId);
    challenges_.Record(state, winType == DevBattleResults::Win);
    Note("session " + std::to_string(session) + " event match " + (winType == DevBattleResults::Win ? "won" : "lost") +
         ": " + std::to_string(state.wins) + " wins, " + std::to_string(state.losses) + " losses");
    Send(session, challenges_.Message(state));
}

void DevServerLogic::OnDailyBonus(int session, const DevRequest& request)
{
    std::string note;
    std::vector<std::vector<std::uint8_t>> messages;
    const std::vector<std::uint8_t> fields = dailyBonus_.Claim(sessions_[session].playerId, request.body, messages, note);
    // The note is filled in by the claim, so it can be logged only after it. A refused claim still
    // gets its answer below; the messages are whatever the claim has put in the list.
    Note("session " + std::to_string(session) + " " + note);
    // The new progress and the day's rewards come before the answer, as a server grants them.
    for (const auto& message : messages) {
        if (message.size() >= 2)
            Note("session " + std::to_string(session) + " sends message " +
                 std::to_string(message[0] | message[1] << 8) + " (" + std::to_string(message.size()) + " bytes)");
        Send(session, message);
    }
    NetByteWriter reply(2 + fields.size());
    reply.Append(request.requestId);
    reply.AppendBytes(fields.data(), fields.size());
    Send(session, reply.Bytes());
}

void DevServerLogic::OnChoice(int session, const DevRequest& request)
{
    std::string note;
    const std::vector<std::uint8_t> fields = choice_.Choose(sessions_[session].playerId, request.body, note);
    Note("session " + std::to_string(session) + " " + note);
    NetByteWriter reply(2 + fields.size());
    reply.Append(request.requestId);
    reply.AppendBytes(fields.data(), fields.size());
    Send(session, reply.Bytes());
}

// The purse is passed by reference, so a purchase is charged while the answer is made. The
// messages come back in a list, which lets the answer go out ahead of the counts and amounts.
void DevServerLogic::OnItems(int session, const DevRequest& request)
{
    std::string note;
    std::vector<std::vector<std::uint8_t>> messages;
    const std::vector<std::uint8_t> fields =
        items_.Answer(sessions_[session].playerId, PurseOf(session), request.command, request.body, messages, note);
    Note("session " + std::to_string(session) + " " + note);
    Answer(session, request, fields);
    // The new counts and amounts follow the answer.
    for (const auto& message : messages)
        Send(session, message);
}

// Login bonus and lottery share this handler because they differ in just one call; both fill the
// same list of messages and the same note.
void DevServerLogic::OnCardGame(int session, const DevRequest& request)
{
    std::string note;
    std::vector<std::vector<std::uint8_t>> messages;
    const std::uint32_t player = sessions_[session].playerId;
    const std::vector<std::uint8_t> fields = request.command == DevCardGames::LoginBonusRequest
                                                 ? cardGames_.LoginBonus(player, request.body, messages, note)
                                                 : cardGames_.Lottery(player, request.body, messages, note);
    Note("session " + std::to_string(session) + " " + note);
    NetByteWriter reply(2 + fields.size());
    reply.Append(request.requestId);
    reply.AppendBytes(fields.data(), fields.size());
    Send(session, reply.Bytes());
    // A new board follows the answer, as the server's lottery message.
    for (const auto& message : messages)
        Send(session, message);
}

void DevServerLogic::OnPayStore(int session, const DevRequest& request)
{
    const std::uint32_t player = sessions_[session].playerId;
    std::string note;
    const bool settling = request.command == DevPayStore::SettleTradeRequest;
    const std::vector<std::uint8_t> fields = settling ? payStore_.SettleTrade(player, request.body, note)
                                                      : payStore_.CreateTrade(player, request.body, note);
    // A settled trade (code, trade id, order id, i32 pay item) credits the
    // item's gold, which the balance after the answer shows.
    std::optional<std::vector<std::uint8_t>> balance;
    // Five bytes are the least that hold a code and a pay item. The item is read from the end,
    // because the fields before it vary in length: last bytes D2 04 00 00 give 1234.
    if (settling && fields.size() >= 5 && fields[0] == 0) {
        const std::size_t at = fields.size() - 4;
        const std::int32_t payItem = static_cast<std::int32_t>(fields[at] | fields[at + 1] << 8 | fields[at + 2] << 16 |
                                                               static_cast<std::uint32_t>(fields[at + 3]) << 24);
        if (const std::optional<std::int32_t> total = payStore_.TotalOf(payItem)) {
            DevWallet::Purse& purse = PurseOf(session);
            // The last argument marks the gold as bought, the same flag that the console line
            // addgold sets with a 1. An item missing from the table still settles the trade; it
            // just credits nothing, and the note says so.
            DevWallet::AddGold(purse, *total, true);
            note += ", " + std::to_string(*total) + " gold credited";
            balance = DevWallet::GoldMessage(purse);
        } else {
            note += ", no gold credited: pay item " + std::to_string(payItem) + " is not in the pay items";
        }
    }
    Note("session " + std::to_string(session) + " " + note);
    Answer(session, request, fields);
    if (balance)
        Send(session, *balance);
}

// The common form of a reply: the request id the client waits for, then the fields, which start
// with the answer code in the handlers here. Handlers that build their reply by hand produce the
// same layout.
void DevServerLogic::Answer(int session, const DevRequest& request, std::span<const std::uint8_t> fields)
{
    NetByteWriter reply(2 + fields.size());
    reply.Append(request.requestId);
    reply.AppendBytes(fields.data(), fields.size());
    Send(session, reply.Bytes());
}

void DevServerLogic::TakeMails(int session, const DevRequest& request, const std::vector<std::uint32_t>& numbers)
{
    std::string note;
    const auto messages = mails_.Take(sessions_[session].playerId, numbers, note);
    Note("session " + std::to_string(session) + " takes mails:" + note);
    // The client removed the mails when it asked: the answer first, then
    // the rewards and the mails that come back.
    Acknowledge(session, request);
    for (const auto& message : messages)
        Send(session, message);
}

// The chest module decides what happens and calls back to spend gold, so the price is charged to
// the same purse that the balance message is made from. On a refusal just the code goes out. The
// gold balance is sent when gold was really spent, and the chest state follows it.
void DevServerLogic::OnChests(int session, const DevRequest& request)
{
    const std::int64_t now =
        wallClock_ ? wallClock_()
                   : std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                         .count();
    DevChests::State& state = chests_.Of(sessions_[session].playerId, SampleOf(session), now);
    DevWallet::Purse& purse = PurseOf(session);
    const DevChests::Outcome outcome = chests_.Handle(state, request.body, now, [&purse](std::int32_t price) {
        return DevWallet::Spend(purse, DevWallet::GoldPrice, price) == 0;
    });
    Note("session " + std::to_string(session) + " chest request: " + outcome.note + ", answered " +
         std::to_string(outcome.code));
    const std::uint8_t code[] = {outcome.code};
    Answer(session, request, code);
    if (outcome.code != DevChests::Taken)
        return;
    if (outcome.gold > 0)
        Send(session, DevWallet::GoldMessage(purse));
    Send(session, chests_.Message(state, now));
}

// The purse belongs to the player id, not to the connection, so two sessions of one player spend
// from the same one. The result is a reference: what handlers spend stays spent.
DevWallet::Purse& DevServerLogic::PurseOf(int session)
{
    return wallet_.Of(sessions_[session].playerId, SampleOf(session));
}

// The account's flag decides for a logged-in session, even when it is 0. The sample's flag applies
// just to sessions without an account, and with neither there are no rights.
std::uint32_t DevServerLogic::SessionFlag(int session) const
{
    const auto found = sessions_.find(session);
    if (found != sessions_.end() && found->second.account)
        return found->second.account->flag;
    const nlohmann::json& sample = samplePlayer_;
    if (sample.is_object() && sample.contains("profile") && sample["profile"].is_object())
        if (const auto flag = sample["profile"].find("flag"); flag != sample["profile"].end() && flag->is_number_unsigned())
            return flag->get<std::uint32_t>();
    return 0;
}

// Returns true for any line that starts with addgold, refused or not, and false leaves the line to
// OnStrCommand. "addgold 500 1" adds 500 bought gold, and "addgold 500" adds 500 free gold.
bool DevServerLogic::OnAddGold(int session, const std::string& line)
{
    std::istringstream words(line);
    std::string verb;
    long long amount = 0;
    int bought = 0;
    words >> verb;
    if (verb != "addgold")
        return false;
    constexpr std::uint32_t GameMasterFlag = 1u << 31;
    if ((SessionFlag(session) & GameMasterFlag) == 0) {
        Note("session " + std::to_string(session) + " asked for gold without being a game master; refused");
        return true;
    }
    // The amount is read as a 64-bit number so that the limit can be tested before it is narrowed.
    // 3000000000 is above 2147483647 and is refused instead of turning negative; so are negative
    // amounts and words that are not numbers.
    if (!(words >> amount) || amount < 0 || amount > std::numeric_limits<std::int32_t>::max()) {
        Note("session " + std::to_string(session) + " sent addgold without an amount; refused");
        return true;
    }
    if (!(words >> bought))
        bought = 0;
    DevWallet::Purse& purse = PurseOf(session);
    DevWallet::AddGold(purse, static_cast<std::int32_t>(amount), bought == 1);
    Note("session " + std::to_string(session) + " addgold " + std::to_string(amount) + (bought == 1 ? " bought" : " free"));
    Send(session, DevWallet::GoldMessage(purse));
    return true;
}

bool DevServerLogic::OnChallengeCommand(int session, const DevRequest& request)
{
    auto body = ReaderOf(request.body);
    const auto subType = body.ReadOr<std::uint32_t>();
    // False sends nothing and hands the command on, either because the sub-type is not an event
    // command or because a test has set its code.
    if (!challenges_.Handles(subType) || simpleCodes_.count(subType))
        return false;
    const std::int32_t p1 = body.ReadOr<std::int32_t>();
    const std::int32_t p2 = body.ReadOr<std::int32_t>();
    DevWallet::Purse& purse = PurseOf(session);
    bool paid = false;
    const DevChallenges::Outcome outcome =
        challenges_.Handle(challenges_.Of(sessions_[session].playerId), subType, p1, p2,
                           [&purse, &paid](std::int32_t type, std::int32_t amount) -> std::uint8_t {
                               // The type is tested while it is still 32 bits wide. Narrowed
                               // first, 257 would become 1 and could pass for a real price type.
                               if (type != DevWallet::MoneyPrice && type != DevWallet::GoldPrice)
                                   return DevChallenges::NoData;
                               const std::uint8_t code = DevWallet::Spend(purse, static_cast<std::uint8_t>(type), amount);
                               // Remembers whether any payment went through, so the balances are
                               // sent after the answer just when something was charged. Both are
                               // sent, since the callback doesn't record which currency was used.
                               paid = paid || code == 0;
                               return code;
                           });
    Note("session " + std::to_string(session) + " " + outcome.note + ", answered " + std::to_string(outcome.code));
    const std::uint8_t code[] = {outcome.code};
    Answer(session, request, code);
    if (outcome.code != DevChallenges::Done)
        return true;
    if (paid) {
        Send(session, DevWallet::MoneyMessage(purse));
        Send(session, DevWallet::GoldMessage(purse));
    }
    Send(session, challenges_.Message(challenges_.Of(sessions_[session].playerId)));
    return true;
}

void DevServerLogic::OnPlayerRequest(int session, const DevRequest& request)
{
    std::string note;
    const std::vector<std::uint8_t> fields = playerRequests_.Answer(request.command, request.body, note);
    Note("session " + std::to_string(session) + " " + note);
    Answer(session, request, fields);
}

// Returns a full copy, patched when the account has a lobby player. Callers must keep it in a
// local variable while they hold iterators or references into it; searching the temporary directly
// would leave them dangling.
nlohmann::json DevServerLogic::SampleOf(int session) const
{
    const auto found = sessions_.find(session);
    const nlohmann::json* lobby = found != sessions_.end() && found->second.account &&
                                          found->second.account->lobby.is_object() &&
                                          found->second.account->lobby.contains("player")
                                      ? &found->second.account->lobby
                                      : nullptr;
    return lobby ? DevLobby::PatchedSample(samplePlayer_, *lobby) : samplePlayer_;
}

bool DevServerLogic::OnHeroCommand(int session, const DevRequest& request)
{
    // A one-way command carries the string table's count byte first.
    const std::size_t at = request.awaitable ? 0 : 1;
    // Four 32-bit values are needed: 16 bytes for an awaitable command and 17 for a one-way one. A
    // 329 with its 8 bytes stops here, so Handle acknowledges it instead.
    if (request.body.size() < at + 16)
        return false;
    auto body = ReaderOf(std::span<const std::uint8_t>(request.body).subspan(at));
    const auto subType = body.ReadOr<std::uint32_t>();
    if (subType != DevHeroCommands::HeroCommand || simpleCodes_.count(subType))
        return false;
    const std::int32_t subCommand = body.ReadOr<std::int32_t>();
    const std::int32_t hero = body.ReadOr<std::int32_t>();
    const std::int32_t value = body.ReadOr<std::int32_t>();
    std::string note;
    std::vector<std::vector<std::uint8_t>> messages;
    const std::uint8_t code =
        heroCommands_.Apply(sessions_[session].playerId, SampleOf(session), subCommand, hero, value, messages, note);
    Note("session " + std::to_string(session) + " " + note);
    // The one-way form has no request id to answer, so its result shows just in the messages below
    // and in the log.
    if (request.awaitable) {
        NetByteWriter reply(3);
        reply.Append(request.requestId);
        reply.Append(code);
        Send(session, reply.Bytes());
    }
    // The new record follows the answer, as a server sends it.
    for (const auto& message : messages)
        Send(session, message);
    return true;
}

void DevServerLogic::OnShopBuy(int session, const DevRequest& request)
{
    std::string note;
    // A lobby fixture's account buys from its own patched sample.
    const DevShop::Sale sale = DevShop::Buy(SampleOf(session), PurseOf(session), request.body, note);
    Note("session " + std::to_string(session) + " " + note);
    Answer(session, request, sale.fields);
    for (const auto& message : sale.pushes)
        Send(session, message);
    // A stage is opened for a sale that was accepted. It comes after the answer and the sale's own
    // pushes, so the client has the purchase before the changed stage.
    if (!sale.fields.empty() && sale.fields[0] == 0)
        OpenBoughtStage(session, request.body);
}

// Looks the bought item up in the shop again and opens its stage if it is a stage product. The
// opened stage is kept by player id, where OnStageEntry finds it and lets the player in.
void DevServerLogic::OpenBoughtStage(int session, std::span<const std::uint8_t> body)
{
    if (body.size() < 2)
        return;
    const int itemId = body[0] | (body[1] << 8);
    const nlohmann::json sample = SampleOf(session);
    if (!sample.contains("shop") || !sample["shop"].is_array())
        return;
    for (const nlohmann::json& offer : sample["shop"]) {
        // The default of -1 can't match, because an id from two unsigned bytes lies between 0 and
        // 65535. An offer without an id is therefore passed over.
        if (!offer.is_object() || offer.value("id", -1) != itemId || offer.value("productType", 0) != DevAdventure::StageProduct)
            continue;
        const std::int32_t stage = offer.value("productID1", 0);
        DevAdventure::Progress& progress = adventure_[sessions_[session].playerId];
        progress.opened.insert(stage);
        Note("session " + std::to_string(session) + " stage " + std::to_string(stage) + " is open");
        Send(session, DevAdventure::StageMessage(sample, stage, progress));
        return;
    }
}

// The module is told whether the stage has any rewards and decides from that, the sample and the
// player's progress. progress is a reference, so a collected reward is remembered, and the stage
// message shows the new state.
void DevServerLogic::OnSpecialReward(int session, const DevRequest& request)
{
    if (request.body.size() < 4) {
        Refuse(session, request);
        return;
    }
    auto body = ReaderOf(request.body);
    const auto stage = body.ReadOr<std::int32_t>();
    const nlohmann::json sample = SampleOf(session);
    DevAdventure::Progress& progress = adventure_[sessions_[session].playerId];
    const DevAdventure::Code code =
        DevAdventure::CollectSpecialReward(sample, !stageRewards_.Of(stage).empty(), stage, progress);
    Note("session " + std::to_string(session) + " special reward of stage " + std::to_string(stage) + ": code " +
         std::to_string(code));
    const std::uint8_t fields[] = {static_cast<std::uint8_t>(code)};
    Answer(session, request, fields);
    if (code == DevAdventure::Collected)
        Send(session, DevAdventure::StageMessage(sample, stage, progress));
}

// Goes through the queues of all fight types. Together with the call before each new search, this
// keeps a session in one queue at a time and keeps it from being paired with itself.
void DevServerLogic::DropSearch(int session)
{
    for (auto& [type, waiting] : searches_)
        std::erase_if(waiting, [session](const Search& search) { return search.session == session; });
}

// Queues the session and, once enough players wait, seats them in a new battle. The 4 bytes are
// the fight type (1), the hero (2) and the skin (1). An event match needs a joined event, and a
// fight type without a player count is refused.
void DevServerLogic::OnMatchSearch(int session, const DevRequest& request)
{
    if (request.body.size() < 4) {
        Refuse(session, request);
        return;
    }
    auto body = ReaderOf(request.body);
    const std::int32_t fightType = body.ReadOr<std::uint8_t>();
    const auto hero = body.ReadOr<std::uint16_t>();
    const auto skin = body.ReadOr<std::uint8_t>();
    const int players = DevMatch::PlayersOf(fightType);
    if (fightType == DevChallenges::FightType && !challenges_.Joined(sessions_[session].playerId)) {
        Note("session " + std::to_string(session) + " searched an event match without joining an event; refused");
        const std::uint8_t fields[] = {DevChallenges::NoData};
        Answer(session, request, fields);
        return;
    }
    if (players == 0) {
        Note("session " + std::to_string(session) + " searched fight type " + std::to_string(fightType) +
             ", which no search takes; refused");
        const std::uint8_t fields[] = {1};
        Answer(session, request, fields);
        return;
    }
    DropSearch(session);
    NetByteWriter fields(5);
    fields.Append(std::uint8_t{0});
    fields.Append(DevMatch::DuelStage);
    // The search is confirmed before anyone is paired, so the client that completes a match has
    // its answer before the match messages arrive.
    Answer(session, request, fields.Bytes());
    std::vector<Search>& waiting = searches_[fightType];
    std::erase_if(waiting, [this](const Search& search) { return !sessions_.count(search.session); });
    waiting.push_back({session, hero, skin});
    Note("session " + std::to_string(session) + " searches fight type " + std::to_string(fightType) + " (" +
         std::to_string(waiting.size()) + " of " + std::to_string(players) + ")");
    // With two players needed, the first search waits here and the second goes on. The longest
    // waiting are taken from the front, and any beyond the number stay queued in their order.
    if (static_cast<int>(waiting.size()) < players)
        return;
    std::vector<Search> paired(waiting.begin(), waiting.begin() + players);
    waiting.erase(waiting.begin(), waiting.begin() + players);
    // Seated by player id, whoever searched first: the same accounts always
    // take the same sides.
    std::sort(paired.begin(), paired.end(), [this](const Search& a, const Search& b) {
        return sessions_[a.session].playerId < sessions_[b.session].playerId;
    });
    auto battle = std::make_shared<Battle>();
    battle->stageId = DevMatch::DuelStage;
    battle->fightType = fightType;
    battle->seed = static_cast<std::int32_t>(random_() & 0x7FFFFFFF);
    battle->name = "dev-pvp-" + std::to_string(++battlesOpened_);
    battles_.push_back(battle);
    std::vector<DevMatch::Player> list;
    std::string sides;
    for (const Search& search : paired) {
        // A member still in an older battle leaves it first; otherwise its passes would be relayed
        // to one battle while it was still listed in another.
        LeaveBattle(search.session);
        battle->sessions.push_back(search.session);
        Session& member = sessions_[search.session];
        member.battle = battle;
        DevMatch::Player player;
        player.playerId = member.playerId;
        player.name = NameOf(search.session);
        player.hero = search.hero;
        player.skin = search.skin;
        player.locked = true;
        player.team = DevMatch::TeamOf(static_cast<int>(list.size()), players);
        sides += (sides.empty() ? "" : ", ") + std::to_string(player.playerId) + " (team " +
                 std::to_string(player.team) + ", hero " + std::to_string(player.hero) + ")";
        list.push_back(std::move(player));
    }
    // A list that is not empty is what switches the recording on: Broadcast keeps the passes of
    // such a battle, and OnReplayKept writes them to a file with these players.
    battle->recordedPlayers = list;
    Note("battle " + battle->name + " of fight type " + std::to_string(fightType) + " starts for " +
         std::to_string(players) + " players on stage " + std::to_string(battle->stageId) + ": " + sides);
    // A second loop, because the list has to be complete before anyone receives it. Each client
    // gets the players, the join and then the stage with the shared seed.
    for (const Search& search : paired) {
        Send(search.session, DevMatch::PlayersMessage(static_cast<std::uint8_t>(players), list));
        Send(search.session, DevMatch::JoinMessage(DevMatch::MapStateMatch));
        Send(search.session, DevMatch::ReadyMessage(battle->stageId, battle->seed, battle->name));
    }
}


void DevServerLogic::OnGachaBuy(int session, const DevRequest& request)
{
    std::string note;
    std::vector<std::uint8_t> packs = playerRequests_.Answer(request.command, request.body, note);
    // A code set by a test stands as it is: nothing is charged for it.
    const DevShop::Sale sale = playerRequests_.HasAck(request.command)
                                   ? DevShop::Sale{std::move(packs), {}}
                                   : DevShop::ChargeGacha(SampleOf(session), PurseOf(session), request.body,
                                                          std::move(packs), note);
    Note("session " + std::to_string(session) + " " + note);
    Answer(session, request, sale.fields);
    for (const auto& message : sale.pushes)
        Send(session, message);
}

// Builds a pass that looks like a relayed one, with player id 0 as the sender. The serial is
// raised before it is written, so the first server pass has number 1. The fixed part is 12 bytes.
void DevServerLogic::SendServerPass(Battle& battle, std::uint16_t type, std::span<const std::uint8_t> payload)
{
    NetByteWriter pass(payload.size() + 12);
    pass.Append(FightPassMessage);
    pass.Append(std::uint32_t{0});
    pass.Append(++battle.serverSerial);
    pass.Append(std::uint16_t{0});
    pass.Append(type);
    pass.AppendBytes(payload.data(), payload.size());
    if (!Broadcast(battle, pass.Bytes()))
        Note("a server pass of " + std::to_string(payload.size()) + " bytes does not fit a frame; not sent");
}

// Takes the session out of its battle, and the battle out of the list when nobody is left in it.
// battle refers to the session's own pointer, which is compared in the search and so must be reset
// last. Without a battle this does nothing.
void DevServerLogic::LeaveBattle(int session)
{
    auto& battle = sessions_[session].battle;
    if (!battle)
        return;
    auto& members = battle->sessions;
    members.erase(std::remove(members.begin(), members.end(), session), members.end());
    if (members.empty())
        battles_.erase(std::remove(battles_.begin(), battles_.end(), battle), battles_.end());
    battle.reset();
}

// The one way out for encrypted messages. An unknown session is ignored, so handlers may send to
// ids from a list without checking that each is still open. A message too long for a frame is
// logged and dropped whole.
void DevServerLogic::Send(int session, std::span<const std::uint8_t> payload)
{
    auto found = sessions_.find(session);
    if (found == sessions_.end())
        return;
    std::vector<std::uint8_t> frame = Frame(payload, &found->second.sendKey);
    if (frame.empty()) {
        Note("a message of " + std::to_string(payload.size()) + " bytes does not fit a frame; not sent");
        return;
    }
    transmit_(session, std::move(frame));
}

bool DevServerLogic::Broadcast(Battle& battle, std::span<const std::uint8_t> payload)
{
    // Tested before the recording, so a pass that no client receives doesn't end up in the replay
    // either.
    if (payload.size() > static_cast<std::size_t>(FlashFrame::MaxPayload))
        return false;
    const bool pass = payload.size() >= 2 && (payload[0] | payload[1] << 8) == FightPassMessage;
    if (pass && !battle.recordedPlayers.empty() && !battle.recordingFull) {
        // Each pass counts 2 bytes more than its payload, so one of 50 bytes adds 52. When the
        // total passes the limit, the passes kept so far are discarded and recording stops for
        // good, but the battle goes on being relayed.
        battle.recordedBytes += 2 + payload.size();
        if (battle.recordedBytes > DevReplays::MostFileBytes) {
            battle.recordingFull = true;
            battle.recordedPasses.clear();
            Note("battle " + battle.name + " relayed more than one replay file holds; its replay is not kept");
        } else {
            battle.recordedPasses.emplace_back(payload.begin(), payload.end());
        }
    }
    // The sender is among the receivers: clients apply their own passes
    // only when they come back. A copy: a transmit may close a member.
    const std::vector<int> members = battle.sessions;
    for (int member : members)
        Send(member, payload);
    return true;
}

// Friends, guilds and chat are read from the same text as the accounts, and the first two are also
// given the loaded login. All four are loaded into locals and moved into place together at the
// end, so an error in any of them leaves the previous fixture working.
bool DevServerLogic::LoadAccounts(std::string_view json, std::string& error)
{
    DevLogin login;
    if (!login.LoadAccounts(json, error))
        return false;
    DevFriends::Gold gold;
    // Without a sample, or without its pay store, the friends' gold keeps its defaults. This is
    // why the sample has to be loaded first.
    if (const auto store = samplePlayer_.is_object() ? samplePlayer_.find("payStore") : samplePlayer_.end();
        store != samplePlayer_.end() && store->is_object()) {
        gold.store = store->value("storePoints", 0);
        gold.free = store->value("freePoints", 0);
        gold.firstPay = store->value("firstPay", false);
    }
    DevFriends friends;
    const nlohmann::json root = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (!friends.Load(root, login, gold, error))
        return false;
    DevGuilds guilds;
    if (!guilds.Load(root, login, error))
        return false;
    DevGuildChat guildChat;
    if (!guildChat.Load(root, error))
        return false;
    login_ = std::move(login);
    friends_ = std::move(friends);
    guilds_ = std::move(guilds);
    // Set on the member after the move, so guilds_ asks this object for the bits at the time it
    // needs them and sees changes made during the run.
    guilds_.SetConfigOf([this](std::uint32_t player) { return InviteConfigOf(player); });
    guildChat_ = std::move(guildChat);
    return true;
}

// A choice made in this run wins over the sample. The sample's bits apply to every player without
// a choice, not just to the sample player, and 0 is the answer when there are none.
std::uint32_t DevServerLogic::InviteConfigOf(std::uint32_t player) const
{
    if (const auto chosen = inviteBits_.find(player); chosen != inviteBits_.end())
        return chosen->second;
    const auto profile = samplePlayer_.is_object() ? samplePlayer_.find("profile") : samplePlayer_.end();
    if (profile == samplePlayer_.end() || !profile->is_object())
        return 0;
    const auto bits = profile->find("inviteConfig");
    return bits != profile->end() && bits->is_number_unsigned() ? bits->get<std::uint32_t>() : 0;
}

// Needs both a login and an entry in the friend fixture. The id alone is not enough, because Open
// may hand a connection without an account the same number.
bool DevServerLogic::FixturePlayer(int session) const
{
    const auto found = sessions_.find(session);
    return found != sessions_.end() && found->second.account && friends_.Knows(found->second.playerId);
}

// Combines all logged-in sessions of the player: one is enough to be online, and one battle is
// enough to be in battle. It is worked out anew at each call, so changes to sessions_ or a battle
// must be made before friends are told.
DevFriends::Presence DevServerLogic::PresenceOf(std::uint32_t player) const
{
    DevFriends::Presence presence;
    for (const auto& [id, session] : sessions_) {
        if (session.playerId != player || !session.account)
            continue;
        presence.online = true;
        if (session.battle) {
            presence.inBattle = true;
            presence.map = session.battle->stageId;
        }
    }
    return presence;
}

// The player's places go first and the list after them, then the related players learn that this
// one is online. The session already has its account, so PresenceOf counts it.
void DevServerLogic::SendFriendsAtLogin(int session)
{
    if (!FixturePlayer(session))
        return;
    const std::uint32_t player = sessions_[session].playerId;
    const DevFriends::PresenceOf presence = [this](std::uint32_t id) { return PresenceOf(id); };
    Send(session, friends_.PlacesOf(player));
    Send(session, friends_.ListOf(player, presence));
    TellRelated(player);
}

// Each related player gets its own view of this player, so the entry is made per receiver.
// Sessions that have not logged in are passed over even if their id matches.
void DevServerLogic::TellRelated(std::uint32_t player)
{
    const DevFriends::PresenceOf presence = [this](std::uint32_t id) { return PresenceOf(id); };
    for (std::uint32_t other : friends_.Related(player))
        for (int target : SessionsOf(other))
            if (sessions_[target].account) Send(target, friends_.EntryFor(other, player, presence));
}

void DevServerLogic::SendChanges(const std::vector<DevFriends::Change>& changes)
{
    const DevFriends::PresenceOf presence = [this](std::uint32_t id) { return PresenceOf(id); };
    for (const DevFriends::Change& change : changes)
        for (int target : SessionsOf(change.to))
            if (sessions_[target].account) Send(target, friends_.EntryFor(change.to, change.about, presence));
}

// Byte 1 selects invite (1), remove (2), search (3) or more places (4). False means that nothing
// was sent and nothing changed, and Handle lets OnPlayerRequest answer, as for an unknown
// sub-command or a search that finds no fixture player.
bool DevServerLogic::OnFriendRequest(int session, const DevRequest& request)
{
    if (!FixturePlayer(session) || playerRequests_.HasAck(request.command))
        return false;
    const std::uint32_t player = sessions_[session].playerId;
    auto body = ReaderOf(request.body);
    std::uint8_t sub = 0;
    if (!body.Read(sub))
        return false;
    std::string note;
    std::uint8_t code = 0;
    std::vector<DevFriends::Change> changes;
    std::vector<std::vector<std::uint8_t>> messages;
    std::vector<std::uint8_t> fields;
    switch (sub) {
    case 1:
    case 2: {
        std::int32_t other = 0;
        if (!body.Read(other)) {
            Refuse(session, request);
            return true;
        }
        code = sub == 1 ? friends_.Invite(player, static_cast<std::uint32_t>(other), changes, note)
                        : friends_.Remove(player, static_cast<std::uint32_t>(other), changes, note);
        break;
    }
    case 3: {
        std::uint16_t length = 0;
        const auto name = body.Read(length) ? body.ReadText(length) : std::nullopt;
        const auto found =
            name ? friends_.Search(*name, [this](std::uint32_t id) { return PresenceOf(id); }) : std::nullopt;
        // Players of the sample's list are found as before.
        if (!found)
            return false;
        note = "friend search found a fixture player";
        fields = *found;
        break;
    }
    case 4:
        code = friends_.BuyPlaces(player, messages, note);
        break;
    default:
        return false;
    }
    Note("session " + std::to_string(session) + " " + note);
    // A search has filled the fields itself; the other sub-commands answer with their code alone.
    if (fields.empty())
        fields.push_back(code);
    // What changed reaches both sides before the answer.
    for (const auto& message : messages)
        Send(session, message);
    SendChanges(changes);
    NetByteWriter reply(2 + fields.size());
    reply.Append(request.requestId);
    reply.AppendBytes(fields.data(), fields.size());
    Send(session, reply.Bytes());
    return true;
}

// Answers three sub-types of command 329: a profile, watching a battle, and recommendations.
// Scripted codes come first, so a command with one is left to Acknowledge.
bool DevServerLogic::OnFriendSimpleCommand(int session, const DevRequest& request)
{
    auto body = ReaderOf(request.body);
    const auto subType = body.ReadOr<std::uint32_t>();
    const auto parameter = static_cast<std::uint32_t>(body.ReadOr<std::int32_t>());
    const bool scripted = simpleCodes_.count(subType) != 0;
    constexpr std::uint32_t ProfileCommand = 6, ViewBattleCommand = 16;
    // The ranked sample players' profiles, to any player.
    if (request.command == 329 && !scripted && subType == ProfileCommand && !friends_.Knows(parameter) &&
        profile_.Knows(parameter)) {
        Send(session, *profile_.ProfileOf(parameter));
        Note("session " + std::to_string(session) + " simple command 6 answered 0 (ranked player " +
             std::to_string(parameter) + ")");
        NetByteWriter reply(3);
        reply.Append(request.requestId);
        reply.Append(std::uint8_t{0});
        Send(session, reply.Bytes());
        return true;
    }
    if (request.command != 329 || scripted || !FixturePlayer(session))
        return false;
    const std::uint32_t player = sessions_[session].playerId;
    std::uint8_t code = 0;
    if (subType == ProfileCommand) {
        const auto profile = friends_.ProfileOf(parameter);
        if (profile)
            Send(session, *profile);
        // The profile goes out before the answer. For an unknown id there is no profile, and the
        // code tells the client so.
        code = profile ? 0 : DevFriends::NoSuchPlayer;
    } else if (subType == ViewBattleCommand) {
        code = friends_.CanWatch(player, parameter, [this](std::uint32_t id) { return PresenceOf(id); });
    } else if (subType == RecommendCommand) {
        for (const auto& message : friends_.Recommend(player))
            Send(session, message);
    } else {
        return false;
    }
    Note("session " + std::to_string(session) + " simple command " + std::to_string(subType) + " answered " +
         std::to_string(code));
    NetByteWriter reply(3);
    reply.Append(request.requestId);
    reply.Append(code);
    Send(session, reply.Bytes());
    return true;
}

void DevServerLogic::Note(const std::string& line) const
{
    if (logger_)
        logger_(line);
}

// Fight types 1 to 6, 11, 17 and 18 count as multiplayer. In OnStageEntry this has two effects:
// entrants share an open battle of the same stage and type, and the stage needn't have been
// opened. Type 7, for example, gets a battle of its own each time.
bool DevServerLogic::IsMultiplayer(std::int32_t fightType)
{
    return (fightType >= 1 && fightType <= 6) || fightType == 11 || fightType == 17 || fightType == 18;
}

} // namespace devserver
