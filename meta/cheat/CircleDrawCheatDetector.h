#pragma once

#include "engine/math/Vector2.h"
#include "meta/cheat/ICheatDetector.h"

#include <vector>

namespace meta {

// Three circles drawn in one stroke of the primary pointer. Points are screen fractions; a
// circle is a stroke that swept more than 288 degrees around its own centroid.
class CircleDrawCheatDetector final : public ICheatDetector {
public:
    bool Check() override;

    static bool CheckCircleCompletion(const std::vector<engine::Vector2>& points);
    static engine::Vector2 GetCentroid(const std::vector<engine::Vector2>& points);

private:
    std::vector<engine::Vector2> points;
    int circleCount = 0;
    bool isDrawing = false;
};

} // namespace meta
