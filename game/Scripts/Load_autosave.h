// Loading the automatic save ("save autosave.txt" in the data folder), shared by the
// scripts that need it.
//
// Load_autosave is the reload after death that the four monsters (Chert_1, Chert_2_all,
// Cherep, Rak) schedule after their death animation: the autosave's record goes into
// Game_data, the master volume and the time scale go back to 1, and the scene the save
// names loads at the end of the frame. Since every scene entry writes the autosave, death
// puts the player back as he entered the scene. Without an autosave, or with one that
// cannot be read (the player must not stay on the game-over screen for ever), it writes
// "Ошибка загрузки" to the log and loads the start screen instead; Game_data is then as
// it was.
//
// Continue_autosave is the start screen's continue: the autosave's record and its scene,
// or, without an autosave, "Ошибка загрузки" and a new game. An
// autosave that exists but cannot be read is logged and nothing loads, so the player can
// still choose a new game or a slot.
#pragma once

namespace hw {
class Engine;
}

void Load_autosave(hw::Engine& engine);

// True when a scene load was asked for.
bool Continue_autosave(hw::Engine& engine);

// A new game: the progress record back to its start values (a game played before in the
// same run must not leak its flags, doors and items into the new one; the settings are
// not part of it) and the introduction loads at the end of the frame.
void start_new_game(hw::Engine& engine);
