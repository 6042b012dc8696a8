#include "tests/support/device/keyboard_library.h"

#include <array>
#include <sstream>
#include <utility>

void KeyboardLibrary::Install(Variant variant) const {
    const std::array<std::string, 3> folders{"COMPLETE", "REFUSING", "LACKING"};
    const std::string& name = folders.at(static_cast<std::size_t>(variant));
    m_folder.Copy(BuildPath("tests/support/device/" + name + "/VZ32.DLL"), "VZ32.DLL");
}

std::vector<std::string> KeyboardLibrary::NewCalls() {
    const std::string log = ReadText(m_folder.Path("VZ32.LOG"));
    std::istringstream lines{log.substr(std::exchange(m_seen, log.size()))};
    std::vector<std::string> calls;
    for (std::string line; std::getline(lines, line);)
        calls.push_back(line);
    return calls;
}
