/*
 * Writes one row model into a row view, with a different look for the player's placeholders than
 * for rivals. List rows are reused for other models, so whatever depends on IsYou is set for both
 * cases; a value set for one only would linger on the next row.
 */
#include "template_screens/leaderboard/QentroLeaderboardItemPresenter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace template_screens {

QentroLeaderboardItemPresenter::QentroLeaderboardItemPresenter(std::shared_ptr<foundation::IGameAssets> gameAssets)
    : BaseUIItemPresenter(std::move(gameAssets)) {}

void QentroLeaderboardItemPresenter::BindData(const QentroLeaderboardItemModel& model) {
    QentroLeaderboardItemView& view = *View();
    view.SetRank(model.Rank);
    engine::ui::Text* name = view.NameText.Get();
    name->SetText(model.Name);
    name->SetFontSize(model.IsYou ? 50 : 30);
    engine::ui::Image* flag = view.FlagImage.Get();
    flag->SetSprite(model.CountryFlag);
    flag->GetSceneObject()->SetActive(!model.IsYou);
    engine::SceneObject* rankUp = view.RankUpObject.Get();
    rankUp->SetActive(model.IsYou);
    // The badge starts at scale zero, and the popup's copy inherits that, so ShowRankUP has
    // something to grow from.
    rankUp->GetTransform()->SetLocalScale({0, 0, 0});
    view.BackGround.Get()->SetSpriteKey(model.IsYou ? view.YourSpriteBg.key : view.OtherSpriteBg.key);
    // The placeholder is made transparent and not inactive, so it keeps its place in the list and
    // can still be found and copied.
    if (auto* group = view.GetSceneObject()->GetComponent<engine::ui::CanvasGroup>()) group->alpha = model.IsYou ? 0.0f : 1.0f;
}

ENGINE_REGISTER_TYPE(QentroLeaderboardItemPresenter, "Qentro.") {
    module.Class<QentroLeaderboardItemPresenter>(names);
    engine::di::Injectable<QentroLeaderboardItemPresenter>();
}

} // namespace template_screens
