# Run by CPack once it has made the package. CPack gives the package's three
# members (debian-binary, control.tar.*, data.tar.*) the modes of the files it
# wrote them from, which follow the umask: 0664 under umask 002. They take
# 0644 here, as dpkg-deb writes them, so that the umask never reaches the
# package's bytes. A member's header is 60 bytes after the 8 of "!<arch>\n":
# its mode in 8 (octal, padded with spaces) from byte 40, its size in 10 from
# byte 48; its data follows, padded to an even length.
set(modo "${CPACK_TOPLEVEL_DIRECTORY}/modo-de-los-miembros")
file(WRITE "${modo}" "100644  ")
foreach(paquete IN LISTS CPACK_PACKAGE_FILES)
  file(SIZE "${paquete}" largo)
  set(cabecera 8)
  while(cabecera LESS largo)
    math(EXPR en_modo "${cabecera} + 40")
    math(EXPR en_tamano "${cabecera} + 48")
    file(READ "${paquete}" tamano OFFSET ${en_tamano} LIMIT 10)
    string(STRIP "${tamano}" tamano)
    if(NOT tamano MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${paquete}: no se entiende la cabecera en el byte ${cabecera}")
    endif()
    execute_process(
      COMMAND dd "if=${modo}" "of=${paquete}" bs=1 seek=${en_modo} count=8 conv=notrunc status=none
      COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR cabecera "${cabecera} + 60 + ${tamano} + ${tamano} % 2")
  endwhile()
endforeach()
