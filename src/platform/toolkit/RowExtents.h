#pragma once

#include <vector>

namespace platform {

/// Where each row of a recycling list lies along it. Rows that have not been measured count as typical.
/// Measuring a row and finding one take logarithmic time, so a long list scrolls as cheaply as a short one.
class RowExtents {
public:
    /// Forgets all measurements.
    void reset(int count);
    void insert(int index);
    void remove(int index);

    void setSpacing(double typicalExtent, double gap);
    void measure(int index, double extent);

    int count() const { return static_cast<int>(extents_.size()); }
    double extentOf(int index) const;
    /// From the first row's start to this row's start; `index` may be `count()`.
    double offsetOf(int index) const;
    /// From the first row's start to the last row's end.
    double total() const { return extents_.empty() ? 0 : offsetOf(count()) - gap_; }
    /// The last row that starts at or before `offset`, or the first row.
    int indexAt(double offset) const;

private:
    /// A node of a Fenwick tree over the measured rows.
    struct Sum {
        double extent = 0;
        int rows = 0;
    };

    void add(int index, Sum change) const;
    void rebuildIfStale() const;

    std::vector<double> extents_;
    mutable std::vector<Sum> sums_;
    mutable bool stale_ = true;
    double typical_ = 0;
    double gap_ = 0;
};

} // namespace platform
