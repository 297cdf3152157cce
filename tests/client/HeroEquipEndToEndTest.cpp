// The executables end to end: the headless client signs the fixture account
// in, presses the centred hero of the lobby's carousel, and the hero
// equipment screen opens on that hero's weapon page as the login's hero
// message gave it.

#include "EndToEndProcesses.h"
#include "engine/render/Image.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The presses are a development build's.
#ifdef TACTICS_DEVELOPMENT

namespace {

using end_to_end::ReadAll;
namespace fs = std::filesystem;

class HeroEquipEndToEnd : public end_to_end::ShippedServerTest {};

TEST_F(HeroEquipEndToEnd, PressingTheCentredHeroOpensItsWeaponPage) {
    const fs::path shot = dir.path() / "heroequip.png";
    // Hero 2 has the most wins of the sample player's heroes: the carousel
    // centres it, and a press on the centred card opens its screen.
    ASSERT_TRUE(RunSignedIn(900, shot, "--press Panel_lobby/Hero02"));

    const std::string clientText = ReadAll(clientLog);
    EXPECT_NE(clientText.find("--press: Panel_lobby/Hero02"), std::string::npos) << clientText;
    EXPECT_NE(clientText.find("the hero screen shows hero 2's weapon page 0"), std::string::npos) << clientText;
    end_to_end::ExpectDesignSizeShot(shot);
}

// The sample player's hero 2 has two weapon pages: the third tab offers the
// next one, the gold button asks, and Yes buys it; the server's hero message
// unlocks the tab under its effect.
TEST_F(HeroEquipEndToEnd, TheThirdWeaponPageIsBoughtWithGoldByPresses) {
    const fs::path shot = dir.path() / "weaponpage3.png";
    ASSERT_TRUE(RunSignedIn(
        1500, shot,
        "--press Panel_lobby/Hero02 --press Panel_hero_equip/weaponPage/tab2 --press Panel_hero_equip/BuyingInfo/gold "
        "--press Panel_Msgbox/yesno/yes"));

    const std::string clientText = ReadAll(clientLog);
    EXPECT_NE(clientText.find("--press: Panel_Msgbox/yesno/yes"), std::string::npos) << clientText;
    EXPECT_NE(clientText.find("Buy a new weapon page for"), std::string::npos) << clientText;
    EXPECT_NE(clientText.find("the hero screen unlocks hero 2's tab 2"), std::string::npos) << clientText;
    const std::string serverText = server.Log();
    // 331: u32 171, i32 3 (a weapon page), i32 hero 2, i32 258.
    EXPECT_NE(serverText.find("request 331 sub-type 171 (16 bytes)"), std::string::npos) << serverText;
    EXPECT_NE(serverText.find("hero 2 bought weapon page 3"), std::string::npos) << serverText;
    const auto image = engine::Image::LoadPng(shot);
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->IsUniform());
}

} // namespace

#endif // TACTICS_DEVELOPMENT
