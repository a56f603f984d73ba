/*
 * Plays the player's climb in a computed ranking: BindData starts DoAnimation, which derives the
 * old and new rank from the level, builds the rows between them and hands them to the list. The
 * player's hidden row is copied, and the copy stays in place while the list scrolls beneath it and
 * its numbers count towards the new rank. Closing can come at any wait, so each one is followed by
 * a check that presenter and view still exist. Dispose cancels the waits and clears up the tweens
 * and the copy.
 */
#include "template_screens/leaderboard/QentroLeaderBoardPopupPresenter.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/math/Rounding.h"
#include "engine/tasks/Awaitables.h"
#include "engine/text/Format.h"
#include "engine/tween/Animate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/views/PopupInfoAttribute.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace template_screens {

using engine::tween::Ease;
using engine::tween::TweenTime;

QentroLeaderBoardPopupPresenter::QentroLeaderBoardPopupPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
    std::shared_ptr<game_template::QentroLevelDataController> levelDataController,
    std::shared_ptr<game_template::QentroSoundServices> soundServices,
    std::shared_ptr<platform::INameGenerator> nameGenerator)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logger)),
      levelDataController(std::move(levelDataController)), soundServices(std::move(soundServices)),
      nameGenerator(std::move(nameGenerator)) {}

void QentroLeaderBoardPopupPresenter::OnViewReady() {
    QentroBasePopupPresenter::OnViewReady();
    const std::weak_ptr<screens::IScreenPresenter> self = weak_from_this();
    // The weak pointer guards the raw this against a click that arrives after the presenter is
    // gone.
    View()->CloseButton.Get()->OnClick().Add([this, self] {
        if (!self.expired()) CloseView();
    });
}

engine::Task<void> QentroLeaderBoardPopupPresenter::BindData() {
    // The animation is stored and not awaited, so the popup's opening does not wait for its
    // several seconds; IsAnimating reads the stored task.
    animation_.emplace(DoAnimation());
    co_return;
}

int QentroLeaderBoardPopupPresenter::GetRankWithLevel(int level) const {
    const QentroLeaderboardPopupView& view = *View();
    // Past MaxLevel the curve fell below the best rank and then below zero; below 0 it took the
    // root of a negative number.
    const int clamped = std::clamp(level, 0, std::max(0, view.MaxLevel));
    // A MaxLevel of 0 or less would divide by zero or turn the sign; the ratio 1 then gives
    // HighestRank.
    const float ratio = view.MaxLevel > 0 ? static_cast<float>(clamped) / static_cast<float>(view.MaxLevel) : 1.0f;
    // The fourth root makes the first levels climb fastest. With the view's default numbers level
    // 0 stays at 68365, level 1 already reaches 50227 and level 200 ends at 156.
    const float root = std::sqrt(std::sqrt(ratio));
    const float climbed = root * static_cast<float>(view.RankRange());
    return engine::TruncateToInt(static_cast<float>(view.LowestRank) - climbed);
}

std::string QentroLeaderBoardPopupPresenter::GetBetterThanText(int rank) const {
    // The population is taken as one and a half times the lowest rank, so even the last rank beats
    // somebody: with 68365 as the lowest, that rank gives 33.33% and rank 156 gives 99.85%.
    const float people = static_cast<float>(View()->LowestRank) * 1.5f;
    const float percent = (people - static_cast<float>(rank)) / people * 100.0f;
    return engine::Format("you are better than <color=#2DF2FF><size=120%>{0:F2}%</size ></color > of people", percent);
}

std::vector<QentroLeaderboardItemModel> QentroLeaderBoardPopupPresenter::BuildRows(int oldRank, int newRank) const {
    const game_template::CountryFlags* flags = View()->CountryFlags.Get();
    std::vector<QentroLeaderboardItemModel> rows;
    rows.reserve(static_cast<std::size_t>(std::max(0, oldRank - newRank + 2 * IndexPadding)));
    auto& random = engine::Random::Shared();
    // For a climb from 110 to 100 the ranks run from 96 to 113, 18 rows in all. Index 4 then holds
    // rank 100 and index 14 rank 110, which is what the two indices below work out.
    for (int rank = newRank - IndexPadding; rank < oldRank + IndexPadding; ++rank) {
        auto flag = flags->GetRandomFlag();
        const int kind = random.Range(platform::INameGenerator::MinNameKind, platform::INameGenerator::MaxNameKind + 1);
        rows.emplace_back(rank, std::move(flag), nameGenerator->GetRandomName(kind), false);
    }
    const auto newIndex = static_cast<std::size_t>(IndexPadding);
    const auto oldIndex = static_cast<std::size_t>(oldRank - newRank + IndexPadding);
    rows[newIndex].IsYou = true;
    // Without a climb both indices are 4 and the same row is marked twice.
    rows[oldIndex].IsYou = true;
    // Only the row at the old rank gets the player's flag and name, because that is the row
    // DoAnimation copies. The one at the new rank is just a gap for the copy to end over.
    rows[oldIndex].CountryFlag = flags->GetLocalDeviceFlagByDeviceLang();
    rows[oldIndex].Name = "You";
    return rows;
}

engine::Task<void> QentroLeaderBoardPopupPresenter::DoAnimation() {
    const std::weak_ptr<screens::IScreenPresenter> self = weak_from_this();
    const int level = levelDataController->GetCurrentLevelData()->Level;
    // The climb shown is the one from the previous level to this one. Beyond MaxLevel both ranks
    // are equal and the numbers stand still.
    const int oldRank = GetRankWithLevel(level - 1);
    const int newRank = GetRankWithLevel(level);
    const int newIndex = IndexPadding;
    const int oldIndex = oldRank - newRank + IndexPadding;
    std::vector<QentroLeaderboardItemModel> rows = BuildRows(oldRank, newRank);
    soundServices->PlaySound(SoundKey);
    try {
        auto init = View()->Adapter.Get()->InitItemAdapter(std::move(rows));
        co_await init;
        if (self.expired() || !HasLiveView()) co_return;
        QentroLeaderboardPopupView* view = View();
        QentroLeaderboardAdapter* adapter = view->Adapter.Get();
        // Scrolling to four rows before the placeholder leaves it as the fifth row, with rivals
        // above it. The final scroll to newIndex - IndexPadding, which is 0, puts the new rank's
        // gap in the same position.
        adapter->ScrollTo(oldIndex - IndexPadding);
        engine::ui::CellViewsHolder* holder = adapter->GetItemViewsHolderIfVisible(oldIndex);
        engine::Transform* parent = view->YourRankerParentTransform.TryGet();
        if (holder == nullptr || holder->Root() == nullptr || parent == nullptr) {
            Logger()->Warning("QentroLeaderBoardPopupPresenter: the list shows no fifth row to animate; closing.");
            // The list may be ready while the opening is still binding: close once it is open.
            co_await engine::NextFrame();
            if (!self.expired()) CloseView();
            co_return;
        }
        // Over the placeholder wherever the list put it.
        yourClone = engine::content::Instantiate(*holder->Root(), parent, true);
        // The copy comes from a placeholder that its presenter made fully transparent, so it has
        // to be made visible here.
        if (auto* group = yourClone.Get()->GetComponent<engine::ui::CanvasGroup>()) group->alpha = 1.0f;
        QentroLeaderboardItemView* row = yourClone.Get()->GetComponent<QentroLeaderboardItemView>();
        view->BetterThanText.Get()->SetText(GetBetterThanText(oldRank));

        // Ends the waits of an earlier run before its token source is replaced.
        if (animationCancelTokenSource) animationCancelTokenSource->Cancel();
        animationCancelTokenSource.emplace();
        // Kept as a local copy because Dispose resets the token source while this coroutine may
        // still be waiting.
        const engine::CancellationToken token = animationCancelTokenSource->Token();
        animationTweenList.clear();
        const auto seconds = [](float value) { return std::chrono::duration<float>(value); };

        engine::Transform* copy = yourClone.Get()->GetTransform();
        auto grow = engine::tween::TweenLocalScale(copy, 1.1f, ScaleTime);
        grow->WithEase(Ease::InOutBack).WithTime(TweenTime::Unscaled);
        animationTweenList.push_back(grow);
        // The waits follow unscaled time like the scale and number tweens, so a changed game time
        // scale does not pull them apart.
        co_await engine::Delay(seconds(ScaleTime), engine::DelayType::UnscaledDeltaTime, engine::LoopTiming::Update, token);
        if (self.expired() || !HasLiveView() || row == nullptr) co_return;

        animationTweenList.push_back(row->ShowRankUP());
        const engine::Ref<QentroLeaderboardItemView> rowRef(row);
        auto rankUp = engine::tween::AnimateInt(0, oldRank - newRank, ScrollDuration, [rowRef](int value) {
            if (auto* live = rowRef.TryGet()) live->SetRankUp(value);
        });
        rankUp->WithTime(TweenTime::Unscaled).BindTo(row);
        animationTweenList.push_back(rankUp);
        const engine::Ref<engine::ui::Text> betterThan = view->BetterThanText;
        // Runs on each tween step: the presenter is checked before GetBetterThanText reads its
        // view, and the row and the text are looked up anew since either may be destroyed.
        auto rank = engine::tween::AnimateInt(oldRank, newRank, ScrollDuration, [this, self, rowRef, betterThan](int value) {
            if (self.expired()) return;
            if (auto* live = rowRef.TryGet()) live->SetRank(value);
            if (auto* text = betterThan.TryGet()) text->SetText(GetBetterThanText(value));
        });
        rank->WithTime(TweenTime::Unscaled).BindTo(row);
        animationTweenList.push_back(rank);
        // Lasts as long as the two number tweens, so the list comes to rest as the copy shows its
        // new rank.
        adapter->SmoothScrollTo(newIndex - IndexPadding, ScrollDuration);
        co_await engine::Delay(seconds(ScrollDuration), engine::DelayType::UnscaledDeltaTime, engine::LoopTiming::Update, token);
        if (self.expired() || !HasLiveView() || !yourClone) co_return;

        auto shrink = engine::tween::TweenLocalScale(yourClone.Get()->GetTransform(), 1.0f, ScaleTime);
        shrink->WithEase(Ease::InOutBack).WithTime(TweenTime::Unscaled);
        animationTweenList.push_back(shrink);
        // One second for the shrink and two more to read the result before the popup closes.
        co_await engine::Delay(seconds(ScaleTime + 2.0f), engine::DelayType::UnscaledDeltaTime, engine::LoopTiming::Update,
                               token);
        if (self.expired() || !HasLiveView()) co_return;
    } catch (const engine::OperationCanceledException&) {
        // Closed meanwhile: Dispose has already cleaned up.
        co_return;
    }
    CloseView();
}

void QentroLeaderBoardPopupPresenter::Dispose() {
    QentroBasePopupPresenter::Dispose();
    soundServices->StopSound(SoundKey);
    // Cancelling makes a pending wait in DoAnimation throw, and its catch block returns without
    // calling CloseView a second time.
    if (animationCancelTokenSource) {
        animationCancelTokenSource->Cancel();
        animationCancelTokenSource.reset();
    }
    if (HasLiveView()) {
        if (QentroLeaderboardAdapter* adapter = View()->Adapter.TryGet()) adapter->StopScrolling();
    }
    for (const auto& tween : animationTweenList) {
        if (tween != nullptr && tween->IsActive()) tween->Kill(false);
    }
    animationTweenList.clear();
    // The copy was created by this presenter and is not a row of the list, so it is destroyed
    // here; it is null when the popup closed before the copy was made.
    if (engine::SceneObject* clone = yourClone.TryGet()) engine::Object::Destroy(clone);
    yourClone = nullptr;
}

ENGINE_REGISTER_TYPE(QentroLeaderBoardPopupPresenter, "Qentro.") {
    // The view name is spelled "Leaderboard" while this class says "LeaderBoard"; the string must
    // keep the view's spelling.
    module.Class<QentroLeaderBoardPopupPresenter>(names).Attribute(
        screens::PopupInfoAttribute("QentroLeaderboardPopupView", false, false, false));
    engine::di::Injectable<QentroLeaderBoardPopupPresenter>();
}

} // namespace template_screens
