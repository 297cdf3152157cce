/*
 * Compares the easing function with tabulated points for each kind, then probes its parameters and
 * its edges. A shared helper evaluates a row at three times over a duration of one, so time equals
 * progress there. Further tests cover durations other than one, repeated flashes, the two ends of
 * the curves, unknown kinds and durations that are zero or negative.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using engine::Ease;

// One row of a table: the kind's number and the three values that ExpectCurve compares in the same
// order as its points.
struct Expected {
    int kind;
    std::array<float, 3> at;  // at 0.25, 0.5 and 0.75
};

// Leaves room for float rounding. The tables give about seven digits, and neighbouring floats just
// above 1 lie about 1.2e-7 apart.
constexpr float Tolerance = 2e-6f;

// One argument serves as overshoot for the back curves and as amplitude for the elastic ones; for
// the flashes it is the number of runs.
void ExpectCurve(const Expected& expected, float overshootOrAmplitude, float period) {
    const float points[] = {0.25f, 0.5f, 0.75f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Ease::Evaluate(expected.kind, points[i], 1.0f, overshootOrAmplitude, period), expected.at[i],
                    Tolerance)
            << "kind " << expected.kind << " at " << points[i];
    }
}

// Worked out from the textbook curves (Penner's equations), overshoot and
// amplitude 1.70158, the default periods, one flash.
TEST(EaseTest, EveryKindFollowsItsCurveWithTheCustomaryParameters) {
    // Rows can be checked by hand: kind 5 is the square, 0.25 * 0.25 = 0.0625, and kind 6 mirrors
    // it, 1 - 0.75 * 0.75 = 0.4375. Kind 26 at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) =
    // -0.0876975.
    const Expected table[] = {
        {0, {0.4375f, 0.75f, 0.9375f}},  // unset: out-quadratic
        {1, {0.25f, 0.5f, 0.75f}},
        {2, {0.07612047f, 0.2928932f, 0.6173166f}},
        {3, {0.3826834f, 0.7071068f, 0.9238795f}},
        {4, {0.1464466f, 0.5f, 0.8535534f}},
        {5, {0.0625f, 0.25f, 0.5625f}},
        {6, {0.4375f, 0.75f, 0.9375f}},
        {7, {0.125f, 0.5f, 0.875f}},
        {8, {0.015625f, 0.125f, 0.421875f}},
        {9, {0.578125f, 0.875f, 0.984375f}},
        {10, {0.0625f, 0.5f, 0.9375f}},
        {11, {0.00390625f, 0.0625f, 0.3164062f}},
        {12, {0.6835938f, 0.9375f, 0.9960938f}},
        {13, {0.03125f, 0.5f, 0.96875f}},
        {14, {0.0009765625f, 0.03125f, 0.2373047f}},
        {15, {0.7626953f, 0.96875f, 0.9990234f}},
        {16, {0.015625f, 0.5f, 0.984375f}},
        {17, {0.005524272f, 0.03125f, 0.1767767f}},
        {18, {0.8232233f, 0.96875f, 0.9944757f}},
        {19, {0.015625f, 0.5f, 0.984375f}},
        {20, {0.03175416f, 0.1339746f, 0.3385622f}},
        {21, {0.6614378f, 0.8660254f, 0.9682458f}},
        {22, {0.0669873f, 0.5f, 0.9330127f}},
        {23, {-0.005524272f, -0.05288374f, -0.1223789f}},
        {24, {0.7008444f, 0.9783663f, 1.005524f}},
        {25, {0.02579667f, 0.5f, 1.001858f}},
        {26, {-0.06413656f, -0.0876975f, 0.1825903f}},
        {27, {0.8174097f, 1.087697f, 1.064137f}},
        {28, {-0.09968184f, 0.5f, 1.099682f}},
        {29, {0.02734375f, 0.234375f, 0.5273438f}},
        {30, {0.4726562f, 0.765625f, 0.9726562f}},
        {31, {0.1171875f, 0.5f, 0.8828125f}},
        {32, {0.25f, 0.5f, 0.75f}},
        {33, {0.0625f, 0.25f, 0.5625f}},
        {34, {0.4375f, 0.75f, 0.9375f}},
        {35, {0.125f, 0.5f, 0.875f}},
        {36, {1.0f, 1.0f, 1.0f}},   // instant
        {37, {0.25f, 0.5f, 0.75f}},  // custom, without a curve
    };
    // Stops the build when a kind is added without a row. It compares counts alone, so the numbers
    // in the rows must still be written without gaps or repeats.
    static_assert(std::size(table) == Ease::KindCount);
    for (const Expected& expected : table) ExpectCurve(expected, Ease::DefaultOvershoot, 0.0f);
}

TEST(EaseTest, TheProgressFormUsesTheCustomaryParameters) {
    // The short form must give the figures of the table above: row 27 at 0.5 and row 24 at 0.25.
    EXPECT_NEAR(Ease::Evaluate(Ease::OutBack, 0.5f), 1.087697f, Tolerance);
    EXPECT_NEAR(Ease::Evaluate(Ease::OutElastic, 0.25f), 0.7008444f, Tolerance);
}

// The tweens of tasks evaluate with overshoot or amplitude 0 and period 1:
// back loses its overshoot, elastic swings once per second at amplitude 1.
TEST(EaseTest, TaskTweenParametersGiveTheirOwnCurves) {
    // Without overshoot the back curve is a plain cube, 0.25 * 0.25 * 0.25 = 0.015625. With period
    // 1 the out-elastic wave is zero at 0.25 and 0.75, giving exactly 1, and at its crest at 0.5,
    // giving 1 + 1/32.
    const Expected table[] = {
        {Ease::InBack, {0.015625f, 0.125f, 0.421875f}},
        {Ease::OutBack, {0.578125f, 0.875f, 0.984375f}},
        {Ease::InOutBack, {0.0625f, 0.5f, 0.9375f}},
        {Ease::InElastic, {0.0f, -0.03125f, 0.0f}},
        {Ease::OutElastic, {1.0f, 1.03125f, 1.0f}},
        {Ease::InOutElastic, {-0.015625f, 0.5f, 1.015625f}},
        {Ease::Flash, {0.25f, 0.5f, 0.75f}},
        {Ease::InFlash, {0.0625f, 0.25f, 0.5625f}},
        {Ease::OutFlash, {0.4375f, 0.75f, 0.9375f}},
        {Ease::InOutFlash, {0.125f, 0.5f, 0.875f}},
    };
    for (const Expected& expected : table) ExpectCurve(expected, 0.0f, 1.0f);
}

TEST(EaseTest, ElasticPeriodsAreSecondsSoTheCurveDependsOnTheDuration) {
    // The fading factor follows progress but the wave follows seconds. At 0.5 s of 2 the factor is
    // 2^-2.5 = 0.176777 and the wave is at its crest, so the result is 1.176777. At 1 s the factor
    // is 1/32 and the wave at its trough, giving 0.96875.
    EXPECT_NEAR(Ease::Evaluate(Ease::OutElastic, 0.5f, 2.0f, 0.0f, 1.0f), 1.176777f, Tolerance);
    EXPECT_NEAR(Ease::Evaluate(Ease::OutElastic, 1.0f, 2.0f, 0.0f, 1.0f), 0.96875f, Tolerance);
}

TEST(EaseTest, FlashesRunUpAndDownTheirNumberOfTimes) {
    EXPECT_NEAR(Ease::Evaluate(Ease::Flash, 0.25f, 1.0f, 2.0f, 0.0f), 0.5f, Tolerance);
    EXPECT_NEAR(Ease::Evaluate(Ease::Flash, 0.5f, 1.0f, 2.0f, 0.0f), 1.0f, Tolerance);
    EXPECT_NEAR(Ease::Evaluate(Ease::Flash, 0.75f, 1.0f, 2.0f, 0.0f), 0.5f, Tolerance);
    EXPECT_NEAR(Ease::Evaluate(Ease::Flash, 1.0f, 1.0f, 2.0f, 0.0f), 0.0f, Tolerance);
    // Three runs go up, down and up again. At 0.25 the first is three quarters done, and 0.75
    // squared is 0.5625; at 0.75 the third is a quarter done, and 0.25 squared is 0.0625. An odd
    // number ends at 1, an even one, as above, at 0.
    EXPECT_NEAR(Ease::Evaluate(Ease::InFlash, 0.25f, 1.0f, 3.0f, 0.0f), 0.5625f, Tolerance);
    EXPECT_NEAR(Ease::Evaluate(Ease::InFlash, 0.75f, 1.0f, 3.0f, 0.0f), 0.0625f, Tolerance);
    EXPECT_NEAR(Ease::Evaluate(Ease::InFlash, 1.0f, 1.0f, 3.0f, 0.0f), 1.0f, Tolerance);
}

TEST(EaseTest, EveryKindStartsAtZeroAndEndsAtOne) {
    for (int kind = 0; kind < Ease::KindCount; ++kind) {
        // This kind is already at its end at time 0, so it has no start at zero to check.
        if (kind != Ease::InternalZero) {
            EXPECT_NEAR(Ease::Evaluate(kind, 0.0f), 0.0f, Tolerance) << "kind " << kind;
        }
        EXPECT_NEAR(Ease::Evaluate(kind, 1.0f), 1.0f, Tolerance) << "kind " << kind;
        // Repeats the check with a duration of 3 and the parameters that task tweens use, as the
        // ends must not depend on either.
        EXPECT_NEAR(Ease::Evaluate(kind, 0.0f, 3.0f, 0.0f, 1.0f), kind == Ease::InternalZero ? 1.0f : 0.0f, Tolerance)
            << "kind " << kind;
        EXPECT_NEAR(Ease::Evaluate(kind, 3.0f, 3.0f, 0.0f, 1.0f), 1.0f, Tolerance) << "kind " << kind;
    }
}

TEST(EaseTest, UnknownKindsAndEmptyDurationsAreHandled) {
    // Numbers below and above the known range both fall back to the function of the unset kind.
    EXPECT_EQ(Ease::Get(-1), Ease::Get(Ease::Unset));
    EXPECT_EQ(Ease::Get(99), Ease::Get(Ease::Unset));
    // A duration of zero or less counts as finished, even at time 0, where dividing time by
    // duration would have no meaning.
    EXPECT_EQ(Ease::Evaluate(Ease::InQuad, 0.0f, 0.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Ease::Evaluate(Ease::InQuad, 1.0f, -2.0f, 0.0f, 1.0f), 1.0f);
}

} // namespace
