#pragma once

#include "datatables/conversion/EnumConverter.h"

#include <boost/describe/enum.hpp>

namespace game_template {

// The ways an item can be obtained, a flag set stored as its 32-bit number (the item record's
// UnlockType; value 1 is not used). A table cell may name several: "Ads,SoftCurrency" is 12.
enum class UnlockType : int {
    None = 0,
    IAP = 2,
    SoftCurrency = 4,
    Ads = 8,
    Progression = 16,
    Gift = 32,
    DailyReward = 64,
    LuckySpin = 128,
    StartedPack = 256,
    Shard = 512,
    All = -1,
    Default = 318, // IAP, SoftCurrency, Ads, Progression, Gift, StartedPack
};
BOOST_DESCRIBE_ENUM(UnlockType, None, IAP, SoftCurrency, Ads, Progression, Gift, DailyReward, LuckySpin, StartedPack,
                    Shard, All, Default)

constexpr UnlockType operator|(UnlockType a, UnlockType b) {
    return static_cast<UnlockType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr UnlockType operator&(UnlockType a, UnlockType b) {
    return static_cast<UnlockType>(static_cast<int>(a) & static_cast<int>(b));
}
// Every bit of flag is set in set (None is in every set).
constexpr bool HasFlag(UnlockType set, UnlockType flag) { return (set & flag) == flag; }

} // namespace game_template

template <>
struct datatables::IsFlagsEnum<game_template::UnlockType> : std::true_type {};
