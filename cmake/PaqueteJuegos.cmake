# Run by CPack on the files it is about to package. Debian keeps its games in
# /usr/games, so the program moves there from /usr/bin; its pictures stay in
# /usr/share/tablexo, which is ../share/tablexo beside it either way. The
# program loses the sections Debian's own packages strip, and the package
# gets its lintian overrides.
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${usr}/bin/tablexo")
  message(FATAL_ERROR "No está ${usr}/bin/tablexo: no se puede llevar a games/")
endif()
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/tablexo" "${usr}/games/tablexo")
file(GLOB quedan "${usr}/bin/*")
if(NOT quedan)
  file(REMOVE_RECURSE "${usr}/bin")
endif()

execute_process(
  COMMAND "${CPACK_TABLEXO_STRIP}" --remove-section=.comment --remove-section=.note "${usr}/games/tablexo"
  COMMAND_ERROR_IS_FATAL ANY)

file(MAKE_DIRECTORY "${usr}/share/lintian/overrides")
file(COPY_FILE "${CPACK_TABLEXO_ESCRITORIO}/lintian-overrides" "${usr}/share/lintian/overrides/tablexo")
