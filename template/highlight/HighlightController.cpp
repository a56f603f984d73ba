/*
 * Runs a highlight over the UI: SetHighlight finds the objects a path names, lifts them, hooks
 * their buttons and scrolls them into view, and ConfigHand lays hands over them. Both work on
 * highlightObjects, so ConfigHand has nothing to point at until the search in SetHighlight has
 * filled it. TurnOffHighlight undoes the highlight after a click, an empty search or a direct
 * call. Hands move between activeHand and handPools, and a cancellation source stops the coroutine
 * that places them. Scene signals take the overlay out of the old scene and put it under the new
 * overlay root.
 */
#include "template/highlight/HighlightController.h"

#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/types/RegisterType.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VirtualizedScrollView.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/extensions/ReflectionExtensions.h"
#include "screens/signals/FinishLoadingNewSceneSignal.h"
#include "screens/signals/StartLoadingNewSceneSignal.h"
#include "screens/views/RootUICanvas.h"
#include "template/highlight/HighlightElement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <utility>

namespace game_template {

namespace {

// Keeps empty segments: "A|B" gives {"A", "B"}, "A|" gives {"A", ""} and an empty path gives one
// empty segment. The result therefore has at least one entry, which Candidates relies on when it
// calls front().
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = path.find('|', start);
        segments.push_back(path.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return segments;
        start = bar + 1;
    }
}

// A null root gives an empty list, so callers can pass on a missing canvas or screen without a
// check.
std::vector<HighlightElement*> ElementsUnder(const engine::Component* root) {
    return root != nullptr ? root->GetComponentsInChildren<HighlightElement>() : std::vector<HighlightElement*>{};
}

// Left and bottom edges inside, right and top edges outside.
bool FullyInside(const engine::RectTransform& object, const engine::RectTransform& mask) {
    const auto area = mask.GetWorldCorners();
    const auto corners = object.GetWorldCorners();
    const auto contains = [&](const engine::Vector3& p) {
        return p.x >= area[0].x && p.x < area[2].x && p.y >= area[0].y && p.y < area[2].y;
    };
    // Corner 0 is the bottom left and corner 2 the top right. With a mask from 0 to 100, an object
    // from 20 to 99 is inside and one from 20 to 100 is not. An object larger than the mask does
    // not pass at any position.
    return contains(corners[0]) && contains(corners[2]);
}

void PlaceAt(HighlightHand& hand, const engine::RectTransform& target) {
    hand.GetTransform()->SetPosition(target.Position());
}

} // namespace

void HighlightController::Construct(std::shared_ptr<screens::IScreenManager> manager,
                                    std::shared_ptr<foundation::SignalBus> bus) {
    screenManager = std::move(manager);
    signalBus = std::move(bus);
    // Ends earlier subscriptions first, so a second injection does not make the handlers run twice
    // for one scene load.
    sceneSignals_.EndAll();
    sceneSignals_.Add(signalBus->SubscribeScoped<screens::StartLoadingNewSceneSignal>(
        foundation::SignalBus::Action([this] { OnStartLoadingNewScene(); })));
    sceneSignals_.Add(signalBus->SubscribeScoped<screens::FinishLoadingNewSceneSignal>(
        foundation::SignalBus::Action([this] { OnFinishLoadingNewScene(); })));
}

void HighlightController::Awake() {
    engine::Object::DontDestroyOnLoad(GetSceneObject());
    // Hiding the object ends no subscription, so the scene handlers still move it while it is
    // hidden.
    GetSceneObject()->SetActive(false);
}

void HighlightController::OnDestroy() {
    sceneSignals_.EndAll();
    StopHandSequence();
    EndClicks();
}

void HighlightController::OnStartLoadingNewScene() {
    GetTransform()->SetParent(nullptr);
    // A root again, so it is kept when the old scene goes.
    engine::Object::DontDestroyOnLoad(GetSceneObject());
    GetSceneObject()->SetActive(false);
}

void HighlightController::OnFinishLoadingNewScene() {
    engine::Transform* root = screenManager != nullptr ? screenManager->CurrentOverlayRoot() : nullptr;
    // Without an overlay root the controller stays where it is.
    if (root == nullptr) return;
    if (auto* rect = engine::RectTransform::Cast(GetTransform())) {
        rect->SetParent(root, false);
    } else {
        GetTransform()->SetParent(root, false);
    }
    GetTransform()->SetAsLastSibling();
}

engine::Task<void> HighlightController::SetHighlight(std::string highlightPath, bool clickable,
                                                     std::function<void()> onButtonDown) {
    // Taken before the wait, because the controller may be destroyed while the search runs. Once
    // this token is cancelled, no member may be touched.
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    // The search appends to highlightObjects and stops as soon as the list is not empty, so
    // leftover entries would end it at the first attempt.
    ClearHighlightedObjects();
    auto find = FindHighlightObjects(Split(highlightPath), life);
    co_await find;
    if (life.IsCancellationRequested()) co_return;
    if (highlightObjects.empty()) {
        // This also ends the clicks and returns the hands that an earlier highlight left behind.
        TurnOffHighlight();
        co_return;
    }
    GetSceneObject()->SetActive(true);
    // Screens opened since the scene load may stand later in the sibling order, so the overlay
    // moves to the end again.
    GetTransform()->SetAsLastSibling();

    // The overlay's button stays the same object from one highlight to the next, so handlers left
    // on it are dropped here.
    if (auto* button = btnCompleteStep.TryGet()) button->OnClick().Clear();
    disposables.push_back(std::make_unique<ClickSet>());
    // The set lives on the heap, so this reference holds even if the vector grows.
    ClickSet& clicks = *disposables.back();
    const engine::Ref<HighlightController> self(this);
    // The handler holds a Ref and the shared flag, not this, because the controller may be gone
    // when a click arrives, and the flag can still be read after EndClicks has destroyed the set.
    // TurnOffHighlight runs before onButtonDown, so a callback that starts the next highlight does
    // not have it torn down afterwards.
    const auto onClick = [self, live = clicks.live, onButtonDown] {
        if (!*live) return;
        if (auto* controller = self.TryGet()) controller->TurnOffHighlight();
        if (onButtonDown) onButtonDown();
    };
    for (const auto& entry : highlightObjects) {
        engine::RectTransform* object = entry.TryGet();
        if (object == nullptr) continue;
        // An object inside another highlighted one is lifted along with it and needs no canvas of
        // its own. If both Panel and a Button under it are named, only Panel gets Setup.
        if (!InsideAnotherHighlighted(*object)) {
            if (auto* element = object->GetComponent<HighlightElement>()) element->Setup();
        }
        // The search reaches nested objects too, so a button under two listed objects gets onClick
        // twice. The first call sets live to false through TurnOffHighlight, and the second
        // returns at once.
        for (engine::ui::Button* button : object->GetComponentsInChildren<engine::ui::Button>()) {
            clicks.subscriptions.Add(button->OnClick().Subscribe(onClick));
        }
    }
    if (auto* button = btnCompleteStep.TryGet()) {
        // When clickable is false the button is hidden, and the highlight ends through the
        // objects' own buttons or a direct TurnOffHighlight.
        button->GetSceneObject()->SetActive(clickable);
        if (clickable) clicks.subscriptions.Add(button->OnClick().Subscribe(onClick));
    }
    ScrollIntoMask();
}

engine::Task<void> HighlightController::FindHighlightObjects(std::vector<std::string> segments,
                                                             engine::CancellationToken life) {
    for (int attempt = 1;; ++attempt) {
        // A fresh copy for each attempt, because Candidates may append the first segment. Without
        // it the list would grow by one entry per frame.
        std::vector<std::string> names = segments;
        const std::vector<HighlightElement*> candidates = Candidates(names);
        // Index 0 says where to look, so names start at 1. For "Shop|Buy" with Shop found as a
        // presenter, only Buy is searched for. Otherwise Candidates turns the list into {"Shop",
        // "Buy", "Shop"} and Shop is searched for as well. The first element with a matching name
        // is taken, and a name without a match is passed over.
        for (std::size_t i = 1; i < names.size(); ++i) {
            const auto found = std::find_if(candidates.begin(), candidates.end(), [&](const HighlightElement* element) {
                return element->GetSceneObject()->Name() == names[i];
            });
            if (found != candidates.end()) highlightObjects.emplace_back(engine::RectTransform::Cast((*found)->GetTransform()));
        }
        // One match ends the search; names still missing are not waited for.
        if (!highlightObjects.empty()) co_return;
        // The last attempt returns without yielding, so 100 attempts wait for at most 99 frames.
        if (attempt >= MaxFindAttempts) {
            engine::Log::Error("Highlight object not found");
            co_return;
        }
        // Waiting a frame gives objects created later a chance to be found by the next attempt.
        co_await engine::Yield(engine::LoopTiming::EndOfFrame);
        // The controller may have gone during the wait, so this check comes before the next use of
        // a member.
        if (life.IsCancellationRequested()) co_return;
    }
}

// Tries the places in a fixed order. A root canvas path returns its result even when it is empty,
// while a presenter without elements falls through to the active screen.
std::vector<HighlightElement*> HighlightController::Candidates(std::vector<std::string>& segments) const {
    if (segments.front() == ROOT_UI_LOCATION) {
        return ElementsUnder(screenManager != nullptr ? screenManager->GetRootUICanvas() : nullptr);
    }
    if (auto found = PresenterCandidates(segments.front()); !found.empty()) return found;
    // Not a presenter the scene resolves: the active screen, where the first segment is a name too.
    segments.push_back(segments.front());
    if (screenManager == nullptr) return {};
    const auto& active = screenManager->CurrentActiveScreen().Value();
    return ElementsUnder(active != nullptr ? active->CurrentTransform() : nullptr);
}

std::vector<HighlightElement*> HighlightController::PresenterCandidates(const std::string& name) const {
    const auto& registry = engine::TypeRegistry::Global();
    const auto types = foundation::ReflectionExtensions::GetDerivedTypes(engine::TypeKey::Of<screens::IScreenPresenter>());
    // The name must match the type's name exactly, and the container is asked only after a match,
    // so a path that names a plain screen resolves nothing.
    const auto type = std::find_if(types.begin(), types.end(), [&](engine::TypeKey key) { return key.Name() == name; });
    if (type == types.end()) return {};
    try {
        std::shared_ptr<void> made;
        if (!foundation::DIExtensions::GetCurrentContainer()->TryResolve(*type, made) || made == nullptr) return {};
        // The container hands back an untyped pointer to the concrete presenter. The registry
        // converts it by its type key, since reading it directly as the interface could give a
        // wrong address.
        const auto presenter = registry.Upcast<screens::IScreenPresenter>(made, *type);
        return ElementsUnder(presenter != nullptr ? presenter->CurrentTransform() : nullptr);
    } catch (const std::exception&) {
        // No scene scope loaded, or the presenter could not be made: the active screen is searched.
        return {};
    }
}

void HighlightController::ClearHighlightedObjects() {
    for (const auto& entry : highlightObjects) {
        // The try stands inside the loop, so one failing object does not keep the others lifted.
        // Despawn also runs on nested objects that were never set up, where it finds no canvas to
        // destroy.
        try {
            if (auto* object = entry.TryGet()) {
                if (auto* element = object->GetComponent<HighlightElement>()) element->Despawn();
            }
        } catch (const std::exception&) {
            // Restoring is best effort: an object that went meanwhile has nothing to restore.
        }
    }
    highlightObjects.clear();
}

bool HighlightController::InsideAnotherHighlighted(const engine::RectTransform& object) const {
    return std::any_of(highlightObjects.begin(), highlightObjects.end(), [&](const auto& entry) {
        const engine::RectTransform* other = entry.TryGet();
        // The object stands in the same list, so it is left out by its address.
        return other != nullptr && other != &object && object.IsChildOf(other);
    });
}

void HighlightController::ScrollIntoMask() {
    engine::RectTransform* outermost = nullptr;
    for (const auto& entry : highlightObjects) {
        engine::RectTransform* object = entry.TryGet();
        if (object == nullptr) continue;
        // The choice moves outward only: for {Button, Panel} with Button inside Panel, Panel wins.
        // Between unrelated objects the earlier one stays.
        if (outermost == nullptr || outermost->IsChildOf(object)) outermost = object;
    }
    if (outermost == nullptr) return;
    engine::Component* mask = outermost->GetComponentInParent<engine::ui::Mask>();
    if (mask == nullptr) mask = outermost->GetComponentInParent<engine::ui::RectMask2D>();
    if (mask == nullptr) return;
    auto* view = mask->GetComponentInParent<engine::ui::VirtualizedScrollView>();
    const auto* maskRect = engine::RectTransform::Cast(mask->GetTransform());
    if (view == nullptr || maskRect == nullptr) return;
    // Toward the end of the list, until the object shows or the list can go no further.
    for (int step = 0; step < 1000 && !FullyInside(*outermost, *maskRect); ++step) {
        const float position = view->GetNormalizedPosition();
        if (position <= 0.0f) break;
        view->SetNormalizedPosition(std::max(0.0f, position - 0.01f));
    }
}

void HighlightController::EndClicks() {
    // Moved out first, so disposables is already empty if ending a subscription leads back into
    // this method. Each flag is cleared before its subscriptions end, so a click in delivery sees
    // it.
    auto sets = std::move(disposables);
    disposables.clear();
    for (auto& set : sets) {
        *set->live = false;
        set->subscriptions.EndAll();
    }
}

void HighlightController::TurnOffHighlight() {
    GetSceneObject()->SetActive(false);
    EndClicks();
    ClearHighlightedObjects();
    // Stopped before the hands go back to the pool, so the coroutine does not go on using a hand
    // that is queued there.
    StopHandSequence();
    // Runs from the newest hand to the oldest: A, B, C are queued as C, B, A, and with an empty
    // pool beforehand SpawnHand hands out C next.
    for (auto it = activeHand.rbegin(); it != activeHand.rend(); ++it) {
        if (auto* hand = it->TryGet()) {
            hand->GetSceneObject()->SetActive(false);
            handPools.push_back(*it);
        }
    }
    activeHand.clear();
}

engine::SceneObject* HighlightController::GetHighlightedObject() const {
    // Looks at the first entry alone, so the result is null when that object is gone, even if
    // later ones remain.
    const engine::RectTransform* first = highlightObjects.empty() ? nullptr : highlightObjects.front().TryGet();
    return first != nullptr ? first->GetSceneObject() : nullptr;
}

float HighlightController::AnchorAngle(std::string_view anchor) {
    constexpr std::array<std::pair<std::string_view, float>, 8> angles{{{"Bottom", 0.0f},
                                                                        {"BottomLeft", -45.0f},
                                                                        {"Left", -90.0f},
                                                                        {"TopLeft", -135.0f},
                                                                        {"Top", -180.0f},
                                                                        {"TopRight", -225.0f},
                                                                        {"Right", -270.0f},
                                                                        {"BottomRight", -315.0f}}};
    // The match is exact and case sensitive: "TopRight" gives -225, while "topright" gives 0, the
    // same as "Bottom".
    for (const auto& [name, angle] : angles) {
        if (name == anchor) return angle;
    }
    return 0.0f;
}

void HighlightController::ConfigHand(TypeConfigHand type, engine::Vector2 handSize, float radius,
                                     const std::string& anchor, engine::Vector3 rotation, std::vector<float> param) {
    StopHandSequence();
    const HandStyle style{handSize, radius, AnchorAngle(anchor), rotation};
    const std::size_t needed = type == TypeConfigHand::AppearOneByOneWithDelay ? 1
                               : type == TypeConfigHand::MoveOneByOneWithDelay ? 2
                                                                               : 0;
    // Checked before the switch reads param[0] and param[1]. Values beyond the needed count are
    // ignored.
    if (param.size() < needed) {
        engine::Log::Error("HighlightController: ConfigHand needs " + std::to_string(needed) + " parameters.");
        return;
    }
    switch (type) {
    case TypeConfigHand::AllAppear:
        for (const auto& entry : highlightObjects) {
            engine::RectTransform* object = entry.TryGet();
            if (object == nullptr) continue;
            HighlightHand* hand = SpawnHand(style);
            // MakeHand has already logged the cause, so the remaining objects are not tried.
            if (hand == nullptr) return;
            PlaceAt(*hand, *object);
            if (auto* element = object->GetComponent<HighlightElement>()) {
                // The element may run this action after the hand or the object is gone, so it
                // holds a Ref to both. Despawn drops the action.
                element->OnPositionChange = [follower = engine::Ref<HighlightHand>(hand), entry] {
                    HighlightHand* followed = follower.TryGet();
                    const engine::RectTransform* target = entry.TryGet();
                    if (followed != nullptr && target != nullptr) PlaceAt(*followed, *target);
                };
            }
        }
        break;
    case TypeConfigHand::AppearOneByOneWithDelay:
        // The delay comes in seconds and is cut to whole milliseconds, so 0.5 becomes 500. The
        // coroutine gets its own copy of the list, because ClearHighlightedObjects may empty the
        // member while it waits.
        AppearOneByOne(highlightObjects, style, static_cast<int>(param[0] * 1000.0f), StartHandSequence()).Forget();
        break;
    case TypeConfigHand::MoveOneByOneWithDelay:
        MoveOneByOne(highlightObjects, style, static_cast<int>(param[0] * 1000.0f), param[1], StartHandSequence())
            .Forget();
        break;
    }
}

engine::Task<void> HighlightController::AppearOneByOne(std::vector<engine::Ref<engine::RectTransform>> objects,
                                                       HandStyle style, int delayMilliseconds,
                                                       engine::CancellationToken token) {
    // Each hand is returned before the next is spawned, so one hand at a time belongs to the
    // sequence. With an empty pool the same hand serves all the objects in turn.
    for (const auto& entry : objects) {
        engine::RectTransform* object = entry.TryGet();
        if (object == nullptr) continue;
        HighlightHand* hand = SpawnHand(style);
        if (hand == nullptr) co_return;
        PlaceAt(*hand, *object);
        // Only a Ref is carried over the wait, since the hand may be destroyed meanwhile.
        // ReturnHand accepts null.
        const engine::Ref<HighlightHand> shown(hand);
        co_await engine::Delay(std::max(0, delayMilliseconds), token);
        // Stopped: TurnOffHighlight has returned the hand, or a new layout leaves it on screen.
        if (token.IsCancellationRequested()) co_return;
        ReturnHand(shown.TryGet());
    }
}

engine::Task<void> HighlightController::MoveOneByOne(std::vector<engine::Ref<engine::RectTransform>> objects,
                                                     HandStyle style, int delayMilliseconds, float moveSeconds,
                                                     engine::CancellationToken token) {
    const engine::RectTransform* first = objects.empty() ? nullptr : objects.front().TryGet();
    // The first object is the hand's starting point, so the sequence does not start without it.
    if (first == nullptr) co_return;
    HighlightHand* spawned = SpawnHand(style);
    if (spawned == nullptr) co_return;
    PlaceAt(*spawned, *first);
    const engine::Ref<HighlightHand> hand(spawned);
    // With three objects, a delay of 1 s and a move of 0.5 s, the hand reaches the third after 2 ×
    // 1.5 = 3 s. It then stays there until TurnOffHighlight returns it.
    for (std::size_t i = 1; i < objects.size(); ++i) {
        co_await engine::Delay(std::max(0, delayMilliseconds), token);
        const engine::RectTransform* target = objects[i].TryGet();
        HighlightHand* moving = hand.TryGet();
        if (moving == nullptr) co_return;
        // A missing target is skipped after its delay has passed, and the hand waits again before
        // the next move.
        if (target == nullptr) continue;
        auto move = engine::tween::TweenPosition(moving->GetTransform(), target->Position(), moveSeconds);
        move->WithEase(engine::tween::Ease::Linear).BindTo(moving->GetSceneObject());
        // Cancelling the token kills the tween, so the hand does not keep moving after
        // StopHandSequence.
        const auto stop = token.Register([move] { move->Kill(); });
        auto end = move->Await();
        co_await end;
        if (token.IsCancellationRequested()) co_return;
    }
}

HighlightHand* HighlightController::SpawnHand(const HandStyle& style) {
    HighlightHand* hand = nullptr;
    // Entries whose hand was destroyed are dropped on the way, and a new hand is made only when
    // the pool has no live one.
    while (hand == nullptr && !handPools.empty()) {
        hand = handPools.front().TryGet();
        handPools.pop_front();
    }
    if (hand == nullptr) hand = MakeHand();
    if (hand == nullptr) return nullptr;
    activeHand.emplace_back(hand);
    engine::SceneObject* object = hand->GetSceneObject();
    object->SetActive(true);
    // A pooled hand still carries its last layout, so position, scale, size and angles are set
    // again on each use.
    object->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
    object->GetTransform()->SetLocalScale(engine::Vector3::One());
    if (auto* canvas = object->GetComponent<engine::ui::Canvas>()) {
        // The same sorting layer the lifted objects use; the order within it stays as the template
        // has it.
        canvas->SetSortingLayerName(HighlightElement::CanvasSortingLayerName);
    }
    if (auto* rect = engine::RectTransform::Cast(object->GetTransform())) {
        rect->SetAnchoredPosition(engine::Vector2::Zero());
        rect->SetSizeDelta(style.size);
    }
    if (auto* icon = hand->IconHand()) {
        icon->SetAnchoredPosition({0.0f, style.radius});
        icon->SetLocalEulerAngles(style.rotation);
    }
    if (auto* turn = hand->RotateHand()) turn->SetLocalEulerAngles({0.0f, 0.0f, style.angle});
    return hand;
}

HighlightHand* HighlightController::MakeHand() {
    if (highlightHand.IsEmpty()) {
        engine::Log::Error("HighlightController: no hand template is set.");
        return nullptr;
    }
    // The template is loaded on first use and kept for later hands. It is loaded again if its root
    // is gone.
    if (!handTemplate_ || handTemplate_->Root() == nullptr) handTemplate_ = engine::content::LoadDocument(highlightHand.key);
    // Hands are made under the controller, so they are hidden with it and move with it between
    // scenes.
    engine::SceneObject* made = engine::content::Instantiate(*handTemplate_->Root(), GetTransform());
    auto* hand = made->GetComponent<HighlightHand>();
    if (hand == nullptr) engine::Log::Error("HighlightController: the hand template '" + highlightHand.key + "' has no HighlightHand.");
    return hand;
}

// A hand back in the queue is off the active list, so a later TurnOffHighlight cannot queue it twice.
void HighlightController::ReturnHand(HighlightHand* hand) {
    if (hand == nullptr) return;
    hand->GetSceneObject()->SetActive(false);
    std::erase_if(activeHand, [hand](const auto& entry) { return entry.TryGet() == hand; });
    handPools.emplace_back(hand);
}

void HighlightController::StopHandSequence() {
    // Cancelled before the source is released, so a coroutine that holds the token sees the stop.
    if (handSequence_ && !handSequence_->IsCancellationRequested()) handSequence_->Cancel();
    handSequence_.reset();
}

engine::CancellationToken HighlightController::StartHandSequence() {
    // Linked to the destroy token, so the sequence ends with StopHandSequence or with the
    // controller, whichever comes first. The previous source must be cancelled before this
    // replaces it, which ConfigHand does at its start.
    handSequence_ = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(GetCancellationTokenOnDestroy()));
    return handSequence_->Token();
}

ENGINE_REGISTER_TYPE(HighlightController, "Qentro.") {
    engine::content::RegisterComponent<HighlightController>(module, names);
    engine::di::Injectable<HighlightController>();
}

} // namespace game_template
