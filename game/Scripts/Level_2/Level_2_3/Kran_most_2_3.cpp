/*
 * Runs the crane of scene 9 as two linked state machines. `Deystvie` says what the crane is doing
 * (standing, driving right or left, working the grab), and `Deystvie_Gre` holds the step of the
 * grab's cycle. An ordinary cycle goes down, closes, rises and ends; setting the container down on
 * container 23 branches into a delivery that drives the crane back, brings the scales down and
 * unlocks them after a delay. Once the scales are solved, the same cycle picks up car parts, and
 * the game record keeps what hangs in the grab.
 */
#include "game/Scripts/Level_2/Level_2_3/Kran_most_2_3.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {
constexpr float kSkorostGreifera = 1.3f;
constexpr float kDostavka = 0.3f;       // the hook point this close to container 23 sets down
constexpr float kUStoiki = 1.2f;        // the hook point this close to the stand finds parts
constexpr float kKonecDostavki = 0.7f;  // the drive back stops this short of the left end
constexpr float kRazblokirovka = 3.0f;
constexpr float kUkaz = 2.0f;
constexpr float kUkazPokazan = 3.0f;
constexpr size_t kKonteiner_23 = 23;
constexpr int32_t kSidit_v_budke = 2;
constexpr int32_t kStoit_v_budke = 3;
constexpr int32_t kVzyata = 2;  // a part's field: taken by the grab

// Deystvie_Gre
constexpr int32_t kVniz = 0;
constexpr int32_t kZakryt = 1;
constexpr int32_t kVverh = 2;
// The delivery twins of steps 1 and 2: the same closing and rising, but they lead on to the drive
// back instead of the end of the cycle.
constexpr int32_t kZakryt_dostavka = 11;
constexpr int32_t kVverh_dostavka = 22;
constexpr int32_t kNazad = 33;
constexpr int32_t kZhdat = 34;
constexpr int32_t kZhdet = 35;
constexpr int32_t kRazblokirovat = 36;
// Steps from 33 up belong to `Dostavka`. `Deystvie` stays at kGreifer during them, so
// `Cikl_greifera` is still called each frame, and this bound stops it from ending the cycle early.
constexpr int32_t kPosledniiShagCikla = 32;

// The part codes of L2_Konteiner_v_greifere.
constexpr int32_t kDvig = 3;
constexpr int32_t kKreslo = 4;
constexpr int32_t kBak = 5;
constexpr int32_t kRul = 6;

int32_t* Pole_detali(const std::string& imya) {
  if (imya == "Dvig") return &Game_data::L2_Dvig;
  if (imya == "Kreslo") return &Game_data::L2_Kreslo;
  if (imya == "Bak") return &Game_data::L2_Bak;
  if (imya == "Rul") return &Game_data::L2_Rul;
  return nullptr;
}
}  // namespace

void Kran_most_2_3::on_start() {
  speed = kran::kSpeed;
  gol_5_L2_3 = engine().find_component<Gol_5_l2_3>("Gol_5_l2_3");
  anim = game_object().get_component<hw::Animator>();
}

// True once the grab's x has reached `Pra_ogran_gre`; with either object unset it is false.
bool Kran_most_2_3::Greifer_v_zone() const {
  return Greifer && Pra_ogran_gre &&
         Greifer->transform().position().x >= Pra_ogran_gre->transform().position().x;
}

// Moves the grab first and the hooked object after it, so the load follows within the same frame.
// Returns the distance still to go.
float Kran_most_2_3::Greifer_k(const hw::Ref<hw::GameObject>& cel) {
  const float ostalos = Shag(Greifer, cel, kSkorostGreifera);
  Na_kryuk(Zaceplennyi_obj.get());
  return ostalos;
}

void Kran_most_2_3::on_frame() {
  if (Deystvie == kran::kGreifer) Cikl_greifera();
  if (Dostavka()) return;
  // The lock holds back driving alone: a grab cycle or a delivery already under way has been
  // handled above and runs on.
  if (Blokirovka) return;
  if (Deystvie == kran::kVpravo) {
    const float ostalos = Shag(Motor, Pra_ogran);
    Na_kryuk(Zaceplennyi_obj.get());
    if (ostalos < kran::kPriehal) {
      Zvuk_motora_vykl = true;
      Motor_stop();
      Deystvie = kran::kStoit;
    }
  }
  if (Deystvie == kran::kVlevo) {
    Na_kryuk(Zaceplennyi_obj.get());
    if (Shag(Motor, Lev_ogran) < kran::kPriehal) {
      // The place to appear is recorded before the scene change. Driving out to the left end gives
      // 2, the exit button gives 3.
      Game_data::Gde_poyavitca = kSidit_v_budke;
      engine().load_scene(Scenes::kLevel2Second);
      Deystvie = kran::kStoit;
    }
  }
}

bool Kran_most_2_3::Dostavka() {
  switch (Deystvie_Gre) {
    case kNazad:
      // This drive back is separate from kVlevo, so ending it near the left end does not load
      // scene 8.
      if (Shag(Motor, Lev_ogran) < kKonecDostavki) {
        Motor_stop();
        if (anim) anim->play("Strela_vydvigaetsy_minus");
        Igrat(Zvuk_7);
        if (anim_vesy) {
          anim_vesy->play("Vesy_spusk");
          anim_vesy->play("Gol_5_l2_3_Vesy_lampa");
        }
        if (anim_help) anim_help->play("Help_conteiner");
        Igrat(Zvuk_8);
        Deystvie_Gre = kZhdat;
      }
      return true;
    case kZhdat:
      // This step lasts a single frame so that the timer is started once; kZhdet then idles until
      // `Deystvie_G` fires 3 s later.
      invoke(&Kran_most_2_3::Deystvie_G, kRazblokirovka);
      Deystvie_Gre = kZhdet;
      return true;
    case kZhdet:
      return true;
    case kRazblokirovat:
      if (gol_5_L2_3) {
        // The lock must be cleared before the shelf call, which would otherwise be refused.
        gol_5_L2_3->Blokirovka = false;
        gol_5_L2_3->Polka_otktytie(Polka_2.get());
      }
      Blokirovka = false;
      Deystvie = kran::kStoit;
      // Back to step 0, so that the next press of the grab button starts a fresh cycle going down.
      Deystvie_Gre = kVniz;
      return false;
    default:
      return false;
  }
}

void Kran_most_2_3::Cikl_greifera() {
  switch (Deystvie_Gre) {
    case kVniz: {
      if (Greifer_k(Niz_ogran) < kran::kPriehal) {
        Proverka_blizko_detali();
        Deystvie_Gre = kZakryt;
      }
      hw::GameObject* k23 = nullptr;
      if (gol_5_L2_3 && gol_5_L2_3->Konteiner.size() > kKonteiner_23)
        k23 = gol_5_L2_3->Konteiner[kKonteiner_23].get();
      // Tested on each frame of the descent, after the bottom check, so a delivery found in the
      // same frame overrides kZakryt. If the hook never comes within 0.3 of container 23, the
      // ordinary cycle goes on and the container stays in the grab.
      if (k23 && Ot_kryuka(k23) < kDostavka &&
          Game_data::L2_Konteiner_v_greifere == kran::kKonteiner) {
        // The handover is a swap: container 23, unseen until now, becomes visible as the one
        // hanging in the grab is switched off.
        for (hw::Sprite* s : k23->get_components_in_children<hw::Sprite>()) s->color.a = 1.0f;
        hw::set_active(Konteiner.get(), false);
        kran::Vid(Greifer.get(), Sr_Greifer_open.get());
        Game_data::L2_Konteiner_v_greifere = kran::kSnyat;
        Deystvie_Gre = kZakryt_dostavka;
      }
      break;
    }
    case kZakryt:
    case kZakryt_dostavka:
      // After a delivery the record already says kSnyat, so the grab keeps its open sprite on the
      // way up.
      if (Game_data::L2_Konteiner_v_greifere == kran::kKonteiner)
        kran::Vid(Greifer.get(), Sr_Greifer_close.get());
      Deystvie_Gre = Deystvie_Gre == kZakryt ? kVverh : kVverh_dostavka;
      break;
    case kVverh:
      if (Greifer_k(Verh_ogran) < kran::kPriehal) {
        if (myFx) myFx->stop();
        Igrat(Zvuk_6);
        // Step 3 has no case of its own; on the next frame the default branch takes it to
        // `Konec_cikla`.
        Deystvie_Gre = kVverh + 1;
      }
      break;
    case kVverh_dostavka:
      if (Greifer_k(Verh_ogran) < kran::kPriehal) {
        kran::Vid(Knopka_gre.get(), Sr_knopka_gre_off.get());
        if (myFx) myFx->stop();
        Igrat(Zvuk_6);
        Igrat(Zvuk_2);
        Deystvie_Gre = kNazad;
      }
      break;
    default:
      if (Deystvie_Gre <= kPosledniiShagCikla) Konec_cikla();
      break;
  }
}

// Picks the part to lift when the grab reaches the bottom. It needs the scales solved, no part in
// the grab, at least one part left and the hook within 1.2 of the stand; that limit is not applied
// to the parts themselves.
void Kran_most_2_3::Proverka_blizko_detali() {
  if (!Game_data::L2_Gol_vesy_OK || Game_data::L2_Konteiner_v_greifere > kran::kSnyat) return;
  if (Game_data::L2_Dvig != 0 && Game_data::L2_Kreslo != 0 && Game_data::L2_Bak != 0 &&
      Game_data::L2_Rul != 0)
    return;
  if (Ot_kryuka(Chetyre_kontinera.get()) >= kUStoiki) return;

  struct Detal {
    hw::GameObject* obj;
    int32_t kod;
    int32_t pole;
  };
  const Detal dvig{Dvig.get(), kDvig, Game_data::L2_Dvig};
  const Detal kreslo{Kreslo.get(), kKreslo, Game_data::L2_Kreslo};
  const Detal bak{Bak.get(), kBak, Game_data::L2_Bak};
  const Detal rul{Rul.get(), kRul, Game_data::L2_Rul};
  // Can run more than once in a pick, each call replacing the object and the code of the one
  // before. The part's own field is written only after the choice is final, so a part that was
  // passed over keeps its 0.
  auto vzyat = [&](const Detal& d) {
    Zaceplennyi_obj = d.obj;
    kran::Vid(Greifer.get(), Sr_Greifer_close.get());
    Game_data::L2_Konteiner_v_greifere = d.kod;
    Igrat(Zvuk_5);
  };
  // First choice in the order engine, seat, steering wheel, tank, among the parts still
  // at the stand; then a nearer one of the seat, tank and steering wheel takes its place.
  const Detal* pervaya = nullptr;
  for (const Detal* d : {&dvig, &kreslo, &rul, &bak})
    if (!pervaya && d->obj && d->pole == 0) pervaya = d;
  if (!pervaya) return;
  vzyat(*pervaya);
  // With all four left and the hook 0.9 from the engine, 0.5 from the seat, 0.7 from the tank and
  // 0.4 from the wheel, the engine is taken first, the seat replaces it, the tank is skipped and
  // the wheel wins: code 6, and only L2_Rul becomes 2.
  for (const Detal* d : {&kreslo, &bak, &rul}) {
    hw::GameObject* nesu = Zaceplennyi_obj.get();
    if (!d->obj || d->pole != 0) continue;
    if (nesu && (d->obj->name() == nesu->name() || Ot_kryuka(d->obj) >= Ot_kryuka(nesu))) continue;
    vzyat(*d);
  }
  if (hw::GameObject* nesu = Zaceplennyi_obj.get())
    if (int32_t* pole = Pole_detali(nesu->name())) *pole = kVzyata;
}

// Ends the wait and starts the pointer's timers. Counted from the start of the wait, the unlocking
// comes at 3 s, `Ukaz` appears at 5 s and goes off at 8 s.
void Kran_most_2_3::Deystvie_G() {
  Deystvie_Gre = kRazblokirovat;
  invoke(&Kran_most_2_3::Ukaz_true, kUkaz);
}

void Kran_most_2_3::Ukaz_true() {
  hw::set_active(Ukaz.get(), true);
  invoke(&Kran_most_2_3::Ukaz_false, kUkazPokazan);
}

void Kran_most_2_3::Ukaz_false() { hw::set_active(Ukaz.get(), false); }

void Kran_most_2_3::Knopka_exit_Up(hw::GameObject* button) {
  if (Blokirovka) return;
  Game_data::Gde_poyavitca = kStoit_v_budke;
  engine().load_scene(Scenes::kLevel2Second);
  kran::Vid(button, Sr_knopka_exit_off.get());
}

// clang-format off
HW_SCRIPT(Kran_most_2_3,
    KRAN_SPRAITY KRAN_POLE(myFx) KRAN_POLE(Zvuk) KRAN_POLE(Zvuk_2) KRAN_POLE(Zvuk_3)
    KRAN_POLE(Zvuk_4) KRAN_POLE(Zvuk_5) HW_FIELD(Zvuk_6) HW_FIELD(Zvuk_7) HW_FIELD(Zvuk_8)
    KRAN_POLE(Motor) KRAN_POLE(Greifer) KRAN_POLE(Knopka_gre) KRAN_POLE(speed)
    KRAN_POLE(Lev_ogran) KRAN_POLE(Pra_ogran) KRAN_POLE(Pra_ogran_gre) KRAN_POLE(Niz_ogran)
    KRAN_POLE(Verh_ogran) KRAN_POLE(Deystvie) KRAN_POLE(Deystvie_Gre) KRAN_POLE(Blokirovka)
    KRAN_POLE(Konteiner) KRAN_POLE(Tochka_zacepa) KRAN_POLE(Zvuk_motora_vykl)
    HW_FIELD(gol_5_L2_3) HW_FIELD(anim_vesy) HW_FIELD(anim_help) HW_FIELD(anim) HW_FIELD(Polka_2)
    HW_FIELD(Chetyre_kontinera) HW_FIELD(Dvig) HW_FIELD(Kreslo) HW_FIELD(Bak) HW_FIELD(Rul)
    HW_FIELD(Zaceplennyi_obj) HW_FIELD(Ukaz) HW_FINDS("Gol_5_l2_3")
    KRAN_KNOPKI HW_METHOD(Deystvie_G) HW_METHOD(Ukaz_true) HW_METHOD(Ukaz_false)
    HW_METHOD(Proverka_blizko_detali))
// clang-format on
