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
    : defaultInstance_(defaultInstance),
      pattern_(std::move(pattern)),
      subfolder_(std::move(subfolder)),
      searchProgramFolder_(searchProgramFolder) {}

CMoxModuleFolder::CMoxModuleFolder(HINSTANCE defaultInstance, std::string pattern,
                                   std::string folderPath)
    : defaultInstance_(defaultInstance),
      pattern_(std::move(pattern)),
      folderPath_(std::move(folderPath)) {}

CMoxModuleFolder::~CMoxModuleFolder() {
    CMoxModuleFolder::DeleteAll();
}

Status CMoxModuleFolder::Init() {
    std::string path;
    if (const Status status = FindFolder(path); Failed(status))
        return status;
    currentId_ = kDefaultInstanceId;
    return StatusOk;
}

Status CMoxModuleFolder::FindFolder(std::string& path) const {
    if (!folderPath_.empty()) {
        path = IsFullPath(folderPath_) ? folderPath_ : ProgramFolder() + folderPath_;
        return HasMatches(path) ? StatusOk : StatusNoMatchingFile;
    }
    if (searchProgramFolder_) {
        path = ProgramFolder() + subfolder_;
        if (HasMatches(path))
            return StatusOk;
    }
    path = PathIn(WindowsFolder(), subfolder_);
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
    modules_.push_back(std::move(module));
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
    const auto place = modules_.begin() + (index - 1);
    Forget(**place);
    modules_.erase(place);
}

void CMoxModuleFolder::DeleteAll() {
    for (const auto& module : modules_)
        Forget(*module);
    modules_.clear();
}

void CMoxModuleFolder::Sort() {
    std::ranges::stable_sort(modules_, [](const auto& a, const auto& b) {
        return _stricmp(a->GetName().c_str(), b->GetName().c_str()) < 0;
    });
}

CMoxModule* CMoxModuleFolder::GetAt(int index) const {
    return index >= 1 && index <= std::ssize(modules_) ? modules_[index - 1].get() : nullptr;
}

int CMoxModuleFolder::IndexOfId(int id) const {
    const auto found = std::ranges::find(modules_, id, &CMoxModule::GetId);
    return found == modules_.end() ? kNone : static_cast<int>(found - modules_.begin()) + 1;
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
        return defaultInstance_;
    const CMoxModule* module = FindById(id);
    return module ? module->GetInstance() : nullptr;
}

Status CMoxModuleFolder::Select(int id) {
    CMoxModule* module = FindById(id);
    if (!module)
        return StatusUnsupported;
    current_ = module;
    currentId_ = id;
    module->MakeCurrent();
    return StatusOk;
}

void CMoxModuleFolder::SelectDefault() {
    currentId_ = kDefaultInstanceId;
    SetCurrentResModule(defaultInstance_);
}

int CMoxModuleFolder::GetIdInUse() const {
    const auto found = std::ranges::find(modules_, CurrentResModule(), &CMoxModule::GetInstance);
    return found == modules_.end() ? kDefaultInstanceId : (*found)->GetId();
}

HINSTANCE CMoxModuleFolder::GetCurrentInstance() const {
    return current_ ? current_->GetInstance() : nullptr;
}

// With its final backslash.
std::string CMoxModuleFolder::ProgramFolder() const {
    PathBuffer buffer{};
    GetModuleFileNameA(defaultInstance_, buffer.data(), MAX_PATH);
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
        NullIfInvalid(FindFirstFileA(PathIn(folder, pattern_).c_str(), &file))};
    std::vector<std::string> names;
    for (bool found = search != nullptr; found; found = FindNextFileA(search.get(), &file))
        names.emplace_back(file.cFileName);
    return names;
}

void CMoxModuleFolder::Forget(const CMoxModule& module) {
    if (current_ == &module) {
        current_ = nullptr;
        currentId_ = kDefaultInstanceId;
    }
    if (CurrentResModule() == module.GetInstance())
        SetCurrentResModule(defaultInstance_);
}
