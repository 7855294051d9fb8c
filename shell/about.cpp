#include "shell/about.h"

namespace qv {

About* gAbout = nullptr;

About::About() = default;

} // namespace qv
