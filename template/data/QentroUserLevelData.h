#pragma once

#include "engine/collections/Dictionary.h"
#include "foundation/userdata/ILocalData.h"
#include "template/data/IQentroLocalData.h"
#include "template/data/LevelData.h"
#include "template/data/QentroItemData.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace game_template {

// The player's level progress, owned by QentroLevelDataController; stored as "LD-QentroUserLevelData".
class QentroUserLevelData : public foundation::ILocalData, public IQentroLocalData {
public:
    QentroItemData::UnlockType UnlockedFeature = QentroItemData::UnlockType::Default;
    int CurrentLevel = 1;
    // Level number -> its record, one per level ever touched; keys stored as their decimal texts.
    engine::Dictionary<int, std::shared_ptr<LevelData>> LevelToLevelData;
    int LastUnlockRewardLevel = 0;

    void Init() override {}
    engine::TypeKey ControllerType() const override;

    // The record must exist: a missing level is a KeyNotFoundException and changes nothing.
    void SetLevelStatusByLevel(int level, LevelData::Status status);

    BOOST_DESCRIBE_CLASS(QentroUserLevelData, (), (UnlockedFeature, CurrentLevel, LevelToLevelData, LastUnlockRewardLevel),
                         (), ())
};

} // namespace game_template
