/*
 * Writes the prefix and the text to standard error; %.*s takes each length, so neither view needs
 * a terminating null.
 */
#include "app/logline.h"

#include <cstdio>

#include "presentation/identity.h"

namespace app {

void logline(std::string_view text) {
    using presentation::kLogPrefix;
    std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(kLogPrefix.size()), kLogPrefix.data(),
                 static_cast<int>(text.size()), text.data());
}

}  // namespace app
