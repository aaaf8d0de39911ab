// Qt's raster painting splits large pieces of work over the global thread pool:
// fills of more than 95 spans (the style's antialiased outline of a push button is
// one), image format conversions and smooth scaling of large images. Each such
// place first asks the pool whether the calling thread is one of its own, and if
// so does the work itself, in one piece. The program runs on one thread, so the
// answer for the GUI thread is yes: every piece of painting stays on it and the
// pool never starts a thread. Every other question gets Qt's own answer.
//
// This definition takes the place of Qt's for the libraries that call it through
// the dynamic linker (QtGui is the only one that does); it is compiled into each
// executable that links the window.
#include <dlfcn.h>

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

namespace {

// Qt's own QThreadPool::contains, called as the member function it is: the
// object as its first argument.
using QtContains = bool (*)(const QThreadPool* pool, const QThread* thread);

QtContains QtsContains() {
    static const auto contains =
        reinterpret_cast<QtContains>(dlsym(RTLD_NEXT, "_ZNK11QThreadPool8containsEPK7QThread"));
    return contains;
}

}  // namespace

bool QThreadPool::contains(const QThread* thread) const {
    const QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr && thread == application->thread()) return true;
    const QtContains qt = QtsContains();
    return qt != nullptr && qt(this, thread);
}
