#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace base {

using TraceSink = std::function<void(std::string_view line)>;

/// Sends the debug trace to `sink` and returns the previous one. Without a sink the trace goes nowhere.
TraceSink setTraceSink(TraceSink sink);
/// Writes a line of the debug trace; may be called from any thread. Never pass it a secret.
void traceLine(std::string_view line);

template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
    traceLine(fmt::vformat(format, fmt::make_format_args(args...)));
}

using UncaughtErrorHandler = std::function<void(std::exception_ptr error)>;

/// Sets who hears of the exceptions that leave a handler, and returns the previous one.
/// Without a handler they are written to the standard error.
UncaughtErrorHandler setUncaughtErrorHandler(UncaughtErrorHandler handler);
void reportUncaught(std::exception_ptr error);
/// The message of whatever was thrown.
std::string describe(std::exception_ptr error);

/// Runs `work`; an exception that leaves it is reported as uncaught, and the run goes on.
template <class Work>
void guarded(Work&& work) {
    try {
        work();
    } catch (...) {
        reportUncaught(std::current_exception());
    }
}

} // namespace base
