#include "game/Scripts/Level_1/Golovolomka_3/Rychagi.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_nastroiki.h"
#include "game/Scripts/Menu/Game_data.h"

namespace gol_3 {

namespace {
constexpr float kPodnyat = -0.3f;    // quaternion z above: the handle is raised
// For a turn about the z axis the quaternion z is sin(angle / 2), so -0.76 is about -98.9 degrees.
// The rest angle -95 (z about -0.737) and the low stop -97 (about -0.749) lie just above it, so a
// handle left at either can still be dragged.
constexpr float kNiz = -0.76f;       // quaternion z at or below: the handle is at the bottom
constexpr float kUgol_na_y = 25.0f;  // degrees per unit of pointer height
constexpr float kUgol_verh = -7.0f;
constexpr float kUgol_niz = -97.0f;
constexpr float kUgol_pokoya = -95.0f;  // where a released handle springs back
constexpr float kPachka_verh = 3.2f;
constexpr float kPachka_niz = -0.5f;
constexpr float kZep_verh = 5.5f;
constexpr float kZep_niz = 2.0f;

void sdvig_y(hw::GameObject& o, float dy) {
  hw::Transform& t = o.transform();
  const hw::Vec3 p = t.position();
  t.set_position(hw::Vec3(p.x, p.y + dy, p.z));
}

// Turns the direction at the turning points of `by`, then moves every object of `move` by
// one step in that direction (+1 is down).
void shag(hw::GameObject& by, float verh, float niz, float smechenie, float& k,
          std::initializer_list<hw::GameObject*> move) {
  // Between the limits k keeps its value, so a pack overshoots by up to one step before it turns.
  // With limit 3.2, step 0.1 and k -1, a pack at 3.15 goes to 3.25; the next call sets k to 1 and
  // brings it back to 3.15.
  const float y = by.transform().position().y;
  if (y > verh) k = 1.0f;
  if (y < niz) k = -1.0f;
  for (hw::GameObject* o : move) sdvig_y(*o, -smechenie * k);
}
}  // namespace

void Povorot(hw::Engine& engine, hw::Transform& rychag, bool& Dvizh_pachki) {
  const float z = rychag.rotation_quaternion_z();
  Dvizh_pachki = z > kPodnyat;
  // A handle outside this range ignores the pointer and only meets the stops below. Inside it, a
  // pointer height of -2 gives -50 degrees.
  if (z >= kNiz && z <= 0.0f) {
    rychag.set_rotation(kUgol_na_y * engine.screen_to_world(engine.input().pointer).y);
  }
  // Read again because the pointer may just have turned the handle: height 1 gives 25 degrees, a
  // positive z, and ends at -7; height -4 gives -100 and ends at -97.
  const float z_2 = rychag.rotation_quaternion_z();
  if (z_2 >= 0.0f) {
    rychag.set_rotation(kUgol_verh);
  } else if (z_2 <= kNiz) {
    rychag.set_rotation(kUgol_niz);
  }
}

void Otpustit(hw::Transform& rychag, bool& Dvizh_pachki) {
  rychag.set_rotation(kUgol_pokoya);
  Dvizh_pachki = false;
}

void Shag(std::initializer_list<Svyaz> svyazi) {
  for (const Svyaz& s : svyazi) {
    if (!Game_data::L1_Gol_3_OK) {
      shag(*s.pachka, kPachka_verh, kPachka_niz, s.smechenie, *s.k, {s.pachka, s.zep});
    } else {
      // The pack pointer is not touched in this branch, so it may be null once the puzzle is
      // solved; before that both pointers must be valid.
      shag(*s.zep, kZep_verh, kZep_niz, s.smechenie, *s.k, {s.zep});
    }
  }
}

}  // namespace gol_3

namespace {
// The handle a drag turns: the one the scene passes, else the lever's own.
hw::Transform& ruchka(hw::GameObject* obj, const hw::Ref<hw::GameObject>& rychag) {
  return obj ? obj->transform() : rychag->transform();
}
}  // namespace

// ---- what every lever does ----

template <class R>
void Rychag_zepi<R>::on_start() {
  Gol_3 = engine().template find_component<Golovolomka_3>("Golovolomka_3");
  self().napravlenia();
}

// After its packs have moved: the guard, the rattle, the release of the guard 0.1 s later.
template <class R>
void Rychag_zepi<R>::on_fixed_step() {
  if (!Dvizh_pachki || zaderzhka) return;
  self().shag();
  zaderzhka = true;
  myFx->play_one_shot(Zvuk_zep);
  invoke(&Rychag_zepi::Zaderhzka, gol_3::kZaderzhka);
}

template <class R>
void Rychag_zepi<R>::on_release() {
  myFx->play_one_shot(Zvuk);
  gol_3::Otpustit(rychag->transform(), Dvizh_pachki);
}

template <class R>
void Rychag_zepi<R>::Set_Drag(hw::GameObject* obj) {
  gol_3::Povorot(engine(), ruchka(obj, rychag), Dvizh_pachki);
}

template <class R>
void Rychag_zepi<R>::Zaderhzka() {
  zaderzhka = false;
}

template class Rychag_zepi<Rychag_1>;
template class Rychag_zepi<Rychag_2>;
template class Rychag_zepi<Rychag_3>;

// ---- each lever's packs ----

void Rychag_1::napravlenia() { k = 1.0f; }

void Rychag_1::shag() { gol_3::Shag({{zep_3.get(), pachka_3.get(), smechenie, &k}}); }

void Rychag_2::napravlenia() {
  k = 1.0f;
  k_2 = 1.0f;
  k_3 = -1.0f;
}

void Rychag_2::shag() {
  gol_3::Shag({{zep_3.get(), pachka_3.get(), smechenie, &k},
               {zep_1.get(), pachka_1.get(), smechenie_2, &k_2},
               {zep_2.get(), pachka_2.get(), smechenie_3, &k_3}});
}

void Rychag_3::napravlenia() {
  k = 1.0f;
  k_2 = -1.0f;
}

void Rychag_3::shag() {
  gol_3::Shag({{zep_3.get(), pachka_3.get(), smechenie, &k},
               {zep_1.get(), pachka_1.get(), smechenie_2, &k_2}});
}

// clang-format off
HW_SCRIPT(Rychag_1, RYCHAG_POLYA RYCHAG_METODY)

HW_SCRIPT(Rychag_2,
    RYCHAG_POLYA HW_FIELD(zep_1) HW_FIELD(pachka_1) HW_FIELD(zep_2) HW_FIELD(pachka_2)
    HW_FIELD(smechenie_2) HW_FIELD(smechenie_3) HW_FIELD(k_2) HW_FIELD(k_3) RYCHAG_METODY)

HW_SCRIPT(Rychag_3,
    RYCHAG_POLYA HW_FIELD(zep_1) HW_FIELD(pachka_1) HW_FIELD(smechenie_2) HW_FIELD(k_2)
    RYCHAG_METODY)
// clang-format on
