#include "toolkit/sound/sequencer.h"

#include <utility>

namespace {

class SystemSequencer final : public Sequencer {
public:
    bool HasOutputDevice() override { return midiOutGetNumDevs() != 0; }

    bool Send(MCIDEVICEID device, UINT command, DWORD flags, void* parameters) override {
        return mciSendCommandA(device, command, flags, reinterpret_cast<DWORD_PTR>(parameters)) ==
               0;
    }
};

constinit SystemSequencer systemSequencer;
constinit Sequencer* currentSequencer = &systemSequencer;

}  // namespace

Sequencer& CurrentSequencer() {
    return *currentSequencer;
}

Sequencer& SetCurrentSequencer(Sequencer& sequencer) {
    return *std::exchange(currentSequencer, &sequencer);
}
