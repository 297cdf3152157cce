// The executables end to end: the development server on loopback serves the
// built design bundle, the account binder and the shipped fixture accounts;
// the headless client signs a fixture account in, stands in the lobby home and writes its
// screenshot, and the server's log shows the lobby's simple commands.

#include "EndToEndProcesses.h"
#include "engine/render/Image.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using end_to_end::Binary;
using end_to_end::Quoted;
using end_to_end::ReadAll;
using end_to_end::ServerProcess;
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
#endif

} // namespace
