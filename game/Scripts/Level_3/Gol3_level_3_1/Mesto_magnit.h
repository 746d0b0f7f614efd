// The four lamp sockets beside the bed panel ("Mesto_0" to "Mesto_3" = sockets 1 to 4)
// and their group. A lamp in socket N powers toggle button N of the bed panel.
//
// Mesto_magnit, on each socket: an inventory lamp dragged onto a free socket while the
// inventory strip stands at least as high as `tochka_predoh_invent` is used there: the
// item leaves the inventory, the installed lamp ("L0" or "L1") shows on the socket, its
// socket number goes into L3_L_0_mesto_ustanovki / L3_L_1_mesto_ustanovki, the bag closes
// and the bed panel refreshes its power lamps.
//
// Gol_L3_1_5, on the group: rebuilds the sockets from the record when the scene starts
// (loose lamps already taken hidden, installed lamps on their sockets), and lets the player
// standing within 3.7 of `tochka_predoh_invent` drag an installed lamp to another free
// socket less than 2 away and nearer than its own; let go anywhere else, it goes back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/script.h"
#include "game/Scripts/AgentScript.h"
#include "game/Scripts/Inventar.h"
#include "game/Scripts/Level_1/Molnia_begunok.h"
#include "game/Scripts/Obshchie_polya.h"

class Gol_level_3_1_4;

// What a socket and the group share: the inventory and its zipper, the height mark, the
// two installed lamps, the bed panel, the click.
class Mesta_lamp : public hw::Script {
 public:
  hw::Ref<Inventar> inventar_;
  hw::Ref<Molnia_begunok> molnia_Begunok;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::Ref<hw::GameObject> tochka_predoh_invent;
  hw::Ref<hw::GameObject> l0;
  hw::Ref<hw::GameObject> l1;
  hw::Ref<Gol_level_3_1_4> gol_Level_3_1_4;

 protected:
  // At start: the inventory, its zipper and the bed panel.
  void najti();
};

class Mesto_magnit : public Mesta_lamp {
 public:
  static constexpr float kZanyato = 0.1f;  // an installed lamp stands on this socket

  void on_start() override;
  void on_contact_enter(hw::GameObject& other) override;

  // Records the socket of the dropped item ("iLampa_0(Clone)" or "iLampa_1(Clone)").
  void Sohranenie_lampy(const std::string& imya);

  // The socket number (1 to 4) of a socket object's name, 0 for any other name.
  static int32_t nomer_mesta(const std::string& imya);

 private:
  void ustanovit(hw::GameObject* lampa, const std::string& kopiya);
};

class Gol_L3_1_5 : public Mesta_lamp {
 public:
  static constexpr float kRuka = 3.7f;  // how near the player must stand to move lamps
  static constexpr float kNa_meste = 0.05f;
  static constexpr float kPritagivanie = 2.0f;

  hw::Ref<hw::GameObject> lampa_0;
  hw::Ref<hw::GameObject> lampa_1;
  hw::Ref<hw::GameObject> l0_light_2D;
  hw::Ref<hw::GameObject> l1_light_2D;
  std::vector<hw::Ref<hw::GameObject>> mesta_ustanovki;
  hw::Ref<AgentScript> AgScr;
  hw::Ref<hw::GameObject> start_pos;

  void on_start() override;

  void L0_L1_Point_Down(hw::GameObject* obj);
  void L0_L1_Drag(hw::GameObject* obj);
  void L0_L1_End_Drag(hw::GameObject* obj);
  void L0_L1_Point_Up(hw::GameObject* obj);

 private:
  bool ryadom() const;
  // The record field of an installed lamp, or null for another object.
  int32_t* flag_of(const hw::GameObject* obj) const;
  hw::GameObject* svet_of(const hw::GameObject* obj) const;
  void postavit(hw::GameObject* lampa, int32_t mesto) const;
  void obnovit_panel();
  // Lets the player go again if holding the lamp froze him.
  void otpustit();

  bool zamorozil_ = false;  // the held lamp froze the player
};

// The base's fields, for each script's registration.
// clang-format off
#define MESTA_LAMP_POLYA                                                                      \
  HW_BASE_FIELD(inventar_) HW_BASE_FIELD(molnia_Begunok) HW_BASE_FIELD(myFx)                  \
  HW_BASE_FIELD(Zvuk) HW_BASE_FIELD(tochka_predoh_invent) HW_BASE_FIELD(l0) HW_BASE_FIELD(l1) \
  HW_BASE_FIELD(gol_Level_3_1_4)
// clang-format on
