#include "platform/host/StopSignal.h"

#include <SDL.h>

#include <csignal>

namespace ql {
namespace {
volatile std::sig_atomic_t g_signal = 0;

extern "C" void OnStopSignal(int number) { g_signal = number; }
}  // namespace

void StopSignal::Install() {
    // Without this SDL turns both signals into a quit event that only a window's event loop
    // reads, so a headless run would never hear them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocking wait wakes up and can look at the flag
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool StopSignal::Requested() { return g_signal != 0; }
int StopSignal::Number() { return g_signal; }
int StopSignal::ExitCode() { return 128 + g_signal; }
void StopSignal::Clear() { g_signal = 0; }
void StopSignal::Raise(int number) { g_signal = number; }

}  // namespace ql
