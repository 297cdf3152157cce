/*
 * Turns server notices, warnings and mission notes into log lines and scene calls, and registers
 * the server's game-master commands with the console. The notice handlers read each message front
 * to back, so fields that go unused are still read to keep the later ones aligned. The command
 * list needs both its own message and the own player's arrival, in either order: OnGMCmdList parks
 * early bytes in heldGMCommands_, and OnOwnPlayerArrived sets selfOf_ and gameMaster_ before it
 * handles what was parked.
 */
#include "receiver/NetReceiverGlobal.h"

#include "core/Console.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "net/FlashResponseBase.h"
#include "net/NetSenderGlobal.h"
#include "player/platform/QXOrvoTunePlugin.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/MissionNoteParam.h"
#include "scenes/SceneGlobalLogin.h"
#include "scenes/SceneServices.h"

#include <array>
#include <span>

namespace game {

namespace {

// The argument texts of messages 47, 401 and 421: four slots. A longer list
// is read whole (so nothing after it is misread) and the rest is dropped.
constexpr int ArgumentSlots = 4;

// Slots beyond the sent count stay empty strings, so callers may index them without knowing the
// count.
std::array<std::string, ArgumentSlots> ReadArguments(FlashResponseBase& reader, const char* handler)
{
    std::array<std::string, ArgumentSlots> arguments;
    // An entry takes at least 2 bytes: its length word, with no text after it.
    const int count = reader.CapCount(reader.ReadC_BYTE(), 2);
    if (count > ArgumentSlots)
        Log::Warn("{0}: {1} arguments; the first {2} are kept", handler, count, ArgumentSlots);
    for (int i = 0; i < count; ++i) {
        // A text that cannot be read becomes "" and keeps its place, so later arguments do not
        // move up a slot.
        std::string text = reader.ReadC_String(reader.ReadC_WORD()).value_or("");
        if (i < ArgumentSlots) arguments[static_cast<std::size_t>(i)] = std::move(text);
    }
    return arguments;
}

constexpr std::uint32_t FlagGameMaster = 1u << 31;

std::function<void(const std::string&)>& GMCommandSender()
{
    static std::function<void(const std::string&)> sender;
    return sender;
}

// The sender is looked up at each call, so commands registered earlier follow a later change of
// sender. An empty sender means the network path.
void SendGMCommand(const std::string& line)
{
    if (GMCommandSender()) {
        GMCommandSender()(line);
        return;
    }
    NetSenderGlobal::Instance().SendStrCommand(line);
}

} // namespace

void NetReceiverGlobal::SetGMCommandSender(std::function<void(const std::string&)> sender)
{
    GMCommandSender() = std::move(sender);
}

// With stringID 0 the first argument is the whole text; otherwise it is a common string filled
// with the first three arguments.
void NetReceiverGlobal::OnNote(FlashResponseBase& reader)
{
    const int stringID = reader.ReadC_WORD();
    const int level = reader.ReadC_BYTE();
    const auto arguments = ReadArguments(reader, "OnNote");
    const std::string text =
        stringID != 0 ? GameData::GetCommonString(stringID, arguments[0], arguments[1], arguments[2]) : arguments[0];
    // The text is passed as an argument, not as the format, so braces in it are not taken for
    // placeholders.
    if (level == 2) {
        Log::Error("{0}", text);
    } else if (level == 1) {
        Log::Warn("{0}", text);
    } else {
        Log::Info("{0}", text);
    }
}

void NetReceiverGlobal::OnGameNote(FlashResponseBase& reader)
{
    const int code = reader.ReadC_WORD();
    reader.ReadC_BYTE();
    ReadArguments(reader, "OnGameNote");
    reader.ReadC_Int();
    SceneGlobalLogin::Get().ShowServernGameNote(code);
}

// The int comes before the arguments here and after them in OnGameNote, so the two read orders are
// not interchangeable.
void NetReceiverGlobal::OnWarning(FlashResponseBase& reader)
{
    const int code = reader.ReadC_WORD();
    reader.ReadC_Int();
    ReadArguments(reader, "OnWarning");
    Log::Warn("[ServerWarning] {0}", std::to_string(code));
    SceneGlobalLogin::Get().ShowServernWarning(code);
}

void NetReceiverGlobal::OnMissionNote(FlashResponseBase& reader)
{
    MissionNoteParam note;
    reader.ReadC_WORD();
    note.type = reader.ReadC_BYTE();
    note.nID = reader.ReadC_Int();
    if (note.type == 6) {
        // Type 6 alone carries these twelve ints, three groups of type, V1, V2 and V3; the list
        // order is the wire order.
        for (int* field : {&note.thenType, &note.thenV1, &note.thenV2, &note.thenV3, &note.then2Type, &note.then2V1,
                           &note.then2V2, &note.then2V3, &note.then3Type, &note.then3V1, &note.then3V2, &note.then3V3})
            *field = reader.ReadC_Int();
    }
    reader.ReadC_Int();
    // Ids 51 to 54 report a tutorial step and 1265 clears the stage; for other ids both calls do
    // nothing.
    sendOrvoSprigly(note.nID);
    OnPluginTraceEvent(note.nID);
    SceneServices::Global().ShowMissionNote(note);
}

void NetReceiverGlobal::sendOrvoSprigly(int activityID)
{
    const char* step = nullptr;
    switch (activityID) {
    case 51: step = "QUEST_TUT_ONE"; break;
    case 52: step = "QUEST_TUT_TWO"; break;
    case 53: step = "QUEST_TUT_THREE"; break;
    case 54: step = "QUEST_TUT_COMPLETE"; break;
    default: return;
    }
    QXOrvoGamePlugin::spriglyTrackSequentialEvents("INFLOW_SEQUENTIAL", step);
}

void NetReceiverGlobal::OnPluginTraceEvent(int activityID)
{
    if (activityID != 1265) return;
    QXOrvoTunePlugin::clear_3adv_stage();
}

void NetReceiverGlobal::OnGMCmdList(FlashResponseBase& reader)
{
    const auto& bytes = reader.GetBuffer();
    // Clamping keeps the range valid: position 12 in a 10-byte buffer gives start 10 and an empty
    // list.
    const auto start = static_cast<std::size_t>(std::min<int>(reader.Position(), static_cast<int>(bytes.size())));
    std::vector<std::uint8_t> list(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
    // Only a game master's login registers the server's commands; a list
    // that comes before the login's own player waits for it.
    PlayerGlobal* player = PlayerGlobal::IsTouched() ? PlayerGlobal::Instance() : nullptr;
    // Comparing with the current player, not just testing for null, keeps gameMaster_ from being
    // applied to a different player object.
    if (player == nullptr || selfOf_.Get() != player) {
        // A second early list replaces the first.
        heldGMCommands_ = std::move(list);
        return;
    }
    if (!gameMaster_) {
        Log::Warn("OnGMCmdList: the player is no game master; the command list is dropped");
        return;
    }
    Console::AddServerCommands(list, SendGMCommand);
}

void NetReceiverGlobal::OnOwnPlayerArrived(std::uint32_t flag)
{
    selfOf_ = engine::Ref<PlayerGlobal>(PlayerGlobal::Instance());
    gameMaster_ = (flag & FlagGameMaster) != 0;
    if (!heldGMCommands_) return;
    std::vector<std::uint8_t> held = std::move(*heldGMCommands_);
    // Moving the value out leaves the optional engaged, so this reset is what empties it. It comes
    // before the game-master test so that a refused list is not kept for a later arrival.
    heldGMCommands_.reset();
    if (!gameMaster_) {
        Log::Warn("OnGMCmdList: the player is no game master; the held command list is dropped");
        return;
    }
    Console::AddServerCommands(held, SendGMCommand);
}

} // namespace game
