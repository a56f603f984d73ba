// Adapters authored in view templates: a game's concrete adapters, registered with their template
// bases, read from a document and cloned from the prototype and from a live instance.
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/content/RegisterComponent.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/EngineTypes.h"
#include "engine/scene/Screen.h"
#include "testkit/ScriptedTouches.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiLoop.h"
#include "foundation/di/ContainerWrapper.h"
#include "testkit/ProjectScopeFixture.h"
#include "screens/ScreenTypes.h"
#include "screens/adapters/BaseUIItemPresenter.h"
#include "screens/adapters/BasicGridAdapter.h"
#include "screens/adapters/BasicListAdapter.h"
#include "screens/adapters/MultiplePrefabsListAdapter.h"
#include "screens/adapters/RegisterAdapterBases.h"
#include "screens/views/TViewComponent.h"
#include "screens/tests/JournalItemPresenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace screens {
namespace {

using Journal = std::vector<std::string>;

struct LevelModel {
    int level = 0;
};

class LevelItemView : public TViewComponent {
    BOOST_DESCRIBE_CLASS(LevelItemView, (TViewComponent), (), (), ())
};

// Passes the level number on as the bound value. Levels() gives item i the level i, so a
// presenter's bound value can be compared directly with the index of the cell it serves.
class LevelItemPresenter : public testing::JournalItemPresenter<LevelItemView, LevelModel> {
public:
    using JournalItemPresenter::JournalItemPresenter;
    void BindData(const LevelModel& model) override { Bound(model.level); }
};

// A concrete adapter as a game would write it: it adds no members and describes only its template
// base. Its settings reach the document through that base, so the base must be registered as well.
class LevelGridAdapter : public BasicGridAdapter<LevelModel, LevelItemView, LevelItemPresenter> {
    BOOST_DESCRIBE_CLASS(LevelGridAdapter, (AdapterBase), (), (), ())
};

class LevelListAdapter : public BasicListAdapter<LevelModel, LevelItemView, LevelItemPresenter> {
    BOOST_DESCRIBE_CLASS(LevelListAdapter, (AdapterBase), (), (), ())
};

// Held by value here, and with the same template and presenter type for each item, since the test
// with this adapter looks at its settings and derived maps and never binds an item.
struct SectionModel : MultiplePrefabsModel {
    std::string PrefabName() const override { return "Row"; }
    engine::TypeKey PresenterType() const override;
};

class SectionPresenter : public BaseUIItemPresenter<LevelItemView, SectionModel> {
public:
    using BaseUIItemPresenter::BaseUIItemPresenter;
    void BindData(const SectionModel&) override {}
};

// Out of line because SectionPresenter's base is built on SectionModel, so the presenter can only
// be declared after the model.
engine::TypeKey SectionModel::PresenterType() const { return engine::TypeKey::Of<SectionPresenter>(); }

// Its parameters hold a list of template references, which makes it the case for checking that
// references inside a list are repointed when an instance is cloned.
class SectionListAdapter : public MultiplePrefabsListAdapter<SectionModel, LevelItemView, SectionPresenter> {
    BOOST_DESCRIBE_CLASS(SectionListAdapter, (AdapterBase), (), (), ())
};

// A canvas with a 500 x 400 grid of two 250 x 100 cells a row, its item template a child of it.
constexpr const char* kLevelSelect = R"({
    "name": "LevelSelect",
    "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"}],
    "children": [{
        "name": "List",
        "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": {"x": 500, "y": 400}}},
            {"type": "Image"},
            {"type": "ScrollRect", "fields": {
                "horizontal": false, "inertia": false, "movementType": "Clamped",
                "viewport": {"ref": "List/Viewport"}, "content": {"ref": "List/Viewport/Content"}}},
            {"type": "LevelGridAdapter", "fields": {"parameters": {
                "itemPrefab": {"ref": "List/Item"}, "cellsPerLine": 2, "cellSize": {"x": 250, "y": 100}}}}
        ],
        "children": [
            {"name": "Viewport", "components": [
                {"type": "RectTransform", "fields": {
                    "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "sizeDelta": {"x": 0, "y": 0}}},
                {"type": "RectMask2D"}],
             "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]},
            {"name": "Item", "active": false,
             "components": [{"type": "RectTransform", "fields": {"sizeDelta": {"x": 250, "y": 100}}}],
             "children": [{"name": "Body", "components": [{"type": "RectTransform"}, {"type": "LevelItemView"}]}]}
        ]
    }]
})";

// A list and a multi-template list with every setting written.
constexpr const char* kLists = R"({
    "name": "Lists",
    "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
    "children": [
        {"name": "Levels", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": {"x": 500, "y": 400}}},
            {"type": "ScrollRect", "fields": {"horizontal": false, "content": {"ref": "Levels/Content"}}},
            {"type": "LevelListAdapter", "fields": {"parameters": {
                "itemPrefab": {"ref": "Levels/Item"}, "defaultItemSize": 80, "spacing": 6,
                "padding": {"left": 1, "right": 2, "top": 3, "bottom": 4}}}}],
         "children": [
            {"name": "Content", "components": [{"type": "RectTransform"}]},
            {"name": "Item", "active": false, "components": [{"type": "RectTransform"}, {"type": "LevelItemView"}]}]},
        {"name": "Sections", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": {"x": 500, "y": 400}}},
            {"type": "ScrollRect", "fields": {"horizontal": false, "content": {"ref": "Sections/Content"}}},
            {"type": "SectionListAdapter", "fields": {"parameters": {
                "defaultItemSize": 70, "prefabControlsDefaultItemSize": false,
                "itemPrefabs": [{"ref": "Sections/Header"}, {"ref": "Sections/Row"}]}}}],
         "children": [
            {"name": "Content", "components": [{"type": "RectTransform"}]},
            {"name": "Header", "active": false, "components": [{"type": "RectTransform"}, {"type": "LevelItemView"}]},
            {"name": "Row", "active": false, "components": [{"type": "RectTransform"}, {"type": "LevelItemView"}]}]}
    ]
})";

// Registers the concrete adapters under test names, then builds the scope and the event system.
// The tests share one path: load a document as a prototype, instantiate it, step a frame so that
// the instance is live, and clone that instance.
class AdapterTemplateTest : public testkit::ProjectScopeFixture {
protected:
    AdapterTemplateTest() {
        auto& registry = engine::TypeRegistry::Global();
        auto module = registry.Module("tests");
        using engine::content::RegisterComponent;
        RegisterComponent<LevelItemView>(module, "LevelItemView", "Tests.LevelItemView").Base<TViewComponent>();
        // Two registrations per adapter: first the template bases, then the adapter itself with
        // AdapterBase as its parent. Together they form the chain from the concrete class up to
        // the engine's view, and the bases take their names from the concrete adapter.
        RegisterAdapterBases<LevelGridAdapter>(module, "LevelGridAdapter", "Tests.LevelGridAdapter");
        RegisterComponent<LevelGridAdapter>(module, "LevelGridAdapter", "Tests.LevelGridAdapter")
            .Base<LevelGridAdapter::AdapterBase>();
        RegisterAdapterBases<LevelListAdapter>(module, "LevelListAdapter", "Tests.LevelListAdapter");
        RegisterComponent<LevelListAdapter>(module, "LevelListAdapter", "Tests.LevelListAdapter")
            .Base<LevelListAdapter::AdapterBase>();
        RegisterAdapterBases<SectionListAdapter>(module, "SectionListAdapter", "Tests.SectionListAdapter");
        RegisterComponent<SectionListAdapter>(module, "SectionListAdapter", "Tests.SectionListAdapter")
            .Base<SectionListAdapter::AdapterBase>();
        scope = BuildProject();
        container = std::make_shared<foundation::ContainerWrapper>(scope);
        // Both are static and shared between tests, so each fixture points the journal at its own
        // member and starts the presenter numbers afresh.
        LevelItemPresenter::journal = &journal;
        LevelItemPresenter::made = 0;
        // The scripted drag reaches the scroll view through the event system; without one the
        // touches would move nothing.
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    }
    // Keeps the static pointer from outliving the journal member.
    ~AdapterTemplateTest() override { LevelItemPresenter::journal = nullptr; }

    // Takes a path relative to the root, without the root's own name, such as
    // "List/Viewport/Content", and gives null when nothing is found there.
    static engine::SceneObject* Child(engine::SceneObject* root, std::string_view path) {
        engine::Transform* found = root->GetTransform()->Find(path);
        return found != nullptr ? found->GetSceneObject() : nullptr;
    }
    static engine::Transform* ParentOf(const engine::SceneObject* object) { return object->GetTransform()->Parent(); }

    // Level and index are the same number, which the bound checks depend on.
    std::vector<LevelModel> Levels(int count) {
        std::vector<LevelModel> levels;
        for (int i = 0; i < count; ++i) levels.push_back({i});
        return levels;
    }

    // Member initialisers run before the constructor body, so the scene manager is there when the
    // body creates the event system.
    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<engine::di::LifetimeScope> scope;
    std::shared_ptr<foundation::IDependencyContainer> container;
    Journal journal;
};

TEST_F(AdapterTemplateTest, AConcreteAdapterIsADocumentComponentWithItsInheritedSettings) {
    const auto& registry = engine::TypeRegistry::Global();
    const auto* type = engine::content::ComponentTypes::Find(registry, engine::TypeKey::Of<LevelGridAdapter>());
    ASSERT_NE(type, nullptr);
    std::vector<std::string> fields;
    // The names are collected in registration order: the inherited "enabled" comes first, which is
    // why "parameters" is read at index 1 below.
    for (const auto& field : type->Fields()) fields.push_back(field.name);
    EXPECT_EQ(fields, (std::vector<std::string>{"enabled", "parameters"}));
    // The settings hold itemPrefab, a reference to a scene object, so the field has to be marked
    // for repointing when an object is cloned.
    EXPECT_TRUE(type->Fields()[1].hasReferences);
    // The chain reaches the engine's views through the registered template bases.
    EXPECT_TRUE(registry.IsAssignableTo(engine::TypeKey::Of<LevelGridAdapter>(),
                                        engine::TypeKey::Of<engine::ui::VirtualizedGridView>()));
    EXPECT_TRUE(registry.IsAssignableTo(engine::TypeKey::Of<SectionListAdapter>(),
                                        engine::TypeKey::Of<engine::ui::VirtualizedScrollView>()));
    // The full name carries the number of template arguments, 3, but lists only the concrete
    // adapter in the brackets. That keeps the bases of two adapters apart even if their template
    // arguments are the same.
    ASSERT_NE(registry.FindByFullName("Corvale.BasicGridAdapter`3[Tests.LevelGridAdapter]"), nullptr);
    EXPECT_EQ(registry.FindByFullName("Corvale.BasicGridAdapter`3[Tests.LevelGridAdapter]")->Name(),
              "BasicGridAdapter<LevelGridAdapter>");

    // Written back, the settings are the document's.
    auto prototype = engine::content::LoadDocumentText(kLevelSelect, "LevelSelect");
    const auto saved = engine::content::SaveDocument(*prototype.Root());
    // Child 0 is "List", the object that carries the adapter. The component is then searched for
    // by type, so the check does not depend on its position in the array.
    const auto& components = saved.at("children").at(0).at("components").as_array();
    const auto adapter = std::find_if(components.begin(), components.end(),
                                      [](const auto& c) { return c.at("type") == "LevelGridAdapter"; });
    ASSERT_NE(adapter, components.end());
    const auto& parameters = adapter->at("fields").at("parameters");
    // The live object reference is written as a path from the root again, just as the document had
    // it.
    EXPECT_EQ(parameters.at("itemPrefab").at("ref"), "List/Item");
    EXPECT_EQ(parameters.at("cellsPerLine"), 2);
    // The conversion accepts any kind of JSON number, so it does not matter whether 250 was saved
    // as an integer or as a floating point value.
    EXPECT_EQ(parameters.at("cellSize").at("x").to_number<float>(), 250.0f);
}

TEST_F(AdapterTemplateTest, AGridClonedFromALiveInstanceMakesRecyclesAndBindsCellsUnderItsOwnContent) {
    auto prototype = engine::content::LoadDocumentText(kLevelSelect, "LevelSelect");
    engine::SceneObject* first = engine::content::Instantiate(*prototype.Root());
    // The first instance has to be live before it is cloned: the point is that a clone of an
    // initialised adapter does not carry over the runtime state of its source.
    runtime.Step();
    ASSERT_TRUE(Child(first, "List")->GetComponent<LevelGridAdapter>()->IsInitialized());
    engine::SceneObject* clone = engine::content::Instantiate(*first);
    // Below the first one on the screen: its centre at (540, 360).
    Child(clone, "List")->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -600});

    auto* adapter = Child(clone, "List")->GetComponent<LevelGridAdapter>();
    ASSERT_NE(adapter, nullptr);
    engine::SceneObject* content = Child(clone, "List/Viewport/Content");
    // References in the copied settings must lead to the clone's own children. If they still led
    // to the first instance, the clone would make its cells from, or under, somebody else's
    // objects.
    EXPECT_EQ(adapter->parameters.itemPrefab.TryGet(), Child(clone, "List/Item"));
    EXPECT_EQ(adapter->parameters.cellsPerLine, 2);
    EXPECT_EQ(adapter->Content(), content->GetTransform());
    EXPECT_EQ(adapter->Viewport(), Child(clone, "List/Viewport")->GetTransform());

    // The container is not part of the document, so it is handed to the clone before items are
    // given to it.
    adapter->SetContainer(container);
    adapter->InitItemAdapter(Levels(50)).Forget();
    runtime.StepFrames(2);
    // The view is 400 high and shows four rows of 100, two cells each, so 8 cells. Fifty items
    // make 25 rows, so the content is 2500 high.
    ASSERT_EQ(adapter->VisibleItems().size(), 8u);
    EXPECT_FLOAT_EQ(adapter->ContentSize(), 2500.0f);
    for (const auto& holder : adapter->VisibleItems()) {
        EXPECT_EQ(ParentOf(holder->Root()), content->GetTransform());
        // Compares what the presenter was last given with the item its cell stands for; a cell
        // bound to the wrong model would show here.
        EXPECT_EQ(adapter->GetPresenterAtIndex(holder->ItemIndex)->bound, holder->ItemIndex);
    }
    // Nothing was made under the first instance's content or the prototype's.
    EXPECT_EQ(Child(first, "List/Viewport/Content")->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(Child(prototype.Root(), "List/Viewport/Content")->GetTransform()->ChildCount(), 0);
    // The item template is a child of "List", not of the content, so only the eight cells are
    // counted.
    EXPECT_EQ(content->GetTransform()->ChildCount(), 8);

    // Five rows up in one frame: item 0's cell, first to leave, is the first taken, for item 10.
    const auto presenter = adapter->GetPresenterAtIndex(0);
    const std::string p = "p" + std::to_string(presenter->number);
    // Only entries written by the drag matter from here on.
    journal.clear();
    // The drag starts with the move past the threshold; the content follows the moves after it.
    testkit::ScriptedTouches touches(runtime);
    // The clone's list is centred at y 360 and 400 high, so it covers 160 to 560. The first
    // instance's list covers 760 to 1160, so this press lands on the clone's list alone.
    touches.Press({540, 360});
    touches.MoveTo({540, 380});
    // From 380 to 880 is 500, or five rows of 100. The first 20 only start the drag and are not
    // added. The finger ends over the first instance's list, but the drag stays with the list
    // where it began.
    touches.MoveTo({540, 880});
    touches.Release({540, 880});
    // One more frame after the release lets the cells settle. With inertia off the content does
    // not glide on, so the position is still 500 when it is checked.
    runtime.Step();
    EXPECT_NEAR(adapter->Content()->AnchoredPosition().y, 500.0f, 1e-3f);
    ASSERT_NE(adapter->GetItemViewsHolderIfVisible(10), nullptr);
    EXPECT_EQ(adapter->GetItemViewsHolderIfVisible(10)->Root()->GetComponentInChildren<LevelItemView>(true),
              presenter->View());
    // The presenter number found before the drag is used to follow this one presenter through the
    // journal: its dispose must be followed directly by the bind to item 10.
    const auto disposeAt = std::find(journal.begin(), journal.end(), p + " dispose");
    ASSERT_NE(disposeAt, journal.end());
    ASSERT_NE(disposeAt + 1, journal.end());
    EXPECT_EQ(*(disposeAt + 1), p + " bind 10");
    EXPECT_EQ(adapter->GetPresenterAtIndex(10), presenter);
    // After the reuse, index 0 must not lead to the presenter that now serves item 10.
    EXPECT_THROW(adapter->GetPresenterAtIndex(0), engine::KeyNotFoundException);
    // Recycled: no cell more than were first in view, all still under the clone's content.
    EXPECT_EQ(adapter->CreatedCellCount(), 8);
    EXPECT_EQ(content->GetTransform()->ChildCount(), 8);
    std::vector<int> shown;
    for (const auto& holder : adapter->VisibleItems()) {
        shown.push_back(holder->ItemIndex);
        EXPECT_EQ(ParentOf(holder->Root()), content->GetTransform());
        EXPECT_EQ(adapter->GetPresenterAtIndex(holder->ItemIndex)->bound, holder->ItemIndex);
    }
    // At offset 500 the view shows 500 to 900, which is rows 5 to 8 and so items 10 to 17. The
    // exact comparison also requires the visible cells to be kept in item order after being
    // recycled.
    EXPECT_EQ(shown, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(Child(first, "List/Viewport/Content")->GetTransform()->ChildCount(), 0);
}

TEST_F(AdapterTemplateTest, ListSettingsAndTemplateListsAreReadAndRepointedIntoAClone) {
    auto prototype = engine::content::LoadDocumentText(kLists, "Lists");
    engine::SceneObject* first = engine::content::Instantiate(*prototype.Root());
    runtime.Step();
    // The source has run a frame and so has already built its derived maps. The clone has not been
    // stepped yet, so what is read next is what cloning alone gave it.
    engine::SceneObject* clone = engine::content::Instantiate(*first);

    const auto& list = Child(clone, "Levels")->GetComponent<LevelListAdapter>()->parameters;
    // The numbers are copied as they are, but the template reference has to be moved to the
    // matching child of the clone.
    EXPECT_EQ(list.itemPrefab.TryGet(), Child(clone, "Levels/Item"));
    EXPECT_FLOAT_EQ(list.defaultItemSize, 80.0f);
    EXPECT_FLOAT_EQ(list.spacing, 6.0f);
    EXPECT_EQ(list.padding.left, 1);
    EXPECT_EQ(list.padding.right, 2);
    EXPECT_EQ(list.padding.top, 3);
    EXPECT_EQ(list.padding.bottom, 4);

    auto* sections = Child(clone, "Sections")->GetComponent<SectionListAdapter>();
    // Taken by non-const reference, because a template is removed from the clone further down.
    auto& parameters = sections->parameters;
    EXPECT_FALSE(parameters.prefabControlsDefaultItemSize);
    ASSERT_EQ(parameters.itemPrefabs.size(), 2u);
    // Each element of the list is repointed separately and keeps its place: Header first, then
    // Row.
    EXPECT_EQ(parameters.itemPrefabs[0].TryGet(), Child(clone, "Sections/Header"));
    EXPECT_EQ(parameters.itemPrefabs[1].TryGet(), Child(clone, "Sections/Row"));

    // The derived maps are the clone's own, from its templates only.
    parameters.itemPrefabs.erase(parameters.itemPrefabs.begin());
    // In this frame the clone wakes and derives ItemPrefabs and ItemSizes from the templates that
    // are left.
    runtime.Step();
    ASSERT_TRUE(sections->IsInitialized());
    ASSERT_EQ(parameters.ItemPrefabs.size(), 1u);
    EXPECT_EQ(parameters.ItemPrefabs.at("Row").TryGet(), Child(clone, "Sections/Row"));
    // With prefabControlsDefaultItemSize off, the size is the 70 of defaultItemSize and not the
    // height of the template.
    EXPECT_EQ(parameters.ItemSizes, (std::map<std::string, float>{{"Row", 70.0f}}));
    // Removing the entry from the clone must leave the first instance's map whole, with its own
    // Header in it.
    const auto& original = Child(first, "Sections")->GetComponent<SectionListAdapter>()->parameters;
    EXPECT_EQ(original.ItemPrefabs.at("Header").TryGet(), Child(first, "Sections/Header"));
}

} // namespace
} // namespace screens
