#include "engine/tests/ContentTestSupport.h"

#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::contenttest {
namespace {

class PersistentEventSenderTests : public ContentTest {};

// A target passing itself: calls written without an object argument get the sender, the others
// keep what the document gave them.
TEST_F(PersistentEventSenderTests, ACallWrittenWithoutAnObjectGetsTheSender) {
    const auto prototype = content::LoadDocumentText(R"({
      "name": "Root",
      "components": [{"type": "Controller", "fields": {"onNext": {"calls": [
        {"target": "#Controller", "operation": "Select"},
        {"target": "#Controller", "operation": "Select", "argument": {"ref": "Eye"}},
        {"target": "#Controller", "operation": "OnNext", "argument": 2}
      ]}}}],
      "children": [{"name": "Eye"}, {"name": "Sender"}]
    })", "Root");
    SceneObject* root = content::Instantiate(*prototype.Root());
    Calls().clear();
    root->GetComponent<Controller>()->onNext.Invoke(*At(*root, "Sender"));
    std::vector<std::string> what;
    for (const auto& call : Calls()) what.push_back(call.what);
    EXPECT_EQ(what, (std::vector<std::string>{"Select(Sender)", "Select(Eye)", "OnNext(2)"}));

    // Without a sender such a call gets nothing.
    Calls().clear();
    root->GetComponent<Controller>()->onNext.Invoke();
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls()[0].what, "Select(null)");
}

} // namespace
} // namespace engine::contenttest
