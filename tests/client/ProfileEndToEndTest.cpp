// The executables end to end: the headless client signs the fixture account
// in, opens its own profile from the frame, goes to the ranking and presses
// its first row; the development server answers the ranking, the master
// fights and the ranked player's full record, and the profile shows him.

#include "EndToEndProcesses.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The presses are a development build's.
#ifdef TACTICS_DEVELOPMENT

namespace {

using end_to_end::ReadAll;
namespace fs = std::filesystem;

class ProfileEndToEnd : public end_to_end::ShippedServerTest {};

TEST_F(ProfileEndToEnd, TheFirstRankRowOpensThatPlayersProfile) {
    const fs::path shot = dir.path() / "profile.png";
    // The sample's ranking begins with Vesna (10101).
    ASSERT_TRUE(RunSignedIn(
        900, shot,
        "--press Panel_frame/btnPlayerInfo --press Panel_Playerinfo/btn01 --press Panel_Playerinfo/PageInfo/list/svi00 "
        "--expect Panel_Playerinfo/txtPlayerName Vesna"));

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
    end_to_end::ExpectDesignSizeShot(shot);
}

} // namespace

#endif // TACTICS_DEVELOPMENT
