#include "toolkit/sound/sample_pool.h"

#include <array>
#include <map>

#include "platform/win32/handles.h"

namespace {

void EndAndReleaseSample(AudioSample* sample) {
    AIL_end_sample(sample);
    AIL_release_sample_handle(sample);
}

using SamplePool = std::array<Unique<AudioSample*, EndAndReleaseSample>, kSamplePoolSize>;

std::map<AudioDriver*, SamplePool> samplePools;

}  // namespace

void CreateSamplePool(AudioDriver* driver) {
    if (samplePools.contains(driver))
        return;
    for (auto& sample : samplePools[driver])
        sample.reset(AIL_allocate_sample_handle(driver));
}

void DeleteSamplePool(AudioDriver* driver) {
    samplePools.erase(driver);
}

AudioSample* PoolSample(AudioDriver* driver, int index) {
    const auto pool = samplePools.find(driver);
    if (pool == samplePools.end() || index < 0 || index >= kSamplePoolSize)
        return nullptr;
    return pool->second[index].get();
}

void EndAndInitSample(AudioSample* sample) {
    if (AIL_sample_status(sample) != SampleStatus::Done)
        AIL_end_sample(sample);
    AIL_init_sample(sample);
}
