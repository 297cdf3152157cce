#pragma once

#include "core/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cassert>
#include <string>
#include <typeinfo>

namespace game {

namespace detail {
// The simple name of a type, without namespaces ("game::NetManager" -> "NetManager").
std::string SimpleTypeName(const std::type_info& type);
// Whether the application is quitting (GameRuntime::IsShuttingDown), reachable
// from the template without including GameRuntime.
bool ApplicationIsShuttingDown();
} // namespace detail

// One component of type T per application, on a scene object of its own that
// survives scene loads: the first access adopts the T of the loaded scenes or,
// when there is none, creates an object named after T with a T on it.
//
//   class NetManager : public SingletonBase<NetManager> { ... };
//   NetManager::Instance()->Connect(...);
template <class T>
class SingletonBase : public engine::Component {
public:
    // The instance, found or created; never null while the engine runs.
    static T* Instance() {
        if (T* instance = Slot().Get()) return instance;
        assert(engine::Engine::Exists() && "singletons live on scene objects: start the engine first");
        T* instance = engine::GameObject::FindObjectOfType<T>();
        if (instance == nullptr) {
            const std::string name = detail::SimpleTypeName(typeid(T));
            if (detail::ApplicationIsShuttingDown()) {
                Log::Warn("You should not access '{0}' when game shutting down", name);
            }
            instance = engine::GameObject::Create(name)->template AddComponent<T>();
        }
        Slot() = engine::Ref<T>(instance);
        engine::GameObject::DontDestroyOnLoad(&instance->GetGameObject());
        return instance;
    }

    static void Touch() { (void)Instance(); }

    // Forgets the instance and destroys its object with all its components; the
    // engine carries the destruction out at the end of the frame, when the
    // component's own tear-down runs. The next access builds a fresh one.
    static void Untouch() {
        T* instance = Slot().Get();
        if (instance == nullptr) return;
        Slot().Reset();
        engine::Object::Destroy(&instance->GetGameObject());
    }

    static bool IsTouched() { return Slot().Get() != nullptr; }

protected:
    SingletonBase() = default;

private:
    // The instance of this T; a handle that reads null once the object is freed.
    static engine::Ref<T>& Slot() {
        static engine::Ref<T> instance;
        return instance;
    }
};

} // namespace game
