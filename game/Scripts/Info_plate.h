// The steps every information plate shares: a small plate in a scene opens its big plate
// (a copy of a template under a point) when tapped from close by, and a tap on the big
// plate closes it again 0.2 s later ("Destroy_game_obj") and gives the player back.
// What a plate locks (taps only, or taps and movement) and where the reach is measured
// from differ by plate and are passed in.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/object_template.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"

namespace info_plate {

constexpr float kZakrytie = 0.2f;

struct Otkrytie {
  const hw::TemplateRef& big;
  hw::GameObject* tochka = nullptr;
  hw::AudioSource* myFx = nullptr;
  const hw::SoundRef& Zvuk;
  hw::GameObject* player = nullptr;  // where the reach is measured to
  bool zamorozit = true;             // freeze the player as well as swallow taps
};

// The small plate's tap: true when the big plate opened. Refused while the player is
// frozen or not within reach.
bool otkryt(hw::Script& plate, AgentScript* AgScr, const Otkrytie& o);

// "Destroy_game_obj": the locks the small plate set go again, and the big plate goes.
void otpustit(hw::Script& big, AgentScript* AgScr, bool zamorozit);

// The big plates, one behaviour under the name of each: a tap plays the plate's sound and
// 0.2 s later ("Destroy_game_obj") gives the player back and removes the plate. Level 1's
// plate only swallowed taps; every other one froze the player as well.
enum class Bolshaya { Info_1, Info_2, Info_3, Help_gol_L3, Help_vesy, Podskazka_4_1_0 };

template <Bolshaya K>
class Info_big : public hw::Script {
 public:
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<AgentScript> AgScr;

  void on_start() override {
    if (!AgScr) AgScr = find_AgentScript(engine());
  }
  void on_press() override {
    if (myFx) myFx->play_one_shot(Zvuk);
    invoke(&Info_big::Destroy_game_obj, kZakrytie);
  }
  void Destroy_game_obj() { otpustit(*this, AgScr.get(), K != Bolshaya::Info_1); }
};

}  // namespace info_plate

using Info_1_big = info_plate::Info_big<info_plate::Bolshaya::Info_1>;
using Info_2_big = info_plate::Info_big<info_plate::Bolshaya::Info_2>;
using Info_3_big = info_plate::Info_big<info_plate::Bolshaya::Info_3>;
using Help_gol_L3_big = info_plate::Info_big<info_plate::Bolshaya::Help_gol_L3>;
using Help_vesy_big = info_plate::Info_big<info_plate::Bolshaya::Help_vesy>;
using Podskazka_4_1_0 = info_plate::Info_big<info_plate::Bolshaya::Podskazka_4_1_0>;
