/*
 * Turns each co_await into a RoutineWait and checks those waits from three passes: physics step,
 * frame and end of frame. A routine enters through Start, runs to its first wait inside Resume,
 * and is resumed by the pass that finds its wait due. Stopping or cancelling only marks a record
 * dead; Compact drops it at the end of a pass, once no routine is running. The clock fields must
 * be set before Resume, which computes absolute waits from them.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace ql {

using Kind = RoutineWait::Kind;

Routine::promise_type::Awaiter<WaitSeconds> Routine::promise_type::await_transform(WaitSeconds w) {
    RoutineWait rw;
    rw.kind = Kind::Seconds;
    rw.until = w.seconds;  // relative; made absolute by the scheduler after suspension
    return {*this, std::move(rw)};
}
Routine::promise_type::Awaiter<WaitSecondsRealtime> Routine::promise_type::await_transform(WaitSecondsRealtime w) {
    RoutineWait rw;
    rw.kind = Kind::RealSeconds;
    rw.until = w.seconds;
    return {*this, std::move(rw)};
}
Routine::promise_type::Awaiter<NextFrame> Routine::promise_type::await_transform(NextFrame) {
    RoutineWait rw;
    rw.kind = Kind::Frame;
    return {*this, std::move(rw)};
}
Routine::promise_type::Awaiter<NextPhysicsStep> Routine::promise_type::await_transform(NextPhysicsStep) {
    RoutineWait rw;
    rw.kind = Kind::PhysicsStep;
    return {*this, std::move(rw)};
}
Routine::promise_type::Awaiter<EndOfFrame> Routine::promise_type::await_transform(EndOfFrame) {
    RoutineWait rw;
    rw.kind = Kind::EndOfFrame;
    return {*this, std::move(rw)};
}
Routine::promise_type::Awaiter<WaitUntil> Routine::promise_type::await_transform(WaitUntil w) {
    RoutineWait rw;
    rw.kind = Kind::Until;
    rw.condition = std::move(w.condition);
    return {*this, std::move(rw)};
}

Scheduler::~Scheduler() {
    for (auto& e : routines_)
        if (e->handle) e->handle.destroy();
}

// Returns the empty id for an empty routine. The routine may already have finished when its id is
// returned, because its first stretch runs in here.
RoutineId Scheduler::Start(Behaviour& owner, Routine routine, double nowTime, uint64_t frame, uint64_t step) {
    auto h = routine.Release();
    if (!h) return {};
    now = nowTime;
    currentFrame = frame;
    currentStep = step;
    // Entries live on the heap so that ref survives growth of routines_ when the routine starts
    // others.
    auto e = std::make_unique<Entry>(Entry{nextId_++, &owner, h});
    Entry& ref = *e;
    routines_.push_back(std::move(e));
    ++owners_[&owner];
    Resume(ref);
    return RoutineId{ref.id};
}

void Scheduler::Resume(Entry& e) {
    if (e.dead || !e.handle) return;
    e.running = true;
    // While depth_ is above zero Compact does nothing, so no entry disappears under a running
    // routine.
    ++depth_;
    e.handle.promise().wait = {};
    e.handle.resume();
    --depth_;
    e.running = false;
    // The promise is still readable after the routine ends, because final_suspend keeps the frame
    // until it is destroyed.
    auto& p = e.handle.promise();
    if (p.error) {
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& ex) {
            Log::Error(std::string("routine of ") + e.owner->gameObject().name() + " failed: " + ex.what());
        } catch (...) {
            Log::Error("routine of " + e.owner->gameObject().name() + " failed");
        }
        p.error = nullptr;
        e.dead = true;
    }
    if (e.dead || e.handle.done()) {
        Kill(e);
        return;
    }
    // Make waits absolute now that the routine is suspended.
    auto& w = p.wait;
    // With now at 10.0, a wait of 1.5 seconds becomes 11.5. Frame and step waits record the
    // current number, for the passes to compare with theirs.
    switch (w.kind) {
        case Kind::Seconds: w.until = now + w.until; break;
        case Kind::RealSeconds: w.until = realNow + w.until; break;
        case Kind::Frame: w.frame = currentFrame; break;
        case Kind::PhysicsStep: w.step = currentStep; break;
        case Kind::EndOfFrame: w.frame = currentFrame; break;
        default: break;
    }
}

// A coroutine can't destroy its own frame while executing, so a routine that stops itself is only
// marked here; Resume calls Kill again once control is back.
void Scheduler::Kill(Entry& e) {
    e.dead = true;
    if (e.running) return;  // destroyed once it suspends or finishes
    if (e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

void Scheduler::Stop(RoutineId id) {
    for (auto& e : routines_)
        if (e->id == id.value) Kill(*e);
}

void Scheduler::StopAll(const Behaviour& owner) {
    // Owners without any records are answered from the map, without walking the list.
    if (!owners_.contains(&owner)) return;
    for (auto& e : routines_)
        if (e->owner == &owner) Kill(*e);
}

void Scheduler::AddCall(Behaviour& owner, std::string name, std::function<void()> fn, double at, float repeat) {
    calls_.push_back(Call{nextId_++, &owner, std::move(name), std::move(fn), at, repeat});
    ++owners_[&owner];
}

void Scheduler::CancelCalls(const Behaviour& owner, std::string_view name) {
    if (!owners_.contains(&owner)) return;
    // An empty name matches every call of the owner. Calls are marked, not erased, so the indices
    // ResumeFrame holds stay valid.
    for (auto& c : calls_)
        if (c.owner == &owner && (name.empty() || c.name == name)) c.dead = true;
}

bool Scheduler::HasCall(const Behaviour& owner, std::string_view name) const {
    if (!owners_.contains(&owner)) return false;
    for (auto& c : calls_)
        if (!c.dead && c.owner == &owner && (name.empty() || c.name == name)) return true;
    return false;
}

void Scheduler::ForgetOwner(const Behaviour& owner) {
    StopAll(owner);
    CancelCalls(owner, {});
}

void Scheduler::ResumePhysicsStep(uint64_t step) {
    currentStep = step;
    // The count is taken first, so routines started during the pass are left for a later one.
    // Indexing is needed because routines_ may reallocate meanwhile.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *routines_[i];
        if (e.dead || !e.handle) continue;
        auto& w = e.handle.promise().wait;
        if (w.kind == Kind::PhysicsStep && w.step < step) Resume(e);
    }
    Compact();
}

void Scheduler::ResumeFrame(double gameTime, double realTime, uint64_t frame) {
    now = gameTime;
    realNow = realTime;
    currentFrame = frame;
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *routines_[i];
        if (e.dead || !e.handle) continue;
        auto& w = e.handle.promise().wait;
        bool due = false;
        switch (w.kind) {
            // The small tolerance keeps rounding in the summed times from delaying a wait by a
            // whole frame.
            case Kind::Seconds: due = w.until <= gameTime + 1e-9; break;
            case Kind::RealSeconds: due = w.until <= realTime + 1e-9; break;
            // A wait begun in frame 7 is due from frame 8 on, never in the frame that began it.
            case Kind::Frame: due = w.frame < frame; break;
            // A missing condition counts as met, so the routine isn't left waiting forever.
            case Kind::Until: due = !w.condition || w.condition(); break;
            default: break;
        }
        if (due) Resume(e);
    }
    // Timed calls, in the order they fall due. New calls added by a call wait for the next frame.
    const size_t m = calls_.size();
    if (m == 0) {
        Compact();
        return;
    }
    std::vector<size_t> due;
    for (size_t i = 0; i < m; ++i)
        if (!calls_[i].dead && calls_[i].at <= gameTime + 1e-9) due.push_back(i);
    // The stable sort keeps calls with equal times in the order they were added.
    std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) { return calls_[a].at < calls_[b].at; });
    for (size_t i : due) {
        // An earlier call of this batch may have cancelled this one.
        if (calls_[i].dead) continue;
        auto fn = calls_[i].fn;  // the vector may grow while it runs
        // Rescheduling comes before the call, so fn can cancel its own repeats. The interval is
        // added to the planned time, not the current one, so lateness doesn't build up. A call
        // runs once per pass: planned for 1.0, repeating every 0.5 and run at 2.2, it moves to 1.5
        // and runs again next frame.
        if (calls_[i].repeat > 0.f) calls_[i].at += calls_[i].repeat;
        else calls_[i].dead = true;
        try {
            fn();
        } catch (const std::exception& ex) {
            Log::Error("timed call " + calls_[i].name + " failed: " + ex.what());
        } catch (...) {
            Log::Error("timed call " + calls_[i].name + " failed");
        }
    }
    Compact();
}

void Scheduler::ResumeEndOfFrame(uint64_t frame) {
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *routines_[i];
        if (e.dead || !e.handle) continue;
        auto& w = e.handle.promise().wait;
        // Unlike a NextFrame wait, this one may end in the same frame it began, hence <= rather
        // than <.
        if (w.kind == Kind::EndOfFrame && w.frame <= frame) Resume(e);
    }
    Compact();
}

size_t Scheduler::RoutineCount() const {
    size_t n = 0;
    // Dead entries can linger until Compact runs, so the size of the list would be too high.
    for (auto& e : routines_)
        if (!e->dead) ++n;
    return n;
}

void Scheduler::Compact() {
    if (depth_ > 0) return;
    for (auto& e : routines_)
        if (e->dead && !e->running && e->handle) {
            e->handle.destroy();
            e->handle = {};
        }
    std::erase_if(routines_, [this](const std::unique_ptr<Entry>& e) {
        if (!e->dead || e->running) return false;
        // The owner may be gone by now; its pointer serves only as a map key here and is not
        // followed.
        Disown(e->owner);
        return true;
    });
    std::erase_if(calls_, [this](const Call& c) {
        if (!c.dead) return false;
        Disown(c.owner);
        return true;
    });
}

void Scheduler::Disown(const Behaviour* owner) {
    auto it = owners_.find(owner);
    // Dropping the key at zero keeps the map to owners that still have records.
    if (it != owners_.end() && --it->second == 0) owners_.erase(it);
}

}  // namespace ql
