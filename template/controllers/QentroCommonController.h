#pragma once

#include "engine/di/Deps.h"
#include "template/controllers/IQentroControllerData.h"

#include <memory>

namespace game_template {

class QentroCommonData;

// The owner of QentroCommonData, which no operation uses.
class QentroCommonController : public IQentroControllerData {
public:
    using Dependencies = engine::di::Deps<QentroCommonData>;
    explicit QentroCommonController(std::shared_ptr<QentroCommonData> commonData);

private:
    std::shared_ptr<QentroCommonData> commonData;
};

} // namespace game_template
