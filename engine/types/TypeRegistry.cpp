/*
 * Stores the registered types and answers lookups, assignability questions and instance requests
 * about them. AddType is where an entry is made: it goes into one owning list, its module's list
 * and two hash maps, by key and by full name. Ordered queries walk the module lists, while single
 * lookups use the maps. Relations come from the links that the builders add to each entry
 * afterwards, followed recursively through Find, so a link to an unregistered type can be matched
 * but not followed further. Creation and upcasting rest on the same entries, using their factory
 * and link functions.
 */
#include "engine/types/TypeRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace engine {

std::string TypeKey::NativeName() const {
    if (info_ == nullptr) return "(none)";
    int status = 0;
    char* demangled = abi::__cxa_demangle(info_->name(), nullptr, nullptr, &status);
    // Copies the text before the buffer is freed, since __cxa_demangle allocates it with malloc.
    // On failure the raw name is used and free gets null, which is harmless.
    std::string name = status == 0 && demangled != nullptr ? demangled : info_->name();
    std::free(demangled);
    return name;
}

std::string TypeKey::Name() const {
    // Asks the global registry only, so a type registered in another TypeRegistry instance gets
    // its native name here.
    return TypeRegistry::Global().NameOf(*this);
}

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Reset() {
    // The maps and module lists hold raw pointers into entries_, so all of them are emptied
    // together. A ModuleBuilder obtained earlier keeps an index into the old module list; get a
    // new one from Module afterwards.
    byKey_.clear();
    byFullName_.clear();
    modules_.clear();
    moduleNames_.clear();
    entries_.clear();
}

ModuleBuilder TypeRegistry::Module(std::string_view name) {
    if (name.empty()) {
        throw ArgumentException("A module needs a name.", "name");
    }
    for (std::size_t i = 0; i < modules_.size(); ++i) {
        if (modules_[i].name == name) return ModuleBuilder(*this, i);
    }
    // The builder gets an index rather than a pointer because modules_ may reallocate as it grows.
    // moduleNames_ is kept in step, in the same order.
    modules_.push_back(ModuleData{std::string(name), {}});
    moduleNames_.emplace_back(name);
    return ModuleBuilder(*this, modules_.size() - 1);
}

const std::string& ModuleBuilder::Name() const {
    return registry_->modules_[module_].name;
}

// All checks come before the first change, so a rejected registration leaves the registry as it
// was. Links, attributes and factory are still empty on return; TypeBuilder fills them in through
// the returned reference.
TypeInfo& TypeRegistry::AddType(std::size_t module, TypeKey key, std::string name, std::string fullName,
                                TypeKind kind, bool abstract) {
    if (name.empty() || fullName.empty()) {
        throw ArgumentException("A registered type needs a short and a full name (" + key.NativeName() + ").",
                                name.empty() ? "name" : "fullName");
    }
    if (const auto found = byKey_.find(key); found != byKey_.end()) {
        throw InvalidOperationException("Type '" + name + "' is already registered (as '" +
                                        found->second->FullName() + "' in module '" + found->second->Module() +
                                        "').");
    }
    // The full name is what stored data names a type by: two types under one name would make it
    // ambiguous.
    if (const auto found = byFullName_.find(fullName); found != byFullName_.end()) {
        throw InvalidOperationException("A type named '" + fullName + "' is already registered (in module '" +
                                        found->second->Module() + "').");
    }
    auto entry = std::make_unique<TypeInfo>();
    entry->key_ = key;
    entry->name_ = std::move(name);
    entry->fullName_ = std::move(fullName);
    entry->module_ = modules_[module].name;
    entry->kind_ = kind;
    entry->abstract_ = abstract;

    // The entry lives on the heap, so this reference stays good after the unique_ptr is moved and
    // when entries_ reallocates. From here the name is read from info, as the fullName parameter
    // has been moved from.
    TypeInfo& info = *entry;
    entries_.push_back(std::move(entry));
    modules_[module].types.push_back(&info);
    byKey_.emplace(key, &info);
    byFullName_.emplace(info.fullName_, &info);
    return info;
}

const TypeInfo* TypeRegistry::Find(TypeKey type) const {
    if (type.IsEmpty()) return nullptr;
    const auto found = byKey_.find(type);
    return found != byKey_.end() ? found->second : nullptr;
}

const TypeInfo& TypeRegistry::Get(TypeKey type) const {
    if (const TypeInfo* info = Find(type)) return *info;
    throw InvalidOperationException("Type '" + type.NativeName() + "' is not registered.");
}

const TypeInfo* TypeRegistry::FindByFullName(std::string_view fullName) const {
    // The map is keyed by std::string, so the view is copied into one for the lookup.
    const auto found = byFullName_.find(std::string(fullName));
    return found != byFullName_.end() ? found->second : nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::FindByName(std::string_view name) const {
    std::vector<const TypeInfo*> result;
    for (const auto& module : modules_) {
        for (const TypeInfo* info : module.types) {
            if (info->Name() == name) result.push_back(info);
        }
    }
    return result;
}

const TypeRegistry::ModuleData* TypeRegistry::FindModule(std::string_view name) const {
    for (const auto& module : modules_) {
        if (module.name == name) return &module;
    }
    return nullptr;
}

const std::vector<const TypeInfo*>& TypeRegistry::TypesOf(std::string_view module) const {
    // A shared empty list gives an unknown module something that outlives the call to refer to.
    static const std::vector<const TypeInfo*> none;
    const ModuleData* data = FindModule(module);
    return data != nullptr ? data->types : none;
}

std::vector<const TypeInfo*> TypeRegistry::Types() const {
    std::vector<const TypeInfo*> result;
    result.reserve(entries_.size());
    // Walks modules rather than entries_, which is in plain registration order. If a1, b1, a2 are
    // registered into modules a and b, the result is a1, a2, b1.
    for (const auto& module : modules_) {
        result.insert(result.end(), module.types.begin(), module.types.end());
    }
    return result;
}

std::string TypeRegistry::NameOf(TypeKey type) const {
    if (const TypeInfo* info = Find(type)) return info->Name();
    return type.NativeName();
}

bool TypeRegistry::IsAssignableTo(TypeKey type, TypeKey target) const {
    if (type.IsEmpty() || target.IsEmpty()) return false;
    // Tested before the lookup, so a type is assignable to itself even when unregistered, and a
    // registered type reaches an unregistered direct base.
    if (type == target) return true;
    const TypeInfo* info = Find(type);
    if (info == nullptr) return false;
    // The links form a DAG (checked by std::is_base_of at registration), so this ends.
    return std::any_of(info->Links().begin(), info->Links().end(),
                       [&](const TypeLink& link) { return IsAssignableTo(link.type, target); });
}

void TypeRegistry::CollectInterfaces(TypeKey type, std::vector<TypeKey>& out) const {
    const TypeInfo* info = Find(type);
    if (info == nullptr) return;
    for (const auto& link : info->Links()) {
        if (!link.isInterface) continue;
        // Keeps the first position of an interface reached by several paths.
        if (std::find(out.begin(), out.end(), link.type) == out.end()) out.push_back(link.type);
        CollectInterfaces(link.type, out);
    }
    // A type without a base passes the empty key, for which Find returns null, and the recursion
    // ends.
    CollectInterfaces(info->BaseType(), out);
}

std::vector<TypeKey> TypeRegistry::AllInterfaces(TypeKey type) const {
    std::vector<TypeKey> result;
    CollectInterfaces(type, result);
    return result;
}

std::vector<const TypeInfo*> TypeRegistry::ConcreteTypesAssignableTo(TypeKey target) const {
    std::vector<const TypeInfo*> result;
    for (const auto& module : modules_) {
        for (const TypeInfo* info : module.types) {
            // The target itself is included when it is registered and concrete.
            if (info->IsConcrete() && IsAssignableTo(info->Key(), target)) result.push_back(info);
        }
    }
    return result;
}

std::vector<const TypeInfo*> TypeRegistry::ConcreteTypesAssignableTo(TypeKey target, std::string_view module) const {
    std::vector<const TypeInfo*> result;
    if (const ModuleData* data = FindModule(module)) {
        for (const TypeInfo* info : data->types) {
            if (info->IsConcrete() && IsAssignableTo(info->Key(), target)) result.push_back(info);
        }
    }
    return result;
}

std::shared_ptr<void> TypeRegistry::Create(TypeKey type) const {
    const TypeInfo& info = Get(type);
    if (!info.HasFactory()) {
        throw InvalidOperationException("Type '" + info.Name() + "' has no factory.");
    }
    return info.Factory()();
}

// Moves one link at a time, since each upcast function expects a pointer to exactly the type that
// declares the link. With D to B to I, the pointer becomes a B before B's own link turns it into
// an I.
bool TypeRegistry::TryUpcast(const std::shared_ptr<void>& object, TypeKey from, TypeKey to,
                             std::shared_ptr<void>& out) const {
    if (from == to) {
        out = object;
        return true;
    }
    const TypeInfo* info = Find(from);
    if (info == nullptr) return false;
    for (const auto& link : info->Links()) {
        // Checking reachability first means no pointer is converted along a dead end. The first
        // link that leads to the target wins, so a base is preferred to the interfaces declared
        // beside it.
        if (IsAssignableTo(link.type, to)) return TryUpcast(link.upcast(object), link.type, to, out);
    }
    return false;
}

std::shared_ptr<void> TypeRegistry::Upcast(const std::shared_ptr<void>& object, TypeKey from, TypeKey to) const {
    // A null object returns null before the path is looked at, so it never causes the exception
    // below.
    if (object == nullptr) return nullptr;
    std::shared_ptr<void> result;
    if (!TryUpcast(object, from, to, result)) {
        throw InvalidOperationException("Type '" + NameOf(from) + "' is not registered as assignable to '" +
                                        NameOf(to) + "'.");
    }
    return result;
}

} // namespace engine
