#pragma once

#include "engine/di/Parameter.h"
#include "engine/types/TypeKey.h"

#include <memory>
#include <vector>

namespace engine::di {

class IObjectResolver;
class LifetimeScope;

// What an injector sees while it builds or injects one object: the scope to resolve from and the
// loose arguments of an Instantiate call. Made by the scope only, alive for that one call.
class ResolveContext {
public:
    ResolveContext(const ResolveContext&) = delete;
    ResolveContext& operator=(const ResolveContext&) = delete;

    // The first loose argument that fits `type`, else `type` resolved from the scope.
    std::shared_ptr<void> Get(TypeKey type);
    // The scope-local collection of `type`.
    std::vector<std::shared_ptr<void>> GetAll(TypeKey type);
    // The scope, for factories.
    IObjectResolver& Resolver();

private:
    friend class LifetimeScope;
    ResolveContext(LifetimeScope& scope, const std::vector<Parameter>* parameters)
        : scope_(scope), parameters_(parameters) {}

    LifetimeScope& scope_;
    const std::vector<Parameter>* parameters_;
};

} // namespace engine::di
