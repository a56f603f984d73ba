#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// The project's sorting layers: named bands drawn one after another, each canvas's sorting order
// counting only within its band. "Default" always exists and is first unless the project places
// it. The project lists its layers, in draw order, as a JSON array of names in the packed resource
// "ProjectSettings/SortingLayers", read on first use. Main thread only.
class SortingLayer {
public:
    static constexpr std::string_view kDefault = "Default";

    static const std::vector<std::string>& Layers();
    static bool Exists(std::string_view name);
    // The layer's place in the draw order; an unknown name draws as "Default".
    static int ValueOf(std::string_view name);

    // Replaces the project's list (tests, tools); "Default" is added first when missing.
    static void SetLayers(std::vector<std::string> names);
    // Forgets the list, so the next use reads the project's again (tests).
    static void Reset();
};

} // namespace engine::ui
