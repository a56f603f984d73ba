#pragma once

#include "foundation/userdata/ILocalData.h"

#include <boost/describe.hpp>

#include <string>

namespace datatables {

// The table archive last installed: its MD5 text (upper-case hexadecimal) and its address.
class BlueprintInfoData : public foundation::ILocalData {
public:
    std::string Hash;
    std::string Url;

    void Init() override {}

    BOOST_DESCRIBE_CLASS(BlueprintInfoData, (), (Hash, Url), (), ())
};

} // namespace datatables
