#pragma once

#include "foundation/userdata/ILocalData.h"
#include "template/data/IQentroLocalData.h"

#include <boost/describe/class.hpp>

namespace game_template {

// Common flags, owned by QentroCommonController. Nothing of it is stored: the text is {}.
class QentroCommonData : public foundation::ILocalData, public IQentroLocalData {
public:
    // Memory only.
    bool IsFirstTimeOpenGame = true;

    void Init() override {}
    engine::TypeKey ControllerType() const override;

    BOOST_DESCRIBE_CLASS(QentroCommonData, (), (), (), ())
};

} // namespace game_template
