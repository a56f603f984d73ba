#pragma once

#include <memory>
#include <utility>

namespace meta {

class QentroQuestController;

// A quest gained a status flag; its controller's Progress->Status holds the new flags.
struct QuestStatusChangedSignal {
    QuestStatusChangedSignal() = default;
    explicit QuestStatusChangedSignal(std::weak_ptr<meta::QentroQuestController> controller)
        : controller(std::move(controller)) {}

    // The controller; null once it is gone (a listener that keeps the signal may outlive it).
    std::shared_ptr<meta::QentroQuestController> QuestController() const { return controller.lock(); }

private:
    std::weak_ptr<meta::QentroQuestController> controller;
};

} // namespace meta
