#pragma once

namespace pugi {
class xml_node;
}

namespace bake::maps {

/// Replaces the `place` and `scatter` elements below a node by plain SVG: one `use` for each prop, drawn from the
/// back to the front within their group. The same source always gives the same scenery.
void plantScenery(pugi::xml_node node);

} // namespace bake::maps
