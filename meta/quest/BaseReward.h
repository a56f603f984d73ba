#pragma once

#include "meta/quest/IReward.h"

#include <boost/describe/class.hpp>

#include <string>

namespace meta {

// A reward's cell fields by their JSON names.
struct RewardFields {
    std::string Id;
    int Value = 0;
    std::string Image;
};
BOOST_DESCRIBE_STRUCT(RewardFields, (), (Id, Value, Image))

// Holds a reward's three values (read-write here, read-only through IReward).
class BaseReward : public IReward {
public:
    const std::string& Id() const override { return fields.Id; }
    int Value() const override { return fields.Value; }
    const std::string& Image() const override { return fields.Image; }

    void SetId(std::string id) { fields.Id = std::move(id); }
    void SetValue(int value) { fields.Value = value; }
    void SetImage(std::string image) { fields.Image = std::move(image); }

    RewardFields fields;
};

} // namespace meta
