#pragma once

#include <sys/types.h>

#include <functional>
#include <random>

namespace m3test {

// A child process that writes in a loop and acknowledges each write that
// returned as done; the parent kills it with SIGKILL after a random number of
// acknowledgements (and a random pause), then reads what it left behind.
class KilledWriter {
public:
    // Writes number n (from 1) and answers whether it is done.
    using Write = std::function<bool(unsigned n)>;

    explicit KilledWriter(std::mt19937& random) : _random(random) {}

    // Runs `write` in a child until it is killed; answers the highest number
    // the child acknowledged, 0 when the child could not be started or died
    // on its own.
    unsigned runAndKill(const Write& write, unsigned mostAcknowledged);

private:
    static void writeLoop(int ackFd, const Write& write);
    bool readAck(int fd, unsigned& n);

    std::mt19937& _random;
};

}  // namespace m3test
