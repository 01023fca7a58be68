# Read by CPack before it makes the package. Every file in the package, and
# every member of its archives, takes one date: SOURCE_DATE_EPOCH when it is
# set, else that of the changelog's latest entry, as Debian's builds take it.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  execute_process(
    COMMAND dpkg-parsechangelog -l "${CPACK_TABLEXO_ESCRITORIO}/changelog" -S Timestamp
    OUTPUT_VARIABLE fecha OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set(ENV{SOURCE_DATE_EPOCH} "${fecha}")
endif()
