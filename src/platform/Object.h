#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

/// Ownership, settled once.
///
/// An object is made with `make` and lives while a `Ref` names it: its parent's on the display, a
/// field's, or that of the object it `livesWith`. Handlers and timers belong to the object that
/// registered them, keep nothing alive, and end with their owner or their target. Nothing is freed
/// while any handler runs, so plain pointers and references hold until the current handler returns;
/// keep a `Ref` for longer.
namespace platform {

class Object;
class Handler;
class Hook;
class Timer;

using Action = std::function<void()>;

enum class Event { Frame, Press, Release, KeyRelease };

void retain(Object* object);
void release(Object* object);

/// A counted reference. `T` need only be complete where the reference is followed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) { retain(object_); }
    Ref(const Ref& other) : object_(other.object_) { retain(object_); }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
        Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}
    ~Ref() { release(object_); }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const Ref&) const = default;
    bool operator==(std::nullptr_t) const { return object_ == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    Object* object_ = nullptr;
};

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    Ref<T> object = new T(std::forward<Arguments>(arguments)...);
    release(object.get());  // The count that protected it during construction.
    return object;
}

/// Anything that listens, ticks or is shown.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Frame handlers run target by target, in the order in which targets first got one.
    Ref<Handler> onFrame(Action action);
    Ref<Handler> onFrame(Object& target, Action action);
    /// Presses and releases go to the topmost node under the pointer, then up its parents.
    Ref<Handler> onPress(Object& target, Action action);
    Ref<Handler> onRelease(Object& target, Action action);
    Ref<Handler> onKeyRelease(Object& target, Action action);

    /// A repeating timer that waits for `start`.
    Ref<Timer> makeTimer(int milliseconds, Action action);
    /// A repeating timer, started.
    Ref<Timer> every(int milliseconds, Action action);
    Ref<Timer> after(int milliseconds, Action action);

    /// Ends all of this object's handlers and timers.
    void stopListening();

    /// For objects that are off the display: stays alive until dismissed or until `keeper` goes.
    void livesWith(Object& keeper);

    /// Stops listening and leaves the keeper and the display. Safe in the object's own handlers.
    virtual void dismiss();

    /// Runs the handlers that have this object as their target now, in registration order.
    void dispatch(Event event);

    /// Objects alive, handlers and timers among them.
    static int liveCount();
    /// Frees what lost its last reference. Does nothing while a handler runs.
    static void collect();
    static void dispatchFrame();

protected:
    Object();
    virtual ~Object();

    /// Runs game code on this object's behalf; both outlast the call.
    void run(const Action& action);

private:
    friend void retain(Object*);
    friend void release(Object*);
    friend class Hook;
    friend class Handler;

    Ref<Handler> listen(Event event, Object& target, Action action);

    int references_ = 1;
    bool awaitsCollection_ = false;
    std::uint64_t frameOrder_ = 0;  ///< Its place among frame targets; 0: it never was one.
    Object* keeper_ = nullptr;
    std::vector<Ref<Object>> kept_;
    std::vector<Ref<Hook>> hooks_;         ///< Registered by this object.
    std::vector<Ref<Handler>> listeners_;  ///< Registered on this object.
};

/// A handler or a timer.
class Hook : public Object {
public:
    /// Ends it for good; it will not run again, not even for an event already on its way.
    virtual void cancel();
    bool cancelled() const { return owner_ == nullptr; }

protected:
    Hook(Object& owner, Action action);
    void fire();

private:
    Object* owner_;
    Action action_;
};

class Handler final : public Hook {
public:
    Handler(Object& owner, Event event, Object& target, Action action);
    void cancel() override;

private:
    friend class Object;

    Event event_;
    Object* target_;
};

/// Ticks on the game clock.
class Timer final : public Hook {
public:
    static constexpr int kFramesPerSecond = 30;

    /// The frames over which so many milliseconds run, the last one perhaps in part.
    static constexpr std::int64_t framesIn(std::int64_t milliseconds) {
        return (milliseconds * kFramesPerSecond + 999) / 1000;
    }

    Timer(Object& owner, int milliseconds, bool repeats, Action action);

    /// The first tick comes a whole period later. Does nothing to a running timer.
    void start();
    void stop();
    void cancel() override;

    /// Moves the game clock on by one frame, ticking the timers that fall due in time order.
    static void advanceClock();

private:
    using Slot = std::pair<std::int64_t, std::uint64_t>;  ///< Due time, then starting order.

    void tick();

    std::int64_t period_;
    bool repeats_;
    bool running_ = false;
    Slot slot_;
};

}  // namespace platform
