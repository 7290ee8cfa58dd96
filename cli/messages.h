// SPDX-License-Identifier: GPL-3.0-or-later
// zentu-cli's own messages (help, usage errors, file and history warnings) in the user's
// language, through gettext with the catalogue "zentu-cli".
//
// The English texts in the code are the message ids; po/<language>.po translates them
// and is compiled into share/locale/<language>/LC_MESSAGES/zentu-cli.mo. The results and
// the engine's messages are the calculator's own texts and are never translated.
#pragma once

#include <libintl.h>

#include <string>

// A message shown in the user's language.
#define _(text) gettext(text)
// A message kept in a table and translated where it is shown.
#define N_(text) text

namespace zentu::cli {

// Chooses the messages' language from the environment as GNU programs do (LC_ALL,
// LC_MESSAGES, LANG, then LANGUAGE for a list of languages) and finds the catalogues
// beside the program: <prefix>/bin/zentu-cli reads <prefix>/share/locale, wherever the
// prefix is, the build folder included. Numbers are unaffected (LC_NUMERIC stays "C").
void UseLocaleLanguage();

// printf into a std::string, for messages whose parts a translation may reorder.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace zentu::cli
