# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Tallybrook developers
#
# Removes what the last `cmake --install` of this build put in place, as
# listed in its install_manifest.txt (MANIFEST), and then the folders of
# ours that it leaves empty. A file already gone is passed over.
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing (run cmake --install first)")
endif()
file(STRINGS "${MANIFEST}" installed)
set(folders)
foreach(f IN LISTS installed)
  set(target "$ENV{DESTDIR}${f}")
  if(EXISTS "${target}" OR IS_SYMLINK "${target}")
    message(STATUS "Uninstalling: ${target}")
    file(REMOVE "${target}")
    if(EXISTS "${target}" OR IS_SYMLINK "${target}")
      message(FATAL_ERROR "Could not remove ${target}")
    endif()
  endif()
  get_filename_component(dir "${target}" DIRECTORY)
  list(APPEND folders "${dir}")
endforeach()
# Folders that only this program fills: lib/tallybrook, libexec/tallybrook and
# share/tallybrook.
list(REMOVE_DUPLICATES folders)
foreach(dir IN LISTS folders)
  get_filename_component(name "${dir}" NAME)
  if(name STREQUAL "tallybrook" AND IS_DIRECTORY "${dir}")
    file(GLOB left "${dir}/*")
    if(NOT left)
      file(REMOVE "${dir}")
      file(REMOVE_RECURSE "${dir}")
    endif()
  endif()
endforeach()
