// A rename from the settings' Account page, by taps: dev1 opens the frame's
// settings and the rename box, which asks the first rename's price; types a
// name and takes it; the page shows the new name, and the rename box opened
// again asks the price of a second rename, which the server then charges.

#ifdef TACTICS_DEVELOPMENT

#include "RouteClients.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using end_to_end::Expect;
using end_to_end::RouteTest;
using end_to_end::Tap;
using end_to_end::Type;

// The server prices renames by the same design data as the client.
class SettingsRenameEndToEnd : public RouteTest {
protected:
    std::string ServerExtras() const override
    {
        return "--items " + end_to_end::Quoted(std::filesystem::path(TACTICS_CONTENT_DIR) / "design" / "en");
    }
};

TEST_F(SettingsRenameEndToEnd, ARenameFromTheSettingsShowsTheNewNameAndTheNextRenamesPrice)
{
    // The design data's use numbers: the first rename is free, the second costs 100 gold.
    Start("dev1", "dev1",
          {Tap("Panel_frame/btnConfig"), Tap("Panel_config/btnChangeName"),
           Expect("Panel_Rename/_reNamePagelbTip", "Rename for 0 gold"), Type("Panel_Rename/field", "Zorro"),
           Tap("Panel_Rename/_reNamePageBtnCheck"), Expect("Panel_config/lbPlayerName", "Zorro"),
           Tap("Panel_config/btnChangeName"), Expect("Panel_Rename/_reNamePagelbTip", "Rename for 100 gold"),
           Type("Panel_Rename/field", "Rex"), Tap("Panel_Rename/_reNamePageBtnCheck"),
           Expect("Panel_config/lbPlayerName", "Rex")});
    ExpectEveryStepTaken("dev1");
    EXPECT_TRUE(ServerLogged("session 1 rename for 0 gold: answer 0"));
    EXPECT_TRUE(ServerLogged("session 1 rename for 100 gold: answer 0"));
}

} // namespace

#endif
