// x-close: closes the game's window on an X display as a player would, for the window
// tests under Xvfb: "close" sends the window manager's close request (the close box),
// "alt-f4" presses Alt+F4 in the window. Waits up to 20 s for a mapped top-level window
// whose name is the one given. Exit status 0 once the request is sent.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

Window FindWindow(Display* display, Window root, const std::string& name) {
    Window rootReturn, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        char* title = nullptr;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            XFetchName(display, children[i], &title) && title && name == title)
            found = children[i];
        if (title) XFree(title);
    }
    if (children) XFree(children);
    return found;
}

void SendKey(Display* display, Window window, KeySym sym, unsigned state, bool press) {
    XKeyEvent e{};
    e.type = press ? KeyPress : KeyRelease;
    e.display = display;
    e.window = window;
    e.root = DefaultRootWindow(display);
    e.time = CurrentTime;
    e.same_screen = True;
    e.state = state;
    e.keycode = XKeysymToKeycode(display, sym);
    XSendEvent(display, window, True, press ? KeyPressMask : KeyReleaseMask, reinterpret_cast<XEvent*>(&e));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "close") != 0 && std::strcmp(argv[1], "alt-f4") != 0)) {
        std::fprintf(stderr, "usage: x-close close|alt-f4 WINDOW-NAME\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x-close: no display\n");
        return 1;
    }
    Window window = 0;
    for (int i = 0; i < 200 && !window; ++i) {
        window = FindWindow(display, DefaultRootWindow(display), argv[2]);
        if (!window) usleep(100000);
    }
    if (!window) {
        std::fprintf(stderr, "x-close: no window named %s\n", argv[2]);
        return 1;
    }
    if (std::strcmp(argv[1], "close") == 0) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = window;
        e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &e);
    } else {
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        SendKey(display, window, XK_Alt_L, 0, true);
        SendKey(display, window, XK_F4, Mod1Mask, true);
        SendKey(display, window, XK_F4, Mod1Mask, false);
        SendKey(display, window, XK_Alt_L, Mod1Mask, false);
    }
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
