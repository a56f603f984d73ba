#pragma once

#include "engine/json/JsonRead.h"
#include "meta/ftue/IFtueCondition.h"

#include <string>

namespace meta {

// A tutorial condition over a described model read from the row's JSON (malformed or mistyped
// JSON is a FormatException).
template <class T>
class FtueCondition : public IFtueCondition {
public:
    bool IsPassedCondition(const std::string& data) override {
        T model{};
        engine::json::Read(engine::json::Parse(data), model);
        return IsPassedCondition(model);
    }

protected:
    virtual bool IsPassedCondition(const T& model) = 0;
};

} // namespace meta
