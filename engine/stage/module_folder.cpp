#include "engine/stage/module_folder.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "toolkit/core/res_file.h"

namespace {

using PathBuffer = std::array<char, MAX_PATH + 1>;

std::string PathIn(const std::string& folder, const std::string& name) {
    return folder + '\\' + name;
}

bool IsFullPath(const std::string& path) {
    return path.find(':') != std::string::npos || path.starts_with(R"(\\)");
}

std::string WindowsFolder() {
    PathBuffer path{};
    GetWindowsDirectoryA(path.data(), MAX_PATH);
    return path.data();
}

}  // namespace

CMoxModuleFolder::CMoxModuleFolder(HINSTANCE defaultInstance, std::string pattern,
                                   std::string subfolder, bool searchProgramFolder)
    : m_defaultInstance(defaultInstance),
      m_pattern(std::move(pattern)),
      m_subfolder(std::move(subfolder)),
      m_searchProgramFolder(searchProgramFolder) {}

CMoxModuleFolder::CMoxModuleFolder(HINSTANCE defaultInstance, std::string pattern,
                                   std::string folderPath)
    : m_defaultInstance(defaultInstance),
      m_pattern(std::move(pattern)),
      m_folderPath(std::move(folderPath)) {}

CMoxModuleFolder::~CMoxModuleFolder() {
    CMoxModuleFolder::DeleteAll();
}

Status CMoxModuleFolder::Init() {
    std::string path;
    if (const Status status = FindFolder(path); Failed(status))
        return status;
    m_currentId = kDefaultInstanceId;
    return StatusOk;
}

Status CMoxModuleFolder::FindFolder(std::string& path) const {
    if (!m_folderPath.empty()) {
        path = IsFullPath(m_folderPath) ? m_folderPath : ProgramFolder() + m_folderPath;
        return HasMatches(path) ? StatusOk : StatusNoMatchingFile;
    }
    if (m_searchProgramFolder) {
        path = ProgramFolder() + m_subfolder;
        if (HasMatches(path))
            return StatusOk;
    }
    path = PathIn(WindowsFolder(), m_subfolder);
    return HasMatches(path) ? StatusOk : StatusNoFolder;
}

bool CMoxModuleFolder::HasMatches(const std::string& folder) const {
    return !MatchingFiles(folder).empty();
}

int CMoxModuleFolder::CountMatches(const std::string& folder) const {
    return static_cast<int>(MatchingFiles(folder).size());
}

Status CMoxModuleFolder::Scan(const char* folder) {
    std::string path;
    if (const Status status = ChooseFolder(folder, path); Failed(status))
        return status;
    if (CountMatches(path) <= 0)
        return StatusNoMatchingFile;

    for (const std::string& name : MatchingFiles(path))
        std::ignore = AddModule(name, nullptr, path.c_str());
    if (Count() == 0)
        return StatusNoModuleLoaded;
    Sort();
    return StatusOk;
}

Status CMoxModuleFolder::AddModule(const std::string& fileName, int* id, const char* folder) {
    if (id)
        *id = kNone;
    std::string path;
    if (const Status status = ChooseFolder(folder, path); Failed(status))
        return status;
    std::unique_ptr<CMoxModule> module;
    if (const Status status = LoadModule(PathIn(path, fileName), module); Failed(status))
        return status;
    if (IndexOfId(module->GetId()) != kNone)
        return StatusDuplicateModule;

    if (id)
        *id = module->GetId();
    m_modules.push_back(std::move(module));
    return StatusOk;
}

std::unique_ptr<CMoxModule> CMoxModuleFolder::NewModule() {
    return std::make_unique<CMoxModule>(0, "", nullptr);
}

Status CMoxModuleFolder::LoadModule(const std::string& path, std::unique_ptr<CMoxModule>& module) {
    module.reset();
    std::unique_ptr<CMoxModule> made = NewModule();
    if (!made)
        return StatusNoMemory;
    if (Failed(made->Open(path)))
        return StatusNoModuleLoaded;
    if (const Status status = made->Load(); Failed(status))
        return status;
    module = std::move(made);
    return StatusOk;
}

void CMoxModuleFolder::RemoveModule(int id) {
    const int index = IndexOfId(id);
    if (index == kNone)
        return;
    const auto place = m_modules.begin() + (index - 1);
    Forget(**place);
    m_modules.erase(place);
}

void CMoxModuleFolder::DeleteAll() {
    for (const auto& module : m_modules)
        Forget(*module);
    m_modules.clear();
}

void CMoxModuleFolder::Sort() {
    std::ranges::stable_sort(m_modules, [](const auto& a, const auto& b) {
        return _stricmp(a->GetName().c_str(), b->GetName().c_str()) < 0;
    });
}

CMoxModule* CMoxModuleFolder::GetAt(int index) const {
    return index >= 1 && index <= std::ssize(m_modules) ? m_modules[index - 1].get() : nullptr;
}

int CMoxModuleFolder::IndexOfId(int id) const {
    const auto found = std::ranges::find(m_modules, id, &CMoxModule::GetId);
    return found == m_modules.end() ? kNone : static_cast<int>(found - m_modules.begin()) + 1;
}

int CMoxModuleFolder::GetIdAt(int index) const {
    const CMoxModule* module = GetAt(index);
    return module ? module->GetId() : kNone;
}

std::string CMoxModuleFolder::GetName(int index) const {
    const CMoxModule* module = GetAt(index);
    return module ? module->CopyName() : std::string{};
}

HINSTANCE CMoxModuleFolder::GetInstance(int id) const {
    if (id == kDefaultInstanceId)
        return m_defaultInstance;
    const CMoxModule* module = FindById(id);
    return module ? module->GetInstance() : nullptr;
}

Status CMoxModuleFolder::Select(int id) {
    CMoxModule* module = FindById(id);
    if (!module)
        return StatusUnsupported;
    m_current = module;
    m_currentId = id;
    module->MakeCurrent();
    return StatusOk;
}

void CMoxModuleFolder::SelectDefault() {
    m_currentId = kDefaultInstanceId;
    SetCurrentResModule(m_defaultInstance);
}

int CMoxModuleFolder::GetIdInUse() const {
    const auto found = std::ranges::find(m_modules, CurrentResModule(), &CMoxModule::GetInstance);
    return found == m_modules.end() ? kDefaultInstanceId : (*found)->GetId();
}

HINSTANCE CMoxModuleFolder::GetCurrentInstance() const {
    return m_current ? m_current->GetInstance() : nullptr;
}

// With its final backslash.
std::string CMoxModuleFolder::ProgramFolder() const {
    PathBuffer buffer{};
    GetModuleFileNameA(m_defaultInstance, buffer.data(), MAX_PATH);
    const std::string path = buffer.data();
    return path.substr(0, path.find_last_of("\\:") + 1);
}

Status CMoxModuleFolder::ChooseFolder(const char* folder, std::string& path) const {
    if (!folder)
        return FindFolder(path);
    path = folder;
    return StatusOk;
}

std::vector<std::string> CMoxModuleFolder::MatchingFiles(const std::string& folder) const {
    WIN32_FIND_DATAA file{};
    const UniqueSearch search{
        NullIfInvalid(FindFirstFileA(PathIn(folder, m_pattern).c_str(), &file))};
    std::vector<std::string> names;
    for (bool found = search != nullptr; found; found = FindNextFileA(search.get(), &file))
        names.emplace_back(file.cFileName);
    return names;
}

void CMoxModuleFolder::Forget(const CMoxModule& module) {
    if (m_current == &module) {
        m_current = nullptr;
        m_currentId = kDefaultInstanceId;
    }
    if (CurrentResModule() == module.GetInstance())
        SetCurrentResModule(m_defaultInstance);
}
