#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

#include <string>

namespace game {

// A numbered behaviour of the behaviour scheme, run on a named object by BehaviorManager. The
// scheme does not run in this game: every kind completes at once.
class BaseBehavior : public engine::Component {
public:
    virtual int BehaviorID() const = 0;
    virtual engine::Task<void> Execute(engine::SceneObject* source, std::string value) = 0;
    engine::Task<void> Execute();
    void Initialize() {}
    void Dispose() {}

private:
    BOOST_DESCRIBE_CLASS(BaseBehavior, (engine::Component), (), (), ())
};

// The four kinds read 0 as their id: nothing assigns it.
class AnimBehavior : public BaseBehavior {
public:
    int BehaviorID() const override { return behaviorID; }
    engine::Task<void> Execute(engine::SceneObject* source, std::string value) override;

private:
    int behaviorID = 0;

    BOOST_DESCRIBE_CLASS(AnimBehavior, (BaseBehavior), (), (), ())
};

class RotateBehavior : public BaseBehavior {
public:
    int BehaviorID() const override { return behaviorID; }
    engine::Task<void> Execute(engine::SceneObject* source, std::string value) override;

private:
    int behaviorID = 0;

    BOOST_DESCRIBE_CLASS(RotateBehavior, (BaseBehavior), (), (), ())
};

class ScaleBehavior : public BaseBehavior {
public:
    int BehaviorID() const override { return behaviorID; }
    engine::Task<void> Execute(engine::SceneObject* source, std::string value) override;

private:
    int behaviorID = 0;

    BOOST_DESCRIBE_CLASS(ScaleBehavior, (BaseBehavior), (), (), ())
};

} // namespace game
