#include "kit/X11Repaints.h"

#include <QGuiApplication>

#if defined(VELMORA_HAVE_XCB_XKB)
#include <sys/socket.h>
#include <xcb/xcb.h>
#endif

namespace {

constexpr char kNoSharedMemory[] = "QT_XCB_NO_MITSHM";

// Several repaints of a maximized window's changing labels (each about 50 KB at 1920x1080); the
// kernel caps it at net.core.wmem_max.
constexpr int kSendBufferBytes = 1 << 20;

bool setHere = false;

} // namespace

namespace X11Repaints {

void beforeApplication()
{
#if !defined(Q_OS_WIN)
    if (!qEnvironmentVariableIsSet(kNoSharedMemory)) {
        qputenv(kNoSharedMemory, "1");
        setHere = true;
    }
#endif
}

int afterApplication()
{
    // Read once, when Qt connected to the X server.
    if (setHere) {
        qunsetenv(kNoSharedMemory);
        setHere = false;
    }
#if defined(VELMORA_HAVE_XCB_XKB)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return 0;
    const int fd = xcb_get_file_descriptor(x11->connection());
    int size = 0;
    socklen_t length = sizeof size;
    if (getsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, &length) == 0 && size >= 2 * kSendBufferBytes)
        return size;
    const int wanted = kSendBufferBytes;
    setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &wanted, sizeof wanted);
    length = sizeof size;
    return getsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, &length) == 0 ? size : 0;
#else
    return 0;
#endif
}

} // namespace X11Repaints
