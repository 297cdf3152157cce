/*
 * Connects the engine with platform classes in both directions. Outward, FindClass makes an object
 * through the factory registered under a name, and the typed calls check what its methods return.
 * Inward, SendObjectMessage passes a text to the components of a named scene object. The registry
 * is a static map without a lock, so registering and finding must not run at the same time on
 * different threads.
 */
#include "engine/platform/PlatformClassBridge.h"

#include "engine/core/GameObject.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, PlatformClassBridge::Factory, std::less<>>& Classes() {
    static std::map<std::string, PlatformClassBridge::Factory, std::less<>> classes;
    return classes;
}

template <class T>
T Expect(PlatformResult result, std::string_view method, const char* kind) {
    // The result must hold exactly this type, as nothing is converted: an int 1 does not pass as a
    // boolean and throws.
    if (T* value = std::get_if<T>(&result)) return std::move(*value);
    throw PlatformBridgeError("platform method " + std::string(method) + " did not return " + kind);
}
} // namespace

std::shared_ptr<PlatformObject> PlatformClassBridge::FindClass(const std::string& name) {
    const auto it = Classes().find(name);
    if (it == Classes().end()) throw PlatformBridgeError("no platform class " + name);
    // The factory runs on every call, so it decides whether callers share one object or get a new
    // one each time.
    std::shared_ptr<PlatformObject> found = it->second();
    if (!found) throw PlatformBridgeError("platform class " + name + " could not be reached");
    return found;
}

// Registering a name again replaces its factory; objects already handed out are not touched.
void PlatformClassBridge::RegisterClass(const std::string& name, Factory factory) { Classes()[name] = std::move(factory); }
void PlatformClassBridge::UnregisterClass(const std::string& name) { Classes().erase(name); }

void PlatformClassBridge::CallVoid(PlatformObject& target, std::string_view method, const std::vector<PlatformArg>& args) {
    (void)target.Call(method, args);
}

bool PlatformClassBridge::CallBool(PlatformObject& target, std::string_view method, const std::vector<PlatformArg>& args) {
    return Expect<bool>(target.Call(method, args), method, "a boolean");
}

std::int32_t PlatformClassBridge::CallInt(PlatformObject& target, std::string_view method, const std::vector<PlatformArg>& args) {
    return Expect<std::int32_t>(target.Call(method, args), method, "an int");
}

std::shared_ptr<PlatformObject> PlatformClassBridge::CallObject(PlatformObject& target, std::string_view method,
                                                                const std::vector<PlatformArg>& args) {
    auto object = Expect<std::shared_ptr<PlatformObject>>(target.Call(method, args), method, "an object");
    // An empty pointer is still of the object kind and passes Expect, so it needs its own check
    // before callers use it.
    if (!object) throw PlatformBridgeError("platform method " + std::string(method) + " returned no object");
    return object;
}

bool PlatformClassBridge::SendObjectMessage(std::string_view objectName, std::string_view method, const std::string& argument) {
    // A name with a path separator would reach into another object's children.
    if (objectName.empty() || objectName.find('/') != std::string_view::npos) return false;
    GameObject* object = GameObject::Find(objectName);
    if (object == nullptr) return false;
    bool taken = false;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* component = object->ComponentAt(i);
        auto* receiver = dynamic_cast<ObjectMessageReceiver*>(component);
        // The loop goes on after a receiver has taken the message, so several components can get
        // it. Disabled ones are skipped before the call and do not count as taking it.
        if (receiver != nullptr && component->Enabled() && receiver->ReceiveObjectMessage(method, argument)) taken = true;
    }
    return taken;
}

} // namespace engine
