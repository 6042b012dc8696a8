// A function of a library that is looked up by name, and that does nothing while it is not bound.
#pragma once

#include "platform/win32/win32.h"

template <typename Signature>
class EntryPoint;

template <typename Result, typename... Parameters>
class EntryPoint<Result(Parameters...)> {
public:
    explicit EntryPoint(const char* name) : m_name(name) {}

    // Tells whether the function is bound, now or from before. A null module binds nothing.
    bool Bind(HMODULE module) {
        if (!m_function && module)
            m_function = reinterpret_cast<Function>(
                reinterpret_cast<void (*)()>(GetProcAddress(module, m_name)));
        return m_function != nullptr;
    }

    // Gives 0 while the function is not bound.
    Result operator()(Parameters... arguments) const {
        return m_function ? m_function(arguments...) : Result();
    }

private:
    using Function = Result(WINAPI*)(Parameters...);

    const char* m_name;
    Function m_function = nullptr;
};
