#pragma once

// Routes into a battle that several players take side by side: each client
// a process of its own, signed in as a fixture account of the development
// server that StartShipped starts, driven from the signed-in lobby by --tap
// steps alone (and --expect steps that wait for what the screen shows). The
// test waits on the lines the clients and the server log, never on time,
// and ends every client once it has seen what it waits for.

#include "EndToEndProcesses.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace end_to_end {

// Far more frames than a route takes: the test ends its clients.
constexpr int RouteFrames = 30 * 60 * 10;
// How long a test waits for one logged event; only a client that is stuck
// makes a route take that long.
constexpr auto RouteLimit = std::chrono::seconds(240);

// One step of a client's run as the command line gives it.
struct RouteStep {
    // "--tap", "--type" or "--expect".
    std::string flag;
    std::string object;
    // For --type: the text typed in; for --expect: the text the label shows.
    std::string text;

    // The step as the client's arguments.
    std::string Argument() const { return flag + " " + object + (text.empty() ? "" : " " + Quoted(text)); }
    // The line the client logs once the step is taken.
    std::string TakenLine() const {
        if (flag == "--tap") return "--tap: " + object;
        if (flag == "--type") return "--type " + object;
        return object + " " + text + ": shown";
    }
};

inline RouteStep Tap(const std::string& object) { return {"--tap", object, {}}; }
inline RouteStep Type(const std::string& object, const std::string& text) { return {"--type", object, text}; }
inline RouteStep Expect(const std::string& object, const std::string& text) { return {"--expect", object, text}; }

// The hero's preparation started and the first own turn ended once its
// clock runs: the end-turn button ends a turn only from then on.
inline std::vector<RouteStep> FirstTurn() {
    return {Tap("Panel_hero_prepare/Btn_start"), Expect("Panel_battle_main/turnEffect", "Your turn"),
            Expect("Panel_battle_main/lbRoundTime", "*"), Tap("Panel_battle_main/UIBtnTurn")};
}
// Given in another side's turn, a surrender goes out as the player's next turn begins.
inline std::vector<RouteStep> Surrender() {
    return {Tap("Panel_battle_main/btnMenu"), Tap("Panel_battle_main/option0"), Tap("Panel_Msgbox/yesno/yes")};
}
// The result, the game-set page and the lobby.
inline std::vector<RouteStep> ResultToLobby() { return {Tap("Panel_battle_sub/btnNext"), Tap("Panel_battle_sub/btnLeave")}; }

inline std::vector<RouteStep> Steps(std::initializer_list<std::vector<RouteStep>> parts) {
    std::vector<RouteStep> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// What a client's log says of its first own turn (the battle HUD's line).
struct FirstOwnTurn {
    // The hero, 0 for a unit without a hero record (a lesson's hero).
    int hero = 0;
    int unit = 0;
    std::uint32_t player = 0;
    int hp = 0;
    int maxHp = 0;
    // The HP the HUD's panel shows.
    std::string hudHp;
    std::vector<int> skills;
    // The units of the other sides, as "hero 2" or "unit 2101".
    std::vector<std::string> others;
};

inline std::optional<FirstOwnTurn> FirstOwnTurnOf(const std::string& log) {
    std::smatch found;
    const std::regex line("the first own turn: the HUD shows (?:hero ([0-9]+) \\(unit ([0-9]+)\\)|unit ([0-9]+)) "
                          "\"[^\"]*\" of player "
                          "([0-9]+) at [0-9-]+,[0-9-]+ HP ([0-9]+)/([0-9]+), HP (\\S+) on its panel, skills ([0-9 ]+); "
                          "the other side: ([^\n]*)");
    if (!std::regex_search(log, found, line)) return std::nullopt;
    FirstOwnTurn turn;
    turn.hero = found[1].matched ? std::stoi(found[1]) : 0;
    turn.unit = std::stoi(found[1].matched ? found[2] : found[3]);
    turn.player = static_cast<std::uint32_t>(std::stoul(found[4]));
    turn.hp = std::stoi(found[5]);
    turn.maxHp = std::stoi(found[6]);
    turn.hudHp = found[7];
    std::istringstream skills(found[8]);
    for (int skill = 0; skills >> skill;) turn.skills.push_back(skill);
    const std::string others = found[9];
    const std::regex unit("(hero|unit) ([0-9]+)(?: \\(unit [0-9]+\\))? \"[^\"]*\" of player [0-9]+ at [0-9-]+,[0-9-]+ "
                          "HP ([0-9]+)/[0-9]+");
    for (auto at = others.cbegin(); std::regex_search(at, others.cend(), found, unit); at = found.suffix().first)
        if (std::stoi(found[3]) > 0) turn.others.push_back(std::string(found[1]) + " " + std::string(found[2]));
    return turn;
}

// The development server as StartShipped starts it and the route's clients,
// each in the test's folder under its own name, with a data folder of its own.
class RouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"client", "devserver", "contentpack"})
            ASSERT_TRUE(fs::exists(Binary(tool))) << tool;
        ASSERT_TRUE(server.StartShipped(ServerExtras())) << server.Log();
    }
    // More of the server's arguments for a route that needs them.
    virtual std::string ServerExtras() const { return {}; }
    void TearDown() override {
        for (auto& [name, client] : clients_) client->End();
    }

    // Starts client `name`, signed in as `account`, with its steps.
    void Start(const std::string& name, const std::string& account, const std::vector<RouteStep>& steps) {
        const fs::path data = dir.path() / ("data-" + name);
        fs::create_directories(data);
        std::string arguments = "--headless --frames " + std::to_string(RouteFrames) + " --server " + server.address +
                                " --account " + account + " --content " + server.content + " --accbinder " +
                                server.binder + " --publisher " + server.publisher;
        for (const RouteStep& step : steps) arguments += " " + step.Argument();
        auto client = std::make_unique<ClientProcess>(dir.path(), name);
        ASSERT_TRUE(client->Start("TACTICS_DATA_DIR=" + Quoted(data) + " SDL_AUDIODRIVER=dummy", arguments)) << name;
        steps_[name] = steps;
        clients_[name] = std::move(client);
    }
    std::string Log(const std::string& name) const { return ReadAll(dir.path() / (name + ".log")); }
    // `text` as a pattern that matches it as it stands.
    static std::string Literally(const std::string& text) {
        return std::regex_replace(text, std::regex(R"([.*+?^$|(){}\[\]\\])"), R"(\$&)");
    }
    // Waits until client `name` has logged `pattern`.
    ::testing::AssertionResult Logged(const std::string& name, const std::string& pattern) const {
        if (WaitForText(dir.path() / (name + ".log"), std::regex(pattern), RouteLimit))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << name << " never logged " << pattern << "\n"
                                             << Log(name) << "\nthe server:\n"
                                             << server.Log();
    }
    ::testing::AssertionResult ServerLogged(const std::string& pattern) const {
        if (WaitForText(server.LogPath(), std::regex(pattern), RouteLimit)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the server never logged " << pattern << "\n" << server.Log();
    }
    // Waits until client `name` has taken its last step, then checks that it
    // took every step in order and that each touch reached the object named.
    void ExpectEveryStepTaken(const std::string& name) const {
        const std::vector<RouteStep>& steps = steps_.at(name);
        ASSERT_FALSE(steps.empty());
        ASSERT_TRUE(Logged(name, Literally(steps.back().TakenLine())));
        const std::string log = Log(name);
        std::size_t at = 0;
        for (const RouteStep& step : steps) {
            const std::size_t found = log.find(step.TakenLine() + "\n", at);
            ASSERT_NE(found, std::string::npos) << name << ": " << step.Argument() << " in order\n" << log;
            at = found;
        }
        EXPECT_TRUE(LinesWith(log, ": the touch at ").empty()) << name << ": every touch reached its object\n" << log;
    }
    // The hero a player took into the match, as the server logged it: the
    // search's hero, else the last hero it locked in a room.
    std::optional<int> ServerHeroOf(std::uint32_t player) const {
        std::smatch found;
        const std::string text = server.Log();
        if (std::regex_search(text, found, std::regex(std::to_string(player) + " \\(team [0-9], hero ([0-9]+)\\)")))
            return std::stoi(found[1]);
        std::optional<int> locked;
        const std::regex login("session ([0-9]+) logged in as player " + std::to_string(player) + "\\b");
        for (auto at = text.cbegin(); std::regex_search(at, text.cend(), found, login); at = found.suffix().first) {
            std::smatch lock;
            const std::string tail(found.suffix().first, text.cend());
            if (std::regex_search(tail, lock, std::regex("session " + std::string(found[1]) + " locks hero ([0-9]+)")))
                locked = std::stoi(lock[1]);
        }
        return locked;
    }
    // The first own turn of client `name`, player `player`: its line names
    // the player's hero as the server has it, with HP (as the HUD panel shows
    // it) and skills.
    std::optional<FirstOwnTurn> ExpectFirstOwnTurn(const std::string& name, std::uint32_t player) const {
        const std::string log = Log(name);
        const auto first = FirstOwnTurnOf(log);
        EXPECT_TRUE(first) << name << "\n" << log;
        if (!first) return std::nullopt;
        EXPECT_EQ(first->player, player) << name;
        EXPECT_EQ(std::optional<int>(first->hero), ServerHeroOf(player)) << name << ": the hero the player chose";
        EXPECT_GT(first->hp, 0) << name;
        EXPECT_EQ(first->hudHp, std::to_string(first->hp) + "/" + std::to_string(first->maxHp)) << name;
        EXPECT_NE(first->skills, std::vector<int>(3, 0)) << name << ": the hero's skills";
        return first;
    }

    testing_support::TempDir dir;
    ServerProcess server{dir.path()};

private:
    std::map<std::string, std::unique_ptr<ClientProcess>> clients_;
    std::map<std::string, std::vector<RouteStep>> steps_;
};

} // namespace end_to_end
