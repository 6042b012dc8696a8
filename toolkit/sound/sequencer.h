// The way to the system's MIDI sequencer. Tests put one of their own in its place.
#pragma once

#include "platform/win32/win32.h"

class Sequencer {
public:
    virtual ~Sequencer() = default;

    virtual bool HasOutputDevice() = 0;

    // Sends an MCI command. True when it succeeds.
    virtual bool Send(MCIDEVICEID device, UINT command, DWORD flags, void* parameters) = 0;
};

Sequencer& CurrentSequencer();

// Returns the sequencer that was current.
Sequencer& SetCurrentSequencer(Sequencer& sequencer);
