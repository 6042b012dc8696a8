#include "toolkit/sound/serve_audio.h"

#include "platform/audio/audio.h"
#include "platform/win32/clock.h"

namespace {

constexpr std::uint32_t kServeIntervalMs = 75;

constinit std::uint32_t lastServed = 0;

}  // namespace

void ServeAudio() {
    if (ElapsedMs(lastServed) <= kServeIntervalMs)
        return;
    lastServed = NowMs();
    AIL_serve();
}
