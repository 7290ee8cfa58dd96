# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages, made by CPack from what `cmake --install` puts in place, one per
# install component:
#   zentu-cli  (component cli)      the command-line program: no Qt, for scripts and servers
#   zentu      (component desktop)  the desktop program, its menu entry and icons
#   cpack -G DEB          in the build folder (scripts/package does this)
# The run-time libraries are found by dpkg-shlibdeps (package dpkg-dev); the fonts and
# Qt's translations are loaded by name at run time, so they are listed here. The desktop
# program uses no file of zentu-cli, so neither package depends on the other.

set(ZENTU_PACKAGE_MAINTAINER "The Zentu developers <zentu@users.noreply.github.com>"
    CACHE STRING "Maintainer field of the Debian packages (Name <address>)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentu)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zentu developers")
set(CPACK_PACKAGE_CONTACT "${ZENTU_PACKAGE_MAINTAINER}")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli)
if(TARGET zentu)
  list(APPEND CPACK_COMPONENTS_ALL desktop)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZENTU_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The first line of each description is the package's summary.
set(zentu_language [=[
The expression language has trigonometric, hyperbolic, logarithmic, root,
rounding and integer functions, permutations and combinations, a data series
with its sum, means, variance and standard deviation, definite integrals and
derivatives of a formula, the previous answer, pi and eighteen physical and
mathematical constants.]=])

set(CPACK_DEBIAN_CLI_PACKAGE_NAME zentu-cli)
# Up to 1.0.0 the package zentu held /usr/bin/zentu-cli and its manual page. dpkg lets
# zentu-cli take over those files only from a zentu that it declares to replace, and Breaks
# makes the upgrade install the new zentu, without them, in the same run (or remove the old
# one). The version is that of the split, not the current one.
set(CPACK_DEBIAN_CLI_PACKAGE_BREAKS "zentu (<< 1.1.0)")
set(CPACK_DEBIAN_CLI_PACKAGE_REPLACES "zentu (<< 1.1.0)")
set(CPACK_DEBIAN_CLI_DESCRIPTION "\
command-line scientific calculator, one expression per line
zentu-cli is the calculator of Zentu on the command line. It reads one
expression per line from files, from the command line or from a terminal
prompt with line editing and history, and writes each line back as the
expression, an equals sign and the result, rounded to 0 to 12 decimals if
wished; results and error messages are those of the Zentu window.

${zentu_language}

It needs no graphical libraries. The desktop calculator is in the package
zentu.")

set(CPACK_DEBIAN_DESKTOP_PACKAGE_NAME zentu)
# fonts-liberation2: Liberation Sans, the stand-in for Tahoma (the font of the windows)
# and the next stand-in for the others. fonts-dejavu-core: DejaVu Sans, the stand-in for
# Verdana and for the memo's font. fonts-comfortaa: the stand-in for Arial Rounded MT Bold
# (CLR, EXEC). qt6-translations-l10n: the Turkish texts of Qt's own dialogs and buttons.
set(CPACK_DEBIAN_DESKTOP_PACKAGE_DEPENDS
    "fonts-liberation2, fonts-dejavu-core, fonts-comfortaa, qt6-translations-l10n")
set(CPACK_DEBIAN_DESKTOP_DESCRIPTION "\
scientific calculator with a Turkish interface, one expression per line
Zentu is a scientific calculator for the desktop with a Turkish user
interface. One writes an expression per line, by typing or with the keypad,
and presses Enter or EXEC: the line becomes the expression, an equals sign
and the result, rounded to 0 to 12 decimals if wished.

${zentu_language} A plot window draws a formula and point series and
copies the plot to the clipboard; a reference card lists every function,
operator and constant with an example.

The same calculator for the command line and scripts is in the package
zentu-cli.")

include(CPack)
