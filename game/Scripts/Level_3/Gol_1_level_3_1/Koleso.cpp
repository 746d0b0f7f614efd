/*
 * Turns a wheel with the pointer and settles it on a notch. Set_Drag runs repeatedly during a
 * drag: its first call stores the grab angles, and later calls turn the wheel and remember the
 * last notch that clicked. Set_End_drag uses that index to snap the wheel and clears the grab. The
 * wheels exclude one another through flags kept in the close-up.
 */
#include "game/Scripts/Level_3/Gol_1_level_3_1/Koleso.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "game/Scripts/Level_3/Gol_1_level_3_1/Gol_level_3_1_2.h"

namespace {

struct Zarubki {
  int32_t chislo;
  float dopusk;
};

// Each tolerance is below half a step (22.5°, 11.25° and 5.625°), so an angle can match one notch
// at most.
constexpr Zarubki zarubki(int n) {
  if (n == 1) return {8, 4.0f};
  if (n == 2) return {16, 4.0f};
  return {32, 1.0f};
}

// The distance between two angles around the circle, in [0, 180].
float raznica(float a, float b) {
  // For 359° and 2° the difference is 357, and min(357, 3) gives the true 3°.
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

}  // namespace

template <int N>
void Koleso<N>::on_start() {
  if (hw::GameObject* o = engine().find("Gol_level_3_1_2(Clone)"))
    gol_level_3 = o->template get_component<Gol_level_3_1_2>();
  if (!gol_level_3) engine().log().error(game_object().name() + ": no wheel-lock close-up");
  const Zarubki z = zarubki(N);
  // Cleared first, so that notch indices match the angles built below: for wheel 2, index 3 is
  // 67.5°.
  gradus_schelchok.clear();
  for (int32_t i = 0; i < z.chislo; ++i)
    gradus_schelchok.push_back(360.0f / static_cast<float>(z.chislo) * static_cast<float>(i));
  transform().set_rotation(gradus_schelchok[engine().random().range(0, z.chislo)]);
}

template <int N>
void Koleso<N>::Set_Drag() {
  Gol_level_3_1_2* g = gol_level_3.get();
  if (!g || g->block_vseh_knopok) return;
  g->knopka_meh_razresh = false;
  if (g->blok_koleso(N)) return;
  for (int n = 1; n <= 3; ++n)
    if (n != N) g->blok_koleso(n) = true;

  hw::Vec3 pointer = engine().screen_to_world(engine().input().pointer);
  pointer.z = 0.0f;
  const hw::Vec3 c = transform().position();
  const hw::Vec3 ot_pointera{c.x - pointer.x, c.y - pointer.y, 0.0f};
  hw::Transform& t = transform();
  // The first call only measures: it lets set_up show the pointer's angle, then restores the wheel
  // so it does not jump.
  if (!iteracia_n1) {
    ugol_0 = {0.0f, 0.0f, t.rotation()};
    t.set_up(ot_pointera);
    ugol_1 = {0.0f, 0.0f, t.rotation()};
    t.set_rotation(ugol_0.z);
    iteracia_n1 = true;
    return;
  }
  t.set_up(ot_pointera);
  // With the wheel at 45° and the pointer's angle at 100° when grabbed, a pointer angle of 110°
  // gives 110 + 45 - 100 = 55°.
  t.set_rotation(t.rotation() + ugol_0.z - ugol_1.z);

  const float ugol = t.rotation();
  const float dopusk = zarubki(N).dopusk;
  for (int32_t i = 0; i < static_cast<int32_t>(gradus_schelchok.size()); ++i) {
    // The index test keeps a notch from clicking again while the wheel rests in its tolerance.
    if (raznica(ugol, gradus_schelchok[i]) < dopusk && i != gradus_otzvuchal) {
      if (myFx) myFx->play_one_shot(Zvuk);
      gradus_otzvuchal = i;
    }
  }
}

template <int N>
void Koleso<N>::Set_End_drag() {
  Gol_level_3_1_2* g = gol_level_3.get();
  if (!g || g->block_vseh_knopok) return;
  for (int n = 1; n <= 3; ++n)
    if (n != N) g->blok_koleso(n) = false;
  if (g->blok_koleso(N)) return;
  iteracia_n1 = false;
  if (gradus_otzvuchal < 0 || gradus_otzvuchal >= static_cast<int32_t>(gradus_schelchok.size()))
    return;
  // Only a drag takes the lock button's permission away (Set_Drag); a still tap that snaps
  // the wheel onto its notch leaves it as it was.
  transform().set_rotation(gradus_schelchok[gradus_otzvuchal]);
}

// Repeating Set_End_drag after a drag end is harmless, since it sets the same flags and the same
// notch.
template <int N>
void Koleso<N>::on_release() {
  Gol_level_3_1_2* g = gol_level_3.get();
  if (!g || g->block_vseh_knopok || g->blok_koleso(N)) return;
  Set_End_drag();
}

// The template bodies live in this .cpp, so the three wheels must be instantiated here for other
// files to link.
template class Koleso<1>;
template class Koleso<2>;
template class Koleso<3>;

#define HW_KOLESO(Class)                                                                       \
  HW_SCRIPT(Class,                                                                             \
            HW_FIELD(ugol_0) HW_FIELD(ugol_1) HW_FIELD(iteracia_n1) HW_FIELD(gradus_schelchok) \
                HW_FIELD(myFx) HW_FIELD(Zvuk) HW_FIELD(gradus_otzvuchal) HW_FIELD(gol_level_3) \
                    HW_METHOD(Set_Drag) HW_METHOD(Set_End_drag))
HW_KOLESO(Koleso_1)
HW_KOLESO(Koleso_2)
HW_KOLESO(Koleso_3)
