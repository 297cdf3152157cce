// Our configuration asset of the publisher SDK and the SDK configuration the
// plug-in builds from it.
#include "scenes/PublisherConfigAsset.h"

#include "engine/core/ResourceStore.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/VyrGlobal.h"
#include "support/TestSupport.h"
#include "varnel/ServiceChannel.h"
#include "varnel/VarnelConfiguration.h"
#include "varnel/VarnelSDK.h"

#include <gtest/gtest.h>

namespace {

using game::PublisherConfigAsset;
using game::QXOrvoGamePlugin;

// Parses the publisher's JSON asset, applies it and checks the SDK configuration that comes out.
// Values travel from Parse through Apply into the plug-in's static settings and the service
// channel's address, and setupVarnelConfiguration then builds the configuration from those
// settings and the current application phase. An asset therefore has to be applied, and the phase
// set, before Configured is called. That state is shared by the whole process, so the fixture
// clears or restores it when a test ends.
class PublisherConfigAssetTest : public ::testing::Test {
protected:
    // gtest destroys the fixture after a failed assertion too, so a leftover override or phase
    // does not reach the next test.
    ~PublisherConfigAssetTest() override {
        QXOrvoGamePlugin::settings = {};
        PublisherConfigAsset::SetServiceOverride(std::string());
        varnel::ServiceChannel::SetAddress(std::string());
        game::VyrGlobal::appPhase = phase;
    }
    // Builds a new configuration on each call, so a test can change the phase and call again to
    // see what that change alone does.
    static varnel::VarnelConfiguration Configured() {
        varnel::VarnelConfiguration config(QXOrvoGamePlugin::GameInfo::ApplicationId);
        QXOrvoGamePlugin::setupVarnelConfiguration(config);
        return config;
    }
    // Read while the fixture is constructed, before a test body can change the phase, so the
    // destructor has the earlier value to put back.
    const int phase = game::VyrGlobal::appPhase;
};

TEST_F(PublisherConfigAssetTest, OnlyTheJsonFormWithTextsAndAtMostTwoLanHostsIsRead) {
    const auto asset = PublisherConfigAsset::Parse(R"({"service": "https://p.example.com/publisher",
        "logHost": "logs.example.com", "lanHosts": ["a.example.com"], "stabilityKey": "K"})");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->service, "https://p.example.com/publisher");
    EXPECT_EQ(asset->logHost, "logs.example.com");
    EXPECT_EQ(asset->lanHosts[0], "a.example.com");
    EXPECT_EQ(asset->lanHosts[1], "");
    EXPECT_EQ(asset->stabilityKey, "K");
    ASSERT_TRUE(PublisherConfigAsset::Parse("{}")) << "every value may be left out";
    // The list covers text that is not JSON, a root that is not an object, values of the wrong
    // type, three hosts where two fit, and a host that is a number. A null is refused although
    // leaving the member out is allowed.
    for (const char* bad : {"", "[]", "[[[", R"({"service": 5})", R"({"logHost": null})", R"({"stabilityKey": []})",
                            R"({"lanHosts": "a"})", R"({"lanHosts": ["a", "b", "c"]})", R"({"lanHosts": [1]})"})
        EXPECT_EQ(PublisherConfigAsset::Parse(bad), nullptr) << bad;
}

TEST_F(PublisherConfigAssetTest, TheSdkIsConfiguredFromTheAssetAndThePhase) {
    PublisherConfigAsset::Parse(R"({"service": "https://p.example.com/publisher", "logHost": "logs.example.com",
        "lanHosts": ["  a.example.com\t", " "], "stabilityKey": "K"})")->Apply();
    EXPECT_EQ(varnel::ServiceChannel::Address(), "https://p.example.com/publisher");
    game::VyrGlobal::appPhase = varnel::VarnelConfiguration::ReleasePhase;
    varnel::VarnelConfiguration config = Configured();
    EXPECT_EQ(config.applicationId(), "OGDRAV");
    EXPECT_EQ(config.applicationPhase(), varnel::VarnelConfiguration::ReleasePhase);
    EXPECT_EQ(config.debugLevel(), varnel::VarnelConfiguration::DebugLevelOff);
    EXPECT_FALSE(config.allowAndroidInternalStorage());
    EXPECT_EQ(config.guestResetTimeLimit(), 0);
    EXPECT_EQ(config.noticeTimeoutSeconds(), 30);
    EXPECT_EQ(config.adapterTimeoutSeconds(), 30);
    EXPECT_FALSE(config.offlineMode());
    EXPECT_EQ(config.uiLanguage(), varnel::VarnelSDK::VarnelChineseTraditional);
    EXPECT_EQ(config.network().maximumOperationNumber, 4);
    EXPECT_EQ(config.network().timeoutSeconds, 30);
    EXPECT_EQ(config.network().maximumCacheSize, 5242880);
    EXPECT_EQ(config.validHostsForLAN(), std::vector<std::string>{"a.example.com"}) << "trimmed, empty ones dropped";
    EXPECT_EQ(config.ruvo().projectName, "");
    EXPECT_EQ(config.ruvo().serverDomain, "logs.example.com");
    EXPECT_EQ(config.ruvo().serverPort, 443);
    EXPECT_EQ(config.ruvo().stabilityKey, "K");
    // The asset is not applied a second time: the phase is read when the configuration is set up,
    // and it alone turns debugging on here.
    game::VyrGlobal::appPhase = varnel::VarnelConfiguration::StagingPhase;
    EXPECT_EQ(Configured().debugLevel(), varnel::VarnelConfiguration::DebugLevelDebug);
}

TEST_F(PublisherConfigAssetTest, TheBuiltAssetCarriesTheLogServiceKeyAndLeavesTheAddressInUse) {
    engine::ResourceStore::Shared().SetRoot(testing_support::resourceDir());
    // Set before the asset is applied, so that the last check can tell an address left alone from
    // one that was replaced or cleared.
    varnel::ServiceChannel::SetAddress("http://127.0.0.1:7/publisher");
    PublisherConfigAsset::ApplyResource();
    EXPECT_EQ(QXOrvoGamePlugin::settings.ruvoStabilityKey, "MeadowHarvest");
    EXPECT_FALSE(QXOrvoGamePlugin::settings.ruvoServerDomain.empty());
    EXPECT_EQ(Configured().validHostsForLAN().size(), 2u);
    EXPECT_EQ(varnel::ServiceChannel::Address(), "http://127.0.0.1:7/publisher") << "ours names no service";
}

// The command line is read before the set-up assets are applied: its address
// stays whatever the asset names.
TEST_F(PublisherConfigAssetTest, TheCommandLinesAddressWinsOverTheAssets) {
    const auto asset = PublisherConfigAsset::Parse(R"({"service": "https://p.example.com/publisher"})");
    // Set after the parse and before Apply, which shows that the override is weighed when the
    // asset is applied and not when it is read.
    PublisherConfigAsset::SetServiceOverride("http://127.0.0.1:9/publisher");
    asset->Apply();
    EXPECT_EQ(varnel::ServiceChannel::Address(), "http://127.0.0.1:9/publisher");
    // An empty override counts as none: the same parsed asset, applied again, now puts its own
    // address in.
    PublisherConfigAsset::SetServiceOverride(std::string());
    asset->Apply();
    EXPECT_EQ(varnel::ServiceChannel::Address(), "https://p.example.com/publisher");
}

} // namespace
