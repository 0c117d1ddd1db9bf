#include "platform/files/BrowserStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace ql {

void BrowserStorage::FilesChanged() {
#ifdef __EMSCRIPTEN__
    // The page's shell (web/shell.html) mounts the folder and defines the sync; under node there is none.
    EM_ASM({
        if (Module.qlSyncSoon) Module.qlSyncSoon();
    });
#endif
}

}  // namespace ql
