#include "tests/support/host_shell.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/win32/win32.h"
#include "tests/support/waiting.h"

namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream{file, std::ios::binary}.rdbuf();
    return text.str();
}

// Where a command leaves what it printed and how it ended. Removes itself and what it holds.
class ScratchFolder {
public:
    ScratchFolder() {
        static int count = 0;
        m_path = fs::temp_directory_path() /
                 ("host" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++count));
        fs::create_directories(m_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

}  // namespace

std::string HostPath(const std::string& path) {
    using Convert = char*(CDECL*)(const wchar_t*);
    const auto convert = reinterpret_cast<Convert>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_unix_file_name")));
    if (!convert)
        return {};
    char* converted = convert(fs::path{path}.c_str());
    std::string result = converted ? converted : "";
    HeapFree(GetProcessHeap(), 0, converted);
    return result;
}

// Wine starts a program of the host but gives no handle to wait on, so the command reports its end
// through a file.
HostRun RunHostShell(const std::string& command) {
    const ScratchFolder folder;
    const fs::path script = folder.Path() / "command";
    std::ofstream{script, std::ios::binary} << "cd \"${0%/*}\"\n(" << command
                                            << "\n) >output 2>&1\n"
                                               "echo $? >ending && mv ending status\n";
    const std::string hostScript = HostPath(script.string());
    if (hostScript.empty())
        return {{}, "This is not Wine, and has no host to run commands on: " + command};
    std::string line = "/bin/sh \"" + hostScript + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(R"(Z:\bin\sh)", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return {{}, "The host's shell did not start: " + command};
    // The shell's handles stay open. Closed, under Wine, they made what the shell leaves running,
    // such as a recorder, fail now and then while other suites ran beside it.

    const fs::path status = folder.Path() / "status";
    const bool ended = WaitUntil([&] { return fs::exists(status); });
    HostRun run{ReadWhole(folder.Path() / "output"), {}};
    if (!ended)
        run.failure = "The host did not finish: " + command;
    else if (ReadWhole(status) != "0\n")
        run.failure = "The host failed: " + command + '\n' + run.output;
    return run;
}
