// The engine context: the loaded scene, time, the delayed calls and stepped routines,
// input, and the frame loop that runs them in order together with the stages that the
// modules add (physics, pointer routing, agents, animation, UI, sound).
//
// One frame:
//   1. input (set by the caller before run_frame)
//   2. fixed steps: fixed-step handlers, then the FixedStep stages (bodies, contacts and
//      their handlers)
//   3. the Input stages (pointer events: press, drag, release handlers, bound events)
//   4. pending starts
//   5. frame handlers
//   6. due delayed calls (by due time, then scheduling order), then routine steps
//   7. the Frame stages (path agents, animation, UI layout, sound)
//   8. late frame handlers
//   9. the FrameEnd stages (contact exits owed), destroys, the scene switch
// Stages of one kind run by their order number, then in the order they were added.
// The modules' Frame stages: path agents 100, animation 200, UI layout 300, sound 400.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/game_time.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace hw {

class Engine;
class Script;

// Where the engine's modules hook into every engine: a module registers an installer
// from a static initialiser in its own .cpp; each new Engine runs them all, in the order
// they were registered, before anything else happens (a module adds its stages there).
bool register_engine_module(std::function<void(Engine&)> install);

// The kinds of frame stages; see the frame above.
enum class Stage { FixedStep, Input, Frame, FrameEnd, SceneClear };

// How screen pixels and world points map onto each other (the main camera's view).
class View {
 public:
  virtual ~View() = default;
  virtual Vec3 screen_to_world(Vec2 px) const = 0;
  virtual Vec2 world_to_screen(Vec3 p) const = 0;
};

// Where scenes and templates come from (the content folder, or a test's own files).
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  // Builds the scene of a build index into `scene` (objects created, fields filled,
  // not yet woken). Throws on a broken or missing file.
  virtual void build_scene(int build_index, Scene& scene) = 0;
  virtual std::shared_ptr<const ObjectTemplate> find_template(std::string_view name) = 0;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- scenes ----
  void set_source(SceneSource* source) { source_ = source; }
  SceneSource* source() const { return source_; }
  // Loads a scene now: the old one goes, the new one is built, woken and started.
  void load_scene_now(int build_index);
  // Asks for a scene switch at the end of this frame; the last request wins.
  void load_scene(int build_index) { requested_scene_ = build_index; }
  int requested_scene() const { return requested_scene_; }
  Scene* scene() const { return scene_.get(); }
  int build_index() const { return scene_ ? scene_->build_index() : -1; }
  // Makes an empty scene (tests build their objects by hand), then begin_scene().
  Scene& new_empty_scene(int build_index);
  // Wakes and starts whatever the current scene holds (after building it by hand).
  void begin_scene();

  // ---- objects ----
  GameObject* find(std::string_view name) const;
  // The component T (a script, a sprite...) of the active object of that name, or null.
  template <class T>
  T* find_component(std::string_view name) const {
    GameObject* o = find(name);
    return o ? o->get_component<T>() : nullptr;
  }
  GameObject* find_path(std::string_view path) const;
  GameObject* find_with_tag(std::string_view tag) const;
  std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
  // A copy of a template named "<template>(Clone)", woken at once.
  // At a world position with no rotation, optionally under a parent:
  GameObject* instantiate(const TemplateRef& t, Vec3 position, GameObject* parent = nullptr);
  // Under a parent, keeping the template's own placement as local values:
  GameObject* instantiate_under(const TemplateRef& t, GameObject& parent);
  // Destroys the object and its descendants: from the call on they get no handlers,
  // events or delayed calls and references to them test missing; memory goes at the end
  // of the frame.
  void destroy(GameObject& o);

  // ---- the frame ----
  // Runs one frame whose real duration is `seconds`.
  void run_frame(float seconds);
  GameTime& time() { return time_; }
  const GameTime& time() const { return time_; }
  float delta_time() const { return time_.delta(); }
  void set_time_scale(float s) { time_.time_scale = s < 0.0f ? 0.0f : s; }
  float time_scale() const { return time_.time_scale; }

  // Adds a stage: `run` gets the frame's scaled time step (the fixed step in FixedStep
  // stages, 0 in SceneClear ones, which run when the scene goes). Lower orders run first.
  void add_stage(Stage kind, int order, std::string name, std::function<void(float dt)> run);
  // A Frame stage after the modules' own ones.
  void add_frame_system(std::string name, std::function<void(float dt)> system) {
    add_stage(Stage::Frame, kLateFrameStage, std::move(name), std::move(system));
  }
  static constexpr int kLateFrameStage = 1000;

  Random& random() { return random_; }
  Log& log() { return log_; }
  InputState& input() { return input_; }
  const InputState& input() const { return input_; }
  ScreenState& screen() { return screen_; }
  const ScreenState& screen() const { return screen_; }

  // The pointer in world coordinates through the view (the main camera's, z 0), or the
  // pixel position itself without a view.
  Vec3 screen_to_world(Vec2 px) const {
    return view_ ? view_->screen_to_world(px) : Vec3{px.x, px.y, 0.0f};
  }
  Vec2 world_to_screen(Vec3 p) const { return view_ ? view_->world_to_screen(p) : Vec2{p.x, p.y}; }
  // The view lives as long as the engine (a module's service).
  void set_view(const View* view) { view_ = view; }

  // ---- files ----
  // The persistent data folder (saves, screenshots, settings, the log).
  void set_data_dir(std::string dir) { data_dir_ = std::move(dir); }
  const std::string& data_dir() const { return data_dir_; }
  // The path of a file in the data folder.
  std::string data_path(std::string_view file) const { return data_dir_ + "/" + std::string(file); }

  // ---- application ----
  void quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  void clear_quit() { quit_requested_ = false; }

  // Counters of reported events ("achievement", "played") for tests and tools.
  void count_event(const std::string& kind, const std::string& what) {
    ++events_[kind + ":" + what];
  }
  int event_count(const std::string& kind, const std::string& what) const;

  // ---- module services ----
  // One object of type T per engine (the audio mixer, the animation system...), made on
  // first use with T(Engine&) and kept across scene loads until the engine goes; services
  // go in the reverse order of their making. Found by a slot per type, without a search
  // (components ask for theirs every frame).
  template <class T>
  T& service() {
    const size_t slot = service_slot<T>();
    if (slot < services_.size() && services_[slot]) return *static_cast<T*>(services_[slot].get());
    auto made = std::make_shared<T>(*this);  // may make other services meanwhile
    if (slot >= services_.size()) services_.resize(slot + 1);
    services_[slot] = made;
    made_services_.push_back(made);
    return *made;
  }
  template <class T>
  T* find_service() const {
    const size_t slot = service_slot<T>();
    return slot < services_.size() ? static_cast<T*>(services_[slot].get()) : nullptr;
  }

  // ---- used by components and scripts ----
  void schedule_call(Script& s, std::function<void()> call, float seconds);
  void start_routine(Script& s, Routine r);
  void dispatch_contact(GameObject& self, GameObject& other, bool enter);
  // Runs fn as a handler: an exception ends it, is logged with the names, and the game
  // goes on. Returns false when it failed.
  bool guard(const Script* s, const char* handler, const std::function<void()>& fn);
  void guard(const char* what, const std::function<void()>& fn);

  // Object tree notifications.
  void object_joined(GameObject& o);       // a live tree grew; wake what is active
  void object_activated(GameObject& o);    // effectively active now
  void object_deactivated(GameObject& o);  // effectively inactive now
  void script_attached(Script& s);

 private:
  struct DelayedCall {
    double due;
    uint64_t seq;
    Script* script;
    std::weak_ptr<const char> alive;
    std::function<void()> call;
  };
  struct DelayedLater {
    bool operator()(const DelayedCall& a, const DelayedCall& b) const {
      return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
  };
  struct RunningRoutine {
    Routine::Handle handle;
    Script* script;
    std::weak_ptr<const char> alive;
    double resume_at;
    uint64_t resume_frame;
    bool wait_frame;
  };

  void clear_scene();
  void wake(Script& s);
  void queue_start(Script& s);
  void run_starts();
  void run_fixed_steps();
  void run_scripts(uint32_t bit, void (Script::*handler)(), const char* name);
  void run_delayed_calls();
  void run_routines();
  bool step_routine(RunningRoutine& r);
  void finish_frame();
  void run_stages(Stage kind, float dt);
  void free_destroyed();

  struct StageEntry {
    int order;
    std::string name;
    std::function<void(float)> run;
  };
  static constexpr size_t kStageKinds = static_cast<size_t>(Stage::SceneClear) + 1;

  template <class T>
  static size_t service_slot() {
    static const size_t slot = next_service_slot();
    return slot;
  }
  static size_t next_service_slot();

  std::vector<std::shared_ptr<void>> services_;       // by slot
  std::vector<std::shared_ptr<void>> made_services_;  // in the order they were made
  SceneSource* source_ = nullptr;
  std::unique_ptr<Scene> scene_;
  int requested_scene_ = -1;
  GameTime time_;
  Random random_;
  Log log_;
  InputState input_;
  ScreenState screen_;
  const View* view_ = nullptr;
  double fixed_accumulator_ = 0.0;
  bool quit_requested_ = false;
  std::string data_dir_ = ".";
  std::map<std::string, int> events_;

  std::vector<Script*> scripts_;  // in wake order; destroyed ones removed at frame end
  std::vector<Script*> pending_starts_;
  std::priority_queue<DelayedCall, std::vector<DelayedCall>, DelayedLater> delayed_;
  uint64_t next_seq_ = 0;
  std::vector<RunningRoutine> routines_;
  // Per kind, by order; entries stay put while a stage that adds another one runs.
  std::array<std::vector<std::unique_ptr<StageEntry>>, kStageKinds> stages_;
  std::vector<GameObject*> destroyed_;
  bool has_destroyed_scripts_ = false;
};

}  // namespace hw
