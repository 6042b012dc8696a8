// The resource libraries of one folder. It loads those whose file names match a pattern, and makes
// any of them the current resource module by its id.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/stage/module.h"
#include "toolkit/core/res_file_selector.h"

class CMoxModuleFolder : public ResourceContext, Pinned {
public:
    // In place of an id or an index.
    static constexpr int kNone = -1;

    // The subfolder is looked for in the program's folder, if asked, and then in Windows'.
    CMoxModuleFolder(HINSTANCE defaultInstance, std::string pattern, std::string subfolder,
                     bool searchProgramFolder);

    // A path with neither a drive nor a server starts at the program's folder.
    CMoxModuleFolder(HINSTANCE defaultInstance, std::string pattern, std::string folderPath);

    ~CMoxModuleFolder() override;

    // Checks that the folder can be found. It loads nothing.
    Status Init();

    void SetPattern(std::string pattern) { m_pattern = std::move(pattern); }
    void SetSubfolder(std::string subfolder) { m_subfolder = std::move(subfolder); }
    void SetFolderPath(std::string path) { m_folderPath = std::move(path); }
    const std::string& GetSubfolder() const { return m_subfolder; }
    const std::string& GetFolderPath() const { return m_folderPath; }

    virtual Status FindFolder(std::string& path) const;
    virtual bool HasMatches(const std::string& folder) const;
    virtual int CountMatches(const std::string& folder) const;

    // A null folder is found with FindFolder. Scan passes over files that do not load.
    virtual Status Scan(const char* folder = nullptr);
    virtual Status AddModule(const std::string& fileName, int* id, const char* folder = nullptr);

    // A plain module always has id 0, so a folder of several libraries overrides this.
    virtual std::unique_ptr<CMoxModule> NewModule();
    virtual Status LoadModule(const std::string& path, std::unique_ptr<CMoxModule>& module);

    // The program's own module takes the place of one that goes while it is current.
    virtual void RemoveModule(int id);
    virtual void DeleteAll();

    // By name, without regard to case.
    virtual void Sort();

    // Indices count from 1. What is absent gives null, an empty name or kNone.
    virtual int Count() const { return static_cast<int>(m_modules.size()); }
    virtual CMoxModule* GetAt(int index) const;
    virtual CMoxModule* FindById(int id) const { return GetAt(IndexOfId(id)); }
    virtual int IndexOfId(int id) const;
    virtual int GetIdAt(int index) const;
    virtual std::string GetName(int index) const;
    virtual std::string GetNameById(int id) const { return GetName(IndexOfId(id)); }
    HINSTANCE GetInstance(int id) const override;

    Status Select(int id) override;
    virtual void SelectDefault();
    virtual int GetCurrentId() const { return m_currentId; }

    // The id of the module whose resources are current. It differs from GetCurrentId once a
    // selector has gone back to the module before.
    int GetIdInUse() const;

    // The instance of the module that Select chose last; null when there is none.
    virtual HINSTANCE GetCurrentInstance() const;

private:
    std::string ProgramFolder() const;
    Status ChooseFolder(const char* folder, std::string& path) const;
    std::vector<std::string> MatchingFiles(const std::string& folder) const;
    void Forget(const CMoxModule& module);

    HINSTANCE m_defaultInstance;
    std::string m_pattern;
    std::string m_folderPath;
    std::string m_subfolder;
    bool m_searchProgramFolder = true;

    std::vector<std::unique_ptr<CMoxModule>> m_modules;
    CMoxModule* m_current = nullptr;
    int m_currentId = kNone;
};
