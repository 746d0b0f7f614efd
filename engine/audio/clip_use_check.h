// Sounds against the content that plays them: every clip a scene or template names has a
// file under DIR/audio, and every file there is played by something. Clips are named in
// two places: a script field's "sound:NAME" value (alone or in a list) and the "clip" of
// an "audio" component. A clip without a file would play as nothing the player can place,
// and a file nothing plays is weight the game carries for nothing (or a clip renamed on
// one side only), so --check-content reports both.
//
//   content/scenes/04_level1_b.json: objects[12].scripts[0].fields.Zvuk: no sound file
//     for the clip "Lift_dveri" (.ogg or .wav) under content/audio (and 3 more places)
//   content/audio/effects/Old.ogg: no scene or template plays the sound "Old"
//
// A content file that is not valid JSON is skipped here: the content check names it.
#pragma once

#include <string>
#include <vector>

namespace hw {

// The problems found: clips without a file in the order of the files naming them, then
// unused sound files in path order. Empty when every clip has its file and every file is
// played.
std::vector<std::string> check_clip_use(const std::string& content_dir);

}  // namespace hw
