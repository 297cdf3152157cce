// The platform editions' messages: the messenger edition's invitation count
// and the game hall's VIP state.
#include "net/receiver/ReceiverFixture.h"

#include "player/platform/ManagerOrvoGame.h"
#include "player/platform/ManagerWyGame.h"
#include "player/platform/PlatformServices.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Message;

class RecordingAttribution final : public IPlatformAttribution {
public:
    void Track(const AttributionEvent& event) override { names.push_back(event.name); }
    std::vector<std::string> names;
};

class ReceiverPlatformTest : public testing::ReceiverTest {
protected:
    ReceiverPlatformTest()
    {
        PlatformServices::InstallAttribution(attribution);
        ManagerOrvoGame::Instance().nOrvoInviteCount(0);
        ManagerWyGame::Instance() = ManagerWyGame{};
    }
    ~ReceiverPlatformTest() override
    {
        PlatformServices::InstallAttribution(nullptr);
        ManagerOrvoGame::Instance().nOrvoInviteCount(0);
        ManagerWyGame::Instance() = ManagerWyGame{};
    }

    std::shared_ptr<RecordingAttribution> attribution = std::make_shared<RecordingAttribution>();
};

TEST_F(ReceiverPlatformTest, TheTenthInvitationReportsTheInviteEventOnce)
{
    Send(Message(36).records(1).record(1).i32(9));
    EXPECT_TRUE(attribution->names.empty());
    SendFixture("036_orvo_game.hex");
    EXPECT_EQ(ManagerOrvoGame::Instance().nOrvoInviteCount(), 10);
    SendFixture("036_orvo_game.hex");
    EXPECT_EQ(attribution->names, std::vector<std::string>{"invite"}) << "a count that stays 10 reports nothing more";
    Send(Message(36).records(1).record(1).i32(11));
    EXPECT_EQ(attribution->names.size(), 1u);
}

TEST_F(ReceiverPlatformTest, TheHallVipFlagsAreSetByAnyByteButZero)
{
    SendFixture("112_wy_game.hex");
    EXPECT_EQ(ManagerWyGame::Instance().HallVipLevel, 3);
    EXPECT_FALSE(ManagerWyGame::Instance().IsYearVip);
    EXPECT_TRUE(ManagerWyGame::Instance().IsSuperVip);
    Send(Message(112).records(1).record(2));
    EXPECT_EQ(ManagerWyGame::Instance().HallVipLevel, 3) << "other keys carry nothing";
}

} // namespace
} // namespace game
