// The executables end to end: the headless client signs the guildless
// fixture account dev3 in, opens the guild screen from the lobby frame,
// founds the guild "Ravens" for money on the create page, and the server's
// guild data turns the screen to the new guild's chat page.

#include "EndToEndProcesses.h"
#include "engine/render/Image.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The presses are a development build's.
#ifdef TACTICS_DEVELOPMENT

namespace {

using end_to_end::Binary;
using end_to_end::Quoted;
using end_to_end::ReadAll;
using end_to_end::ServerProcess;
namespace fs = std::filesystem;

TEST(GuildEndToEnd, AGuildlessPlayerFoundsAGuildForMoneyAndLandsOnItsChat) {
    for (const char* tool : {"client", "devserver", "contentpack"})
        ASSERT_TRUE(fs::exists(Binary(tool))) << tool;
    testing_support::TempDir dir;
    ServerProcess server(dir.path());
    ASSERT_TRUE(server.StartShipped()) << server.Log();

    const fs::path shot = dir.path() / "guild.png";
    const fs::path clientLog = dir.path() / "client.log";
    fs::create_directories(dir.path() / "data");
    const std::string client =
        "TACTICS_DATA_DIR=" + Quoted(dir.path() / "data") + " SDL_AUDIODRIVER=dummy " + Quoted(Binary("client")) +
        " --headless --frames 900 --screenshot " + Quoted(shot) + " --server " + server.address +
        " --account dev3 --content " + server.content + " --accbinder " + server.binder + " --publisher " +
        server.publisher +
        " --press Panel_frame/btnCmd7 --press Panel_guild/btnMember --type Panel_guild/InputName Ravens"
        " --press Panel_guild/btnMoneyBuild --expect Panel_guild/lbGuildName Ravens >" +
        Quoted(clientLog) + " 2>&1";
    ASSERT_EQ(std::system(client.c_str()), 0) << client << "\n" << ReadAll(clientLog);

    const std::string serverText = server.Log();
    EXPECT_NE(serverText.find("founds guild Ravens"), std::string::npos) << serverText;
    const std::string clientText = ReadAll(clientLog);
    EXPECT_NE(clientText.find("--press: Panel_guild/btnMoneyBuild"), std::string::npos) << clientText;
    EXPECT_EQ(clientText.find("never pressed"), std::string::npos) << clientText;
    EXPECT_NE(clientText.find("Ravens: shown"), std::string::npos) << clientText;
    const auto image = engine::Image::LoadPng(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 720);
    EXPECT_EQ(image->Height(), 1280);
    EXPECT_FALSE(image->IsUniform());
}

} // namespace

#endif // TACTICS_DEVELOPMENT
