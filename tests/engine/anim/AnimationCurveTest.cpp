/*
 * Checks curve and gradient evaluation against values worked out by hand. The curve tests cover
 * interpolation between keys, stepped keys, times outside the key range and replacing a key,
 * mostly as tables of CurveCase rows whose label is printed on failure. The gradient tests cover
 * blended and fixed colours, with alpha keyed apart from colour.
 */
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

struct CurveCase {
    const char* what;
    float time;
    float expected;
};

TEST(AnimationCurveTest, HermiteWithFlatTangentsPassesThroughTheKeysAndEasesBetweenThem) {
    // The bend of an effect line: up in the middle, flat at both ends.
    const AnimationCurve bend{Keyframe(0, 0), Keyframe(0.5f, 1), Keyframe(1, 0)};
    // Flat tangents reduce the Hermite form to 3s^2 - 2s^3, with s the position between two keys.
    // Time 0.2 is s = 0.4 of the first half: 0.48 - 0.128 = 0.352. Times outside the keys take the
    // nearest end value.
    const CurveCase cases[] = {
        {"first key", 0.0f, 0.0f},     {"a fifth of the way", 0.2f, 0.352f}, {"two fifths", 0.4f, 0.896f},
        {"middle key", 0.5f, 1.0f},    {"three fifths", 0.6f, 0.896f},       {"four fifths", 0.8f, 0.352f},
        {"last key", 1.0f, 0.0f},      {"before the keys", -3.0f, 0.0f},      {"after the keys", 7.0f, 0.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(bend.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurveTest, AnInfiniteTangentHoldsTheKeyValueUpToTheNextKey) {
    const float inf = Keyframe::Infinity();
    const AnimationCurve step{Keyframe(0, 1, inf, inf), Keyframe(0.5f, 0, inf, inf), Keyframe(1, 1, inf, inf)};
    // The sample at 0.499 guards against any blending: the value must still be 1 just before it
    // drops to 0 at the key.
    const CurveCase cases[] = {
        {"at the first key", 0.0f, 1.0f}, {"just before the second", 0.499f, 1.0f}, {"at the second", 0.5f, 0.0f},
        {"between second and third", 0.75f, 0.0f}, {"at the last", 1.0f, 1.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(step.Evaluate(c.time), c.expected) << c.what;
}

TEST(AnimationCurveTest, RepeatWrapStartsTheCurveOverOnBothSides) {
    AnimationCurve wave{Keyframe(0, -1), Keyframe(0.5f, 1), Keyframe(1, -1)};
    wave.SetPreWrapMode(engine::WrapMode::Repeat);
    wave.SetPostWrapMode(engine::WrapMode::Repeat);
    // Whole periods are removed first, also for negative times: 2.25 becomes 0.25, and -0.25
    // becomes 0.75. Both lie midway between a -1 key and a 1 key, hence 0.
    const CurveCase cases[] = {
        {"one period on", 1.5f, 1.0f}, {"two periods on, quarter", 2.25f, 0.0f},
        {"a period back", -0.5f, 1.0f}, {"a quarter back", -0.25f, 0.0f}, {"inside", 0.25f, 0.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(wave.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurveTest, LinearTangentsGiveAStraightLineAndEmptyCurvesGiveZero) {
    const auto line = AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_NEAR(line.Evaluate(0.25f), 0.25f, 1e-6f);
    EXPECT_NEAR(line.Evaluate(0.7f), 0.7f, 1e-6f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    // A single key gives its value at any time, here 12 seconds before the key.
    EXPECT_EQ(AnimationCurve{Keyframe(2, 5)}.Evaluate(-10.0f), 5.0f);
    EXPECT_EQ(line.Evaluate(std::nanf("")), 0.0f) << "a NaN time must not poison the value";
}

TEST(AnimationCurveTest, AKeyAtAnExistingTimeReplacesIt) {
    AnimationCurve curve{Keyframe(0, 0), Keyframe(1, 1)};
    curve.AddKey(Keyframe(1, 3));
    // The length stays 2: appending a second key at time 1 would leave a zero-length segment.
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 3);
}

TEST(GradientTest, BlendsColourAndAlphaKeysSeparately) {
    // The alpha keys end at 0.5 while the colours run to 1, so at 0.25 alpha is already half gone,
    // and at 0.5 it is 0 while the colour is only halfway.
    const engine::Gradient gradient({{engine::Color(1, 0, 0), 0.0f}, {engine::Color(0, 0, 1), 1.0f}},
                                    {{1.0f, 0.0f}, {0.0f, 0.5f}});
    const auto middle = gradient.Evaluate(0.5f);
    EXPECT_NEAR(middle.r, 0.5f, 1e-6f);
    EXPECT_NEAR(middle.b, 0.5f, 1e-6f);
    EXPECT_NEAR(middle.a, 0.0f, 1e-6f);
    EXPECT_NEAR(gradient.Evaluate(0.25f).a, 0.5f, 1e-6f);
    EXPECT_EQ(gradient.Evaluate(2.0f).b, 1.0f);
    EXPECT_EQ(engine::Gradient().Evaluate(0.3f), engine::Color::White());
}

TEST(GradientTest, FixedModeHoldsTheNextKeysColour) {
    const engine::Gradient gradient({{engine::Color(1, 0, 0), 0.3f}, {engine::Color(0, 1, 0), 0.6f}}, {},
                                    engine::Gradient::Mode::Fixed);
    // 0.1 comes before the key at 0.3 and takes its red; 0.4 lies between the keys and takes green
    // from 0.6, not red from 0.3.
    EXPECT_EQ(gradient.Evaluate(0.1f).r, 1.0f);
    EXPECT_EQ(gradient.Evaluate(0.4f).g, 1.0f);
}

} // namespace
