// The row of teeth of the inventory bag's zipper, on the scene object "Molnia".
// At start it builds 300 teeth under the point `start_` from two templates
// (upper teeth at even indices, lower at odd) and hides them; after every
// movement of the slider it spreads the teeth left of the slider apart and
// stretches the strip's mask and background to the highest open tooth, so that
// the inventory strip shows as far as the slider has gone.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"

class Molnia_begunok;

class Molnia : public hw::Script {
public:
  static constexpr int kZacepki = 300;
  // How far the strip stretches per open tooth (2.38 / 300).
  static constexpr float kMaskPerZacepka = 0.0079333335f;

  std::vector<hw::Ref<hw::GameObject>> zacepki;
  std::vector<hw::Ref<hw::Sprite>> zacepki_SR;
  std::vector<hw::Color> zacepki_SR_color;
  hw::Ref<hw::GameObject> start_;
  hw::Ref<hw::GameObject> begunok;
  hw::TemplateRef zacepka_0;
  hw::TemplateRef zacepka_1;
  hw::Ref<hw::GameObject> inventar_mask;
  hw::Ref<hw::GameObject> inventar_fon;
  hw::Ref<Molnia_begunok> molnia_Begunok;

  void on_start() override;

  // Puts every tooth at its open or closed height against the slider's x.
  void Otkrytie();
  // Gives every tooth its own colour at alpha `a`.
  void Vidimost(float a);
  // Gives every tooth the colour c (the fade colours the whole tape alike).
  void Cvet(hw::Color c);
};
