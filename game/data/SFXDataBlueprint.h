#pragma once

#include "datatables/reader/GenericBlueprintReaderByRow.h"

#include <boost/describe.hpp>

#include <string>

namespace game {

// A sound that has a variant per player gender: the clips are SoundAddress + "_Male" / "_Female".
struct SFXRecord {
    std::string SoundAddress;
    bool IsGeneral = false;
};
BOOST_DESCRIBE_STRUCT(SFXRecord, (), (SoundAddress, IsGeneral))

// The sound-variant table, keyed by SoundAddress.
class SFXDataBlueprint : public datatables::GenericBlueprintReaderByRow<std::string, SFXRecord> {};

} // namespace game
