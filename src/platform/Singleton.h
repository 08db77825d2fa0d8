#pragma once

// The static Instance of a controller that others reach. A controller registers itself when it wakes if
// no live one is registered; a later copy stays unregistered (and an object that lives for the whole run
// removes itself). The registration ends with the object, so a dead one is never handed out.
template <class T>
class Singleton {
public:
    static T* Instance() { return static_cast<T*>(registered_); }

protected:
    Singleton() = default;
    ~Singleton() {
        if (registered_ == this) registered_ = nullptr;
    }
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // Registers this object unless a live one is registered; true when this one is the registered one.
    bool Register() {
        if (!registered_) registered_ = this;
        return registered_ == this;
    }
    bool IsRegistered() const { return registered_ == this; }

private:
    static inline Singleton* registered_ = nullptr;
};
