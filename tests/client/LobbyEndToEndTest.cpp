// The executables end to end: the development server on loopback serves the
// built design bundle, the account binder and the shipped fixture accounts;
// the headless client signs a fixture account in, stands in the lobby home and writes its
// screenshot, and the server's log shows the lobby's simple commands.

#include "EndToEndProcesses.h"
#include "engine/render/Image.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <memory>
#include <regex>
#include <vector>
#include <string>

namespace {

using end_to_end::Binary;
using end_to_end::ClientProcess;
using end_to_end::Quoted;
using end_to_end::ReadAll;
using end_to_end::ServerProcess;
using end_to_end::WaitForText;
namespace fs = std::filesystem;

TEST(LobbyEndToEnd, AFixtureAccountSignsInAndTheHeadlessClientShowsTheLobbyHome) {
    for (const char* tool : {"client", "devserver", "contentpack"})
        ASSERT_TRUE(fs::exists(Binary(tool))) << tool;
    testing_support::TempDir dir;
    ServerProcess server(dir.path());
    ASSERT_TRUE(server.StartShipped()) << server.Log();

    const fs::path shot = dir.path() / "lobby.png";
    const fs::path clientLog = dir.path() / "client.log";
    const std::string client = end_to_end::SignedInClient(dir.path(), server, 600, shot, clientLog);
    ASSERT_EQ(std::system(client.c_str()), 0) << client << "\n" << ReadAll(clientLog);

    const std::string clientText = ReadAll(clientLog);
    EXPECT_NE(clientText.find("the lobby shows \"home\" in mode Home"), std::string::npos) << clientText;
    const auto image = engine::Image::LoadPng(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 720);
    EXPECT_EQ(image->Height(), 1280);
    EXPECT_FALSE(image->IsUniform());

    const std::string serverText = server.Log();
    EXPECT_NE(serverText.find("request 326 sub-type 3 value 0"), std::string::npos) << serverText;
    EXPECT_NE(serverText.find("request 326 sub-type 82 value 0"), std::string::npos) << serverText;
}

#ifdef TACTICS_DEVELOPMENT
// The purchase account's hero 3 is pressed to the centre and bought with
// money: the server logs the buy and sends the hero's record, bought.
TEST(LobbyEndToEnd, ThePurchaseAccountBuysHeroThreeByPresses) {
    for (const char* tool : {"client", "devserver", "contentpack"})
        ASSERT_TRUE(fs::exists(Binary(tool))) << tool;
    testing_support::TempDir dir;
    ServerProcess server(dir.path());
    ASSERT_TRUE(server.StartShipped()) << server.Log();

    const fs::path clientLog = dir.path() / "client.log";
    fs::create_directories(dir.path() / "data");
    const std::string client = "TACTICS_DATA_DIR=" + Quoted(dir.path() / "data") + " SDL_AUDIODRIVER=dummy " +
                               Quoted(Binary("client")) + " --headless --frames 900" +
                               " --server " + server.address + " --account lobby-buyhero --content " + server.content +
                               " --accbinder " + server.binder + " --publisher " + server.publisher +
                               " --press Panel_lobby/Hero03 --press Panel_lobby/btnBuyHeroGold >" + Quoted(clientLog) +
                               " 2>&1";
    ASSERT_EQ(std::system(client.c_str()), 0) << client << "\n" << ReadAll(clientLog);

    const std::string clientText = ReadAll(clientLog);
    EXPECT_NE(clientText.find("--press: Panel_lobby/btnBuyHeroGold"), std::string::npos) << clientText;
    const std::string serverText = server.Log();
    EXPECT_NE(serverText.find("request 299"), std::string::npos) << serverText;
    EXPECT_NE(serverText.find("shop item 11 bought with price type 7"), std::string::npos) << serverText;
    EXPECT_NE(serverText.find("hero 3 is bought"), std::string::npos) << serverText;
}

// Two fixture accounts press their way from the lobby home to a free duel
// search: the server pairs the two searches into one battle, which both
// clients load; each player confirms the preparation, and the battle begins
// on both screens. A third presses hero 1 to the centre, goes to the
// adventure page's adventure mode and enters the stage the page stands on.
// The clients run until the test has seen what it waits for (however slowly
// they go, and whichever comes first), then it ends them.
TEST(LobbyEndToEnd, TwoClientsFindAFreeDuelAndAThirdEntersAStageByTheScreens) {
    for (const char* tool : {"client", "devserver", "contentpack"})
        ASSERT_TRUE(fs::exists(Binary(tool))) << tool;
    testing_support::TempDir dir;
    ServerProcess server(dir.path());
    ASSERT_TRUE(server.StartShipped()) << server.Log();

    // Far more frames than the run takes: the test ends the clients.
    constexpr int Frames = 30 * 60 * 20;
    constexpr auto Limit = std::chrono::seconds(300);
    auto arguments = [&](const std::string& account, const std::string& presses) {
        fs::create_directories(dir.path() / account);
        return std::pair{"TACTICS_DATA_DIR=" + Quoted(dir.path() / account) + " SDL_AUDIODRIVER=dummy",
                         "--headless --frames " + std::to_string(Frames) + " --server " + server.address +
                             " --account " + account + " --content " + server.content + " --accbinder " +
                             server.binder + " --publisher " + server.publisher + " " + presses};
    };
    // The sample's weapon page is not full: the search asks first, and the
    // player goes on. The battle screen's menu takes a press only once the
    // battle has begun, which it does only when the heroes of both players
    // are set, each by its player's pass: the press on each screen shows
    // that the passes of both reached that client.
    const std::string duel = "--press Panel_lobby/btnHeroPvp --press Panel_lobby/btnFree1v1Select --press "
                             "Panel_lobby_Match/btnFreeStart --press Panel_Msgbox/yesno/yes --press "
                             "Panel_hero_prepare/Btn_start --press Panel_battle_main/btnMenu";
    std::vector<std::unique_ptr<ClientProcess>> duelists;
    for (const char* account : {"dev1", "dev2"}) {
        duelists.push_back(std::make_unique<ClientProcess>(dir.path(), account));
        const auto [environment, args] = arguments(account, duel);
        ASSERT_TRUE(duelists.back()->Start(environment, args));
    }
    // dev3 has no record of stage 4001: the page stands on it.
    ClientProcess adventurer(dir.path(), "dev3");
    {
        const auto [environment, args] = arguments(
            "dev3", "--press Panel_lobby/Hero01 --press Panel_lobby/btnMenuStage --press Panel_lobby_Adventure/mode1 "
                    "--press Panel_lobby_Adventure/btnAdvStart --press Panel_lobby_Adventure/btnEnterStage");
        ASSERT_TRUE(adventurer.Start(environment, args));
    }
    const fs::path logs[] = {dir.path() / "dev1.log", dir.path() / "dev2.log"};
    for (std::size_t i = 0; i < duelists.size(); ++i)
        EXPECT_TRUE(WaitForText(logs[i], std::regex("--press: Panel_battle_main/btnMenu"), Limit))
            << duelists[i]->Log() << "\n" << server.Log();
    EXPECT_TRUE(WaitForText(server.LogPath(), std::regex("enters stage [0-9]+ as fight type 8"), Limit))
        << adventurer.Log() << "\n" << server.Log();

    const std::string serverText = server.Log();
    std::smatch found;
    std::vector<std::string> searchers;
    for (auto at = serverText.cbegin();
         std::regex_search(at, serverText.cend(), found, std::regex("session ([0-9]+) request 57 "));
         at = found.suffix().first)
        searchers.push_back(found[1]);
    ASSERT_EQ(searchers.size(), 2u) << serverText;
    EXPECT_NE(searchers[0], searchers[1]);
    // The server numbers every battle it starts, the third client's stage too,
    // so the duel's number depends on who came first: count the duels instead.
    const std::regex duelStart("battle dev-pvp-[0-9]+ of fight type 3 starts for 2 players");
    EXPECT_EQ(std::distance(std::sregex_iterator(serverText.begin(), serverText.end(), duelStart), std::sregex_iterator()), 1)
        << "one battle for the two searches\n" << serverText;
    // Each searcher sent its passes, which the server relays to both.
    for (const std::string& session : searchers)
        EXPECT_TRUE(std::regex_search(serverText, std::regex("session " + session + " request 13 ")))
            << "session " << session << " sent no pass\n" << serverText;
    for (const auto& client : duelists) {
        const std::string text = client->Log();
        EXPECT_NE(text.find("SceneBattle PreloadAssets"), std::string::npos) << text;
        EXPECT_NE(text.find("--press: Panel_hero_prepare/Btn_start"), std::string::npos) << text;
    }
    EXPECT_NE(serverText.find("enters stage 4001 as fight type 8"), std::string::npos) << serverText;
    for (const auto& client : duelists) client->End();
    adventurer.End();
}
#endif // TACTICS_DEVELOPMENT

} // namespace
