/*
 * Builds inventory items from their table rows and defines the order in which items sort.
 */
#include "template/data/QentroItemData.h"

#include "engine/types/RegisterType.h"
#include "foundation/userdata/UserDataTypes.h"
#include "template/tables/QentroItemBlueprint.h"
#include "template/tables/QentroShopBlueprint.h"

namespace game_template {

QentroItemData::QentroItemData(std::string id, std::shared_ptr<const QentroShopRecord> shopRecord,
                               std::shared_ptr<const QentroItemRecord> itemRecord, Status status)
    : Id(std::move(id)), CurrentStatus(status), ShopBlueprintRecord(std::move(shopRecord)),
      ItemBlueprintRecord(std::move(itemRecord)) {
    // Tests the member because the parameter was moved from and is now empty. With the Ads bit and
    // a Price of 3, three ads remain at the start.
    if (ShopBlueprintRecord != nullptr && HasFlag(ShopBlueprintRecord->UnlockType, UnlockType::Ads)) {
        RemainingAdsProgress = ShopBlueprintRecord->Price;
    }
}

int QentroItemData::Comparer::Compare(const std::shared_ptr<QentroItemData>& x,
                                      const std::shared_ptr<QentroItemData>& y) const {
    // Also settles the case of two nulls, so the checks below meet at most one.
    if (x == y) return 0;
    if (x == nullptr) return -1;
    if (y == nullptr) return 1;
    // Follows the enum's numbers, so renumbering Status changes the sort order. An Owned item
    // comes before a Locked one whatever their remaining ads.
    if (x->CurrentStatus != y->CurrentStatus) return x->CurrentStatus < y->CurrentStatus ? -1 : 1;
    if (x->RemainingAdsProgress != y->RemainingAdsProgress) return x->RemainingAdsProgress < y->RemainingAdsProgress ? -1 : 1;
    return x->Id.compare(y->Id) < 0 ? -1 : (x->Id == y->Id ? 0 : 1);
}

const QentroItemData::Comparer& QentroItemData::DefaultComparer() {
    static const Comparer comparer;
    return comparer;
}

} // namespace game_template
