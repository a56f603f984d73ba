/*
 * Recognises circles in a held stroke by adding up the angle it turns around its own centroid.
 * Check is meant to run once per frame: a press starts an empty stroke, each held frame adds one
 * point, and the points gathered so far are tested anew. A completed circle empties the list, so
 * the next one is measured from its own points alone.
 */
#include "meta/cheat/CircleDrawCheatDetector.h"

#include "engine/runtime/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace meta {

namespace {

float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The unsigned angle in degrees between two vectors; 0 when either is (nearly) zero.
float Angle(engine::Vector2 from, engine::Vector2 to) {
    const float denominator = std::sqrt((from.x * from.x + from.y * from.y) * (to.x * to.x + to.y * to.y));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float cosine = std::clamp((from.x * to.x + from.y * to.y) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
}

} // namespace

bool CircleDrawCheatDetector::Check() {
    bool completed = false;
    if (engine::Input::GetPrimaryPointerDown()) {
        isDrawing = true;
        points.clear();
        circleCount = 0;
    }
    if (isDrawing && engine::Input::GetPrimaryPointer() && engine::Camera::Main() != nullptr) {
        const engine::Vector2 position = engine::Input::PrimaryPointerPosition();
        points.push_back({position.x / static_cast<float>(engine::Screen::Width()),
                          position.y / static_cast<float>(engine::Screen::Height())});
        if (points.size() > 3 && CheckCircleCompletion(points)) {
            ++circleCount;
            points.clear();
            // Ending the stroke here keeps a fourth circle in the same press from reporting again.
            if (circleCount >= 3) {
                isDrawing = false;
                completed = true;
            }
        }
    }
    if (engine::Input::GetPrimaryPointerUp()) isDrawing = false;
    return completed;
}

engine::Vector2 CircleDrawCheatDetector::GetCentroid(const std::vector<engine::Vector2>& points) {
    engine::Vector2 sum{0.0f, 0.0f};
    for (const auto& point : points) sum = sum + point;
    // An empty list divides by 1 and gives the origin.
    const float count = static_cast<float>(std::max<std::size_t>(points.size(), 1));
    return {sum.x / count, sum.y / count};
}

bool CircleDrawCheatDetector::CheckCircleCompletion(const std::vector<engine::Vector2>& points) {
    const std::size_t n = points.size();
    if (n < 3) return false;
    const engine::Vector2 centre = GetCentroid(points);
    const float firstRadius = Distance(centre, points.front());
    float swept = 0.0f;
    float deviation = 0.0f;
    for (std::size_t i = 1; i < n; ++i) {
        // The step from the last point back to the first is not counted. Six points spaced evenly
        // on a circle sweep 5 * 60 = 300 degrees and pass the 0.8 limit (0.83); four sweep 3 * 90
        // = 270 and fall short (0.75).
        swept += std::abs(Angle(points[i] - centre, points[i - 1] - centre));
        deviation += std::abs(Distance(centre, points[i]) - firstRadius);
    }
    return deviation < 5.0f * static_cast<float>(n) && swept / 360.0f > 0.8f && Distance(points.front(), points.back()) < 5.0f;
}

} // namespace meta
