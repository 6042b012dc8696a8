// The one object of a kind that is current, such as the drawing port.
#pragma once

#include <forward_list>
#include <utility>

// Any object can be made current and stays its owner's. Those made by Create are owned here.
template <typename Object>
class Current {
public:
    Object* Get() const { return m_current; }
    Object* Exchange(Object* object) { return std::exchange(m_current, object); }

    // An earlier object lives on, as someone may still make it current again.
    void Create(auto... arguments) { m_current = &m_created.emplace_front(arguments...); }

    void Delete() {
        m_created.remove_if([this](const Object& object) { return &object == m_current; });
        m_current = nullptr;
    }

private:
    Object* m_current = nullptr;
    std::forward_list<Object> m_created;
};
