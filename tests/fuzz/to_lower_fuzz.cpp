#include "kit/text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Any byte string lowers without fault and, being copied or mapped one sequence at a time,
// never gets longer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    if (hdi::core::toLower(in).size() > size) {
        __builtin_trap();
    }
    return 0;
}
