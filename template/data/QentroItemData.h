#pragma once

#include "template/tables/UnlockType.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <memory>
#include <string>

namespace game_template {

struct QentroShopRecord;
struct QentroItemRecord;

// One item of the player's inventory, kept in QentroInventoryData.IDToItemData under its Id. The
// two table rows are memory only: the inventory controller attaches them after the tables load.
class QentroItemData {
public:
    enum class Status { Owned = 0, Unlocked = 1, InProgress = 2, Locked = 3 };

    // The ways an item can be obtained: a flag set, stored as its number.
    using UnlockType = game_template::UnlockType;

    // Compares as the default ordering: a missing record first, then by CurrentStatus (Owned
    // first), RemainingAdsProgress ascending and Id in ordinal order; one object equals itself.
    class Comparer {
    public:
        int Compare(const std::shared_ptr<QentroItemData>& x, const std::shared_ptr<QentroItemData>& y) const;
        bool operator()(const std::shared_ptr<QentroItemData>& x, const std::shared_ptr<QentroItemData>& y) const {
            return Compare(x, y) < 0;
        }
    };
    // The one comparer of the process.
    static const Comparer& DefaultComparer();

    QentroItemData() = default;
    // RemainingAdsProgress starts at the shop row's Price when the row has the Ads bit, else at 0.
    QentroItemData(std::string id, std::shared_ptr<const QentroShopRecord> shopRecord,
                   std::shared_ptr<const QentroItemRecord> itemRecord, Status status);

    std::string Id;
    Status CurrentStatus = Status::Locked;
    int RemainingAdsProgress = 0;
    // Memory only: copies of the item's rows, attached from the tables (none until then).
    std::shared_ptr<const QentroShopRecord> ShopBlueprintRecord;
    std::shared_ptr<const QentroItemRecord> ItemBlueprintRecord;

    BOOST_DESCRIBE_NESTED_ENUM(Status, Owned, Unlocked, InProgress, Locked)
    BOOST_DESCRIBE_CLASS(QentroItemData, (), (Id, CurrentStatus, RemainingAdsProgress), (), ())
};

} // namespace game_template
