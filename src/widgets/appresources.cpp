/*
 * Registers the resources once, through a function-local static set on the first call.
 */
#include "appresources.h"

#include <QtGlobal>

void ensureAppResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    Q_UNUSED(registered);
}
