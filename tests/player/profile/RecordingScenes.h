/*
 * Stands in for the real scenes and writes each request down as a short text in one list, so that
 * a test can check both what was asked and in which order. The answers to queries come from plain
 * fields that the test sets; a recorded request does not change them.
 */
#pragma once

#include "player/profile/MatchScenes.h"

#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace game::testing {

// What the match state asked of the scenes, in order.
class RecordingScenes final : public MatchScenes {
public:
    std::string CurSceneName() const override { return scene; }
    std::string CurSubSceneName() const override { return subScene; }
    void SwitchLobby() override { calls.push_back("lobby"); }
    void SwitchBattle() override { calls.push_back("battle"); }
    void ReBattle() override { calls.push_back("rebattle"); }
    void StartSwitchSubScene(const std::string& name) override { calls.push_back("sub " + name); }
    void StartOpenSubScene(const std::string& name, std::any value) override
    {
        std::string pages;
        // The pointer form of any_cast gives null for another type instead of throwing, so only a
        // list of ints adds pages: "shop" with 1 and 2 becomes "open shop 1 2".
        if (const auto* ints = std::any_cast<std::vector<int>>(&value))
            for (int page : *ints)
                pages += " " + std::to_string(page);
        calls.push_back("open " + name + pages);
    }
    bool PanelIsActive(std::string_view name) const override { return name == activePanel; }
    void SetPanelActive(const std::string& name, bool active) override
    {
        // Leaves activePanel as it is, so PanelIsActive does not follow what is shown or hidden
        // here.
        calls.push_back(std::string(active ? "show " : "hide ") + name);
    }
    void MarkPanelDirty(std::string_view name) override { calls.push_back("dirty " + std::string(name)); }
    void SetLobbyShowTypeHome() override { calls.push_back("lobby home"); }
    void SetFrameModeHome() override { calls.push_back("frame home"); }

    std::string scene = "lobby";
    std::string subScene = "home";
    std::string activePanel;
    std::vector<std::string> calls;
};

} // namespace game::testing
