/*
 * Draws x, y and z in that order, as a braced list evaluates left to right, so a point takes three
 * draws.
 */
#include "template/utilities/QentroExtension.h"

namespace game_template::QentroExtension {

engine::Vector3 RandomPointInBounds(const engine::Bounds& bounds) {
    auto& random = engine::Random::Shared();
    const engine::Vector3 min = bounds.Min();
    const engine::Vector3 max = bounds.Max();
    return {random.Range(min.x, max.x), random.Range(min.y, max.y), random.Range(min.z, max.z)};
}

} // namespace game_template::QentroExtension
