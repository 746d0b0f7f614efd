#include "game/Scripts/Level_1/Molnia.h"

#include "engine/core/engine.h"
#include "game/Scripts/Level_1/Molnia_begunok.h"

namespace {

constexpr float kShag = 0.05f; // spacing of the teeth along the zipper
constexpr float kSdvig =
    0.045f; // how far a tooth sits off the centre line when built
constexpr float kOtkrytaVerh =
    0.73f; // an open upper tooth above the centre line
constexpr float kOtkrytaNiz = -0.7f;  // an open lower tooth below it
constexpr float kZakrytaVerh = 0.05f; // a closed upper tooth
constexpr float kZakrytaNiz = -0.05f; // a closed lower tooth
constexpr int kKraiZacepki =
    10; // teeth kept closed while the slider is off the left end

// Moves the tooth to height y, leaving x and z; untouched when it is there
// already, so that a resting zipper does not rebuild 300 world transforms a
// frame.
void na_vysotu(hw::GameObject &zacepka, float y) {
  hw::Transform &t = zacepka.transform();
  hw::Vec3 p = t.position();
  if (p.y == y)
    return;
  p.y = y;
  t.set_position(p);
}

void mashtab_x(hw::GameObject *o, float x) {
  if (!o)
    return;
  hw::Vec3 s = o->transform().local_scale();
  if (s.x == x)
    return;
  s.x = x;
  o->transform().set_local_scale(s);
}

} // namespace

void Molnia::on_start() {
  hw::GameObject *beg = engine().find_path("Inventar/Molnia/Molnia_beg");
  molnia_Begunok = beg ? beg->get_component<Molnia_begunok>() : nullptr;
  zacepki.clear();
  zacepki_SR.clear();
  zacepki_SR_color.clear();
  for (int i = 0; i < kZacepki; ++i) {
    const bool verh = i % 2 == 0;
    hw::GameObject *z =
        engine().instantiate_under(verh ? zacepka_0 : zacepka_1, *start_);
    z->transform().translate(
        {kShag * static_cast<float>(i), verh ? kSdvig : -kSdvig, 0.0f});
    zacepki.emplace_back(z);
  }
  for (const auto &z : zacepki) {
    hw::Sprite *sr = z->get_component<hw::Sprite>();
    if (!sr)
      throw hw::MissingReferenceError("tooth " + z->name() + " has no sprite");
    zacepki_SR.emplace_back(sr);
    zacepki_SR_color.push_back(sr->material_color);
  }
  Vidimost(0.0f);
}

void Molnia::Otkrytie() {
  const float x = begunok->transform().position().x;
  const float y0 = start_->transform().position().y;
  int verhnaya = -1;
  for (int i = 0; i < static_cast<int>(zacepki.size()); ++i) {
    hw::GameObject *z = zacepki[i];
    if (!z)
      continue;
    const bool verh = i % 2 == 0;
    if (x > z->transform().position().x) {
      na_vysotu(*z, y0 + (verh ? kOtkrytaVerh : kOtkrytaNiz));
      verhnaya = i;
    } else {
      na_vysotu(*z, y0 + (verh ? kZakrytaVerh : kZakrytaNiz));
    }
  }
  if (verhnaya >= 0) {
    const float m = static_cast<float>(verhnaya) * kMaskPerZacepka;
    mashtab_x(inventar_mask, m);
    mashtab_x(inventar_fon, m);
  }
  if (molnia_Begunok && x < molnia_Begunok->lev_ogran) {
    for (int i = 0; i < kKraiZacepki && i < static_cast<int>(zacepki.size());
         ++i) {
      if (hw::GameObject *z = zacepki[i])
        na_vysotu(*z, y0 + (i % 2 == 0 ? kZakrytaVerh : kZakrytaNiz));
    }
  }
}

void Molnia::Vidimost(float a) {
  for (size_t i = 0; i < zacepki_SR.size() && i < zacepki_SR_color.size();
       ++i) {
    hw::Sprite *sr = zacepki_SR[i];
    if (!sr)
      continue;
    hw::Color c = zacepki_SR_color[i];
    c.a = a;
    sr->color = c;
  }
}

void Molnia::Cvet(hw::Color c) {
  for (const auto &sr : zacepki_SR) {
    if (sr)
      sr->color = c;
  }
}

// clang-format off
HW_SCRIPT(Molnia,
    HW_FIELD(zacepki) HW_FIELD(zacepki_SR) HW_FIELD(zacepki_SR_color) HW_FIELD(start_)
    HW_FIELD(begunok) HW_FIELD(zacepka_0) HW_FIELD(zacepka_1) HW_FIELD(inventar_mask)
    HW_FIELD(inventar_fon) HW_FIELD(molnia_Begunok) HW_METHOD(Otkrytie))
// clang-format on
