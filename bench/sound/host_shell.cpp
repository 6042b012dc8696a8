#include "bench/sound/host_shell.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/win32/handles.h"

namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream{file, std::ios::binary}.rdbuf();
    return text.str();
}

// Removes itself and what it holds.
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
        throw std::runtime_error{"this is not Wine, and has no host to run commands on"};
    char* converted = convert(fs::path{path}.c_str());
    std::string result = converted ? converted : "";
    HeapFree(GetProcessHeap(), 0, converted);
    return result;
}

// Wine starts a program of the host but gives no handle to wait on, so the command reports its end
// through a file.
std::string RunOnHost(const std::string& command) {
    const ScratchFolder folder;
    const fs::path script = folder.Path() / "command";
    std::ofstream{script, std::ios::binary} << "cd \"${0%/*}\"\n(" << command
                                            << "\n) >output 2>&1\n"
                                               "echo $? >ending && mv ending status\n";
    std::string line = "/bin/sh \"" + HostPath(script.string()) + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(R"(Z:\bin\sh)", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        throw std::runtime_error{"the host's shell did not start"};
    const UniqueHandle thread{process.hThread};
    const UniqueHandle shell{process.hProcess};

    const fs::path status = folder.Path() / "status";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{30};
    while (!fs::exists(status)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error{"the host did not finish: " + command};
        std::this_thread::sleep_for(std::chrono::milliseconds{5});
    }
    std::string output = ReadWhole(folder.Path() / "output");
    if (ReadWhole(status) != "0\n")
        throw std::runtime_error{"the host failed: " + command + "\n" + output};
    return output;
}
