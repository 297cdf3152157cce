#include "net/SyncValueRequest.h"

#include "core/ClientPrefs.h"
#include "core/ClientPrefsServices.h"
#include "core/QxCoroutineExecuter.h"
#include "core/SyncValueSystem.h"
#include "engine/core/Time.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/system/PreferencesStore.h"
#include "net/FlashAsyncRequest.h"
#include "net/LoopbackPeer.h"
#include "net/NetConnectionEvents.h"
#include "net/NetManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::Bytes;
using testing::LoopbackPeer;

struct CountedConnects : NetConnectionEvents {
    void OnNetConneted() override { ++connected; }
    void OnNetDisconnected(int) override {}
    void OnNetMessage(FlashResponseBase&) override {}
    int connected = 0;
};

// The synchronised values talking to a raw server peer through the real
// network manager: the request's bytes and the reply's effect.
class SyncValueRequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Time::Reset();
        store = engine::PreferencesStore::Open(dir.path() / "prefs.sqlite");
        ClientPrefs::Attach(store.get(), &vault);
        SyncValueSystem::Reset();
        SyncValueServices services;
        services.send = &SyncValueRequest::Create;
        services.serverUtcTicks = [] { return std::int64_t{1'600'000'000} * 10'000'000; };
        services.markReceived = [this] { ++received; };
        services.autoEquipHeroes = [] {};
        SyncValueSystem::SetServices(services);
        // Heroes 1 and 2 are on the hero list: only their loadouts are stored.
        ClientPrefsServices prefs = ClientPrefs::Services();
        prefs.heroIds = [] { return std::vector<int>{1, 2}; };
        ClientPrefs::SetServices(std::move(prefs));
        manager.SetEvents(&events);
    }
    void TearDown() override
    {
        SyncValueSystem::SetServices({});
        ClientPrefsServices prefs = ClientPrefs::Services();
        prefs.heroIds = nullptr;
        ClientPrefs::SetServices(std::move(prefs));
        SyncValueSystem::Reset();
        ClientPrefs::Attach(nullptr, nullptr);
    }

    void Connect()
    {
        manager.Connect("127.0.0.1", peer.Port());
        manager.Update();
        peer.Accept();
        peer.SendKey({0x3C, 0x81});
        ASSERT_TRUE(RunUntil([&] { return events.connected == 1; }));
        manager.ProcessReceive();
    }
    // One frame: the values' task, then the connection.
    bool RunUntil(const std::function<bool()>& condition)
    {
        return testing::RunFramesUntil(
            [&] {
                executor.Update();
                manager.Update();
            },
            condition);
    }
    void StartExchange() { executor + RoutinePtr(SyncValueSystem::SendSyncDataToServer()); }

    testing_support::TempDir dir;
    std::unique_ptr<engine::PreferencesStore> store;
    engine::MemoryCredentialStore vault;
    CountedConnects events;
    NetManager manager;
    LoopbackPeer peer;
    QxCoroutineExecuter executor;
    int received = 0;
};

TEST_F(SyncValueRequestTest, TheChangedValuesGoOutAsRequest91AndTheReplysValuesAreStored)
{
    Connect();
    SyncValueSystem::SetSyncString(3, "\xC3\xA9" "1");
    const std::uint8_t blob[] = {0x01, 0x02, 0x03};
    SyncValueSystem::SetHeroEquip(1, blob, 3);
    StartExchange();
    ASSERT_TRUE(RunUntil([&] { return peer.Available() > 0; }));

    const Bytes request = peer.ReceiveRequest();
    const Bytes expected{
        0x5B, 0x80, 0x01, 0x80,              // command 91 | 0x8000, request id 0x8001
        0x02, 0x00,                          // two entries
        0x03, 0x00, 0x00, 0x00, 0x03, 0x00,  // index 3, three bytes of UTF-8
        0xC3, 0xA9, 0x31,
        0x01, 0x01, 0x00, 0x00, 0x03, 0x00,  // index 257 (hero 1), the blob as stored
        0x01, 0x02, 0x03,
    };
    EXPECT_EQ(request, expected);
    EXPECT_FALSE(SyncValueSystem::DirtyBits().isEmpty()) << "nothing is cleared before the reply";

    peer.SendCiphered({
        0x01, 0x80,                          // reply id
        0x02, 0x00,                          // two entries
        0x05, 0x00, 0x00, 0x00, 0x02, 0x00,  // text value 5
        0x6F, 0x6B,
        0x02, 0x01, 0x00, 0x00, 0x01, 0x00,  // hero 2's equipment
        0xEE,
    });
    ASSERT_TRUE(RunUntil([&] { return executor.isIdle(); }));
    EXPECT_EQ(SyncValueSystem::GetSyncString(5), "ok");
    EXPECT_EQ(SyncValueSystem::GetHeroEquip(2), Bytes{0xEE});
    EXPECT_TRUE(SyncValueSystem::DirtyBits().isEmpty());
    EXPECT_EQ(SyncValueSystem::LastExchangeTicks(), std::int64_t{1'600'000'000} * 10'000'000);
    EXPECT_EQ(received, 1);
    EXPECT_FALSE(manager.IsBlocking());
}

TEST_F(SyncValueRequestTest, ALostConnectionEndsTheExchangeWithTheValuesStillMarked)
{
    Connect();
    SyncValueSystem::SetSyncString(7, "kept");
    StartExchange();
    ASSERT_TRUE(RunUntil([&] { return manager.IsBlocking(); }));
    manager.Disconnect(true);
    ASSERT_TRUE(RunUntil([&] { return executor.isIdle(); }));
    EXPECT_TRUE(SyncValueSystem::DirtyBits().GetBit(7));
    EXPECT_EQ(received, 0);
}

TEST_F(SyncValueRequestTest, TheReplyBodyIsWhatFollowsTheReplyId)
{
    const Bytes body{0x00, 0x00};
    SyncValueRequest request(body);
    EXPECT_EQ(Bytes(request.Request()->GetBuffer().begin(), request.Request()->GetBuffer().end()),
              (Bytes{0x5B, 0x80, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(request.Step()) << "handed in and waiting";
    EXPECT_FALSE(request.Reply());

    request.Request()->SetResponse(std::make_shared<FlashAsyncResponse>(Bytes{0x01, 0x80, 0x00, 0x00}));
    EXPECT_FALSE(request.Step());
    ASSERT_TRUE(request.Reply());
    EXPECT_EQ(*request.Reply(), (Bytes{0x00, 0x00}));
    EXPECT_FALSE(request.Step()) << "an ended request stays ended";
}

TEST_F(SyncValueRequestTest, ACancelledRequestHasNoReply)
{
    SyncValueRequest request(Bytes{0x00, 0x00});
    EXPECT_TRUE(request.Step());
    manager.CancelAsync(request.Request());
    EXPECT_FALSE(request.Step());
    EXPECT_FALSE(request.Reply());
}

} // namespace
} // namespace game
