#pragma once

#include "core/utils/TextForm.h"
#include "core/utils/maps/IntMap.h"

#include <string>

namespace core {

/// The player's preferences: texts that are read as numbers or booleans.
class IntStrMap : public IntMap<std::string> {
public:
    int getAsInt(int key) const { return exists(key) ? TextForm::readInt(get(key)) : -1; }
    double getAsFloat(int key) const { return exists(key) ? TextForm::readReal(get(key)) : 0; }
    bool getAsBool(int key) const { return get(key) == "true"; }
    /// One of the keys below 1000, or -1.
    int getRandomKey() const { return drawKey(999); }
};

} // namespace core
