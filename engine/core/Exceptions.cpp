/*
 * Composes the message texts of the argument and aggregate exceptions and turns exceptions into
 * log text. An aggregate describes its inner exceptions through the same function the logs use, so
 * a nested aggregate unfolds inside its parent's message.
 */
#include "engine/core/Exceptions.h"

namespace engine {

namespace {
std::string WithParameter(std::string text, const std::string& paramName) {
    if (!paramName.empty()) {
        text += " (Parameter '" + paramName + "')";
    }
    return text;
}

// One inner InvalidOperationException with the text "x" gives "One or more errors occurred.
// (InvalidOperationException: x)".
std::string AggregateMessage(const std::vector<std::exception_ptr>& inner) {
    std::string text = "One or more errors occurred.";
    for (const auto& e : inner) {
        text += " (" + DescribeException(e) + ")";
    }
    return text;
}
} // namespace

ArgumentNullException::ArgumentNullException(const std::string& paramName)
    : ArgumentException(WithParameter("Value cannot be null.", paramName), paramName) {}

// The value is copied into the delegated call, not moved, because the message argument reads it
// too and the order in which arguments are evaluated is not fixed.
ArgumentOutOfRangeException::ArgumentOutOfRangeException(const std::string& paramName,
                                                         std::string actualValue)
    : ArgumentOutOfRangeException(
          paramName, actualValue,
          WithParameter("Specified argument was out of the range of valid values.", paramName) +
              "\nActual value was " + actualValue + ".") {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(const std::string& paramName,
                                                         std::string actualValue,
                                                         const std::string& message)
    : ArgumentException(message, paramName), actualValue_(std::move(actualValue)) {}

// The base is initialized before the member, so the message is built while the list is still full.
AggregateException::AggregateException(std::vector<std::exception_ptr> inner)
    : Exception(AggregateMessage(inner)), inner_(std::move(inner)) {}

std::string DescribeException(const std::exception& e) {
    if (const auto* own = dynamic_cast<const Exception*>(&e)) {
        return std::string(own->TypeName()) + ": " + own->what();
    }
    return std::string("std::exception: ") + e.what();
}

std::string DescribeException(const std::exception_ptr& e) {
    // Rethrowing a null pointer is undefined, so it is answered first.
    if (!e) {
        return "(no exception)";
    }
    try {
        // An exception_ptr can be looked into only by throwing and catching it again.
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return DescribeException(ex);
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace engine
