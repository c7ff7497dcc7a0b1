/*
 * Keeps a Fenwick tree with the summed extent and the number of the measured rows. The typical
 * extent and the gap come in only when a place is asked for, so changing them needs no rebuild.
 * Inserting or removing a row shifts the indices behind it, so the tree is just marked stale and
 * is rebuilt at the next measurement or lookup.
 */
#include "platform/toolkit/RowExtents.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

constexpr double UNMEASURED = -1;

} // namespace

void RowExtents::reset(int count) {
    extents_.assign(count, UNMEASURED);
    stale_ = true;
}

void RowExtents::insert(int index) {
    extents_.insert(extents_.begin() + std::clamp(index, 0, count()), UNMEASURED);
    stale_ = true;
}

void RowExtents::remove(int index) {
    if (index >= 0 && index < count())
        extents_.erase(extents_.begin() + index);
    stale_ = true;
}

void RowExtents::setSpacing(double typicalExtent, double gap) {
    typical_ = typicalExtent;
    gap_ = gap;
}

void RowExtents::measure(int index, double extent) {
    // The tree has to match the old extents first, since only the difference is added to it.
    rebuildIfStale();
    double& known = extents_.at(index);
    extent = std::max(0.0, extent);
    if (known != extent)
        add(index, known == UNMEASURED ? Sum{extent, 1} : Sum{extent - known, 0});
    known = extent;
}

double RowExtents::extentOf(int index) const {
    return extents_.at(index) == UNMEASURED ? typical_ : extents_[index];
}

double RowExtents::offsetOf(int index) const {
    rebuildIfStale();
    index = std::clamp(index, 0, count());
    // Starts as if all rows were typical, then corrects for the measured ones: with 50 and a gap
    // of 10, index 3 starts at 180, and one row before it that measured 80 makes it 210.
    double offset = index * (typical_ + gap_);
    for (int node = index; node > 0; node -= node & -node)
        offset += sums_[node].extent - sums_[node].rows * typical_;
    return offset;
}

int RowExtents::indexAt(double offset) const {
    rebuildIfStale();
    int index = 0;
    for (auto rows = static_cast<int>(std::bit_floor(extents_.size())); rows > 0; rows /= 2) {
        // Stepping only to indices below the count keeps the result on an existing row, however
        // large the offset is. Without rows the loop does not run, and the result is 0.
        if (index + rows >= count())
            continue;
        const Sum& sum = sums_[index + rows];
        const double span = sum.extent + (rows - sum.rows) * typical_ + rows * gap_;
        if (span <= offset) {
            offset -= span;
            index += rows;
        }
    }
    return index;
}

void RowExtents::add(int index, Sum change) const {
    for (int node = index + 1; node <= count(); node += node & -node) {
        sums_[node].extent += change.extent;
        sums_[node].rows += change.rows;
    }
}

void RowExtents::rebuildIfStale() const {
    if (!stale_)
        return;
    stale_ = false;
    sums_.assign(extents_.size() + 1, {});
    for (int index = 0; index < count(); ++index)
        if (extents_[index] != UNMEASURED)
            add(index, {extents_[index], 1});
}

} // namespace platform
