// The executables end to end: the headless client signs the fixture account
// legend1 (a member of the guild Owls with the legend groups open) in, opens
// the guild screen from the lobby frame and its legend screen from the chat
// page, invites the guild to the first legend stage, and lands on the chat
// page again while the server posts the invitation line.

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

TEST(GuildLegendEndToEnd, AMemberInvitesTheGuildToALegendStageAndItsLinePostsToTheChat) {
    for (const char* tool : {"client", "devserver", "contentpack"})
        ASSERT_TRUE(fs::exists(Binary(tool))) << tool;
    testing_support::TempDir dir;
    ServerProcess server(dir.path());
    ASSERT_TRUE(server.StartShipped()) << server.Log();

    const fs::path shot = dir.path() / "legend.png";
    const fs::path clientLog = dir.path() / "client.log";
    fs::create_directories(dir.path() / "data");
    const std::string client =
        "TACTICS_DATA_DIR=" + Quoted(dir.path() / "data") + " SDL_AUDIODRIVER=dummy " + Quoted(Binary("client")) +
        " --headless --frames 900 --screenshot " + Quoted(shot) + " --server " + server.address +
        " --account legend1 --content " + server.content + " --accbinder " + server.binder + " --publisher " +
        server.publisher +
        " --press Panel_frame/btnCmd7 --press Panel_guild/btnGuildLegend --press Panel_guild_Legend/btnBattleStart"
        " --expect Panel_guild/lbGuildName Owls >" +
        Quoted(clientLog) + " 2>&1";
    ASSERT_EQ(std::system(client.c_str()), 0) << client << "\n" << ReadAll(clientLog);

    const std::string serverText = server.Log();
    EXPECT_NE(serverText.find("request 71"), std::string::npos) << serverText;
    EXPECT_NE(serverText.find("(type 3) by player 10018"), std::string::npos) << "the invitation line\n" << serverText;
    const std::string clientText = ReadAll(clientLog);
    EXPECT_NE(clientText.find("--press: Panel_guild_Legend/btnBattleStart"), std::string::npos) << clientText;
    EXPECT_EQ(clientText.find("never pressed"), std::string::npos) << clientText;
    EXPECT_NE(clientText.find("Owls: shown"), std::string::npos) << clientText;
    const auto image = engine::Image::LoadPng(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 720);
    EXPECT_EQ(image->Height(), 1280);
    EXPECT_FALSE(image->IsUniform());
}

} // namespace

#endif // TACTICS_DEVELOPMENT
