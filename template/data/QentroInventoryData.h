#pragma once

#include "engine/collections/Dictionary.h"
#include "foundation/userdata/ILocalData.h"
#include "template/data/IQentroLocalData.h"
#include "template/data/QentroCurrencyData.h"
#include "template/data/QentroItemData.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace game_template {

// The player's currencies and items, owned by QentroInventoryDataController.
class QentroInventoryData : public foundation::ILocalData, public IQentroLocalData {
public:
    // Item category -> id of the item chosen in it.
    engine::Dictionary<std::string, std::string> CategoryToChosenItem;
    engine::Dictionary<std::string, std::shared_ptr<QentroItemData>> IDToItemData;
    engine::Dictionary<std::string, std::shared_ptr<QentroCurrencyData>> IDToCurrencyData;

    void Init() override {}
    engine::TypeKey ControllerType() const override;

    BOOST_DESCRIBE_CLASS(QentroInventoryData, (), (CategoryToChosenItem, IDToItemData, IDToCurrencyData), (), ())
};

} // namespace game_template
