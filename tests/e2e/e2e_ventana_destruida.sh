#!/usr/bin/env bash
# Another client destroys a window of the installed program while the
# program pauses before the computer's move there, after the desktop's dialog
# (GTK, which puts handlers of X errors of its own in place) has been opened
# and cancelled. The X server refuses the drawing on the destroyed window;
# the program tells it on standard error and goes on: a match in the main
# window is played, and the program ends with code 0 once asked.
# Usage: e2e_ventana_destruida.sh <build dir> <cerrar_ventana program>.
# Needs DISPLAY, a window manager and GTK 2 (libgtk2.0-0).
set -euo pipefail
source "$(dirname "$0")/comun.sh"
empezar_prueba "$@"
unset TABLEXO_DIALOGO_FLTK

arrancar
gtk_abierto_y_cancelado "$W"

otra_ventana "$W"
V=$NUEVA
teclas "$V" alt+j c
teclas "$V" alt+u a
teclas "$V" alt+p i o   # the computer opens, after a pause in which...
"$cerrar" --destruir "$V"   # ...the window is destroyed

# The program drops what is typed while it pauses: Otra Ventana is asked of
# the main window until a window opens, which shows the program serving it
# again; the windows so opened are closed.
antes=$(ventanas)
repetir_hasta "otra ventana tras la pausa" 20 teclas "$W" alt+o -- hay_ventana_nueva "$antes"
for N in $(ventanas | grep -vxF "$antes"); do
  pedir_cierre "$N"
  esperar "el cierre de la otra ventana" 10 no_visible "$N"
done

conecta4_aleatorio "$W"
esperar "el tablero vacío" 15 tiene_fichas "$W" 0 0
soltar "$W" 0
esperar "la respuesta del ordenador" 15 tiene_fichas "$W" 1 1
terminar
grep -q 'Bad' "$tmp/error.txt" || fallo "el programa no dijo nada del dibujo rechazado"
! grep -q 'X Window System error' "$tmp/error.txt" || fallo "el error lo dijo GTK"
echo "ventana destruida: bien"
