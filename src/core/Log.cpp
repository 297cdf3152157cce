/*
 * Turns a format and its arguments into one line and hands it to the engine's log at the matching
 * level. Write has BuildLine make the text, with the caller's class and function in front in
 * development builds, and counts the line.
 */
#include "core/Log.h"

#include "core/TextFormat.h"
#include "engine/system/Log.h"

#include <vector>

namespace game {

namespace {

// One counter per thread: comparing LinesWritten before and after some work shows only the lines
// that the same thread wrote.
thread_local std::uint64_t linesWritten = 0;

} // namespace

std::uint64_t Log::LinesWritten() { return linesWritten; }

std::string_view Log::ClassOfFile(std::string_view file)
{
    const std::size_t slash = file.find_last_of("/\\");
    if (slash != std::string_view::npos) {
        file.remove_prefix(slash + 1);
    }
    // Cuts at the first dot, so "src/core/Log.test.cpp" gives "Log"; a name without a dot is kept
    // whole, since substr accepts npos as the length.
    const std::size_t dot = file.find('.');
    return file.substr(0, dot);
}

std::string Log::BuildLine(bool withCaller, const LogFormat& format, std::span<const FormatArg> args)
{
    std::string line;
    if (withCaller) {
        line.push_back('[');
        line += ClassOfFile(format.file ? format.file : "");
        line += "] ";
        line += format.function ? format.function : "";
        line += ": ";
    }
    // Without arguments the text is not parsed, so braces in it appear as written.
    if (args.empty()) {
        line += format.text;
        return line;
    }
    // The arguments carry outside text; the format is the code's own.
    std::vector<FormatArg> quoted;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const FormatArg& arg = args[i];
        const bool text = arg.GetKind() == FormatArg::Kind::Text || arg.GetKind() == FormatArg::Kind::Character;
        if (!text || !engine::Log::HasControls(arg.Text())) continue;
        // The arguments are copied only once one needs escaping, and then all of them, so that the
        // placeholder indexes still match.
        if (quoted.empty()) quoted.assign(args.begin(), args.end());
        quoted[i] = FormatArg(engine::Log::EscapeControls(arg.Text()));
    }
    if (!quoted.empty()) args = quoted;
    const FormatResult message = TextFormat::Format(format.text, args);
    if (message.Ok()) {
        line += message.text;
    } else {
        // A format that fails still leaves a line: the raw text followed by the reason.
        line += format.text;
        line += " (log format fault: ";
        line += message.error;
        line += ")";
    }
    return line;
}

void Log::Write(Level level, const LogFormat& format, std::span<const FormatArg> args)
{
    // Read once: whether the build is a development build does not change.
    static const bool debug = engine::Log::IsDevelopmentBuild();
    const std::string line = BuildLine(debug, format, args);
    ++linesWritten;
    switch (level) {
    case Level::Info: engine::Log::Info(line); break;
    case Level::Warn: engine::Log::Warning(line); break;
    case Level::Error: engine::Log::Error(line); break;
    }
}

} // namespace game
