#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

// The project's sorting layers, in drawing order: whatever their sorting orders, renderers on a
// later layer draw over those on an earlier one. "UI" is the layer the tutorial's highlight lifts
// its canvas onto.
class SortingLayer {
public:
    static constexpr std::string_view kDefault = "Default";
    static constexpr std::array<std::string_view, 2> kLayers{kDefault, "UI"};

    // The layer's place in the drawing order; a name that is no layer sorts as "Default", as a
    // renderer on a removed layer does.
    static constexpr int GetLayerValueFromName(std::string_view name) {
        for (std::size_t i = 0; i < kLayers.size(); ++i) {
            if (kLayers[i] == name) return static_cast<int>(i);
        }
        return 0;
    }
};

} // namespace engine
