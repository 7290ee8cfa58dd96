// SPDX-License-Identifier: GPL-3.0-or-later
// Paths in the test's temporary folder, named after the test process, removed with
// whatever they hold when the test is done, so that test runs leave nothing behind.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace zentu::testing_support {

class TempPath {
  public:
    enum class Make { Nothing, Folder };

    explicit TempPath(const std::string& name, Make make = Make::Nothing)
        : path(::testing::TempDir() + "zentu_cli_" + std::to_string(getpid()) + "_" + name) {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
        if (make == Make::Folder) mkdir(path.c_str(), 0700);
    }
    ~TempPath() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempPath(const TempPath&) = delete;
    TempPath& operator=(const TempPath&) = delete;

    const std::string path;
};

}  // namespace zentu::testing_support
