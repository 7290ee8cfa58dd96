// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: arbitrary bytes as a series text file and as the series memo's pairs, with
// the checks described in fuzz/series_check.h.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/series_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string failure =
        zentu::CheckSeriesInput({reinterpret_cast<const char*>(data), size});
    if (!failure.empty()) {
        std::fprintf(stderr, "fuzz_series: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
