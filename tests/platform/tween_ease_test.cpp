// Easing curves, key-frame curves and smooth paths.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Path.h"

using namespace engine;

TEST(TweenEase, EveryCurveAtStartMiddleAndEnd) {
    struct Row {
        const char* name;
        float middle;
    };
    // Values at t = 0.5 of the standard curves.
    const Row rows[] = {
        {"Linear", 0.5f},
        {"InSine", 0.2928932f},   {"OutSine", 0.7071068f},   {"InOutSine", 0.5f},
        {"InQuad", 0.25f},        {"OutQuad", 0.75f},        {"InOutQuad", 0.5f},
        {"InCubic", 0.125f},      {"OutCubic", 0.875f},      {"InOutCubic", 0.5f},
        {"InQuart", 0.0625f},     {"OutQuart", 0.9375f},     {"InOutQuart", 0.5f},
        {"InQuint", 0.03125f},    {"OutQuint", 0.96875f},    {"InOutQuint", 0.5f},
        {"InExpo", 0.03125f},     {"OutExpo", 0.96875f},     {"InOutExpo", 0.5f},
        {"InCirc", 0.1339746f},   {"OutCirc", 0.8660254f},   {"InOutCirc", 0.5f},
        {"InBack", -0.0876975f},  {"OutBack", 1.0876975f},   {"InOutBack", 0.5f},
        {"InElastic", -0.015625f}, {"OutElastic", 1.015625f}, {"InOutElastic", 0.5f},
        {"InBounce", 0.234375f},  {"OutBounce", 0.765625f},  {"InOutBounce", 0.5f},
    };
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(kEaseCount));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto ease = ParseEase(row.name);
        ASSERT_TRUE(ease.has_value());
        EXPECT_EQ(EaseName(*ease), row.name);
        EXPECT_EQ(EaseValue(*ease, 0.0f), 0.0f);
        EXPECT_NEAR(EaseValue(*ease, 0.5f), row.middle, 2e-6f);
        EXPECT_EQ(EaseValue(*ease, 1.0f), 1.0f);
        // Outside [0, 1] the ends hold.
        EXPECT_EQ(EaseValue(*ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(*ease, 2.0f), 1.0f);
    }
    EXPECT_FALSE(ParseEase("outquad").has_value());
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(TweenEase, KeyframeCurvePassesThroughItsKeysAndHoldsItsEnds) {
    AnimationCurve line;
    line.AddKey(0.0f, 0.0f);
    line.AddKey(1.0f, 1.0f);
    EXPECT_NEAR(line.Evaluate(0.25f), 0.25f, 1e-6f);  // two smooth keys make a straight line
    EXPECT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(line.Evaluate(3.0f), 1.0f);

    AnimationCurve bump;  // keys added out of order
    bump.AddKey(1.0f, 0.0f);
    bump.AddKey(0.0f, 0.0f);
    bump.AddKey(0.5f, 1.0f);
    EXPECT_EQ(bump.length(), 3);
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 1.0f);
    EXPECT_GT(bump.Evaluate(0.25f), 0.0f);
    EXPECT_LT(bump.Evaluate(0.25f), 1.0f);
    EXPECT_NEAR(bump.Evaluate(0.25f), bump.Evaluate(0.75f), 1e-6f);  // symmetric keys, symmetric curve

    // A key at an existing time replaces it; explicit tangents are kept.
    AnimationCurve flat{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    EXPECT_NEAR(flat.Evaluate(0.5f), 0.5f, 1e-6f);  // smooth-step shape, symmetric about the middle
    EXPECT_LT(flat.Evaluate(0.1f), 0.1f);
    flat.AddKey(Keyframe{1.0f, 2.0f, 0.0f, 0.0f});
    EXPECT_EQ(flat.length(), 2);
    EXPECT_FLOAT_EQ(flat.Evaluate(1.0f), 2.0f);

    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_NEAR(AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 0.0f).Evaluate(0.5f), 0.75f, 1e-6f);
}

TEST(TweenPath, PointRunsThroughEveryPointAndSharesTheParameterPerStretch) {
    const std::vector<Vector3> pts{{0, 0, 0}, {2, 3, 0}, {5, 1, 0}, {6, 6, 1}};
    EXPECT_EQ(Path::Point(pts, 0.0f), pts[0]);
    EXPECT_EQ(Path::Point(pts, 1.0f), pts[3]);
    EXPECT_EQ(Path::Point(pts, -2.0f), pts[0]);
    EXPECT_EQ(Path::Point(pts, 5.0f), pts[3]);
    for (int i = 1; i <= 2; ++i) {
        const Vector3 p = Path::Point(pts, static_cast<float>(i) / 3.0f);
        EXPECT_NEAR(p.x, pts[static_cast<std::size_t>(i)].x, 1e-5f);
        EXPECT_NEAR(p.y, pts[static_cast<std::size_t>(i)].y, 1e-5f);
        EXPECT_NEAR(p.z, pts[static_cast<std::size_t>(i)].z, 1e-5f);
    }
    // Evenly spaced points on a line: the curve is the line, walked at an even pace.
    const std::vector<Vector3> line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    EXPECT_NEAR(Path::Point(line, 0.5f).x, 1.5f, 1e-5f);
    EXPECT_NEAR(Path::Point(line, 0.1f).x, 0.3f, 1e-5f);
    EXPECT_NEAR(Path::Length(line), 3.0f, 1e-4f);

    // Degenerate inputs.
    EXPECT_EQ(Path::Point(std::vector<Vector3>{}, 0.5f), Vector3::zero());
    EXPECT_EQ(Path::Point(std::vector<Vector3>{{1, 2, 3}}, 0.5f), Vector3(1, 2, 3));
    EXPECT_EQ(Path::Length(std::vector<Vector3>{{1, 2, 3}}), 0.0f);
    EXPECT_NEAR(Path::Length(std::vector<Vector3>{{0, 0, -5}, {0, 0, 5}}), 10.0f, 1e-4f);
}

TEST(TweenPath, CurvedAndClosedPaths) {
    // A bend is longer than its chords and shorter than a generous detour.
    const std::vector<Vector3> bend{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    const float chords = 2.0f * std::sqrt(2.0f);
    EXPECT_GT(Path::Length(bend), chords);
    EXPECT_LT(Path::Length(bend), chords * 1.2f);

    // A closed loop (last point = first) runs smoothly through its start: just before the
    // end and just after the start the curve heads the same way, along the diagonal from
    // the last corner to the first.
    const std::vector<Vector3> loop{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
    const Vector3 before = Path::Point(loop, 0.999f);
    const Vector3 after = Path::Point(loop, 0.001f);
    EXPECT_LT(before.x, 0.0f);
    EXPECT_GT(before.y, 0.0f);
    EXPECT_GT(after.x, 0.0f);
    EXPECT_LT(after.y, 0.0f);
    const Vector3 heading = (after - before).normalized();
    EXPECT_NEAR(heading.x, 0.7071068f, 1e-3f);
    EXPECT_NEAR(heading.y, -0.7071068f, 1e-3f);
    const Vector3 viaCorner = Path::Point(loop, 0.5f);
    EXPECT_NEAR(viaCorner.x, 1.0f, 1e-5f);
    EXPECT_NEAR(viaCorner.y, 1.0f, 1e-5f);
}
