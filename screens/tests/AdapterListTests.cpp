// The list, grid and multi-template adapters on a real scroll view, presenters from a real container.
#include "engine/content/RegisterComponent.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/EngineTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiLoop.h"
#include "foundation/di/ContainerWrapper.h"
#include "testkit/ProjectScopeFixture.h"
#include "screens/adapters/BaseUIItemPresenter.h"
#include "screens/adapters/BasicGridAdapter.h"
#include "screens/adapters/BasicListAdapter.h"
#include "screens/adapters/MultiplePrefabsListAdapter.h"
#include "screens/tests/JournalItemPresenter.h"
#include "screens/views/TViewComponent.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace screens {
namespace {

using Journal = std::vector<std::string>;

class ItemView : public TViewComponent {
    BOOST_DESCRIBE_CLASS(ItemView, (TViewComponent), (), (), ())
};

struct Item {
    int id = 0;
};

// Leaves a trace in the shared journal: "p1 ready" when presenter 1 gets its view, "p1 bind 0"
// when it is given item 0. The tests compare these lines to check both the order of calls and
// which presenter was reused.
class ItemPresenter : public testing::JournalItemPresenter<ItemView, Item> {
public:
    using JournalItemPresenter::JournalItemPresenter;
    void OnViewReady() override { Write("ready"); }
    void BindData(const Item& model) override { Bound(model.id); }
};

using List = BasicListAdapter<Item, ItemView, ItemPresenter>;
using Grid = BasicGridAdapter<Item, ItemView, ItemPresenter>;

// Builds a project scope and an empty canvas for each test; the tests then add one adapter with
// Make and step the runtime by hand.
class AdapterTest : public testkit::ProjectScopeFixture {
protected:
    AdapterTest() {
        auto& registry = engine::TypeRegistry::Global();
        engine::content::RegisterComponent<ItemView>(registry.Module("tests"), "ItemView", "Tests.ItemView")
            .Base<TViewComponent>();
        scope = BuildProject();
        container = std::make_shared<foundation::ContainerWrapper>(scope);
        // The journal pointer and the counter are static, so they outlast a single test. Resetting
        // the counter makes presenter numbers start at p1 again, which the expected journals rely
        // on.
        ItemPresenter::journal = &journal;
        ItemPresenter::made = 0;
        canvas = engine::SceneObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
    }
    // The static pointer must not outlive the journal member it points to.
    ~AdapterTest() override { ItemPresenter::journal = nullptr; }

    static engine::RectTransform* Rect(const std::string& name, engine::SceneObject* parent, engine::Vector2 size) {
        auto* rect = engine::SceneObject::Create(name, parent)->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }

    // A 300 x 400 view over a content panel, a 100 high template with an ItemView in a child.
    template <class TAdapter>
    TAdapter* Make() {
        auto* view = Rect("List", canvas, {300, 400});
        auto* content = Rect("Content", view->GetSceneObject(), {300, 0});
        auto* prefab = Rect("Cell", view->GetSceneObject(), {300, 100});
        // The ItemView sits on a child rather than on the cell's root, so finding it from a holder
        // takes GetComponentInChildren.
        Rect("Body", prefab->GetSceneObject(), {300, 100})->GetSceneObject()->AddComponent<ItemView>();
        auto* scroll = view->GetSceneObject()->AddComponent<engine::ui::ScrollRect>();
        scroll->SetContent(content);
        scroll->horizontal = false;
        // Without inertia the content stays exactly where a test puts it.
        scroll->inertia = false;
        auto* adapter = view->GetSceneObject()->AddComponent<TAdapter>();
        // The template and the container are set after the component is added, so they must be in
        // place before the frames in which the adapter initialises.
        adapter->parameters.itemPrefab = prefab->GetSceneObject();
        adapter->SetContainer(container);
        return adapter;
    }

    // Ids equal indices, so "bind 10" in the journal also means item 10.
    static std::vector<Item> Items(int count) {
        std::vector<Item> items;
        for (int i = 0; i < count; ++i) items.push_back({i});
        return items;
    }

    // The cell of item 0 scrolled to item 10 keeps its presenter, listed at 10 only.
    template <class TAdapter>
    void ScrollFirstCellToItem10(TAdapter* adapter, float scrollBy) {
        // Forty items leave plenty of content below item 10, so the scroll position is well inside
        // the list. The two frames let the pending init finish before a presenter is asked for.
        adapter->InitItemAdapter(Items(40)).Forget();
        runtime.StepFrames(2);
        const auto presenter = adapter->GetPresenterAtIndex(0);
        // From here the journal holds only what the scroll causes.
        journal.clear();
        adapter->GetScrollRect()->SetContentAnchoredPosition({0, scrollBy});
        runtime.Step();
        // A failed ASSERT leaves this helper only, not the calling test. The template keyword is
        // needed because the type of Root() depends on TAdapter.
        ASSERT_EQ(adapter->GetItemViewsHolderIfVisible(10)->Root()->template GetComponentInChildren<ItemView>(),
                  presenter->View());
        const std::string p = "p" + std::to_string(presenter->number);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), p + " dispose"), 1);
        const auto disposeAt = std::find(journal.begin(), journal.end(), p + " dispose");
        ASSERT_NE(disposeAt, journal.end());
        ASSERT_NE(disposeAt + 1, journal.end());
        // The dispose and the new bind must be neighbours: the recycled presenter lets go of item
        // 0 before it takes item 10, and no second "ready" comes between them.
        EXPECT_EQ(*(disposeAt + 1), p + " bind 10");
        EXPECT_EQ(adapter->GetPresenterAtIndex(10), presenter);
        // For an item without a presenter the plain getter throws, while the Try form returns
        // null.
        EXPECT_THROW(adapter->GetPresenterAtIndex(0), engine::KeyNotFoundException);
        EXPECT_EQ(adapter->TryGetPresenterAtIndex(0), nullptr);
        EXPECT_EQ(adapter->TryGetPresenterAtIndex(10), presenter);
        const auto all = adapter->GetPresenters();
        // A leftover entry under index 0 would make this count 2 and the total larger than the
        // number of visible cells.
        EXPECT_EQ(std::count(all.begin(), all.end(), presenter), 1);
        EXPECT_EQ(all.size(), adapter->VisibleItems().size());
    }

    // Built before the fixture's constructor body runs, so it exists when the canvas is created.
    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<engine::di::LifetimeScope> scope;
    std::shared_ptr<foundation::IDependencyContainer> container;
    engine::SceneObject* canvas = nullptr;
    Journal journal;
};

TEST_F(AdapterTest, InitBeforeTheViewIsReadyWaitsThenBindsTheVisibleModels) {
    auto* list = Make<List>();
    auto task = list->InitItemAdapter(Items(20));
    // The adapter has not initialised yet, so the call only leaves a pending task and makes no
    // cell.
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(journal.empty());
    runtime.Step();
    runtime.Step();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // The view is 400 high and a cell 100, so four of the twenty models get a presenter. Each is
    // made ready and bound before the next one starts.
    EXPECT_EQ(journal, (Journal{"p1 ready", "p1 bind 0", "p2 ready", "p2 bind 1", "p3 ready", "p3 bind 2", "p4 ready",
                                "p4 bind 3"}));
    EXPECT_EQ(list->Models().Count(), 20);
    ASSERT_EQ(list->GetPresenters().size(), 4u);
    EXPECT_EQ(list->GetPresenterAtIndex(2)->bound, 2);
    EXPECT_EQ(list->GetPresenterAtIndex(2)->View(), list->GetItemViewsHolderIfVisible(2)->Root()->GetComponentInChildren<ItemView>());
    // Item 7 has a model but lies 700 below the top, outside the view, so it has no presenter.
    EXPECT_THROW(list->GetPresenterAtIndex(7), engine::KeyNotFoundException);
}

TEST_F(AdapterTest, ModelsSetBeforeAwakeAreShownOnceTheListWakes) {
    // Components added under an inactive canvas do not wake, which lets the test fill the models
    // first.
    canvas->SetActive(false);
    auto* list = Make<List>();
    EXPECT_EQ(list->Models().Count(), 0);
    list->Models().ResetItems(Items(3));
    EXPECT_TRUE(journal.empty());
    canvas->SetActive(true);
    runtime.StepFrames(2);
    EXPECT_EQ(list->Models().Count(), 3);
    // Three cells take 300 of the 400 available, so all of them show. One bind per item proves
    // that waking did not build the list twice.
    EXPECT_EQ(journal, (Journal{"p1 ready", "p1 bind 0", "p2 ready", "p2 bind 1", "p3 ready", "p3 bind 2"}));
}

TEST_F(AdapterTest, AShorterSecondInitDisposesTheOldPresentersAndBindsOnlyTheNewCount) {
    auto* list = Make<List>();
    list->InitItemAdapter(Items(20)).Forget();
    runtime.StepFrames(2);
    const auto first = list->GetPresenters();
    journal.clear();
    auto task = list->InitItemAdapter(Items(2));
    // The adapter is initialised by now, so a further init completes within the call, without a
    // frame.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // A list drops its four presenters before it makes new ones, hence the numbers go on at p5
    // instead of reusing p1.
    EXPECT_EQ(journal, (Journal{"p1 dispose", "p2 dispose", "p3 dispose", "p4 dispose", "p5 ready", "p5 bind 0",
                                "p6 ready", "p6 bind 1"}));
    EXPECT_EQ(list->GetPresenters().size(), 2u);
    EXPECT_EQ(list->VisibleItems().size(), 2u);

    journal.clear();
    // An empty init is valid: it disposes what was shown and leaves no cells.
    list->InitItemAdapter({}).Forget();
    EXPECT_TRUE(list->GetPresenters().empty());
    EXPECT_TRUE(list->VisibleItems().empty());
    EXPECT_EQ(journal, (Journal{"p5 dispose", "p6 dispose"}));
}

TEST_F(AdapterTest, AListCellScrolledFromItem0To10IsRebound) {
    auto* list = Make<List>();
    // Item 10 starts at 10 * 100 = 1000.
    ScrollFirstCellToItem10(list, 1000.0f);
}

TEST_F(AdapterTest, AGridCellScrolledFromItem0To10IsReboundAndListedOnce) {
    auto* grid = Make<Grid>();
    grid->parameters.cellsPerLine = 2;
    // Two cells of 150 fill the width of 300, and the row holding item 10 starts at 5 * 100 = 500.
    grid->parameters.cellSize = {150, 100};
    // Row 5 starts with item 10.
    ScrollFirstCellToItem10(grid, 500.0f);
}

TEST_F(AdapterTest, AGridKeepsItsPresentersAcrossASecondInit) {
    auto* grid = Make<Grid>();
    grid->parameters.cellsPerLine = 3;
    grid->parameters.cellSize = {100, 100};
    grid->InitItemAdapter(Items(6)).Forget();
    runtime.StepFrames(2);
    journal.clear();
    grid->InitItemAdapter(Items(2)).Forget();
    // Unlike the list, the grid keeps its cells and presenters: p1 and p2 are disposed and bound
    // again in turn, with no new "ready".
    EXPECT_EQ(journal, (Journal{"p1 dispose", "p1 bind 0", "p2 dispose", "p2 bind 1"}));
    EXPECT_EQ(grid->GetPresenters().size(), 2u);
    // Item 4 was shown by the first init, so its old entry must be gone.
    EXPECT_THROW(grid->GetPresenterAtIndex(4), engine::KeyNotFoundException);
}

// Multi-template items: a name and a presenter type each.
struct Entry : MultiplePrefabsModel {
    Entry(std::string name, int id) : name(std::move(name)), id(id) {}
    std::string name;
    int id;
    std::string PrefabName() const override { return name; }
    engine::TypeKey PresenterType() const override;
};

class EntryPresenter : public BaseUIItemPresenter<ItemView, std::shared_ptr<Entry>> {
public:
    using BaseUIItemPresenter::BaseUIItemPresenter;
    // Set by the test that uses it and cleared at its end, since the journal belongs to the
    // fixture.
    static inline Journal* journal = nullptr;
    void BindData(const std::shared_ptr<Entry>& model) override {
        // The view is on the body, so its parent is the cell's root, named after the template. The
        // name is cut to five characters: "Header" is logged as "Heade", "Row" stays whole.
        journal->push_back(model->name + " " + std::to_string(model->id) + " in " + View()->GetSceneObject()->GetTransform()->Parent()->GetSceneObject()->Name().substr(0, 5));
    }
};
// Adds no behaviour; it exists so that a cast can tell which presenter type was chosen for an
// item.
class HeaderPresenter : public EntryPresenter {
public:
    using EntryPresenter::EntryPresenter;
};

// Defined here because it names both presenter classes, and EntryPresenter in turn needs Entry for
// its base.
engine::TypeKey Entry::PresenterType() const {
    return name == "Header" ? engine::TypeKey::Of<HeaderPresenter>() : engine::TypeKey::Of<EntryPresenter>();
}

using Multi = MultiplePrefabsListAdapter<std::shared_ptr<Entry>, ItemView, EntryPresenter>;

TEST_F(AdapterTest, TheMultiTemplateListPicksTemplatesByNameAndSizesItemsByThem) {
    EntryPresenter::journal = &journal;
    auto* list = Make<Multi>();
    auto* header = Rect("Header", list->GetSceneObject(), {300, 50});
    Rect("HBody", header->GetSceneObject(), {300, 50})->GetSceneObject()->AddComponent<ItemView>();
    auto* row = Rect("Row", list->GetSceneObject(), {300, 120});
    Rect("RBody", row->GetSceneObject(), {300, 120})->GetSceneObject()->AddComponent<ItemView>();
    list->parameters.itemPrefabs = {header->GetSceneObject(), row->GetSceneObject()};
    // Both types that Entry::PresenterType can return are registered before the first init.
    list->RegisterPresenterType<EntryPresenter>();
    list->RegisterPresenterType<HeaderPresenter>();
    runtime.Step();
    // The size comes from the template's own height and is filed under the template's name.
    EXPECT_EQ(list->parameters.ItemSizes.at("Header"), 50.0f);

    std::vector<std::shared_ptr<Entry>> entries = {std::make_shared<Entry>("Header", 0), std::make_shared<Entry>("Row", 1),
                                                   std::make_shared<Entry>("Row", 2), std::make_shared<Entry>("Header", 3)};
    auto task = list->InitItemAdapter(entries);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(list->ItemSize(0), 50.0f);
    EXPECT_FLOAT_EQ(list->ItemSize(2), 120.0f);
    // 50 + 120 + 120 + 50 = 340, which fits the 400 high view, so all four entries are bound and
    // items 2 and 3 can be looked up in the journal.
    EXPECT_FLOAT_EQ(list->ContentSize(), 340.0f);
    // Each item shows in a clone of its own template.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Row 2 in Row"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Header 3 in Heade"), journal.end());
    EXPECT_EQ(list->GetPresenterAtIndex(3)->View()->GetSceneObject()->GetTransform()->Parent()->GetSceneObject(),
              list->GetItemViewsHolderIfVisible(3)->Root());
    EXPECT_NE(dynamic_cast<HeaderPresenter*>(list->GetPresenterAtIndex(0).get()), nullptr);

    // No template is called "Footer". The call itself does not throw: the error is kept in the
    // task and comes out of GetResult.
    auto failing = list->InitItemAdapter({std::make_shared<Entry>("Footer", 0)});
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.GetResult(), engine::KeyNotFoundException);
    EntryPresenter::journal = nullptr;
}

} // namespace
} // namespace screens
