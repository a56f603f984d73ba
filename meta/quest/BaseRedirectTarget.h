/*
 * Pairs a redirect target with a handler base that shares ownership of it as const, so the target
 * lives at least as long as its handler.
 */
#pragma once

#include "meta/quest/IRedirectTarget.h"

#include <memory>
#include <utility>

namespace meta {

class BaseRedirectTarget : public IRedirectTarget {
public:
    template <class T>
    class BaseHandler : public IRedirectTarget::IHandler {
    public:
        explicit BaseHandler(std::shared_ptr<const T> target) : redirectTarget(std::move(target)) {}
        const std::shared_ptr<const T>& RedirectTarget() const { return redirectTarget; }

    private:
        std::shared_ptr<const T> redirectTarget;
    };
};

} // namespace meta
