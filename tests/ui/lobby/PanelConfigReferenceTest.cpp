// The settings screen at its design size, drawn headless against its
// reference pictures: the account page and the settings page.

#include "ui/lobby/pages/PanelConfig.h"

#include "ui/lobby/scene/LobbyScreenWorld.h"

#include "core/ClientPrefs.h"
#include "player/equip/ManagerHero.h"
#include "support/ReferenceImage.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyScreenWorld;

// Draws the settings screen for a fixed player and compares the pixels with stored pictures. SetUp
// fixes the player, login and volume values before the screen opens, Open switches the lobby to
// the settings with the page value given, and each test reads the device's pixels once the page
// has settled. Skins, login type and volumes outlive the fixture, so TearDown sets them again for
// the tests that follow.
class PanelConfigReferenceTest : public LobbyScreenWorld {
protected:
    void SetUp() override {
        ReturningPlayer({21, 23});
        PlayerGlobal& player = *PlayerGlobal::Instance();
        player.Name("Ayla");
        player.level(12);
        player.expBottom(1000);
        player.expTop(2000);
        player.exp(1400);
        player.myShowSkin(50);
        player.myInviteConfig(PlayerGlobal::INVITE_FREE_1V1 | PlayerGlobal::INVITE_FREE_2V2);
        for (int id : {51, 52}) ManagerHero::Instance().GetSkin(id)->isBought(true);
        ClientPrefs::SetLoginGuestAcc("guest1");
        SceneGlobal::LoginType = SceneGlobal::eLoginType::GUEST_LOGIN;
        ClientPrefs::SetVolumeBgm(0.6f);
        ClientPrefs::SetVolumeSfx(0.8f);
        OpenScreen();
        // A fatal failure inside OpenScreen returns from that call only, so SetUp has to ask for
        // it before it enters the lobby.
        if (HasFatalFailure()) return;
        EnterLobby();
    }
    void TearDown() override {
        LobbyScreenWorld::TearDown();
        for (int id : {51, 52}) ManagerHero::Instance().GetSkin(id)->isBought(false);
        SceneGlobal::LoginType = SceneGlobal::eLoginType::NONE;
        ClientPrefs::SetVolumeBgm(1.0f);
        ClientPrefs::SetVolumeSfx(1.0f);
    }
    void Open(std::any value) {
        lobby->SwitchSubScene("config", std::move(value), false, true);
        ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "config" && Active(PanelConfig::PanelName); }));
        Run(45);
        ASSERT_TRUE(UntilTheFrameHasComeIn());
    }
};

TEST_F(PanelConfigReferenceTest, TheAccountPageMatchesItsReference) {
    Open({});
    testing_support::ExpectMatchesReference(device->ReadPixels(), "config_account");
}

TEST_F(PanelConfigReferenceTest, TheSettingsPageMatchesItsReference) {
    // 2 leads to the settings page; the empty value above leads to the account page.
    Open(2);
    testing_support::ExpectMatchesReference(device->ReadPixels(), "config_settings");
}

} // namespace
} // namespace game
