// A family of scripts with a common block of fields (the lift's call buttons, the chain
// levers, the keypad's keys...) declares the block once, in a base class the family
// derives from. The base derives from hw::Script itself, so that every member
// keeps a single line of bases and its script object starts where its Script does.
//
// Each member registers the inherited fields and methods under their own names, exactly as
// if it declared them, so scenes, saves and scenarios see no difference:
//
//   HW_SCRIPT(Rychag_2, RYCHAG_POLYA HW_FIELD(zep_1) ... HW_BASE_METHOD(Set_Drag))
//
// where the family's block macro (RYCHAG_POLYA) lists HW_BASE_FIELD(f) for each field of
// the base. HW_FIELD and HW_METHOD take only the class's own members.
#pragma once

namespace obshchie_polya {

// A member of a base as a member of the registered class `Self`.
template <class Self, class Base, class M>
constexpr M Self::*kak_svoe(M Base::*m) {
  return static_cast<M Self::*>(m);
}

template <class Self, class Base, class... A>
constexpr void (Self::*kak_svoi(void (Base::*m)(A...)))(A...) {
  return static_cast<void (Self::*)(A...)>(m);
}

}  // namespace obshchie_polya

#define HW_BASE_FIELD(f) .field(#f, ::obshchie_polya::kak_svoe<Self>(&Self::f))
#define HW_BASE_METHOD(m) .method(#m, ::obshchie_polya::kak_svoi<Self>(&Self::m))
