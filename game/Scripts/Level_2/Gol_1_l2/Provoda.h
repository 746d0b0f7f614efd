// What the three wire-routing close-ups of level 2 share: three wires (red, blue, green)
// that grow one segment at a time behind their dragged connectors, tear and pull back,
// connect at their sockets, the border that is on only while an unconnected wire is longer
// than three segments, the short circuit that blackens everything and closes the board
// after 1 s, and the colour contacts of the wire pieces.
//
// A puzzle script T declares the wire fields by their names (`Tails`, `BonePrefab`,
// `provod_red`, `provod_red_end`, `sryv_provoda`, `Red_ok`, `Lampa_red` and the `_blue` /
// `_green` twins, `myFx`, `Zvuk`, `Zvuk_2`, `Zvuk_4`, `Korotkoe_zamykanie`,
// `Korotkoe_zamykanie_odin_raz`, `Granicy`, `i`) and the methods `Unichtozhenie(list)`
// and `Exit_Gol1_l2()`; its handlers call the functions below and add what is its own
// (the win actions, the exit).
//
// Content: a segment is a copy of "Element_provod", "Element_provod_blue" or
// "Element_provod_green", laid at the connector and turned so that its own x axis points
// along the wire; the connector and every segment carry the colour's tag ("Predmet_1" red,
// "Predmet_2" blue, "Predmet_3" green) and the colour's contact script.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object_template.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"

namespace provoda {

using Spisok = std::vector<hw::Ref<hw::GameObject>>;

constexpr float kShagMin = 0.18f;    // a segment is laid when the connector is this far...
constexpr float kShagMax = 0.3f;     // ...up to this; farther tears the wire
constexpr float kGnezdo = 0.2f;      // the last segment this close to its socket connects
constexpr float kPauza = 0.02f;      // between two steps of the pull-back
constexpr size_t kGranicaPosle = 3;  // the border is on once a loose wire has more segments
constexpr float kGradusy = 57.29578f;
constexpr float kZakrytie_korotkoe = 1.0f;

inline constexpr std::string_view kTegRed = "Predmet_1";
inline constexpr std::string_view kTegBlue = "Predmet_2";
inline constexpr std::string_view kTegGreen = "Predmet_3";

// One wire, as the puzzle script's fields hold it.
struct Provod {
  Spisok& tails;
  const hw::TemplateRef& prefab;
  hw::Ref<hw::GameObject>& provod;
  hw::Ref<hw::GameObject>& end;
  bool& sryv;
  bool& ok;
  hw::Vec3& coordinaty;
  hw::Ref<hw::GameObject>& lampa;
  hw::Color cvet;
};

template <class T>
Provod red(T& g) {
  return {g.Tails,          g.BonePrefab,   g.provod_red,
          g.provod_red_end, g.sryv_provoda, g.Red_ok,
          g.Red_coordinaty, g.Lampa_red,    hw::Color{1.0f, 0.0f, 0.0f, 1.0f}};
}

template <class T>
Provod blue(T& g) {
  return {g.Tails_blue,      g.BonePrefab_blue,   g.provod_blue,
          g.provod_blue_end, g.sryv_provoda_blue, g.Blue_ok,
          g.Blue_coordinaty, g.Lampa_blue,        hw::Color{0.0f, 0.0f, 1.0f, 1.0f}};
}

template <class T>
Provod green(T& g) {
  return {g.Tails_green,      g.BonePrefab_green,   g.provod_green,
          g.provod_green_end, g.sryv_provoda_green, g.Green_ok,
          g.Green_coordinaty, g.Lampa_green,        hw::Color{0.0f, 1.0f, 0.0f, 1.0f}};
}

template <class T>
std::array<Provod, 3> vse(T& g) {
  return {red(g), blue(g), green(g)};
}

inline void Okraska(hw::GameObject* o, const hw::Color& c) {
  if (!o) return;
  if (hw::Sprite* s = o->get_component<hw::Sprite>()) s->color = c;
}

inline hw::GameObject* Poslednii(const Provod& p) {
  return p.tails.empty() ? nullptr : p.tails.back().get();
}

// A new segment at the connector (x, y and z), with no rotation, at the end of the wire.
inline void Novyi_segment(hw::Engine& e, const Provod& p) {
  if (!p.provod) return;
  if (hw::GameObject* s = e.instantiate(p.prefab, p.provod->transform().position()))
    p.tails.emplace_back(s);
}

// Start of the close-up: the anchors, and every wire free.
template <class T>
void Start(T& g) {
  g.Korotkoe_zamykanie = false;
  g.Korotkoe_zamykanie_odin_raz = false;
  for (Provod p : vse(g)) {
    Novyi_segment(g.engine(), p);
    p.sryv = false;
    p.ok = false;
    if (p.provod) p.coordinaty = p.provod->transform().position();
  }
}

// Every frame until the win test: pulled-back wires are free again, and the border.
template <class T>
void Kadr_do_pobedy(T& g) {
  bool granica = false;
  for (Provod p : vse(g)) {
    if (p.tails.size() == 1) p.sryv = false;
    if (!p.ok && p.tails.size() > kGranicaPosle) granica = true;
  }
  if (g.Granicy && g.Granicy->active_self() != granica) g.Granicy->set_active(granica);
}

template <class T>
bool Vse_podkluchen(const T& g) {
  return g.Red_ok && g.Blue_ok && g.Green_ok;
}

// Turns the last segment so that its own x axis points at the connector; the earlier
// segments keep the direction they had, so the chain keeps its shape.
inline void Navodka(const Provod& p) {
  hw::GameObject* last = Poslednii(p);
  if (!last || !p.provod) return;
  const hw::Vec3 v = last->transform().inverse_transform_point(p.provod->transform().position());
  last->transform().rotate(std::atan2(v.y, v.x) * kGradusy);
}

// Every frame after the win test: aiming, then a reported short circuit.
template <class T>
void Kadr_posle_pobedy(T& g) {
  for (Provod p : vse(g))
    if (!p.ok && !p.sryv) Navodka(p);
  if (!g.Korotkoe_zamykanie || g.Korotkoe_zamykanie_odin_raz) return;
  g.Korotkoe_zamykanie_odin_raz = true;
  const hw::Color chernyi{0.0f, 0.0f, 0.0f, 1.0f};
  for (Provod p : vse(g)) {
    for (auto& s : p.tails) Okraska(s.get(), chernyi);
    Okraska(p.provod.get(), chernyi);
  }
  g.myFx->play_one_shot(g.Zvuk_4);
  g.invoke(&T::Exit_Gol1_l2, kZakrytie_korotkoe);
}

// One drag event of a connector.
template <class T>
void Drag(T& g, Provod p) {
  if (p.sryv || !p.provod || p.tails.empty()) return;
  hw::Engine& e = g.engine();
  const hw::Vec3 mysh = e.screen_to_world(e.input().pointer);
  hw::Vec3 pos = p.provod->transform().position();
  p.provod->transform().set_position(hw::Vec3(mysh.x, mysh.y, pos.z));
  pos = p.provod->transform().position();

  float d = hw::distance_xy(Poslednii(p)->transform().position(), pos);
  if (d >= kShagMin && d <= kShagMax) {
    Novyi_segment(e, p);
    g.myFx->play_one_shot(g.Zvuk);
  }
  d = hw::distance_xy(Poslednii(p)->transform().position(), pos);
  if (d > kShagMax) {
    p.sryv = true;
    g.start_routine(g.Unichtozhenie(p.tails));
  }
  hw::GameObject* last = Poslednii(p);
  if (last && p.end &&
      hw::distance_xy(last->transform().position(), p.end->transform().position()) < kGnezdo) {
    g.myFx->play_one_shot(g.Zvuk_2);
    p.sryv = true;
    p.provod->transform().set_position(p.end->transform().position());
    p.ok = true;
    if (p.lampa) Okraska(p.lampa.get(), p.cvet);
  }
}

// The end of a drag: a wire left short of its socket comes back.
template <class T>
void Drop(T& g, Provod p) {
  if (!p.ok) g.start_routine(g.Unichtozhenie(p.tails));
}

// The pull-back: one segment every 0.02 s, the connector riding back along the chain to
// the anchor. The wire is known by the name of its first segment. A wire that connects
// meanwhile stays where it is, so a connected wire always lies in place.
template <class T>
hw::Routine Unichtozhenie(T& g, Spisok& list) {
  while (!list.empty() && list.front()) {
    const std::string_view imya = list.front()->name();
    Provod p = imya == "Element_provod_blue(Clone)"    ? blue(g)
               : imya == "Element_provod_green(Clone)" ? green(g)
                                                       : red(g);
    if (p.ok || !p.provod) co_return;
    if (list.size() <= 1) {
      p.provod->transform().set_position(list.front()->transform().position());
      co_return;
    }
    g.i = static_cast<int32_t>(list.size()) - 1;
    g.myFx->play_one_shot(g.Zvuk);
    if (hw::GameObject* pred = list[list.size() - 2].get())
      p.provod->transform().set_position(pred->transform().position());
    if (hw::GameObject* last = list.back().get()) g.engine().destroy(*last);
    list.pop_back();
    co_await hw::wait_seconds(kPauza);
  }
}

// Closing: every segment of the red, blue and green wires, then the close-up itself.
template <class T>
void Razrushenie(T& g) {
  for (Provod p : vse(g)) {
    for (auto& s : p.tails)
      if (s) g.engine().destroy(*s);
    p.tails.clear();
  }
  g.engine().destroy(g.game_object());
}

// ---- the companions ---------------------------------------------------------------------


// A wire piece touched by a piece of another colour: a short circuit.
template <class T>
void Kontakt(T* gol, const hw::GameObject& other, std::string_view chuzhoi_1,
             std::string_view chuzhoi_2) {
  if (!gol) return;
  if (other.tag() == chuzhoi_1 || other.tag() == chuzhoi_2) gol->Korotkoe_zamykanie = true;
}

// Pressing or releasing a connector frees its wire again, unless it is connected.
template <class T>
void Provod_nazhat(T* gol, const hw::GameObject& provod) {
  if (!gol) return;
  const std::string_view imya = provod.name();
  if (imya == "Provod_red" && !gol->Red_ok) gol->sryv_provoda = false;
  if (imya == "Provod_blue" && !gol->Blue_ok) gol->sryv_provoda_blue = false;
  if (imya == "Provod_green" && !gol->Green_ok) gol->sryv_provoda_green = false;
}

// A border that tears the wire touching it and pulls it back. A connected wire is final
// and is left alone.
template <class T>
void Granica_sryv(T* gol, const hw::GameObject& other) {
  if (!gol) return;
  const std::string_view teg = other.tag();
  if (teg == kTegRed && !gol->Red_ok) {
    gol->sryv_provoda = true;
    gol->Unichtozhenie_provoda();
  } else if (teg == kTegBlue && !gol->Blue_ok) {
    gol->sryv_provoda_blue = true;
    gol->Unichtozhenie_provoda_blue();
  } else if (teg == kTegGreen && !gol->Green_ok) {
    gol->sryv_provoda_green = true;
    gol->Unichtozhenie_provoda_green();
  }
}

}  // namespace provoda
