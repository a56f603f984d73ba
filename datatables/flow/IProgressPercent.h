#pragma once

namespace datatables {

// The progress of one loading step, a fraction from 0 to 1.
class IProgressPercent {
public:
    virtual ~IProgressPercent() = default;
    virtual float Percent() const = 0;
};

} // namespace datatables
