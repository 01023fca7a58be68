#ifndef FICHEROS_ESCALASIMAGEN_H
#define FICHEROS_ESCALASIMAGEN_H

// The factors the pictures are drawn at for dense screens, and the density
// they are drawn for at factor 1. Nothing but the language: the picture
// catalogue, the program that draws the pictures, the files and the window
// layer all share it.

// The pixels per inch of a screen at factor 1: the density the pictures are
// drawn for and carry in their files, and the one at which a window's sizes
// and a font's points are given.
constexpr int PIXELES_POR_PULGADA = 96;

// The largest factor: every picture is drawn at each factor up to it, and the
// windows are drawn up to it.
constexpr int ESCALA_MAXIMA = 3;

#endif
