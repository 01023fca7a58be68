# Run by CPack on the files it is about to package. Debian keeps its games in
# /usr/games: the build for the package installs the program there
# (CMAKE_INSTALL_BINDIR=games, the preset `deb`); its pictures stay in
# /usr/share/tablexo, ../share/tablexo beside it either way. The package gets
# its lintian overrides here. Whatever this makes gets its mode here, never
# from the checkout or the umask: 0755 folders, 0644 files.
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(carpeta OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(fichero OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

if(NOT EXISTS "${usr}/games/tablexo" OR EXISTS "${usr}/bin")
  message(FATAL_ERROR "El programa no está en games/: configure la compilación con "
                      "cmake --preset deb (o -DCMAKE_INSTALL_BINDIR=games).")
endif()
# The package's menus and file managers want the icon's PNG sizes, which
# the build draws only where rsvg-convert is installed.
if(NOT EXISTS "${usr}/share/icons/hicolor/48x48/apps/io.github.tablexo.Tablexo.png")
  message(FATAL_ERROR "Faltan los iconos PNG: instale rsvg-convert "
                      "(scripts/install-deps.sh package) y vuelva a configurar la compilación.")
endif()

foreach(f "${usr}/share/lintian" "${usr}/share/lintian/overrides")
  file(MAKE_DIRECTORY "${f}")
  file(CHMOD "${f}" PERMISSIONS ${carpeta})
endforeach()
# (Not file(INSTALL), which would put it under the DESTDIR that CPack sets.)
set(overrides "${usr}/share/lintian/overrides/tablexo")
file(COPY_FILE "${CPACK_TABLEXO_ESCRITORIO}/lintian-overrides" "${overrides}")
file(CHMOD "${overrides}" PERMISSIONS ${fichero})
