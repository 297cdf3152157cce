#include "core/AsyncOpPump.h"

#include "core/AsyncOpManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {
namespace {

engine::Ref<AsyncOpPump>& Installed()
{
    static engine::Ref<AsyncOpPump> pump;
    return pump;
}

} // namespace

AsyncOpPump* AsyncOpPump::Install()
{
    if (Installed().IsAlive()) {
        return Installed().Get();
    }
    engine::GameObject* object = engine::GameObject::Create("AsyncOpManager");
    engine::GameObject::DontDestroyOnLoad(object);
    AsyncOpPump* pump = object->AddComponent<AsyncOpPump>();
    Installed() = pump;
    return pump;
}

void AsyncOpPump::Update() { AsyncOpManager::Instance().Update(); }

} // namespace game
