#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace services {

// One named entry of the remote-config table: its remote key and its default, as text. Reads trim
// surrounding white space, as ad ids are read.
class RemoteConfig {
public:
    RemoteConfig() = default;
    RemoteConfig(std::string key, std::string mapping, std::string defaultValue)
        : key(std::move(key)), mapping(std::move(mapping)), defaultValue(std::move(defaultValue)) {}

    std::string key;
    std::string mapping;
    std::string defaultValue;

    std::string MappingId() const;
    std::string DefaultValueId() const;

    BOOST_DESCRIBE_CLASS(RemoteConfig, (), (key, mapping, defaultValue), (), ())
};

} // namespace services
