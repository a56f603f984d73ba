/*
 * Downloads the reply on a pool thread, parses it there, and returns to the main thread before it
 * checks for disposal, logs or loads stored data. A failed download or parse travels back as an
 * exception pointer and ends in the stored info, while a reply without a blueprint is a normal
 * null result.
 */
#include "datatables/flow/FetchBlueprintInfo.h"

#include "datatables/flow/HttpTransfer.h"

#include "engine/core/Exceptions.h"
#include "engine/json/JsonRead.h"
#include "engine/log/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/text/Ascii.h"

#include <boost/json.hpp>

#include <exception>

namespace datatables {
namespace {

// Scans in document order, so the first of two names differing only in case wins. The pointer
// refers into the parsed object and lives no longer than it.
const boost::json::value* FindMember(const boost::json::object& object, std::string_view name) {
    for (const auto& member : object) {
        if (engine::ascii::EqualsIgnoreCase(member.key(), name)) return &member.value();
    }
    return nullptr;
}

// A missing or null member reads as an empty string, so a blueprint without "Url" still gives an
// info object; a number throws.
std::string StringMember(const boost::json::object& object, std::string_view name) {
    const boost::json::value* value = FindMember(object, name);
    if (value == nullptr || value->is_null()) return {};
    if (!value->is_string()) throw engine::FormatException("The blueprint info's " + std::string(name) + " is not a string.");
    return std::string(value->get_string());
}

} // namespace

std::shared_ptr<BlueprintInfoData> FetchBlueprintInfo::ParseReply(std::string_view body) {
    if (engine::ascii::Trim(body).empty()) return nullptr;
    const boost::json::value reply = engine::json::Parse(body);
    if (reply.is_null()) return nullptr;
    // A reply that is valid JSON but no object, such as [], also ends in the "no data" error.
    const boost::json::value* data = reply.is_object() ? FindMember(reply.get_object(), "data") : nullptr;
    if (data == nullptr || data->is_null()) throw engine::FormatException("The blueprint info reply has no data.");
    if (!data->is_object()) throw engine::FormatException("The blueprint info reply's data is not an object.");
    const boost::json::value* blueprint = FindMember(data->get_object(), "blueprint");
    if (blueprint == nullptr || blueprint->is_null()) return nullptr;
    if (!blueprint->is_object()) throw engine::FormatException("The blueprint info reply's blueprint is not an object.");
    auto info = std::make_shared<BlueprintInfoData>();
    info->Hash = StringMember(blueprint->get_object(), "Hash");
    info->Url = StringMember(blueprint->get_object(), "Url");
    return info;
}

engine::Task<std::shared_ptr<BlueprintInfoData>> FetchBlueprintInfo::GetBlueprintInfo(std::string fetchUri) {
    const engine::CancellationToken life = lifespan.Token();
    std::shared_ptr<BlueprintInfoData> info;
    // A catch block cannot contain co_await, so the error is kept here until the coroutine is back
    // on the main thread.
    std::exception_ptr failure;
    co_await engine::SwitchToThreadPool();
    try {
        info = ParseReply(HttpTransfer::GetText(fetchUri));
    } catch (...) {
        failure = std::current_exception();
    }
    co_await engine::SwitchToMainThread();
    // Tested before the result or the failure is looked at, so a disposed request ends as
    // cancelled even when its download failed, and nothing is logged or loaded.
    life.ThrowIfCancellationRequested();
    if (!failure) co_return info;

    engine::Log::Exception(failure);
    std::shared_ptr<BlueprintInfoData> stored = co_await handleUserDataServices->Load<BlueprintInfoData>();
    co_return stored ? stored : std::make_shared<BlueprintInfoData>();
}

} // namespace datatables
