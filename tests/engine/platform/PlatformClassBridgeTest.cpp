#include "engine/platform/PlatformClassBridge.h"

#include <gtest/gtest.h>

namespace {

using engine::PlatformBridgeError;
using engine::PlatformClassBridge;

// Answers each method with a fixed result.
class FixedAnswers final : public engine::PlatformObject {
public:
    // Notes the method before answering, so a call whose result is then refused is still counted.
    // An unlisted name such as "void" gives the empty result.
    engine::PlatformResult Call(std::string_view method, const std::vector<engine::PlatformArg>& args) override {
        seen.emplace_back(method);
        if (method == "int") return std::int32_t{42};
        if (method == "bool") return true;
        if (method == "echo") return std::get<std::string>(args.at(0));
        // A result of the object kind that holds no object, which is different from the empty
        // result below.
        if (method == "none") return std::shared_ptr<engine::PlatformObject>();
        return {};
    }
    std::vector<std::string> seen;
};

TEST(PlatformClassBridgeTest, ClassesAreFoundByTheirFullNameAndCallsAreTyped) {
    auto object = std::make_shared<FixedAnswers>();
    // The factory returns the captured pointer each time, so the lookup can be compared by
    // identity.
    PlatformClassBridge::RegisterClass("com.example.Fixed", [object] { return object; });
    EXPECT_EQ(PlatformClassBridge::FindClass("com.example.Fixed"), object);
    EXPECT_THROW(PlatformClassBridge::FindClass("com.example.Missing"), PlatformBridgeError);

    EXPECT_EQ(PlatformClassBridge::CallInt(*object, "int"), 42);
    EXPECT_TRUE(PlatformClassBridge::CallBool(*object, "bool"));
    EXPECT_EQ(std::get<std::string>(object->Call("echo", {std::string("hi")})), "hi");
    // A result of another kind, or no object where one is wanted, is an error.
    EXPECT_THROW(PlatformClassBridge::CallInt(*object, "bool"), PlatformBridgeError);
    EXPECT_THROW(PlatformClassBridge::CallBool(*object, "void"), PlatformBridgeError);
    EXPECT_THROW(PlatformClassBridge::CallObject(*object, "none"), PlatformBridgeError);
    PlatformClassBridge::CallVoid(*object, "int");  // a result may be ignored
    // Four calls with a usable or ignored result and three that threw: the kind is checked after
    // the method has run.
    EXPECT_EQ(object->seen.size(), 7u);

    PlatformClassBridge::UnregisterClass("com.example.Fixed");
    EXPECT_THROW(PlatformClassBridge::FindClass("com.example.Fixed"), PlatformBridgeError);
}

TEST(PlatformClassBridgeTest, AFactoryThatReachesNothingIsAnError) {
    // Registration accepts the factory without running it to a result; the null shows up as an
    // error at FindClass.
    PlatformClassBridge::RegisterClass("com.example.Gone", [] { return std::shared_ptr<engine::PlatformObject>(); });
    EXPECT_THROW(PlatformClassBridge::FindClass("com.example.Gone"), PlatformBridgeError);
    PlatformClassBridge::UnregisterClass("com.example.Gone");
}

} // namespace
