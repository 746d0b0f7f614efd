// The scales puzzle of scene 9 (on the scene object "Gol_5_l2_3"). Four shelves hold 32
// containers, 8 a shelf; on every shelf one container, drawn anew at each scene start, is
// heavier (3) than the others (2). One shelf at a time is open; containers of the open
// shelf (and those on the pans) are dragged between 40 slots, `Tochka_vesy`:
//   0..3 left pan, 4..7 right pan     draw order -60 - slot        (-60..-67)
//   8..15 shelf 0, 16..23 shelf 1     slot - 60, slot - 68         (-52..-45)
//   24..31 shelf 2, 32..39 shelf 3    slot - 86, slot - 94         (-62..-55)
// Container k (0..31) is made on its home slot k + 8, as that slot's child; a dragged one
// is drawn at -30. The weighing button compares the pans' sums and tips the pans, for one
// of 8 charges; a ninth weighing sends the player back to scene 8.
//
// Locks: `Blokirovka` refuses weighing, dragging and the shelves. It is set by the scene's
// initialiser until the crane has brought the missing container 23, by every weighing
// (2 s), every snap into a slot (0.5 s), every shelf move once the container is there
// (1.2 s), and for good when the charges run out.
//
// Shelf handles are named "Polka_0".."Polka_3" (the shelf's digit is the seventh
// character); the scene's animation player holds one layer per shelf with the states
// "Gol_5_l2_3_Polka_k" (opens) and "Gol_5_l2_3_Polka_k_minus" (closes).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/object_template.h"
#include "engine/core/routine.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"

class Gol_5_l2_3 : public hw::Script {
 public:
  static constexpr int32_t kPustoi_slot = 1000;  // Konteinery_na_vesah: nothing on the slot
  static constexpr size_t kSlotov_na_vesah = 8;
  static constexpr size_t kSlotov = 40;
  static constexpr size_t kKonteinerov = 32;
  static constexpr size_t kPolok = 4;
  static constexpr size_t kVPolke = 8;

  hw::Ref<hw::Animator> anim;
  std::vector<bool> Polka_otkryta;
  std::vector<hw::Ref<hw::GameObject>> Tochka_vesy;
  std::vector<int32_t> Konteinery_na_vesah;
  bool knopka_vesy_nazhata = false;
  std::vector<hw::Ref<hw::GameObject>> Konteiner;
  hw::TemplateRef Element_Konteiner;
  std::vector<hw::Ref<hw::GameObject>> Konteiner_podsvetka;
  bool Blokirovka = false;
  bool Blokirovka_begin_drag = false;
  int32_t Konteiner_nach_pos_nomer = 0;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2;
  hw::SoundRef Zvuk_3;
  hw::SoundRef Zvuk_4;
  std::vector<int32_t> Nomer_true_konteiner;
  int32_t Lev_chasha_summa = 0;
  int32_t Pra_chasha_summa = 0;
  float speed = 0.0f;
  hw::Ref<hw::GameObject> Tochka_verh;
  hw::Ref<hw::GameObject> Tochka_null;
  hw::Ref<hw::GameObject> Tochka_niz;
  hw::Ref<hw::GameObject> Chasha_lev;
  hw::Ref<hw::GameObject> Chasha_pra;
  hw::Ref<hw::Sprite> Sr_vesy_on;
  hw::Ref<hw::Sprite> Sr_vesy_off;
  hw::Ref<hw::Sprite> Sr_zaryd_off;
  std::vector<hw::Ref<hw::GameObject>> Lampa_zaryd;
  int32_t Zaryd = 0;

  void on_start() override;

  void Knopka_vesy(hw::GameObject* button);
  void Polka_otktytie(hw::GameObject* handle);
  void Konteiner_drag(hw::GameObject* container);
  void Konteiner_begin_drag(hw::GameObject* container);
  void Konteiner_end_grag(hw::GameObject* container);
  void Konteiner_point_down();
  void Vyhod_na_level_2_2();
  void Blokirovka_time(float t);
  void Zaderzhka_Blokirovka_false();
  bool Proverka_dostupa_konteinera() const;
  void Ishodnoe_polozhenie_konteiner();
  void Vyravnivanie_po_orderu();
  void Kakie_konteinery_na_vesah();
  hw::Routine Knopka_vesy_up(hw::Ref<hw::GameObject> button);
  hw::Routine Otobrazhenie_urovny(hw::Ref<hw::GameObject> pan, hw::Ref<hw::GameObject> level);

  // The draw order of a container lying on slot s (the table above).
  static int32_t Order_slota(size_t s);
  // Whether container k is the heavy one of its shelf.
  bool Tyazhelyi(size_t k) const;
  // The index of a container in `Konteiner`, or -1.
  int32_t Nomer(const hw::GameObject* container) const;

 private:
  hw::GameObject* Slot(size_t s) const;
  bool Ryadom(const hw::GameObject* a, const hw::GameObject* b, float d) const;
  void Na_slot(hw::GameObject* container, size_t s);
  void Zapisannye_na_slotah();
  void Chasha_k(hw::GameObject* pan, hw::GameObject* level);
};
