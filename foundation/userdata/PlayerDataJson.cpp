/*
 * Holds the parts of the player-data JSON form that need no template: escaping, nesting and loop
 * tracking, and the lookup of types by key or by name. The header's WriteJson and ReadJson
 * templates walk the fields and call in here when the declared type is not enough; the
 * PlayerDataType attribute then supplies the function for the concrete class. BeginNesting pairs
 * with EndNesting and Enter with Leave, as the depth limit and the loop check rest on that
 * balance.
 */
#include "foundation/userdata/PlayerDataJson.h"

#include "engine/text/Utf8.h"
#include "foundation/userdata/PlayerDataType.h"

#include <boost/json/value_stack.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace foundation {

void PlayerDataJsonWriter::String(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    text_.push_back('"');
    for (std::size_t i = 0; i < text.size();) {
        // Unsigned, because a plain char may be negative and would then fail the 0x80 test.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = engine::utf8::SequenceLength(text, i);
            if (length == 0) {
                text_.append(engine::utf8::kReplacement);
                // Skips a single byte, so reading resumes at the very next one: 'a', 0xFF, 'b'
                // keeps both letters around one replacement.
                ++i;
            } else {
                text_.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
        case '"': text_.append("\\\""); break;
        case '\\': text_.append("\\\\"); break;
        case '\b': text_.append("\\b"); break;
        case '\f': text_.append("\\f"); break;
        case '\n': text_.append("\\n"); break;
        case '\r': text_.append("\\r"); break;
        case '\t': text_.append("\\t"); break;
        default:
            if (c < 0x20) {
                text_.append("\\u00");
                text_.push_back(kHex[c >> 4]);
                text_.push_back(kHex[c & 0xF]);
            } else {
                text_.push_back(static_cast<char>(c));
            }
        }
        ++i;
    }
    text_.push_back('"');
}

void PlayerDataJsonWriter::BeginNesting() {
    // The 256th open level still passes, raising depth_ from 255 to 256; the 257th throws.
    if (depth_ >= MaxDepth) {
        throw engine::InvalidOperationException("Player data nests deeper than " + std::to_string(MaxDepth) +
                                                " levels and could not be read back.");
    }
    ++depth_;
}

// Compares against open objects only. An object shared by two siblings has left the path before
// the second is reached, so it is written twice in full; only a true loop is cut.
bool PlayerDataJsonWriter::IsOnPath(const void* object) const {
    return std::find(path_.begin(), path_.end(), object) != path_.end();
}

void PlayerDataJsonWriter::WriteRegistered(const void* object, engine::TypeKey runtime, bool withTypeName) {
    const engine::TypeInfo* info = registry_->Find(runtime);
    const PlayerDataType* type = info != nullptr ? info->GetOwnAttribute<PlayerDataType>() : nullptr;
    if (type == nullptr || type->Write == nullptr) {
        throw engine::InvalidOperationException("Type '" + registry_->NameOf(runtime) +
                                                "' is not a registered player-data type and cannot be saved.");
    }
    if (withTypeName) {
        // Resolve splits this "<full name>, <module>" form again on reading, so the two must
        // change together.
        type->Write(object, *this, info->FullName() + ", " + info->Module());
    } else {
        type->Write(object, *this, {});
    }
}

boost::json::value PlayerDataJsonReader::Parse(std::string_view text) {
    // The same limit as the writer's, so any depth it accepts can be read back.
    return engine::json::Parse(text, PlayerDataJsonWriter::MaxDepth);
}

void PlayerDataJsonReader::WrongKind(const std::string& path, std::string_view expected) {
    engine::json::ThrowWrongKind(path, expected);
}

const engine::TypeInfo& PlayerDataJsonReader::Resolve(const boost::json::value& typeName,
                                                      const std::string& path) const {
    const auto* text = typeName.if_string();
    if (text == nullptr) WrongKind(path + ".$type", "a string");
    const std::string_view name(text->data(), text->size());
    // "<full name>, <module>"; the module is last, so a comma inside the full name does not matter.
    const std::size_t comma = name.rfind(", ");
    // "Map<A, B>, Game" splits at index 9 into "Map<A, B>" and "Game".
    const engine::TypeInfo* info =
        comma == std::string_view::npos ? nullptr : registry_->FindByFullName(name.substr(0, comma));
    // The null test must come first: without a separator comma is npos, and comma + 2 would wrap
    // round to 1.
    if (info == nullptr || info->Module() != name.substr(comma + 2) ||
        info->GetOwnAttribute<PlayerDataType>() == nullptr) {
        throw engine::FormatException("JSON value at " + path + " names the type '" + std::string(name) +
                                      "', which is not a player-data type.");
    }
    return *info;
}

// `json` must already be an object, which callers check first. A "$type" member takes precedence
// over `makeDeclared`, so a place declared as an interface can still be filled by a registered
// subclass.
std::shared_ptr<void> PlayerDataJsonReader::ReadObject(const boost::json::value& json, engine::TypeKey declared,
                                                       const std::string& path, MakeFunction makeDeclared) const {
    if (const auto* typeName = json.get_object().if_contains("$type")) {
        const engine::TypeInfo& info = Resolve(*typeName, path);
        // Resolve proves only that the type is registered; it may still have no Read function or
        // be unrelated to the declared type.
        if (info.GetOwnAttribute<PlayerDataType>()->Read == nullptr ||
            !registry_->IsAssignableTo(info.Key(), declared)) {
            throw engine::FormatException("JSON value at " + path + " names the type '" + info.FullName() +
                                          "', which does not fit " + registry_->NameOf(declared) + ".");
        }
        auto object = info.GetOwnAttribute<PlayerDataType>()->Read(*this, json, path);
        // A base part can lie at another address than the whole object, so the untyped pointer is
        // adjusted here, before the caller casts it statically to the declared type.
        return registry_->Upcast(object, info.Key(), declared);
    }
    if (makeDeclared == nullptr) {
        throw engine::FormatException("JSON value at " + path + " has no \"$type\", and " +
                                      registry_->NameOf(declared) + " cannot be created.");
    }
    return makeDeclared(*this, json, path);
}

void PlayerDataJsonReader::CheckCollectionType(const boost::json::value& typeName, engine::TypeKey declared,
                                               const std::string& path) const {
    const engine::TypeInfo& info = Resolve(typeName, path);
    // Equality, not assignability: the caller fills a collection of exactly its declared type, so
    // no other type could be honoured.
    if (info.Key() != declared) {
        throw engine::FormatException("JSON value at " + path + " names the type '" + info.FullName() +
                                      "', which does not fit " + registry_->NameOf(declared) + ".");
    }
}

} // namespace foundation
