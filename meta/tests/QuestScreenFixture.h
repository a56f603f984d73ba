#pragma once

// The quest fixture with the quest views: a content folder made of the game's own (linked) and
// the views of meta/tests/fixtures/content, so the screen manager finds the popup by its key.

#include "engine/assets/AssetStore.h"
#include "engine/content/Document.h"
#include "meta/quest/ui/QentroQuestPopupPresenter.h"
#include "meta/tests/QuestFixture.h"
#include "testkit/TempDirectory.h"

#include <filesystem>

namespace meta::testing {

class QuestScreenFixture : public QuestFixture {
protected:
    QuestScreenFixture() {
        const std::filesystem::path game = engine::content::Documents::Root();
        for (const auto& entry : std::filesystem::directory_iterator(game)) {
            std::filesystem::create_symlink(entry.path(), contentRoot.Path() / entry.path().filename());
        }
        for (const auto& entry : std::filesystem::directory_iterator("meta/tests/fixtures/content")) {
            std::filesystem::copy_file(entry.path(), contentRoot.Path() / entry.path().filename());
        }
        engine::content::Documents::SetRoot(contentRoot.Path());
        engine::AssetStore::Default()->SetRoot(contentRoot.Path());
    }

    testkit::TempDirectory contentRoot;
};

} // namespace meta::testing
