/*
 * Fixes the conventions of the math types: angles in degrees, forward along +Z, up along +Y, and a
 * positive yaw that turns forward towards +X. Rotations are mostly judged by where they send known
 * vectors, since different quaternions or angles can stand for the same rotation. Much of the rest
 * covers degenerate input, such as zero vectors, equal ends or singular matrices, for which a
 * defined result is expected.
 */
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// Compares axis by axis, so the tolerance bounds each component and not the distance. A failure is
// recorded without ending the test.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Angles of 0 and 360 name the same rotation.
float AngleDistance(float a, float b) { return std::fabs(Mathf::DeltaAngle(a, b)); }

// Two axes are enough: once the images of forward and up are known, the third axis and so the
// whole rotation is fixed.
struct EulerCase {
    Vector3 euler;
    Vector3 forward; // where Forward() ends up
    Vector3 up;      // where Up() ends up
};

TEST(MathTests, EulerAnglesTurnAxesTheEngineWayAndReadBack) {
    // Tracing {90, 90, 90}: the roll leaves forward alone, the pitch sends it to (0, -1, 0) and
    // the yaw keeps it there. Up goes to (-1, 0, 0) by the roll, is untouched by the pitch and
    // ends at (0, 0, 1) by the yaw. Another order would give other vectors.
    const std::vector<EulerCase> cases = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},   // yaw right, clockwise seen from above
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},  // pitch down
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},  // roll to the left
        {{0, 270, 0}, {-1, 0, 0}, {0, 1, 0}},
        // Z first, then X, then Y: roll 90, pitch 90 down, yaw 90 right.
        {{90, 90, 90}, {0, -1, 0}, {0, 0, 1}},
        {{30, 45, 60}, {0.612372f, -0.5f, 0.612372f}, {-0.435596f, 0.433013f, 0.789149f}},
    };
    for (const auto& c : cases) {
        // The helper's checks report their own line, so the trace adds which angles were being
        // tested.
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        const Quaternion q = Quaternion::Euler(c.euler);
        ExpectNear(q * Vector3::Forward(), c.forward);
        ExpectNear(q * Vector3::Up(), c.up);
        const Vector3 back = q.EulerAngles();
        EXPECT_TRUE(Quaternion::Euler(back) == q);
        // At a pitch of 90 yaw and roll turn about the same line, and many angle triples give one
        // rotation. There only the rotation is compared, not the single angles.
        if (std::fabs(c.euler.x - 90.0f) > 0.1f) {
            EXPECT_LT(AngleDistance(back.x, c.euler.x), 1e-3f);
            EXPECT_LT(AngleDistance(back.y, c.euler.y), 1e-3f);
            EXPECT_LT(AngleDistance(back.z, c.euler.z), 1e-3f);
        }
        for (float angle : {back.x, back.y, back.z}) {
            EXPECT_GE(angle, 0.0f);
            EXPECT_LT(angle, 360.0f);
        }
    }
    // Negative input angles come back in 0..360.
    const Vector3 wrapped = Quaternion::Euler(-10, -20, -30).EulerAngles();
    ExpectNear(wrapped, {350, 340, 330}, 1e-3f);
}

TEST(MathTests, QuaternionOperations) {
    const Quaternion yaw90 = Quaternion::AngleAxis(90, Vector3::Up());
    const Quaternion pitch30 = Quaternion::AngleAxis(30, Vector3::Right());
    // a * b applies b first.
    ExpectNear((yaw90 * pitch30) * Vector3::Forward(), yaw90 * (pitch30 * Vector3::Forward()));
    ExpectNear((Quaternion::Inverse(yaw90) * yaw90) * Vector3(1, 2, 3), {1, 2, 3});
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), yaw90), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(yaw90, yaw90), 0.0f, 1e-6f);
    // Slerp halfway turns half the angle and takes the short way across the sign flip.
    const Quaternion half = Quaternion::Slerp(Quaternion::Identity(), yaw90, 0.5f);
    ExpectNear(half * Vector3::Forward(), {std::sqrt(0.5f), 0, std::sqrt(0.5f)});
    // A quaternion and its negative are the same rotation. Against the identity this one has a
    // negative dot product, so without a sign flip the blend would run the long way round.
    const Quaternion negated(-yaw90.x, -yaw90.y, -yaw90.z, -yaw90.w);
    ExpectNear(Quaternion::Slerp(Quaternion::Identity(), negated, 0.5f) * Vector3::Forward(),
               {std::sqrt(0.5f), 0, std::sqrt(0.5f)});
    // A factor of 2 is clamped to 1, so the result stops at the target.
    ExpectNear(Quaternion::Slerp(Quaternion::Identity(), yaw90, 2.0f) * Vector3::Forward(), {1, 0, 0});
    // The limit of 30 degrees is less than the 90 to go, so forward turns by exactly 30: (sin 30,
    // 0, cos 30).
    ExpectNear(Quaternion::RotateTowards(Quaternion::Identity(), yaw90, 30) * Vector3::Forward(),
               {0.5f, 0, std::sqrt(0.75f)});
    // LookRotation aims forward and keeps up in the plane of upwards.
    const Quaternion look = Quaternion::LookRotation({1, 0, 1}, Vector3::Up());
    ExpectNear(look * Vector3::Forward(), Vector3(1, 0, 1).Normalized());
    ExpectNear(look * Vector3::Up(), {0, 1, 0});
    // With forward parallel to upwards no plane is left to define up, so only the aim is checked.
    // A zero direction gives the identity.
    ExpectNear(Quaternion::LookRotation(Vector3::Up(), Vector3::Up()) * Vector3::Forward(), {0, 1, 0});
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::Zero()) == Quaternion::Identity());
    ExpectNear(Quaternion::FromToRotation({1, 0, 0}, {0, 0, -1}) * Vector3(1, 0, 0), {0, 0, -1});
    // Opposite vectors have a zero cross product and so no unique axis. Any half turn across them
    // would do, hence the test looks only at the end point.
    ExpectNear(Quaternion::FromToRotation({1, 0, 0}, {-1, 0, 0}) * Vector3(1, 0, 0), {-1, 0, 0});
    EXPECT_TRUE(Quaternion::AngleAxis(45, Vector3::Zero()) == Quaternion::Identity());
}

TEST(MathTests, MatrixTrsInverseAndProjections) {
    const Vector3 position(1, 2, 3);
    const Quaternion rotation = Quaternion::Euler(10, 20, 30);
    const Vector3 scale(2, 3, 4);
    const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 p(0.5f, -1, 2);
    // The order is scale, then rotation, then translation. MultiplyVector leaves the translation
    // out, as suits directions.
    ExpectNear(trs.MultiplyPoint3x4(p), position + rotation * Vector3::Scale(scale, p));
    ExpectNear(trs.MultiplyVector(p), rotation * Vector3::Scale(scale, p));
    ExpectNear(trs.Inverse().MultiplyPoint3x4(trs.MultiplyPoint3x4(p)), p);
    const Matrix4x4 identity = trs * trs.Inverse();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(identity(row, column), row == column ? 1.0f : 0.0f, 1e-5f);
        }
    }
    // A rotation has determinant 1 and translation adds nothing, so only the scales count: 2 * 3 *
    // 4 = 24.
    EXPECT_NEAR(trs.Determinant(), 24.0f, 1e-3f);
    // A zero scale on one axis cannot be undone; the answer is the zero matrix, which a caller can
    // test for.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());

    // Camera space looks down -Z: the near plane maps to clip z -1, the far plane to +1.
    const Matrix4x4 perspective = Matrix4x4::Perspective(90, 2, 1, 10);
    ExpectNear(perspective.MultiplyPoint({0, 0, -1}), {0, 0, -1});
    ExpectNear(perspective.MultiplyPoint({0, 0, -10}), {0, 0, 1});
    ExpectNear(perspective.MultiplyPoint({2, 1, -1}), {1, 1, -1}); // the corner of the near plane
    const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, 0, 10);
    ExpectNear(ortho.MultiplyPoint({4, -2, 0}), {1, -1, -1});
    ExpectNear(ortho.MultiplyPoint({0, 0, -10}), {0, 0, 1});
}

TEST(MathTests, MathfHelpers) {
    struct Case {
        const char* what;
        float actual;
        float expected;
    };
    // The results are computed while the table is built. Some by hand: PingPong(4, 3) passes 3 by
    // 1 and returns to 2; InverseLerp(20, 10, 12.5) is -7.5 / -10 = 0.75; SmoothStep at 0.25 is 3
    // * 0.0625 - 2 * 0.015625 = 0.15625. Equal ends in InverseLerp give 0 where a plain division
    // would divide by zero.
    const std::vector<Case> cases = {
        {"Clamp below", Mathf::Clamp(-1.0f, 0.0f, 2.0f), 0},
        {"Clamp01 above", Mathf::Clamp01(1.5f), 1},
        {"Lerp clamps t", Mathf::Lerp(10, 20, 1.5f), 20},
        {"LerpUnclamped", Mathf::LerpUnclamped(10, 20, 1.5f), 25},
        {"InverseLerp", Mathf::InverseLerp(10, 20, 12.5f), 0.25f},
        {"InverseLerp equal ends", Mathf::InverseLerp(5, 5, 7), 0},
        {"InverseLerp reversed", Mathf::InverseLerp(20, 10, 12.5f), 0.75f},
        {"MoveTowards short", Mathf::MoveTowards(0, 10, 3), 3},
        {"MoveTowards arrives", Mathf::MoveTowards(9, 10, 3), 10},
        {"MoveTowards down", Mathf::MoveTowards(0, -10, 3), -3},
        {"Repeat negative", Mathf::Repeat(-1, 3), 2},
        {"Repeat over", Mathf::Repeat(7.5f, 3), 1.5f},
        {"PingPong up", Mathf::PingPong(1, 3), 1},
        {"PingPong back", Mathf::PingPong(4, 3), 2},
        {"SmoothStep mid", Mathf::SmoothStep(0, 10, 0.5f), 5},
        {"SmoothStep quarter", Mathf::SmoothStep(0, 1, 0.25f), 0.15625f},
        {"DeltaAngle wraps", Mathf::DeltaAngle(350, 10), 20},
        {"DeltaAngle back", Mathf::DeltaAngle(10, 350), -20},
        {"Round to even", Mathf::Round(2.5f), 2},
        {"Sign of zero", Mathf::Sign(0), 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.what;
    }
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // The tolerance grows with the operands: a gap of 0.5 passes at a million, while 0.001 fails
    // at one.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    // Too large a float saturates at the int maximum; a plain cast of such a value is undefined in
    // C++.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), 2147483647);
    // Floors towards negative infinity, where a cast would truncate to 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
}

TEST(MathTests, VectorsRectsAndColors) {
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f)); // approximate, as positions are compared
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.001f));
    ExpectNear(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    // A vector this short has no dependable direction, so normalizing gives zero and not a
    // blown-up unit vector.
    EXPECT_EQ(Vector3(0, 0, 1e-7f).Normalized().SqrMagnitude(), 0.0f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1, 0}), 45.0f, 1e-4f);
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4), {4, 0, 0});
    // The length is 5, so clamping to 1 divides each component by 5.
    ExpectNear(Vector3::ClampMagnitude({3, 4, 0}, 1), {0.6f, 0.8f, 0});
    const Vector2 flat(Vector3(1, 2, 3));
    EXPECT_EQ(flat.x, 1.0f);
    EXPECT_EQ(flat.y, 2.0f);

    const Rect rect = Rect::MinMaxRect(0, 0, 10, 5);
    EXPECT_TRUE(rect.Contains({0, 0}));
    EXPECT_FALSE(rect.Contains({10, 2})); // the maximum edge is outside
    // This rectangle spans 9 to 14 and 4 to 9, sharing one unit square with the first. The next
    // one starts at x 10 and only touches the edge, which does not count.
    EXPECT_TRUE(rect.Overlaps(Rect(9, 4, 5, 5)));
    EXPECT_FALSE(rect.Overlaps(Rect(10, 0, 5, 5)));
    // Negative sizes extend backwards from the start: x runs from 10 to 0, so XMin is 0, and YMax
    // is the starting 5.
    const Rect flipped(10, 5, -10, -5);
    EXPECT_EQ(flipped.XMin(), 0.0f);
    EXPECT_EQ(flipped.YMax(), 5.0f);

    const Color mid = Color::Lerp(Color::Black(), Color::White(), 0.25f);
    EXPECT_EQ(mid, (Color{0.25f, 0.25f, 0.25f, 1.0f}));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3.0f), Color::White());
    // Colors multiply channel by channel, alpha included, and a scalar scales alpha too. Two
    // halves of opaque colors therefore add up to an alpha of 1 again.
    EXPECT_EQ(Color::Red() * (Color{0.5f, 0.5f, 0.5f, 0.5f}), (Color{0.5f, 0, 0, 0.5f}));
    EXPECT_EQ(Color::White() * 0.5f + Color::Black() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

} // namespace
} // namespace engine
