/*
 * Holds the string table to its English column and tries every text against the fonts. For each
 * language that a row carries, the text must not be empty and must have the same placeholders and
 * tags as the English one. The text attributes of components in the documents have no translations
 * to compare, so they only go through the font check.
 */
#include <algorithm>
#include <set>

#include "engine/assets/Element.h"
#include "engine/text/MarkedText.h"
#include "engine/text/ShapedText.h"
#include "tables/TableManager.h"
#include "tools/content-check/Checks.h"
#include "tools/content-check/Documents.h"
#include "tools/content-check/Inspection.h"

namespace qb {
namespace {

// Whatever stands between a pair of brackets, with the brackets.
std::multiset<std::string_view> Bracketed(std::string_view text, char open, char close) {
  // A multiset ignores order but counts repeats, so a translation may move {0} behind {1} but not
  // drop or double it. The views point into the given text, which must outlive them.
  std::multiset<std::string_view> found;
  for (size_t start = text.find(open); start != text.npos; start = text.find(open, start + 1)) {
    const size_t end = text.find(close, start);
    // A bracket that is never closed runs to the end of the text: "a{0}b{1" gives "{0}" and "{1".
    found.insert(text.substr(start, end == text.npos ? end : end - start + 1));
  }
  return found;
}

void CheckGlyphs(Inspection& inspection, const Place& place, Fonts& fonts, std::string_view text) {
  // The shaped text is dropped at once, since shaping it is what brings out missing glyphs.
  inspection.Attempt(place, [&] { const ShapedText shaped(fonts, MarkedText(text, true)); });
}

void CheckTranslation(Inspection& inspection, const Table_String_Data& row, Language language) {
  const Place place = inspection.Row(TableManager::String(), row.Index);
  const std::string& text = *row.In(language);
  inspection.Expect(Bracketed(text, '{', '}') == Bracketed(row.String_En, '{', '}'), place,
                    "text {} in {} has other placeholders than in English", row.Index,
                    EnumName(language));
  inspection.Expect(Bracketed(text, '<', '>') == Bracketed(row.String_En, '<', '>'), place,
                    "text {} in {} has other colour tags than in English", row.Index,
                    EnumName(language));
}

}  // namespace

void CheckTexts(Inspection& inspection, const Documents& documents, Fonts& fonts) {
  for (const auto& [index, row] : TableManager::String().mapTable) {
    const Place place = inspection.Row(TableManager::String(), index);
    for (const EnumMember& member : EnumMembers<Language>()) {
      const auto language = static_cast<Language>(member.value);
      const std::string* text = row.In(language);
      if (!text) continue;
      inspection.Expect(!text->empty(), place, "text {} is empty in {}", index, member.name);
      // An empty text has had its complaint, and comparing its placeholders would only add more.
      if (text->empty()) continue;
      CheckTranslation(inspection, row, language);
      CheckGlyphs(inspection, place, fonts, *text);
    }
  }

  documents.ForEachComponent([&](const Element& component, Node&, const Node&) {
    if (const Attribute* text = component.Find("text")) {
      CheckGlyphs(inspection, PlaceOf(text->where), fonts, text->value);
    }
  });
}

}  // namespace qb
