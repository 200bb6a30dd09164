#pragma once

// Registers the program's pictures (resources.qrc). The resources are built
// into the static core library, where nothing else would pull them into a
// program; every class that shows one of them calls this first. Cheap after
// the first call.
void ensureAppResources();
