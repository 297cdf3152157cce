// The executables end to end: the headless client signs the fixture account
// in, opens its own profile from the frame, goes to the ranking and presses
// its first row; the development server answers the ranking, the master
// fights and the ranked player's full record, and the profile shows him.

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
using end_to_end::ReadAll;
using end_to_end::ServerProcess;
namespace fs = std::filesystem;

TEST(ProfileEndToEnd, TheFirstRankRowOpensThatPlayersProfile) {
    for (const char* tool : {"client", "devserver", "contentpack"})
        ASSERT_TRUE(fs::exists(Binary(tool))) << tool;
    testing_support::TempDir dir;
    ServerProcess server(dir.path());
    ASSERT_TRUE(server.StartShipped()) << server.Log();

    const fs::path shot = dir.path() / "profile.png";
    const fs::path clientLog = dir.path() / "client.log";
    // The sample's ranking begins with Vesna (10101).
    const std::string client = end_to_end::SignedInClient(
        dir.path(), server, 900, shot, clientLog,
        "--press Panel_frame/btnPlayerInfo --press Panel_Playerinfo/btn01 --press Panel_Playerinfo/PageInfo/list/svi00 "
        "--expect Panel_Playerinfo/txtPlayerName Vesna");
    ASSERT_EQ(std::system(client.c_str()), 0) << client << "\n" << ReadAll(clientLog);

    const std::string clientText = ReadAll(clientLog);
    EXPECT_NE(clientText.find("--press: Panel_Playerinfo/PageInfo/list/svi00"), std::string::npos) << clientText;
    EXPECT_NE(clientText.find("Panel_Playerinfo/txtPlayerName Vesna: shown"), std::string::npos)
        << clientText;
    const std::string serverText = server.Log();
    EXPECT_NE(serverText.find("request 326 sub-type 65"), std::string::npos) << serverText;
    EXPECT_NE(serverText.find("request 326 sub-type 56"), std::string::npos) << serverText;
    EXPECT_NE(serverText.find("gets the master fights (one)"), std::string::npos) << serverText;
    EXPECT_NE(serverText.find("request 329 sub-type 6"), std::string::npos) << serverText;
    EXPECT_NE(serverText.find("simple command 6 answered 0 (ranked player 10101)"), std::string::npos) << serverText;
    const auto image = engine::Image::LoadPng(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 720);
    EXPECT_EQ(image->Height(), 1280);
    EXPECT_FALSE(image->IsUniform());
}

} // namespace

#endif // TACTICS_DEVELOPMENT
