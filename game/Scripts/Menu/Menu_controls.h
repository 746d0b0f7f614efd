// The settings controls of a menu (volume sliders in decibels, light slider,
// off switches with their markers, resolution drop-down, full-screen switch),
// as free functions so that the start screen and the in-game menu can share
// them. A volume slider at or below kOffDecibels counts as off; a muted mixer
// parameter sits at kMutedDecibels.
//
// Values are put into controls from code, which fires no change events.
#pragma once

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/ui.h"

namespace hw {
class AudioMixer;
class Engine;
}  // namespace hw

constexpr float kOffDecibels = -40.0f;
constexpr float kMutedDecibels = -80.0f;
constexpr float kDefaultDecibels = -11.5f;

// The controls of one options panel; any may be missing.
struct Settings_controls {
  hw::Slider* slider_sound = nullptr;
  hw::Slider* slider_music = nullptr;
  hw::Slider* slider_light = nullptr;
  hw::GameObject* sound_level_off = nullptr;
  hw::GameObject* music_level_off = nullptr;
  hw::Dropdown* dropdown_screen = nullptr;
  hw::Toggle* toggle_full_screen = nullptr;
};

// A settings level (slider dB + 100) as the slider's decibels; never set (0):
// the default.
float level_decibels(float level);

// A push button's look: the pressed picture shown and the released one hidden,
// or back.
void knopka_look(hw::GameObject* on, hw::GameObject* off, bool pressed);

// The controls as the settings record says: volume sliders at level - 100 (the
// default when never set), the light slider at the light level (1 when never
// set), the off markers of what is muted with its mixer parameter at -80 dB,
// the full-screen switch and the resolution choice.
void controls_from_settings(hw::AudioMixer& mixer, const Settings_controls& c);

// A volume slider moved: the parameter follows it; crossing -40 dB switches the
// off flag and its marker (and at the crossing down the parameter goes to -80
// dB).
void volume_changed(hw::AudioMixer& mixer, const hw::Slider& slider, std::string_view parameter,
                    bool& off, hw::GameObject* marker);
// An off switch: flips the flag and its marker; switched off, the slider goes
// to -40 and the parameter to -80 dB. Switched on again, nothing changes until
// the slider moves.
void volume_off_on(hw::AudioMixer& mixer, bool& off, hw::Slider* slider, std::string_view parameter,
                   hw::GameObject* marker);

// The resolution drop-down: Screen_N_dropdown = its value, then that
// resolution, full screen unless Full_Screen_off. `who` names the caller in the
// warning for a bad value.
void choose_resolution(hw::Engine& engine, const hw::Dropdown& dropdown, std::string_view who);
// The full-screen switch: Full_Screen_off = not on; the current size, full
// screen if on.
void switch_full_screen(hw::Engine& engine, bool on);

// The drop-down or toggle of a control's object, else the fallback.
hw::Dropdown* dropdown_of(hw::GameObject* obj, hw::Dropdown* fallback);
hw::Toggle* toggle_of(hw::GameObject* obj, hw::Toggle* fallback);
