#include "game/Scripts/Level_1/Tochka_vhoda.h"

namespace {

// Each entry point is its own class; only the delayed ones have `vkl` and its method.
template <class T>
bool register_entry(const char* name) {
  return hw::register_script<T>(name, [](hw::ClassBuilder<T>& b) {
    if constexpr (T::kArmedAfterStart)
      b.field("vkl", static_cast<bool T::*>(&T::vkl))
          .method("Vkl_tochka_vhoda", static_cast<void (T::*)()>(&T::Vkl_tochka_vhoda));
  });
}

const bool kRegistered[] = {
    register_entry<Tochka_vhoda_1>("Tochka_vhoda_1"),
    register_entry<Tochka_vhoda_1_2>("Tochka_vhoda_1_2"),
    register_entry<Tochka_vhoda_2>("Tochka_vhoda_2"),
    register_entry<Tochka_vhoda_2_2>("Tochka_vhoda_2_2"),
    register_entry<Tochka_vhoda_2_3>("Tochka_vhoda_2_3"),
    register_entry<Tochka_vhoda_3>("Tochka_vhoda_3"),
    register_entry<Tochka_vhoda_3_2>("Tochka_vhoda_3_2"),
    register_entry<Tochka_vhoda_4_1>("Tochka_vhoda_4_1"),
};

}  // namespace
