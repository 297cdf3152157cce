// The account plug-in's configuration records.

#include "scenes/ConfigQXPlugin.h"

#include <gtest/gtest.h>

namespace {

TEST(ConfigQXPluginTest, TheConfigurationReadsItsFieldsAndRefusesWrongTypes) {
    // The raw string mixes the kinds of field: numbers, text, a flag and a list. An empty text is
    // accepted as a value.
    const auto config = game::ConfigQXPlugin::Parse(R"({"_qxPlugin": {"_gameID": 7, "_clientID": "c", "_secret": "",
        "_testMode": true, "_mycard": 2, "_defines": [{"Key": "GameName", "ValueReal": "a", "ValueTest": "b"}]}})");
    ASSERT_TRUE(config);
    const game::QXPluginConf& conf = config->qxPlugin();
    EXPECT_EQ(conf.GameID(), 7);
    EXPECT_EQ(conf.ClientID(), "c");
    EXPECT_EQ(conf.ClientSecret(), "") << "the secret is configuration, empty in ours";
    EXPECT_TRUE(conf.TestMode());
    EXPECT_EQ(conf.MyCard(), 2);
    ASSERT_EQ(conf.PluginDefines().size(), 1u);
    EXPECT_EQ(conf.PluginDefines()[0].Key, "GameName");
    EXPECT_EQ(conf.PluginDefines()[0].ValueTest, "b");
    // Refused as a whole with null: a number given as text, a missing _qxPlugin, broken JSON, and
    // a list where an object belongs.
    for (const char* bad : {R"({"_qxPlugin": {"_gameID": "7"}})", R"({})", "[[[", R"({"_qxPlugin": []})"})
        EXPECT_EQ(game::ConfigQXPlugin::Parse(bad), nullptr) << bad;
    // These are C strings, so STREQ compares the characters and not the addresses.
    EXPECT_STREQ(game::PlatformDefine::Android, "1");
    EXPECT_STREQ(game::PlatformDefine::Mycard, "2");
    EXPECT_STREQ(game::PlatformDefine::Ios, "3");
}

} // namespace
