/*
 * Builds all six panel selectors from one template, whose axis and value choose the clip, the
 * Game_data setting and the registered flag name. A press that passes the checks plays the clip
 * and stores the value. The classes register themselves during static initialisation.
 */
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_X.h"

#include <string>

#include "engine/core/engine.h"
#include "game/Scripts/Level_1/Golovolomka_2/Gol_2_nastroiki.h"
#include "game/Scripts/Menu/Game_data.h"

namespace {

// "X1" .. "Y3": the selector's part of its state and flag names.
template <Gol_2_os kOs, int32_t kZnachenie>
std::string imya() {
  // Values count from 0 but names from 1, so X with value 2 gives "X3".
  return std::string(kOs == Gol_2_os::X ? "X" : "Y") + std::to_string(kZnachenie + 1);
}

}  // namespace

template <Gol_2_os kOs, int32_t kZnachenie>
void Gol_2_vybor<kOs, kZnachenie>::on_start() {
  gol_2_big_ = engine().template find_component<Gol_2_big>("Korpus");
}

template <Gol_2_os kOs, int32_t kZnachenie>
void Gol_2_vybor<kOs, kZnachenie>::on_press() {
  if (!gol_2_big_->Golovolomka_big || nazhata) return;
  animator->play("Kn_" + imya<kOs, kZnachenie>());
  myFx->play_one_shot(Zvuk);
  if constexpr (kOs == Gol_2_os::X)
    Game_data::L1_Gol_2_X = kZnachenie;
  else
    Game_data::L1_Gol_2_Y = kZnachenie;
}

namespace {

template <class T>
bool register_selector(const char* name) {
  // Static storage keeps the c_str() pointer valid after this function returns and lets the lambda
  // use the name without a capture.
  static const std::string flag = imya<T::kOs_, T::kZnachenie_>() + "_nazhata";
  return hw::register_script<T>(name, [](hw::ClassBuilder<T>& b) {
    using Base = Gol_2_vybor<T::kOs_, T::kZnachenie_>;
    // A pointer to an inherited member has the base's type, so each is cast to the registered
    // class T.
    b.field("animator", static_cast<hw::Ref<hw::Animator> T::*>(&Base::animator))
        .field("myFx", static_cast<hw::Ref<hw::AudioSource> T::*>(&Base::myFx))
        .field("Zvuk", static_cast<hw::SoundRef T::*>(&Base::Zvuk))
        .field(flag.c_str(), static_cast<bool T::*>(&Base::nazhata))
        .field("gol_2_big_", static_cast<hw::Ref<Gol_2_big> T::*>(&Base::gol_2_big_));
  });
}

const bool kRegistered[] = {
    register_selector<Gol_2_X1>("Gol_2_X1"), register_selector<Gol_2_X2>("Gol_2_X2"),
    register_selector<Gol_2_X3>("Gol_2_X3"), register_selector<Gol_2_Y1>("Gol_2_Y1"),
    register_selector<Gol_2_Y2>("Gol_2_Y2"), register_selector<Gol_2_Y3>("Gol_2_Y3"),
};

}  // namespace
