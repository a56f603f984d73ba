#pragma once

#include "datatables/flow/IProgressPercent.h"

namespace datatables {

// The tables' parse step: how many of the registered tables have been read.
class ReadBlueprintProgressSignal : public IProgressPercent {
public:
    int MaxBlueprint = 0;
    int CurrentProgress = 0;

    // With no tables there is nothing left to read.
    float Percent() const override {
        return MaxBlueprint == 0 ? 1.0f : static_cast<float>(CurrentProgress) / static_cast<float>(MaxBlueprint);
    }
};

} // namespace datatables
