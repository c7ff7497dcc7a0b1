#pragma once

#include "client/xdloader/XDLoader.h"

#include <map>

namespace core {
class FieldData;
}

namespace client {

/// A battle's map, with the shades that mark where nothing can be summoned and the hint of the tutorial battles.
class MapBuilder : public XDLoader {
public:
    void init(const nlohmann::json& artboard) override;

    /// Shows or hides the shade for one of the field's `SUMMON_AREA_` codes, if the map has it.
    void setSummonAreaEnable(bool value, int summonState);
    /// Blinks the map's hint for a while, if it has one, and explains it with a label in `textLayer`.
    void showtutorHint(const core::FieldData& field, Sprite& textLayer);

private:
    void pickOutNamedParts(const Sprite& container);

    std::map<std::string, Ref<DisplayObject>, std::less<>> summonImages_;
    /// The one shown last.
    Ref<DisplayObject> summonImage_;
    Ref<DisplayObject> tutorHint_;
};

} // namespace client
