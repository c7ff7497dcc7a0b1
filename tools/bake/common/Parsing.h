#pragma once

#include <string>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace bake {

/// Throws unless the whole text is one number.
double toNumber(const std::string& text);

/// Throws with the line of the fault.
pugi::xml_document parseXml(const std::string& source);
/// Without indentation.
std::string printXml(pugi::xml_node node);

} // namespace bake
