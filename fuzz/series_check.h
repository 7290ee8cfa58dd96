// SPDX-License-Identifier: GPL-3.0-or-later
// The check behind the fuzz target fuzz_series: arbitrary bytes as a series text file and
// as the series memo's pairs. The ordinary tests replay the inputs that fuzzing found
// (fuzz/corpus/fuzz_series/found-*) through the same check, so it needs no fuzzing build.
//
// Input layout: the first byte chooses the user's decimal separator for the pairs
// (".", "," or a two-byte one); the rest is the content of a file.
//
// 1. DecodeSeriesFile reads the bytes as the window's "open" does. A file it refuses must
//    be refused with GraphError; a file it reads must come back unchanged through
//    EncodeSeriesFile and DecodeSeriesFile in its own encoding (what "save" then "open"
//    does), and holds no CR (every line break is "\n"). Saved in any other encoding, the
//    text reads back the same as well: what an encoding cannot hold, or what its bytes
//    would be misread as, is saved as UTF-8.
// 2. GetDataXY reads the pairs of the decoded text, and of the raw bytes too (the memo
//    may hold any text). A refused text must leave DataXY as it was; every point read is
//    finite.
#pragma once

#include <string>
#include <string_view>

namespace zentu {

// Runs one input through the checks above: an empty text when all of them hold, else
// the first that failed.
std::string CheckSeriesInput(std::string_view input);

}  // namespace zentu
