#include "core/GameRuntime.h"

namespace game {
namespace {

bool shuttingDown = false;

} // namespace

bool GameRuntime::IsShuttingDown() {
    // The flag is never cleared while an application runs. Only a further run
    // of the engine in the same process (tests start several) sees a flag left
    // by an earlier run; it does not count while that engine has not quit.
    if (!shuttingDown) return false;
    return !engine::Engine::Exists() || engine::Engine::Current().HasQuit();
}

void GameRuntime::Awake() { engine::GameObject::DontDestroyOnLoad(&GetGameObject()); }

void GameRuntime::OnApplicationQuit() { shuttingDown = true; }

} // namespace game
