#pragma once

// A changed label on X11 reaches the screen without waiting for the X server.
//
// Qt's xcb backing store hands its pixels to the server through shared memory, and before it
// draws again over pixels the server may still be reading it asks the server a question and
// waits for the answer. A label changed by every key is such a case: each repaint then waits on
// the X server and Qt's event reader thread being scheduled, which on a busy machine took 1-4 ms.
// Sent through the connection instead, a repaint's few kilobytes are copied and the window goes
// on; the connection's send buffer is made wide enough to take a whole repaint without waiting
// for the server to read the last one.
namespace X11Repaints {

// Before the QApplication exists. Leaves a user's own QT_XCB_NO_MITSHM as it is.
void beforeApplication();

// Once the QApplication exists: widens the send buffer, and takes back what beforeApplication()
// put in the environment, so programs started from this one (an editor for the results log) keep
// their own way. Returns the send buffer's size in bytes as the kernel counts them, 0 where there
// is no X connection.
int afterApplication();

} // namespace X11Repaints
