// A free 2v2 room by invitation, end to end: the development server with the
// shipped fixture accounts lobby-duo1 (Gil) and lobby-duo2 (Hana), friends
// with the free 2v2 function open. Hana's settings turn her free 2v2
// invitations off: Gil's friend picker in the free 2v2 room lists nobody,
// though she is connected. Turned on again (by a later run of hers, which
// the server's login gives the switches she left), Gil's picker lists her;
// he invites her, she presses the frame's invitation and says yes: one free
// 2v2 room lists both, and both lobbies turn to the match mode, where the two
// search together. The presses and looks are development paths.

#ifdef TACTICS_DEVELOPMENT

#include "EndToEndProcesses.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <regex>
#include <string>

namespace {

using end_to_end::Binary;
using end_to_end::ClientProcess;
using end_to_end::Quoted;
using end_to_end::ServerProcess;
using end_to_end::WaitForText;
namespace fs = std::filesystem;

// Far more frames than any step takes: the test ends each run once it has
// seen what it waits for, however slowly the clients go.
constexpr int Frames = 30 * 60 * 20;
constexpr auto Limit = std::chrono::seconds(300);

// The settings' free 2v2 invitation switch (the fifth), pressed once, and the
// settings closed, which sends the switches.
const std::string FlipFreeDuoSwitch = "--press Panel_frame/btnConfig --press Panel_config/btnPage2 --press "
                                      "Panel_config/btnInvite4 --press Panel_config/btnBack";
// From the lobby home to the free 2v2 room and its friend picker.
const std::string OpenFreeDuoPicker =
    "--press Panel_lobby/btnHeroPvp --press Panel_lobby/btnFree2v2Select --press Panel_lobby_Match/btnFriendPvp";

class LobbyFreeDuoEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"client", "devserver", "contentpack"})
            ASSERT_TRUE(fs::exists(Binary(tool))) << tool;
        ASSERT_TRUE(server.StartShipped()) << server.Log();
    }

    // Starts run `name` of the account; every run of an account shares its data folder.
    void Start(ClientProcess& client, const std::string& name, const std::string& account, const std::string& steps) {
        const fs::path data = dir.path() / ("data-" + account);
        fs::create_directories(data);
        ASSERT_TRUE(client.Start("TACTICS_DATA_DIR=" + Quoted(data) + " SDL_AUDIODRIVER=dummy",
                                 "--headless --frames " + std::to_string(Frames) + " --server " + server.address +
                                     " --account " + account + " --content " + server.content + " --accbinder " +
                                     server.binder + " --publisher " + server.publisher + " " + steps))
            << name;
    }
    bool Waited(const std::string& name, const std::string& line) {
        return WaitForText(dir.path() / (name + ".log"), std::regex(line), Limit);
    }
    // The session the server gave the first login of `player` after `from` (a log position).
    std::string SessionOf(const std::string& player, std::size_t from = 0) {
        const std::string text = server.Log();
        std::smatch found;
        const std::string tail = text.substr(std::min(from, text.size()));
        return std::regex_search(tail, found, std::regex("session ([0-9]+) logged in as player " + player))
                   ? std::string(found[1])
                   : std::string();
    }

    testing_support::TempDir dir;
    ServerProcess server{dir.path()};
};

TEST_F(LobbyFreeDuoEndToEnd, AFriendWithTheSwitchOffIsNotOfferedAndWithItOnJoinsTheRoomByTheInvitation) {
    // Hana turns the switch off: the sample's bits 63 lose 16.
    ClientProcess hanaOff(dir.path(), "hana-off");
    Start(hanaOff, "hana-off", "lobby-duo2", FlipFreeDuoSwitch);
    ASSERT_TRUE(WaitForText(server.LogPath(), std::regex("session [0-9]+ invitation bits 47"), Limit))
        << hanaOff.Log() << server.Log();
    const std::string hanaFirst = SessionOf("10017");
    ASSERT_FALSE(hanaFirst.empty()) << server.Log();
    EXPECT_NE(server.Log().find("session " + hanaFirst + " invitation bits 47"), std::string::npos) << server.Log();

    // Gil signs in while she is connected: his picker shows that no friend is to be invited.
    ClientProcess gilLooks(dir.path(), "gil-looks");
    Start(gilLooks, "gil-looks", "lobby-duo1",
          OpenFreeDuoPicker + " --expect Panel_lobby_Match/lbNoFriend 'No friend to invite right now.'");
    EXPECT_TRUE(Waited("gil-looks", "lbNoFriend No friend to invite right now.: shown")) << gilLooks.Log();
    EXPECT_EQ(hanaOff.ExitCode(), std::nullopt) << "Hana was connected all along\n" << hanaOff.Log();
    gilLooks.End();
    hanaOff.End();

    // Hana's next run finds the switch off and turns it on; she then takes
    // the invitation once it comes.
    const std::size_t before = server.Log().size();
    ClientProcess hanaOn(dir.path(), "hana-on");
    Start(hanaOn, "hana-on", "lobby-duo2",
          FlipFreeDuoSwitch + " --press Panel_frame/btnInvite --press Panel_Msgbox/invite/yes");
    ASSERT_TRUE(WaitForText(server.LogPath(), std::regex("session [0-9]+ invitation bits 63"), Limit))
        << hanaOn.Log() << server.Log();
    const std::string hanaSecond = SessionOf("10017", before);
    ASSERT_FALSE(hanaSecond.empty()) << server.Log();

    // Gil's picker now lists her first; he invites her from her row, which
    // takes his lobby to the friend room until she comes.
    ClientProcess gilInvites(dir.path(), "gil-invites");
    Start(gilInvites, "gil-invites", "lobby-duo1", OpenFreeDuoPicker + " --press Panel_lobby_Match/InviteFriendsv/svi00");
    // Once the room has both, each lobby turns to the match mode.
    EXPECT_TRUE(Waited("gil-invites", "to mode Match_Friend\n[\\s\\S]*to mode Match\n"))
        << gilInvites.Log() << "\n" << server.Log();
    EXPECT_TRUE(Waited("hana-on", "--press: Panel_Msgbox/invite/yes\n[\\s\\S]*to mode Match\n"))
        << hanaOn.Log() << "\n" << server.Log();
    const std::string gil = SessionOf("10016", before);
    ASSERT_FALSE(gil.empty()) << server.Log();

    const std::string text = server.Log();
    // 63: free 2v2 (6) with Hana's id; 50: the same type, the stage and Gil's id.
    EXPECT_TRUE(std::regex_search(text, std::regex("session " + gil + " request 63 "))) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("session " + gil + " invites player 10017 to fight type 6"))) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("session " + hanaSecond + " request 50 "))) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("session " + hanaSecond + " joins the room of player 10016"))) << text;
    // One room, both in it (message 73 to each of the two).
    const std::regex room("the room of fight type 6 lists players 10016, 10017");
    EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), room), std::sregex_iterator()), 1) << text;
    gilInvites.End();
    hanaOn.End();
}

} // namespace

#endif // TACTICS_DEVELOPMENT
