/*
 * Parses JSON text into a boost::json::value and raises FormatException when the text or a value
 * is not as expected. Parse runs boost's basic_parser over the whole text, and the parser calls
 * ExactHandler for each piece it meets. The handler pushes finished values on a value_stack, where
 * a closing object or array gathers its members into one value. At the end the stack holds the
 * single root, which Parse releases to the caller.
 */
#include "engine/json/JsonRead.h"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/value_stack.hpp>

#include <charconv>
#include <cstdint>
#include <string>

namespace engine::json {

namespace {

// Builds a boost::json::value like boost's own parser, but reads doubles from their text with
// from_chars: boost's fast path can be one unit in the last place off, and stored floats must
// read back exactly.
struct ExactHandler {
    // The parser reads these limits from its handler and fails with an error when the input
    // exceeds them.
    static constexpr std::size_t max_object_size = boost::json::object::max_size();
    static constexpr std::size_t max_array_size = boost::json::array::max_size();
    static constexpr std::size_t max_key_size = boost::json::string::max_size();
    static constexpr std::size_t max_string_size = boost::json::string::max_size();

    boost::json::value_stack stack;
    // Text of a number that arrives in parts. Every final number callback must clear it, or the
    // next number would start with leftover digits.
    std::string number;

    bool on_document_begin(boost::json::error_code&) { return true; }
    bool on_document_end(boost::json::error_code&) { return true; }
    bool on_object_begin(boost::json::error_code&) { return true; }
    bool on_object_end(std::size_t n, boost::json::error_code&) {
        // Replaces the last n key and value pairs on the stack with one object; nothing is pushed
        // at the beginning, since n is known only here.
        stack.push_object(n);
        return true;
    }
    bool on_array_begin(boost::json::error_code&) { return true; }
    bool on_array_end(std::size_t n, boost::json::error_code&) {
        stack.push_array(n);
        return true;
    }
    bool on_key_part(boost::json::string_view s, std::size_t, boost::json::error_code&) {
        // Leaves the characters pending on the stack; the closing on_key or on_string joins them
        // with its own last part.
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
    // The sign is the first character of the whole text: in number if earlier parts were kept
    // there, otherwise in s.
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
        // Here s is only the last part, so it completes the text: "12." kept earlier and "5" now
        // give "12.5".
        number.append(s.data(), s.size());
        double exact = 0.0;
        // Needs the whole text to be consumed, so that a partly read number never replaces the
        // parser's value.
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

// Nesting deeper than maxDepth is reported as a parse error, and so as FormatException.
boost::json::value Parse(std::string_view text, std::size_t maxDepth) {
    boost::json::parse_options options;
    options.max_depth = maxDepth;
    boost::json::basic_parser<ExactHandler> parser(options);
    // The stack has to be reset before the first push.
    parser.handler().stack.reset();
    boost::json::error_code error;
    // The false says that no more text follows, so a number at the very end is finished rather
    // than left waiting for more digits.
    const std::size_t used = parser.write_some(false, text.data(), text.size(), error);
    // The parser stops after one complete value without an error of its own, so leftover text, as
    // in "1 2", is turned into one here.
    if (!error && used < text.size()) error = boost::json::error::extra_data;
    if (!error && !parser.done()) error = boost::json::error::incomplete;
    if (error) throw FormatException("Invalid JSON: " + error.message());
    // Reached only with a complete document, which release requires: exactly one value on the
    // stack.
    return parser.handler().stack.release();
}

// The text passed as expected needs its own article: "a number" gives "JSON value at x is not a
// number."
void ThrowWrongKind(const std::string& path, std::string_view expected) {
    throw FormatException("JSON value at " + path + " is not " + std::string(expected) + ".");
}

} // namespace engine::json
