#pragma once
#include <csignal>
#include <cstdint>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// For the kill tests of the stores: runs `work` in a forked child, which calls `report` with a number
// each time a write has returned, and kills the child with SIGKILL once `reportsBeforeKill` reports have
// come. The child's work must never end by itself. Returns the last number reported, -1 when none.
inline int64_t ReportsUntilKilled(const std::function<void(const std::function<void(int64_t)>& report)>& work,
                                  int reportsBeforeKill) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        work([&pipeEnds](int64_t number) {
            if (write(pipeEnds[1], &number, sizeof number) != sizeof number) _exit(3);
        });
        _exit(0);
    }
    close(pipeEnds[1]);
    int64_t lastReported = -1;
    int64_t number;
    for (int reports = 0; reports < reportsBeforeKill && read(pipeEnds[0], &number, sizeof number) == sizeof number;) {
        lastReported = number;
        ++reports;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Reports written before the kill are still in the pipe.
    while (read(pipeEnds[0], &number, sizeof number) == sizeof number) lastReported = number;
    close(pipeEnds[0]);
    return lastReported;
}
