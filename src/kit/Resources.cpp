/*
 * Registers the compiled-in velmora resources at most once, however often ensureResources is
 * called.
 */
#include "kit/Resources.h"

#include <QtGlobal>

static void registerVelmoraResources()
{
    Q_INIT_RESOURCE(velmora);
}

void ensureResources()
{
    static const bool registered = [] {
        registerVelmoraResources();
        return true;
    }();
    Q_UNUSED(registered);
}
