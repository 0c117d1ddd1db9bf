#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Routine.h"

namespace ql {

class Behaviour;

/// Runs routines and timed calls for the engine. Everything is keyed by the owning behaviour so
/// that an owner's death removes its work at once.
class Scheduler {
public:
    ~Scheduler();

    RoutineId Start(Behaviour& owner, Routine routine, double now, uint64_t frame, uint64_t step);
    void Stop(RoutineId id);
    void StopAll(const Behaviour& owner);
    void AddCall(Behaviour& owner, std::string name, std::function<void()> fn, double at, float repeat);
    void CancelCalls(const Behaviour& owner, std::string_view name);
    bool HasCall(const Behaviour& owner, std::string_view name) const;
    /// Removes everything the owner has (routines and calls).
    void ForgetOwner(const Behaviour& owner);

    /// Resumes routines waiting for a physics step (step = the step just finished).
    void ResumePhysicsStep(uint64_t step);
    /// Resumes routines waiting for time, a frame or a condition, and runs due timed calls.
    void ResumeFrame(double gameTime, double realTime, uint64_t frame);
    void ResumeEndOfFrame(uint64_t frame);
    size_t RoutineCount() const;

    uint64_t currentFrame = 0;
    uint64_t currentStep = 0;
    double now = 0.0;
    double realNow = 0.0;

private:
    struct Entry {
        uint64_t id;
        Behaviour* owner;
        Routine::Handle handle;
        bool dead = false;
        bool running = false;
    };
    struct Call {
        uint64_t id;
        Behaviour* owner;
        std::string name;
        std::function<void()> fn;
        double at;
        float repeat;
        bool dead = false;
    };
    void Resume(Entry& e);
    void Kill(Entry& e);
    void Compact();
    void Disown(const Behaviour* owner);

    std::vector<std::unique_ptr<Entry>> routines_;
    std::vector<Call> calls_;
    // How many routines and calls (live or not yet compacted away) each owner has.
    std::unordered_map<const Behaviour*, uint32_t> owners_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace ql
