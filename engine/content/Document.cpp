#include "engine/content/Document.h"

#include "engine/scene/SceneManager.h"

#include "engine/assets/Resources.h"
#include "engine/content/ComponentType.h"
#include "engine/content/FieldCodec.h"
#include "engine/json/JsonRead.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef GAME_CONTENT_DIR
#define GAME_CONTENT_DIR "content"
#endif

namespace engine::content {

namespace {

std::filesystem::path DefaultRoot() {
    if (const char* dir = std::getenv("GAME_CONTENT_DIR"); dir != nullptr && *dir != '\0') return dir;
    return GAME_CONTENT_DIR;
}

std::filesystem::path& RootPath() {
    static std::filesystem::path root = DefaultRoot();
    return root;
}

std::string JoinErrors(const std::vector<std::string>& errors) {
    std::string message;
    for (const auto& error : errors) {
        if (!message.empty()) message += '\n';
        message += error;
    }
    return message;
}

// Builds a prototype from a document in two passes: the object tree with its components first,
// then the fields, so a reference may point anywhere in the tree. Problems are collected, so one
// run reports all of them.
class Loader final : public IFieldReadContext {
public:
    Loader(std::string document, const TypeRegistry& registry) : document_(std::move(document)), registry_(registry) {}

    Prototype Load(std::string_view text) {
        boost::json::value json;
        try {
            json = json::Parse(text);
        } catch (const FormatException& e) {
            Error("$: " + std::string(e.what()));
            Throw();
        }
        if (!json.is_object()) {
            Error("$: the document is not an object");
            Throw();
        }
        SceneObject* holder = SceneObject::Create(document_ + " (prototype)");
        holder->SetActive(false);
        holder->Manager().MoveToPrototypes(holder);
        SceneObject* root = SceneObject::Create(NameOf(json.get_object(), "$"), holder);
        Prototype prototype(document_, holder, root);
        root_ = root;
        BuildObject(json.get_object(), *root, "$");
        for (const auto& pending : pending_) ReadFields(pending);
        if (!errors_.empty()) Throw();
        return prototype;
    }

    const std::vector<std::string>& Errors() const { return errors_; }

    SceneObject* FindObject(std::string_view path) override {
        if (path.empty()) return root_;
        Transform* found = root_->GetTransform()->Find(path);
        return found != nullptr ? found->GetSceneObject() : nullptr;
    }
    TypeKey ComponentType(std::string_view name, const std::string& jsonPath) override {
        const content::ComponentType* type = ComponentTypes::FindByName(registry_, name);
        if (type == nullptr) codec::Fail(jsonPath, "unknown component type '" + std::string(name) + "'");
        return type->Type();
    }
    bool IsOfType(const Component& component, TypeKey type) override {
        const TypeKey actual = TypeKey::OfInstance(component);
        return actual == type || registry_.IsAssignableTo(actual, type);
    }
    bool AssetExists(std::string_view key) override { return Documents::AssetExists(key); }
    const Operation* FindOperation(const Component& component, std::string_view name) override {
        return ComponentTypes::FindOperation(registry_, TypeKey::OfInstance(component), name);
    }

private:
    struct Pending {
        Component* component;
        const content::ComponentType* type;
        const boost::json::value* fields;
        std::string path;
    };

    void Error(const std::string& message) { errors_.push_back(document_ + ": " + message); }
    [[noreturn]] void Throw() { throw DocumentException(JoinErrors(errors_), errors_); }

    std::string NameOf(const boost::json::object& object, const std::string& path) {
        const auto* name = object.if_contains("name");
        if (name == nullptr) {
            Error(path + ": 'name' is missing");
            return "Object";
        }
        if (!name->is_string()) {
            Error(path + ".name: the value is not a string");
            return "Object";
        }
        return std::string(name->get_string());
    }

    // Runs one step of reading; a FormatException becomes a reported problem.
    template <class F>
    void Try(F&& step) {
        try {
            step();
        } catch (const FormatException& e) {
            Error(e.what());
        }
    }

    void BuildObject(const boost::json::object& json, SceneObject& object, const std::string& path) {
        for (const auto& member : json) {
            const std::string_view key = member.key();
            const std::string memberPath = path + "." + std::string(key);
            const auto& value = member.value();
            if (key == "name") continue;
            if (key == "tag") {
                Try([&] {
                    if (!value.is_string()) codec::WrongKind(memberPath, "a string");
                    object.SetTag(std::string(value.get_string()));
                });
            } else if (key == "layer") {
                Try([&] { object.SetLayer(codec::ReadNumber<int>(value, memberPath)); });
            } else if (key == "active") {
                Try([&] {
                    if (!value.is_bool()) codec::WrongKind(memberPath, "a boolean");
                    object.SetActive(value.get_bool());
                });
            } else if (key == "components") {
                if (!value.is_array()) {
                    Error(memberPath + ": the value is not an array");
                    continue;
                }
                bool transformSeen = false;
                const auto& list = value.get_array();
                for (std::size_t i = 0; i < list.size(); ++i) {
                    Try([&] { AddComponent(list[i], object, memberPath + "[" + std::to_string(i) + "]", transformSeen); });
                }
            } else if (key == "children") {
                if (!value.is_array()) {
                    Error(memberPath + ": the value is not an array");
                    continue;
                }
                const auto& list = value.get_array();
                for (std::size_t i = 0; i < list.size(); ++i) {
                    const std::string childPath = memberPath + "[" + std::to_string(i) + "]";
                    if (!list[i].is_object()) {
                        Error(childPath + ": the value is not an object");
                        continue;
                    }
                    SceneObject* child = SceneObject::Create(NameOf(list[i].get_object(), childPath), &object);
                    BuildObject(list[i].get_object(), *child, childPath);
                }
            } else {
                Error(memberPath + ": unknown member '" + std::string(key) + "'");
            }
        }
    }

    void AddComponent(const boost::json::value& json, SceneObject& object, const std::string& path, bool& transformSeen) {
        if (!json.is_object()) codec::WrongKind(path, "an object");
        const auto& entry = json.get_object();
        for (const auto& member : entry) {
            if (member.key() != "type" && member.key() != "fields") {
                codec::Fail(path + "." + std::string(member.key()), "unknown member '" + std::string(member.key()) + "'");
            }
        }
        const auto* typeName = entry.if_contains("type");
        if (typeName == nullptr) codec::Fail(path, "'type' is missing");
        if (!typeName->is_string()) codec::WrongKind(path + ".type", "a string");
        const std::string name(typeName->get_string());
        const content::ComponentType* type = ComponentTypes::FindByName(registry_, name);
        if (type == nullptr) codec::Fail(path + ".type", "unknown component type '" + name + "'");
        const auto* fields = entry.if_contains("fields");
        if (fields != nullptr && !fields->is_object()) codec::WrongKind(path + ".fields", "an object");

        // The plain Transform is there already; a RectTransform replaces it. Either may be listed once,
        // before any fields are read, so nothing points at a replaced Transform.
        Component* component = nullptr;
        if (type->Type() == TypeKey::Of<Transform>()) {
            if (transformSeen) codec::Fail(path, "a scene object can have only one Transform");
            transformSeen = true;
            component = object.GetTransform();
        } else {
            if (!type->Factory()) codec::Fail(path + ".type", "component type '" + name + "' cannot be created");
            std::shared_ptr<Component> made = type->Factory()();
            const bool isTransform = dynamic_cast<Transform*>(made.get()) != nullptr;
            if (isTransform && transformSeen) codec::Fail(path, "a scene object can have only one Transform");
            transformSeen = transformSeen || isTransform;
            component = object.AddComponent(std::move(made));
        }
        pending_.push_back({component, type, fields, path + ".fields"});
    }

    void ReadFields(const Pending& pending) {
        if (pending.fields != nullptr) {
            for (const auto& member : pending.fields->get_object()) {
                const std::string fieldPath = pending.path + "." + std::string(member.key());
                const ComponentField* field = pending.type->FindField(member.key());
                if (field == nullptr) {
                    Error(fieldPath + ": unknown field '" + std::string(member.key()) + "' on '" +
                          registry_.NameOf(pending.type->Type()) + "'");
                    continue;
                }
                Try([&] { field->read(*pending.component, member.value(), *this, fieldPath); });
            }
        }
        ComponentTypes::NotifyFieldsChanged(registry_, TypeKey::OfInstance(*pending.component), *pending.component);
    }

    std::string document_;
    const TypeRegistry& registry_;
    SceneObject* root_ = nullptr;
    std::vector<Pending> pending_;
    std::vector<std::string> errors_;
};

class Writer final : public IFieldWriteContext {
public:
    Writer(const SceneObject& root, const TypeRegistry& registry) : root_(root), registry_(registry) {}

    std::string PathOf(const Object& target) override {
        const auto* component = dynamic_cast<const Component*>(&target);
        const SceneObject* object = component != nullptr ? component->GetSceneObject() : dynamic_cast<const SceneObject*>(&target);
        std::string path;
        for (const SceneObject* o = object; o != &root_; o = o->GetTransform()->Parent() != nullptr ? o->GetTransform()->Parent()->GetSceneObject() : nullptr) {
            if (o == nullptr) {
                throw InvalidOperationException("A reference to '" + target.Name() + "' points outside the document.");
            }
            path = path.empty() ? o->Name() : o->Name() + "/" + path;
        }
        if (component != nullptr) path += "#" + registry_.NameOf(TypeKey::OfInstance(*component));
        return path;
    }

    boost::json::object WriteObject(const SceneObject& object) {
        boost::json::object json;
        json["name"] = object.Name();
        json["tag"] = object.Tag();
        json["layer"] = object.Layer();
        json["active"] = object.ActiveSelf();
        boost::json::array components;
        for (Component* component : object.GetComponents<Component>()) {
            const TypeKey key = TypeKey::OfInstance(*component);
            const ComponentType* type = ComponentTypes::Find(registry_, key);
            if (type == nullptr) {
                throw InvalidOperationException("Component type '" + registry_.NameOf(key) +
                                                "' is not registered for content and cannot be written.");
            }
            boost::json::object fields;
            for (const auto& field : type->Fields()) fields[field.name] = field.write(*component, *this);
            components.push_back(boost::json::object{{"type", registry_.NameOf(key)}, {"fields", std::move(fields)}});
        }
        json["components"] = std::move(components);
        boost::json::array children;
        const Transform* transform = object.GetTransform();
        for (int i = 0; i < transform->ChildCount(); ++i) {
            children.push_back(WriteObject(*transform->GetChild(i)->GetSceneObject()));
        }
        json["children"] = std::move(children);
        return json;
    }

private:
    const SceneObject& root_;
    const TypeRegistry& registry_;
};

} // namespace

namespace Documents {

const std::filesystem::path& Root() { return RootPath(); }
void SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }
void ResetRoot() { RootPath() = DefaultRoot(); }

bool AssetExists(std::string_view key) {
    if (!Resources::IsSafePath(key)) return false;
    const std::filesystem::path path = Root() / std::string(key);
    std::error_code error;
    for (std::filesystem::directory_iterator it(path.parent_path(), error), end; !error && it != end; it.increment(error)) {
        if (it->path().stem() == path.filename() && it->is_regular_file(error)) return true;
    }
    return false;
}

std::vector<std::string> AllKeys() {
    std::vector<std::string> keys;
    const std::filesystem::path resources = Root() / "Resources";
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(Root(), error), end; !error && it != end; it.increment(error)) {
        if (it->path() == resources) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->path().extension() != ".json" || !it->is_regular_file(error)) continue;
        auto relative = std::filesystem::relative(it->path(), Root());
        relative.replace_extension();
        keys.push_back(relative.generic_string());
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace Documents

Prototype LoadDocument(std::string_view key) { return LoadDocument(key, TypeRegistry::Global()); }

Prototype LoadDocument(std::string_view key, const TypeRegistry& registry) {
    if (!Resources::IsSafePath(key)) {
        throw ArgumentException("Document key '" + std::string(key) + "' is not a relative path inside the content.", "key");
    }
    std::ifstream in(Documents::Root() / (std::string(key) + ".json"), std::ios::binary);
    if (!in) throw KeyNotFoundException("Document '" + std::string(key) + "' was not found.");
    std::ostringstream text;
    text << in.rdbuf();
    return LoadDocumentText(text.str(), std::string(key), registry);
}

Prototype LoadDocumentText(std::string_view text, std::string name) {
    return LoadDocumentText(text, std::move(name), TypeRegistry::Global());
}

Prototype LoadDocumentText(std::string_view text, std::string name, const TypeRegistry& registry) {
    Loader loader(std::move(name), registry);
    return loader.Load(text);
}

std::vector<std::string> CheckDocument(std::string_view key, const TypeRegistry& registry) {
    try {
        LoadDocument(key, registry);
    } catch (const DocumentException& e) {
        return e.Errors();
    } catch (const Exception& e) {
        return {std::string(key) + ": " + e.what()};
    }
    return {};
}

boost::json::value SaveDocument(const SceneObject& root) { return SaveDocument(root, TypeRegistry::Global()); }

boost::json::value SaveDocument(const SceneObject& root, const TypeRegistry& registry) {
    Writer writer(root, registry);
    return writer.WriteObject(root);
}

} // namespace engine::content
