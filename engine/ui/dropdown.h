// A drop-down: a box showing the chosen entry (value 0..N-1) and, while open, a list of
// every entry, one row as high as the box, below the box (above it when the screen has
// no room below). Tapping the box opens the list; tapping an entry picks it, closes the
// list and, when the value changed, fires the change event with the entry's index.
// While the list is open it takes every tap on the screen: a tap anywhere else closes it.
// A value set from code (set_value) fires nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/change_event.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"

namespace hw {

class Painter;

class Dropdown : public PointerEvents {
 public:
  static constexpr std::string_view kTypeName = "Dropdown";
  std::string_view type_name() const override { return kTypeName; }

  ChangeEvent on_change;
  Color color{0.95f, 0.95f, 0.95f, 1.0f};  // the box and the list
  Color accent{0.7f, 0.8f, 1.0f, 1.0f};    // the arrow and the chosen row
  Color text_color{0.1f, 0.1f, 0.1f, 1.0f};
  float text_size = 20.0f;  // reference pixels

  const std::vector<std::string>& entries() const { return entries_; }
  int value() const { return value_; }
  // From code, no change event. The value is kept within the entries (0 when none).
  void set_entries(std::vector<std::string> entries);
  void set_value(int v);
  // As the player: picks entry v (which must exist) and fires the change event when the
  // value changed. True when it did.
  bool player_set_value(int v);

  bool is_open() const;
  void open();
  void close();

  // The list's rectangle for a box on a UI screen `screen_height` pixels high, and the
  // entry row under a UI pixel (-1 for none).
  PixelRect list_rect(const PixelRect& box, float screen_height) const;
  int row_at(const PixelRect& box, float screen_height, Vec2 p) const;

  void draw(Painter& painter, const UiLayout& at) const;
  void draw_list(Painter& painter, const UiLayout& at) const;

  void on_become_inactive() override { close(); }

 protected:
  void on_pointer(PointerEvent e) override;

 private:
  std::vector<std::string> entries_;
  int value_ = 0;
  int pressed_row_ = -1;
};

}  // namespace hw
