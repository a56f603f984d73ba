#pragma once

// The template's project scope with the quest table read from the eight-row fixture (every
// condition kind, both rewards, both targets) and a scene scope that switches quests on.

#include "engine/di/LifetimeScope.h"
#include "engine/time/DateTime.h"
#include "foundation/di/SceneScope.h"
#include "meta/quest/QentroQuestBlueprint.h"
#include "meta/quest/QentroQuestController.h"
#include "meta/quest/QentroQuestManager.h"
#include "meta/quest/QentroQuestProgress.h"
#include "meta/quest/QuestInstaller.h"
#include "testkit/TemplateSceneFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace meta::testing {

inline std::string ReadFixture(const std::string& name) {
    std::ifstream file("meta/tests/fixtures/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// 2025-01-15 12:00 UTC, a Wednesday.
inline std::chrono::system_clock::time_point Noon15January2025() {
    return engine::DateTime(2025, 1, 15, 12, 0, 0, engine::DateTimeKind::Utc).ToTimePoint();
}

class QuestFixture : public testkit::TemplateSceneFixture {
protected:
    // The table read from `csv`; the quest scope is built only by SwitchQuestsOn.
    void StartWithTable(const std::string& csv = ReadFixture("QentroQuest.csv")) {
        runtime.SetUtcNow(Noon15January2025());
        Start();
        table = Get<QentroQuestBlueprint>();
        auto read = table->DeserializeFromCsv(csv);
        read.GetResult();
        progress = Get<QentroQuestProgress>();
    }
    // The quest scope, in place of the bare scene scope: the manager made and started over the
    // table and the stored progress.
    std::shared_ptr<QentroQuestManager> SwitchQuestsOn() {
        if (scene) scene->Unload();
        quests = foundation::SceneScope::Load<testkit::TestSceneScope>(
            project, [](engine::di::ContainerBuilder& builder) { QuestInstaller::RegisterQuestManager(builder); });
        scene = quests;
        return quests->Container()->Resolve<QentroQuestManager>();
    }

    std::shared_ptr<QentroQuestBlueprint> table;
    std::shared_ptr<QentroQuestProgress> progress;
    engine::Ref<foundation::SceneScope> quests;
};

} // namespace meta::testing
