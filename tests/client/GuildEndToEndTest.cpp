// The executables end to end: the headless client signs the guildless
// fixture account dev3 in, opens the guild screen from the lobby frame,
// founds the guild "Ravens" for money on the create page, and the server's
// guild data turns the screen to the new guild's chat page.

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

class GuildEndToEnd : public end_to_end::ShippedServerTest {};

TEST_F(GuildEndToEnd, AGuildlessPlayerFoundsAGuildForMoneyAndLandsOnItsChat) {
    const fs::path shot = dir.path() / "guild.png";
    ASSERT_TRUE(RunSignedIn(900, shot,
                            "--press Panel_frame/btnCmd7 --press Panel_guild/btnMember --type Panel_guild/InputName "
                            "Ravens --press Panel_guild/btnMoneyBuild --expect Panel_guild/lbGuildName Ravens",
                            "dev3"));

    const std::string serverText = server.Log();
    EXPECT_NE(serverText.find("founds guild Ravens"), std::string::npos) << serverText;
    const std::string clientText = ReadAll(clientLog);
    EXPECT_NE(clientText.find("--press: Panel_guild/btnMoneyBuild"), std::string::npos) << clientText;
    EXPECT_EQ(clientText.find("never pressed"), std::string::npos) << clientText;
    EXPECT_NE(clientText.find("Ravens: shown"), std::string::npos) << clientText;
    end_to_end::ExpectDesignSizeShot(shot);
}

} // namespace

#endif // TACTICS_DEVELOPMENT
