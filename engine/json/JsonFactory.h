#pragma once

#include "engine/json/JsonRead.h"

#include <functional>
#include <memory>

namespace engine::json {

// A type-registry attribute that makes a registered type readable from JSON by name: Create
// returns a new object read from the value, aimed at the registered type itself (upcast it
// through the registry). Used where a document holds objects of several types behind one base.
struct JsonFactory {
    static constexpr bool Inherited = false;
    std::function<std::shared_ptr<void>(const boost::json::value&, const std::string& path)> Create;

    template <class T>
    static JsonFactory For() {
        return JsonFactory{[](const boost::json::value& json, const std::string& path) -> std::shared_ptr<void> {
            auto object = std::make_shared<T>();
            Read(json, *object, path);
            return object;
        }};
    }
};

} // namespace engine::json
