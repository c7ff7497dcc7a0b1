#pragma once

#include "client/controls/VornsLayout.h"

namespace client {

/// A player's name in a corner of the battle, with the trophy points beneath it if there are any.
class AttendeeHeader : public VornsLayout {
public:
    explicit AttendeeHeader(std::string name, int point = 0) : point_(point) { setName(std::move(name)); }

protected:
    void initialize() override;

private:
    int point_;
};

} // namespace client
