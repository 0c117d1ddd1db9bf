/*
 * Runs a program through posix_spawn, gathering its standard output from a pipe while its standard
 * error goes straight to a file. The parent's loop passes on a stop request, checks the deadline
 * and reads what has arrived; the end of the pipe or the deadline ends it. Only then is the
 * child's status collected and split into signal or exit code.
 */
#include "platform/host/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <system_error>

#include "platform/host/StopSignal.h"

extern char** environ;

namespace ql {

ChildProcess::Result ChildProcess::Run(const std::vector<std::string>& args, const std::filesystem::path& stderrFile,
                                       double limitSeconds) {
    Result result;
    // posix_spawn takes a null-terminated array of non-const pointers, so the arguments are
    // copied. argv points into these strings, which must stay unchanged until the spawn.
    std::vector<std::string> owned = args;
    std::vector<char*> argv;
    for (std::string& a : owned) argv.push_back(a.data());
    argv.push_back(nullptr);

    // Close-on-exec, so that children started at the same time from other threads do not hold
    // this pipe open (its reader would wait for them too); the child's own copy is made by dup2.
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        result.error = "cannot make a pipe";
        return result;
    }
    const std::string errLog = stderrFile.string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these actions out in the order they are added: the pipe has to become
    // standard output before its original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    // With no arguments argv[0] is null; EINVAL sends that case down the ordinary failure path
    // without a spawn.
    const int spawned = args.empty() ? EINVAL : posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, read would never report the end of the output.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        result.error = "cannot start " + (args.empty() ? std::string("(no program)") : args[0]);
        return result;
    }
    result.started = true;

    char buf[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    bool passedOn = false;
    while (true) {
        // Asked to stop: the child is asked too and ends at its next frame.
        if (StopSignal::Requested() && !passedOn) {
            kill(pid, SIGTERM);
            passedOn = true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            kill(pid, SIGKILL);
            result.timedOut = true;
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        // Waits at most a second at a time so that a stop request is noticed even when the child
        // is silent; with 250 ms left it waits 250. A timeout (0) or an interrupted wait (-1) goes
        // round again to both checks.
        if (poll(&p, 1, static_cast<int>(std::min<long long>(left, 1000))) <= 0) continue;
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        result.output.append(buf, static_cast<size_t>(n));
    }
    close(out[0]);
    int status = 0;
    // Also needed after the kill, or the child would remain as a zombie.
    waitpid(pid, &status, 0);
    result.signaled = WIFSIGNALED(status);
    result.signal = result.signaled ? WTERMSIG(status) : 0;
    // Stays 0 for a child ended by a signal, so `signaled` has to be looked at before this counts
    // as success.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    return result;
}

std::filesystem::path ChildProcess::ThisProgram(std::string& error) {
    std::error_code ec;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    return program;
}

}  // namespace ql
