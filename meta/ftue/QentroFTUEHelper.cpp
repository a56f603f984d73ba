/*
 * Evaluates a comparison between two integers that is chosen by a word.
 */
#include "meta/ftue/QentroFTUEHelper.h"

#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"

#include <string>

namespace meta {

// Words match exactly, including case: 3 against 5 is true for "LowEqual" and false for "Higher",
// while "equal" throws.
bool QentroFTUEHelper::CompareIntWithCondition(int left, int right, std::string_view condition) const {
    if (condition == "Equal") return left == right;
    if (condition == "NotEqual") return left != right;
    if (condition == "Higher") return left > right;
    if (condition == "Lower") return left < right;
    if (condition == "HighEqual") return left >= right;
    if (condition == "LowEqual") return left <= right;
    // At most 64 characters of the unknown word go into the message, which bounds its length.
    throw engine::ArgumentOutOfRangeException("condition", std::string(condition.substr(0, 64)));
}

ENGINE_REGISTER_TYPE(QentroFTUEHelper, "OrvaneStudio.Lumbrix.FTUE.") {
    module.Class<QentroFTUEHelper>(names).Factory();
    engine::di::Injectable<QentroFTUEHelper>();
}

} // namespace meta
