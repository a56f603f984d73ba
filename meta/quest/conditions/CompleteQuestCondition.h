#pragma once

#include "engine/di/Deps.h"
#include "meta/quest/BaseCondition.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace meta {

class QentroQuestController;
class QentroQuestManager;

// "CompleteQuest": met once the quest QuestId has Completed. The handler binds to that quest's
// controller when it starts and keeps it, also after that quest is reset.
class CompleteQuestCondition : public BaseCondition {
public:
    std::string QuestId;

    class Progress : public BaseProgress {
    public:
        class Handler;
        engine::TypeKey HandlerType() const override;
        BOOST_DESCRIBE_CLASS(Progress, (BaseProgress), (), (), ())
    };

    std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }

    BOOST_DESCRIBE_CLASS(CompleteQuestCondition, (BaseCondition), (QuestId), (), ())
};

class CompleteQuestCondition::Progress::Handler
    : public BaseProgress::BaseHandler<CompleteQuestCondition, CompleteQuestCondition::Progress> {
public:
    using Dependencies = engine::di::Deps<QentroQuestManager>;
    explicit Handler(std::shared_ptr<QentroQuestManager> questManager);

    // The quest must have a controller already (GetController's missing-key error otherwise).
    void Initialize() override;
    float CurrentProgress() const override;
    float MaxProgress() const override { return 1.0f; }
    void Dispose() override { quest.reset(); }

private:
    // Weakly: the manager owns the controllers that own this handler.
    std::weak_ptr<QentroQuestManager> questManager;
    std::shared_ptr<QentroQuestController> quest;
};

} // namespace meta
