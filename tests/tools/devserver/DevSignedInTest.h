#pragma once

// In-process tests of the development server whose clients sign in as
// fixture accounts and talk to it as the game client does.

#include "devserver/DevServerLogic.h"
#include "DevTestClient.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace devserver {

class DevSignedInTest : public ::testing::Test {
protected:
    explicit DevSignedInTest(DevServerLogic::Logger logger = {})
        : logic(7, [this](int session, Bytes frame) { clients[session].Take(frame); }, std::move(logger))
    {
    }
    // A new connection logged in as the account (what it heard stays heard).
    WireClient& LogIn(const std::string& account)
    {
        const int session = logic.Open();
        WireClient& client = clients[session];
        client.session = session;
        EXPECT_TRUE(Send(client, LoginOf(account)));
        return client;
    }
    bool Send(WireClient& client, const Bytes& payload) { return logic.Receive(client.session, client.Request(payload)); }
    // What the client heard since the last look.
    static std::vector<Bytes> Heard(WireClient& client)
    {
        std::vector<Bytes> heard = std::move(client.messages);
        client.messages.clear();
        return heard;
    }

    std::map<int, WireClient> clients;
    DevServerLogic logic;
};

} // namespace devserver
