#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ConsoleCommand.h"
#include "engine/core/ListenerList.h"
#include "engine/system/Log.h"

namespace game {

// The in-game text console for testers and game masters: it mirrors every
// engine log line with a coloured level prefix, runs typed commands, keeps a
// history and completes command names by prefix. Commands and history are
// process-wide and outlive any console window.
//
// Coloured text uses the UI kit's inline markup "[RRGGBB]text[-]". This is the
// console's model; the window that shows OnOutput lines and feeds typed lines
// to Eval belongs to the UI kit.
class Console {
public:
    struct Rgb {
        std::uint8_t r, g, b;
    };
    struct Settings {
        bool defaultHide = true;
        // Also capture the log lines of other threads (handed to the main
        // loop, printed at the next Update).
        bool includeThreadedLogs = false;
        Rgb logDebugColor{41, 255, 87};
        Rgb logWarningColor{255, 222, 36};
        Rgb logErrorColor{248, 15, 251};
        Rgb logAssertColor{255, 0, 0};
        Rgb logExceptionColor{255, 77, 24};
        bool allowEmptyOutput = false;
        bool newlineAfterCommandOutput = false;
    };

    // Wakes the console: builds its fixed texts and starts capturing the log.
    Console();
    explicit Console(Settings settings);
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // The live console, or none.
    static Console* instance();
    const Settings& GetSettings() const { return settings_; }

    // Prints the lines other threads logged since the last call (main loop).
    void Update();

    static bool AddCommand(const std::string& command, const std::string& description,
                           std::function<ConsoleResult(const std::string&)> method, const std::string& helpText);
    bool RemoveCommand(const std::string& command);
    static bool HasCommand(std::string_view command);
    // A command of that name is registered and is not one of the server's.
    static bool IsClientCommand(std::string_view command);

    static std::string Eval(const std::string& command);
    static std::string Print(std::string_view text);
    static std::string Color(std::string_view text, std::string_view colorCode);

    static void AddHistory(const std::string& cmd);
    static std::string GetPreviousHistory();
    static std::string GetNextHistory();
    static void resetHistoryPosition();

    static void CollectMatchCommand(std::string_view cmd);
    static void ResetMatchedCommands();
    static std::string GetMatchedCommandsAsText();
    static int maxMatchedCommandLength();
    static const std::string& firstMatchedCommand();

    static std::string ExtractParameters(std::string_view command, std::string_view root);

    static engine::ListenerList<const std::string&>& OnOutput();

    // The help text of the commands the server registers.
    static constexpr std::string_view ServerCommandHelp = "GMCmd";

    // Registers each command of the server's game-master list; running one
    // sends its whole line to the server through `sendTextCommand`. A name
    // the client's own commands use ("hpm") is skipped with a warning; an
    // earlier server command of the name is replaced. The list:
    // u8 count, then per command one skipped byte, the name and the
    // description, each a u16 length and that many UTF-8 bytes. False when the
    // list ends early (the commands before the fault stay registered).
    static bool AddServerCommands(std::span<const std::uint8_t> message,
                                  std::function<void(const std::string&)> sendTextCommand);

    // The fixed texts, built when the console wakes.
    static const std::string& InvalidCommandString();
    static const std::string& CommandNotFoundString();
    static std::string PrefixFor(engine::LogType type);

    // Forgets every command and the history (tests, and a restart).
    static void ClearAll();

private:
    void Capture(engine::LogType type, const std::string& message);

    Settings settings_;
    engine::Log::ListenerId logListener_ = 0;
    std::mutex threadedMutex_;
    std::vector<std::pair<engine::LogType, std::string>> threadedLines_;
};

} // namespace game
