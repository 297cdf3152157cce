#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PlatformObject;

// An argument of a platform call, and what a call gives back (nothing, a
// flag, a number, a text or another platform object).
using PlatformArg = std::variant<bool, std::int32_t, std::string>;
using PlatformResult = std::variant<std::monostate, bool, std::int32_t, std::string, std::shared_ptr<PlatformObject>>;

// A class or object of the phone platform, called by method name. A class
// answers its static methods the same way.
class PlatformObject {
public:
    virtual ~PlatformObject() = default;
    virtual PlatformResult Call(std::string_view method, const std::vector<PlatformArg>& args) = 0;
};

// A call the bridge could not make: no such class, or a result of another kind.
class PlatformBridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A component that takes the messages the platform sends back to its scene
// object: a platform class answers by naming an object and a method, with one
// text argument.
class ObjectMessageReceiver {
public:
    virtual ~ObjectMessageReceiver() = default;
    // False when the component has no method of that name.
    virtual bool ReceiveObjectMessage(std::string_view method, const std::string& argument) = 0;
};

// The bridge to the phone platform's classes, found by their full names.
// Nothing is registered on a desktop; tests register their own objects.
class PlatformClassBridge {
public:
    using Factory = std::function<std::shared_ptr<PlatformObject>()>;

    // Throws PlatformBridgeError when no class of that name is registered.
    static std::shared_ptr<PlatformObject> FindClass(const std::string& name);
    static void RegisterClass(const std::string& name, Factory factory);
    static void UnregisterClass(const std::string& name);

    // Typed calls; a result of another kind throws PlatformBridgeError.
    static void CallVoid(PlatformObject& target, std::string_view method, const std::vector<PlatformArg>& args = {});
    static bool CallBool(PlatformObject& target, std::string_view method, const std::vector<PlatformArg>& args = {});
    static std::int32_t CallInt(PlatformObject& target, std::string_view method, const std::vector<PlatformArg>& args = {});
    static std::shared_ptr<PlatformObject> CallObject(PlatformObject& target, std::string_view method,
                                                      const std::vector<PlatformArg>& args = {});

    // A message back from the platform (main thread): the first active scene
    // object of that name hands it to each of its enabled receivers. False
    // when there is no such object or none of them has the method.
    static bool SendObjectMessage(std::string_view objectName, std::string_view method, const std::string& argument);
};

} // namespace engine
