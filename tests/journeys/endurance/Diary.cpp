/*
 * Keeps a numbered list of the latest steps and prints it to stderr when a test has failed or the
 * process is dying. Handlers take no object, so they find the living diary through one pointer,
 * and there can be only one diary at a time.
 */
#include "journeys/endurance/Diary.h"

#include <csignal>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sanitizer/common_interface_defs.h>

namespace tests {
namespace {

constexpr std::size_t KEPT_STEPS = 300;

const Diary* current = nullptr;

template <void (*Report)()>
void reportCrashes() {
    const auto handler = [](int signal) {
        Report();
        // Restores the default action and raises the signal again, so the process still ends with
        // it after the report.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    };
    std::signal(SIGABRT, handler);
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(Report);
#else
    std::signal(SIGSEGV, handler);
    std::signal(SIGFPE, handler);
#endif
}

} // namespace

Diary::Diary() {
    current = this;
    reportCrashes<print>();
}

Diary::~Diary() {
    if (testing::Test::HasFailure())
        print();
    current = nullptr;
}

void Diary::note(std::string step) {
    // A player who is stuck must not push out the steps that led there.
    if (!steps_.empty() && steps_.back().ends_with(step))
        return;
    steps_.push_back(fmt::format("{:6} {}", ++count_, step));
    if (steps_.size() > KEPT_STEPS)
        steps_.pop_front();
}

void Diary::print() {
    if (!current)
        return;
    fmt::print(stderr, "{}\n", current->heading);
    for (const std::string& step : current->steps_)
        fmt::print(stderr, "{}\n", step);
}

} // namespace tests
