// The inventory on the scene object "Inventar" (tag "Inventar"): a row of up to twelve
// slots on the bag's strip, filled from the left, each showing one item as a copy of its
// code's template ("iKran(Clone)"). The code list is the very list object held in
// `Game_data.Inventar_spisok_N`, so it outlives scene changes and goes into saves; each
// scene's inventory rebuilds its items from it when the scene starts.
//
// Hiding the object "Inventar" hides the whole inventory; pickups refuse to work then.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/managed_list.h"
#include "engine/core/object_template.h"
#include "engine/core/script.h"

class Inventar : public hw::Script {
 public:
  static constexpr int32_t kSlots = 12;

  std::vector<hw::Ref<hw::GameObject>> Inventar_spisok;  // item copies, index i in slot i
  std::vector<hw::TemplateRef> Predmet;                  // item templates by item code
  std::vector<hw::Ref<hw::GameObject>> Predmeto_mesto;   // slot points, left to right
  std::shared_ptr<hw::ManagedIntList> Inventar_spisok_N = std::make_shared<hw::ManagedIntList>();
  hw::Ref<hw::AudioSource> myFx;  // the refusal's source and clip
  hw::SoundRef Zvuk_otkaz;

  // How a refused item settles back: kShakeFrames frames of left-right offsets, shrinking
  // from kShakeAmplitude, then exactly on its slot.
  static constexpr int32_t kShakeFrames = 12;
  static constexpr float kShakeAmplitude = 0.045f;

  void on_start() override;
  void on_frame() override;

  // Adds the item of that code in the next free slot and hands the code list to
  // Game_data. An unknown code or a full row is logged, changes nothing and answers false
  // (the pickup then stays where it lies).
  bool Dobavlenie_predmeta(int32_t cod_predmeta);
  // Removes the first (leftmost) item named `Kod_knopki` ("iKran(Clone)") and closes the
  // gap; a name that matches nothing only re-aligns.
  void Udalenie(const std::string& Kod_knopki);
  // Puts every item back onto the slot point of its index (positions only).
  void Vyravnivanie();
  // Removes every item and empties the code list.
  void Clear_inventar();
  // A dropped item that nothing took: plays the refusal and shakes the item on `slot`,
  // where it ends. The item is never anywhere but on or beside its slot; whatever moves it
  // meanwhile (a new drag, a re-alignment) ends its shake where it is.
  void Otkaz(hw::GameObject& item, const hw::Vec3& slot);
  // Where a drag of `item` starts from: a shaking item is put back on its slot (its shake
  // ends) and that is the answer; any other item's own position.
  hw::Vec3 settle(hw::GameObject& item);
  // The shake's x offset at `frame` (0 .. kShakeFrames - 1).
  static float shake_offset(int32_t frame);

 private:
  struct Shake {
    hw::Ref<hw::GameObject> item;
    hw::Vec3 slot;
    hw::Vec3 placed;  // where the shake last put it
    int32_t frame = 0;
  };
  std::vector<Shake> shakes_;

  hw::GameObject* place_item(int32_t code, int32_t slot);
};
