/*
 * Forks a child that repeats a write and reports each finished one as a raw number through a pipe,
 * while the parent waits for a random count of reports and then kills it. The child's memory dies
 * with it, so what a caller can inspect afterwards is what reached the disk. runAndKill drives
 * both sides: writeLoop runs in the child, readAck in the parent.
 */
#include "tests/kill/KilledWriter.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace m3test {

namespace {

// Only against a writer that hangs: a loaded machine is still far quicker.
constexpr int HANG_MILLISECONDS = 120000;

}  // namespace

void KilledWriter::writeLoop(int ackFd, const Write& write) {
    for (unsigned n = 1;; ++n) {
        // _exit skips static destructors and exit handlers, which here belong to a forked copy of
        // the test process. Either exit code makes runAndKill answer 0, since the child then did
        // not end by a signal.
        if (!write(n)) _exit(3);
        if (::write(ackFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(4);
    }
}

bool KilledWriter::readAck(int fd, unsigned& n) {
    pollfd ready{fd, POLLIN, 0};
    // A closed pipe also wakes poll; read then gives 0 bytes, so a child that ended early is
    // noticed at once instead of after the timeout.
    if (::poll(&ready, 1, HANG_MILLISECONDS) != 1) return false;
    return ::read(fd, &n, sizeof n) == static_cast<ssize_t>(sizeof n);
}

unsigned KilledWriter::runAndKill(const Write& write, unsigned mostAcknowledged) {
    int acks[2];
    if (::pipe(acks) != 0) return 0;
    const pid_t child = ::fork();
    if (child < 0) return 0;
    if (child == 0) {
        ::close(acks[0]);
        writeLoop(acks[1], write);
    }
    ::close(acks[1]);
    // Drawn after the fork, in the parent, so the generator moves on from round to round.
    // mostAcknowledged must be at least 1, or the range is empty.
    const unsigned target = std::uniform_int_distribution<unsigned>(1, mostAcknowledged)(_random);
    unsigned last = 0;
    unsigned n = 0;
    bool alive = true;
    while (alive && last < target) {
        alive = readAck(acks[0], n);
        if (alive) last = n;
    }
    // Somewhere in the next write, or between two.
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 2000)(_random)));
    ::kill(child, SIGKILL);
    // With the child reaped and the parent's own write end closed, the reads below reach end of
    // file instead of blocking. With a target of 7, acknowledgements 8 and 9 may still be in the
    // pipe, and 9 is answered.
    int status = 0;
    ::waitpid(child, &status, 0);
    // Acknowledgements sent before the kill count too.
    while (::read(acks[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) last = n;
    ::close(acks[0]);
    // A hung child also dies by this SIGKILL, so the signal alone does not prove a good run; alive
    // tells the two apart.
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return alive && killed ? last : 0;
}

}  // namespace m3test
