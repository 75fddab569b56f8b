#pragma once
// The engine's one context: time, input, random numbers, the log, preferences, physics,
// the objects of the running scene and the kept ones, timed calls and step routines.
//
// Frame order (runFrame):
//   1. pending starts; zero or more fixed steps of 0.02 s, each: every fixed update, one
//      physics step, then the contact and trigger reports gathered during that step;
//   2. input for the frame, then the input hooks (the user interface);
//   3. pending starts, then every update;
//   4. due timed calls (and delayed destroys), then step routines;
//   5. destroys and scene loads requested during the frame take effect;
//   6. rendering (the render hook, when a backend set one).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/kind_registry.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/result.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace eng {

class PhysicsWorld;
class Preferences;
class PrefabLibrary;
struct BuildList;

struct EngineConfig {
  std::filesystem::path assetsDir = "assets";
  std::filesystem::path dataDir;  // empty: no preference file, no log file
  std::uint64_t seed = 1;
  int screenWidth = 1280;
  int screenHeight = 720;
  bool logToStderr = true;
  // Open a sound device when something plays (windowed runs); headless runs stay silent.
  bool openAudioDevice = false;
  // The sound mixer's shared library, opened with the first sound; empty: the installed one.
  std::string mixerLibrary;
  // Start with the frame-rate display shown (--fps).
  bool showFrameRate = false;
  // Whether the game can end itself: a browser page cannot close its own tab.
  bool canQuit = true;
};

// The progress of a background scene load.
struct SceneLoadOperation {
  bool isDone = false;
  float progress = 0;
  int targetIndex = -1;
  long requestFrame = 0;
  // Empty unless the load failed (an unknown scene, a broken file): then isDone is set with
  // progress 0, the reason is logged once, and the running scene stays.
  std::string error;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* currentOrNull();

  const EngineConfig& config() const { return config_; }
  Time& time() { return time_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  Preferences& prefs() { return *prefs_; }
  PhysicsWorld& physics() { return *physics_; }
  PrefabLibrary& prefabs() { return *prefabs_; }
  Layers& layers() { return layers_; }
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void setScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
  }

  // Per-engine state of a layer outside the core (user interface, sound, video): made on
  // first use with the engine as its only argument, and destroyed with the engine after
  // its objects, so components never outlive it.
  template <class T>
  T& extension();
  template <class T>
  T* findExtension() const;

  // --- The frame.
  // realClock: seconds since start from a real clock (a window); without it real time is the
  // sum of unscaled frame times, so headless runs stay deterministic.
  void runFrame(double unscaledDeltaTime, std::optional<double> realClock = std::nullopt);
  using Hook = std::function<void()>;
  void setRenderHook(Hook hook) { renderHook_ = std::move(hook); }
  void addInputHook(Hook hook) { inputHooks_.push_back(std::move(hook)); }
  // Quitting: every component's OnApplicationQuit, in scene order, then the scene ends.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void quit();
  // The quit hooks alone (quit() runs them first unless they already ran).
  void runQuitHooks();
  bool hasQuit() const { return hasQuit_; }

  // --- Scenes, by build index or name.
  const BuildList& buildList() const { return *buildList_; }
  int sceneCountInBuildSettings() const;
  int activeSceneIndex() const { return activeSceneIndex_; }
  const std::string& activeSceneName() const { return activeSceneName_; }
  // Replaces the scene at the end of this frame.
  void loadScene(int buildIndex);
  void loadScene(std::string_view name);
  // Done in the next frame; the scene is replaced at the end of that frame.
  std::shared_ptr<SceneLoadOperation> loadSceneAsync(int buildIndex);
  std::shared_ptr<SceneLoadOperation> loadSceneAsync(std::string_view name);
  // Replaces the scene now (start-up, tests). On an error the old scene stays.
  Result<void> loadSceneNow(int buildIndex);
  Result<void> loadSceneNow(std::string_view nameOrIndex);
  // Loads a scene file outside the build list (tests, tools).
  Result<void> loadSceneFile(const std::filesystem::path& file, int buildIndex = -1);

  // --- Objects.
  GameObject* createObject(std::string name, GameObject* parent = nullptr);
  GameObject* instantiate(const GameObject& original, Vec3 position, float rotation);
  GameObject* instantiate(const GameObject& original, GameObject* parent);
  GameObject* instantiate(const GameObject& original);
  void destroy(GameObject* object, float delay = 0);
  void destroy(Component* component, float delay = 0);
  void dontDestroyOnLoad(GameObject* object);

  // --- Finds: active objects only, in scene order (scene objects before kept ones).
  template <class T>
  T* findObjectOfType();
  template <class T>
  std::vector<T*> findObjectsOfType();
  GameObject* findWithTag(std::string_view tag);
  std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);
  // An active object by name, or by a path of names from a root.
  GameObject* find(std::string_view nameOrPath);
  // Roots of the running world in scene order.
  std::vector<GameObject*> rootObjects() const;
  // Every live component in scene order (active or not).
  const std::vector<Component*>& componentsInSceneOrder();

  // --- Timed calls and routines (used through Component).
  void invoke(Component& target, std::string_view operation, double delay, double period);
  void cancelInvoke(Component& target, std::string_view operation);  // empty: all
  bool isInvoking(const Component& target, std::string_view operation) const;
  // Whether work is still to come for the object itself: a timed call or a running step
  // routine of one of its components, or a delayed destroy of it or of one of its components.
  bool hasPendingWork(const GameObject& object) const;
  RoutineId startRoutine(Component& owner, Routine routine);
  void stopRoutine(RoutineId id);
  void stopRoutines(const Component& owner);
  // Calls a registered operation now; false when the kind has none of that name or the
  // argument does not fit (a line is logged).
  bool callOperation(Component& target, std::string_view operation, const OpArg& arg = {});

  // --- Used by GameObject and Component.
  void setActive(GameObject& object, bool active);
  void setEnabled(Component& component, bool enabled);
  void onComponentAdded(Component& component);
  void onStructureChanged() { ++structureVersion_; }
  // Changes whenever objects, components or parents change.
  std::uint64_t structureVersion() const { return structureVersion_; }
  void onParentChanged(GameObject& object);
  // Adopts objects built by the scene loader as the running scene's roots.
  void adoptRoots(std::vector<std::shared_ptr<GameObject>> owned, const std::vector<GameObject*>& roots);

 private:
  struct TimedCall;
  struct TimedCallKey;
  struct TimedCalls;
  struct RoutineEntry;
  struct DelayedDestroy;
  struct PendingLoad;

  void runStarts();
  void runFixedStep();
  void runTimedCalls();
  void runRoutines();
  void endOfFrame();
  void finishBackgroundLoads();
  void failLoad(SceneLoadOperation& op, const std::string& error);
  void activateTree(GameObject& object);
  void deactivateTree(GameObject& object);
  void enableComponent(Component& c);
  void disableComponent(Component& c);
  void markDestroyed(GameObject& object);
  void markDestroyed(Component& component);
  void freeDestroyed();
  void replaceScene(std::vector<std::shared_ptr<GameObject>> owned, const std::vector<GameObject*>& roots,
                    int buildIndex, const std::string& name);
  void destroySceneObjects();
  Result<struct PreparedScene> prepareScene(int buildIndex);
  void rebuildOrder();
  void collectOrder(GameObject& object);
  bool isFindable(const GameObject& object) const;
  void attach(std::shared_ptr<GameObject> object, GameObject* parent);
  std::shared_ptr<GameObject> cloneIntoWorld(const GameObject& original);

  EngineConfig config_;
  Time time_;
  Input input_;
  Random random_;
  Log log_;
  Layers layers_;
  std::unique_ptr<Preferences> prefs_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<PrefabLibrary> prefabs_;
  std::unique_ptr<BuildList> buildList_;
  int screenWidth_;
  int screenHeight_;
  double fixedAccumulator_ = 0;
  float frameDeltaTime_ = 0;  // the scaled frame time, also while a fixed step runs

  std::vector<std::shared_ptr<GameObject>> objects_;  // owns every live object
  std::vector<GameObject*> sceneRoots_;
  std::vector<GameObject*> keptRoots_;
  std::vector<Component*> ordered_;
  // The parts of ordered_ whose kinds have an Update / a FixedUpdate of their own.
  std::vector<Component*> orderedUpdating_;
  std::vector<Component*> orderedFixedUpdating_;
  std::vector<Component*> scratch_;
  std::vector<GameObject*> orderedObjects_;
  std::uint64_t structureVersion_ = 1;
  std::uint64_t orderedVersion_ = 0;
  std::vector<Ref<Component>> startQueue_;
  std::vector<GameObject*> destroyedObjects_;
  std::vector<Component*> destroyedComponents_;
  bool updatePhasePassed_ = false;

  std::unique_ptr<TimedCalls> timedCalls_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::uint64_t nextCallSeq_ = 1;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  RoutineId nextRoutineId_ = 1;

  int activeSceneIndex_ = -1;
  std::string activeSceneName_;
  std::unique_ptr<PendingLoad> pendingLoad_;
  std::vector<std::shared_ptr<SceneLoadOperation>> asyncLoads_;

  Hook renderHook_;
  std::vector<Hook> inputHooks_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> extensions_;
  bool quitRequested_ = false;
  bool hasQuit_ = false;
  bool quitHooksRan_ = false;
  Engine* previous_ = nullptr;
};

template <class T>
T& Engine::extension() {
  auto it = extensions_.find(std::type_index(typeid(T)));
  if (it == extensions_.end()) {
    auto made = std::make_shared<T>(*this);
    it = extensions_.emplace(std::type_index(typeid(T)), std::move(made)).first;
  }
  return *static_cast<T*>(it->second.get());
}

template <class T>
T* Engine::findExtension() const {
  auto it = extensions_.find(std::type_index(typeid(T)));
  return it == extensions_.end() ? nullptr : static_cast<T*>(it->second.get());
}

template <class T>
T* Engine::findObjectOfType() {
  for (Component* c : componentsInSceneOrder())
    if (!c->isDestroyed() && isFindable(c->gameObject()))
      if (T* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Engine::findObjectsOfType() {
  std::vector<T*> out;
  for (Component* c : componentsInSceneOrder())
    if (!c->isDestroyed() && isFindable(c->gameObject()))
      if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
  return out;
}

}  // namespace eng
