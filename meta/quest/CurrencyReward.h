#pragma once

#include "meta/quest/BaseReward.h"

namespace meta {

// The one reward kind ("Currency"): an inventory key and an amount.
class CurrencyReward : public BaseReward {};

} // namespace meta
