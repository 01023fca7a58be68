// The FLTK canvas in a real window on the given X display: what the views
// draw must be on the screen at once, and survive an expose; on a dense
// screen it is drawn larger, sharp, and still measured in the program's units.

#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ficheros/Imagen.h"
#include "games/Utjuegoconecta4.h"
#include "platform/Pantalla.h"
#include "platform/fltk/AreaLienzo.h"
#include "views/ImagenesJuegos.h"
#include "views/Utinterfazgrafc4.h"

namespace {

struct Rgb {
    int r, g, b;
};

bool rojo(Rgb c) { return c.r > 170 && c.g < 90 && c.b < 90; }
bool azul(Rgb c) { return c.b > c.r + 80 && c.b > c.g + 40; }
bool claro(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool oscuro(Rgb c) { return c.r < 100 && c.g < 100 && c.b < 100; }
bool igual(Rgb c, Color color)
{
    return c.r == int(color >> 16) && c.g == int((color >> 8) & 0xFF) && c.b == int(color & 0xFF);
}

class AreaEnVentana : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs an X display";
        ASSERT_TRUE(abrirPantalla());
        std::string error;
        ASSERT_TRUE(cargarImagenesJuegos(TABLEXO_BIN_DIR, error, escala)) << error;
        ventana = std::make_unique<Fl_Window>(0, 0, 400 * escala, 350 * escala, "Conecta 4");
        area = new AreaLienzo(0, 0, 400 * escala, 350 * escala, escala);  // owned by the window
        ventana->end();
    }

    void TearDown() override
    {
        ventana.reset();
        liberarImagenesJuegos();
    }

    // Shows the window and lets it be mapped and exposed. With no window
    // manager the server maps it a little after show(), later still on a
    // loaded machine: wait for the server to say so.
    void mostrarVentana()
    {
        ventana->show();
        for (int i = 0; i < 250 && !mapeada(); ++i)
            Fl::wait(0.02);
        ASSERT_TRUE(mapeada());
        for (int i = 0; i < 5; ++i)
            Fl::wait(0.02);
    }

    bool mapeada() const
    {
        if (!ventana->shown())
            return false;
        XSync(fl_display, False);
        XWindowAttributes atributos{};
        return XGetWindowAttributes(fl_display, fl_xid(ventana.get()), &atributos) &&
               atributos.map_state == IsViewable;
    }

    // Whether the X server has the window at w x h.
    bool deTamano(int w, int h) const
    {
        XSync(fl_display, False);
        XWindowAttributes atributos{};
        return XGetWindowAttributes(fl_display, fl_xid(ventana.get()), &atributos) && atributos.width == w &&
               atributos.height == h;
    }

    // What the window shows now, read back from the X server.
    void capturar()
    {
        ventana->make_current();
        pantalla.reset(fl_read_image(nullptr, 0, 0, ventana->w(), ventana->h()));
        ASSERT_NE(pantalla, nullptr);
    }

    // A pixel of the last capture; black, with the test failed, without one.
    Rgb en(int x, int y) const
    {
        if (!pantalla) {
            ADD_FAILURE() << "no capture to read (" << x << ", " << y << ")";
            return {0, 0, 0};
        }
        const unsigned char* p = pantalla.get() + (y * ventana->w() + x) * 3;
        return {p[0], p[1], p[2]};
    }

    // Whether any pixel of the rectangle is dark.
    bool hayOscuro(int x0, int y0, int x1, int y1) const
    {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (oscuro(en(x, y)))
                    return true;
        return false;
    }

    // The board after the person's first move, in column 3.
    void dibujarPrimeraJugada()
    {
        tJuegoConecta4 juego(COLUMNAS_CONECTA4, FILAS_CONECTA4, JUGADOR1);
        juego.jugar({3, 0});
        tInterfazGrafC4(area).dibujar(&juego);
    }

    void comprobarPrimeraJugada()
    {
        EXPECT_TRUE(rojo(en(175, 280))) << "picture A at (150, 250)";
        EXPECT_TRUE(claro(en(78, 280))) << "an empty hole at (50, 250)";
        EXPECT_TRUE(azul(en(51, 251))) << "the board around it";
        EXPECT_TRUE(hayOscuro(120, 300, 280, 350)) << "the status text below the board";
        EXPECT_FALSE(hayOscuro(0, 300, 40, 350)) << "nothing written far left";
    }

    int escala = 1;
    std::unique_ptr<Fl_Window> ventana;
    AreaLienzo* area = nullptr;
    std::unique_ptr<unsigned char[]> pantalla;
};

TEST_F(AreaEnVentana, DrawingReachesTheScreenWithoutTheEventLoop)
{
    mostrarVentana();
    dibujarPrimeraJugada();
    capturar();  // no Fl::wait() in between: the handler may block right after drawing
    comprobarPrimeraJugada();
}

TEST_F(AreaEnVentana, DrawingBeforeShowingAppearsWhenExposed)
{
    dibujarPrimeraJugada();
    mostrarVentana();
    // The first expose may still be on its way: give it up to two seconds.
    capturar();
    for (int i = 0; i < 100 && !rojo(en(175, 280)); ++i) {
        Fl::wait(0.02);
        capturar();
    }
    comprobarPrimeraJugada();
}

TEST_F(AreaEnVentana, TextBoxIsFilledWithTheBrushIncludingTrailingSpaces)
{
    mostrarVentana();
    area->limpiar(COLOR_NEGRO);
    area->colorPincel(COLOR_CARA_BOTON);
    area->fuente("Arial", 18, COLOR_NEGRO);
    const int sinEspacios = area->anchoTexto("Turno: Jugador 1");
    const int conEspacios = area->anchoTexto("Turno: Jugador 1    ");
    const int alto = area->altoTexto("Turno: Jugador 1");
    EXPECT_GT(conEspacios, sinEspacios + 10);
    EXPECT_GE(alto, 22);  // 18 points are 24 pixels at 96 dpi
    EXPECT_LE(alto, 32);

    area->escribirTexto(20, 20, "Turno: Jugador 1    ");
    capturar();
    EXPECT_TRUE(igual(en(20, 20), COLOR_CARA_BOTON));
    EXPECT_TRUE(igual(en(20 + conEspacios - 1, 20 + alto - 1), COLOR_CARA_BOTON));
    EXPECT_TRUE(igual(en(20 + sinEspacios + 8, 20 + alto / 2), COLOR_CARA_BOTON)) << "under the spaces";
    EXPECT_TRUE(igual(en(20 + conEspacios + 1, 20), COLOR_NEGRO)) << "right of the box";
    EXPECT_TRUE(igual(en(19, 20), COLOR_NEGRO)) << "left of the box";
    EXPECT_TRUE(igual(en(20, 20 + alto), COLOR_NEGRO)) << "below the box";
    EXPECT_TRUE(hayOscuro(20, 20, 20 + sinEspacios, 20 + alto)) << "the letters";
}

TEST_F(AreaEnVentana, OutlineIsABandInsideTheRectangleOnTheScreenAtOnce)
{
    mostrarVentana();
    area->limpiar(COLOR_CARA_BOTON);
    area->contorno(100, 50, 50, 300, 2, 0xFFFFFF);
    area->contorno(102, 52, 46, 296, 2, COLOR_NEGRO);
    capturar();
    struct Punto {
        int x, y;
        Color color;
    };
    const Punto puntos[] = {
        {100, 50, 0xFFFFFF}, {101, 200, 0xFFFFFF}, {149, 349, 0xFFFFFF}, {125, 51, 0xFFFFFF},
        {102, 52, COLOR_NEGRO}, {103, 200, COLOR_NEGRO}, {147, 347, COLOR_NEGRO}, {125, 346, COLOR_NEGRO},
        {104, 54, COLOR_CARA_BOTON}, {125, 200, COLOR_CARA_BOTON}, {145, 345, COLOR_CARA_BOTON},  // inside
        {99, 200, COLOR_CARA_BOTON}, {150, 200, COLOR_CARA_BOTON}, {125, 49, COLOR_CARA_BOTON},   // outside
    };
    for (const Punto& p : puntos) {
        const Rgb c = en(p.x, p.y);
        EXPECT_TRUE(igual(c, p.color)) << "(" << p.x << ", " << p.y << ") is " << c.r << "," << c.g << "," << c.b;
    }
}

TEST_F(AreaEnVentana, ResizingGivesAFreshBufferOfTheNewSize)
{
    mostrarVentana();
    dibujarPrimeraJugada();
    ventana->size(450, 500);
    area->redimensionar(450, 500);
    EXPECT_EQ(area->w(), 450);
    EXPECT_EQ(area->h(), 500);
    // The window manager takes its time: wait until the server has the new size.
    for (int i = 0; i < 250 && !deTamano(450, 500); ++i)
        Fl::wait(0.02);
    ASSERT_TRUE(deTamano(450, 500));
    for (int i = 0; i < 5; ++i)
        Fl::wait(0.02);
    capturar();
    EXPECT_TRUE(igual(en(175, 280), COLOR_CARA_BOTON));
    EXPECT_TRUE(igual(en(445, 495), COLOR_CARA_BOTON));
}

// The same canvas on a screen of factor 2: a window of 800 x 700 pixels
// that the views draw in as if it were 400 x 350.
class AreaEnVentanaDoble : public AreaEnVentana {
protected:
    AreaEnVentanaDoble() { escala = 2; }

    // The block of pixels (x, y, w, h) of the screen as they are.
    std::vector<Rgb> bloque(int x0, int y0, int w, int h) const
    {
        std::vector<Rgb> v;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) v.push_back(en(x, y));
        return v;
    }
};

bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

std::vector<Rgb> comoRgb(const PixelesRGB& p)
{
    std::vector<Rgb> v;
    for (std::size_t i = 0; i + 2 < p.rgb.size(); i += 3) v.push_back({p.rgb[i], p.rgb[i + 1], p.rgb[i + 2]});
    return v;
}

TEST_F(AreaEnVentanaDoble, TheViewsDrawingFillsTheWindowTwiceAsLarge)
{
    mostrarVentana();
    dibujarPrimeraJugada();
    capturar();
    EXPECT_TRUE(rojo(en(350, 560))) << "picture A at (300, 500)";
    EXPECT_TRUE(claro(en(156, 560))) << "an empty hole at (100, 500)";
    EXPECT_TRUE(azul(en(102, 502))) << "the board around it";
    EXPECT_TRUE(azul(en(798, 598))) << "the last cell's corner";
    EXPECT_TRUE(hayOscuro(240, 600, 560, 700)) << "the status text below the board";
    EXPECT_FALSE(hayOscuro(0, 600, 80, 700)) << "nothing written far left";
}

TEST_F(AreaEnVentanaDoble, APictureIsDrawnFromItsLargerDrawingOrElseInSharpBlocks)
{
    mostrarVentana();
    const Imagen* a = imagenesDe(FICHAS_CONECTA4).imagen(IMAGEN_A);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->ampliada(2), nullptr) << "fichaA@2x.bmp loaded beside fichaA.bmp";
    area->dibujarImagen(50, 0, *a);
    // The same picture without its larger drawing.
    Imagen sola(a->nombre(), a->pixeles());
    area->dibujarImagen(150, 0, sola);
    capturar();
    EXPECT_TRUE(bloque(100, 0, 100, 100) == comoRgb(*a->ampliada(2))) << "the drawing at 100 pixels, as it is";
    EXPECT_TRUE(bloque(300, 0, 100, 100) == comoRgb(ampliarPixeles(a->pixeles(), 2))) << "each pixel a 2 x 2 block";
    EXPECT_FALSE(bloque(100, 0, 100, 100) == bloque(300, 0, 100, 100));
}

TEST_F(AreaEnVentanaDoble, RectanglesAndTextsAreTwiceAsLargeAndMeasuredAsAtFactorOne)
{
    mostrarVentana();
    area->limpiar(COLOR_NEGRO);
    area->colorPincel(COLOR_CARA_BOTON);
    area->rellenar(10, 20, 30, 40);
    capturar();
    EXPECT_TRUE(igual(en(20, 40), COLOR_CARA_BOTON));
    EXPECT_TRUE(igual(en(79, 119), COLOR_CARA_BOTON));
    EXPECT_TRUE(igual(en(19, 40), COLOR_NEGRO));
    EXPECT_TRUE(igual(en(80, 40), COLOR_NEGRO));
    EXPECT_TRUE(igual(en(20, 39), COLOR_NEGRO));
    EXPECT_TRUE(igual(en(20, 120), COLOR_NEGRO));

    // The sizes the views get are those of factor 1, give or take rounding.
    AreaLienzo sencilla(0, 0, 10, 10);
    area->limpiar(COLOR_NEGRO);
    for (AreaLienzo* a : {area, &sencilla}) a->fuente("Arial", 18, COLOR_NEGRO);
    const std::string texto = "Turno: Jugador 1";
    const int ancho = area->anchoTexto(texto), alto = area->altoTexto(texto);
    EXPECT_NEAR(ancho, sencilla.anchoTexto(texto), 3);
    EXPECT_NEAR(alto, sencilla.altoTexto(texto), 1);
    EXPECT_GE(alto, 22);
    EXPECT_LE(alto, 32);

    // Written at (20, 20): its box from (40, 40), twice the size it reports.
    area->escribirTexto(20, 20, texto);
    capturar();
    EXPECT_TRUE(igual(en(40, 40), COLOR_CARA_BOTON));
    EXPECT_TRUE(igual(en(40 + 2 * ancho - 3, 40 + 2 * alto - 3), COLOR_CARA_BOTON));
    EXPECT_TRUE(igual(en(39, 40), COLOR_NEGRO));
    EXPECT_TRUE(igual(en(40 + 2 * ancho + 2, 40), COLOR_NEGRO));
    EXPECT_TRUE(igual(en(40, 40 + 2 * alto + 2), COLOR_NEGRO));
    EXPECT_TRUE(hayOscuro(40, 40, 40 + 2 * ancho, 40 + 2 * alto)) << "the letters";
    // Letters twice as tall: the text's dark pixels reach well below where factor 1 would end.
    EXPECT_TRUE(hayOscuro(40, 40 + alto + 4, 40 + 2 * ancho, 40 + 2 * alto));
}

}  // namespace
