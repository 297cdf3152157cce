#pragma once

#include "core/QxCoroutine.h"
#include "core/QxCoroutineExecuter.h"
#include "devserver/DevServer.h"
#include "engine/core/Time.h"
#include "net/FlashResponseBase.h"
#include "net/NetConnectionEvents.h"
#include "net/NetManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game::testing {

// The development server in-process and a real loopback connection to it:
// every request's command and body are kept, frames step the server, the
// connection and the test's tasks.
class DevServerLink {
public:
    struct Connection : NetConnectionEvents {
        void OnNetConneted() override { connected = true; }
        void OnNetDisconnected(int) override {}
        void OnNetMessage(FlashResponseBase&) override {}
        bool connected = false;
    };

    // Starts the server and connects to it.
    void Connect()
    {
        std::string error;
        EXPECT_TRUE(server.Start(error)) << error;
        server.Logic().SetRequestObserver([this](int, const devserver::DevRequest& request) {
            received.push_back(request.command);
            bodies[request.command].assign(request.body.begin(), request.body.end());
        });
        manager.SetEvents(&connection);
        manager.Connect("127.0.0.1", server.Port());
        EXPECT_TRUE(RunUntil([&] { return connection.connected; }));
        manager.ProcessReceive();
    }

    void NetFrame(double seconds = 1.0 / 30.0)
    {
        engine::Time::BeginFrame(seconds);
        server.Poll();
        manager.Update();
        executor.Update();
    }

    bool RunUntil(const std::function<bool()>& condition, double seconds = 1.0 / 30.0)
    {
        // Bounded by the wall clock only because the loopback socket is real.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            NetFrame(seconds);
            if (std::chrono::steady_clock::now() > end)
                return false;
        }
        return true;
    }

    // Runs a task to its end; frames of `seconds` of game time each.
    RoutinePtr RunTask(RoutinePtr task, double seconds = 1.0 / 30.0)
    {
        QxCoroutine node = executor.AddParalleledTask(task);
        EXPECT_TRUE(RunUntil([&] { return node.isDone(); }, seconds));
        return task;
    }

    int Count(std::uint16_t command) const { return static_cast<int>(std::count(received.begin(), received.end(), command)); }

    devserver::DevServer server{devserver::DevServer::Options{}};
    NetManager manager;
    Connection connection;
    QxCoroutineExecuter executor;
    std::vector<std::uint16_t> received;
    std::map<std::uint16_t, std::vector<std::uint8_t>> bodies;
};

// A test that talks to the development server.
class DevServerSessionTest : public ::testing::Test, public DevServerLink {
};

} // namespace game::testing
