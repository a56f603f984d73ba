#pragma once

#include "datatables/reader/GenericBlueprintReaderByCol.h"

#include <boost/describe.hpp>

#include <string>

namespace datatables {

// The template's miscellaneous parameters, one name/value row each.
class QentroMiscParamBlueprint : public GenericBlueprintReaderByCol<QentroMiscParamBlueprint> {
public:
    std::string PolicyAddress;
    std::string TermsAddress;

    BOOST_DESCRIBE_CLASS(QentroMiscParamBlueprint, (), (PolicyAddress, TermsAddress), (), ())
};

} // namespace datatables
