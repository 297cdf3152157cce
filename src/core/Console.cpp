/*
 * Keeps a registry of text commands, runs typed lines against it and sends the results, together
 * with captured log lines, to the output listeners. Commands, history, completion matches and
 * listeners live in one process-wide registry, so they outlast a Console object; the object itself
 * adds the settings, the log subscription and a queue. Log lines from other threads wait in that
 * queue until Update prints them. Eval looks up a line's first word, calls its method and passes
 * the result through Print, the single way out to listeners. Commands announced by the server join
 * the same registry, marked by their help text.
 */
#include "core/Console.h"

#include <algorithm>

#include "core/Log.h"
#include "core/TextFormat.h"
#include "core/Utf8.h"

namespace game {
namespace {

struct Registry {
    // In registration order: completion lists candidates in this order, and
    // replacing a command keeps its place.
    std::vector<std::pair<std::string, ConsoleCommand>> commands;
    std::vector<std::string> history;
    // Counts from 1 while the history is being browsed; -1 means browsing has not started.
    int historyPosition = -1;
    std::vector<std::string> matched;
    int maxMatchedLength = 0;
    std::string firstMatched;
    engine::ListenerList<const std::string&> onOutput;
    // The console constructed last, or null once that one is destroyed. Not owned.
    Console* live = nullptr;
    std::string invalidCommand;
    std::string notFound;
    std::string prefixes[5];
};

// Built on the first call, so code that registers commands during static initialization finds it
// ready.
Registry& R()
{
    static Registry registry;
    return registry;
}

// The pointer aims into the command vector: adding or removing a command can invalidate it, so use
// it at once.
const ConsoleCommand* Find(std::string_view name)
{
    for (const auto& [key, command] : R().commands) {
        if (key == name) {
            return &command;
        }
    }
    return nullptr;
}

std::string Hex(const Console::Rgb& c)
{
    return TextFormat::Format("{0:X2}{1:X2}{2:X2}", c.r, c.g, c.b).text;
}

std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

int TypeIndex(engine::LogType type) { return static_cast<int>(type); }

} // namespace

Console::Console() : Console(Settings()) {}

Console::Console(Settings settings) : settings_(settings)
{
    Registry& r = R();
    // A later console takes over as the live one and rewrites the shared texts below with its own
    // colors.
    r.live = this;
    r.invalidCommand = Color("Invalid command", "58ACFA");
    r.notFound = Color("Command not found", "58ACFA");
    r.prefixes[TypeIndex(engine::LogType::Log)] = Color("DEBUG ", Hex(settings_.logDebugColor));
    r.prefixes[TypeIndex(engine::LogType::Warning)] = Color("WARN  ", Hex(settings_.logWarningColor));
    r.prefixes[TypeIndex(engine::LogType::Error)] = Color("ERROR ", Hex(settings_.logErrorColor));
    r.prefixes[TypeIndex(engine::LogType::Assert)] = Color("ASSERT ", Hex(settings_.logAssertColor));
    r.prefixes[TypeIndex(engine::LogType::Exception)] = Color("EXCEPTION ", Hex(settings_.logExceptionColor));
    // Subscribed last, so the prefixes are set before the first line arrives. The callback holds
    // this, which is why the destructor must remove it.
    logListener_ = engine::Log::AddListener(
        settings_.includeThreadedLogs ? engine::Log::Threads::AllThreads : engine::Log::Threads::MainThread,
        [this](engine::LogType type, const std::string& message) { Capture(type, message); });
}

Console::~Console()
{
    engine::Log::RemoveListener(logListener_);
    // A newer console may have taken over by now; its registration must stay.
    if (R().live == this) {
        R().live = nullptr;
    }
}

Console* Console::instance() { return R().live; }

void Console::Capture(engine::LogType type, const std::string& message)
{
    if (!engine::Log::IsMainThread()) {
        // The console and its listeners are main-loop only.
        std::lock_guard lock(threadedMutex_);
        threadedLines_.emplace_back(type, message);
        return;
    }
    Print(PrefixFor(type) + message);
}

void Console::Update()
{
    std::vector<std::pair<engine::LogType, std::string>> lines;
    {
        // Swapping empties the queue in one short step and lets the listeners run without the
        // lock, so other threads can go on logging meanwhile.
        std::lock_guard lock(threadedMutex_);
        lines.swap(threadedLines_);
    }
    for (const auto& [type, message] : lines) {
        Print(PrefixFor(type) + message);
    }
}

std::string Console::PrefixFor(engine::LogType type)
{
    const int index = TypeIndex(type);
    return index >= 0 && index < 5 ? R().prefixes[index] : std::string();
}

bool Console::AddCommand(const std::string& command, const std::string& description,
                         std::function<ConsoleResult(const std::string&)> method, const std::string& helpText)
{
    if (command.empty()) {
        Log::Warn("command is empty, ignored");
        return false;
    }
    ConsoleCommand entry{description, std::move(method), helpText};
    // A known name is overwritten in place, description and help text included. Returns true for a
    // replacement as well as for a new command.
    for (auto& [key, existing] : R().commands) {
        if (key == command) {
            existing = std::move(entry);
            return true;
        }
    }
    R().commands.emplace_back(command, std::move(entry));
    return true;
}

bool Console::RemoveCommand(const std::string& command)
{
    auto& commands = R().commands;
    const auto found = std::find_if(commands.begin(), commands.end(), [&](const auto& entry) { return entry.first == command; });
    if (found == commands.end()) {
        return false;
    }
    commands.erase(found);
    return true;
}

bool Console::HasCommand(std::string_view command) { return Find(command) != nullptr; }

// Echoes the line, runs the command and returns the text it printed. The method receives the whole
// line, name included; ExtractParameters can cut out the rest.
std::string Console::Eval(const std::string& command)
{
    Print("> " + Color(command, "AADDFF"));
    if (command.empty()) {
        Print(R().invalidCommand);
        return R().invalidCommand;
    }
    // Without a space, find gives npos and the whole line is the name. A line that starts with a
    // space gives an empty name, which AddCommand never registers, so it ends as not found.
    const std::string name = command.substr(0, command.find(' '));
    const ConsoleCommand* entry = Find(name);
    if (!entry || !entry->method) {
        Print(R().notFound);
        return R().notFound;
    }
    // A copy: the method may register or remove commands.
    const auto method = entry->method;
    std::string output;
    try {
        ConsoleResult result = method(command);
        output = result.Failed() ? PrefixFor(engine::LogType::Exception) + result.failure : std::move(result.output);
    } catch (const std::exception& failure) {
        // A command of another part must not take the console down with it.
        output = PrefixFor(engine::LogType::Exception) + failure.what();
    }
    // Tested for null because commands can also run while no console exists.
    if (instance() && instance()->settings_.newlineAfterCommandOutput) {
        output += "\n";
    }
    return Print(output);
}

std::string Console::Print(std::string_view text)
{
    if (text.empty() && instance() && instance()->settings_.allowEmptyOutput) {
        return {};
    }
    const std::string line(text);
    R().onOutput.Invoke(line);
    return line;
}

std::string Console::Color(std::string_view text, std::string_view colorCode)
{
    return "[" + std::string(colorCode) + "]" + std::string(text) + "[-]";
}

void Console::AddHistory(const std::string& cmd)
{
    Registry& r = R();
    if (cmd.empty()) {
        return;
    }
    // Only a repeat of the newest entry is dropped: a, a, b, a is kept as a, b, a.
    if (r.history.empty() || r.history.back() != cmd) {
        r.history.push_back(cmd);
    }
    r.historyPosition = -1;
}

// Steps from newest to oldest and wraps round. With three entries, repeated calls return the
// third, second, first, then the third again.
std::string Console::GetPreviousHistory()
{
    Registry& r = R();
    const int count = static_cast<int>(r.history.size());
    if (count == 0) {
        return {};
    }
    r.historyPosition = r.historyPosition == -1 ? count : r.historyPosition - 1;
    if (r.historyPosition < 1) {
        r.historyPosition = count;
    }
    return r.history[static_cast<std::size_t>(r.historyPosition - 1)];
}

// Steps the other way: the first call after a reset returns the oldest entry, and going past the
// newest wraps back to it.
std::string Console::GetNextHistory()
{
    Registry& r = R();
    const int count = static_cast<int>(r.history.size());
    if (count == 0) {
        return {};
    }
    r.historyPosition = r.historyPosition == -1 ? 1 : r.historyPosition + 1;
    if (r.historyPosition > count) {
        r.historyPosition = 1;
    }
    return r.history[static_cast<std::size_t>(r.historyPosition - 1)];
}

void Console::resetHistoryPosition() { R().historyPosition = -1; }

// Tries the whole input first, then drops one character at a time from its end until some command
// starts with what is left. With "help" and "heal" registered, "hex" finds nothing at three
// characters and both at "he", so the matched length is 2. If not even the first character fits,
// the results stay empty.
void Console::CollectMatchCommand(std::string_view cmd)
{
    ResetMatchedCommands();
    Registry& r = R();
    for (std::size_t n = cmd.size(); n >= 1; --n) {
        const std::string_view prefix = cmd.substr(0, n);
        for (const auto& [name, command] : r.commands) {
            if (name.compare(0, n, prefix) == 0 && name.size() >= n) {
                if (r.matched.empty()) {
                    r.firstMatched = name;
                }
                r.matched.push_back(name);
            }
        }
        if (!r.matched.empty()) {
            r.maxMatchedLength = static_cast<int>(n);
            return;
        }
    }
}

void Console::ResetMatchedCommands()
{
    Registry& r = R();
    r.matched.clear();
    r.maxMatchedLength = 0;
    r.firstMatched.clear();
}

std::string Console::GetMatchedCommandsAsText()
{
    std::string text;
    for (const std::string& name : R().matched) {
        // Looked up again because the matches are copied names, and a command may have been
        // removed since they were collected.
        const ConsoleCommand* command = Find(name);
        text += name + " " + (command ? command->description : std::string()) + "\n";
    }
    return text;
}

int Console::maxMatchedCommandLength() { return R().maxMatchedLength; }

const std::string& Console::firstMatchedCommand() { return R().firstMatched; }

// Skips the root's length plus one separator, then trims: "give  5" with root "give" yields "5".
// The root is measured, not compared, so the caller must know that the command begins with it.
std::string Console::ExtractParameters(std::string_view command, std::string_view root)
{
    if (command.size() <= root.size()) {
        return {};
    }
    return std::string(Trim(command.substr(root.size() + 1)));
}

engine::ListenerList<const std::string&>& Console::OnOutput() { return R().onOutput; }

// The help text is the only mark of origin, so a client command must not be registered with
// ServerCommandHelp. An unknown name gives false.
bool Console::IsClientCommand(std::string_view command)
{
    for (const auto& [key, existing] : R().commands) {
        if (key == command) return existing.helpText != ServerCommandHelp;
    }
    return false;
}

// Reads a count byte, then for each command one byte and two texts, name and description. A
// message that ends early returns false, but the commands read before that point stay registered.
bool Console::AddServerCommands(std::span<const std::uint8_t> message,
                                std::function<void(const std::string&)> sendTextCommand)
{
    std::size_t pos = 0;
    const auto readText = [&](std::string& out) {
        // pos never passes the end, so the unsigned subtraction cannot wrap.
        if (message.size() - pos < 2) {
            return false;
        }
        // The length is two bytes, low byte first: 5 and 1 mean 5 + 256 = 261 bytes.
        const std::size_t length = message[pos] | (message[pos + 1] << 8);
        pos += 2;
        if (message.size() - pos < length) {
            return false;
        }
        out = Utf8::Sanitize(std::string(message.begin() + static_cast<std::ptrdiff_t>(pos),
                                         message.begin() + static_cast<std::ptrdiff_t>(pos + length)));
        pos += length;
        return true;
    };
    if (message.empty()) {
        Log::Warn("game-master command list without its count");
        return false;
    }
    const int count = message[pos++];
    for (int i = 0; i < count; ++i) {
        std::string name;
        std::string description;
        if (message.size() - pos < 1) {
            Log::Warn("game-master command list ends after {0} of its {1} commands", i, count);
            return false;
        }
        ++pos;  // a byte the client does not use
        if (!readText(name) || !readText(description)) {
            Log::Warn("game-master command list ends after {0} of its {1} commands", i, count);
            return false;
        }
        // Keeps the server from replacing a client command. A server command of the same name is
        // replaced, so the list can be received again.
        if (IsClientCommand(name)) {
            Log::Warn("game-master command \"{0}\" skipped: the client has a command of that name", name);
            continue;
        }
        // Each command keeps its own copy of the sender and forwards the full typed line; the line
        // itself is also the local output.
        AddCommand(name, description, [sendTextCommand](const std::string& line) {
            if (sendTextCommand) {
                sendTextCommand(line);
            }
            return ConsoleResult::Ok(line);
        }, std::string(ServerCommandHelp));
    }
    return true;
}

// Empty until the first console is constructed, like the text below.
const std::string& Console::InvalidCommandString() { return R().invalidCommand; }

const std::string& Console::CommandNotFoundString() { return R().notFound; }

// Drops client and server commands alike. Output listeners, the live console and the colored texts
// remain.
void Console::ClearAll()
{
    Registry& r = R();
    r.commands.clear();
    r.history.clear();
    r.historyPosition = -1;
    ResetMatchedCommands();
}

} // namespace game
