#pragma once

#include "engine/types/TypeKey.h"

#include <memory>

namespace meta {

// A quest condition read from a typed cell. Its stored progress (IProgress) is made by the
// condition, and evaluated by a live handler (IProgress::IHandler) that the container makes.
class ICondition {
public:
    class IProgress {
    public:
        // Evaluates one progress while its quest needs it: made through the container (so its
        // constructor gets services), then given its condition and progress and initialised.
        class IHandler {
        public:
            virtual ~IHandler() = default;
            virtual void SetCondition(std::shared_ptr<ICondition> condition) = 0;
            virtual void SetProgress(std::shared_ptr<IProgress> progress) = 0;
            virtual float CurrentProgress() const = 0;
            virtual float MaxProgress() const = 0;
            virtual void Initialize() = 0;
            virtual void Dispose() = 0;
        };

        virtual ~IProgress() = default;
        // The handler class that evaluates this progress; it implements IHandler.
        virtual engine::TypeKey HandlerType() const = 0;
    };

    virtual ~ICondition() = default;
    // A new, empty progress of this condition's kind.
    virtual std::shared_ptr<IProgress> SetupProgress() const = 0;
};

} // namespace meta
