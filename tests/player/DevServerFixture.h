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
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace game::testing {

// The player data's requests against the development server in-process,
// over a real loopback connection: what the server received, body by
// command, and tasks run to their end on a stepped clock.
class DevServerSession {
public:
    using Bytes = std::vector<std::uint8_t>;

    explicit DevServerSession(devserver::DevServer::Options options = {}) : server(std::move(options))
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

    void Frame(double seconds = 1.0 / 30.0)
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
            Frame(seconds);
            if (std::chrono::steady_clock::now() > end)
                return false;
        }
        return true;
    }

    // Runs a task to its end.
    RoutinePtr Run(RoutinePtr task, double seconds = 1.0 / 30.0)
    {
        QxCoroutine node = executor.AddParalleledTask(task);
        EXPECT_TRUE(RunUntil([&] { return node.isDone(); }, seconds));
        return task;
    }

    int Count(std::uint16_t command) const
    {
        return static_cast<int>(std::count(received.begin(), received.end(), command));
    }

    struct Connection : NetConnectionEvents {
        void OnNetConneted() override { connected = true; }
        void OnNetDisconnected(int) override {}
        void OnNetMessage(FlashResponseBase&) override {}
        bool connected = false;
    };

    devserver::DevServer server;
    NetManager manager;
    Connection connection;
    QxCoroutineExecuter executor;
    std::vector<std::uint16_t> received;
    std::map<std::uint16_t, Bytes> bodies;
};

} // namespace game::testing
