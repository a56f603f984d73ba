#pragma once

#include <string>

namespace meta {

// What collecting a quest pays: an inventory key (a currency or an item), an amount and the
// sprite the screens show for it.
class IReward {
public:
    virtual ~IReward() = default;
    virtual const std::string& Id() const = 0;
    virtual int Value() const = 0;
    virtual const std::string& Image() const = 0;
};

} // namespace meta
