#include <cstdio>

#include "app/GameApp.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!options.Parse(argc, argv, error)) {
        std::fprintf(stderr, "quillon: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(Options::Usage().c_str(), stdout);
        return 0;
    }
#ifdef __EMSCRIPTEN__
    // In a web page the window's frame loop goes on after main has returned: the game lives as long as the page.
    auto* app = new GameApp(options);
    return app->Run();
#else
    GameApp app(options);
    return app.Run();
#endif
}
