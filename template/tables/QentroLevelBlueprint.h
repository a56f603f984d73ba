#pragma once

#include "datatables/reader/GenericBlueprintReaderByRow.h"
#include "engine/collections/Dictionary.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace game_template {

// One level: its number and the asset key of its scene-object template.
struct QentroLevelRecord {
    int Level = 0;
    std::string PrefabName;
    std::string Description;
    std::vector<std::string> Rewards;
    engine::Dictionary<std::string, int> AltReward;
};
BOOST_DESCRIBE_STRUCT(QentroLevelRecord, (), (Level, PrefabName, Description, Rewards, AltReward))

// The level table "QentroLevel", keyed by level number, in file order.
class QentroLevelBlueprint : public datatables::GenericBlueprintReaderByRow<int, QentroLevelRecord> {};

} // namespace game_template
