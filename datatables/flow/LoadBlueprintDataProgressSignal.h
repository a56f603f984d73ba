#pragma once

#include "datatables/flow/IProgressPercent.h"

namespace datatables {

// The tables' fetch step: 1 at once when the tables come from the packed resources.
class LoadBlueprintDataProgressSignal : public IProgressPercent {
public:
    LoadBlueprintDataProgressSignal() = default;
    explicit LoadBlueprintDataProgressSignal(float percent) : percent_(percent) {}

    float Percent() const override { return percent_; }
    void SetPercent(float percent) { percent_ = percent; }

private:
    float percent_ = 0.0f;
};

} // namespace datatables
