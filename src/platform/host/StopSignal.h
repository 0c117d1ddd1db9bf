#pragma once

namespace ql {

/// A request from outside to end the program: SIGTERM (a plain `kill`, a service manager) or
/// SIGINT (Ctrl-C). Once installed, either signal only sets a flag; the frame loop sees it before
/// the next frame and asks the engine to quit, so the run ends cleanly with its saves flushed.
class StopSignal {
public:
    /// Catches SIGTERM and SIGINT from now on (SDL is told to leave them alone).
    static void Install();
    static bool Requested();
    /// The signal that asked (SIGTERM or SIGINT); 0 when none has.
    static int Number();
    /// The exit code of a run that a signal ended: 128 + the signal's number.
    static int ExitCode();
    /// Forgets a request (tests).
    static void Clear();
    /// Asks as the signal `number` would (tests).
    static void Raise(int number);
};

}  // namespace ql
