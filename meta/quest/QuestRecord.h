#pragma once

#include "meta/quest/ICondition.h"
#include "meta/quest/IRedirectTarget.h"
#include "meta/quest/IReward.h"

#include <boost/describe.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace meta {

// One quest row. Rewards, conditions and targets are typed cells (QuestJsonConverter), several
// separated by ';'; Tags are ';'-separated texts kept exactly as written.
struct QuestRecord {
    std::string Id;
    std::string Name;
    std::string Description;
    std::string Image;
    std::set<std::string> Tags;
    std::vector<std::shared_ptr<IReward>> Rewards;
    std::vector<std::shared_ptr<ICondition>> StartConditions;
    std::vector<std::shared_ptr<ICondition>> ShowConditions;
    std::vector<std::shared_ptr<ICondition>> CompleteConditions;
    std::vector<std::shared_ptr<ICondition>> ResetConditions;
    std::vector<std::shared_ptr<IRedirectTarget>> Target;

    // Exact and case-sensitive.
    bool HasTag(const std::string& tag) const { return Tags.contains(tag); }
};
BOOST_DESCRIBE_STRUCT(QuestRecord, (),
                      (Id, Name, Description, Image, Tags, Rewards, StartConditions, ShowConditions, CompleteConditions,
                       ResetConditions, Target))

} // namespace meta
