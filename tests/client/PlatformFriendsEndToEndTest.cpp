// A platform friend invited end to end: the development server with the
// shipped fixture accounts, where dev1 has two friends on the messenger
// platform who do not play yet. The headless client starts afresh, skips the
// intro, signs in with the login screen's platform sign-in, opens Friends ->
// Add friend -> the platform page, which lists the fixture's friends, and
// invites the first; the server answers request 72's invitation and the
// screen tells the invitation's reward. The presses are development paths.

#ifdef TACTICS_DEVELOPMENT

#include "EndToEndProcesses.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

using end_to_end::ClientProcess;
using end_to_end::Quoted;
namespace fs = std::filesystem;

class PlatformFriendsEndToEnd : public end_to_end::ShippedServerTest {};

TEST_F(PlatformFriendsEndToEnd, AFixturePlayerInvitesAPlatformFriendAndIsToldTheReward) {
    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    const fs::path shot = dir.path() / "invited.png";
    ClientProcess client(dir.path(), "dev1");
    ASSERT_TRUE(client.Start(
        "TACTICS_DATA_DIR=" + Quoted(data) + " SDL_AUDIODRIVER=dummy",
        "--headless --frames 3000 --screenshot " + Quoted(shot) + " --server " + server.address + " --content " +
            server.content + " --accbinder " + server.binder + " --publisher " + server.publisher +
            " --press Panel_login/btnIntroAnimClose --press Panel_login/btnLeaveLangs --press Panel_login/btnOrvoGame"
            " --press Panel_frame/btnCmd6 --press Panel_friend/btnAddFriend --press Panel_friend_Add/btnOrvo"
            " --expect Panel_friend_Add/svi00/gpOrvoInfo/name \"Nia Rowe\""
            " --expect Panel_friend_Add/svi01/gpOrvoInfo/name \"Oskar Lind\""
            " --press Panel_friend_Add/svi00/btnInvite --press Panel_Msgbox/social/yes"
            " --expect Panel_Msgbox/confirm/title \"Invitation sent: you earn Gems x1.\""));
    ASSERT_EQ(client.Wait(std::chrono::seconds(180)), 0) << client.Log();
    EXPECT_EQ(client.Log().find("never pressed"), std::string::npos) << client.Log();
    EXPECT_NE(server.Log().find("platform invitation of orvo-friend-nia answered 0"), std::string::npos) << server.Log();
    end_to_end::ExpectDesignSizeShot(shot);
}

} // namespace

#endif // TACTICS_DEVELOPMENT
