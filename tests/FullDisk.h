#pragma once

#include <csignal>

#include <sys/resource.h>

namespace tests {

/// While it lives, no file of this process can grow: every write fails as on a full disk.
class FullDisk {
public:
    FullDisk() : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit none{.rlim_cur = 0, .rlim_max = previous_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*previousHandler_)(int);
    rlimit previous_{};
};

} // namespace tests
