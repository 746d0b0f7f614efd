/*
 * Turns requests made by name and the passing of time into values written onto scene objects.
 * Requests are only recorded when made; evaluate applies them, then advances the layers in order,
 * and each layer passes its old and new clip time through write_pose to write, which sets one
 * track at a time. Layers keep indices and pointers into the shared controller, so the two are
 * replaced together in set_controller. A write can run handlers that switch the object off, so the
 * loops ask running() before going on. The end of the file registers the component for scene files
 * and for the property registry.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/anim/animation_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/properties.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "engine/scene/component_loader.h"

namespace hw {

namespace {

// Once-clips ending into each other within one evaluation: a bound on the chain, so that
// a tiny clip and a long frame cannot spin.
constexpr int kMaxEndsPerEvaluation = 16;

// current_state_name returns a reference, so its empty answer has to be an object that outlives
// the call.
const std::string kNoState;

// A vector or colour with the track's components replaced by its numbers.
Vec3 placed(Vec3 cur, const AnimationTrack& t, const float* v) {
  // Components outside the track keep what the object has now: with first 1, width 1 and v[0] = 5,
  // (1, 2, 3) becomes (1, 5, 3). first + width must not exceed 3.
  float a[3] = {cur.x, cur.y, cur.z};
  for (int i = 0; i < t.width; ++i) a[t.first + i] = v[i];
  return {a[0], a[1], a[2]};
}
Color tinted(Color cur, const AnimationTrack& t, const float* v) {
  // As in placed, but with room for four components: an alpha track has first 3 and width 1, and
  // leaves r, g and b alone.
  float a[4] = {cur.r, cur.g, cur.b, cur.a};
  for (int i = 0; i < t.width; ++i) a[t.first + i] = v[i];
  return {a[0], a[1], a[2], a[3]};
}

// bind looks up a Sprite for these tracks and leaves the track out when the target has none.
bool writes_sprite(TrackProperty p) {
  return p == TrackProperty::SpritePicture || p == TrackProperty::SpriteColor;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  set_controller(std::move(controller));
}

Animator::~Animator() {
  if (system_) system_->remove(*this);
}

void Animator::set_controller(std::shared_ptr<const AnimatorController> controller,
                              std::string name) {
  // During an evaluation, advance and write_pose hold references to states, clips and bindings
  // while handlers may run. Replacing the controller then would leave those references dangling.
  if (evaluating_) throw std::logic_error("an animator's controller cannot change while it plays");
  controller_ = std::move(controller);
  controller_name_ = controller_ ? controller_->name() : std::move(name);
  // Pending plays live in the layers and go with them. When the controller is null the list stays
  // empty, which is why the queries check the layer index and answer "" or 0.
  layers_.clear();
  triggers_.clear();
  if (!controller_) return;
  layers_.resize(controller_->layers().size());
  for (size_t l = 0; l < layers_.size(); ++l) {
    // The AnimatorController constructor has checked that this index lies within the layer.
    const int s = controller_->layers()[l].default_state;
    enter(l, s, start_time(l, s));
  }
}

// ---- requests ----------------------------------------------------------------------------

void Animator::play(std::string_view state) {
  if (!controller_) {
    log_once("no state \"" + std::string(state) + "\" to play: " +
             (controller_name_.empty()
                  ? std::string("it has no controller")
                  : "its controller \"" + controller_name_ + "\" did not load"));
    return;
  }
  const auto ref = controller_->find_state(state);
  if (!ref) {
    log_once("no state \"" + std::string(state) + "\" in controller \"" + controller_name_ + "\"");
    return;
  }
  // The index stays good until it is applied, because set_controller discards the layers whenever
  // the controller changes.
  layers_[static_cast<size_t>(ref->layer)].requested = ref->state;
}

void Animator::set_trigger(std::string_view trigger) {
  if (!controller_ || !controller_->uses_trigger(trigger)) {
    log_once("no transition uses the trigger \"" + std::string(trigger) + "\"" +
             (controller_ ? " in controller \"" + controller_name_ + "\"" : std::string()));
    return;
  }
  // A trigger set twice before an evaluation counts once. A second entry could fire again from the
  // state that the first one led to.
  if (std::find(triggers_.begin(), triggers_.end(), trigger) == triggers_.end())
    triggers_.emplace_back(trigger);
}

void Animator::set_speed(float speed) {
  // An infinity or NaN would enter the clip times through the delta in advance. Negative speeds
  // are accepted and reverse the direction of play.
  if (std::isfinite(speed)) speed_ = speed;
}

// ---- queries -----------------------------------------------------------------------------

const std::string& Animator::current_state_name(int layer) const {
  if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return kNoState;
  const Layer& l = layers_[static_cast<size_t>(layer)];
  return l.state < 0 ? kNoState : controller_->state({layer, l.state}).name;
}

bool Animator::in_state(std::string_view state) const {
  for (int l = 0; l < layer_count(); ++l)
    if (current_state_name(l) == state) return true;
  return false;
}

std::vector<std::string> Animator::current_states() const {
  std::vector<std::string> out;
  for (int l = 0; l < layer_count(); ++l) out.push_back(current_state_name(l));
  return out;
}

float Animator::state_time(int layer) const {
  if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return 0.0f;
  return layers_[static_cast<size_t>(layer)].time;
}

// ---- taking part -------------------------------------------------------------------------

void Animator::on_become_active() { AnimationSystem::of(engine()).add(*this); }

void Animator::on_become_inactive() {
  if (system_) system_->remove(*this);
}

void Animator::log_once(const std::string& message) {
  // The list is kept for the life of the component, so a missing target that bind meets again on
  // every entry of a state still gives one warning.
  if (std::find(logged_.begin(), logged_.end(), message) != logged_.end()) return;
  logged_.push_back(message);
  engine().log().warning("Animator on \"" + game_object().name() + "\": " + message);
}

// ---- evaluation --------------------------------------------------------------------------

const AnimState& Animator::state_of(size_t layer) const {
  // Needs a layer whose state is set, which holds for every layer once set_controller has entered
  // the defaults.
  return controller_->state({static_cast<int>(layer), layers_[layer].state});
}

float Animator::start_time(size_t layer, int state) const {
  const AnimState& s = controller_->state({static_cast<int>(layer), state});
  // A 2 s clip in a state of speed -1 starts at 2 and runs towards 0. A state without a clip
  // starts at 0 whatever its speed.
  return s.speed < 0.0f && s.clip ? s.clip->duration : 0.0f;
}

void Animator::enter(size_t layer, int state, float time) {
  Layer& l = layers_[layer];
  l.state = state;
  l.time = time;
  l.fresh = true;
  // The old bindings point at the tracks of the state being left, so the next write_pose must look
  // them up again before it uses any.
  l.bound = false;
}

void Animator::bind(size_t layer) {
  Layer& l = layers_[layer];
  l.bindings.clear();
  // Set before the lookups, so a target that is not found is not searched for again until the
  // layer next enters a state.
  l.bound = true;
  const AnimState& st = state_of(layer);
  if (!st.clip) return;
  const auto where = [&] { return "clip \"" + st.clip->name + "\" of state \"" + st.name + "\""; };
  for (const AnimationTrack& t : st.clip->tracks) {
    Binding b;
    // Points into the clip that the controller keeps alive. Bindings must therefore not be used
    // after the controller is replaced.
    b.track = &t;
    GameObject* o = t.target.empty() ? &game_object() : game_object().find_child(t.target);
    if (!o) {
      log_once(where() + " animates \"" + t.target + "\", which is not below it");
      continue;
    }
    b.object = o;
    if (writes_sprite(t.property)) {
      Sprite* s = o->get_component<Sprite>();
      if (!s) {
        log_once(where() + " animates the Sprite of \"" + o->name() + "\", which has none");
        continue;
      }
      b.sprite = s;
    } else if (t.property == TrackProperty::Field) {
      for (const auto& c : o->components())
        if (auto* s = dynamic_cast<Script*>(c.get()); s && s->type_name() == t.field_class) {
          b.script = s;
          // Casting to void pointer gives the address of the whole script object, which can differ
          // from the Script pointer when Script is not its first base. The first script of the
          // class wins if the object has several.
          b.script_self = dynamic_cast<void*>(s);
          break;
        }
      if (!b.script) {
        log_once(where() + " animates " + t.field_class + "." + t.field_name + " of \"" +
                 o->name() + "\", which has no " + t.field_class);
        continue;
      }
    }
    l.bindings.push_back(std::move(b));
  }
}

void Animator::evaluate(float dt) {
  if (!controller_) {
    triggers_.clear();
    return;
  }
  // The destructor clears the flag even if a write throws; otherwise set_controller would refuse
  // every later call.
  struct Playing {
    bool& flag;
    explicit Playing(bool& f) : flag(f) { flag = true; }
    ~Playing() { flag = false; }
  } playing(evaluating_);
  apply_requests();
  for (size_t l = 0; l < layers_.size() && running(); ++l) advance(l, dt);
}

void Animator::apply_requests() {
  for (size_t l = 0; l < layers_.size(); ++l) {
    const int wanted = layers_[l].requested;
    // Cleared even when the layer is already in the wanted state, so a request is used up by one
    // evaluation.
    layers_[l].requested = -1;
    if (wanted >= 0 && wanted != layers_[l].state) enter(l, wanted, start_time(l, wanted));
  }
  if (triggers_.empty()) return;
  std::vector<std::string> triggers;
  // Taking the whole list empties triggers_ at once, so each trigger gets a single chance, whether
  // or not a state uses it.
  triggers.swap(triggers_);
  // Each trigger sees the states left by the plays and by the triggers before it. If "a" leads
  // from state 0 to 1 and "b" from 1 to 2, setting both in that order ends in 2, and state 1 is
  // never written.
  for (const std::string& trigger : triggers)
    for (size_t l = 0; l < layers_.size(); ++l)
      for (const AnimTransition& t : state_of(l).transitions)
        if (t.trigger == trigger) {
          enter(l, t.to, start_time(l, t.to));
          // The first matching transition wins. Going on through the old state's list could enter
          // a second target over this one.
          break;
        }
}

void Animator::advance(size_t layer, float dt) {
  if (layers_[layer].fresh) {
    layers_[layer].fresh = false;
    // No time passes here: equal start and end times show the starting pose and keep flag_over
    // from looking for passed keys.
    const float t = layers_[layer].time;
    if (state_of(layer).clip) write_pose(layer, t, t);
    return;
  }
  float delta = dt * speed_ * state_of(layer).speed;
  // Each round plays one state. A 1 s once-clip at 0.9 with a delta of 0.3 and speeds of 1 stops
  // at 1.0 with 0.2 s left; if the next state has speed 2, its delta is 0.4.
  for (int ends = 0;; ++ends) {
    const AnimState& st = state_of(layer);
    const AnimationClip* clip = st.clip.get();
    if (!clip) return;
    const float from = layers_[layer].time;
    const float to = from + delta;
    const float now = clip->local_time(to);
    layers_[layer].time = now;
    if (clip->loop) {
      // The unwrapped end time goes to the tracks, so that flag_over can see keys passed across
      // the wrap, while the layer stores the wrapped one.
      write_pose(layer, from, to);
      return;
    }
    write_pose(layer, from, now);
    // A delta of 0 never ends a clip, so a paused layer resting on its last frame stays there. It
    // also means that neither speed is 0 when the division below is reached.
    const bool ended = (delta > 0.0f && to >= clip->duration) || (delta < 0.0f && to <= 0.0f);
    if (!ended || st.on_end < 0 || ends == kMaxEndsPerEvaluation || !running()) return;
    // The next state starts at once and runs for the time the old one had left.
    const float seconds_left = std::fabs(to - now) / std::fabs(speed_ * st.speed);
    enter(layer, st.on_end, start_time(layer, st.on_end));
    // The next round writes this state's pose already. Left fresh, it would spend the next
    // evaluation showing its start again.
    layers_[layer].fresh = false;
    delta = seconds_left * speed_ * state_of(layer).speed;
  }
}

void Animator::write_pose(size_t layer, float from, float to) {
  if (!layers_[layer].bound) bind(layer);
  const AnimationClip& clip = *state_of(layer).clip;
  const float at = clip.local_time(to);
  const std::vector<Binding>& bindings = layers_[layer].bindings;
  for (size_t i = 0; i < bindings.size(); ++i) {
    write(bindings[i], clip, from, to, at);
    // Leaves the remaining tracks unwritten once a handler has taken this animator out of play.
    if (!running()) return;
  }
}

void Animator::write(const Binding& b, const AnimationClip& clip, float from, float to, float at) {
  GameObject* o = b.object.get();
  if (!o) return;
  const AnimationTrack& t = *b.track;
  float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  if (t.values == TrackValues::Numbers) t.numbers_at(at, v);
  Transform& tr = o->transform();
  switch (t.property) {
    case TrackProperty::Position:
      tr.set_position(placed(tr.position(), t, v));
      break;
    case TrackProperty::LocalPosition:
      tr.set_local_position(placed(tr.local_position(), t, v));
      break;
    case TrackProperty::Rotation:
      tr.set_rotation(v[0]);
      break;
    case TrackProperty::LocalRotation:
      tr.set_local_rotation(v[0]);
      break;
    case TrackProperty::Scale:
      tr.set_local_scale(placed(tr.local_scale(), t, v));
      break;
    case TrackProperty::Active:
      o->set_active(clip.flag_over(t, from, to));
      break;
    case TrackProperty::SpritePicture:
      if (Sprite* s = b.sprite.get()) {
        const std::string& name = t.text_at(at);
        if (s->picture != name) s->picture = name;
      }
      break;
    case TrackProperty::SpriteColor:
      if (Sprite* s = b.sprite.get()) s->color = tinted(s->color, t, v);
      break;
    case TrackProperty::Field:
      // script_self is a bare pointer and may be used only while the reference beside it still
      // finds the script.
      if (b.script.get())
        t.field->set(b.script_self, t.values == TrackValues::Flags
                                        ? Value::of(clip.flag_over(t, from, to))
                                        : Value::of(v[0]));
      break;
  }
}

// ---- the scene key and the driver's properties --------------------------------------------
// They live beside the component so that they are linked in whenever it is.

namespace {

struct AnimatorSpec {
  std::string controller;
  float speed = 1.0f;
};

// The constant exists for its initialiser, which registers the loader before any scene is read.
// read produces the AnimatorSpec that build later casts back from void, so the two must agree on
// that type.
const bool kAnimatorLoader = register_component_loader({
    .key = "animator",
    .schema = nlohmann::json::parse(R"json({
      "type": "object",
      "additionalProperties": false,
      "required": ["controller"],
      "properties": {
        "controller": {
          "description": "a controller name (content/anim/NAME.controller.json)",
          "type": "string",
          "pattern": "^[^/\\\\]+$"
        },
        "speed": { "type": "number" }
      }
    })json"),
    .read =
        [](const nlohmann::json& j, const ComponentReadContext&) {
          auto form = std::make_shared<AnimatorSpec>();
          form->controller = j.at("controller").get<std::string>();
          form->speed = j.value("speed", 1.0f);
          return std::shared_ptr<const void>(form);
        },
    .build =
        [](const void* parsed, GameObject& o) {
          const auto& form = *static_cast<const AnimatorSpec*>(parsed);
          auto controller = AnimationSystem::of(o.scene().engine()).controller(form.controller);
          Animator& a = o.add<Animator>();
          // The name is passed as well, so that messages can still say which controller was wanted
          // when the pointer is null.
          a.set_controller(std::move(controller), form.controller);
          a.set_speed(form.speed);
        },
    .link = {},
});

const bool kAnimatorProperties = register_properties([](PropertyRegistry& r) {
  ComponentType& t = r.component_type<Animator>();
  // Reading reports the first layer only, while writing goes through play and may switch another
  // layer. A written state is read back only after the next evaluation.
  t.add<Animator>(
      "state", [](const Animator& a) { return Value::of(a.current_state_name(0)); },
      [](Animator& a, const Value& v) { a.play(property_string(v, "Animator.state")); });
  t.add<Animator>(
      "speed", [](const Animator& a) { return Value::of(a.speed()); },
      [](Animator& a, const Value& v) { a.set_speed(property_number(v, "Animator.speed")); });
  t.states = [](const Component& c) { return static_cast<const Animator&>(c).current_states(); };
});

}  // namespace

}  // namespace hw
