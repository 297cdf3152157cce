// The executables end to end: the headless client signs the fixture account
// in, opens its profile's master-fight page and plays the fight the
// development server lists; the server sends its replay and the client
// loads the battle scene to watch it.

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

class ReplayRoadEndToEnd : public end_to_end::ShippedServerTest {};

TEST_F(ReplayRoadEndToEnd, TheMasterFightsPlayButtonDownloadsItsReplayAndWatchesIt) {
    ASSERT_TRUE(RunSignedIn(
        900, dir.path() / "replay.png",
        "--press Panel_frame/btnPlayerInfo --press Panel_Playerinfo/btn04 --press Panel_Playerinfo/group1v1/btnReplay"));

    const std::string clientText = ReadAll(clientLog);
    EXPECT_NE(clientText.find("--press: Panel_Playerinfo/group1v1/btnReplay"), std::string::npos) << clientText;
    EXPECT_NE(clientText.find("SceneBattle PreloadAssets"), std::string::npos) << clientText;
    EXPECT_EQ(clientText.find("cannot be read"), std::string::npos) << clientText;
    const std::string serverText = server.Log();
    EXPECT_NE(serverText.find("request 335"), std::string::npos) << serverText;
    EXPECT_NE(serverText.find("asks for the battle log 20260101120000-sample-stage-3: sent"), std::string::npos)
        << serverText;
}

} // namespace

#endif // TACTICS_DEVELOPMENT
