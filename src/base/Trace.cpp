/*
 * Holds the trace sink and the uncaught-error handler for the whole process; lines go to the sink,
 * errors to the handler or, without one, to the standard error as text.
 */
#include "base/Trace.h"

#include <mutex>
#include <utility>

namespace base {
namespace {

// Recursive, so that a sink may itself trace on the same thread without a deadlock.
std::recursive_mutex traceMutex;
TraceSink traceSink;
UncaughtErrorHandler uncaughtErrorHandler;

} // namespace

TraceSink setTraceSink(TraceSink sink) {
    const std::lock_guard lock(traceMutex);
    return std::exchange(traceSink, std::move(sink));
}

void traceLine(std::string_view line) {
    const std::lock_guard lock(traceMutex);
    if (traceSink)
        traceSink(line);
}

UncaughtErrorHandler setUncaughtErrorHandler(UncaughtErrorHandler handler) {
    return std::exchange(uncaughtErrorHandler, std::move(handler));
}

void reportUncaught(std::exception_ptr error) {
    if (uncaughtErrorHandler)
        uncaughtErrorHandler(error);
    else
        fmt::print(stderr, "Uncaught error: {}\n", describe(error));
}

std::string describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace base
