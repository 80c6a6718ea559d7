#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>
#include <functional>

namespace m3test {

// Runs `body` with files limited to `bytes`, as a full disk would cut a write short (the limit's
// signal ignored, so the write fails instead); false when the limit cannot be set.
inline bool withFileSizeLimit(size_t bytes, const std::function<void()>& body) {
    struct rlimit saved;
    if (::getrlimit(RLIMIT_FSIZE, &saved) != 0) return false;
    struct rlimit tight = saved;
    tight.rlim_cur = bytes;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (::setrlimit(RLIMIT_FSIZE, &tight) != 0) {
        std::signal(SIGXFSZ, oldHandler);
        return false;
    }
    body();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    return true;
}

}  // namespace m3test
