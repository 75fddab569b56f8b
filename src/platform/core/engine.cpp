/*
 * Runs the game world frame by frame: starts, fixed steps with physics, input, updates, timed
 * calls, routines, then freeing and scene changes. objects_ owns the objects, while root lists,
 * parent links and ordered lists hold plain pointers to them. Destroying sets a flag at once and
 * leaves the memory to freeDestroyed, so pointers held by a hook outlast the destroy call. Changes
 * of structure raise structureVersion_, and the next ordered walk rebuilds its lists when it sees
 * a new version.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/engine_assert.h"
#include "platform/core/scene_file.h"
#include "platform/physics/physics_world.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/preferences.h"

namespace eng {

namespace {
// The innermost running engine. Each engine keeps the one before it in previous_ and puts it back
// when it ends.
Engine* currentEngine = nullptr;
// A window that was dragged or paused must not make the world jump.
constexpr double kMaximumDeltaTime = 0.3333;
// Bounds the passes of runStarts and freeDestroyed, so hooks that keep making new work cannot hold
// a frame forever.
constexpr int kMaximumRepeatsPerFrame = 1000;
// A period of 0 would repeat without end within one frame.
constexpr double kShortestPeriod = 1e-4;
// 1000 * 10 = 10000 timed calls, counted over all components together.
constexpr int kMaximumCallsPerFrame = kMaximumRepeatsPerFrame * 10;
}  // namespace

// One queued invoke. The reference yields nothing once its target is destroyed, and runTimedCalls
// then drops the call instead of making it.
struct Engine::TimedCall {
  Ref<Component> target;
  const OpInfo* op = nullptr;  // resolved when the call is made
  double period = -1;          // below 0: once
  bool finished = false;       // cancelled while it runs
};

// Calls run by due time, then by the order they were made.
struct Engine::TimedCallKey {
  double due = 0;
  // Differs for each call made, so two calls due at the same moment have distinct keys in the map
  // and neither replaces the other.
  std::uint64_t seq = 0;
  bool operator<(const TimedCallKey& o) const { return due != o.due ? due < o.due : seq < o.seq; }
};

// The call being run is not in the map, so cancelInvoke, isInvoking and hasPendingWork have to
// look at running as well as at queue.
struct Engine::TimedCalls {
  std::map<TimedCallKey, TimedCall> queue;
  TimedCall* running = nullptr;  // taken out of the queue while its operation runs
};

// Either object or component is set, not both. The due time is game time, and -1 marks an entry
// that has been carried out and awaits removal.
struct Engine::DelayedDestroy {
  Ref<GameObject> object;
  Ref<Component> component;
  double due = 0;
};

// resumeAt counts for waits in seconds and resumeFrame for the other waits. Entries are held by
// pointer, so an entry keeps its address when a resumed routine starts another and routines_
// grows.
struct Engine::RoutineEntry {
  RoutineId id = 0;
  Ref<Component> owner;
  Routine routine;
  long resumeFrame = 0;
  double resumeAt = 0;
  bool finished = false;
};

// The one scene change under way; a later request replaces the whole record.
struct Engine::PendingLoad {
  int buildIndex = -1;
  std::shared_ptr<SceneLoadOperation> operation;  // none for an immediate load
  std::optional<PreparedScene> prepared;          // a background load's scene, once it is done
};

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      screenWidth_(config_.screenWidth),
      screenHeight_(config_.screenHeight) {
  timedCalls_ = std::make_unique<TimedCalls>();
  previous_ = currentEngine;
  // From here on Engine::current() gives this engine, also to code run by the members built below.
  currentEngine = this;
  log_.setEchoToStderr(config_.logToStderr);
  std::filesystem::path prefsFile;
  // Without a data directory no log file is opened, no leftovers are removed, and the preferences
  // get an empty path.
  if (!config_.dataDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(config_.dataDir, ec);
    // Opened ahead of the steps below, so what they report goes to the file too.
    log_.openFile((config_.dataDir / "brindle.log").string());
    if (int removed = removeLeftoverTemporaries(config_.dataDir, std::filesystem::file_time_type::clock::now()))
      log_.write("Storage: removed " + std::to_string(removed) + " temporary files that interrupted writes left in " +
                 config_.dataDir.string());
    prefsFile = config_.dataDir / "prefs.json";
  }
  prefs_ = std::make_unique<Preferences>(prefsFile);
  if (Result<void> loaded = layers_.loadFile(config_.assetsDir / "layers.json"); !loaded) log_.write(loaded.message());
  buildList_ = std::make_unique<BuildList>();
  std::filesystem::path buildFile = config_.assetsDir / "scenes" / "build.json";
  // A missing build list is not logged. Loading by path through the member loadSceneFile does not
  // consult the list, so it works without one.
  if (std::filesystem::exists(buildFile))
    if (Result<void> loaded = buildList_->load(buildFile); !loaded) log_.write(loaded.message());
  physics_ = std::make_unique<PhysicsWorld>(*this);
  prefabs_ = std::make_unique<PrefabLibrary>(config_.assetsDir / "prefabs", layers_);
}

Engine::~Engine() {
  // What refers to objects is cleared before objects_ itself, and physics_ goes after them, so it
  // still exists while components are destroyed. The OnDestroy hooks are not called from here;
  // quit() does that.
  routines_.clear();
  timedCalls_->queue.clear();
  delayedDestroys_.clear();
  startQueue_.clear();
  sceneRoots_.clear();
  keptRoots_.clear();
  ordered_.clear();
  orderedUpdating_.clear();
  orderedFixedUpdating_.clear();
  scratch_.clear();
  objects_.clear();
  extensions_.clear();
  prefabs_.reset();
  physics_.reset();
  // Engines nest: the one started last ends first, so "the current engine" is never one gone.
  ENG_ASSERT(currentEngine == this && "engines end in the reverse order of their start");
  currentEngine = previous_;
}

Engine& Engine::current() {
  ENG_ASSERT(currentEngine && "an engine runs");
  return *currentEngine;
}

Engine* Engine::currentOrNull() { return currentEngine; }

// ---------------------------------------------------------------- the frame

void Engine::runFrame(double unscaledDeltaTime, std::optional<double> realClock) {
  if (hasQuit_) return;
  // A stall of 2 s counts as 0.3333 s of game time, and a negative delta as 0.
  double dt = std::min(std::max(unscaledDeltaTime, 0.0), kMaximumDeltaTime);
  time_.frameCount++;
  time_.unscaledDeltaTime = static_cast<float>(dt);
  time_.unscaledTime += dt;
  // Real time takes the unclamped delta, so the same 2 s stall adds 2 s here, unless the caller
  // supplies a clock.
  time_.realtimeSinceStartup = realClock ? *realClock : time_.realtimeSinceStartup + unscaledDeltaTime;
  double scaled = dt * time_.timeScale;
  time_.deltaTime = static_cast<float>(scaled);
  // Kept apart because runFixedStep overwrites deltaTime; startRoutine needs the frame's own value
  // even inside a step.
  frameDeltaTime_ = time_.deltaTime;
  time_.time += scaled;
  updatePhasePassed_ = false;

  // Done first, so the hooks of this frame can already see the result in the operation; the scene
  // itself is swapped in endOfFrame.
  finishBackgroundLoads();

  // Components waiting from the last frame start before the fixed steps, because FixedUpdate is
  // skipped for those not started.
  runStarts();
  // The remainder is carried over: were the step 0.02 s, a frame of 0.05 s would run two steps and
  // leave 0.01 s for the next frame.
  fixedAccumulator_ += scaled;
  while (Time::isDue(fixedAccumulator_, Time::kFixedDeltaTime)) {
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    time_.fixedTime += Time::kFixedDeltaTime;
    runFixedStep();
  }

  input_.beginFrame();
  // A hook may add hooks (a control's action activates the first canvas of a scene): by
  // index, each copied before it runs.
  for (std::size_t i = 0; i < inputHooks_.size(); ++i) {
    Hook hook = inputHooks_[i];
    hook();
  }

  // A second pass for components enabled by the fixed steps or the input hooks, so that they get
  // Start before their first Update in this frame.
  runStarts();
  componentsInSceneOrder();
  // The walk uses a copy, since an Update that adds or destroys something can cause the ordered
  // lists to be rebuilt. The flags are tested just before each call because an earlier Update may
  // have changed them; components added meanwhile wait for the next frame.
  scratch_.assign(orderedUpdating_.begin(), orderedUpdating_.end());
  for (Component* c : scratch_)
    if (!c->isDestroyed() && c->started_ && c->enabled_ && c->gameObject().activeInHierarchy()) c->Update();
  updatePhasePassed_ = true;

  runTimedCalls();
  runRoutines();
  // Freeing comes after updates, timed calls and routines, so objects they destroyed are gone
  // before the picture is drawn.
  endOfFrame();
  if (quitRequested_) quit();
  if (renderHook_ && !hasQuit_) renderHook_();
}

// Code run within the step reads the fixed length as deltaTime. The frame's value is put back
// afterwards, for the updates that follow.
void Engine::runFixedStep() {
  time_.inFixedStep = true;
  float savedDelta = time_.deltaTime;
  time_.deltaTime = static_cast<float>(Time::kFixedDeltaTime);
  componentsInSceneOrder();
  scratch_.assign(orderedFixedUpdating_.begin(), orderedFixedUpdating_.end());
  for (Component* c : scratch_)
    if (!c->isDestroyed() && c->started_ && c->enabled_ && c->gameObject().activeInHierarchy()) c->FixedUpdate();
  // Steps after the FixedUpdate hooks, so what they set on bodies counts in this same step.
  // inFixedStep is still set here, which startRoutine relies on for routines started by contact
  // reports.
  physics_->step(static_cast<float>(Time::kFixedDeltaTime));
  time_.deltaTime = savedDelta;
  time_.inFixedStep = false;
}

void Engine::runStarts() {
  // Starts may activate more objects; those start in this same pass.
  for (int pass = 0; pass < kMaximumRepeatsPerFrame && !startQueue_.empty(); ++pass) {
    std::vector<Ref<Component>> batch;
    // Taking the queue away leaves an empty one for components that a Start enables; the next pass
    // picks those up.
    batch.swap(startQueue_);
    componentsInSceneOrder();  // stamps scene order
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
      Component* x = a.get();
      Component* y = b.get();
      // References to components now gone sort to the end. Two of them compare as equal, which the
      // sort's strict ordering requires.
      if (!x || !y) return x != nullptr && y == nullptr;
      if (x->kind().executionOrder != y->kind().executionOrder)
        return x->kind().executionOrder < y->kind().executionOrder;
      return x->sceneOrder_ < y->sceneOrder_;
    });
    for (auto& ref : batch) {
      Component* c = ref.get();
      if (!c) continue;
      // Cleared even if the component is skipped below, so that enabling it again later can queue
      // it anew.
      c->startQueued_ = false;
      if (c->started_ || !c->enabled_ || !c->gameObject().activeInHierarchy()) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

// ---------------------------------------------------------------- activation

void Engine::activateTree(GameObject& object) {
  // Walked by index because a hook may add components to this object while the loop runs.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (c->isDestroyed() || object.isDestroyed()) continue;
    // Awake runs once in a component's life and also for a disabled one; OnEnable and the queueing
    // for Start wait until it is enabled.
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    if (c->enabled_ && !c->isDestroyed()) enableComponent(*c);
    if (!object.activeInHierarchy()) return;  // Awake or OnEnable deactivated it
  }
  // A copy, since hooks may add, move or remove children. Both the child's flags and this object's
  // state are tested again before each descent.
  std::vector<GameObject*> children = object.transform_.children();
  for (GameObject* child : children)
    if (!child->isDestroyed() && child->activeSelf_ && object.activeInHierarchy()) activateTree(*child);
}

// Disables the components and ends their routines, going down through children that were active
// themselves. Timed calls are left in the queue and go on falling due while the object is
// inactive.
void Engine::deactivateTree(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (!c->isDestroyed()) {
      disableComponent(*c);
      stopRoutines(*c);
    }
  }
  std::vector<GameObject*> children = object.transform_.children();
  for (GameObject* child : children)
    if (!child->isDestroyed() && child->activeSelf_) deactivateTree(*child);
}

void Engine::enableComponent(Component& c) {
  if (c.enabledCalled_) return;
  // Set before the hook, so an OnEnable that leads back here does not run a second time.
  c.enabledCalled_ = true;
  c.OnEnable();
  // Start is queued, not called, so it comes after the Awake and OnEnable of the whole tree being
  // activated. If OnEnable has disabled the component again, runStarts skips it.
  if (!c.started_ && !c.startQueued_ && !c.isDestroyed()) {
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
  }
}

void Engine::disableComponent(Component& c) {
  // OnDisable runs just for a component whose OnEnable ran, which keeps the two hooks paired.
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  c.OnDisable();
}

void Engine::setActive(GameObject& object, bool active) {
  if (object.activeSelf_ == active) return;
  // Hooks depend on the state in the hierarchy, not on the object's own flag: switching on a child
  // of an inactive parent changes the flag and runs nothing until the parent is activated.
  bool was = object.activeInHierarchy();
  object.activeSelf_ = active;
  bool now = object.activeInHierarchy();
  if (!was && now)
    activateTree(object);
  else if (was && !now)
    deactivateTree(object);
}

// Hooks run when the object is active in the hierarchy; otherwise the flag waits for activateTree.
// Unlike deactivating the object, disabling a component does not stop its routines.
void Engine::setEnabled(Component& c, bool enabled) {
  c.enabled_ = enabled;
  if (!c.gameObject().activeInHierarchy()) return;
  if (enabled)
    enableComponent(c);
  else
    disableComponent(c);
}

void Engine::onComponentAdded(Component& c) {
  ++structureVersion_;
  GameObject& object = c.gameObject();
  // On an inactive object the new component gets its Awake later, from activateTree.
  if (!object.activeInHierarchy()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (c.enabled_ && !c.isDestroyed()) enableComponent(c);
}

void Engine::onParentChanged(GameObject& object) {
  ++structureVersion_;
  // Taken off both lists first, so a root cannot be listed twice. An object left without a parent
  // becomes the last scene root, even if it came out of a kept tree, and so goes with the next
  // scene change.
  std::erase(sceneRoots_, &object);
  std::erase(keptRoots_, &object);
  if (!object.transform_.parent()) {
    object.home_ = GameObject::Home::Scene;
    sceneRoots_.push_back(&object);
  }
}

// ---------------------------------------------------------------- objects

void Engine::attach(std::shared_ptr<GameObject> object, GameObject* parent) {
  // Sets the home of the whole tree, without recursion.
  std::vector<GameObject*> stack{object.get()};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->home_ = GameObject::Home::Scene;
    for (GameObject* c : o->transform_.children()) stack.push_back(c);
  }
  GameObject* raw = object.get();
  // Only the root is added here, so the caller must have put its descendants into objects_
  // already, as cloneIntoWorld and adoptRoots do. No hook runs in attach; activation is the
  // caller's next step.
  objects_.push_back(std::move(object));
  if (parent) {
    raw->transform_.parent_ = parent;
    parent->transform_.children_.push_back(raw);
    raw->transform_.changed();
  } else {
    sceneRoots_.push_back(raw);
  }
  ++structureVersion_;
}

GameObject* Engine::createObject(std::string name, GameObject* parent) {
  auto object = std::make_shared<GameObject>(std::move(name));
  GameObject* raw = object.get();
  attach(std::move(object), parent);
  return raw;
}

GameObject* Engine::instantiate(const GameObject& original) {
  return instantiate(original, original.transform().position(), original.transform().rotation());
}

// A copy of the tree whose objects other than the root already belong to the world; none
// (logged) when the original cannot be copied.
std::shared_ptr<GameObject> Engine::cloneIntoWorld(const GameObject& original) {
  std::vector<std::shared_ptr<GameObject>> owned;
  Result<std::shared_ptr<GameObject>> root = cloneTree(original, owned);
  if (!root) {
    log_.write("Instantiate: " + root.message());
    return nullptr;
  }
  // The root is left out because attach adds it; put in here as well, it would be listed twice.
  for (auto& o : owned)
    if (o != *root) objects_.push_back(o);
  return std::move(root).value();
}

GameObject* Engine::instantiate(const GameObject& original, Vec3 position, float rotation) {
  auto root = cloneIntoWorld(original);
  if (!root) return nullptr;
  GameObject* raw = root.get();
  // Placed before activation, so Awake and OnEnable already see the final position and rotation.
  raw->transform_.setLocalPosition(position);
  raw->transform_.setLocalRotation(rotation);
  attach(root, nullptr);
  if (raw->activeInHierarchy()) activateTree(*raw);
  return raw;
}

GameObject* Engine::instantiate(const GameObject& original, GameObject* parent) {
  auto root = cloneIntoWorld(original);
  if (!root) return nullptr;
  GameObject* raw = root.get();
  // A parent that is destroyed or outside the live world is ignored, and the copy becomes a scene
  // root.
  attach(root, parent && parent->isLive() && !parent->isDestroyed() ? parent : nullptr);
  if (raw->activeInHierarchy()) activateTree(*raw);
  return raw;
}

void Engine::adoptRoots(std::vector<std::shared_ptr<GameObject>> owned, const std::vector<GameObject*>& roots) {
  // Roots are attached in the file's order, which a lookup from object to owner keeps linear.
  std::unordered_map<const GameObject*, std::shared_ptr<GameObject>> rootOwners;
  rootOwners.reserve(roots.size());
  for (GameObject* r : roots) rootOwners.emplace(r, nullptr);
  // Descendants go straight into objects_, while the roots wait in the map until attach takes them
  // one by one.
  for (auto& o : owned) {
    auto it = rootOwners.find(o.get());
    if (it != rootOwners.end())
      it->second = std::move(o);
    else
      objects_.push_back(std::move(o));
  }
  // All roots are attached before the first Awake, so that hook can find objects of later roots.
  // Moving the owner out empties its entry, so a root listed twice is attached once.
  for (GameObject* r : roots)
    if (auto& owner = rootOwners[r]) attach(std::move(owner), nullptr);
  // Every awake of the scene runs (inside activation) before any start (update phase).
  for (GameObject* r : roots)
    if (!r->isDestroyed() && r->activeInHierarchy()) activateTree(*r);
}

void Engine::destroy(GameObject* object, float delay) {
  if (!object || object->isDestroyed() || !object->isLive()) return;
  if (delay > 0) {
    // Due in game time: a delay of 2 asked for at time 10 falls due at 12, and a time scale of 0
    // holds it back.
    delayedDestroys_.push_back({Ref<GameObject>(object), {}, time_.time + delay});
    return;
  }
  markDestroyed(*object);
}

void Engine::destroy(Component* component, float delay) {
  if (!component || component->isDestroyed()) return;
  if (delay > 0) {
    delayedDestroys_.push_back({{}, Ref<Component>(component), time_.time + delay});
    return;
  }
  markDestroyed(*component);
}

// Flags the object, its components and all its descendants at once. Children enter
// destroyedObjects_ before their parent, so their OnDestroy hooks run first.
void Engine::markDestroyed(GameObject& object) {
  if (object.destroyed_) return;
  object.destroyed_ = true;
  for (auto& c : object.components_) {
    // A component destroyed on its own earlier is in destroyedComponents_ already and has had its
    // onDestroyRequested.
    if (c->destroyed_) continue;
    c->destroyed_ = true;
    c->onDestroyRequested();
  }
  for (GameObject* child : object.transform_.children()) markDestroyed(*child);
  destroyedObjects_.push_back(&object);
  ++structureVersion_;
}

void Engine::markDestroyed(Component& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  component.onDestroyRequested();
  destroyedComponents_.push_back(&component);
  ++structureVersion_;
}

void Engine::freeDestroyed() {
  for (int pass = 0; pass < kMaximumRepeatsPerFrame; ++pass) {
    if (destroyedObjects_.empty() && destroyedComponents_.empty()) return;
    std::vector<Component*> components;
    components.swap(destroyedComponents_);
    for (Component* c : components) {
      // A component that had no Awake gets no OnDestroy either.
      if (c->awoken_) c->OnDestroy();
      // Removing it from its object also keeps the loop over objects below from calling its
      // OnDestroy a second time.
      auto& list = c->gameObject().components_;
      // The object may go in this same pass; its list is freed with it.
      std::erase_if(list, [c](const std::shared_ptr<Component>& p) { return p.get() == c; });
    }
    std::vector<GameObject*> objects;
    objects.swap(destroyedObjects_);
    // Only roots of destroyed subtrees are unlinked; their descendants go with them.
    for (GameObject* o : objects) {
      for (auto& c : o->components_)
        if (c->awoken_) c->OnDestroy();
    }
    // One sweep per list, so a teardown costs the same per object at any scene size.
    std::unordered_set<GameObject*> parents;
    for (GameObject* o : objects) {
      GameObject* parent = o->transform_.parent_;
      if (parent && !parent->destroyed_) parents.insert(parent);
    }
    for (GameObject* parent : parents)
      std::erase_if(parent->transform_.children_, [](const GameObject* c) { return c->destroyed_; });
    std::erase_if(sceneRoots_, [](const GameObject* r) { return r->destroyed_; });
    std::erase_if(keptRoots_, [](const GameObject* r) { return r->destroyed_; });
    std::erase_if(objects_, [](const std::shared_ptr<GameObject>& p) { return p->destroyed_; });
    ++structureVersion_;
  }
}

void Engine::dontDestroyOnLoad(GameObject* object) {
  if (!object || !object->isLive()) return;
  // Keeping an object keeps its whole tree, because scene changes destroy by root. Moving the root
  // from sceneRoots_ to keptRoots_ is what spares it in destroySceneObjects; quit() still destroys
  // it.
  GameObject* root = object;
  while (root->transform_.parent_) root = root->transform_.parent_;
  if (root->home_ == GameObject::Home::Kept) return;
  std::erase(sceneRoots_, root);
  keptRoots_.push_back(root);
  root->home_ = GameObject::Home::Kept;
  ++structureVersion_;
}

// ---------------------------------------------------------------- finds

bool Engine::isFindable(const GameObject& object) const {
  return object.isLive() && !object.isDestroyed() && object.activeInHierarchy();
}

// Depth first: an object's components, then its children in order. sceneOrder_ is the place in
// ordered_, which runStarts uses to break ties. Destroyed objects are left out with all that hangs
// below them.
void Engine::collectOrder(GameObject& object) {
  if (object.isDestroyed()) return;
  orderedObjects_.push_back(&object);
  for (auto& c : object.components_) {
    if (c->isDestroyed()) continue;
    c->sceneOrder_ = static_cast<std::uint32_t>(ordered_.size());
    ordered_.push_back(c.get());
    if (c->kind().updates) orderedUpdating_.push_back(c.get());
    if (c->kind().fixedUpdates) orderedFixedUpdating_.push_back(c.get());
  }
  for (GameObject* child : object.transform_.children()) collectOrder(*child);
}

void Engine::rebuildOrder() {
  ordered_.clear();
  orderedUpdating_.clear();
  orderedFixedUpdating_.clear();
  orderedObjects_.clear();
  // Scene roots come before kept ones, the same order as rootObjects() gives.
  for (GameObject* r : sceneRoots_) collectOrder(*r);
  for (GameObject* r : keptRoots_) collectOrder(*r);
  orderedVersion_ = structureVersion_;
}

// Rebuilds only when the structure has changed. The reference is to the engine's own list, which a
// later rebuild refills, so callers that run hooks copy it first.
const std::vector<Component*>& Engine::componentsInSceneOrder() {
  if (orderedVersion_ != structureVersion_) rebuildOrder();
  return ordered_;
}

std::vector<GameObject*> Engine::rootObjects() const {
  std::vector<GameObject*> out(sceneRoots_);
  out.insert(out.end(), keptRoots_.begin(), keptRoots_.end());
  return out;
}

GameObject* Engine::findWithTag(std::string_view tag) {
  // Called for its side effect: it brings orderedObjects_ up to date.
  componentsInSceneOrder();
  for (GameObject* o : orderedObjects_)
    if (o->tag == tag && isFindable(*o)) return o;
  return nullptr;
}

std::vector<GameObject*> Engine::findGameObjectsWithTag(std::string_view tag) {
  componentsInSceneOrder();
  std::vector<GameObject*> out;
  for (GameObject* o : orderedObjects_)
    if (o->tag == tag && isFindable(*o)) out.push_back(o);
  return out;
}

// A plain name matches at any depth. With a path such as "Menu/Play/Label", roots named "Menu" are
// tried in turn, and each is asked for "Play/Label"; the first findable result wins.
GameObject* Engine::find(std::string_view nameOrPath) {
  componentsInSceneOrder();
  auto slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) {
    for (GameObject* o : orderedObjects_)
      if (o->name == nameOrPath && isFindable(*o)) return o;
    return nullptr;
  }
  std::string_view rootName = nameOrPath.substr(0, slash);
  for (GameObject* r : rootObjects()) {
    if (r->name != rootName || r->isDestroyed()) continue;
    GameObject* o = r->transform().find(nameOrPath.substr(slash + 1));
    if (o && isFindable(*o)) return o;
  }
  return nullptr;
}

// ---------------------------------------------------------------- timed calls

void Engine::invoke(Component& target, std::string_view operation, double delay, double period) {
  const OpInfo* op = target.kind().operation(operation);
  if (!op) {
    log_.write("Invoke: " + target.kindName() + " has no operation \"" + std::string(operation) + "\"");
    return;
  }
  if (period >= 0 && period < kShortestPeriod) {
    log_.write("Invoke: the period " + std::to_string(period) + " s of " + target.kindName() + "." + op->name +
               " is raised to " + std::to_string(kShortestPeriod) + " s");
    period = kShortestPeriod;
  }
  TimedCall call;
  call.target.reset(&target);
  call.op = op;
  // Negative periods are all stored as -1, meaning a single call.
  call.period = period < 0 ? -1 : period;
  // A negative delay counts as 0. A call with no delay made during Update still runs in this
  // frame, since runTimedCalls comes later.
  timedCalls_->queue.emplace(TimedCallKey{time_.time + std::max(0.0, delay), nextCallSeq_++}, std::move(call));
}

void Engine::cancelInvoke(Component& target, std::string_view operation) {
  auto matches = [&](const TimedCall& call) {
    // Compares with the target even if it is destroyed, so a component can still cancel its calls
    // after its destroy call. An empty name matches all its calls.
    return call.target.getEvenIfDestroyed() == &target && (operation.empty() || call.op->name == operation);
  };
  std::erase_if(timedCalls_->queue, [&](const auto& entry) { return matches(entry.second); });
  // The running call is out of the map, so erasing cannot reach it; the mark keeps it from being
  // queued again.
  if (TimedCall* running = timedCalls_->running; running && matches(*running)) running->finished = true;
}

bool Engine::isInvoking(const Component& target, std::string_view operation) const {
  auto matches = [&](const TimedCall& call) {
    return !call.finished && call.target.get() == &target && (operation.empty() || call.op->name == operation);
  };
  // A repeating call counts as pending while it runs, a single one does not: nothing of it is left
  // to come.
  if (const TimedCall* running = timedCalls_->running; running && running->period >= 0 && matches(*running))
    return true;
  for (const auto& [key, call] : timedCalls_->queue)
    if (matches(call)) return true;
  return false;
}

// Looks at the object's own timed calls, routines and delayed destroys, not at those of its
// children.
bool Engine::hasPendingWork(const GameObject& object) const {
  auto ownedBy = [&](const Ref<Component>& component) {
    const Component* c = component.get();
    return c && &c->gameObject() == &object;
  };
  if (const TimedCall* running = timedCalls_->running;
      running && running->period >= 0 && !running->finished && ownedBy(running->target))
    return true;
  for (const auto& [key, call] : timedCalls_->queue)
    if (!call.finished && ownedBy(call.target)) return true;
  for (const auto& r : routines_)
    if (!r->finished && ownedBy(r->owner)) return true;
  // Entries marked -1 have been carried out and are no longer pending.
  for (const DelayedDestroy& d : delayedDestroys_)
    if (d.due >= 0 && (d.object.get() == &object || ownedBy(d.component))) return true;
  return false;
}

bool Engine::callOperation(Component& target, std::string_view operation, const OpArg& arg) {
  const OpInfo* op = target.kind().operation(operation);
  if (!op) {
    log_.write(target.kindName() + " has no operation \"" + std::string(operation) + "\"");
    return false;
  }
  if (!op->call(target, arg)) {
    log_.write(target.kindName() + "." + std::string(operation) + " does not take the argument " + describeOpArg(arg));
    return false;
  }
  return true;
}

void Engine::runTimedCalls() {
  // Calls made while this phase runs wait for the next frame.
  const std::uint64_t seqLimit = nextCallSeq_;
  const double now = time_.time;
  auto& queue = timedCalls_->queue;
  int ran = 0;
  for (auto it = queue.begin(); it != queue.end() && Time::isDue(now, it->first.due);) {
    if (it->first.seq >= seqLimit) {
      ++it;
      continue;
    }
    // The target was destroyed since the call was made.
    if (!it->second.target) {
      it = queue.erase(it);
      continue;
    }
    if (ran == kMaximumCallsPerFrame) {
      log_.write("Invoke: more than " + std::to_string(kMaximumCallsPerFrame) +
                 " timed calls due in one frame; the rest run in the next frame");
      break;
    }
    ++ran;
    // Out of the queue while it runs: the operation may make or cancel calls.
    auto node = queue.extract(it);
    TimedCall& call = node.mapped();
    timedCalls_->running = &call;
    Component& target = *call.target.get();
    if (!call.op->call(target, {}))
      log_.write("Invoke: " + target.kindName() + "." + call.op->name + " needs an argument");
    timedCalls_->running = nullptr;
    const TimedCallKey ranKey = node.key();
    // The operation may have cancelled its own call or destroyed its own component; in either case
    // it is not queued again.
    if (call.period >= 0 && !call.finished && call.target) {
      // The sequence number stays the same, so the repeat is still below seqLimit and may run
      // again in this frame.
      node.key().due += call.period;  // from the due time, so repeating calls never drift
      queue.insert(std::move(node));
    }
    // Looks up the place afresh, because the operation may have erased the entry an iterator would
    // point to. A repeat sorts after ranKey since its period is at least kShortestPeriod.
    it = queue.upper_bound(ranKey);
  }

  for (std::size_t i = 0; i < delayedDestroys_.size(); ++i) {
    if (!Time::isDue(now, delayedDestroys_[i].due)) continue;
    // Copied and marked first: the hooks run by markDestroyed may add delayed destroys, which can
    // move the list's storage.
    DelayedDestroy d = delayedDestroys_[i];
    delayedDestroys_[i].due = -1;
    if (GameObject* o = d.object.get()) markDestroyed(*o);
    if (Component* c = d.component.get()) markDestroyed(*c);
  }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return d.due < 0; });
}

// ---------------------------------------------------------------- routines

RoutineId Engine::startRoutine(Component& owner, Routine routine) {
  // The result 0 says that nothing was started.
  if (!routine.valid() || owner.isDestroyed() || !owner.gameObject().activeInHierarchy()) return 0;
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutineId_++;
  entry->owner.reset(&owner);
  entry->routine = std::move(routine);
  RoutineEntry* raw = entry.get();
  // Listed before its first step, so that a stop call made from within that step finds it.
  routines_.push_back(std::move(entry));
  // A routine started inside a physics step (a contact report) steps with the frames from
  // its first step on, so the fixed step's length is not counted as its first frame.
  const float stepDeltaTime = time_.deltaTime;
  if (time_.inFixedStep) time_.deltaTime = frameDeltaTime_;
  // The first part runs inside this call, up to the first wait.
  raw->routine.resume();
  time_.deltaTime = stepDeltaTime;
  if (raw->routine.done()) {
    raw->finished = true;
  } else {
    const RoutineWait& w = raw->routine.wait();
    // The earliest next step is in the following frame. For a wait in seconds the game time
    // decides: 1.5 s asked for at time 4 resumes at 5.5.
    raw->resumeFrame = time_.frameCount + 1;
    raw->resumeAt = w.kind == RoutineWait::Kind::Seconds ? time_.time + w.seconds : 0;
  }
  return raw->id;
}

void Engine::stopRoutine(RoutineId id) {
  // Only marks the entry, since the routine to stop may be the one now running; runRoutines
  // removes it after its walk.
  for (auto& r : routines_)
    if (r->id == id) r->finished = true;
}

void Engine::stopRoutines(const Component& owner) {
  for (auto& r : routines_)
    if (r->owner.getEvenIfDestroyed() == &owner) r->finished = true;
}

void Engine::runRoutines() {
  // Routines started during this walk have taken their first step already, so they are left for
  // the next frame.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry* r = routines_[i].get();
    if (r->finished) continue;
    Component* owner = r->owner.get();
    // An inactive owner ends the routine for good; activating the object later does not resume it.
    if (!owner || !owner->gameObject().activeInHierarchy()) {
      r->finished = true;
      continue;
    }
    const RoutineWait& w = r->routine.wait();
    bool due = w.kind == RoutineWait::Kind::Seconds ? Time::isDue(time_.time, r->resumeAt)
                                                    : time_.frameCount >= r->resumeFrame;
    if (!due) continue;
    r->routine.resume();
    r = routines_[i].get();
    if (r->routine.done()) {
      r->finished = true;
      continue;
    }
    const RoutineWait& next = r->routine.wait();
    r->resumeFrame = time_.frameCount + 1;
    r->resumeAt = next.kind == RoutineWait::Kind::Seconds ? time_.time + next.seconds : 0;
  }
  // Removed after the walk, so the indexes above stay valid.
  std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& r) { return r->finished; });
}

// ---------------------------------------------------------------- end of frame, scenes

// A background load is read in the frame after it was asked for, so a file that cannot be
// loaded is reported through its operation while the old scene goes on.
void Engine::finishBackgroundLoads() {
  for (auto& op : asyncLoads_) {
    if (op->isDone || op->requestFrame >= time_.frameCount) continue;
    op->isDone = true;
    // Only the operation of the current request gets its scene read; an older one is closed
    // without loading.
    if (!pendingLoad_ || pendingLoad_->operation != op) {
      op->progress = 1;  // replaced by a later request
      continue;
    }
    Result<PreparedScene> prepared = prepareScene(pendingLoad_->buildIndex);
    // The old scene plays on, and the error is both logged and left in the operation.
    if (!prepared) {
      failLoad(*op, prepared.message());
      pendingLoad_.reset();
      continue;
    }
    // Held until endOfFrame of this same frame, which swaps the scene in.
    pendingLoad_->prepared = std::move(prepared).value();
    op->progress = 1;
  }
  std::erase_if(asyncLoads_, [](const std::shared_ptr<SceneLoadOperation>& op) { return op->isDone; });
}

void Engine::failLoad(SceneLoadOperation& op, const std::string& error) {
  op.isDone = true;
  op.progress = 0;
  op.error = error;
  log_.write(error);
}

void Engine::endOfFrame() {
  freeDestroyed();
  if (!pendingLoad_) return;
  auto& op = pendingLoad_->operation;
  if (op && !op->isDone) return;  // a background load replaces the scene the frame it is done
  int index = pendingLoad_->buildIndex;
  std::optional<PreparedScene> prepared = std::move(pendingLoad_->prepared);
  // Cleared before the new scene's hooks run, so a load requested by one of its Awakes is kept as
  // a fresh request.
  pendingLoad_.reset();
  // An immediate load reads its file only now; if that fails, the old scene stays as it is.
  if (!prepared) {
    Result<PreparedScene> fresh = prepareScene(index);
    if (!fresh) {
      log_.write(fresh.message());
      return;
    }
    prepared = std::move(fresh).value();
  }
  replaceScene(std::move(prepared->owned), prepared->roots, index, buildList_->names[static_cast<std::size_t>(index)]);
}

int Engine::sceneCountInBuildSettings() const { return static_cast<int>(buildList_->names.size()); }

// The range check here is what lets callers use the index on the list of names after a success. A
// name "Level1" leads to scenes/Level1.json under the assets directory.
Result<PreparedScene> Engine::prepareScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings())
    return Error{"Scene with build index " + std::to_string(buildIndex) + " is not in the build list"};
  auto file = config_.assetsDir / "scenes" / (buildList_->names[static_cast<std::size_t>(buildIndex)] + ".json");
  return ::eng::loadSceneFile(file, *prefabs_, layers_);
}

void Engine::destroySceneObjects() {
  // Only scene roots are destroyed; kept trees live on. The memory is released before returning,
  // not at the end of the frame.
  std::vector<GameObject*> roots(sceneRoots_);
  for (GameObject* r : roots) markDestroyed(*r);
  freeDestroyed();
}

void Engine::replaceScene(std::vector<std::shared_ptr<GameObject>> owned, const std::vector<GameObject*>& roots,
                          int buildIndex, const std::string& name) {
  // The old objects go first, and index and name are set before adoptRoots, so the new scene's
  // Awakes find neither old objects nor the old scene's name.
  destroySceneObjects();
  activeSceneIndex_ = buildIndex;
  activeSceneName_ = name;
  adoptRoots(std::move(owned), roots);
}

void Engine::loadScene(int buildIndex) {
  // Only records the request; endOfFrame acts on it and reports an index outside the list. A
  // background load it displaces is closed by finishBackgroundLoads.
  pendingLoad_ = std::make_unique<PendingLoad>();
  pendingLoad_->buildIndex = buildIndex;
}

void Engine::loadScene(std::string_view name) {
  int index = buildList_->indexOf(name);
  if (index < 0) {
    log_.write("Scene '" + std::string(name) + "' is not in the build list");
    return;
  }
  loadScene(index);
}

std::shared_ptr<SceneLoadOperation> Engine::loadSceneAsync(int buildIndex) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->targetIndex = buildIndex;
  op->requestFrame = time_.frameCount;
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    // Fails at once and leaves a load already on its way alone.
    failLoad(*op, "Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
    return op;
  }
  // Listed apart from pendingLoad_, so the operation still gets finished when a later request
  // replaces the pending one.
  asyncLoads_.push_back(op);
  pendingLoad_ = std::make_unique<PendingLoad>();
  pendingLoad_->buildIndex = buildIndex;
  pendingLoad_->operation = op;
  return op;
}

std::shared_ptr<SceneLoadOperation> Engine::loadSceneAsync(std::string_view name) {
  int index = buildList_->indexOf(name);
  if (index >= 0) return loadSceneAsync(index);
  // An unknown name yields an operation that has already failed, so the caller gets an operation
  // to look at in this case too.
  auto op = std::make_shared<SceneLoadOperation>();
  op->requestFrame = time_.frameCount;
  failLoad(*op, "Scene '" + std::string(name) + "' is not in the build list");
  return op;
}

// Swaps the scene within the call, so pointers to objects of the old scene must not be used after
// a success. On failure the old scene is untouched.
Result<void> Engine::loadSceneNow(int buildIndex) {
  Result<PreparedScene> prepared = prepareScene(buildIndex);
  if (!prepared) return prepared.error();
  replaceScene(std::move(prepared->owned), prepared->roots, buildIndex,
               buildList_->names[static_cast<std::size_t>(buildIndex)]);
  return {};
}

Result<void> Engine::loadSceneNow(std::string_view nameOrIndex) {
  int index = buildList_->indexOf(nameOrIndex);
  // A scene's name goes before its number. Otherwise "12" is read as build index 12; the limit of
  // five digits, at most 99999, keeps stoi within range.
  if (index < 0 && !nameOrIndex.empty() && nameOrIndex.find_first_not_of("0123456789") == std::string_view::npos &&
      nameOrIndex.size() < 6)
    index = std::stoi(std::string(nameOrIndex));
  if (index < 0) return Error{"Scene '" + std::string(nameOrIndex) + "' is not in the build list"};
  return loadSceneNow(index);
}

Result<void> Engine::loadSceneFile(const std::filesystem::path& file, int buildIndex) {
  Result<PreparedScene> prepared = ::eng::loadSceneFile(file, *prefabs_, layers_);
  if (!prepared) return prepared.error();
  // The scene is named after the file without its extension, and buildIndex is recorded without
  // being checked against the list.
  replaceScene(std::move(prepared->owned), prepared->roots, buildIndex, file.stem().string());
  return {};
}

void Engine::runQuitHooks() {
  if (quitHooksRan_) return;
  // Set before the hooks, so they run once even if one of them asks to quit again or quit()
  // follows a separate call.
  quitHooksRan_ = true;
  const auto& order = componentsInSceneOrder();
  scratch_.assign(order.begin(), order.end());
  // Disabled components are told as well, provided they have had their Awake and their object is
  // active.
  for (Component* c : scratch_)
    if (!c->isDestroyed() && c->awoken_ && c->gameObject().activeInHierarchy()) c->OnApplicationQuit();
}

void Engine::quit() {
  if (hasQuit_) return;
  // The quit hooks run while the world is still whole; after that scene and kept roots are
  // destroyed alike. Once hasQuit_ is set, runFrame returns at once.
  runQuitHooks();
  std::vector<GameObject*> roots = rootObjects();
  for (GameObject* r : roots) markDestroyed(*r);
  freeDestroyed();
  hasQuit_ = true;
}

}  // namespace eng
