// Arbitrary bytes as each of the three CADtools reply blocks: no read leaves the block, and a
// block that is taken leaves a finite factor above 0 and a finite tilt and rotation.

#include "shell/cadtools_blocks.h"
#include "tests/fuzz/fuzz_support.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

using kyn::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly the input's size, so that the sanitizer sees any read past it.
    const std::vector<std::uint8_t> bytes(data, data + size);
    const std::span<const std::uint8_t> block(bytes.data(), bytes.size());

    (void)kyn::decodeVersionBlock(block);
    kyn::CadToolsSettings scale;
    if (kyn::decodeScaleBlock(block, scale)) {
        require(std::isfinite(scale.cadScaleFactor) && scale.cadScaleFactor > 0.0);
        require(scale.scaleSeparator.size() <= 1);
    }
    kyn::CadToolsSettings view;
    if (kyn::decodeViewBlock(block, kyn::kFirstVersionWithScalers, view)) {
        require(std::isfinite(view.viewTilt) && std::isfinite(view.viewRotation));
        require(view.viewName.size() < kyn::kViewBlockSize);
    }
    return 0;
}
