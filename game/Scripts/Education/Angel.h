// The angel of the tutorial, caught in a web until the lever socket frees it (`etap` 1).
// It then descends through Tochka_1 to Tochka_4 and stands waiting for its glasses and its
// wing (`etap` 7): a tap within 2.8 makes it ask for whichever is still missing (glasses
// first), and an item dragged onto it is taken (tag "Predmet_3" the glasses, "Predmet_2"
// the wing). 2 s after the second item it flies a loop through `tochka_poleta`, fetches
// the player and carries him out through `Tochka_exit` into level 1.
//
// Stages of the frame handler: 0 caught, 1 released, 2-5 the descent, 6 landed, 7 waiting,
// 8 the loop, 9 the guitar, 10 flying to the player, 11 carrying him out. A stage reached
// on arrival runs in the same frame.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

class Angel : public hw::Script {
 public:
  static constexpr float kOwnReach = 2.8f;
  static constexpr float kArrived = 0.2f;
  static constexpr int32_t kLoopPoints = 5;

  int32_t etap = 0;
  float speed = 0.0f;
  float speed_2 = 0.0f;
  float speed_3 = 0.0f;
  hw::Ref<hw::GameObject> Tochka_1;
  hw::Ref<hw::GameObject> Tochka_2;
  hw::Ref<hw::GameObject> Tochka_3;
  hw::Ref<hw::GameObject> Tochka_4;
  std::vector<hw::Ref<hw::GameObject>> tochka_poleta;  // the loop's points
  hw::Ref<hw::GameObject> Tochka_exit;
  hw::Ref<hw::Animator> animator;
  hw::Ref<hw::GameObject> inventar;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;    // item accepted
  hw::SoundRef Zvuk_2;  // asks
  hw::Ref<hw::GameObject> krylo;
  hw::Ref<hw::GameObject> ochki;
  hw::Ref<hw::GameObject> dialog;  // the speech bubble
  hw::Ref<hw::GameObject> dialog_ochki;
  hw::Ref<hw::GameObject> dialog_krylo;
  hw::Ref<hw::Transform> player;  // where the player stands
  hw::Ref<hw::GameObject> Player;
  bool block = false;  // a request is shown
  bool block_2 = false;
  bool krylo_OK = false;
  bool ochki_OK = false;
  hw::Ref<AgentScript> AgScr;
  float transX = 0.0f;
  int32_t i = 0;  // the next loop point
  hw::Ref<hw::GameObject> golova;
  hw::Ref<hw::GameObject> zvuk_gitara;

  void on_start() override;
  void on_frame() override;
  void on_press() override;
  void on_contact_enter(hw::GameObject& other) override;

  void etap_8();
  void Dialog_vykl();
  void AgScr_stop_player();

 private:
  // One move-towards step at `v`, z 0; true on arrival (within 0.2).
  bool fly_to(const hw::Vec3& target, float v);
  void turn_head();
  void take(hw::GameObject& item, const char* copy_name, const char* state, bool& flag);
};
