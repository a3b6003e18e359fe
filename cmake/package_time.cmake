# Read by cpack before it packs: the times in the package are those of the
# newest commit (or, outside a repository, of the changelog's newest entry),
# so that two packages of one commit have the same bytes. A
# SOURCE_DATE_EPOCH given from outside wins.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "@CMAKE_SOURCE_DIR@" log -1 --format=%ct
                  OUTPUT_VARIABLE plotvane_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT plotvane_epoch MATCHES "^[0-9]+$")
    execute_process(COMMAND dpkg-parsechangelog -l "@CMAKE_SOURCE_DIR@/resources/debian/changelog" -S Timestamp
                    OUTPUT_VARIABLE plotvane_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(plotvane_epoch MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${plotvane_epoch}")
  endif()
endif()
