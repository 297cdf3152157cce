#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ResourceStore;
class TemplateLibrary;
} // namespace engine

namespace game {

// What the client needs before its first screen can show: a resources
// folder with something in it, the design bundle of the language whole (its
// header, directory and the checksum of every table), and the templates of
// the splash and the pre-login screen, each readable. A language without
// design data is checked as the default one. Each fault is one
// line for the log and the screen; none means the client may boot.
class StartupCheck {
public:
    static constexpr const char* SplashTemplate = "gui/scenes/splash";
    static constexpr const char* PreloginTemplate = "gui/panels/Panel_prelogin";

    static std::vector<std::string> Faults(const engine::ResourceStore& store, engine::TemplateLibrary& templates,
                                           std::string_view language);
    // The stored game language when design data exists for it; otherwise
    // (a damaged setting: a path, a number, nothing) the default, logged and
    // written back, so that no later reader of the setting meets it either.
    static std::string GameLanguage();
};

} // namespace game
