# SPDX-License-Identifier: MIT
# Run by CPack on the tree it is about to pack: strips every ELF file as Debian's own packages
# are stripped, without the symbol tables and without the .comment and .note sections, which
# only record the compiler; shared objects keep the symbols their users link against.
file(GLOB_RECURSE candidates LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS candidates)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    continue()
  endif()
  set(how --strip-all)
  if(file MATCHES "\\.so(\\.[0-9]+)*$")
    set(how --strip-unneeded)
  endif()
  execute_process(
    COMMAND strip ${how} --remove-section=.comment --remove-section=.note "${file}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
