/*
 * Checks a web address by its text alone and hands it to SDL to open if it passes.
 */
#include "engine/platform/ExternalUrl.h"

#include "engine/system/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace engine {

bool ExternalUrl::IsSafeToOpen(std::string_view url) {
    if (url.size() > 4096) return false;
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7F) return false;
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    std::size_t rest = 0;
    if (lower.rfind("https://", 0) == 0) rest = 8;
    else if (lower.rfind("http://", 0) == 0) rest = 7;
    else return false;
    const auto host = url.substr(rest, url.find_first_of("/?#", rest) - rest);
    return !host.empty() && host.front() != '@' && host.front() != ':';
}

bool ExternalUrl::Open(std::string_view url) {
    if (!IsSafeToOpen(url)) {
        Log::Warning("refusing to open \"" + Log::EscapeControls(url.substr(0, 200)) +
                     "\": only http and https addresses are opened");
        return false;
    }
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Error(std::string("the browser could not be started: ") + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace engine
