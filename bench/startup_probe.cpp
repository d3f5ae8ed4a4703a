// Starts a program and reports how long it took until the X server mapped a
// top-level window with the given title, then how much memory the program
// holds once it has sat idle for a while. Used by startup.sh for both the
// seat-change program and the empty Qt program, so both are measured alike.
//
//   startup_probe TITLE IDLE_MS PROGRAM [ARGS...]
// prints: shown_ms=<ms> hwm_kb=<peak resident KiB> rss_kb=<resident KiB>
//
// Run it on an X server without a window manager: top-level windows are then
// children of the root window, and their MapNotify is the moment they are
// shown (what `xdotool search --onlyvisible` would see).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double NowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

std::string TitleOf(Display *dpy, Window w)
{
    const Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::string title;
    if (XGetWindowProperty(dpy, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success
        && data && type == utf8 && format == 8)
        title.assign(reinterpret_cast<const char *>(data), count);
    if (data)
        XFree(data);
    if (title.empty()) {
        char *name = nullptr;
        if (XFetchName(dpy, w, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

long StatusKb(pid_t pid, const char *field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::strtol(line.c_str() + n + 1, nullptr, 10);
    return -1;
}

void Stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(20000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE IDLE_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    const int idleMs = std::atoi(argv[2]);
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    if (pid == 0) {
        execv(argv[3], argv + 3);
        std::perror("execv");
        _exit(127);
    }

    double shown = -1;
    const double deadline = start + 30000;
    while (shown < 0) {
        while (XPending(dpy) > 0) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && TitleOf(dpy, ev.xmap.window) == wanted) {
                shown = NowMs();
                break;
            }
        }
        if (shown >= 0)
            break;
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "startup_probe: %s ended before its window was shown\n", argv[3]);
            return 1;
        }
        const double left = deadline - NowMs();
        if (left <= 0) {
            std::fprintf(stderr, "startup_probe: no window \"%s\" within 30 s\n", wanted.c_str());
            Stop(pid);
            return 1;
        }
        pollfd pfd{ConnectionNumber(dpy), POLLIN, 0};
        poll(&pfd, 1, left < 100 ? int(left) + 1 : 100);
    }

    usleep(useconds_t(idleMs) * 1000);
    const long hwm = StatusKb(pid, "VmHWM");
    const long rss = StatusKb(pid, "VmRSS");
    Stop(pid);
    XCloseDisplay(dpy);
    std::printf("shown_ms=%.1f hwm_kb=%ld rss_kb=%ld\n", shown - start, hwm, rss);
    return 0;
}
