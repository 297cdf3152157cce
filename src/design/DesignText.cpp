#include "design/DesignText.h"

#include "core/Log.h"
#include "core/TextFormat.h"

#include <vector>

namespace game {

std::string DesignText::Format(std::string_view format, std::span<const std::string> args) {
    std::vector<FormatArg> list;
    list.reserve(args.size());
    for (const auto& arg : args) list.emplace_back(arg);
    FormatResult result = TextFormat::Format(format, std::span<const FormatArg>(list));
    if (result.Ok()) return std::move(result.text);
    // A design text that does not fit its arguments is a data fault: show
    // the text as authored rather than nothing.
    Log::Warn("design text '{0}' cannot be formatted: {1}", format, result.error);
    return std::string(format);
}

} // namespace game
