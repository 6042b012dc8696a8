// The exceptions of the window layer and the layers above it, and the guard that keeps them from
// crossing Windows' own code.
#pragma once

#include <exception>
#include <new>
#include <stdexcept>
#include <string>

// The standard library's exceptions count as ours, so a failed allocation needs no translating.
using CException = std::exception;
using CMemoryException = std::bad_alloc;

class CResourceException : public std::runtime_error {
public:
    CResourceException() : runtime_error("A required resource was unavailable.") {}
};

// Abandons an operation. The user is not told, unless the code that catches it does so.
class CUserException : public std::runtime_error {
public:
    CUserException() : runtime_error("The operation was abandoned.") {}
};

class CFileException : public std::runtime_error {
public:
    explicit CFileException(const std::string& path)
        : runtime_error("The file " + path + " could not be read.") {}
};

[[noreturn]] inline void AfxThrowMemoryException() {
    throw CMemoryException{};
}

[[noreturn]] inline void AfxThrowResourceException() {
    throw CResourceException{};
}

[[noreturn]] inline void AfxThrowUserException() {
    throw CUserException{};
}

// Tells the user of the exception that is being handled. Only for use in a catch block.
void ReportCurrentException() noexcept;

// Every function that Windows calls back, a timer procedure for one, does its work through this.
// False when the work ended in an exception, which has then been reported.
template <typename Work>
bool GuardCallback(const Work& work) noexcept {
    try {
        work();
        return true;
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}
