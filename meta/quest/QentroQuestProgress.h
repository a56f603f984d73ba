#pragma once

#include "engine/collections/Dictionary.h"
#include "foundation/userdata/ILocalData.h"
#include "meta/quest/ICondition.h"
#include "meta/quest/QuestStatus.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

namespace meta {

struct QuestRecord;

// Every quest's stored progress ("LD-QentroQuestProgress"). Each progress entry is stored with
// its class's "$type" and comes back as that class.
class QentroQuestProgress : public foundation::ILocalData {
public:
    using ProgressList = std::vector<std::shared_ptr<ICondition::IProgress>>;

    // One quest: its flags and one progress per condition, at its condition's place.
    class Quest {
    public:
        // Loading: status 0, four empty lists.
        Quest() = default;
        // Fresh progress for every condition of the record, in list order; Started when it has
        // no start conditions, Shown when it has no show conditions.
        explicit Quest(const QuestRecord& record);

        QuestStatus Status = QuestStatus::None;
        ProgressList StartProgress;
        ProgressList ShowProgress;
        ProgressList CompleteProgress;
        ProgressList ResetProgress;

        BOOST_DESCRIBE_CLASS(Quest, (), (Status, StartProgress, ShowProgress, CompleteProgress, ResetProgress), (), ())
    };

    // Quest id -> its progress, shared with the quest's controller (which changes it in place).
    engine::Dictionary<std::string, std::shared_ptr<Quest>> Storage;

    void Init() override {}

    BOOST_DESCRIBE_CLASS(QentroQuestProgress, (), (Storage), (), ())
};

} // namespace meta
