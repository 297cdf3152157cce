#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "player/PlayerSender.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

namespace game::testing {

// The simple commands the player data sent, in order.
class RecordingSender final : public PlayerSender {
public:
    using Command = std::tuple<std::uint32_t, std::int32_t, std::int32_t>;

    void SendSimpleCommand2(std::uint32_t type, std::int32_t param1, std::int32_t param2) override
    {
        sent.emplace_back(type, param1, param2);
    }

    std::vector<Command> sent;
};

// A headless engine on a stepped clock and a recorder in place of the
// connection.
class PlayerTest : public ::testing::Test {
protected:
    PlayerTest()
    {
        engine::Time::Reset();
        PlayerSender::Install(sender);
    }
    ~PlayerTest() override { PlayerSender::Install(nullptr); }

    void Frame(double seconds = 1.0 / 30.0) { engine.Frame(seconds); }
    // Whole frames until `seconds` have passed.
    void Run(double seconds, double step = 0.5)
    {
        for (double passed = 0; passed < seconds - 1e-9; passed += step)
            Frame(step);
    }

    engine::Engine engine;
    std::shared_ptr<RecordingSender> sender = std::make_shared<RecordingSender>();
};

} // namespace game::testing
