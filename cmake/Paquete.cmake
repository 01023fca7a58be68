# The Debian package, made with `cpack --preset deb` (or `cpack -G DEB` in a
# build tree configured with CMAKE_INSTALL_BINDIR=games): the program in
# /usr/games and its data under /usr/share, as Debian lays out its games.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tablexo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Los autores de Tablexo")
set(CPACK_PACKAGE_CONTACT "Los autores de Tablexo <tablexo@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/tablexo/tablexo")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Connect 4, Tic-tac-toe and Othello against the computer")
set(CPACK_PACKAGE_DESCRIPTION
"Tablexo is a desktop game in which you play Connect 4, Tic-tac-toe and
Othello against the computer, which either plays at random or looks two,
four or six moves ahead. A match can be taken back, saved to a .jt2 file and
opened again from the menu, the command line or the file manager. The
program speaks Spanish.

Tablexo: Conecta 4, Tres en Raya y Otelo contra el ordenador, que juega al
azar o piensa dos, cuatro o seis jugadas por delante. Las partidas se
guardan en ficheros .jt2 y se abren desde el menú, la línea de órdenes o el
gestor de ficheros.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories that the install creates get the usual 0755.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The checks of what is packaged, and the lintian overrides.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PaqueteJuegos.cmake)
# The same sources make the same package, byte for byte: one date for all
# that is in it, and modes that do not follow the umask.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PaqueteFecha.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CPackModosDelUmask.cmake)
# What that script needs from here.
set(CPACK_TABLEXO_ESCRITORIO ${PROJECT_SOURCE_DIR}/escritorio)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# FLTK shows the desktop's own (GTK 2) file dialog when that library is there;
# without it the program's own chooser serves. The views ask for "Arial",
# which fontconfig resolves to Liberation Sans on Debian; FLTK's own texts take
# "sans", DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgtk2.0-0, fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
