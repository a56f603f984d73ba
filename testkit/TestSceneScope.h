/*
 * Lets a test pass a scene scope's registrations as a function, kept from construction until
 * Configure runs it on the builder.
 */
#pragma once

#include "engine/di/ContainerBuilder.h"
#include "foundation/di/SceneScope.h"

#include <functional>
#include <utility>

namespace testkit {

// A scene scope whose registrations the test gives.
class TestSceneScope : public foundation::SceneScope {
public:
    explicit TestSceneScope(std::function<void(engine::di::ContainerBuilder&)> configure = {})
        : configure_(std::move(configure)) {}

protected:
    void Configure(engine::di::ContainerBuilder& builder) override {
        // The default is an empty function, which would throw if called; the scope then registers
        // nothing here.
        if (configure_) configure_(builder);
    }

private:
    std::function<void(engine::di::ContainerBuilder&)> configure_;
};

} // namespace testkit
