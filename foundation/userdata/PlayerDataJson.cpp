#include "foundation/userdata/PlayerDataJson.h"

#include "foundation/userdata/PlayerDataType.h"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/value_stack.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace foundation {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence at text[i], or 0 when it is not one.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = at(i);
    std::size_t length;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F; // no UTF-16 surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    if (at(i + 1) < low || at(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (!IsContinuation(at(i + k))) return 0;
    }
    return length;
}

// Builds a boost::json::value like boost's own parser, but reads doubles from their text with
// from_chars: boost's fast path can be one unit in the last place off, and stored floats must
// read back exactly.
struct ExactHandler {
    static constexpr std::size_t max_object_size = boost::json::object::max_size();
    static constexpr std::size_t max_array_size = boost::json::array::max_size();
    static constexpr std::size_t max_key_size = boost::json::string::max_size();
    static constexpr std::size_t max_string_size = boost::json::string::max_size();

    boost::json::value_stack stack;
    std::string number;

    bool on_document_begin(boost::json::error_code&) { return true; }
    bool on_document_end(boost::json::error_code&) { return true; }
    bool on_object_begin(boost::json::error_code&) { return true; }
    bool on_object_end(std::size_t n, boost::json::error_code&) {
        stack.push_object(n);
        return true;
    }
    bool on_array_begin(boost::json::error_code&) { return true; }
    bool on_array_end(std::size_t n, boost::json::error_code&) {
        stack.push_array(n);
        return true;
    }
    bool on_key_part(boost::json::string_view s, std::size_t, boost::json::error_code&) {
        stack.push_chars(s);
        return true;
    }
    bool on_key(boost::json::string_view s, std::size_t, boost::json::error_code&) {
        stack.push_key(s);
        return true;
    }
    bool on_string_part(boost::json::string_view s, std::size_t, boost::json::error_code&) {
        stack.push_chars(s);
        return true;
    }
    bool on_string(boost::json::string_view s, std::size_t, boost::json::error_code&) {
        stack.push_string(s);
        return true;
    }
    bool on_number_part(boost::json::string_view s, boost::json::error_code&) {
        number.append(s.data(), s.size());
        return true;
    }
    bool on_int64(std::int64_t i, boost::json::string_view s, boost::json::error_code&) {
        // "-0" is how a negative zero float is written; as an integer it would lose its sign.
        const bool negativeZero = i == 0 && (number.empty() ? s.starts_with('-') : number.front() == '-');
        number.clear();
        if (negativeZero) {
            stack.push_double(-0.0);
        } else {
            stack.push_int64(i);
        }
        return true;
    }
    bool on_uint64(std::uint64_t u, boost::json::string_view, boost::json::error_code&) {
        number.clear();
        stack.push_uint64(u);
        return true;
    }
    bool on_double(double d, boost::json::string_view s, boost::json::error_code&) {
        number.append(s.data(), s.size());
        double exact = 0.0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), exact);
        // Out of range keeps the parser's value (an infinity or zero, as it decided).
        if (error == std::errc() && end == number.data() + number.size()) d = exact;
        number.clear();
        stack.push_double(d);
        return true;
    }
    bool on_bool(bool b, boost::json::error_code&) {
        stack.push_bool(b);
        return true;
    }
    bool on_null(boost::json::error_code&) {
        stack.push_null();
        return true;
    }
    bool on_comment_part(boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_comment(boost::json::string_view, boost::json::error_code&) { return true; }
};

} // namespace

void PlayerDataJsonWriter::String(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    text_.push_back('"');
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = SequenceLength(text, i);
            if (length == 0) {
                text_.append(kReplacement);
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
    if (depth_ >= MaxDepth) {
        throw engine::InvalidOperationException("Player data nests deeper than " + std::to_string(MaxDepth) +
                                                " levels and could not be read back.");
    }
    ++depth_;
}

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
        type->Write(object, *this, info->FullName() + ", " + info->Module());
    } else {
        type->Write(object, *this, {});
    }
}

boost::json::value PlayerDataJsonReader::Parse(std::string_view text) {
    boost::json::parse_options options;
    options.max_depth = PlayerDataJsonWriter::MaxDepth;
    boost::json::basic_parser<ExactHandler> parser(options);
    parser.handler().stack.reset();
    boost::json::error_code error;
    const std::size_t used = parser.write_some(false, text.data(), text.size(), error);
    if (!error && used < text.size()) error = boost::json::error::extra_data;
    if (!error && !parser.done()) error = boost::json::error::incomplete;
    if (error) throw engine::FormatException("Invalid JSON: " + error.message());
    return parser.handler().stack.release();
}

void PlayerDataJsonReader::WrongKind(const std::string& path, std::string_view expected) {
    engine::json::detail::ThrowWrongKind(path, expected);
}

const engine::TypeInfo& PlayerDataJsonReader::Resolve(const boost::json::value& typeName,
                                                      const std::string& path) const {
    const auto* text = typeName.if_string();
    if (text == nullptr) WrongKind(path + ".$type", "a string");
    const std::string_view name(text->data(), text->size());
    // "<full name>, <module>"; the module is last, so a comma inside the full name does not matter.
    const std::size_t comma = name.rfind(", ");
    const engine::TypeInfo* info =
        comma == std::string_view::npos ? nullptr : registry_->FindByFullName(name.substr(0, comma));
    if (info == nullptr || info->Module() != name.substr(comma + 2) ||
        info->GetOwnAttribute<PlayerDataType>() == nullptr) {
        throw engine::FormatException("JSON value at " + path + " names the type '" + std::string(name) +
                                      "', which is not a player-data type.");
    }
    return *info;
}

std::shared_ptr<void> PlayerDataJsonReader::ReadObject(const boost::json::value& json, engine::TypeKey declared,
                                                       const std::string& path, MakeFunction makeDeclared) const {
    if (const auto* typeName = json.get_object().if_contains("$type")) {
        const engine::TypeInfo& info = Resolve(*typeName, path);
        if (info.GetOwnAttribute<PlayerDataType>()->Read == nullptr ||
            !registry_->IsAssignableTo(info.Key(), declared)) {
            throw engine::FormatException("JSON value at " + path + " names the type '" + info.FullName() +
                                          "', which does not fit " + registry_->NameOf(declared) + ".");
        }
        auto object = info.GetOwnAttribute<PlayerDataType>()->Read(*this, json, path);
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
    if (info.Key() != declared) {
        throw engine::FormatException("JSON value at " + path + " names the type '" + info.FullName() +
                                      "', which does not fit " + registry_->NameOf(declared) + ".");
    }
}

} // namespace foundation
