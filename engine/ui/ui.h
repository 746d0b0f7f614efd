// The UI: screen-space controls drawn above the world and hit before world colliders.
//
// UI objects live in the scene's object tree like any other, usually under an object
// named "Canvas" that carries a Canvas. Each has a UiRect (ui_rect.h: its rectangle in
// reference pixels, scaled to the screen) and some of these components:
//
//   Image     (image.h)     a picture by name or a texture, tinted; or a plain panel
//   Text      (text.h)      a string, its size, colour and alignment
//   Slider    (slider.h)    a value in a range, dragged or tapped
//   Toggle    (toggle.h)    on/off, flipped by a tap
//   Dropdown  (dropdown.h)  one of N entries, picked from a list that a tap opens
//   PointerEvents           bound pointer events: with a UiRect, a button
//
// Only effectively active objects with enabled components are drawn and hit. The UI
// system (ui_system.h) orders them, answers the pointer router's hit test and draws them
// in a screen pass. Controls change their value in two ways: as the player (a tap, a
// drag, the scenario driver's `input`), which fires their change event (change_event.h),
// and from code (set_value, the driver's `set`), which fires nothing. Nothing here counts
// time, so all of it works at time scale 0.
//
// Sliders, toggles and drop-downs are PointerEvents components that handle the pointer
// themselves, so the router reaches them as it reaches any bound pointer event. The
// module's scene keys, properties and screen pass are registered in ui_module.cpp.
//
// ---- Scene files ------------------------------------------------------------------------
// Object keys (each optional; any of the control keys gives the object a UiRect too):
//   "canvas"   { "reference_size": [w, h] (default [1280, 720]), "order": int (default 0) }
//   "ui_rect"  { "anchor": [x, y]  (both anchors at once), or
//                "anchor_min": [x, y], "anchor_max": [x, y]   (default [0.5, 0.5]),
//                "pivot": [x, y] (default [0.5, 0.5]), "position": [x, y] (default [0, 0]),
//                "size": [w, h] (default [100, 100]),
//                "blocks_pointer": bool (default false: true makes a panel take taps, so
//                that nothing behind it, UI or world, receives them) }
//              Fractions run from the parent rectangle's top left; pixels right and down.
//   "image"    { "picture": "name", "color": COLOUR (default white) }
//   "text"     { "text": "...", "size": reference pixels (default 24), "color": COLOUR,
//                "align": "left" (default) | "center" | "right" }
//   "slider"   { "min": 0, "max": 1, "value": (default min), "whole_numbers": false,
//                "color": track COLOUR, "accent": fill and handle COLOUR,
//                "on_change": [BINDING...] }
//   "toggle"   { "value": false, "color": box COLOUR, "accent": check COLOUR,
//                "on_change": [BINDING...] }
//   "dropdown" { "entries": ["..."], "value": index (default 0), "color", "accent",
//                "text_color": COLOUR, "text_size": reference pixels (default 20),
//                "on_change": [BINDING...] }
//   BINDING = { "target": PATH, "script": "Class", "method": "Name", "argument": VALUE }
//     as in "pointer_events": the target must carry the class, which must have the
//     method. "argument" follows what the method takes: none (no argument), an object
//     (PATH or null; absent: null), or a number, int or bool: given, it is passed as it
//     is; absent, the control's new value is passed (a slider or drop-down gives a
//     number, a toggle true or false; the other pairs are errors).
// Checked when read: max not below min; a whole-number slider's limits and value whole;
// the value within the range or the entries; anchor_max not below anchor_min.
//
// ---- Scenario driver ----------------------------------------------------------------------
// Properties: Text.text; Image.picture (the shown picture's name), Image.r/g/b/a;
// Slider.value/min/max; Toggle.value; Dropdown.value, Dropdown.open (read-only). Setting
// them is a change from code. `input TARGET VALUE` changes the target's slider, toggle or
// drop-down as the player would (clamped into a slider's range; a drop-down's entry must
// exist) and fires the change event when the value changed; it fails on an inactive
// control.
#pragma once

#include "engine/ui/change_event.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
