/*
 * Checks the storage behind voice chat: a ring that overwrites its oldest item, a shared pool of
 * sample arrays, and the settings that fix rate, slice size and codec. Pool and settings are
 * coupled, since an array leaving the pool takes the slice size in force at that moment. Without a
 * settings component the defaults apply.
 */
#include "voice/VoiceChatCircularBuffer.h"
#include "voice/VoiceChatPool.h"
#include "voice/VoiceChatSettings.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace game {
namespace {

TEST(VoiceChatCircularBufferTest, KeepsTheNewestItems)
{
    VoiceChatCircularBuffer<int> ring(5);
    EXPECT_FALSE(ring.HasItems());
    EXPECT_THROW(ring.Remove(), std::out_of_range);
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(ring.Add(i).has_value());
    EXPECT_EQ(ring.Count(), 5);
    // Full: each add drops the oldest.
    EXPECT_EQ(ring.Add(6), 1);
    EXPECT_EQ(ring.Add(7), 2);
    EXPECT_EQ(ring.Count(), 5);
    EXPECT_EQ(ring.Capacity(), 5);
    // Slots 0 to 4 held 1 to 5; then 6 and 7 overwrote slots 0 and 1, so the oldest item, 3, sits
    // in slot 2.
    EXPECT_EQ(ring.TailIndex(), 2);
    for (int expected = 3; expected <= 7; ++expected)
        EXPECT_EQ(ring.Remove(), expected);
    EXPECT_FALSE(ring.HasItems());
    EXPECT_THROW(ring.Remove(), std::out_of_range);
}

TEST(VoiceChatCircularBufferTest, NextIndexWrapsAndStopsAtTheHead)
{
    VoiceChatCircularBuffer<int> ring(3);
    ring.Add(1);
    ring.Add(2);
    int index = ring.TailIndex();
    EXPECT_TRUE(ring.NextIndex(index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(ring.NextIndex(index));  // index 2 is the head
    ring.Add(3);  // the head wraps to 0
    index = 1;
    EXPECT_TRUE(ring.NextIndex(index));
    EXPECT_EQ(index, 2);
    // The index moves even when the answer is false: from 2 it wraps to 0, the head.
    EXPECT_FALSE(ring.NextIndex(index));
    EXPECT_EQ(index, 0);
}

TEST(VoiceChatPoolTest, RecyclesArraysFirstInFirstOut)
{
    engine::Engine engine;
    auto& pool = VoiceChatFloatPool::Instance();
    // The pool is shared by the whole process, so spares from another test would upset the order
    // and the count.
    pool.Clear();
    std::vector<float> a = pool.Get();
    EXPECT_EQ(a.size(), 640u);
    std::vector<float> b = pool.Get();
    // Moving a vector keeps its buffer, so these addresses still identify the arrays once the pool
    // holds them.
    const float* first = a.data();
    const float* second = b.data();
    pool.Return(std::move(a));
    pool.Return(std::move(b));
    // An empty array is not kept.
    pool.Return({});
    EXPECT_EQ(pool.SpareCount(), 2u);
    EXPECT_EQ(pool.Get().data(), first);
    // The settings' size wins over the size an array had.
    auto* settings = engine::GameObject::Create("Settings")->AddComponent<VoiceChatSettings>();
    settings->SetPreset(VoiceChatPreset::Alaw_4k);
    const std::vector<float> c = pool.Get();
    EXPECT_EQ(c.data(), second);
    EXPECT_EQ(c.size(), 128u);
    pool.Clear();
}

TEST(VoiceChatSettingsTest, PresetsSetRateSizeAndCodec)
{
    engine::Engine engine;
    EXPECT_EQ(VoiceChatSettings::Current().Frequency(), 16000);
    EXPECT_EQ(VoiceChatSettings::Current().SampleSize(), 640);
    EXPECT_EQ(VoiceChatSettings::Current().Compression(), VoiceChatCompression::Speex);
    // 640 samples at 16000 Hz last 0.04 s.
    EXPECT_DOUBLE_EQ(VoiceChatSettings::Current().SampleTime(), 0.04);

    auto* settings = engine::GameObject::Create("Settings")->AddComponent<VoiceChatSettings>();
    EXPECT_EQ(&VoiceChatSettings::Current(), settings);
    settings->SetPreset(VoiceChatPreset::Alaw_Zlib_8k);
    EXPECT_EQ(settings->Frequency(), 8192);
    EXPECT_EQ(settings->SampleSize(), 256);
    EXPECT_EQ(settings->Compression(), VoiceChatCompression::AlawZlib);
    // An unknown preset is remembered, but rate, size and codec stay as the last known one set
    // them.
    settings->SetPreset(static_cast<VoiceChatPreset>(42));
    EXPECT_EQ(settings->Preset(), static_cast<VoiceChatPreset>(42));
    EXPECT_EQ(settings->Frequency(), 8192);
    EXPECT_EQ(settings->SampleSize(), 256);
    EXPECT_EQ(settings->Compression(), VoiceChatCompression::AlawZlib);
    settings->SetPreset(VoiceChatPreset::Opus);
    EXPECT_EQ(settings->Frequency(), 16000);
    EXPECT_EQ(settings->Compression(), VoiceChatCompression::Opus);
}

} // namespace
} // namespace game
