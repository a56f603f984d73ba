#pragma once

#include "datatables/reader/GenericBlueprintReaderByRow.h"

#include <boost/describe/class.hpp>

#include <string>

namespace game {

// A sound with a variant per gender: the clip played is SoundAddress + "_" + the gender's name.
struct SFXRecord {
    std::string SoundAddress;
    bool IsGeneral = false;

    BOOST_DESCRIBE_CLASS(SFXRecord, (), (SoundAddress, IsGeneral), (), ())
};

// "GameplayData/SFXData", keyed by SoundAddress.
class SFXDataBlueprint : public datatables::GenericBlueprintReaderByRow<std::string, SFXRecord> {};

} // namespace game
