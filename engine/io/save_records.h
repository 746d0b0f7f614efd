// The records the game keeps in files, by the class name a file gives its root
// object: the game registers each file class ("Save_data") with the
// process-wide record whose fields it holds ("Game_data"). The file's members
// are that record's reflected fields, with their names, in their declaration
// order; ints, bools, floats and the int list are the kinds a file can hold.
// Tools that know nothing of the game (`hellworks save`) find layouts here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/nrbf.h"

namespace hw {

// Called during static initialisation; a second registration of a class
// replaces the first.
void register_save_record(std::string file_class, std::string record_name);

// The layout of a registered file class, or nullptr. The first call for a class
// builds it from the record's reflection table (throws std::logic_error if the
// record is not registered or has a field a file cannot hold); later calls
// return the same layout.
const RecordLayout* save_record_layout(std::string_view file_class);

// Every registered file class, in registration order.
std::vector<std::string> save_record_classes();

}  // namespace hw
