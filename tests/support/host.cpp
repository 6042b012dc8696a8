#include "tests/support/host.h"

#include <gtest/gtest.h>

#include "platform/win32/handles.h"
#include "tests/support/files.h"
#include "tests/support/waiting.h"

std::string HostPath(const std::string& path) {
    using Convert = char*(CDECL*)(const wchar_t*);
    const auto convert = reinterpret_cast<Convert>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_unix_file_name")));
    char* converted = convert(std::filesystem::path{path}.c_str());
    std::string result = converted ? converted : "";
    HeapFree(GetProcessHeap(), 0, converted);
    return result;
}

// Wine starts a program of the host but gives no handle to wait on, so the command reports its end
// through a file.
std::string RunOnHost(const std::string& command) {
    const TempFolder folder;
    const std::string script = folder.Write("command", "cd \"${0%/*}\"\n(" + command +
                                                           "\n) >output 2>&1\n"
                                                           "echo $? >ending && mv ending status\n");
    std::string line = "/bin/sh \"" + HostPath(script) + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(R"(Z:\bin\sh)", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        ADD_FAILURE() << "The host's shell did not start";
        return {};
    }
    // The shell's handles stay open. Closed, under Wine, they made what the shell leaves running,
    // such as a recorder, fail now and then while other suites ran beside it.

    const std::string status = folder.Path("status");
    EXPECT_TRUE(WaitUntil([&] { return std::filesystem::exists(status); })) << command;
    std::string output = ReadText(folder.Path("output"));
    EXPECT_EQ(ReadText(status), "0\n") << command << '\n' << output;
    return output;
}
