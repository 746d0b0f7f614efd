// The player controller on "Player" (tag "Player"): turns taps on open ground into walks
// along the scene's navigation mesh, keeps the walk and idle animations and the footstep
// loop in step with the movement, turns the player to face the way he walks, leaves
// alternating footprints, and owns the two locks through which every interactive script
// freezes the player (`Stop_player`) or swallows a tap (`Otkluchit_lev_kn`). What a tap on
// an object means is decided by the object itself.
//
// The player object carries, besides this script, a path agent, an animation player with
// the states "Player" (walk), "Player Idle", "Player_sidit", "Player_sidit_2" and
// "Player_help", a sound source for the footstep loop and the body "Telo".
//
// Below the class: the conventions every interactive script follows with the controller
// (finding it, the reach test, the tap-lock handshake).
#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/nav/nav_agent.h"
#include "game/Scripts/Menu/Menu_start.h"

class AgentScript : public hw::Script {
 public:
  hw::Ref<hw::NavAgent> agent;
  hw::Vec3 targetPosition;
  bool isMoving = false;
  hw::Ref<hw::Animator> animator;
  bool Stop_player = false;
  bool Otkluchit_lev_kn = false;
  float transX = 0.0f;
  float transZ = 0.0f;  // holds y: the name is the game's
  bool LevKnopkaMouse = false;
  bool immiLevKnopka = false;
  bool Blokirovka_inventar = false;
  hw::Vec3 player_trans;
  bool ostavit_sled = false;  // raised by the walk animation when a footprint is due
  bool sled_lev_pra = false;  // the next foot: false right, true left
  bool sled_postavlen = false;
  hw::TemplateRef Sled_pra;
  hw::TemplateRef Sled_lev;
  hw::Ref<hw::GameObject> sled_0;
  hw::Ref<hw::GameObject> sled_1;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk_0;
  hw::SoundRef Zvuk_1;
  bool block = false;
  bool Player_molitsy = false;
  bool Player_sidit = false;
  bool Player_sidit_2 = false;
  hw::Ref<hw::GameObject> Telo;
  hw::Ref<hw::NavAgent> navMeshAgent;
  hw::Ref<Menu_start> menu_Start;
  // The refused tap's sound, on a source of its own: the footstep source is stopped every
  // frame while the player is frozen, which would cut it off.
  hw::Ref<hw::AudioSource> otkazFx;
  hw::SoundRef Zvuk_otkaz;

  void on_wake() override;
  void on_late_frame() override;

  void SetTargetPosition();
  void Move();
  void Flip_in_move();
  void SmescheniePlayer(float smeschenie);
  void Dvizh_k_tochke(hw::GameObject* Tochka);
  void Player_v_tochku(hw::GameObject* Tochka);
  void isMoving_proverka();
  void Zaderzhka();
  void Povorot_k_centru();
  void Stop_player_true_false_time(float time);
  void Stop_payer_false();
  void Otkluchit_lev_kn_true_false_time(float time);
  void Otkluchit_lev_kn_false();
  void Idle_animacia();
  void Nevidimka(float time);
  void Nevidimka_off();
  void Order(int32_t ord);

 private:
  void place_footprint();
};

// ---- Conventions of interactive scripts ------------------------------------------------

// The controller on the scene object "Player", or null when the scene has none.
AgentScript* find_AgentScript(hw::Engine& engine);

// The reach test: the object and the player closer than `radius` in x and y (z ignored).
// Most objects answer within arm's length, kReach; a script whose object is reached from
// nearer or farther names its own radius kOwnReach and passes it.
constexpr float kReach = 1.9f;
bool player_within(const hw::GameObject& object, const hw::GameObject& player,
                   float radius = kReach);

// The player's two locks: `Stop_player` freezes him (he neither walks nor answers an object
// that wants him free), `Otkluchit_lev_kn` swallows taps. Scripts set and clear them only
// through these calls.
enum class Lock : uint8_t { Taps = 1, Moves = 2, Both = Taps | Moves };

void set_locks(AgentScript& AgScr, Lock which, bool on);
inline void lock_player(AgentScript& AgScr, Lock which = Lock::Both) {
  set_locks(AgScr, which, true);
}
inline void release_player(AgentScript& AgScr, Lock which = Lock::Both) {
  set_locks(AgScr, which, false);
}
// Whether any of the locks in `which` is on.
bool player_locked(const AgentScript& AgScr, Lock which = Lock::Both);

// The keeping kind, for one lock: `saved` remembers whether the lock was on already, and
// the release clears it only if it was not, so a lock someone else had set stays.
void lock_player(AgentScript& AgScr, Lock which, bool& saved);
void release_player(AgentScript& AgScr, Lock which, bool saved);

// Refusals. A press handler that turns a tap down because the player is busy or out of
// reach says so with a small sound (no text), so that the tap is not silent; nothing else
// changes. The first tap on a far object is no refusal: it sends a free player walking
// there (the controller does that), and the next tap acts. The gates, in the handler's
// order of tests:
//   if (!player_free(*AgScr, Lock::Moves)) return;                      busy
//   if (!player_reaches(*AgScr, game_object(), kOwnReach)) return;      too far
//   if (!player_may_use(*AgScr, game_object(), Lock::Both, kOwnReach)) return;   both
// player_free: true when none of the locks in `which` is on, else the refusal.
// player_reaches: true when the player is within `radius` of `object`; else the refusal,
// unless that tap is the one that walks him there (neither lock on).
bool player_free(AgentScript& AgScr, Lock which = Lock::Both);
bool player_reaches(AgentScript& AgScr, const hw::GameObject& object, float radius = kReach);
// The same for an object whose own trigger tells whether the player is near (`near`).
bool player_near(AgentScript& AgScr, bool near);
inline bool player_may_use(AgentScript& AgScr, const hw::GameObject& object,
                           Lock which = Lock::Both, float radius = kReach) {
  return player_free(AgScr, which) && player_reaches(AgScr, object, radius);
}
// The refusal alone (the player's refusal source plays "Otkaz_tap"), for a handler whose
// own test failed for one of those reasons.
void refuse_tap(AgentScript& AgScr);

// The tap-lock handshake, so that the tap that used an object does not also send the
// player walking (press handlers run before the controller's late frame):
//   lock_taps(*AgScr, AgScr_Otkluchit_lev_kn);                 in the press handler,
//   invoke(&Script::AgScr_Otkluchit_lev_kn_false, 0.2f);        then, 0.2 s later,
//   unlock_taps(*AgScr, AgScr_Otkluchit_lev_kn);                which keeps a lock that
//                                                               someone else had set.
inline void lock_taps(AgentScript& AgScr, bool& saved) { lock_player(AgScr, Lock::Taps, saved); }
inline void unlock_taps(AgentScript& AgScr, bool saved) {
  release_player(AgScr, Lock::Taps, saved);
}

// The draw-order convention: every sprite of `object` and of all its descendants gets
// `order` (the player behind a wall at -40, a fence in front of him, a rider at -9).
void Order_vse(hw::GameObject& object, int32_t order);
// The relative kind: adds `plus` to each of those sprites' own draw order (the driver walking
// out in front of the belt, +100; the player riding in the car, +40).
void Order_plus(hw::GameObject& object, int32_t plus);
