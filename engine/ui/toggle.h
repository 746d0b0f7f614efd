// An on/off switch: a square box at the left of its UiRect, as high as the rectangle,
// with a check inside while it is on. A tap (press and release over the control) flips
// it and fires the change event with the new state; a state set from code (set_value)
// fires nothing.
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/change_event.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"

namespace hw {

class Painter;

class Toggle : public PointerEvents {
 public:
  static constexpr std::string_view kTypeName = "Toggle";
  std::string_view type_name() const override { return kTypeName; }

  ChangeEvent on_change;
  Color color{0.9f, 0.9f, 0.9f, 1.0f};   // the box
  Color accent{0.2f, 0.2f, 0.2f, 1.0f};  // the check

  bool is_on() const { return on_; }
  // From code, no change event.
  void set_value(bool on) { on_ = on; }
  // As the player: fires the change event when the state changed. True when it did.
  bool player_set_value(bool on);

  PixelRect box_rect(const PixelRect& r) const;
  void draw(Painter& painter, const UiLayout& at) const;

 protected:
  void on_pointer(PointerEvent e) override;

 private:
  bool on_ = false;
};

}  // namespace hw
