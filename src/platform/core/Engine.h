#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Vec2.h"

namespace ql {

class Component;
class Behaviour;
class Input;
class Renderer2D;

enum class LoadSceneMode { Single, Additive };

/// Progress of a scene load or unload started with LoadSceneAsync/UnloadSceneAsync.
class AsyncOperation {
public:
    /// 0 to 1; reaches 1 only when the scene has been loaded.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    /// True when the scene could not be loaded (unknown name); isDone() is then true as well.
    bool failed() const { return failed_; }
    const std::string& sceneName() const { return scene_; }

private:
    friend class Engine;
    std::string scene_;
    float progress_ = 0.f;
    bool done_ = false;
    bool failed_ = false;
};

/// The engine: owns the scenes and their objects, runs the frame, and hosts the systems.
///
/// One frame, in order:
///  1. input (systems' ProcessInput: UI pointer dispatch);
///  2. physics steps of 0.02 s game time, accumulated: each step runs every FixedUpdate, the
///     systems' PhysicsStep (world step, contact callbacks), then routines waiting for a step;
///  3. Start of components that have not started;
///  4. Update;
///  5. routines and timed calls (game time);
///  6. animation (systems' Animate);
///  7. LateUpdate;
///  8. render (systems' Render by order);
///  9. end of frame: end-of-frame routines, removals, scene loads and unloads, systems'
///     EndOfFrame, preference flush.
/// Game time = real frame time × time scale. Only one Engine exists at a time (Engine::Get()).
class Engine {
public:
    struct Config {
        /// Fixed physics step in game seconds.
        float fixedDeltaTime = 0.02f;
        /// At most this many physics steps per frame (a long frame drops the rest).
        int maxStepsPerFrame = 8;
        /// Minimum real seconds an asynchronous scene load takes, so progress bars visibly move.
        float minimumAsyncLoadSeconds = 0.6f;
    };

    Engine();
    explicit Engine(Config config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The current engine. Must exist.
    static Engine& Get();
    static bool Exists();

    // ---- objects ----------------------------------------------------------------------------
    /// Creates an active object under `parent`, or as a root of the scene being built (or the
    /// active scene).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    /// Builds a copy of the named template at a world position; nullptr (and a log line) when no
    /// template has that name.
    GameObject* Spawn(std::string_view templateName, Vec2 position, float rotation = 0.f, GameObject* parent = nullptr);
    /// Builds an object tree with `build` as one unit (Awake after the whole tree exists).
    GameObject& Build(const std::function<GameObject&(Engine&)>& build);
    /// Removes the object (and its children) at the end of this frame, or after `delay` seconds of
    /// game time. From the call on it gets no further hooks.
    void Destroy(GameObject& object, float delay = 0.f);
    void Destroy(Component& component);
    /// Keeps a root object alive across full-screen scene loads.
    void DontDestroyOnLoad(GameObject& object);

    /// An active object by name, or by slash path from a root ("Canvas/Panel/Button"), searching the
    /// most recently loaded scene first. nullptr when none.
    GameObject* Find(std::string_view nameOrPath) const;
    /// Same, but also inactive objects.
    GameObject* FindIncludingInactive(std::string_view nameOrPath) const;
    /// The first active object with the tag (indexed; no scan of the scene).
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto* c : allComponents_)
            if (c && !c->destroyed() && (includeInactive || c->gameObject().activeInHierarchy()))
                if (auto* t = ComponentCast<T>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* c : allComponents_)
            if (c && !c->destroyed() && (includeInactive || c->gameObject().activeInHierarchy()))
                if (auto* t = ComponentCast<T>(c)) out.push_back(t);
        return out;
    }
    size_t ObjectCount() const { return objectCount_; }

    // ---- scenes -----------------------------------------------------------------------------
    /// Loads a scene at the end of this frame: Single replaces every open scene, Additive adds it.
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads over several frames; the operation's progress moves from 0 to 1.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads a loaded scene by name at the end of this frame (false when none is loaded).
    bool UnloadScene(std::string_view name);
    bool IsSceneLoaded(std::string_view name) const;
    Scene* GetScene(std::string_view name) const;
    /// Loaded scenes in load order.
    std::vector<Scene*> LoadedScenes() const;
    /// The scene new objects go to: the last scene loaded alone.
    Scene* ActiveScene() const { return activeScene_; }
    /// Called on every scene load and unload ("load"/"unload", scene name); used by --trace.
    std::function<void(std::string_view event, std::string_view scene)> onSceneEvent;

    // ---- frame ------------------------------------------------------------------------------
    /// Runs one frame of `realSeconds` real time.
    void Frame(double realSeconds);
    /// Draws the current state with `renderer` without advancing anything (screenshots).
    void Render(Renderer2D& renderer);
    /// Applies scene loads and unloads asked for so far (asynchronous loads keep their pace).
    void ApplySceneChanges() { ProcessSceneOps(0.0); }
    uint64_t physicsStepCount() const { return stepCount_; }

    /// The renderer the frame draws with (null: no drawing). Not owned.
    void SetRenderer(Renderer2D* renderer) { renderer_ = renderer; }
    Renderer2D* renderer() const { return renderer_; }
    Input& input() { return *input_; }
    Scheduler& scheduler() { return scheduler_; }
    const Config& config() const { return config_; }

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// The system of type T, created on first use.
    template <class T>
    T& GetSystem() {
        if (T* known = FindSystem<T>()) return *known;
        auto sys = std::make_unique<T>();
        T& ref = *sys;
        AddSystem(std::type_index(typeid(T)), std::move(sys), SystemSlot<T>());
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        const size_t slot = SystemSlot<T>();
        return slot < systemSlots_.size() ? static_cast<T*>(systemSlots_[slot]) : nullptr;
    }

private:
    friend class GameObject;
    friend class Component;
    friend class Behaviour;

    struct SceneOp {
        enum class Kind { Load, Unload } kind;
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;  // null for synchronous operations
        double elapsed = 0.0;
    };

    void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system, size_t slot);
    // Each system class gets a small number of its own on first use, its place in systemSlots_,
    // so finding a system every frame is an index, not a hash of its type's name.
    static size_t NextSystemSlot();
    template <class T>
    static size_t SystemSlot() {
        static const size_t slot = NextSystemSlot();
        return slot;
    }
    void Register(Component& c);
    /// Takes a component out of the engine's lists (its slots become holes).
    void Unregister(Component& c);
    void QueueStart(Component& c);
    void AddToTag(GameObject& o);
    void RemoveFromTag(GameObject& o, const std::string& tag);
    void Awaken(Component& c);
    void ActivationChanged(GameObject& o, bool nowActive);
    void ComponentActivationChanged(Component& c, bool nowActive);
    void TagChanged(GameObject& o, const std::string& oldTag);
    void MarkDestroyed(GameObject& o);
    void DestroyNow(GameObject& o);
    void DestroySubtreeHooks(GameObject& o);
    void ProcessRemovals();
    /// Drops the removed objects from their lists, one pass over each list that lost any.
    void DetachLeaving();
    void ProcessSceneOps(double realSeconds);
    void ApplyLoad(const std::string& name, LoadSceneMode mode, AsyncOperation* op);
    void UnloadNow(Scene& scene);
    void BeginBuild(Scene* scene);
    void EndBuild();
    void RunStarts();
    static bool Runnable(const Component* c);
    void PhysicsStepOnce();
    GameObject* FindIn(std::string_view nameOrPath, bool includeInactive) const;

    Config config_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistentScene_;
    Scene* activeScene_ = nullptr;
    Scene* buildingScene_ = nullptr;
    int buildDepth_ = 0;
    int nextSceneHandle_ = 1;

    std::vector<Component*> allComponents_;  // slots are nulled on removal, closed once holes are many
    std::vector<Component*> frameComponents_;
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> pendingAwakes_;
    std::vector<std::shared_ptr<GameObject>> removals_;
    std::vector<std::shared_ptr<Component>> componentRemovals_;
    // Lists that hold removed objects (marked leaving_), with the object that owns each list (null
    // for a scene's roots) kept alive until the list is closed up.
    struct LeavingList {
        PoolVector<std::shared_ptr<GameObject>>* list;
        std::shared_ptr<GameObject> owner;
    };
    std::vector<LeavingList> leavingLists_;
    struct DelayedDestroy {
        std::weak_ptr<GameObject> object;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    struct TagList {
        std::vector<GameObject*> objects;  // in tagging order; null: a hole
        size_t holes = 0;
    };
    struct TagHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, TagList, TagHash, std::equal_to<>> tagIndex_;
    std::vector<SceneOp> sceneOps_;
    size_t objectCount_ = 0;
    size_t allHoles_ = 0, frameHoles_ = 0, startHoles_ = 0;

    std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemSlots_;  // by SystemSlot, null where none
    std::vector<EngineSystem*> systemOrder_;
    Scheduler scheduler_;
    std::unique_ptr<Input> input_;
    Renderer2D* renderer_ = nullptr;
    double accumulator_ = 0.0;
    uint64_t stepCount_ = 0;
    bool quitRequested_ = false;
};

}  // namespace ql
