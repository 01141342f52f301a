#pragma once
// The shell's commands for script mode.
#include "script/commands.h"
#include "shell/main.h"

namespace shell {

// `expect-record FIELD VALUE`: the open save record's field equals VALUE, read as JSON
// (19876, true, "text"; a word that is not JSON is a text), or `absent` for a missing one.
void add_script_commands(script::Commands& commands, Main& main);

}  // namespace shell
