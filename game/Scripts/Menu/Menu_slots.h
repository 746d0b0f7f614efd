// Save slots as the menus show them: a slot is a button whose object name is
// the slot's name and whose image shows the slot's screenshot, or the
// placeholder picture while the slot is empty. Free functions, so that the
// start screen's load panel and the in-game menu can share them.
#pragma once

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
// throws hw::PngError naming the file); otherwise the button keeps its picture.
void show_slot_picture(const std::string& url, hw::GameObject& slot);

// Whether deleting the slot needs asking: its button shows more than the
// placeholder.
bool slot_has_save(hw::GameObject& slot, std::string_view placeholder);
// Deletes the slot's save and screenshot (missing files are fine) and puts the
// placeholder on its button.
void delete_slot_files(const std::string& url, hw::GameObject& slot, std::string_view placeholder);

// Game_data from the slot's save file, checked whole first (a broken file, one
// naming no scene of the game, or one whose scene cannot be built, throws
// hw::FileError and changes nothing). False, with
// `missing_line` in the log, when the slot has no save.
bool read_slot(hw::Engine& engine, const std::string& url, hw::GameObject& slot,
               std::string_view missing_line);
