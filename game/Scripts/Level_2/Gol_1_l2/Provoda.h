// What the three wire-routing close-ups of level 2 share: three wires (red, blue, green)
// that grow one segment at a time behind their dragged connectors, tear and pull back,
// connect at their sockets, the border that is on only while an unconnected wire is longer
// than three segments, the short circuit that blackens everything and closes the board
// after 1 s, and the colour contacts of the wire pieces.
//
// A puzzle script G derives from Doska<G> (the board's fields up to the exit button's two
// looks, the drag, drop and pull-back operations, the frame handler and the exit button)
// and declares the rest itself, `AgScr`, `Granicy` and `i` among it. It provides:
//   static constexpr std::string_view kKopiya       the close-up copy's name, where its
//                                                   companions find it
//   static constexpr bool kGranica_zamykanie         the border is a short circuit (else
//                                                   it tears the wire that touches it)
//   void Pobeda()                                    the win actions
//   void Exit_Gol1_l2()                              the close that releases the player
// and may add to the exit button (Vyhod_knopkoi()).
//
// Content: a segment is a copy of "Element_provod", "Element_provod_blue" or
// "Element_provod_green", laid at the connector and turned so that its own x axis points
// along the wire; the connector and every segment carry the colour's tag ("Predmet_1" red,
// "Predmet_2" blue, "Predmet_3" green) and the colour's contact script. The three boards
// share the segment templates, so a segment carries the colour script of every board;
// only the one whose board is open finds its puzzle, the others stay idle.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_ref.h"
#include "engine/core/engine.h"
#include "engine/core/object_template.h"
#include "engine/core/routine.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "game/Scripts/AgentScript.h"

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

// ---- the board ---------------------------------------------------------------------------

template <class G>
class Doska : public hw::Script {
 public:
  Spisok Tails;
  hw::TemplateRef BonePrefab;
  Spisok Tails_blue;
  hw::TemplateRef BonePrefab_blue;
  Spisok Tails_green;
  hw::TemplateRef BonePrefab_green;
  hw::Ref<hw::GameObject> provod_red;
  hw::Ref<hw::GameObject> provod_red_end;
  hw::Ref<hw::GameObject> provod_blue;
  hw::Ref<hw::GameObject> provod_blue_end;
  hw::Ref<hw::GameObject> provod_green;
  hw::Ref<hw::GameObject> provod_green_end;
  bool sryv_provoda = false;
  bool sryv_provoda_blue = false;
  bool sryv_provoda_green = false;
  float qua = 0.0f;  // rotations about z, in degrees; kept for the record, not read
  float qua_blue = 0.0f;
  float qua_green = 0.0f;
  hw::Ref<hw::AudioSource> myFx;
  hw::SoundRef Zvuk;
  hw::SoundRef Zvuk_2;
  hw::SoundRef Zvuk_3;
  hw::SoundRef Zvuk_4;
  bool Red_ok = false;
  bool Blue_ok = false;
  bool Green_ok = false;
  hw::Vec3 Red_coordinaty;
  hw::Vec3 Blue_coordinaty;
  hw::Vec3 Green_coordinaty;
  bool Korotkoe_zamykanie = false;
  bool Korotkoe_zamykanie_odin_raz = false;
  hw::Ref<hw::GameObject> Lampa_red;
  hw::Ref<hw::GameObject> Lampa_blue;
  hw::Ref<hw::GameObject> Lampa_green;
  hw::Ref<hw::GameObject> Exit_knopka_on;
  hw::Ref<hw::GameObject> Exit_knopka_off;

  // Pulled-back wires free again, the border, the win test (once: a win decided in the
  // same frame as a reported short circuit wins), the aiming and the short circuit.
  void on_frame() override {
    G& g = self();
    Kadr_do_pobedy(g);
    if (Vse_podkluchen(g)) {
      if (!Korotkoe_zamykanie_odin_raz) g.Pobeda();
      return;
    }
    Kadr_posle_pobedy(g);
  }

  void Provod0_drag() { Drag(self(), red(self())); }
  void Provod_drag_blue() { Drag(self(), blue(self())); }
  void Provod_drag_green() { Drag(self(), green(self())); }
  void Provod0_drop() { Drop(self(), red(self())); }
  void Provod_drop_blue() { Drop(self(), blue(self())); }
  void Provod_drop_green() { Drop(self(), green(self())); }
  void Unichtozhenie_provoda() { start_routine(Unichtozhenie(Tails)); }
  void Unichtozhenie_provoda_blue() { start_routine(Unichtozhenie(Tails_blue)); }
  void Unichtozhenie_provoda_green() { start_routine(Unichtozhenie(Tails_green)); }
  hw::Routine Unichtozhenie(Spisok& list) { return provoda::Unichtozhenie(self(), list); }

  // The exit button: its pressed look, the sound, and the close 0.2 s later.
  void Exit_gol() {
    hw::set_active(Exit_knopka_on.get(), false);
    hw::set_active(Exit_knopka_off.get(), true);
    myFx->play_one_shot(Zvuk_3);
    self().Vyhod_knopkoi();
    this->invoke(&G::Exit_Gol1_l2, kVyhod);
  }
  // What a board adds to its exit button, before the close is scheduled.
  void Vyhod_knopkoi() {}

  // The close that leaves the player stopped: whoever asked for it releases him later.
  void Exit_Gol1_l2_var_2() { Razrushenie(self()); }

  static constexpr float kVyhod = 0.2f;

 protected:
  // The close that releases the player.
  void Osvobozhdenie() {
    if (AgentScript* a = self().AgScr.get()) {
      release_player(*a);
    }
  }

 private:
  G& self() { return static_cast<G&>(*this); }
};

}  // namespace provoda

// The fields and methods of Doska, for a board's registration: HW_SCRIPT(Gol_4_l2_big,
// PROVODA_POLYA_DOSKI HW_FIELD(AgScr) ... PROVODA_METODY_DOSKI ...).
#define PROVODA_POLE(f) .field(#f, static_cast<decltype(Self::f) Self::*>(&Self::f))
#define PROVODA_METOD(m) .method(#m, static_cast<void (Self::*)()>(&Self::m))
#define PROVODA_POLYA_DOSKI                                                                    \
  PROVODA_POLE(Tails)                                                                          \
  PROVODA_POLE(BonePrefab)                                                                     \
  PROVODA_POLE(Tails_blue) PROVODA_POLE(BonePrefab_blue) PROVODA_POLE(Tails_green)             \
      PROVODA_POLE(BonePrefab_green) PROVODA_POLE(provod_red) PROVODA_POLE(provod_red_end)     \
          PROVODA_POLE(provod_blue) PROVODA_POLE(provod_blue_end) PROVODA_POLE(provod_green)   \
              PROVODA_POLE(provod_green_end) PROVODA_POLE(sryv_provoda) PROVODA_POLE(          \
                  sryv_provoda_blue) PROVODA_POLE(sryv_provoda_green) PROVODA_POLE(qua)        \
                  PROVODA_POLE(qua_blue) PROVODA_POLE(qua_green) PROVODA_POLE(myFx)            \
                      PROVODA_POLE(Zvuk) PROVODA_POLE(Zvuk_2) PROVODA_POLE(Zvuk_3)             \
                          PROVODA_POLE(Zvuk_4) PROVODA_POLE(Red_ok) PROVODA_POLE(Blue_ok)      \
                              PROVODA_POLE(Green_ok) PROVODA_POLE(Red_coordinaty)              \
                                  PROVODA_POLE(Blue_coordinaty) PROVODA_POLE(Green_coordinaty) \
                                      PROVODA_POLE(Korotkoe_zamykanie)                         \
                                          PROVODA_POLE(Korotkoe_zamykanie_odin_raz)            \
                                              PROVODA_POLE(Lampa_red) PROVODA_POLE(Lampa_blue) \
                                                  PROVODA_POLE(Lampa_green)                    \
                                                      PROVODA_POLE(Exit_knopka_on)             \
                                                          PROVODA_POLE(Exit_knopka_off)
#define PROVODA_METODY_DOSKI                                                                   \
  PROVODA_METOD(Provod0_drag)                                                                  \
  PROVODA_METOD(Provod_drag_blue)                                                              \
  PROVODA_METOD(Provod_drag_green) PROVODA_METOD(Provod0_drop) PROVODA_METOD(Provod_drop_blue) \
      PROVODA_METOD(Provod_drop_green) PROVODA_METOD(Unichtozhenie_provoda)                    \
          PROVODA_METOD(Unichtozhenie_provoda_blue) PROVODA_METOD(Unichtozhenie_provoda_green) \
              PROVODA_METOD(Exit_gol) PROVODA_METOD(Exit_Gol1_l2_var_2)

namespace provoda {

// ---- the companions ------------------------------------------------------------------------
// Each finds its board at start on the close-up copy G::kKopiya; found nothing (another
// board is open), it does nothing.

enum class Cvet { Red, Blue, Green };

constexpr std::string_view Teg(Cvet c) {
  return c == Cvet::Red ? kTegRed : c == Cvet::Blue ? kTegBlue : kTegGreen;
}

template <class G>
class Kompanon : public hw::Script {
 public:
  hw::Ref<G> gol;

  void on_start() override { gol = this->engine().template find_component<G>(G::kKopiya); }
};

// On the wire pieces of colour C (segments and connector): a piece of another colour
// touching it is a short circuit.
template <class G, Cvet C>
class Provod_cveta : public Kompanon<G> {
 public:
  void on_contact_enter(hw::GameObject& other) override {
    G* g = this->gol.get();
    const std::string_view teg = other.tag();
    if (g && teg != Teg(C) && (teg == kTegRed || teg == kTegBlue || teg == kTegGreen))
      g->Korotkoe_zamykanie = true;
  }
};

// On the border's trigger areas: a wire piece touching it either tears that wire and pulls
// it back (a connected wire is final and left alone), or, where the border is live, is a
// short circuit.
template <class G>
class Granica : public Kompanon<G> {
 public:
  void on_contact_enter(hw::GameObject& other) override {
    G* g = this->gol.get();
    if (!g) return;
    const std::string_view teg = other.tag();
    if constexpr (G::kGranica_zamykanie) {
      if (teg == kTegRed || teg == kTegBlue || teg == kTegGreen) g->Korotkoe_zamykanie = true;
    } else if (teg == kTegRed && !g->Red_ok) {
      g->sryv_provoda = true;
      g->Unichtozhenie_provoda();
    } else if (teg == kTegBlue && !g->Blue_ok) {
      g->sryv_provoda_blue = true;
      g->Unichtozhenie_provoda_blue();
    } else if (teg == kTegGreen && !g->Green_ok) {
      g->sryv_provoda_green = true;
      g->Unichtozhenie_provoda_green();
    }
  }
};

// On each connector: pressing or releasing it frees its wire again (clears the tear flag),
// unless the wire is connected. The wire is known by the connector's own name.
template <class G>
class Provoda : public Kompanon<G> {
 public:
  void on_press() override { Nazhat(); }
  void on_release() override { Nazhat(); }

 private:
  void Nazhat() {
    G* g = this->gol.get();
    if (!g) return;
    const std::string_view imya = this->game_object().name();
    if (imya == "Provod_red" && !g->Red_ok) g->sryv_provoda = false;
    if (imya == "Provod_blue" && !g->Blue_ok) g->sryv_provoda_blue = false;
    if (imya == "Provod_green" && !g->Green_ok) g->sryv_provoda_green = false;
  }
};

}  // namespace provoda

// A board's five companions under their names: PROVODA_KOMPANONY(Gol_4_l2, Gol_4_l2_big)
// declares Gol_4_l2_red_provod, _blue_provod, _green_provod, _granica and _provoda.
#define PROVODA_KOMPANONY(N, G)                                            \
  using N##_red_provod = provoda::Provod_cveta<G, provoda::Cvet::Red>;     \
  using N##_blue_provod = provoda::Provod_cveta<G, provoda::Cvet::Blue>;   \
  using N##_green_provod = provoda::Provod_cveta<G, provoda::Cvet::Green>; \
  using N##_granica = provoda::Granica<G>;                                 \
  using N##_provoda = provoda::Provoda<G>;
// ... and registers them (in the board's .cpp).
#define PROVODA_KOMPANONY_REG(N)                 \
  HW_SCRIPT(N##_red_provod, PROVODA_POLE(gol))   \
  HW_SCRIPT(N##_blue_provod, PROVODA_POLE(gol))  \
  HW_SCRIPT(N##_green_provod, PROVODA_POLE(gol)) \
  HW_SCRIPT(N##_granica, PROVODA_POLE(gol))      \
  HW_SCRIPT(N##_provoda, PROVODA_POLE(gol))
