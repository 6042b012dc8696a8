// The one object of a kind that is current, such as the drawing port.
#pragma once

#include <forward_list>
#include <utility>

// Any object can be made current and stays its owner's. Those made by Create are owned here.
template <typename Object>
class Current {
public:
    Object* Get() const { return current_; }
    Object* Exchange(Object* object) { return std::exchange(current_, object); }

    // An earlier object lives on, as someone may still make it current again.
    void Create(auto... arguments) { current_ = &created_.emplace_front(arguments...); }

    void Delete() {
        created_.remove_if([this](const Object& object) { return &object == current_; });
        current_ = nullptr;
    }

private:
    Object* current_ = nullptr;
    std::forward_list<Object> created_;
};
