// Keeps every core of the machine busy, as other programs may, for as long as it lives.
//
// The loops are other programs of the host, in a session of their own, as the programs of another
// user's window would be. Loops inside this program would share the scheduling group of the threads
// that Wine plays sound with, and starve those: then both players lose sound that neither the mixer
// nor the system was late to give.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "bench/sound/host_holds.h"
#include "bench/sound/host_shell.h"
#include "platform/win32/pinned.h"

class BusyCores : Pinned {
public:
    // One loop for each core, at the priority of an ordinary program.
    BusyCores();
    ~BusyCores();

    unsigned Count() const { return m_count; }

    // The loops have not ended.
    bool Running() const;

    // When the host held a core of the machine, since the loops began.
    std::vector<Cause> Holds() const;

private:
    unsigned m_count;
    HostClock m_hostClock;
    std::string m_session;  // the host's number of the loops' session, and of their process group

    // A watcher of the machine's count of stolen time, in a session of its own.
    std::string m_script;
    std::string m_holdsFile;
    std::string m_watcher;
};
