#pragma once

#include "base/Object.h"
#include "client/Settings.h"
#include "platform/runtime/Services.h"

namespace client {

/// One run of the client. All that the client keeps globally belongs to the run and ends with it, so that any number
/// of runs can follow one another in a process. Keep such state in a `Singleton` or a `ClassWide`, never in a plain
/// static.
class Run {
public:
    Run(platform::Services services, Settings settings);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    /// Throws when no run is under way.
    static Run& current();

    /// Disposes the object when the run ends, and afterwards empties `slot`, which holds it.
    void adopt(base::Ref<base::Object>& slot) { slots_.push_back(&slot); }

    const platform::Services services;
    const Settings settings;

private:
    std::vector<base::Ref<base::Object>*> slots_;
};

inline const platform::Services& services() {
    return Run::current().services;
}

inline const Settings& settings() {
    return Run::current().settings;
}

/// Gives `T`, which is also a `base::Object`, an `instance` that is made on first use and lives as long as the run.
template <class T>
class Singleton {
public:
    static T& instance() {
        static base::Ref<base::Object> slot;
        if (!slot) {
            Run& run = Run::current();
            slot = base::make<T>();
            run.adopt(slot);
        }
        return static_cast<T&>(*slot);
    }
};

/// How long a `ClassWide` keeps its value.
enum class Until {
    RunEnds,
    /// For what was built from one login's data or assets.
    NextLoad
};

/// Puts the class-wide values that last no longer than `limit` back to their first values.
void resetClassWides(Until limit);
void registerClassWide(Until limit, std::function<void()> reset);

/// A static field that goes back to its first value by itself. Read and write it through `*` and `->`:
///
///     static inline ClassWide<int> TAB_INDEX{2, Until::NextLoad};
template <class T>
class ClassWide {
public:
    ClassWide() : ClassWide(T()) {}
    explicit ClassWide(T first, Until limit = Until::RunEnds) : value_(first) {
        registerClassWide(limit, [this, first] { value_ = first; });
    }
    ClassWide(const ClassWide&) = delete;
    ClassWide& operator=(const ClassWide&) = delete;

    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    T value_;
};

} // namespace client
