#include "engine/content/FieldCodec.h"

namespace engine::content::codec {

void Fail(const std::string& path, const std::string& what) { throw FormatException(path + ": " + what); }

void WrongKind(const std::string& path, std::string_view expected) {
    Fail(path, "the value is not " + std::string(expected));
}

std::pair<std::string_view, std::string_view> SplitReference(std::string_view text) {
    const auto hash = text.find('#');
    if (hash == std::string_view::npos) return {text, {}};
    return {text.substr(0, hash), text.substr(hash + 1)};
}

const boost::json::string* ReferenceText(const boost::json::value& json, const std::string& path) {
    if (json.is_null()) return nullptr;
    const auto* object = json.if_object();
    const auto* text = object != nullptr ? object->if_contains("ref") : nullptr;
    if (text == nullptr || !text->is_string() || object->size() != 1) WrongKind(path, "a reference {\"ref\": \"Path#Type\"}");
    return &text->get_string();
}

Object* ResolveObjectArgument(const boost::json::value& json, IFieldReadContext& context, const std::string& path) {
    const boost::json::string* text = ReferenceText(json, path);
    return text == nullptr ? nullptr : ResolveReference<Object>(*text, context, path);
}

namespace {

const boost::json::value* Member(const boost::json::object& object, std::string_view name) {
    return object.if_contains(name);
}

void RequireKnown(const boost::json::object& object, std::initializer_list<std::string_view> names,
                  const std::string& path) {
    for (const auto& member : object) {
        bool known = false;
        for (auto name : names) known = known || member.key() == name;
        if (!known) Fail(path + "." + std::string(member.key()), "unknown member '" + std::string(member.key()) + "'");
    }
}

std::string RequireString(const boost::json::object& object, std::string_view name, const std::string& path) {
    const auto* value = Member(object, name);
    if (value == nullptr) Fail(path, "'" + std::string(name) + "' is missing");
    if (!value->is_string()) WrongKind(path + "." + std::string(name), "a string");
    return std::string(value->get_string());
}

PersistentCall ReadCall(const boost::json::value& json, IFieldReadContext& context, const std::string& path) {
    if (!json.is_object()) WrongKind(path, "an object");
    const auto& object = json.get_object();
    RequireKnown(object, {"target", "operation", "argument"}, path);
    PersistentCall call;
    const std::string target = RequireString(object, "target", path);
    call.operation = RequireString(object, "operation", path);

    const auto [objectPath, typeName] = SplitReference(target);
    TypeKey type;
    if (!typeName.empty()) type = context.ComponentType(typeName, path + ".target");
    SceneObject* owner = context.FindObject(objectPath);
    if (owner == nullptr) Fail(path + ".target", "no object at path '" + std::string(objectPath) + "' in the document");
    const Operation* operation = nullptr;
    Component* component = nullptr;
    bool typeFound = typeName.empty();
    for (Component* candidate : owner->GetComponents<Component>()) {
        if (!typeName.empty() && !context.IsOfType(*candidate, type)) continue;
        typeFound = true;
        operation = context.FindOperation(*candidate, call.operation);
        if (operation != nullptr) {
            component = candidate;
            break;
        }
        // A named component is the one meant: its first match only.
        if (!typeName.empty()) break;
    }
    if (!typeFound) Fail(path + ".target", "'" + target + "' has no component of type '" + std::string(typeName) + "'");
    if (operation == nullptr) {
        Fail(path + ".operation", "unknown operation '" + call.operation + "' on " +
                                      (target.empty() ? std::string("the root") : "'" + target + "'"));
    }
    call.target = Ref<Component>(component);
    call.invoke = operation->invoke;

    const std::string argumentPath = path + ".argument";
    const auto* argument = Member(object, "argument");
    call.argument.kind = operation->argument;
    switch (operation->argument) {
    case ArgumentKind::None:
        if (argument != nullptr && !argument->is_null()) Fail(argumentPath, "operation '" + call.operation + "' takes no argument");
        break;
    case ArgumentKind::Int:
        if (argument == nullptr) Fail(path, "'argument' is missing");
        call.argument.intValue = ReadNumber<int>(*argument, argumentPath);
        break;
    case ArgumentKind::Float:
        if (argument == nullptr) Fail(path, "'argument' is missing");
        call.argument.floatValue = ReadNumber<float>(*argument, argumentPath);
        break;
    case ArgumentKind::Bool:
        if (argument == nullptr) Fail(path, "'argument' is missing");
        if (!argument->is_bool()) WrongKind(argumentPath, "a boolean");
        call.argument.boolValue = argument->get_bool();
        break;
    case ArgumentKind::String:
        if (argument == nullptr) Fail(path, "'argument' is missing");
        if (!argument->is_string()) WrongKind(argumentPath, "a string");
        call.argument.stringValue = std::string(argument->get_string());
        break;
    case ArgumentKind::Object:
        if (argument != nullptr) {
            Object* value = ResolveObjectArgument(*argument, context, argumentPath);
            if (value != nullptr && operation->accepts && !operation->accepts(*value)) {
                Fail(argumentPath, "the object does not fit the argument of operation '" + call.operation + "'");
            }
            call.argument.objectValue = Ref<Object>(value);
        }
        break;
    }
    return call;
}

} // namespace

void ReadEvent(const boost::json::value& json, PersistentEvent& event, IFieldReadContext& context,
               const std::string& path) {
    if (json.is_null()) {
        event.calls.clear();
        return;
    }
    if (!json.is_object()) WrongKind(path, "an event {\"calls\": [...]}");
    const auto& object = json.get_object();
    RequireKnown(object, {"calls"}, path);
    std::vector<PersistentCall> calls;
    if (const auto* list = Member(object, "calls")) {
        if (!list->is_array()) WrongKind(path + ".calls", "an array");
        const auto& array = list->get_array();
        for (std::size_t i = 0; i < array.size(); ++i) {
            calls.push_back(ReadCall(array[i], context, path + ".calls[" + std::to_string(i) + "]"));
        }
    }
    event.calls = std::move(calls);
}

boost::json::value WriteEvent(const PersistentEvent& event, IFieldWriteContext& context) {
    boost::json::array calls;
    for (const auto& call : event.calls) {
        boost::json::object entry;
        entry["target"] = call.target ? boost::json::value(context.PathOf(*call.target.Get())) : nullptr;
        entry["operation"] = call.operation;
        switch (call.argument.kind) {
        case ArgumentKind::None: break;
        case ArgumentKind::Int: entry["argument"] = call.argument.intValue; break;
        case ArgumentKind::Float: entry["argument"] = call.argument.floatValue; break;
        case ArgumentKind::Bool: entry["argument"] = call.argument.boolValue; break;
        case ArgumentKind::String: entry["argument"] = call.argument.stringValue; break;
        case ArgumentKind::Object: entry["argument"] = Write(call.argument.objectValue, context); break;
        }
        calls.push_back(std::move(entry));
    }
    return boost::json::object{{"calls", std::move(calls)}};
}

void RemapEvent(PersistentEvent& event, const RemapTable& table) {
    for (auto& call : event.calls) {
        Remap(call.target, table);
        Remap(call.argument.objectValue, table);
    }
}

} // namespace engine::content::codec
