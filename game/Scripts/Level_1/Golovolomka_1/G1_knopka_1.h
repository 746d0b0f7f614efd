// A digit key of the intercom's keypad (one per digit, `cifra_na_knopke`). A press writes
// its digit at the keypad's cursor, moves the cursor on (2 wraps to 0) and dips the key's
// label; the key ignores presses until its animation has brought it back up
// (`otzhat_knopku`, written by the "Knopka_1" clip). On that release the label returns and
// the keypad's code is checked, so the door opens on the release of the last digit.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "game/Scripts/Level_1/Golovolomka_1/Golovolomka_1_big.h"
#include "game/Scripts/Obshchie_polya.h"

// What the keypad's keys share: the key's animation player and label, the display and
// the close-up, the key-down guard and the click.
class Knopka_domofona : public hw::Script {
 public:
  hw::Ref<hw::Animator> animator;
  hw::Ref<Golovolomka_1_big> gl_1_big;
  std::vector<hw::Ref<hw::GameObject>> razr;
  std::vector<hw::Ref<hw::Sprite>> cifra;
  hw::Ref<hw::GameObject> cifra_perem;  // the key's label
  bool zapret_naz_mouse = false;        // the key is down
  float transX = 0.0f;                  // the label's rest position
  float transY = 0.0f;
  float transZ = 0.0f;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;

 protected:
  // At start: the key's animation player, the close-up, the label's rest position.
  void nachalo();
};

class G1_knopka_1 : public Knopka_domofona {
 public:
  int32_t cifra_na_knopke = 0;
  bool otzhat_knopku = false;  // the key has sprung back

  void on_start() override;
  void on_frame() override;
  void on_press() override;

  void Indikator();
};

// The base's fields, for each key's registration.
// clang-format off
#define KNOPKA_DOMOFONA_POLYA                                                              \
  HW_BASE_FIELD(animator) HW_BASE_FIELD(gl_1_big) HW_BASE_FIELD(razr) HW_BASE_FIELD(cifra) \
  HW_BASE_FIELD(cifra_perem) HW_BASE_FIELD(zapret_naz_mouse) HW_BASE_FIELD(transX)         \
  HW_BASE_FIELD(transY) HW_BASE_FIELD(transZ) HW_BASE_FIELD(myFx) HW_BASE_FIELD(Zvuk)
// clang-format on

// The keypad's close-up under "GL_1_big", or null.
Golovolomka_1_big* find_Golovolomka_1_big(hw::Engine& engine);
// The label's local position now, into x, y, z; and back from them.
void zapomnit_polozhenie(const hw::GameObject& label, float& x, float& y, float& z);
void vernut_polozhenie(hw::GameObject& label, float x, float y, float z);
