// A horizontal slider: a value between min and max (optionally whole numbers only), a
// track across the middle of its UiRect, filled up to a square handle as high as the
// rectangle. The handle's centre runs from half a handle inside the left end to half a
// handle inside the right end.
//
// The player presses the handle and drags it (it keeps where it was grabbed), or presses
// the track, which puts the value there at once and drags from there. Dragging follows
// the pointer's x once the gesture counts as a drag (past the router's threshold). Every
// change the player makes fires the change event with the new value; a value set from
// code (set_value) fires nothing. A change to the same value is no change.
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/change_event.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"

namespace hw {

class Painter;

class Slider : public PointerEvents {
 public:
  static constexpr std::string_view kTypeName = "Slider";
  std::string_view type_name() const override { return kTypeName; }

  ChangeEvent on_change;
  Color color{0.35f, 0.35f, 0.35f, 1.0f};   // the track
  Color accent{0.85f, 0.85f, 0.85f, 1.0f};  // the fill and the handle

  float value() const { return value_; }
  float min_value() const { return min_; }
  float max_value() const { return max_; }
  bool whole_numbers() const { return whole_; }

  // From code, no change event. The value is kept inside the range (and whole).
  void set_value(float v);
  void set_range(float min, float max);  // max below min is taken as min
  void set_whole_numbers(bool on);
  // As the player: fires the change event when the value changed. True when it did.
  bool player_set_value(float v);

  // The value the range and whole numbers allow nearest to v (non-finite: the value now).
  float clamped(float v) const;
  // The fraction of the range that the value stands at, 0..1.
  float fraction() const;
  // Geometry inside the control's rectangle.
  PixelRect handle_rect(const PixelRect& r) const;
  float value_at(const PixelRect& r, float pointer_x) const;

  void draw(Painter& painter, const UiLayout& at) const;

 protected:
  void on_pointer(PointerEvent e) override;

 private:
  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
  bool whole_ = false;
  float grab_offset_ = 0.0f;  // pointer x minus handle centre at the press
  bool grabbed_ = false;
};

}  // namespace hw
