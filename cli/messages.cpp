// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/messages.h"

#include <limits.h>
#include <unistd.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace zentu::cli {

namespace {

constexpr const char* kDomain = "zentu-cli";

// The catalogues' folder: ZENTU_LOCALEDIR_FROM_BINDIR relative to the running program's
// folder, or the configured ZENTU_LOCALEDIR where the program cannot see itself.
std::string LocaleFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return ZENTU_LOCALEDIR;
    const std::string program(path, std::size_t(length));
    return program.substr(0, program.rfind('/') + 1) + ZENTU_LOCALEDIR_FROM_BINDIR;
}

}  // namespace

void UseLocaleLanguage() {
    // LC_MESSAGES chooses the catalogue. LC_CTYPE gives the character set of the messages
    // that come from the C library (strerror), so its Turkish letters are not replaced
    // by "?" as in plain ASCII. The engine reads and writes numbers under LC_NUMERIC,
    // which stays "C".
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    bindtextdomain(kDomain, LocaleFolder().c_str());
    // The catalogues are UTF-8, as the results are, whatever the locale's character set.
    bind_textdomain_codeset(kDomain, "UTF-8");
    textdomain(kDomain);
}

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(length > 0 ? std::size_t(length) : 0, '\0');
    if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

}  // namespace zentu::cli
