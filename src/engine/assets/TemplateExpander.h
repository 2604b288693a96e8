#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/Element.h"

namespace qb {

// Gives the document at an address as it was written, or null.
using DocumentSource = std::function<const Element*(const std::string& address)>;

// Works out the Param, Use, Edit and Repeat elements of a document (see docs/content.md), leaving
// plain nodes and components.
Element ExpandTemplates(const Element& document, const DocumentSource& source);

}  // namespace qb
