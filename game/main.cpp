// Hellworks: the game's program. Everything it does is chosen by the command line.
#include "engine/app/command_line.h"

int main(int argc, char** argv) { return hw::run_command_line(argc, argv); }
