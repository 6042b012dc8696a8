// A borrowed pointer that turns null when its object is deleted. Any event handler may delete parts
// and pages, so whoever holds on to one across an event holds it this way.
#pragma once

#include <memory>

#include "platform/win32/pinned.h"

// Base of the objects that a WeakRef can point to.
class WeakTarget : Pinned {
protected:
    WeakTarget() = default;
    ~WeakTarget() = default;

    // For a destructor that must not be called back while it is at work.
    void ExpireWeakRefs() { m_life.reset(); }

private:
    template <typename>
    friend class WeakRef;

    std::shared_ptr<const void> m_life = std::make_shared<char>();
};

template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : m_object(object) {
        if (object)
            m_life = static_cast<const WeakTarget*>(object)->m_life;
    }

    T* get() const { return m_life.expired() ? nullptr : m_object; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !m_life.expired(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_life;
};
