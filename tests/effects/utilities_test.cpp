// The shared utilities: enumeration stepping, flag bits, Bezier points.
#include <gtest/gtest.h>

#include "effects/Bezier.h"
#include "effects/EnumFlagsHelper.h"
#include "effects/EnumUtil.h"
#include "effects/Extensions.h"
#include "storage/Enums.h"

using engine::Vector2;
using engine::Vector3;

namespace {

TEST(Extensions, StepsWrapAtBothEndsAndAnUnnamedValueStandsBeforeTheFirst) {
    EXPECT_EQ(Extensions::Next(ConveyerBeltDir::Left), ConveyerBeltDir::Top);
    EXPECT_EQ(Extensions::Next(ConveyerBeltDir::Bottom), ConveyerBeltDir::Left);
    EXPECT_EQ(Extensions::Before(ConveyerBeltDir::Left), ConveyerBeltDir::Bottom);
    EXPECT_EQ(Extensions::Before(ConveyerBeltDir::Top), ConveyerBeltDir::Left);
    // Nine names none of the four directions. Next then gives the first of them, Left, and Before
    // gives the last, Bottom.
    const auto stray = static_cast<ConveyerBeltDir>(9);
    EXPECT_EQ(Extensions::Next(stray), ConveyerBeltDir::Left);
    EXPECT_EQ(Extensions::Before(stray), ConveyerBeltDir::Bottom);
    EXPECT_EQ(EnumUtil::GetValues<ConveyerBeltDir>().size(), 4u);
}

enum class Flags : int { None = 0, A = 1, B = 2, C = 4 };

TEST(EnumFlagsHelper, SetAddsBitsAndIsSetTestsThem) {
    Flags f = Flags::C;
    // The first argument is changed in place: 4 | 2 gives 6. Unset below takes the 4 out again and
    // leaves 2, which is B alone.
    EnumFlagsHelper::Set(f, Flags::B);
    EXPECT_EQ(static_cast<int>(f), 6);
    EXPECT_FALSE(EnumFlagsHelper::IsSet(f, Flags::A));
    EXPECT_TRUE(EnumFlagsHelper::IsSet(f, Flags::B));
    EnumFlagsHelper::Unset(f, Flags::C);
    EXPECT_EQ(f, Flags::B);
}

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5);
    EXPECT_NEAR(a.y, b.y, 1e-5);
    EXPECT_NEAR(a.z, b.z, 1e-5);
}

TEST(Bezier, QuadraticAndCubicPoints) {
    const Vector3 s(0, 0, 0), c(2, 4, 0), e(4, 0, 1);
    ExpectNear(Bezier::Bezier2(s, c, e, 0.0f), s);
    ExpectNear(Bezier::Bezier2(s, c, e, 1.0f), e);
    // At t = 0.5 the weights (1-t)², 2t(1-t) and t² are 0.25, 0.5 and 0.25, so the point is (2, 2,
    // 0.25).
    ExpectNear(Bezier::Bezier2(s, c, e, 0.5f), s * 0.25f + c * 0.5f + e * 0.25f);
    const Vector2 p2 = Bezier::Bezier2(Vector2(0, 0), Vector2(2, 4), Vector2(4, 0), 0.5f);
    EXPECT_NEAR(p2.y, 2.0f, 1e-5);

    // The instance form takes its handles as offsets from the ends; both forms agree.
    const Vector3 st(1, 3, 0), et(5, 2, 0), end(6, 0, 0);
    // With these numbers the handles are (1, 3, 0) and (-1, 2, 0).
    Bezier b(s, st - s, et - end, end);
    for (float t : {0.0f, 0.3f, 0.5f, 1.0f}) ExpectNear(b.GetPointAtTime(t), Bezier::Bezier3(s, st, et, end, t));
    // At t = 1 the end point alone has weight, so the result must equal the new p3 whatever the
    // handles are.
    b.p3 = Vector3(8, 0, 0);  // a moved point is seen
    ExpectNear(b.GetPointAtTime(1.0f), Vector3(8, 0, 0));

    // Points of a default curve are all zero, so any t gives the origin.
    Bezier zero;
    ExpectNear(zero.GetPointAtTime(0.7f), Vector3());
}

}  // namespace
