// Save slots as the menus show them: a slot is a button whose object name is
// the slot's name and whose image shows the slot's screenshot, or the
// placeholder picture while the slot is empty. Free functions, so that the
// start screen's load panel and the in-game menu can share them.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/ui.h"

namespace hw {
class Engine;
}

// The grey of the loading background while a load starts.
constexpr hw::Color kLoadingGrey{0.5f, 0.5f, 0.5f, 1.0f};

// The slot button (a bound event's argument), or std::invalid_argument naming
// `who`.
hw::GameObject& slot_button(hw::GameObject* slot_s, std::string_view who);
// The button's image, or std::invalid_argument.
hw::Image& slot_image(hw::GameObject& slot);

// Shows the slot's screenshot on its button when it has one (a damaged picture
// throws hw::PngError naming the file); otherwise the button keeps its picture. The
// caption under it is brought up to date first (show_slot_caption).
void show_slot_picture(const std::string& url, hw::GameObject& slot);

// What a slot holds, in words, under its picture: the local date and time its save was
// written and the level of the saved scene ("4 Jan 2027 05:12 · Level 2"), or "Empty".
// The caption is the text of the slot's child "Podpis"; the slot's delete button, its
// sibling "Udalit_" + slot name, shows only while there is a save to delete. A slot
// without either object simply has no caption or button to update.
constexpr std::string_view kSlotEmpty = "Empty";
void show_slot_caption(const std::string& url, hw::GameObject& slot);
// The caption of the slot of that name in the data folder `url`.
std::string slot_caption_of(const std::string& url, std::string_view slot);
// The caption's words for a save written at `saved` (local time) from build index
// `scene`; a scene outside the game reads "Damaged save" in place of its level.
std::string slot_caption(const std::tm& saved, int32_t scene);
// Where a build index is, as the caption says it: "Level 1" to "Level 4", or the
// introduction, the tutorial, the ending, the start screen; empty for no scene of the game.
std::string scene_place(int32_t scene);

// Whether deleting the slot needs asking: its button shows more than the
// placeholder.
bool slot_has_save(hw::GameObject& slot, std::string_view placeholder);
// Deletes the slot's save and screenshot (missing files are fine), puts the
// placeholder on its button and shows it as empty.
void delete_slot_files(const std::string& url, hw::GameObject& slot, std::string_view placeholder);

// Game_data from the slot's save file, checked whole first (a broken file, one
// naming no scene of the game, or one whose scene cannot be built, throws
// hw::FileError and changes nothing). False, with
// `missing_line` in the log, when the slot has no save.
bool read_slot(hw::Engine& engine, const std::string& url, hw::GameObject& slot,
               std::string_view missing_line);
