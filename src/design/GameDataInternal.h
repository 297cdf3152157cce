#pragma once

#include "core/FormatArg.h"
#include "design/DesignDataManager.h"

#include <string>
#include <string_view>

namespace game {

// The registry of the system strings: loaded from the built-in resources at
// start-up, before any bundle is downloaded, so that the start-up and download
// screens have texts in the client's language.
class GameDataInternal : public DesignDataManager {
public:
    // The registry; the first read creates it and registers its table.
    static GameDataInternal& Instance();

    // The system string with the id, or the empty string.
    static std::string GetSystemString(int id);
    // The system string as a composite format with the arguments (numbers or
    // texts) for {0}, {1}, {2}; the empty string when the id has no row. A
    // string that does not fit its arguments is logged and shown as authored.
    static std::string GetSystemString(int id, const FormatArg& arg0);
    static std::string GetSystemString(int id, const FormatArg& arg0, const FormatArg& arg1);
    static std::string GetSystemString(int id, const FormatArg& arg0, const FormatArg& arg1, const FormatArg& arg2);

protected:
    void OnInit() override;

private:
    GameDataInternal() = default;
};

} // namespace game
