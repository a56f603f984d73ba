#pragma once

#include "engine/math/Vector2.h"

#include <boost/describe/class.hpp>

namespace engine {

// An axis-aligned rectangle: position of its minimum corner and its size. A negative size is kept
// as given (the minimum and maximum then swap in XMin/XMax).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return width < 0.0f ? x + width : x; }
    constexpr float XMax() const { return width < 0.0f ? x : x + width; }
    constexpr float YMin() const { return height < 0.0f ? y + height : y; }
    constexpr float YMax() const { return height < 0.0f ? y : y + height; }
    // Move one edge and keep the opposite one.
    void SetXMin(float value) {
        const float max = x + width;
        x = value;
        width = max - value;
    }
    void SetXMax(float value) { width = value - x; }
    void SetYMin(float value) {
        const float max = y + height;
        y = value;
        height = max - value;
    }
    void SetYMax(float value) { height = value - y; }

    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }

    // Inclusive of the minimum edges, exclusive of the maximum ones.
    constexpr bool Contains(const Vector2& point) const {
        return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
    }
    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};
BOOST_DESCRIBE_STRUCT(Rect, (), (x, y, width, height))

} // namespace engine
