#pragma once
// Runtime<T>: a component's runtime state, which an instantiated copy must not take.
//
// Templates are cloned through their components' copy constructors. Editor fields are meant to be
// copied; runtime state (a flag set while playing, a handle, a counter) is not. Wrapping it lets a
// component keep its `= default` copy:
//
//     engine::Runtime<bool> _isAnswered;         // reads and assigns as a bool
//     engine::Runtime<int> _index = -1;          // a copy starts at -1 again
//
// The copy an enclosing object's copy constructor makes starts at the value this one was
// constructed with (its in-class default), never at the current value. That copy constructor is
// explicit, so that reading the value out (`auto n = step._count;`, a return by value) goes through
// the value and gives the current one. Moving moves the current value. Assigning one Runtime to
// another is not allowed (say which value you mean: `a = *b`).
#include <utility>

namespace engine {

template <class T>
class Runtime {
public:
    Runtime() = default;
    Runtime(T initial) : initial_(initial), value_(std::move(initial)) {}

    explicit Runtime(const Runtime& o) : initial_(o.initial_), value_(o.initial_) {}
    Runtime& operator=(const Runtime&) = delete;
    Runtime(Runtime&&) = default;
    Runtime& operator=(Runtime&&) = default;

    Runtime& operator=(T v) {
        value_ = std::move(v);
        return *this;
    }

    T& get() { return value_; }
    const T& get() const { return value_; }
    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }
    operator T&() { return value_; }
    operator const T&() const { return value_; }

    // Back to the value it was constructed with.
    void Reset() { value_ = initial_; }

private:
    T initial_{};
    T value_{};
};

}  // namespace engine
