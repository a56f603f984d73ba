#pragma once

#include "platform/analytics/IByteBrewSdk.h"
#include "platform/sdk/RemoteValuesFile.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/sdk/SdkJournal.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
class Runtime;
}

namespace platform {

// The third analytics SDK on Linux. Initialisation ends at the next frame (scriptable); the
// remote values are read from a local JSON file (RemoteValuesFile) once initialised and announced
// to every registered callback. Events, attributes and ad events become journal records
// ("sdk": "bytebrew"): {"call": "NewCustomEvent", "name", "params"}, {"call":
// "SetCustomUserDataAttribute", "key", "value"}, {"call": "NewTrackedAdEvent", "placementType",
// "adProvider", "adUnitName", "adLocation", "revenue"}.
class LocalByteBrewSdk final : public IByteBrewSdk {
public:
    static constexpr const char* kSdk = "bytebrew";

    LocalByteBrewSdk(engine::Runtime& runtime, std::shared_ptr<SdkJournal> journal,
                     std::filesystem::path remoteValues = RemoteValuesFile::GameDefaults());

    void InitializeByteBrew() override;
    bool IsByteBrewInitialized() const override;

    void NewCustomEvent(const std::string& name) override;
    void NewCustomEvent(const std::string& name, const ByteBrewParameters& parameters) override;
    void SetCustomUserDataAttribute(const std::string& key, const std::string& value) override;
    void SetCustomUserDataAttribute(const std::string& key, double value) override;
    void SetCustomUserDataAttribute(const std::string& key, int value) override;
    void SetCustomUserDataAttribute(const std::string& key, bool value) override;
    void NewTrackedAdEvent(const std::string& placementType, const std::string& adProvider, const std::string& adUnitName,
                           const std::string& adLocation, double revenue) override;

    void RemoteConfigsUpdated(std::function<void()> callback) override;
    std::string GetRemoteConfigForKey(const std::string& key, const std::string& defaultValue) const override;

    // Test controls.
    AnswerScript& InitAnswers() { return initAnswers_; }
    // When the remote values arrive after initialisation.
    AnswerScript& RemoteAnswers() { return remoteAnswers_; }
    // The server pushes new values now (as answered by RemoteAnswers).
    void PushRemoteValues(RemoteValuesFile::Values values);

    SdkJournal& Journal() { return *journal_; }

private:
    void Attribute(const std::string& key, boost::json::value value);
    void DeliverValues(RemoteValuesFile::Values values);

    std::shared_ptr<SdkJournal> journal_;
    std::filesystem::path remoteFile_;
    AnswerScript initAnswers_;
    AnswerScript remoteAnswers_;
    bool initializing_ = false;
    // Answers may come from a worker.
    mutable std::mutex mutex_;
    bool initialized_ = false;
    RemoteValuesFile::Values values_;
    std::vector<std::function<void()>> callbacks_;
    SdkDispatcher dispatcher_;
};

} // namespace platform
