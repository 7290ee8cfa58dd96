# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules shared by the programs. Every installed file belongs to one of the two
# Debian packages (packaging/cpack.cmake): the component `cli` is zentu-cli, `desktop`
# is zentu.

# zentu_install_program(TARGET COMPONENT): installs the program into bin/. A stripped
# install (`cmake --install --strip`, and CPack's) also drops the .comment section, the
# compilers' version notes, as Debian's dh_strip does.
function(zentu_install_program target component)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${component})
  if(NOT CMAKE_OBJCOPY)
    return()
  endif()
  set(installed "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>")
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment \"${installed}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()"
    COMPONENT ${component})
endfunction()
