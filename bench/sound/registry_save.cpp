#include "bench/sound/registry_save.h"

#include <chrono>

#include "bench/sound/host_shell.h"
#include "platform/win32/win32.h"

namespace {

// The server writes a changed registry within 30 s; this leaves it time to do so on a busy machine.
constexpr std::chrono::seconds kWriteWithin{45};

// The machine's branch, which opening a sound device changes.
std::string LastWritten() {
    return RunOnHost(R"(date -r "$WINEPREFIX/system.reg" +%s%N)");
}

}  // namespace

RegistrySave::RegistrySave() : m_before(LastWritten()) {}

bool RegistrySave::Await() const {
    const auto deadline = std::chrono::steady_clock::now() + kWriteWithin;
    while (LastWritten() == m_before) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        Sleep(100);
    }
    return true;
}
