/*
 * Forwards a script's delayed calls and routines to the engine, passing the script along so each
 * is tied to it.
 */
#include "engine/core/script.h"

#include "engine/core/engine.h"

namespace hw {

Transform& Script::transform() const { return game_object().transform(); }

void Script::schedule_call(std::function<void()> call, float seconds) {
  engine().schedule_call(*this, std::move(call), seconds);
}

void Script::start_routine(Routine r) { engine().start_routine(*this, std::move(r)); }

}  // namespace hw
