/*
 * Does its whole work in the start handler, with no fields or later steps.
 */
#include "game/Scripts/Epilog/Epilog.h"

#include "engine/core/engine.h"
#include "game/Scripts/Menu/Game_data.h"

void Epilog::on_start() { engine().load_scene(Scenes::kTutorial); }

HW_SCRIPT(Epilog, )
