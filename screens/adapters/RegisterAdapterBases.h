#pragma once

#include "engine/content/RegisterComponent.h"
#include "engine/types/TypeRegistry.h"

#include <string>

namespace screens {

// Registers the template bases of a game's concrete adapter, so that the adapter's type chain
// reaches the engine's scroll view (and `#VirtualizedScrollView` in a document, base operations
// and fields-changed hooks see through it). TAdapter derives from BasicListAdapter,
// BasicGridAdapter or MultiplePrefabsListAdapter; for
//
//     RegisterAdapterBases<LevelGridAdapter>(module, "LevelGridAdapter", "Game.LevelGridAdapter");
//     engine::content::RegisterComponent<LevelGridAdapter>(module, "LevelGridAdapter", "Game.LevelGridAdapter")
//         .Base<LevelGridAdapter::AdapterBase>();
//
// the bases are "BasicGridAdapter<LevelGridAdapter>" ("Corvale.BasicGridAdapter`3[Game.LevelGridAdapter]")
// and "ItemAdapterCore<LevelGridAdapter>" ("Corvale.ItemAdapterCore`4[Game.LevelGridAdapter]"),
// the engine's VirtualizedGridView above them. A second concrete adapter over the same template
// arguments shares these bases: register them once, for the first.
template <class TAdapter>
void RegisterAdapterBases(engine::ModuleBuilder module, const std::string& name, const std::string& fullName) {
    using Adapter = typename TAdapter::AdapterBase;
    using Core = typename Adapter::AdapterCore;
    using engine::content::RegisterComponent;
    RegisterComponent<Core>(module, std::string(Core::TemplateName) + "<" + name + ">",
                            "Corvale." + std::string(Core::TemplateName) + "`4[" + fullName + "]")
        .template Base<typename Core::ScrollView>();
    RegisterComponent<Adapter>(module, std::string(Adapter::TemplateName) + "<" + name + ">",
                               "Corvale." + std::string(Adapter::TemplateName) + "`3[" + fullName + "]")
        .template Base<Core>();
}

} // namespace screens
