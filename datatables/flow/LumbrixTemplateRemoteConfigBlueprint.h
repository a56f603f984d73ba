#pragma once

#include "datatables/reader/GenericBlueprintReaderByCol.h"

#include <boost/describe.hpp>

namespace datatables {

// The game's remote-configuration defaults. It declares no values and carries no reader
// attribute: it is registered and counted with the other tables but never read.
class LumbrixTemplateRemoteConfigBlueprint : public GenericBlueprintReaderByCol<LumbrixTemplateRemoteConfigBlueprint> {
public:
    BOOST_DESCRIBE_CLASS(LumbrixTemplateRemoteConfigBlueprint, (), (), (), ())
};

} // namespace datatables
