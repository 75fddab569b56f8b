#pragma once
// "brindle save show FILE" and "brindle save check FILE": inspect a save file or a match
// statistics file without starting the game. args are the words after "save".
// Exit codes: 0 done (check: the game would read the record), 1 the file is not a
// readable record of either kind, 2 bad usage.
#include <ostream>
#include <string>
#include <vector>

namespace brindle {

int runSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace brindle
