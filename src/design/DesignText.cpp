#include "design/DesignText.h"

namespace game {

std::string DesignText::Format(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // {index[,width][:spec]}
        std::size_t j = i + 1;
        std::size_t index = 0;
        bool digits = false;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9' && index < 1000) {
            index = index * 10 + static_cast<std::size_t>(format[j] - '0');
            digits = true;
            ++j;
        }
        const std::size_t close = format.find('}', j);
        if (!digits || close == std::string_view::npos || (close != j && format[j] != ':' && format[j] != ',')) {
            out += c;
            continue;
        }
        if (index < args.size()) out += args[index];
        i = close;
    }
    return out;
}

} // namespace game
