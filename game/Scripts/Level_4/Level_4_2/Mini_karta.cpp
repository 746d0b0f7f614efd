/*
 * Keeps a minimap at the camera and moves its markers in proportion to the objects they stand for.
 * Each map's on_start records the starting positions through nachalo, and the fixed step then
 * works out every marker afresh from those, so errors do not add up. A press flips
 * `mimikarta_small`, which the fixed step reads to choose the corner or the middle. The labyrinth
 * map adds the crab to the shared steps, and the scene 11 map adds only its pointer.
 */
#include "game/Scripts/Level_4/Level_4_2/Mini_karta.h"

#include "engine/core/engine.h"

namespace {
constexpr float kSmeshenieX = 6.0f;
constexpr float kSmeshenieY = -2.8f;
constexpr float kMasshtabLabirinta = 8.4f;
constexpr float kMasshtabSceny11 = 5.0f;
constexpr float kMalaya = 0.5f;
constexpr float kBolshaya = 1.0f;

// World position, for the tracked objects; an empty reference leaves the stored values untouched.
void zapomnit(const hw::Ref<hw::GameObject>& o, float& x, float& y) {
  if (!o) return;
  x = o->transform().position().x;
  y = o->transform().position().y;
}

// Local position, because the map itself moves with the camera and changes size; inside the map
// the marker's place is unaffected by either.
void zapomnit_marker(const hw::Ref<hw::GameObject>& o, float& x, float& y) {
  if (!o) return;
  x = o->transform().local_position().x;
  y = o->transform().local_position().y;
}

// The map at the camera: small in the corner or large in the middle; z always 0.
void na_kamere(hw::GameObject& karta, const hw::Ref<hw::GameObject>& kamera, bool small, float dx,
               float dy) {
  // Without a camera the map stays where it is. With one at (10, 5), the small map goes to (16,
  // 2.2).
  if (!kamera) return;
  const hw::Vec3 c = kamera->transform().position();
  karta.transform().set_position(small ? hw::Vec3{c.x + dx, c.y + dy, 0.0f}
                                       : hw::Vec3{c.x, c.y, 0.0f});
}

void masshtab(hw::GameObject& karta, bool small) {
  const float s = small ? kMalaya : kBolshaya;
  karta.transform().set_local_scale({s, s, 0.0f});
}

void marker(const hw::Ref<hw::GameObject>& o, const hw::Ref<hw::GameObject>& m, float ox, float oy,
            float mx, float my, float k) {
  // The zero check guards the divisions below. For example, with `k` 8.4 an object 16.8 to the
  // right of its start puts the marker 2 map units right of its own start.
  if (!o || !m || k == 0.0f) return;
  const hw::Vec3 p = o->transform().position();
  m->transform().set_local_position({mx + (p.x - ox) / k, my + (p.y - oy) / k, 0.0f});
}
}  // namespace

// Must run before the first shag, which measures from the positions stored here. The offsets and
// `k` overwrite any values the registered fields hold, and the camera is looked up by name only if
// none was assigned.
void Mini_karta_osnova::nachalo(float masshtab_karty) {
  if (!main_camera) main_camera = engine().find("Main Camera");
  camera_smeshenie_x = kSmeshenieX;
  camera_smeshenie_y = kSmeshenieY;
  zapomnit(mehanizm, start_mehanizm_x, start_mehanizm_y);
  zapomnit_marker(marker_mehanizm, start_marker_mehanizm_x, start_marker_mehanizm_y);
  k = masshtab_karty;
  mimikarta_small = true;
  masshtab(game_object(), true);
  na_kamere(game_object(), main_camera, true, camera_smeshenie_x, camera_smeshenie_y);
}

// Sets position only; the scale changes solely in nachalo and pereklyuchit.
void Mini_karta_osnova::shag() {
  na_kamere(game_object(), main_camera, mimikarta_small, camera_smeshenie_x, camera_smeshenie_y);
  marker(mehanizm, marker_mehanizm, start_mehanizm_x, start_mehanizm_y, start_marker_mehanizm_x,
         start_marker_mehanizm_y, k);
}

// Applies the new size and place at once, so the map does not sit enlarged in the corner until the
// next fixed step.
void Mini_karta_osnova::pereklyuchit() {
  if (myFx) myFx->play_one_shot(Zvuk);
  mimikarta_small = !mimikarta_small;
  masshtab(game_object(), mimikarta_small);
  na_kamere(game_object(), main_camera, mimikarta_small, camera_smeshenie_x, camera_smeshenie_y);
}

// The crab and its marker are remembered before the map moves to the camera.
void Mini_karta::on_start() {
  zapomnit(rak, start_rak_x, start_rak_y);
  zapomnit_marker(marker_rak, start_marker_rak_x, start_marker_rak_y);
  nachalo(kMasshtabLabirinta);
}

void Mini_karta::on_fixed_step() {
  shag();
  // Uses the same `k` as the vehicle's marker, so both markers share one scale.
  marker(rak, marker_rak, start_rak_x, start_rak_y, start_marker_rak_x, start_marker_rak_y, k);
}

void Mini_karta::On_Point_Down() { pereklyuchit(); }

void Mini_karta_0::on_start() { nachalo(kMasshtabSceny11); }

void Mini_karta_0::on_fixed_step() { shag(); }

void Mini_karta_0::On_Point_Down() {
  pereklyuchit();
  // The flag has already been flipped, so false means the map was just enlarged. Shrinking it
  // again does not bring the pointer back.
  if (!mimikarta_small && Ukaz_2) Ukaz_2->set_active(false);
}

// clang-format off
HW_SCRIPT(Mini_karta,
    MINI_KARTA_POLYA HW_FIELD(rak) HW_FIELD(marker_rak) HW_FIELD(start_rak_x) HW_FIELD(start_rak_y)
    HW_FIELD(start_marker_rak_x) HW_FIELD(start_marker_rak_y) HW_METHOD(On_Point_Down))
HW_SCRIPT(Mini_karta_0, MINI_KARTA_POLYA HW_FIELD(Ukaz_2) HW_METHOD(On_Point_Down))
// clang-format on
