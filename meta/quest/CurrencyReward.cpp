/*
 * Registers the reward interface, its base and the currency kind, with the code that builds a
 * currency reward from JSON.
 */
#include "meta/quest/CurrencyReward.h"

#include "engine/json/JsonFactory.h"
#include "engine/types/RegisterType.h"

namespace meta {

ENGINE_REGISTER_TYPE(IReward, "OrvaneStudio.Lumbrix.Quests.") {
    module.Interface<IReward>(names);
}

ENGINE_REGISTER_TYPE(BaseReward, "OrvaneStudio.Lumbrix.Quests.") {
    // Marked abstract by hand, since the C++ class has no pure virtual method left.
    module.Class<BaseReward>(names).Interface<IReward>().Abstract();
}

ENGINE_REGISTER_TYPE(CurrencyReward, "OrvaneStudio.Lumbrix.Quests.") {
    module.Class<CurrencyReward>(names)
        .Base<BaseReward>()
        .Factory()
        .Attribute(engine::json::JsonFactory{[](const boost::json::value& json, const std::string& path) {
            auto reward = std::make_shared<CurrencyReward>();
            // Reads into the nested fields struct, which is the described type: a "Value" of 50 is
            // then returned by Value().
            engine::json::Read(json, reward->fields, path);
            return std::shared_ptr<void>(reward);
        }});
}

} // namespace meta
