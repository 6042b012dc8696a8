// How the toolkit and the engine report the outcome of an operation.
#pragma once

#include <cstdint>

// clang-format off
enum class [[nodiscard]] Status : std::int16_t {
    StatusRefused = -1,     // an insert into a locked array
    StatusOk = 0,
    StatusUnsupported = 1,  // an unknown kind, a bad argument, a missing object or a bad format
    StatusNoMemory = 2,     // no memory, or a GDI object or a handle could not be made
    StatusDuplicate = 3,    // an entry with that key exists already
    StatusNoResource = 4,   // a resource, file or module was not found

    // From the folder of resource modules.
    StatusNoFolder = 100,
    StatusNoMatchingFile = 101,
    StatusNoModuleLoaded = 102,
    StatusDuplicateModule = 103,
};
// clang-format on

using enum Status;

constexpr bool Failed(Status status) {
    return status != StatusOk;
}
