// The executables end to end, as scripts/run-built starts them, with the
// server pushing the analytics messages of
// tests/data/messages/037_orvo_sprigly.hex after its key frame: the client
// signs the fixture account in and reaches the lobby; the publisher side
// receives the player's profile, which the server asked for (one hero entry
// per hero the sample player owns, under the server id it named), and, once
// a ping's echo has flushed them, the server's events in the order sent.

#include "EndToEndProcesses.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A typed account's sign-in, which takes the client to the lobby, is a
// development build's.
#ifdef TACTICS_DEVELOPMENT

namespace {

using end_to_end::Binary;
using end_to_end::LinesWith;
using end_to_end::Quoted;
using end_to_end::ReadAll;
using end_to_end::ServerProcess;
namespace fs = std::filesystem;

// The ids of the heroes the shipped sample player owns, in its order.
std::vector<std::string> OwnedHeroes() {
    std::ifstream in(testing_support::resourceDir() / "devserver" / "sample-player.json");
    const nlohmann::json sample = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> ids;
    if (!sample.is_object() || !sample.contains("heroes")) return ids;
    for (const nlohmann::json& hero : sample["heroes"].value("owned", nlohmann::json::array()))
        ids.push_back(std::to_string(hero.value("id", 0)));
    return ids;
}

TEST(PlatformAnalyticsEndToEnd, TheProfileAndThePushedEventsReachThePublisher) {
    for (const char* tool : {"client", "devserver", "contentpack"})
        ASSERT_TRUE(fs::exists(Binary(tool))) << tool;
    testing_support::TempDir dir;
    ServerProcess server(dir.path());
    const fs::path messages = testing_support::testDataDir() / "messages" / "037_orvo_sprigly.hex";
    ASSERT_TRUE(server.StartShipped("--push " + Quoted(messages))) << server.Log();

    const fs::path shot = dir.path() / "lobby.png";
    const fs::path clientLog = dir.path() / "client.log";
    const std::string client = end_to_end::SignedInClient(dir.path(), server, 1500, shot, clientLog);
    ASSERT_EQ(std::system(client.c_str()), 0) << client << "\n" << ReadAll(clientLog);
    const std::string clientText = ReadAll(clientLog);
    EXPECT_NE(clientText.find("the lobby shows \"home\" in mode Home"), std::string::npos) << clientText;

    const std::string serverText = server.Log();
    // The profile: one hero entry per owned hero (in the client's order),
    // under USERINFO's server 4.
    std::vector<std::string> owned = OwnedHeroes();
    ASSERT_FALSE(owned.empty());
    const std::vector<std::string> profiles = LinesWith(serverText, "publisher analytics: profile");
    ASSERT_FALSE(profiles.empty()) << serverText;
    const std::string heroesOf = "publisher analytics: profile HERO4 L_CHAR";
    ASSERT_EQ(profiles.front().rfind(heroesOf, 0), 0u) << profiles.front();
    std::istringstream listed(profiles.front().substr(heroesOf.size()));
    std::vector<std::string> heroes;
    for (std::string id; listed >> id;) heroes.push_back(id);
    std::sort(heroes.begin(), heroes.end());
    std::sort(owned.begin(), owned.end());
    EXPECT_EQ(heroes, owned) << profiles.front();

    // The customised events, in the order of every report: the five the
    // file's rows make (USERINFO asks for the profile, USERINFLOW's tag
    // reports nothing, nor does a tag in lower case), after a ping.
    std::vector<std::string> names;
    std::istringstream in(serverText);
    bool pinged = false;
    bool flushedAfterPing = false;
    for (std::string line; std::getline(in, line);) {
        if (line.find("request 6 (") != std::string::npos) pinged = true;
        const std::string report = "publisher analytics: customized";
        const auto at = line.find(report);
        if (at == std::string::npos) continue;
        flushedAfterPing = flushedAfterPing || pinged;
        std::istringstream words(line.substr(at + report.size()));
        for (std::string name; words >> name;) names.push_back(name);
    }
    EXPECT_TRUE(flushedAfterPing) << serverText;
    EXPECT_EQ(names, (std::vector<std::string>{"MONEY", "SOCIAL", "ITEM", "ACHIEVEMENT", "SPECIFIC"})) << serverText;
    EXPECT_TRUE(fs::exists(shot));
}

} // namespace

#endif // TACTICS_DEVELOPMENT
