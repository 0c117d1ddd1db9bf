/*
 * Runs the game: owns the scenes and their objects, drives every component hook and moves time
 * forward one Frame at a time. Creating objects inside BeginBuild and EndBuild holds Awake back
 * until the whole group exists; outside a build a component on an active object wakes as it
 * registers. Start is queued separately and runs in the next frame, after the physics steps and
 * before Update. Destroy only marks and queues, and scene loads are queued too; both are carried
 * out at the end of the frame, so the component lists do not shrink while hooks are being called
 * over them. Those lists hold null slots for components that have left, and each component
 * remembers its own slot.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/files/PreferenceStore.h"
#include "platform/files/SaveQueue.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer2D.h"

namespace ql {
namespace {
// The engine that Get answers. The newest engine takes this place, and an engine's destructor
// clears it only if it still points at that engine.
Engine* g_engine = nullptr;
}

// Runs one hook of a component; an exception is logged with the object's name and the hook, and
// the frame goes on (one faulty behaviour must not take the game down).
template <class F>
static void Guarded(Component& c, const char* hook, F&& f) {
    // The object's path is built only after a hook has thrown, so the component and its object
    // must still exist when the hook returns. Destroy merely queuing the removal is what makes
    // this hold for a hook that destroys its own object.
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(c.gameObject().Path() + ": " + hook + " failed: " + e.what());
    } catch (...) {
        Log::Error(c.gameObject().Path() + ": " + hook + " failed");
    }
}

// Whether a component's per-frame hooks run now.
inline bool Engine::Runnable(const Component* c) {
    // The null test comes first because the frame list keeps empty slots. started_ is set just
    // before Start is called, so a component whose Start threw still gets its per-frame hooks.
    return c && c->started_ && !c->destroyed_ && c->enabled_ && !c->object_->destroyed_ && c->object_->activeInHierarchy_;
}

Engine::Engine() : Engine(Config{}) {}

Engine::Engine(Config config) : config_(config), input_(std::make_unique<Input>()) {
    // A second engine is reported but not refused. The Time values below are static, so they are
    // reset here and a later engine in the same process starts from zero.
    if (g_engine) Log::Error("a second engine was created while one exists; the newest one becomes current");
    g_engine = this;
    persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad", 0);
    Time::deltaTime_ = 0.f;
    Time::unscaledDeltaTime_ = 0.f;
    Time::fixedDeltaTime_ = config_.fixedDeltaTime;
    Time::time_ = 0.0;
    Time::levelLoadTime_ = 0.0;
    Time::unscaledTime_ = 0.0;
    Time::timeScale_ = 1.f;
    Time::frameCount_ = 0;
    Time::inFixed_ = false;
    SaveQueue::SetBackground(true);
}

Engine::~Engine() {
    // Cleared first so that the unloads below report no scene events. All scenes are then flagged
    // before the first one goes, which hides them from Find and GetScene while the hooks run.
    onSceneEvent = nullptr;
    // Tear down every scene with hooks so behaviours can release what they hold.
    for (auto& s : scenes_) s->unloading_ = true;
    while (!scenes_.empty()) {
        auto scene = std::move(scenes_.back());
        scenes_.pop_back();
        UnloadNow(*scene);
    }
    // The persistent scene goes last, so its objects outlive those of the ordinary scenes.
    UnloadNow(*persistentScene_);
    ProcessRemovals();
    // Systems go after all the objects, so OnDisable and OnDestroy hooks can still reach them. The
    // two lists of plain pointers are emptied before systems_, which owns what they point at.
    systemOrder_.clear();
    systemSlots_.clear();
    systems_.clear();
    // Flushed after the hooks, so that preferences written in OnDestroy are included. g_engine is
    // still set up to here, because hooks may call Get.
    PreferenceStore::Flush();
    if (g_engine == this) {
        SaveQueue::SetBackground(false);
        g_engine = nullptr;
    }
}

Engine& Engine::Get() {
    // The assert vanishes in builds with NDEBUG, so having an engine is a precondition; ask Exists
    // first where there may be none.
    assert(g_engine && "no engine");
    return *g_engine;
}

bool Engine::Exists() { return g_engine != nullptr; }

size_t Engine::NextSystemSlot() {
    // The counter is shared by the whole process and not reset with an engine, so slot numbers can
    // exceed the number of systems one engine has.
    static std::atomic<size_t> next{0};
    return next++;
}

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system, size_t slot) {
    // Slots may be filled out of order: adding slot 5 to a table of 2 grows it to 6 and leaves
    // slots 2 to 4 null.
    if (systemSlots_.size() <= slot) systemSlots_.resize(slot + 1, nullptr);
    systemSlots_[slot] = system.get();
    // The order of adding is the order in which the systems get input, physics, animation and
    // end-of-frame calls; only Render sorts them differently.
    systemOrder_.push_back(system.get());
    systems_.emplace(type, std::move(system));
}

// ---- objects --------------------------------------------------------------------------------

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    auto obj = std::allocate_shared<GameObject>(PoolAllocator<GameObject>{}, *this, std::move(name));
    GameObject& ref = *obj;
    ++objectCount_;
    AddToTag(ref);
    if (parent) {
        // A child takes its scene and active state from the parent, so a component added under an
        // inactive parent is not woken until the object is activated.
        ref.parent_ = parent;
        ref.scene_ = parent->scene_;
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
    } else {
        // While a scene is being built it receives the new roots even if another scene is active,
        // as during an additive load.
        Scene* scene = buildingScene_ ? buildingScene_ : activeScene_;
        if (!scene) {
            // No scene yet: start an unnamed one so objects always belong somewhere.
            scenes_.push_back(std::make_unique<Scene>("Untitled", nextSceneHandle_++));
            scene = activeScene_ = scenes_.back().get();
        }
        ref.scene_ = scene;
        scene->roots_.push_back(std::move(obj));
    }
    return ref;
}

GameObject& Engine::Build(const std::function<GameObject&(Engine&)>& build) {
    // Passing the current buildingScene_ keeps the target scene unchanged, whether this build
    // stands alone or is nested in another.
    BeginBuild(buildingScene_);
    GameObject* root = nullptr;
    try {
        root = &build(*this);
    } catch (...) {
        // The depth must come down even when the builder throws; otherwise later components would
        // wait in pendingAwakes_ for an EndBuild that never reaches zero. What was created before
        // the throw is still woken here.
        EndBuild();
        throw;
    }
    EndBuild();
    return *root;
}

GameObject* Engine::Spawn(std::string_view templateName, Vec2 position, float rotation, GameObject* parent) {
    const auto* builder = SceneRegistry::FindTemplate(templateName);
    if (!builder) {
        Log::Warning("no template named " + std::string(templateName));
        return nullptr;
    }
    // The build stays open until parent, position and rotation are set, so Awake already sees the
    // final placement. Inside an outer build, Awake waits further, until that one ends.
    BeginBuild(buildingScene_);
    GameObject& root = (*builder)(*this);
    if (parent) root.SetParent(parent, false);
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    EndBuild();
    return &root;
}

void Engine::BeginBuild(Scene* scene) {
    // Only the outermost build chooses the scene; a nested call's argument is ignored.
    if (buildDepth_++ == 0) buildingScene_ = scene;
}

void Engine::EndBuild() {
    // The depth is already zero while the hooks below run, so a component added directly by an
    // Awake hook wakes at once in Register. A build begun by such a hook runs this loop over the
    // same list itself: awoken_ skips those already done, and the outer loop then finds the list
    // empty and stops.
    if (--buildDepth_ > 0) return;
    // Awake everything created during the build, in creation order. Awake may create more.
    for (size_t i = 0; i < pendingAwakes_.size(); ++i) {
        Component* c = pendingAwakes_[i];
        // Components on inactive objects are dropped from the list here; ActivationChanged wakes
        // them when their object becomes active.
        if (!c || c->destroyed_ || c->awoken_ || !c->object_->activeInHierarchy_) continue;
        Awaken(*c);
    }
    pendingAwakes_.clear();
    buildingScene_ = nullptr;
}

void Engine::Register(Component& c) {
    // The hook mask is worked out once, so the frame loops can test a bit instead of calling empty
    // virtual hooks.
    c.hooks_ = c.FindHooks();
    // The index lets Unregister empty the slot without searching. Whoever moves entries in these
    // lists must renew it.
    c.allIndex_ = allComponents_.size();
    allComponents_.push_back(&c);
    if (c.WantsFrameHooks() && (c.hooks_ & Component::kFrameHooks)) {
        c.updateIndex_ = frameComponents_.size();
        frameComponents_.push_back(&c);
    }
    if (buildDepth_ > 0) {
        pendingAwakes_.push_back(&c);
    } else if (c.object_->activeInHierarchy_) {
        Awaken(c);
    }
}

void Engine::Awaken(Component& c) {
    // Set before the hook runs, so that nothing Awake triggers can wake the component a second
    // time.
    c.awoken_ = true;
    Guarded(c, "Awake", [&] { c.Awake(); });
    // Awake may have destroyed or disabled its own component or deactivated the object, so the
    // state is read again before OnEnable.
    if (c.destroyed_) return;
    if (c.enabled_ && c.object_->activeInHierarchy_) {
        Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    }
    // Queued even if the component is disabled: RunStarts then drops it and clears startQueued_,
    // and enabling it later queues it again through QueueStart.
    if (!c.startQueued_ && !c.started_) {
        c.startQueued_ = true;
        pendingStarts_.push_back(&c);
    }
}

// Handles the components of this one object; children are not visited here. The first activation
// leads to Awake, later ones only to OnEnable.
void Engine::ActivationChanged(GameObject& o, bool nowActive) {
    // Copy: hooks may add components.
    std::vector<Component*> comps;
    comps.reserve(o.components_.size());
    for (auto& c : o.components_) comps.push_back(c.get());
    for (Component* c : comps) {
        // An earlier hook in this loop may have destroyed this component. The pointer still holds,
        // as the component is kept until its queued removal is processed.
        if (c->destroyed_) continue;
        if (nowActive) {
            if (!c->awoken_) {
                if (buildDepth_ > 0) pendingAwakes_.push_back(c);
                else Awaken(*c);
            } else if (c->enabled_) {
                Guarded(*c, "OnEnable", [&] { c->OnEnable(); });
                QueueStart(*c);
            }
        } else if (c->awoken_) {
            if (c->enabled_) Guarded(*c, "OnDisable", [&] { c->OnDisable(); });
            // Deactivating an object stops the routines of its behaviours even if they are
            // disabled. ComponentActivationChanged, for a single component, does not stop them.
            if (auto* b = dynamic_cast<Behaviour*>(c)) scheduler_.StopAll(*b);
        }
    }
}

void Engine::ComponentActivationChanged(Component& c, bool nowActive) {
    if (nowActive) {
        Guarded(c, "OnEnable", [&] { c.OnEnable(); });
        // OnEnable may have switched the component off again or destroyed it, in which case no
        // Start is due.
        if (!c.destroyed_ && c.enabled_) QueueStart(c);
    } else {
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void Engine::QueueStart(Component& c) {
    // Prevents a second entry in the queue. startQueued_ stays set once Start has run, which is
    // why Unregister tests started_ along with it.
    if (c.startQueued_ || c.started_ || !c.awoken_) return;
    c.startQueued_ = true;
    pendingStarts_.push_back(&c);
}

void Engine::AddToTag(GameObject& o) {
    TagList& list = tagIndex_[o.tag_];
    o.tagSlot_ = list.objects.size();
    list.objects.push_back(&o);
}

// The tag is passed in because o.tag_ may already hold the new one when TagChanged calls.
void Engine::RemoveFromTag(GameObject& o, const std::string& tag) {
    auto it = tagIndex_.find(tag);
    if (it == tagIndex_.end()) return;
    TagList& list = it->second;
    // An object that is not in this list, such as one retagged after it was destroyed, carries a
    // slot that does not match; checking the slot's content keeps another object's entry from
    // being cleared.
    if (o.tagSlot_ >= list.objects.size() || list.objects[o.tagSlot_] != &o) return;
    // A hole keeps the others in place (FindWithTag answers the first one); holes are closed once
    // they are many.
    list.objects[o.tagSlot_] = nullptr;
    // With 40 slots the limit is 16 + 20 = 36, so the 37th hole closes the list. The size counts
    // the holes too. Survivors keep their order and get new slot numbers.
    if (++list.holes <= 16 + list.objects.size() / 2) return;
    size_t w = 0;
    for (GameObject* g : list.objects) {
        if (!g) continue;
        g->tagSlot_ = w;
        list.objects[w++] = g;
    }
    list.objects.resize(w);
    list.holes = 0;
}

void Engine::TagChanged(GameObject& o, const std::string& oldTag) {
    RemoveFromTag(o, oldTag);
    // The object joins the end of the new tag's list, behind those that already had the tag.
    if (!o.destroyed_) AddToTag(o);
}

void Engine::Destroy(GameObject& object, float delay) {
    if (object.destroyed_) return;
    if (delay > 0.f) {
        // The weak pointer does not keep the object alive while it waits. Frame compares this
        // moment with scaled time, so a time scale of zero holds the removal back.
        delayedDestroys_.push_back({object.weak_from_this(), Time::time() + delay});
        return;
    }
    // The flag takes effect at once: searches and per-frame hooks skip the object from now on.
    // OnDisable and OnDestroy follow in ProcessRemovals.
    MarkDestroyed(object);
    removals_.push_back(object.shared_from_this());
}

void Engine::MarkDestroyed(GameObject& o) {
    o.destroyed_ = true;
    // With the whole subtree marked, a later Destroy on a child returns early and the child goes
    // down with this object.
    for (auto& c : o.children_) MarkDestroyed(*c);
}

void Engine::Destroy(Component& component) {
    if (component.destroyed_) return;
    // The shared pointer keeps the component alive in the queue until ProcessRemovals has called
    // OnDestroy and detached it.
    auto sp = component.object_->SharedComponent(&component);
    if (!sp) return;
    // OnDisable runs right here, before the flag is set; only OnDestroy waits for the end of the
    // frame.
    if (component.awoken_ && component.enabled_ && component.object_->activeInHierarchy_) component.OnDisable();
    component.destroyed_ = true;
    componentRemovals_.push_back(std::move(sp));
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // Only roots can change scenes, so a call on a child moves the whole tree it belongs to.
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == persistentScene_.get()) return;
    if (root->removed_) return;
    // Holds the root while it is in neither list; the old scene's entry may have been the last
    // owner.
    auto self = root->shared_from_this();
    if (root->scene_) std::erase(root->scene_->roots_, self);
    persistentScene_->roots_.push_back(self);
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Each descendant stores its own scene pointer, and all must follow, since the old scene
        // may be deleted by the next load.
        o->scene_ = persistentScene_.get();
        for (auto& c : o->children_) stack.push_back(c.get());
    }
}

void Engine::DestroySubtreeHooks(GameObject& o) {
    o.destroyed_ = true;
    for (auto& c : o.components_) {
        if (c->destroyed_ && !c->awoken_) continue;
        // A component removed singly had its OnDisable in Destroy already, so the destroyed_ test
        // keeps it from running twice. All of the object's components are disabled before the
        // first OnDestroy.
        if (!c->destroyed_ && c->awoken_ && c->enabled_ && o.activeInHierarchy_) Guarded(*c, "OnDisable", [&] { c->OnDisable(); });
    }
    for (auto& c : o.components_) {
        bool wasAwake = c->awoken_;
        c->destroyed_ = true;
        // A component that was never woken gets neither hook. Parents get OnDestroy before their
        // children.
        if (wasAwake) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
    }
    for (auto& ch : o.children_) DestroySubtreeHooks(*ch);
}

void Engine::DestroyNow(GameObject& o) {
    if (o.removed_) return;  // taken down already, with its hooks
    // Keeps the object alive through its own hooks and the bookkeeping below.
    auto keep = o.shared_from_this();
    DestroySubtreeHooks(o);
    // Unregister the whole subtree.
    std::vector<GameObject*> stack{&o};
    while (!stack.empty()) {
        GameObject* x = stack.back();
        stack.pop_back();
        // removed_ makes the bookkeeping happen once per object, so objectCount_ is lowered only
        // once for each.
        if (x->removed_) continue;
        x->removed_ = true;
        RemoveFromTag(*x, x->tag_);
        for (auto& c : x->components_) Unregister(*c);
        --objectCount_;
        for (auto& ch : x->children_) stack.push_back(ch.get());
    }
    // Taking each object out of its list at once would move the rest of the list every time (a
    // scene's roots are thousands when effects fly): it is marked and the lists are closed up
    // together, in order, when the batch ends.
    if (o.parent_) {
        o.leaving_ = true;
        // The parent is held along with its list because it may itself be released before
        // DetachLeaving runs. For a scene's roots nothing is held, so the scene must live until
        // then; UnloadNow sees to it by calling ProcessRemovals.
        leavingLists_.push_back({&o.parent_->children_, o.parent_->shared_from_this()});
        o.parent_ = nullptr;
    } else if (o.scene_) {
        o.leaving_ = true;
        leavingLists_.push_back({&o.scene_->roots_, nullptr});
    }
}

void Engine::DetachLeaving() {
    if (leavingLists_.empty()) return;
    // Taken into a local first, so that entries added while objects are being released go into a
    // fresh list.
    auto lists = std::move(leavingLists_);
    leavingLists_.clear();
    // Sorting brings equal lists together: 300 roots leaving one scene give 300 entries but a
    // single pass over its roots.
    std::sort(lists.begin(), lists.end(), [](const LeavingList& a, const LeavingList& b) { return a.list < b.list; });
    const PoolVector<std::shared_ptr<GameObject>>* done = nullptr;
    for (LeavingList& l : lists) {
        if (l.list == done) continue;
        done = l.list;
        std::erase_if(*l.list, [](const std::shared_ptr<GameObject>& g) {
            if (!g->leaving_) return false;
            g->leaving_ = false;
            return true;
        });
    }
}

void Engine::ProcessRemovals() {
    // Removals may cause more removals (OnDestroy destroying others): loop until none are left.
    while (!removals_.empty() || !componentRemovals_.empty()) {
        auto objects = std::move(removals_);
        removals_.clear();
        // The whole batch is flagged before any object is taken down, so the ancestor check below
        // does not depend on the order in which objects were queued.
        for (auto& o : objects) o->inRemovalBatch_ = true;
        for (auto& o : objects) {
            // Skip objects whose ancestor is also being removed in this batch (handled with it).
            bool underRemoved = false;
            // If a parent and its child are both queued, the child is skipped here, because
            // DestroyNow on the parent covers the subtree.
            for (GameObject* p = o->parent_; p && !underRemoved; p = p->parent_) underRemoved = p->inRemovalBatch_;
            if (!underRemoved && (o->parent_ || o->scene_)) DestroyNow(*o);
        }
        for (auto& o : objects) o->inRemovalBatch_ = false;
        DetachLeaving();
        auto comps = std::move(componentRemovals_);
        componentRemovals_.clear();
        for (auto& c : comps) {
            GameObject* owner = c->object_;
            if (!owner) continue;
            // OnDisable already ran in Destroy. The batch holds the component, so it survives
            // being detached from its owner.
            if (c->awoken_) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
            Unregister(*c);
            owner->DetachComponent(*c);
        }
    }
    DetachLeaving();  // objects taken down outside a batch (a scene unloading)
    // The lists skip empty slots; closing them touches every component, so it waits until the
    // holes are a good part of a list.
    if (allHoles_ > 64 + allComponents_.size() / 4) {
        // With 1000 slots the limit is 64 + 250 = 314 holes, so the 315th triggers closing. Order
        // is kept and each index is rewritten, because Unregister relies on it.
        size_t a = 0;
        for (size_t r = 0; r < allComponents_.size(); ++r) {
            Component* c = allComponents_[r];
            if (!c) continue;
            c->allIndex_ = a;
            allComponents_[a++] = c;
        }
        allComponents_.resize(a);
        allHoles_ = 0;
    }
    if (frameHoles_ > 16 + frameComponents_.size() / 4) {
        // This is the only place where the frame list shrinks, and it keeps the order in which
        // components registered, which is the order of their hooks.
        size_t w = 0;
        for (size_t r = 0; r < frameComponents_.size(); ++r) {
            Component* c = frameComponents_[r];
            if (!c) continue;
            c->updateIndex_ = w;
            frameComponents_[w++] = c;
        }
        frameComponents_.resize(w);
        frameHoles_ = 0;
    }
    if (startHoles_ > 0) {
        std::erase(pendingStarts_, nullptr);
        startHoles_ = 0;
    }
}

void Engine::Unregister(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) scheduler_.ForgetOwner(*b);
    // An index of -1 means not listed: either the component has no per-frame hooks or it was
    // unregistered before. Slots are emptied rather than erased so that the other indices stay
    // right.
    if (c.updateIndex_ != static_cast<size_t>(-1)) {
        frameComponents_[c.updateIndex_] = nullptr;
        c.updateIndex_ = static_cast<size_t>(-1);
        ++frameHoles_;
    }
    if (c.allIndex_ != static_cast<size_t>(-1)) {
        allComponents_[c.allIndex_] = nullptr;
        c.allIndex_ = static_cast<size_t>(-1);
        ++allHoles_;
    }
    if (c.startQueued_ && !c.started_) {
        std::replace(pendingStarts_.begin(), pendingStarts_.end(), &c, static_cast<Component*>(nullptr));
        c.startQueued_ = false;
        ++startHoles_;
    }
    // EndBuild may be in the middle of this list when a component goes, so its entry is blanked
    // and not erased.
    if (!pendingAwakes_.empty()) std::replace(pendingAwakes_.begin(), pendingAwakes_.end(), &c, static_cast<Component*>(nullptr));
}

GameObject* Engine::FindIn(std::string_view path, bool includeInactive) const {
    if (path.empty()) return nullptr;
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::vector<const Scene*> order;
    // The newest scene is searched first and the persistent one last, so a name present in several
    // scenes resolves to the latest loaded.
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) order.push_back(it->get());
    order.push_back(persistentScene_.get());
    for (const Scene* s : order) {
        if (s->unloading_) continue;
        if (slash != std::string_view::npos) {
            for (auto& r : s->roots_) {
                if (r->destroyed_ || r->name_ != first) continue;
                // For "Canvas/Panel/Title" the root must be named "Canvas" and the child is looked
                // up as "Panel/Title". If that fails, the next root of the same name is tried.
                GameObject* g = r->FindChild(path.substr(slash + 1));
                if (g && !g->destroyed_ && (includeInactive || g->activeInHierarchy_)) return g;
            }
            continue;
        }
        // Plain name: depth-first over the scene's trees.
        std::vector<GameObject*> stack;
        // Pushed in reverse so that the stack yields roots, and children below, in list order: an
        // object comes before its children, and they before its next sibling.
        for (auto it = s->roots_.rbegin(); it != s->roots_.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            if (g->destroyed_) continue;
            // Skips the whole subtree as well, since the children are not pushed.
            if (!includeInactive && !g->activeInHierarchy_) continue;
            if (g->name_ == path) return g;
            for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
        }
    }
    return nullptr;
}

GameObject* Engine::Find(std::string_view nameOrPath) const { return FindIn(nameOrPath, false); }
GameObject* Engine::FindIncludingInactive(std::string_view nameOrPath) const { return FindIn(nameOrPath, true); }

GameObject* Engine::FindWithTag(std::string_view tag) const {
    auto it = tagIndex_.find(tag);
    if (it == tagIndex_.end()) return nullptr;
    // Retagging or compaction does not reorder the remaining entries, so the answer is the active
    // object that has been in this list longest.
    for (GameObject* g : it->second.objects)
        if (g && !g->destroyed_ && g->activeInHierarchy_) return g;
    return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto it = tagIndex_.find(tag);
    if (it == tagIndex_.end()) return out;
    for (GameObject* g : it->second.objects)
        if (g && !g->destroyed_ && g->activeInHierarchy_) out.push_back(g);
    return out;
}

// ---- scenes ---------------------------------------------------------------------------------

void Engine::LoadScene(std::string_view name, LoadSceneMode mode) {
    // Nothing changes until ProcessSceneOps at the end of the frame, so the caller's scene stays
    // intact for the rest of its hook. The null operation marks the load as synchronous.
    sceneOps_.push_back(SceneOp{SceneOp::Kind::Load, std::string(name), mode, nullptr});
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = std::string(name);
    // Caller and queue share the operation, so its progress can be read later and the load goes on
    // even if the caller drops it.
    sceneOps_.push_back(SceneOp{SceneOp::Kind::Load, std::string(name), mode, op});
    return op;
}

bool Engine::UnloadScene(std::string_view name) {
    if (!IsSceneLoaded(name)) return false;
    // True means the unload is queued; the scene still exists until the frame ends. The mode is
    // not read for unloads.
    sceneOps_.push_back(SceneOp{SceneOp::Kind::Unload, std::string(name), LoadSceneMode::Additive, nullptr});
    return true;
}

bool Engine::IsSceneLoaded(std::string_view name) const { return GetScene(name) != nullptr; }

Scene* Engine::GetScene(std::string_view name) const {
    // Additive loads can give several scenes the same name; the newest one answers.
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
        if ((*it)->name_ == name && !(*it)->unloading_) return it->get();
    return nullptr;
}

std::vector<Scene*> Engine::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (!s->unloading_) out.push_back(s.get());
    return out;
}

void Engine::UnloadNow(Scene& scene) {
    scene.unloading_ = true;
    // A copy, because hooks may change the root list while it is walked.
    auto roots = scene.roots_;
    for (auto& r : roots) {
        if (!r->destroyed_) MarkDestroyed(*r);
        DestroyNow(*r);
    }
    // Also closes up the root lists, which must happen before the caller deletes the scene, as
    // leavingLists_ points into it.
    ProcessRemovals();
    if (onSceneEvent && &scene != persistentScene_.get()) onSceneEvent("unload", scene.name_);
}

void Engine::ApplyLoad(const std::string& name, LoadSceneMode mode, AsyncOperation* op) {
    const auto* builder = SceneRegistry::FindScene(name);
    // An unknown name is caught before anything is unloaded, so the current scenes stay as they
    // are.
    if (!builder) {
        Log::Error("cannot load scene \"" + name + "\": no scene of that name exists");
        if (op) {
            op->done_ = true;
            op->failed_ = true;
        }
        return;
    }
    if (mode == LoadSceneMode::Single) {
        input_->ReleaseAll();
        while (!scenes_.empty()) {
            auto scene = std::move(scenes_.back());
            // The scene leaves the list before its hooks run, so they can no longer find it by
            // name. The persistent scene is not in scenes_ and so survives a single load.
            scenes_.pop_back();
            if (activeScene_ == scene.get()) activeScene_ = nullptr;
            UnloadNow(*scene);
        }
        Time::levelLoadTime_ = Time::time_;
    }
    scenes_.push_back(std::make_unique<Scene>(name, nextSceneHandle_++));
    Scene* scene = scenes_.back().get();
    if (mode == LoadSceneMode::Single || !activeScene_) activeScene_ = scene;
    BeginBuild(scene);
    try {
        (*builder)(*this);
    } catch (const std::exception& e) {
        // What the builder made before throwing stays in the scene, and the load is still
        // completed and announced.
        Log::Error("building scene \"" + name + "\" failed: " + e.what());
    }
    // Keep the scene as the target of objects created by Awake hooks.
    EndBuild();
    if (op) {
        op->progress_ = 1.f;
        op->done_ = true;
    }
    if (onSceneEvent) onSceneEvent("load", name);
}

void Engine::ProcessSceneOps(double realSeconds) {
    // Synchronous operations apply now; asynchronous loads advance and apply when their time is up.
    std::vector<SceneOp> ops = std::move(sceneOps_);
    sceneOps_.clear();
    std::vector<SceneOp> keep;
    for (auto& op : ops) {
        if (op.kind == SceneOp::Kind::Unload) {
            // Counts down to take the newest scene of that name, and one request unloads one
            // scene.
            for (size_t i = scenes_.size(); i-- > 0;) {
                if (scenes_[i]->name_ != op.name || scenes_[i]->unloading_) continue;
                auto scene = std::move(scenes_[i]);
                scenes_.erase(scenes_.begin() + static_cast<long>(i));
                // When the active scene goes, the oldest one left takes over.
                if (activeScene_ == scene.get()) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
                UnloadNow(*scene);
                break;
            }
            continue;
        }
        if (!op.op) {
            ApplyLoad(op.name, op.mode, nullptr);
            continue;
        }
        if (!SceneRegistry::HasScene(op.name)) {
            ApplyLoad(op.name, op.mode, op.op.get());  // logs and marks the operation failed
            continue;
        }
        // Real time, so a load also advances while the time scale is zero.
        op.elapsed += realSeconds;
        // The lower bound keeps the division below from dividing by zero. With 0.2 of 0.5 seconds
        // elapsed the progress is 0.9 * 0.4 = 0.36; it stays at or below 0.9 until ApplyLoad sets
        // 1.
        const double total = std::max(0.0001, static_cast<double>(config_.minimumAsyncLoadSeconds));
        if (op.elapsed + 1e-9 >= total) {
            ApplyLoad(op.name, op.mode, op.op.get());
        } else {
            op.op->progress_ = static_cast<float>(std::min(0.9, 0.9 * op.elapsed / total));
            keep.push_back(std::move(op));
        }
    }
    // Operations requested while applying come after the ones still in progress.
    for (auto& later : sceneOps_) keep.push_back(std::move(later));
    sceneOps_ = std::move(keep);
}

// ---- frame ----------------------------------------------------------------------------------

void Engine::RunStarts() {
    if (pendingStarts_.empty()) return;
    // Indexed with the size read afresh, so components added by a Start hook are appended and
    // started in this same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i];
        if (!c || c->destroyed_ || c->started_) continue;
        if (!c->enabled_ || c->object_->destroyed_ || !c->object_->activeInHierarchy_) continue;
        c->started_ = true;
        Guarded(*c, "Start", [&] { c->Start(); });
    }
    // What cannot start now (disabled, or on an inactive object) leaves the queue; enabling or
    // activating it queues it again.
    std::erase_if(pendingStarts_, [](Component* c) {
        if (!c || c->started_ || c->destroyed_) return true;
        // A component that became startable only after the loop had passed it stays queued for the
        // next frame.
        if (c->enabled_ && !c->object_->destroyed_ && c->object_->activeInHierarchy_) return false;
        c->startQueued_ = false;
        return true;
    });
    startHoles_ = 0;
}

void Engine::PhysicsStepOnce() {
    Time::inFixed_ = true;
    // The count is fixed for this pass; components registered during it have not started yet
    // anyway.
    const size_t n = frameComponents_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = frameComponents_[i];
        if (Runnable(c) && (c->hooks_ & Component::kFixedUpdateHook)) Guarded(*c, "FixedUpdate", [&] { c->FixedUpdate(); });
    }
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->PhysicsStep(config_.fixedDeltaTime);
    // Routines waiting for a physics step resume after the systems have stepped, so they see the
    // results of this step.
    ++stepCount_;
    scheduler_.ResumePhysicsStep(stepCount_);
    input_->EndPhysicsStep();
    Time::inFixed_ = false;
}

void Engine::Render(Renderer2D& renderer) {
    renderer.BeginFrame();
    // Sorts a copy, because systemOrder_ must keep the order of adding for the other phases. The
    // stable sort keeps that order among equal render orders.
    std::vector<EngineSystem*> order = systemOrder_;
    std::stable_sort(order.begin(), order.end(),
                     [](EngineSystem* a, EngineSystem* b) { return a->RenderOrder() < b->RenderOrder(); });
    for (EngineSystem* s : order) s->Render(renderer);
    renderer.EndFrame();
}

void Engine::Frame(double realSeconds) {
    if (realSeconds < 0) realSeconds = 0;
    // Read once, so a time scale changed by a hook takes effect from the next frame.
    const float scale = Time::timeScale_;
    const double dt = realSeconds * scale;
    Time::unscaledDeltaTime_ = static_cast<float>(realSeconds);
    Time::deltaTime_ = static_cast<float>(dt);
    Time::unscaledTime_ += realSeconds;
    Time::time_ += dt;
    ++Time::frameCount_;
    Time::fixedDeltaTime_ = config_.fixedDeltaTime;
    scheduler_.now = Time::time_;
    scheduler_.realNow = Time::unscaledTime_;
    scheduler_.currentFrame = Time::frameCount_;
    WallClock::Advance(realSeconds);

    // 1. input
    input_->BeginFrame();
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->ProcessInput();

    // 2. physics steps
    accumulator_ += dt;
    int steps = 0;
    // With a step of 0.02 and 0.05 seconds gathered, two steps run and 0.01 is carried over. The
    // small tolerance lets a step run when rounding leaves the sum just short.
    while (accumulator_ + 1e-9 >= config_.fixedDeltaTime && config_.fixedDeltaTime > 0.f) {
        accumulator_ -= config_.fixedDeltaTime;
        if (steps++ >= config_.maxStepsPerFrame) {
            // At the step limit the remaining time is thrown away, so one slow frame does not
            // burden the following ones with more and more steps.
            accumulator_ = 0.0;
            break;
        }
        PhysicsStepOnce();
    }

    // 3. starts
    RunStarts();

    // 4. updates
    const size_t n = frameComponents_.size();
    // Components started just above get their first Update in this same frame; those added by an
    // Update hook wait for the next frame's RunStarts.
    for (size_t i = 0; i < n; ++i) {
        Component* c = frameComponents_[i];
        if (Runnable(c) && (c->hooks_ & Component::kUpdateHook)) Guarded(*c, "Update", [&] { c->Update(); });
    }

    // 5. routines, timed calls and delayed removals
    scheduler_.ResumeFrame(Time::time_, Time::unscaledTime_, Time::frameCount_);
    if (!delayedDestroys_.empty()) {
        std::vector<DelayedDestroy> due;
        std::erase_if(delayedDestroys_, [&](DelayedDestroy& d) {
            if (d.object.expired()) return true;
            if (d.at <= Time::time_ + 1e-9) {
                due.push_back(d);
                return true;
            }
            return false;
        });
        // These objects miss this frame's LateUpdate, since they are marked now, and are removed
        // in ProcessRemovals below.
        for (auto& d : due)
            if (auto o = d.object.lock()) Destroy(*o);
    }

    // 6. animation
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->Animate(static_cast<float>(dt));

    // 7. late updates
    const size_t m = frameComponents_.size();
    for (size_t i = 0; i < m; ++i) {
        Component* c = frameComponents_[i];
        if (Runnable(c) && (c->hooks_ & Component::kLateUpdateHook)) Guarded(*c, "LateUpdate", [&] { c->LateUpdate(); });
    }

    // 8. render
    if (renderer_) Render(*renderer_);

    // 9. end of frame
    scheduler_.ResumeEndOfFrame(Time::frameCount_);
    // Removal waits until here, so objects destroyed during the frame remain in memory through its
    // hooks and rendering. Scene changes come next; the new scene's Awake hooks run in this frame
    // and its Start hooks in the next.
    ProcessRemovals();
    ProcessSceneOps(realSeconds);
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->EndOfFrame();
    PreferenceStore::SaveSoon();
    SaveQueue::EndFrame();
}

}  // namespace ql
