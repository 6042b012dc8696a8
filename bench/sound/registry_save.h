// Wine's server writes the registry that it holds to the prefix's files on the half minute after a
// program changed it, and every program of the prefix waits while it writes the megabytes of the
// machine's branch: on a busy machine, long enough for the output to lack tens of milliseconds of
// whatever plays. A program that opens a sound device changes the registry, as does the first
// program of a prefix. Windows has no such pause, so the benchmark awaits that write before it
// measures.
#pragma once

#include <string>

class RegistrySave {
public:
    // Notes when the registry was last written.
    RegistrySave();

    // Waits for the next time that it is written, or for as long as the server lets a change wait:
    // false where it gave up.
    [[nodiscard]] bool Await() const;

private:
    std::string m_before;
};
