# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# Installs the build into PREFIX and checks that the manual page is there,
# byte for byte the page that was built, beside the command it describes.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed: ${failed}")
endif()
set(installed ${PREFIX}/share/man/man1/tallybrook-report.1)
if(NOT EXISTS ${installed})
  message(FATAL_ERROR "no manual page at ${installed}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PAGE} ${installed}
                RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "the installed manual page is not the one built")
endif()
if(NOT EXISTS ${PREFIX}/bin/tallybrook-report)
  message(FATAL_ERROR "no tallybrook-report in ${PREFIX}/bin")
endif()
file(REMOVE_RECURSE ${PREFIX})
