/*
 * Turns taps and scripted orders into walks of the navigation agent, and derives animation,
 * footstep sound and facing from how the object has moved. The late frame drives it all: a paused
 * game or Stop_player cuts it short, otherwise it handles footprints, facing, new targets, the
 * agent's destination and the standstill test. It stores the position in transX and transZ last,
 * because facing and standstill are judged against the position of the frame before. The free
 * functions at the end let other scripts test reach and set or query the two lock flags.
 */
#include "game/Scripts/AgentScript.h"

#include <cmath>

#include "engine/render/sprite.h"

namespace {

constexpr float kStopTestPause = 0.3f;
// Every walk starts with this nudge, so that its first frame never looks like a standstill.
constexpr float kNudge = 0.01f;

// Throws before the caller has changed anything, so a missing point leaves the current target and
// position as they were.
hw::GameObject& point(hw::GameObject* Tochka) {
  if (!Tochka) throw hw::MissingReferenceError("no scene point given");
  return *Tochka;
}

}  // namespace

void AgentScript::on_wake() {
  const hw::Vec3 p = transform().position();
  transX = p.x;
  transZ = p.y;
  // The path agent never turns or tilts its object, so there is nothing to switch off.
  agent = game_object().get_component<hw::NavAgent>();
  animator = game_object().get_component<hw::Animator>();
  Player_molitsy = false;
  Player_sidit = false;
  Player_sidit_2 = false;
  // The same component as `agent`: stopping goes through one field, destinations through the
  // other.
  navMeshAgent = game_object().get_component<hw::NavAgent>();
  hw::GameObject* menu = engine().find("Menu_start");
  // Without a "Menu_start" object this stays null and the pause test in the late frame is skipped.
  menu_Start = menu ? menu->get_component<Menu_start>() : nullptr;
  Blokirovka_inventar = false;
}

void AgentScript::on_late_frame() {
  if (menu_Start && menu_Start->GameIsPaused) return;

  if (Stop_player) {
    myFx->stop();
    // Only the first frozen frame passes this test; later ones find the agent stopped already. The
    // path is dropped, so the old walk does not resume on release.
    if (agent->enabled() && !agent->stopped()) {
      agent->set_stopped(true);
      isMoving = false;
      agent->reset_path();
    }
    if (Player_sidit) animator->play("Player_sidit");
    if (Player_sidit_2) animator->play("Player_sidit_2");
    if (Player_molitsy) animator->play("Player_help");
    if (!Player_sidit && !Player_sidit_2 && !Player_molitsy) animator->play("Player Idle");
    // Kept current during the freeze, so that a jump made meanwhile is not taken for a step when
    // the player is released.
    const hw::Vec3 p = transform().position();
    transX = p.x;
    transZ = p.y;
    return;
  }

  if (!ostavit_sled) {
    sled_postavlen = false;
  } else if (!sled_postavlen) {
    place_footprint();
  }

  // Undoes the stop set by the frozen branch above.
  if (agent->enabled() && agent->stopped()) agent->set_stopped(false);

  Flip_in_move();

  // While taps are locked a scripted walk waits too: immiLevKnopka stays set and starts the walk
  // in the first late frame that gets here unlocked.
  if (!Otkluchit_lev_kn) {
    if (immiLevKnopka) {
      SmescheniePlayer(kNudge);
      isMoving = true;
      animator->play("Player");
      myFx->play();
      immiLevKnopka = false;
    } else {
      const hw::InputState& input = engine().input();
      // LevKnopkaMouse latches the press, so one hold sets one target however long it lasts.
      if (input.held && !LevKnopkaMouse) {
        SmescheniePlayer(kNudge);
        SetTargetPosition();
        LevKnopkaMouse = true;
      }
      if (input.released) LevKnopkaMouse = false;
    }
  }

  if (isMoving) Move();

  isMoving_proverka();

  const hw::Vec3 p = transform().position();
  transX = p.x;
  transZ = p.y;
}

// One footprint per rising edge of ostavit_sled, feet alternating from the right.
void AgentScript::place_footprint() {
  hw::GameObject& where = sled_lev_pra ? *sled_1 : *sled_0;
  hw::GameObject* sled = engine().instantiate_under(sled_lev_pra ? Sled_lev : Sled_pra, where);
  hw::Sprite* sled_sprite = sled->get_component<hw::Sprite>();
  const hw::Sprite* player_sprite = game_object().get_component<hw::Sprite>();
  // One below the player's order, so the print is drawn behind him: 5 gives 4.
  if (sled_sprite && player_sprite) sled_sprite->order = player_sprite->order - 1;
  // Detached, it stays where it was put instead of following the player.
  sled->set_parent(nullptr, true);
  sled_lev_pra = !sled_lev_pra;
  sled_postavlen = true;
}

void AgentScript::SetTargetPosition() {
  const hw::Vec3 world = engine().screen_to_world(engine().input().pointer);
  // Keeps the player's own z, as a tap only chooses x and y.
  targetPosition = hw::Vec3(world.x, world.y, transform().position().z);
  isMoving = true;
  animator->play("Player");
  myFx->play();
}

void AgentScript::Move() {
  if (navMeshAgent->enabled()) navMeshAgent->set_destination(targetPosition);
}

// Positive x scale faces right. With transX 2.0 and x now 2.1, a scale of -1 becomes 1; an
// unchanged x, as in a purely vertical walk, keeps the facing.
void AgentScript::Flip_in_move() {
  hw::Transform& t = transform();
  const float x = t.position().x;
  hw::Vec3 s = t.local_scale();
  if (x > transX && s.x < 0.0f) {
    s.x = -s.x;
    t.set_local_scale(s);
  } else if (x < transX && s.x > 0.0f) {
    s.x = -s.x;
    t.set_local_scale(s);
  }
}

void AgentScript::SmescheniePlayer(float smeschenie) {
  hw::Vec3 p = transform().position();
  p.x += smeschenie;
  p.y += smeschenie;
  transform().set_position(p);
}

// Only records the order; on_late_frame starts the walk once neither lock holds it back.
void AgentScript::Dvizh_k_tochke(hw::GameObject* Tochka) {
  targetPosition = point(Tochka).transform().position();
  immiLevKnopka = true;
}

// Jumps there at once, z included, and leaves targetPosition and isMoving untouched.
void AgentScript::Player_v_tochku(hw::GameObject* Tochka) {
  transform().set_position(point(Tochka).transform().position());
}

void AgentScript::isMoving_proverka() {
  if (block) return;
  const hw::Vec3 p = transform().position();
  // Compares exactly with the position stored by the previous late frame, so any movement at all
  // counts as walking.
  if (p.x == transX && p.y == transZ) {
    isMoving = false;
    animator->play("Player Idle");
    myFx->stop();
    // A scripted walk still waiting for the locks to clear keeps its destination.
    if (!immiLevKnopka) targetPosition = p;
  }
  // Holds off the next test for 0.3 seconds whatever this one found, so the idle state can follow
  // the real stop by about that long.
  block = true;
  invoke(&AgentScript::Zaderzhka, kStopTestPause);
}

void AgentScript::Zaderzhka() { block = false; }

// Faces the player towards world x = 0: at x = 3 a scale of 1 becomes -1, at x = -3 a scale of -1
// becomes 1. Exactly 0 counts as the right half.
void AgentScript::Povorot_k_centru() {
  hw::Transform& t = transform();
  const float x = t.position().x;
  hw::Vec3 s = t.local_scale();
  if ((x >= 0.0f && s.x > 0.0f) || (x < 0.0f && s.x < 0.0f)) {
    s.x = -s.x;
    t.set_local_scale(s);
  }
}

void AgentScript::Stop_player_true_false_time(float time) {
  Stop_player = true;
  invoke(&AgentScript::Stop_payer_false, time);
}

// Clears the flag whoever raised it; only the lock_player and release_player pair with `saved`
// respects an earlier lock.
void AgentScript::Stop_payer_false() { Stop_player = false; }

void AgentScript::Otkluchit_lev_kn_true_false_time(float time) {
  Otkluchit_lev_kn = true;
  invoke(&AgentScript::Otkluchit_lev_kn_false, time);
}

void AgentScript::Otkluchit_lev_kn_false() { Otkluchit_lev_kn = false; }

void AgentScript::Idle_animacia() { animator->play("Player Idle"); }

void AgentScript::Nevidimka(float time) {
  // Switches off the body alone, so the player object and this script keep running and can bring
  // it back.
  Telo->set_active(false);
  invoke(&AgentScript::Nevidimka_off, time);
}

void AgentScript::Nevidimka_off() { Telo->set_active(true); }

void AgentScript::Order(int32_t ord) { Order_vse(game_object(), ord); }

// Flattens the object: sprites at 1 and 3 both end at the given order. Order_plus keeps their
// spacing, so adding 40 gives 41 and 43, and adding -40 restores them.
void Order_vse(hw::GameObject& object, int32_t order) {
  for (hw::Sprite* s : object.get_components_in_children<hw::Sprite>()) s->order = order;
}

void Order_plus(hw::GameObject& object, int32_t plus) {
  for (hw::Sprite* s : object.get_components_in_children<hw::Sprite>()) s->order += plus;
}

AgentScript* find_AgentScript(hw::Engine& engine) {
  return engine.find_component<AgentScript>("Player");
}

bool player_within(const hw::GameObject& object, const hw::GameObject& player, float radius) {
  // Strictly less: a player exactly `radius` away is out of reach.
  return hw::distance_xy(object.transform().position(), player.transform().position()) < radius;
}

namespace {
// Lock values are bits: Both is 3, so it contains Taps (3 & 1 = 1), while Taps does not contain
// Moves (1 & 2 = 0).
bool has(Lock which, Lock one) {
  return (static_cast<uint8_t>(which) & static_cast<uint8_t>(one)) != 0;
}
}  // namespace

// A lock not named in `which` keeps its state.
void set_locks(AgentScript& AgScr, Lock which, bool on) {
  if (has(which, Lock::Taps)) AgScr.Otkluchit_lev_kn = on;
  if (has(which, Lock::Moves)) AgScr.Stop_player = on;
}

bool player_locked(const AgentScript& AgScr, Lock which) {
  return (has(which, Lock::Taps) && AgScr.Otkluchit_lev_kn) ||
         (has(which, Lock::Moves) && AgScr.Stop_player);
}

void refuse_tap(AgentScript& AgScr) {
  if (AgScr.otkazFx) AgScr.otkazFx->play_one_shot(AgScr.Zvuk_otkaz);
}

// Plays the refusal sound when it fails, so use player_locked for a silent query.
bool player_free(AgentScript& AgScr, Lock which) {
  if (!player_locked(AgScr, which)) return true;
  refuse_tap(AgScr);
  return false;
}

bool player_reaches(AgentScript& AgScr, const hw::GameObject& object, float radius) {
  return player_near(AgScr, player_within(object, AgScr.game_object(), radius));
}

bool player_near(AgentScript& AgScr, bool near) {
  if (near) return true;
  // A free player walks to where he was tapped; a held one cannot, so that is a refusal.
  if (player_locked(AgScr)) refuse_tap(AgScr);
  return false;
}

void lock_player(AgentScript& AgScr, Lock which, bool& saved) {
  // Must be read before locking, or it would always be true. One bool cannot tell two locks apart:
  // with Both and only Taps on, `saved` is true and the release would clear neither.
  saved = player_locked(AgScr, which);
  lock_player(AgScr, which);
}

void release_player(AgentScript& AgScr, Lock which, bool saved) {
  if (!saved) release_player(AgScr, which);
}

// clang-format off
HW_SCRIPT(AgentScript,
    HW_FIELD(agent) HW_FIELD(targetPosition) HW_FIELD(isMoving) HW_FIELD(animator)
    HW_FIELD(Stop_player) HW_FIELD(Otkluchit_lev_kn) HW_FIELD(transX) HW_FIELD(transZ)
    HW_FIELD(LevKnopkaMouse) HW_FIELD(immiLevKnopka) HW_FIELD(Blokirovka_inventar)
    HW_FIELD(player_trans) HW_FIELD(ostavit_sled) HW_FIELD(sled_lev_pra) HW_FIELD(sled_postavlen)
    HW_FIELD(Sled_pra) HW_FIELD(Sled_lev) HW_FIELD(sled_0) HW_FIELD(sled_1) HW_FIELD(myFx)
    HW_FIELD(Zvuk_0) HW_FIELD(Zvuk_1) HW_FIELD(block) HW_FIELD(Player_molitsy)
    HW_FIELD(Player_sidit) HW_FIELD(Player_sidit_2) HW_FIELD(Telo) HW_FIELD(navMeshAgent)
    HW_FIELD(menu_Start) HW_FIELD(otkazFx) HW_FIELD(Zvuk_otkaz)
    HW_METHOD(SetTargetPosition) HW_METHOD(Move) HW_METHOD(Flip_in_move)
    HW_METHOD(SmescheniePlayer) HW_METHOD(Dvizh_k_tochke) HW_METHOD(Player_v_tochku)
    HW_METHOD(isMoving_proverka) HW_METHOD(Zaderzhka) HW_METHOD(Povorot_k_centru)
    HW_METHOD(Stop_player_true_false_time) HW_METHOD(Stop_payer_false)
    HW_METHOD(Otkluchit_lev_kn_true_false_time) HW_METHOD(Otkluchit_lev_kn_false)
    HW_METHOD(Idle_animacia) HW_METHOD(Nevidimka) HW_METHOD(Nevidimka_off) HW_METHOD(Order))
// clang-format on
