/*
 * Takes a digit key from press to release and holds the label helpers and start-up that the cancel
 * key shares. A press writes its digit into the keypad's razryd at once, while the code check
 * waits until on_frame sees otzhat_knopku. zapret_naz_mouse covers that interval, so a key held
 * down cannot enter its digit twice.
 */
#include "game/Scripts/Level_1/Golovolomka_1/G1_knopka_1.h"

#include "engine/core/engine.h"

Golovolomka_1_big* find_Golovolomka_1_big(hw::Engine& engine) {
  return engine.find_component<Golovolomka_1_big>("GL_1_big");
}

void zapomnit_polozhenie(const hw::GameObject& label, float& x, float& y, float& z) {
  const hw::Vec3 p = label.transform().local_position();
  x = p.x;
  y = p.y;
  z = p.z;
}

void vernut_polozhenie(hw::GameObject& label, float x, float y, float z) {
  label.transform().set_local_position(hw::Vec3(x, y, z));
}

void Knopka_domofona::nachalo() {
  animator = game_object().get_component<hw::Animator>();
  gl_1_big = find_Golovolomka_1_big(engine());
  zapomnit_polozhenie(*cifra_perem, transX, transY, transZ);
}

void G1_knopka_1::on_start() { nachalo(); }

void G1_knopka_1::on_press() {
  if (zapret_naz_mouse) return;
  myFx->play_one_shot(Zvuk);
  animator->play("Knopka_1");
  Indikator();
  // The dip is measured from the stored rest position, not the current one, so repeated presses
  // cannot make the label drift.
  vernut_polozhenie(*cifra_perem, transX + 0.05f, transY + 0.03f, transZ);
  zapret_naz_mouse = true;
}

void G1_knopka_1::Indikator() {
  Golovolomka_1_big& big = *gl_1_big;
  const int32_t k = big.kursor_G1;
  pokazat_cifru(engine(), razr, cifra, k, cifra_na_knopke);
  if (big.razryd.size() < Golovolomka_1_big::kPositions)
    big.razryd.resize(Golovolomka_1_big::kPositions, 0);
  big.razryd[static_cast<size_t>(k)] = cifra_na_knopke;
  // After position 2 the cursor returns to 0, so a fourth digit overwrites the first.
  big.kursor_G1 = k >= Golovolomka_1_big::kPositions - 1 ? 0 : k + 1;
}

void G1_knopka_1::on_frame() {
  if (!otzhat_knopku) return;
  vernut_polozhenie(*cifra_perem, transX, transY, transZ);
  if (gl_1_big->kod_veren()) gl_1_big->Dver_otkryta = true;
  otzhat_knopku = false;
  zapret_naz_mouse = false;
}

// clang-format off
HW_SCRIPT(G1_knopka_1,
    KNOPKA_DOMOFONA_POLYA HW_FIELD(cifra_na_knopke) HW_FIELD(otzhat_knopku) HW_METHOD(Indikator))
// clang-format on
