#pragma once

namespace engine {
class Transform;
}
namespace engine::di {
class ContainerBuilder;
}

namespace game_template::CollapsibleMrecInstaller {

// The collapsible MREC's close overlay under `parent`, started with the container.
void RegisterCollapsibleMREC(engine::di::ContainerBuilder& builder, engine::Transform* parent);

} // namespace game_template::CollapsibleMrecInstaller
