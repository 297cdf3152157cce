#pragma once

// The panel templates of the game (content/gui/panels) as the panel manager
// opens them by name, for the checks that walk every screen: which
// templates are no screen of their own, which page a pop-up shows when
// opened bare, and a scene to open them in.

#include "scenes/SceneBase.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

// Templates under content/gui/panels that are not screens of the client,
// each with the reason it is not opened.
inline const std::map<std::string, std::string>& PanelsNotOpened()
{
    static const std::map<std::string, std::string> excused = {
        {"Panel_choice", "hides itself at once while the server offers no choice (its own tests open it with one)"},
        {"Panel_SkillInfo", "closes itself at once when opened without the skill it explains (its own tests open it "
                            "with one)"},
        {"ui_test_panel", "the UI kit's showcase of every widget kind; it carries no panel script"},
        {"Panel_battlefield", "the container of the units' bars and floating texts: it draws only what units ask of "
                              "it (its own tests open it)"},
    };
    return excused;
}

// Pop-ups whose pages are all hidden until a request shows one: the page
// a sweep shows.
inline const std::map<std::string, std::string>& ShownPages()
{
    static const std::map<std::string, std::string> pages = {
        {"Panel_Msgbox", "frame/yesno"},
        {"Panel_mission_note", "bgDefault"},
        {"Panel_battle_info", "page"},
        {"Panel_chat", "window"},
        // The reveal deals no card from an empty store: its first slot, face down.
        {"Panel_reward", "grid/card0"},
        // The tutorial player shows nothing until a step does: its message box.
        {"Panel_tutorial", "Msgbox"},
    };
    return pages;
}

// Panels that draw nothing when opened bare, each with the reason.
inline const std::map<std::string, std::string>& PanelsBlankWhenBare()
{
    static const std::map<std::string, std::string> blank = {
        {"Panel_frame", "opened bare, no lobby page has asked for its top banner and bottom bar: both wait off the "
                        "screen, the banner's marquee and VIP badge with it (the lobby's reference pictures show the "
                        "frame drawn)"},
    };
    return blank;
}

inline std::vector<std::string> PanelTemplateNames()
{
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(TACTICS_CONTENT_DIR) / "gui" / "panels")) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A main scene that is ready at once, for panels opened outside the game's
// own scenes.
class PanelStage final : public game::SceneBase {
public:
    PanelStage() : SceneBase(game::SceneType::Main) {}

protected:
    void OnSceneAwake() override {}
    void OnSceneStart() override { SetProgress(1.0f); }
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override {}
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override {}
};

} // namespace testing_support
