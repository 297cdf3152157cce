// The bubble placement and the connection bars as plain rules.

#include "ui/battle/hud/HudChat.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace HudChat;

TEST(HudChatTest, TheBubbleGoesWhereTheUnitsPlaceLeavesRoom)
{
    struct Case {
        int a, b;
        float w, h;
        BubbleSide side;
    };
    // The limits are strict. At a = 4 a width of 200 goes left, but 120 still goes right; at b = 6
    // a height of 300 is level, but 260 is still raised.
    for (const Case& c : {Case{4, 6, 200, 300, BubbleSide::LeftLevel}, Case{0, 0, 200, 100, BubbleSide::RightRaised},
                          Case{4, 0, 200, 100, BubbleSide::LeftRaised}, Case{0, 6, 200, 300, BubbleSide::RightLevel},
                          // Exactly the room to the side or upwards: right, raised.
                          Case{4, 6, 120, 300, BubbleSide::RightRaised},
                          Case{0, 6, 200, 260, BubbleSide::RightRaised}}) {
        SCOPED_TRACE(testing::Message() << c.a << "," << c.b << " " << c.w << "x" << c.h);
        EXPECT_EQ(Place(c.a, c.b, 1, c.w, c.h).side, c.side);
    }
    const BubbleLayout left = Place(4, 6, 1, 200, 300);
    EXPECT_EQ(left.left, -230);
    EXPECT_EQ(left.bottom, 0);
    // On the left the frame is mirrored on both axes, and the text is anchored by its top right
    // corner.
    EXPECT_EQ(left.frameScale, glm::vec2(-1.0f, -1.0f));
    EXPECT_EQ(left.textPivot, engine::UIPivot::TopRight);
    const BubbleLayout raised = Place(0, 0, 2, 200, 100);
    EXPECT_EQ(raised.left, 460) << "a 2 x 2 unit's bubble stands further off";
    EXPECT_EQ(raised.bottom, 520);
}

TEST(HudChatTest, TheBarsFollowTheEchoTimeWithHalvesToEven)
{
    EXPECT_FLOAT_EQ(PingPercent(150), 0.95f);
    // 150 ms gives 0.95, and 0.95 * 5 = 4.75 rounds to 5, limited to the five bars there are.
    EXPECT_EQ(WhiteBars(PingPercent(150), 5), 5);
    EXPECT_FLOAT_EQ(PingPercent(1500), 0.5f);
    // 0.5 * 5 = 2.5 rounds to the even 2, which lights bars 0, 1 and 2; rounding halves up would
    // light a fourth.
    EXPECT_EQ(WhiteBars(PingPercent(1500), 5), 3) << "bars 0 to 2";
    EXPECT_EQ(WhiteBars(PingPercent(3000), 5), 1) << "bar 0 alone";
    // Echo times beyond 3000 ms change nothing more: bar 0 stays white.
    EXPECT_EQ(WhiteBars(PingPercent(9000), 5), 1);
    EXPECT_EQ(WhiteBars(PingPercent(0), 5), 5);
}

} // namespace
} // namespace game
