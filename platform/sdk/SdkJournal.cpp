/*
 * Keeps records of SDK calls in memory and mirrors them as JSON lines to an optional file. Append
 * builds a record, then writes and stores it under one lock, so lines and records share one order;
 * the readers return copies made under the same lock. A file failure ends the mirroring but not
 * the recording.
 */
#include "platform/sdk/SdkJournal.h"

#include "engine/log/Log.h"
#include "platform/paths/DataDirectory.h"

#include <boost/json/serialize.hpp>

#include <system_error>
#include <utility>

namespace platform {

SdkJournal::SdkJournal(std::filesystem::path file) : file_(std::move(file)) {
    // A failure here or in open surfaces at the first Append, which finds the stream in a failed
    // state.
    std::error_code ignored;
    if (file_->has_parent_path()) std::filesystem::create_directories(file_->parent_path(), ignored);
    out_.open(*file_, std::ios::app | std::ios::binary);
}

std::shared_ptr<SdkJournal> SdkJournal::InDataDirectory() {
    return std::make_shared<SdkJournal>(DataDirectory::Path() / kFileName);
}

void SdkJournal::Append(std::string_view sdk, std::string_view call, boost::json::object fields) {
    boost::json::object record;
    record.reserve(fields.size() + 2);
    record["sdk"] = sdk;
    record["call"] = call;
    // Runs after the two fixed keys, so a field named "sdk" or "call" would replace them.
    for (auto& field : fields) record[field.key()] = std::move(field.value());

    std::lock_guard lock(mutex_);
    if (file_ && !fileFailed_) {
        // Flushed per line: a run that is killed keeps what it reported.
        out_ << boost::json::serialize(record) << '\n' << std::flush;
        if (!out_) {
            // Once: the records stay in memory and the game goes on.
            fileFailed_ = true;
            engine::Log::Warning("SdkJournal: cannot append to " + file_->string());
        }
    }
    records_.push_back(std::move(record));
}

std::vector<boost::json::object> SdkJournal::Records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

std::vector<boost::json::object> SdkJournal::Records(std::string_view sdk) const {
    std::lock_guard lock(mutex_);
    std::vector<boost::json::object> matching;
    for (const auto& record : records_) {
        if (record.at("sdk").as_string() == sdk) matching.push_back(record);
    }
    return matching;
}

std::size_t SdkJournal::Count() const {
    std::lock_guard lock(mutex_);
    return records_.size();
}

void SdkJournal::Clear() {
    std::lock_guard lock(mutex_);
    // Lines already written to the file stay there.
    records_.clear();
}

} // namespace platform
