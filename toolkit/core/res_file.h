// A module that holds resources, and the current one, from which every loader reads.
#pragma once

#include <string>

#include "platform/formats/byte_reader.h"
#include "platform/win32/handles.h"
#include "toolkit/core/resource_types.h"
#include "toolkit/core/status.h"

// A resource type, given as a number or as a name.
class ResourceType {
public:
    ResourceType(int number) : m_number(static_cast<WORD>(number)) {}

    // Also takes Windows' numbers in a pointer's clothing, such as RT_BITMAP.
    ResourceType(const char* type);

    // 0 for a name.
    int Number() const { return m_number; }

    // Null when the module has no such resource. Only the id's low 16 bits count.
    HRSRC Find(HMODULE module, int id) const;

private:
    WORD m_number = 0;
    std::string m_name;
};

// A resource as GetResource gives it: a bitmap, or else bytes, which last as long as their module.
struct LoadedResource {
    UniqueBitmap bitmap;
    HGLOBAL handle = nullptr;
    std::size_t size = 0;

    explicit operator bool() const { return bitmap || handle; }
};

class CMoxResFile {
public:
    explicit CMoxResFile(HMODULE module) : m_module(module) {}
    virtual ~CMoxResFile() = default;

    HMODULE GetModule() const { return m_module; }

    // Null changes nothing. Returns the previous module.
    HMODULE SetModule(HMODULE module);

    // Cursors, icons and strings are not given out.
    LoadedResource GetResource(const ResourceType& type, int id) const;
    std::size_t SizeOfResource(const ResourceType& type, int id) const;
    UniqueGlobal CopyResource(const ResourceType& type, int id) const;

    static ByteView LockResource(const LoadedResource& resource);
    static void UnlockResource(const LoadedResource&) {}
    static void FreeResource(LoadedResource& resource) { resource = {}; }

    // Frees the resource.
    static UniqueGlobal CopyLoadedResource(LoadedResource& resource);

private:
    LoadedResource Load(const ResourceType& type, int id) const;

    HMODULE m_module;
};

Status CreateCurrentResFile(HMODULE module);
void DeleteCurrentResFile();
CMoxResFile* GetCurrentResFile();

// Null changes nothing. Returns the previous one.
CMoxResFile* SetCurrentResFile(CMoxResFile* file);

// The module of the current resource file; null when there is none.
HMODULE CurrentResModule();

// Changes nothing for null, or without a current resource file.
void SetCurrentResModule(HMODULE module);
