#pragma once

#include <deque>
#include <string>

namespace tests {

/// The latest steps of a random run. They are printed when the test has failed, and when the process crashes.
class Diary {
public:
    Diary();
    ~Diary();
    Diary(const Diary&) = delete;
    Diary& operator=(const Diary&) = delete;

    /// What it takes to repeat the run; printed first.
    std::string heading;
    void note(std::string step);

private:
    static void print();

    std::deque<std::string> steps_;
    int count_ = 0;
};

} // namespace tests
