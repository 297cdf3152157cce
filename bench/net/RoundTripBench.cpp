#include "devserver/DevServer.h"

#include "net/CallBackSimpleCommand1.h"
#include "net/NetManager.h"

#include "engine/core/Time.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Round trips of a small awaitable request (simple command 329) through the
// development server on loopback: the client's frame loop and the server
// polled in turn, as a test peer would run beside the game.
void RoundTripThroughDevServer(benchmark::State& state)
{
    engine::Time::Reset();
    devserver::DevServer server(devserver::DevServer::Options{});
    std::string error;
    if (!server.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    game::NetManager manager;
    manager.Connect("127.0.0.1", server.Port());
    for (int frame = 0; frame < 100000 && manager.State() != game::NetManager::eNetState::Connected; ++frame) {
        server.Poll();
        manager.Update();
    }
    manager.ProcessReceive();
    if (!manager.IsConnected()) {
        state.SkipWithError("no connection to the development server");
        return;
    }
    std::int64_t frames = 0;
    for (auto _ : state) {
        auto command = std::make_shared<game::CallBackSimpleCommand1>(6, 1);
        command->Send();
        while (!command->isDone()) {
            server.Poll();
            manager.Update();
            ++frames;
        }
        if (!command->response()) {
            state.SkipWithError("a round trip failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames/trip"] = benchmark::Counter(double(frames) / double(state.iterations()));
}
BENCHMARK(RoundTripThroughDevServer)->Unit(benchmark::kMicrosecond);

} // namespace
