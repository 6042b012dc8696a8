// A sound manager, over a current module of tones.
#pragma once

#include <gmock/gmock.h>

#include "tests/support/resource_library.h"
#include "tests/support/waiting.h"
#include "tests/support/wav.h"
#include "toolkit/core/res_file.h"
#include "toolkit/core/res_file_selector.h"
#include "toolkit/sound/sound.h"
#include "toolkit/sound/sound_manager.h"

constexpr int kOwn = kCurrentModule;

// A tone's id is its frequency.
constexpr int kLow = 440;
constexpr int kHigh = 1500;
constexpr int kToneMs = 300;

constexpr int kMalformed = 1;
constexpr int kMissing = 2;

// The first of two sounds of 55,000 bytes, and of 70 tiny ones. All are over in a moment.
constexpr int kLarge = 10;
constexpr int kTiny = 100;

// As a resource context it knows one more module, in which kLow is a tone of 2500 Hz.
class SoundFixture : public testing::Test, public ResourceContext {
protected:
    static constexpr int kOtherModule = 7;

    SoundFixture() {
        m_own.Add(kResSound, kLow, ToneWav(kLow, kToneMs))
            .Add(kResSound, kHigh, ToneWav(kHigh, kToneMs))
            .Add(kResSound, kMalformed, Bytes{}.Text("RIFF, and nothing else"));
        for (int i = 0; i < 2; ++i)
            m_own.Add(kResSound, kLarge + i, WavFile({16, 192'000, 2}, Bytes(55'000 - 44)));
        for (int i = 0; i < 70; ++i)
            m_own.Add(kResSound, kTiny + i, ToneWav(kLow, 1));
        EXPECT_EQ(CreateCurrentResFile(m_own.Load()), StatusOk);
        EXPECT_EQ(manager.Init(0, 0, nullptr), StatusOk);
    }

    ~SoundFixture() override { DeleteCurrentResFile(); }

    Status Select(int moduleId) override {
        if (moduleId != kOtherModule)
            return StatusNoResource;
        GetCurrentResFile()->SetModule(m_other.Add(kResSound, kLow, ToneWav(2500, kToneMs)).Load());
        return StatusOk;
    }

    HMODULE GetInstance(int moduleId) const override {
        return moduleId == kDefaultInstanceId ? GetModuleHandleA(nullptr) : nullptr;
    }

    [[nodiscard]] bool FallsSilent() {
        return WaitUntil([this] { return !manager.AnyPlaying(); });
    }

    TempFolder folder;
    CMoxSoundManager manager{8, 22'050, 1};

private:
    ResourceLibrary m_own;
    ResourceLibrary m_other;
};
