/*
 * Checks the observable value that backs each sound setting, then the JSON form of the whole
 * settings object. The value tests record what subscribers hear, including when a subscription
 * ends in the middle of a notification. The settings test writes an object to text, reads it back
 * and writes it again, using a registry of its own.
 */
#include "engine/types/TypeRegistry.h"
#include "foundation/audio/ObservableValue.h"
#include "foundation/audio/SoundSetting.h"
#include "foundation/userdata/JsonSetting.h"
#include "foundation/userdata/UserDataTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace foundation {
namespace {

TEST(ObservableValueTests, ANewSubscriberHearsTheCurrentValueThenEveryChangeUntilDisposed) {
    ObservableValue<float> volume(0.5f);
    std::vector<float> heard;
    auto subscription = volume.Subscribe([&](const float& v) { heard.push_back(v); });
    volume.SetValue(0.25f);
    // Setting an equal value notifies nobody, so 0.25 is heard once. The final 0.0 comes after
    // disposal and is not heard at all.
    volume.SetValue(0.25f);
    volume.SetValue(1.0f);
    subscription.Dispose();
    volume.SetValue(0.0f);
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.25f, 1.0f}));
    EXPECT_EQ(volume.SubscriberCount(), 0u);
}

TEST(ObservableValueTests, AssigningSetsTheValueForTheTargetsSubscribersAndACopyHasNone) {
    ObservableValue<bool> target(false);
    std::vector<bool> heard;
    auto subscription = target.Subscribe([&](const bool& v) { heard.push_back(v); });
    const ObservableValue<bool> loaded(true);
    // Assignment takes over only the value; the target keeps its subscribers and tells them.
    target = loaded;
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    const ObservableValue<bool> copy(target);
    EXPECT_TRUE(copy.Value());
    EXPECT_EQ(copy.SubscriberCount(), 0u);
}

TEST(ObservableValueTests, AHandlerDisposedDuringANotificationIsNotCalledAndASubscriptionMayOutliveTheValue) {
    auto value = std::make_unique<ObservableValue<int>>(0);
    std::optional<engine::Subscription> second;
    int secondCalls = 0;
    auto first = value->Subscribe([&](const int& v) {
        // The call made at subscription passes 0, so second is not touched while it is still
        // empty. On 1 this handler runs first and disposes the other before its turn.
        if (v == 1) second->Dispose();
    });
    second = value->Subscribe([&](const int&) { ++secondCalls; });
    value->SetValue(1);
    EXPECT_EQ(secondCalls, 1); // only the call at subscription
    // The value is destroyed while first is still held, and disposing that subscription afterwards
    // must do no harm.
    value.reset();
    first.Dispose();
}

TEST(SoundSettingTests, TheStoredTextReadsBackToTheSameValues) {
    engine::TypeRegistry registry;
    RegisterLocalData<SoundSetting>(registry, "foundation", "SoundSetting", "Corvale.SoundSetting");
    JsonSetting setting{registry};

    SoundSetting first;
    // Pins the stored format: each setting is an object with a value field, and a whole float such
    // as 1 has no fraction.
    EXPECT_EQ(setting.SerializeObject(&first),
              R"({"MasterVolume":{"value":true},"MuteMusic":{"value":false},"MuteSound":{"value":false},)"
              R"("MusicValue":{"value":1},"SoundValue":{"value":1}})");

    SoundSetting changed;
    changed.MasterVolume.SetValue(false);
    changed.MuteSound.SetValue(true);
    changed.MusicValue.SetValue(0.3f);
    changed.SoundValue.SetValue(0.1f);
    const std::string text = setting.SerializeObject(&changed);
    const auto read = std::dynamic_pointer_cast<SoundSetting>(
        setting.DeserializeObject(text, engine::TypeKey::Of<SoundSetting>()));
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(read->MasterVolume.Value());
    EXPECT_FALSE(read->MuteMusic.Value());
    EXPECT_TRUE(read->MuteSound.Value());
    // Exact comparison on purpose: the text must carry enough digits to give back the same float
    // for 0.3f.
    EXPECT_EQ(read->MusicValue.Value(), 0.3f);
    EXPECT_EQ(read->SoundValue.Value(), 0.1f);
    EXPECT_EQ(setting.SerializeObject(read.get()), text);
}

} // namespace
} // namespace foundation
