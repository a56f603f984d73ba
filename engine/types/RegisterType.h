#pragma once

#include "engine/types/TypeRegistry.h"

// A class registers itself in its own .cpp, beside its definition, with its fields, operations and
// attributes; its module's RegisterTypes declares `void Register<Class>(engine::ModuleBuilder&)`
// and calls it at the class's place in the module's one ordered list (registry order is
// observable), so that list includes no class header:
//
//     ENGINE_REGISTER_TYPE(Button, "Engine.UI.") {
//         content::RegisterComponent<Button>(module, names).Base<Selectable>().Operation("Press", &Button::Press);
//     }
//
// The body sees `module` (an engine::ModuleBuilder&) and `names` (an engine::TypeNames: the class
// token as the short name, prefix + short name as the full name). ENGINE_REGISTER_TYPE_AS names a
// class whose names do not follow that rule.
#define ENGINE_REGISTER_TYPE(Class, prefix) ENGINE_REGISTER_TYPE_AS(Class, #Class, prefix #Class)

#define ENGINE_REGISTER_TYPE_AS(Class, shortName, fullName)                                                    \
    void Register##Class(::engine::ModuleBuilder& module);                                                     \
    static void Register##Class##Named(::engine::ModuleBuilder& module, const ::engine::TypeNames& names);     \
    void Register##Class(::engine::ModuleBuilder& module) {                                                    \
        Register##Class##Named(module, ::engine::TypeNames{shortName, fullName});                              \
    }                                                                                                          \
    static void Register##Class##Named(::engine::ModuleBuilder& module, const ::engine::TypeNames& names)
