// Asks a window to close as a window manager's close box would: sends it
// WM_DELETE_WINDOW through WM_PROTOCOLS. With --destruir, destroys it
// instead, as any other client of the display may, without asking.
// Usage: cerrar_ventana [--destruir] <window id>.

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    const bool destruir = argc == 3 && std::strcmp(argv[1], "--destruir") == 0;
    if (argc != 2 && !destruir) {
        std::fprintf(stderr, "uso: %s [--destruir] <id de ventana>\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no hay pantalla\n");
        return 2;
    }
    const Window w = static_cast<Window>(std::strtoul(argv[argc - 1], nullptr, 0));
    if (destruir) {
        XDestroyWindow(d, w);
    } else {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, w, False, NoEventMask, &e);
    }
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}
