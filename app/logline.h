// A line for whoever started the program, on standard error: the command's name, the text.
#pragma once

#include <string_view>

namespace app {

void logline(std::string_view text);

}  // namespace app
