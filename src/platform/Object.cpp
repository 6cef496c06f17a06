/*
 * Counts references, runs handlers and keeps the game clock. An object whose count falls to zero
 * is only queued, and is deleted by a collection once no handler runs. Hooks are held by their
 * owner, and handlers by their target as well, so cancelling takes them out of both lists. One
 * scheduler holds the queue, the clock, the frame targets and the running timers; its plain
 * counters and maps have no locking, so all of this belongs on one thread.
 */
#include "platform/Object.h"

#include <map>

namespace platform {

namespace {

// The clock counts thirds of a millisecond, in which both frames and timers are whole.
constexpr std::int64_t kUnitsPerMillisecond = 3;
// 3000 / 30 = 100 units. In whole milliseconds a frame would be 33 1/3 and could not be counted
// exactly.
constexpr std::int64_t kUnitsPerFrame = 1000 * kUnitsPerMillisecond / Timer::kFramesPerSecond;

// Both maps hold plain pointers, so objects must take themselves out before they are freed.
// `timers` is sorted by due time and then by starting order, which puts the next one to tick at
// its beginning.
struct Scheduler {
    int live = 0;
    int runningHandlers = 0;
    std::vector<Object*> unreferenced;
    std::uint64_t lastOrder = 0;
    std::map<std::uint64_t, Object*> frameTargets;
    std::int64_t now = 0;
    std::map<std::pair<std::int64_t, std::uint64_t>, Timer*> timers;
};

/// Never destroyed: static references let go of their objects in no particular order at exit.
Scheduler& scheduler() {
    static auto* instance = new Scheduler;
    return *instance;
}

}  // namespace

void retain(Object* object) {
    if (object) ++object->references_;
}

void release(Object* object) {
    if (!object || --object->references_ > 0) return;
    // The flag keeps an object from being queued twice, and so deleted twice, when it is picked up
    // and dropped again before the collection.
    if (!std::exchange(object->awaitsCollection_, true)) scheduler().unreferenced.push_back(object);
}

Object::Object() { ++scheduler().live; }

Object::~Object() {
    stopListening();
    while (!listeners_.empty()) listeners_.back()->cancel();
    // Kept objects fall silent with their keeper, even those that another reference keeps alive.
    for (const auto& kept : kept_) {
        kept->keeper_ = nullptr;
        kept->stopListening();
    }
    if (frameOrder_) scheduler().frameTargets.erase(frameOrder_);
    --scheduler().live;
}

int Object::liveCount() { return scheduler().live; }

void Object::collect() {
    Scheduler& s = scheduler();
    if (s.runningHandlers > 0) return;
    // Deleting one object can release others, which join the queue and are handled by this same
    // loop.
    while (!s.unreferenced.empty()) {
        Object* object = s.unreferenced.back();
        s.unreferenced.pop_back();
        // Cleared even if the object stays, so that it can be queued again when it is next
        // dropped.
        object->awaitsCollection_ = false;
        if (object->references_ == 0) delete object;  // Otherwise it was picked up again.
    }
}

void Object::run(const Action& action) {
    ++scheduler().runningHandlers;
    action();
    --scheduler().runningHandlers;
}

Ref<Handler> Object::listen(Event event, Object& target, Action action) {
    Scheduler& s = scheduler();
    // The place is given once and kept until the target is destroyed, even if its frame handlers
    // are all cancelled and new ones registered.
    if (event == Event::Frame && !target.frameOrder_) {
        target.frameOrder_ = ++s.lastOrder;
        s.frameTargets[target.frameOrder_] = &target;
    }
    return make<Handler>(*this, event, target, std::move(action));
}

Ref<Handler> Object::onFrame(Action action) { return onFrame(*this, std::move(action)); }

Ref<Handler> Object::onFrame(Object& target, Action action) {
    return listen(Event::Frame, target, std::move(action));
}

Ref<Handler> Object::onPress(Object& target, Action action) {
    return listen(Event::Press, target, std::move(action));
}

Ref<Handler> Object::onRelease(Object& target, Action action) {
    return listen(Event::Release, target, std::move(action));
}

Ref<Handler> Object::onKeyRelease(Object& target, Action action) {
    return listen(Event::KeyRelease, target, std::move(action));
}

Ref<Timer> Object::makeTimer(int milliseconds, Action action) {
    return make<Timer>(*this, milliseconds, true, std::move(action));
}

Ref<Timer> Object::every(int milliseconds, Action action) {
    auto timer = makeTimer(milliseconds, std::move(action));
    timer->start();
    return timer;
}

Ref<Timer> Object::after(int milliseconds, Action action) {
    auto timer = make<Timer>(*this, milliseconds, false, std::move(action));
    timer->start();
    return timer;
}

void Object::stopListening() {
    while (!hooks_.empty()) hooks_.back()->cancel();
}

void Object::livesWith(Object& keeper) {
    // This may drop the last reference, but that only queues the object, and the new keeper takes
    // it up again before any collection.
    if (keeper_) std::erase(keeper_->kept_, this);
    keeper_ = &keeper;
    keeper.kept_.push_back(this);
}

void Object::dismiss() {
    stopListening();
    if (keeper_) std::erase(std::exchange(keeper_, nullptr)->kept_, this);
}

void Object::dispatch(Event event) {
    if (listeners_.empty()) return;
    // From here on `this` may be freed between two handlers, which cancels the rest.
    const auto listeners = listeners_;
    // Handlers registered meanwhile are not in the copy and wait for the next event. Cancelled
    // ones are still in it, but `fire` does nothing once the owner is gone.
    for (const auto& handler : listeners) {
        if (handler->event_ != event) continue;
        handler->fire();
        collect();
    }
}

void Object::dispatchFrame() {
    auto& targets = scheduler().frameTargets;
    const std::uint64_t last = scheduler().lastOrder;  // Newcomers wait for the next frame.
    for (auto next = targets.begin(); next != targets.end() && next->first <= last;) {
        const std::uint64_t order = next->first;
        next->second->dispatch(Event::Frame);
        // Looked up by number, as the handlers may have freed the target and its map entry. With
        // targets 3, 5 and 8, the step after 5 finds 8 whether or not 5 is still there.
        next = targets.upper_bound(order);
    }
}

Hook::Hook(Object& owner, Action action) : owner_(&owner), action_(std::move(action)) {
    owner.hooks_.push_back(this);
}

void Hook::cancel() {
    if (owner_) std::erase(std::exchange(owner_, nullptr)->hooks_, this);
}

void Hook::fire() {
    if (owner_) run(action_);
}

Handler::Handler(Object& owner, Event event, Object& target, Action action)
    : Hook(owner, std::move(action)), event_(event), target_(&target) {
    target.listeners_.push_back(this);
}

// May be called again without harm, since each pointer is cleared as its list entry is removed.
// The handler itself outlasts the call: losing its last reference only queues it.
void Handler::cancel() {
    if (target_) std::erase(std::exchange(target_, nullptr)->listeners_, this);
    Hook::cancel();
}

Timer::Timer(Object& owner, int milliseconds, bool repeats, Action action)
    : Hook(owner, std::move(action)),
      period_(milliseconds * kUnitsPerMillisecond),
      repeats_(repeats) {}

void Timer::start() {
    if (running_ || cancelled()) return;
    Scheduler& s = scheduler();
    running_ = true;
    // A timer of 50 ms started at 0 is due at 150 units, and so ticks in the second frame, which
    // runs from 100 to 200.
    slot_ = {s.now + period_, ++s.lastOrder};
    s.timers[slot_] = this;
}

void Timer::stop() {
    if (std::exchange(running_, false)) scheduler().timers.erase(slot_);
}

void Timer::cancel() {
    stop();
    Hook::cancel();
}

void Timer::tick() {
    // Taken out of the map first, or the clock would find the same entry again. A repeating timer
    // restarts before its action runs, so the action can stop it.
    stop();
    if (repeats_) start();
    fire();
    if (!repeats_) cancel();
}

void Timer::advanceClock() {
    Scheduler& s = scheduler();
    const std::int64_t frameTime = s.now + kUnitsPerFrame;
    while (!s.timers.empty() && s.timers.begin()->first.first <= frameTime) {
        // The clock stands at the due time during a tick, so the next period counts from there and
        // not from the frame's end. A repeating timer of 10 ms, or 30 units, started at 0 ticks at
        // 30, 60 and 90 in the first frame and at 120 in the second.
        s.now = s.timers.begin()->first.first;
        s.timers.begin()->second->tick();
        collect();
    }
    s.now = frameTime;
}

}  // namespace platform
