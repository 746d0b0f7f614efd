// The engine context: the loaded scene, time, the delayed calls and stepped routines,
// physics, input and pointer routing, and the frame loop that runs them in order.
//
// One frame:
//   1. input (set by the caller before run_frame)
//   2. fixed steps: fixed-step handlers, bodies, contacts and their handlers
//   3. pointer events (press, drag, release handlers and bound pointer events)
//   4. pending starts
//   5. frame handlers
//   6. due delayed calls (by due time, then scheduling order), then routine steps
//   7. per-frame systems (path agents, animation), in the order they were added
//   8. late frame handlers
//   9. contact exits owed, destroys, the scene switch
#pragma once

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
#include "engine/physics/physics_world.h"
#include "engine/ui/pointer_events.h"

namespace hw {

class Camera;
class Script;
class Collider;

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

  // Systems that run once a frame after the routines (agents, animation).
  void add_frame_system(std::string name, std::function<void(float dt)> system);

  Random& random() { return random_; }
  Log& log() { return log_; }
  InputState& input() { return input_; }
  const InputState& input() const { return input_; }
  ScreenState& screen() { return screen_; }
  PhysicsWorld& physics() { return physics_; }

  // The main camera: the active camera of the object tagged "MainCamera" or named
  // "Main Camera". Null when the scene has none.
  Camera* main_camera() const;
  // The pointer in world coordinates through the main camera (z 0), or the pixel
  // position itself when there is no camera.
  Vec3 screen_to_world(Vec2 px) const;
  Vec2 world_to_screen(Vec3 p) const;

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
  void count_event(const std::string& kind, const std::string& what) { ++events_[kind + ":" + what]; }
  int event_count(const std::string& kind, const std::string& what) const;

  // ---- module services ----
  // One object of type T per engine (the audio mixer, the animation system...), made on
  // first use with T(Engine&) and kept across scene loads until the engine goes.
  template <class T>
  T& service() {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it == services_.end())
      it = services_.emplace(std::type_index(typeid(T)), std::make_shared<T>(*this)).first;
    return *static_cast<T*>(it->second.get());
  }
  template <class T>
  T* find_service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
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
  void object_joined(GameObject& o);         // a live tree grew; wake what is active
  void object_activated(GameObject& o);      // effectively active now
  void object_deactivated(GameObject& o);    // effectively inactive now
  void script_attached(Script& s);

  // The UI's hit test, asked before world colliders: the control under the pixel.
  void set_ui_picker(std::function<GameObject*(Vec2 px)> picker) { ui_picker_ = std::move(picker); }

  // The gesture in progress: the receiver of this press, if any.
  GameObject* pointer_receiver() const;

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
  void route_pointer();
  GameObject* pick_receiver(Vec2 px, bool (*accept)(const GameObject&)) const;
  void send_pointer(GameObject& o, uint32_t bit, PointerEvent event);
  void free_destroyed();

  std::map<std::type_index, std::shared_ptr<void>> services_;
  SceneSource* source_ = nullptr;
  std::unique_ptr<Scene> scene_;
  int requested_scene_ = -1;
  GameTime time_;
  Random random_;
  Log log_;
  InputState input_;
  ScreenState screen_;
  PhysicsWorld physics_;
  double fixed_accumulator_ = 0.0;
  std::function<GameObject*(Vec2)> ui_picker_;
  mutable Ref<Camera> main_camera_;
  bool quit_requested_ = false;
  std::string data_dir_ = ".";
  std::map<std::string, int> events_;

  std::vector<Script*> scripts_;  // in wake order; destroyed ones removed at frame end
  std::vector<Script*> pending_starts_;
  std::priority_queue<DelayedCall, std::vector<DelayedCall>, DelayedLater> delayed_;
  uint64_t next_seq_ = 0;
  std::vector<RunningRoutine> routines_;
  std::vector<std::pair<std::string, std::function<void(float)>>> systems_;
  std::vector<GameObject*> destroyed_;
  bool has_destroyed_scripts_ = false;

  // The pointer gesture.
  struct Gesture {
    Ref<GameObject> receiver;
    Vec2 press_px;
    Vec2 last_px;
    bool dragging = false;
    bool active = false;
  } gesture_;
};

}  // namespace hw
