// The two placement operations that the level's scene initialisers and lift scripts
// share: putting the player on a scene point, and sending him walking to one as after a
// tap on the ground (the controller starts the walk at its next unlocked late frame).
#pragma once

#include "engine/core/game_object.h"
#include "game/Scripts/AgentScript.h"

// Sets the player object's position to the point's (x, y and z).
void Player_v_tochku(hw::GameObject& Player, const hw::GameObject& Tochka);
// Puts the point's position into the controller's targetPosition and asks for the walk.
void Dvizh_k_tochke(AgentScript& AgScr, const hw::GameObject& Tochka);
