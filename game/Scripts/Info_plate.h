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

constexpr float kReach = 1.9f;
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

// The big plate's tap: its sound, then "Destroy_game_obj" after 0.2 s.
template <class Big>
void zakryt_pozzhe(Big& big) {
  if (big.myFx) big.myFx->play_one_shot(big.Zvuk);
  big.invoke(&Big::Destroy_game_obj, kZakrytie);
}

// "Destroy_game_obj": the locks the small plate set go again, and the big plate goes.
void otpustit(hw::Script& big, AgentScript* AgScr, bool zamorozit);

}  // namespace info_plate
