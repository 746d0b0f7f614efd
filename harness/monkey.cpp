#include "harness/monkey.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>

#include "engine/app/recorder.h"
#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/core/script.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/ui/pointer_events.h"

namespace hw {

namespace {

namespace fs = std::filesystem;

std::string num(float v) { return scenario_number(v); }

std::string at(Vec3 w) { return num(w.x) + " " + num(w.y); }

// A scenario string literal: quotes and backslashes escaped, braces doubled.
std::string scn_string(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '{' || c == '}') out += c;
    out += c;
  }
  return out + "\"";
}

// A failed check, thrown from the frame hook (not a std::exception, so that nothing on the
// way takes it for the driver's own failure).
struct Found {
  std::string check;
  std::string expect;  // the scenario line that fails in the same way
};

const Script* script_on(const GameObject& o, std::string_view cls) {
  for (const auto& c : o.components())
    if (auto* s = dynamic_cast<const Script*>(c.get());
        s && s->alive() && s->class_info().name == cls)
      return s;
  return nullptr;
}

// A bool field of the object's script of that class; false without one.
bool flag(const GameObject& o, std::string_view cls, const std::string& field) {
  const Script* s = script_on(o, cls);
  const FieldInfo* f = s ? s->class_info().field(field) : nullptr;
  if (!f) return false;
  const Value v = f->get(dynamic_cast<const void*>(s));
  return v.kind == Value::Kind::Bool && v.b;
}

bool reacts(const GameObject& o) {
  if (const auto* e = o.get_component<PointerEvents>(); e && e->alive()) return true;
  for (const auto& c : o.components())
    if (auto* s = dynamic_cast<const Script*>(c.get()))
      if (s->alive() && s->enabled() && s->handles(kHandlesPointer)) return true;
  return false;
}

// One scene's run.
class Monkey {
 public:
  Monkey(const MonkeyOptions& options, int scene)
      : options_(options), rules_(options.rules), scene_(scene), session_(options.scenario, ".") {
    std::seed_seq seq{static_cast<uint32_t>(options.seed),
                      static_cast<uint32_t>(options.seed >> 32), static_cast<uint32_t>(scene)};
    random_.seed(seq);
    session_.set_after_frame([this] { after_frame(); });
  }

  // True when every check held for the frames asked for.
  bool run(MonkeyResult& result);

 private:
  float uniform(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random_);
  }
  size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

  void step();
  void play(const std::string& line);
  void play_move(Vec3 to, int steps);
  std::vector<GameObject*> reacting();
  std::vector<GameObject*> inventory_items();
  Vec3 point_of(const GameObject& o);
  Vec3 anywhere();
  Vec3 somewhere();
  void after_frame();
  void check_errors();
  void check_walkable();
  void check_lock();
  bool lock_explained();
  std::string cut_line() const;
  void write(MonkeyResult& result, const std::string& expect);

  const MonkeyOptions& options_;
  const MonkeyRules& rules_;
  int scene_;
  ScenarioSession session_;
  std::mt19937_64 random_;
  std::vector<std::string> done_;  // the lines run whole
  std::string current_;            // the line running
  long long current_frames_ = 0;   // frames it has run so far
  bool running_ = false;
  Vec3 move_from_, move_to_;  // a running move, in world units
  int move_steps_ = 0;
  long long frame_ = 0;
  size_t log_seen_ = 0;
  double locked_for_ = 0.0;
  long long locked_since_ = 0;
};

void Monkey::play(const std::string& line) {
  current_ = line;
  current_frames_ = 0;
  move_steps_ = 0;
  running_ = true;
  session_.run(line);
  running_ = false;
  done_.push_back(line);
}

void Monkey::play_move(Vec3 to, int steps) {
  Engine& e = session_.engine();
  const std::string line = "move " + at(to) + " in " + std::to_string(steps);
  current_ = line;
  current_frames_ = 0;
  const Vec3 from = e.screen_to_world(e.input().pointer);
  move_from_ = Vec3(from.x, from.y, 0.0f);
  move_to_ = to;
  move_steps_ = steps;
  running_ = true;
  session_.run(line);
  running_ = false;
  done_.push_back(line);
  move_steps_ = 0;
}

std::vector<GameObject*> Monkey::reacting() {
  std::vector<GameObject*> out;
  Engine& e = session_.engine();
  if (!e.scene()) return out;
  const ScreenState& screen = e.screen();
  e.scene()->visit([&](GameObject& o) {
    if (o.destroyed() || !o.alive() || !o.active_in_hierarchy() || !reacts(o)) return true;
    const Vec2 px = e.world_to_screen(point_of(o));
    if (px.x >= 0 && px.y >= 0 && px.x < static_cast<float>(screen.width) &&
        px.y < static_cast<float>(screen.height))
      out.push_back(&o);
    return true;
  });
  return out;
}

std::vector<GameObject*> Monkey::inventory_items() {
  std::vector<GameObject*> out;
  Engine& e = session_.engine();
  const ClassInfo* cls = ClassRegistry::instance().script(rules_.inventory);
  const FieldInfo* field = cls ? cls->field(rules_.inventory_items) : nullptr;
  if (!field || !e.scene()) return out;
  e.scene()->visit([&](GameObject& o) {
    if (!o.active_in_hierarchy()) return true;
    const Script* s = script_on(o, rules_.inventory);
    if (!s) return true;
    const Value v = field->get(dynamic_cast<const void*>(s));
    if (v.kind != Value::Kind::List) return true;
    for (const Value& item : v.list)
      if (item.kind == Value::Kind::Object && item.object && !item.object->destroyed() &&
          item.object->active_in_hierarchy())
        out.push_back(item.object.get());
    return true;
  });
  return out;
}

// Where a tap on the object goes: near the centre of its collider, else of its position.
Vec3 Monkey::point_of(const GameObject& o) {
  Vec3 p = o.transform().position();
  if (const auto* c = o.get_component<Collider>()) {
    const Vec2 w = c->world_center();
    p = Vec3(w.x, w.y, 0.0f);
  }
  return Vec3(p.x, p.y, 0.0f);
}

Vec3 Monkey::anywhere() {
  Engine& e = session_.engine();
  const ScreenState& s = e.screen();
  const Vec3 w = e.screen_to_world(
      {uniform(0.0f, static_cast<float>(s.width)), uniform(0.0f, static_cast<float>(s.height))});
  return Vec3(w.x, w.y, 0.0f);
}

// An object that reacts, slightly off its centre, or else anywhere.
Vec3 Monkey::somewhere() {
  const auto objects = reacting();
  if (objects.empty()) return anywhere();
  const Vec3 p = point_of(*objects[pick(objects.size())]);
  return Vec3(p.x + uniform(-0.15f, 0.15f), p.y + uniform(-0.15f, 0.15f), 0.0f);
}

void Monkey::step() {
  const float roll = uniform(0.0f, 1.0f);
  if (roll < 0.40f) {
    play("tap " + at(somewhere()));
  } else if (roll < 0.55f) {
    play("tap " + at(anywhere()));
  } else if (roll < 0.75f) {
    // A drag: from an item in the bag, an object or anywhere, onto an object or anywhere.
    const auto items = inventory_items();
    Vec3 from;
    const float kind = uniform(0.0f, 1.0f);
    if (!items.empty() && kind < 0.4f)
      from = point_of(*items[pick(items.size())]);
    else
      from = kind < 0.8f ? somewhere() : anywhere();
    const Vec3 to = uniform(0.0f, 1.0f) < 0.5f ? somewhere() : anywhere();
    play("press " + at(from));
    const int steps = 2 + static_cast<int>(pick(14));
    play_move(to, steps);
    play("release");
  } else if (roll < 0.79f) {
    play("key escape");
  } else {
    play("frames " + std::to_string(1 + pick(45)));
  }
}

void Monkey::after_frame() {
  ++frame_;
  ++current_frames_;
  check_errors();
  check_walkable();
  check_lock();
}

void Monkey::check_errors() {
  const auto& lines = session_.engine().log().lines();
  for (size_t i = log_seen_; i < lines.size(); ++i)
    if (lines[i].rfind("ERROR: ", 0) == 0) {
      log_seen_ = lines.size();
      throw Found{"an error was logged: " + lines[i], "expect not log has " + scn_string(lines[i])};
    }
  log_seen_ = lines.size();
}

void Monkey::check_walkable() {
  Engine& e = session_.engine();
  const std::string& tag = options_.scenario.names.player_tag;
  GameObject* player = tag.empty() ? nullptr : e.find_with_tag(tag);
  if (!player || !player->active_in_hierarchy()) return;
  // A switched-off agent is a scripted move: the scene carries him on purpose.
  const NavAgent* agent = player->get_component<NavAgent>();
  if (!agent || !agent->enabled() || flag(*player, rules_.controller, rules_.freeze)) return;
  const NavMesh* mesh = Navigation::of(e).mesh();
  if (!mesh || mesh->empty()) return;
  const Vec3 p = player->transform().position();
  const std::optional<Vec2> q = mesh->nearest_point({p.x, p.y});
  if (!q) return;
  // The mesh keeps the agent's radius from every border, and a rebuild (an obstacle that
  // came or went) may draw its border up to a few cells differently under a player who
  // stands still: within his radius of the mesh his body is still inside the room.
  const float tolerance = agent->radius + rules_.walk_tolerance;
  const float d = std::hypot(p.x - q->x, p.y - q->y);
  if (d <= tolerance) return;
  std::ostringstream check;
  check << "the player stands at (" << num(p.x) << ", " << num(p.y) << "), " << num(d)
        << " off the walkable area (its nearest point is (" << num(q->x) << ", " << num(q->y)
        << "))";
  throw Found{check.str(), "expect pos " + scn_string(player->name()) + " near " + num(q->x) + " " +
                               num(q->y) + " within " + num(tolerance)};
}

bool Monkey::lock_explained() {
  Engine& e = session_.engine();
  bool explained = false;
  e.scene()->visit([&](GameObject& o) {
    if (!o.active_in_hierarchy()) return true;
    for (const std::string& ending : rules_.close_up_endings)
      if (o.name().size() >= ending.size() &&
          o.name().compare(o.name().size() - ending.size(), ending.size(), ending) == 0) {
        explained = true;
        return false;
      }
    for (const auto& [cls, field] : rules_.explaining_flags)
      if (flag(o, cls, field)) {
        explained = true;
        return false;
      }
    return true;
  });
  return explained;
}

void Monkey::check_lock() {
  Engine& e = session_.engine();
  const std::string& tag = options_.scenario.names.player_tag;
  GameObject* player = tag.empty() ? nullptr : e.find_with_tag(tag);
  if (!player || !flag(*player, rules_.controller, rules_.tap_lock) || lock_explained()) {
    locked_for_ = 0.0;
    locked_since_ = frame_;
    return;
  }
  locked_for_ += e.delta_time();
  if (locked_for_ <= rules_.lock_limit_seconds) return;
  std::ostringstream check;
  check << "the player's tap lock (" << rules_.controller << "." << rules_.tap_lock
        << ") has been on since frame " << locked_since_ << ", "
        << num(static_cast<float>(locked_for_))
        << " s of game time, with no menu, close-up, hint or open bag to explain it";
  throw Found{check.str(), "expect " + player->name() + "." + rules_.controller + "." +
                               rules_.tap_lock + " == false"};
}

// The running line cut to the frames it ran.
std::string Monkey::cut_line() const {
  const std::string& c = current_;
  if (c.rfind("frames ", 0) == 0) return "frames " + std::to_string(current_frames_);
  if (c.rfind("tap ", 0) == 0 && current_frames_ < 2) return "press " + c.substr(4);
  if (move_steps_ > 0 && current_frames_ < move_steps_) {
    // The point it had reached, through the camera as it was when the move began (the
    // mapping is affine, so the world point part way maps to the pixel part way).
    const float f = static_cast<float>(current_frames_) / static_cast<float>(move_steps_);
    const Vec3 w{move_from_.x + (move_to_.x - move_from_.x) * f,
                 move_from_.y + (move_to_.y - move_from_.y) * f, 0.0f};
    return "move " + at(w) + " in " + std::to_string(current_frames_);
  }
  return c;
}

bool Monkey::run(MonkeyResult& result) {
  std::string expect;
  try {
    play("seed " + std::to_string(options_.seed));
    play("load " + std::to_string(scene_));
    // Checks of what the load itself did (the scene's start handlers run in its first
    // frame; the load logs what failed while building).
    check_errors();
    while (frame_ < options_.frames) step();
    return true;
  } catch (const Found& f) {
    result.check = f.check;
    expect = f.expect;
  } catch (const ScenarioError& e) {
    // The driver's own failure: a frame that threw, or a load that failed. The cut line
    // fails the same way when the file runs.
    result.check = e.what();
    result.check = result.check.substr(result.check.find(": ") + 2);
    ++current_frames_;  // the frame that threw counts: the cut line must run it
  }
  result.failed = true;
  result.scene = scene_;
  result.frame = frame_;
  write(result, expect);
  return false;
}

void Monkey::write(MonkeyResult& result, const std::string& expect) {
  fs::path dir = options_.output_dir.empty() ? fs::current_path() : fs::path(options_.output_dir);
  std::error_code ec;
  fs::create_directories(dir, ec);
  const fs::path file = dir / ("monkey-seed" + std::to_string(options_.seed) + "-scene" +
                               std::to_string(scene_) + ".scn");
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << "# Found by: hellworks --monkey " << options_.frames << " --seed " << options_.seed
      << " --scene " << scene_ << "\n";
  out << "# At frame " << frame_ << " of the scene's run: " << result.check << "\n";
  for (const std::string& line : done_) out << line << "\n";
  int lines = 2 + static_cast<int>(done_.size());
  if (running_) {
    out << (current_frames_ > 0 ? cut_line() : current_) << "\n";
    ++lines;
  }
  if (!expect.empty()) {
    out << expect << "\n";
    ++lines;
  }
  out.close();
  result.scenario = file.string();
  result.last_line = lines;
}

}  // namespace

MonkeyResult run_monkey(const MonkeyOptions& options, std::ostream& out) {
  MonkeyResult result;
  for (int scene : options.scenes) {
    bool held = false;
    {
      Monkey monkey(options, scene);
      held = monkey.run(result);
    }
    if (held) {
      out << "monkey: scene " << scene << ": " << options.frames << " frames, every check held\n";
      out.flush();
      continue;
    }
    out << "monkey: scene " << scene << ", frame " << result.frame << ": " << result.check << "\n";
    // The file must fail in the same way when it runs on its own.
    std::ostringstream replay;
    ScenarioOptions quiet = options.scenario;
    quiet.verbose = false;
    quiet.keep_data = false;
    result.reproduced = run_scenarios({result.scenario}, quiet, replay) != 0 &&
                        replay.str().find(result.scenario + ":" + std::to_string(result.last_line) +
                                          ": ") != std::string::npos;
    out << "monkey: wrote " << result.scenario
        << (result.reproduced ? " (running it fails the same way)"
                              : " (WARNING: running it does not fail)")
        << "\n";
    return result;
  }
  return result;
}

}  // namespace hw
