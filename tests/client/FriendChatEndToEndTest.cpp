// Two clients chatting end to end: the development server with the shipped
// fixture accounts, where dev1 and dev2 are friends; each headless client
// signs its account in, opens the friend screen by the frame's button, and
// opens the chat with the other from its row; dev1 types "hi" and sends it;
// the server relays the line to dev2 and back to dev1, and both screens show
// it, dev1's on the right and dev2's on the left. The presses, the typing and
// the looks at the line are development paths.

#ifdef TACTICS_DEVELOPMENT

#include "EndToEndProcesses.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <string>

namespace {

using end_to_end::ClientProcess;
using end_to_end::Quoted;
using end_to_end::WaitForText;
namespace fs = std::filesystem;

class FriendChatEndToEnd : public end_to_end::ShippedServerTest {};

TEST_F(FriendChatEndToEnd, TwoFriendsChatThroughTheDevelopmentServerAndBothScreensShowTheLine) {
    auto start = [&](ClientProcess& client, const std::string& account, const std::string& steps) {
        const fs::path data = dir.path() / ("data-" + account);
        fs::create_directories(data);
        const std::string environment = "TACTICS_DATA_DIR=" + Quoted(data) + " SDL_AUDIODRIVER=dummy";
        const std::string arguments = "--headless --frames 900 --screenshot " + Quoted(dir.path() / (account + ".png")) +
                                      " --server " + server.address + " --account " + account + " --content " +
                                      server.content + " --accbinder " + server.binder + " --publisher " +
                                      server.publisher + " " + steps;
        return client.Start(environment, arguments);
    };
    // A row's function caption shows only while that friend is connected:
    // pressing it (it does nothing) waits for the friend, so that the row's
    // own press opens the chat and not the profile. dev2 lists only dev1;
    // dev1 lists dev3's request first, then dev2.
    ClientProcess dev2(dir.path(), "dev2");
    ASSERT_TRUE(start(dev2, "dev2",
                      "--press Panel_frame/btnCmd6 --press Panel_friend/svi00/lbFunction --press Panel_friend/svi00 "
                      "--expect Panel_chat/chat00/content hi --press Panel_chat/chat00/bubbleL"));
    ASSERT_TRUE(WaitForText(server.LogPath(), std::regex("logged in as player 10021"), std::chrono::seconds(60)))
        << server.Log() << dev2.Log();
    ClientProcess dev1(dir.path(), "dev1");
    ASSERT_TRUE(start(dev1, "dev1",
                      "--press Panel_frame/btnCmd6 --press Panel_friend/svi01/lbFunction --press Panel_friend/svi01 "
                      "--type Panel_chat/_lbInputContent hi --press Panel_chat/_btnSubmit "
                      "--expect Panel_chat/chat00/content hi --press Panel_chat/chat00/bubbleR"));

    const auto dev1Exit = dev1.Wait(std::chrono::seconds(120));
    const auto dev2Exit = dev2.Wait(std::chrono::seconds(60));
    ASSERT_EQ(dev1Exit, 0) << dev1.Log();
    ASSERT_EQ(dev2Exit, 0) << dev2.Log();
    // Every step was taken: the chat line read "hi" on each screen and stood on its side.
    EXPECT_EQ(dev1.Log().find("never pressed"), std::string::npos) << dev1.Log();
    EXPECT_EQ(dev2.Log().find("never pressed"), std::string::npos) << dev2.Log();
    const std::string serverText = server.Log();
    EXPECT_NE(serverText.find("request 357 (11 bytes)"), std::string::npos) << serverText;
    EXPECT_EQ(serverText.find("not its friend; dropped"), std::string::npos) << serverText;
    for (const char* account : {"dev1", "dev2"})
        end_to_end::ExpectDesignSizeShot(dir.path() / (std::string(account) + ".png"));
    // Kept for a look: the shots of the last run.
    if (const char* keep = std::getenv("TACTICS_KEEP_SHOTS")) {
        for (const char* account : {"dev1", "dev2"})
            fs::copy_file(dir.path() / (std::string(account) + ".png"), fs::path(keep) / (std::string(account) + ".png"),
                          fs::copy_options::overwrite_existing);
    }
}

} // namespace

#endif // TACTICS_DEVELOPMENT
