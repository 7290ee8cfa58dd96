// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs that fuzzing found for a target (fuzz/corpus/<target>/found-*), read for the
// ordinary tests, which replay them through the target's own check.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zentu {

struct FoundInput {
    std::string name;
    std::string bytes;
};

// In the order of their names; empty when the folder holds none (or cannot be read).
inline std::vector<FoundInput> ReadFoundInputs(const std::filesystem::path& corpus) {
    std::vector<FoundInput> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(corpus, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("found-")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        found.push_back({name, {std::istreambuf_iterator<char>(in), {}}});
    }
    std::sort(found.begin(), found.end(),
              [](const FoundInput& a, const FoundInput& b) { return a.name < b.name; });
    return found;
}

}  // namespace zentu
