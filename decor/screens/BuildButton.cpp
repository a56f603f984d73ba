/*
 * Gives a room's button its two actions and shows the one that fits the room's state. Both buttons
 * must be assigned in the template, while either text may be left out.
 */
#include "decor/screens/BuildButton.h"

#include "decor/world/DecorRoomController.h"
#include "engine/content/RegisterComponent.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"

#include <utility>

namespace decor {

void BuildButton::BindData(std::function<void()> OnClickBuild, std::function<void()> OnClickBuy, bool hasBought,
                           const DecorRoomController& decorRoomController) {
    // Both lists are emptied before adding; otherwise one tap on a reused button would also act on
    // its earlier room.
    BtnBuild->OnClick().Clear();
    BtnBuy->OnClick().Clear();
    BtnBuild->OnClick().Add(std::move(OnClickBuild));
    BtnBuy->OnClick().Add(std::move(OnClickBuy));
    BtnBuild->GetSceneObject()->SetActive(hasBought);
    BtnBuy->GetSceneObject()->SetActive(!hasBought);
    if (TxtPrice) TxtPrice->SetText(engine::Format("{0}", decorRoomController.RoomPrice));
    if (TxtBuildProgress) TxtBuildProgress->SetText(decorRoomController.RoomBuildProgress());
}

ENGINE_REGISTER_TYPE(BuildButton, "Lumbrix.Decor.") {
    engine::content::RegisterComponent<BuildButton>(module, names).Base<engine::Component>();
}

} // namespace decor
