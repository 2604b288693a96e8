/*
 * Finds faces, shapes text and draws glyphs from the font files listed below. FaceFor picks a
 * face, Shape turns a run in that face into glyph ids and advances at font size 1, and Rasterize
 * draws one id at a real size. Shape and Rasterize both apply the face's scale and emboldening, so
 * that measure and picture agree. The faces are loaded once, in the constructor; Rasterize changes
 * their size and glyph slot, and sets up the shared stroker again for each outlined glyph.
 */
#include "platform/graphics/FreeTypeFonts.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>
#include <thai/thwbrk.h>

#include <cmath>

#include "engine/base/Errors.h"

namespace qb {
namespace {

struct FaceFile {
  const char* name;
  // Brings its letters to the height of the first face's.
  float scale;
  // Thickens its strokes towards the first face's, as a share of the font size.
  float emboldening;
};

// content/CMakeLists.txt finds the files and gives them these names.
constexpr FaceFile kFaceFiles[] = {
    {"Latin", 1, 0}, {"Thai", 1.05f, 0}, {"EastAsian", 0.96f, 0.022f}};

template <class T, auto Release>
using Handle = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

// FreeType counts in sixty-fourths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

// Coverage goes into all four channels, which is white premultiplied by its alpha: ink 128 gives
// {128, 128, 128, 128}.
GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphImage image{Bitmap(static_cast<int>(source.width), static_cast<int>(source.rows)),
                   Vec2(glyph.left, glyph.top)};
  for (int y = 0; y < image.bitmap.height; ++y) {
    for (int x = 0; x < image.bitmap.width; ++x) {
      const std::uint8_t ink = source.buffer[y * source.pitch + x];
      image.bitmap.At(x, y) = {ink, ink, ink, ink};
    }
  }
  return image;
}

}  // namespace

// Members are destroyed in reverse, so the stroker goes before the library that it came from. The
// class declares _faces after _libraries for the same reason.
struct FreeTypeFonts::Libraries {
  Handle<FT_LibraryRec_, FT_Done_FreeType> freeType;
  Handle<FT_StrokerRec_, FT_Stroker_Done> stroker;
  // Reads a dictionary, so it is made when the first Thai text comes.
  Handle<ThBrk, th_brk_delete> thaiBreaker;
};

struct FreeTypeFonts::Face {
  FaceFile file;
  Handle<FT_FaceRec_, FT_Done_Face> outlines;
  Handle<hb_font_t, hb_font_destroy> shaper;
};

FreeTypeFonts::FreeTypeFonts(const std::string& assetsDir)
    : _libraries(std::make_unique<Libraries>()) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw FatalError("cannot start FreeType");
  _libraries->freeType.reset(library);
  FT_Stroker stroker = nullptr;
  FT_Stroker_New(library, &stroker);
  _libraries->stroker.reset(stroker);

  for (const FaceFile& file : kFaceFiles) {
    const std::string path = fmt::format("{}/Fonts/{}", assetsDir, file.name);
    FT_Face outlines = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &outlines) != 0) {
      throw FatalError(fmt::format("cannot read the font {}", path));
    }
    // HarfBuzz counts references: the font keeps the face, and the face the bytes, after these
    // handles let go.
    const Handle<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(path.c_str()));
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), 0));
    Face& face = _faces.emplace_back(Face{file});
    face.outlines.reset(outlines);
    face.shaper.reset(hb_font_create(tables.get()));
  }
}

FreeTypeFonts::~FreeTypeFonts() = default;

std::optional<int> FreeTypeFonts::FaceFor(char32_t character) {
  // The order of kFaceFiles decides which face draws a character that several have. Glyph 0 stands
  // for a missing character.
  for (std::size_t i = 0; i < _faces.size(); ++i) {
    if (FT_Get_Char_Index(_faces[i].outlines.get(), character) != 0) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::vector<ShapedGlyph> FreeTypeFonts::Shape(int faceIndex, std::u32string_view run) {
  const Face& face = _faces.at(faceIndex);
  const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  const std::vector<std::uint32_t> characters(run.begin(), run.end());
  hb_buffer_add_utf32(buffer.get(), characters.data(), static_cast<int>(run.size()), 0, -1);
  // Set first, since the guess fills in just what is unset: the script and language here, but not
  // a right-to-left direction.
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer.get());
  // Ligatures would clog under an outline.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
  const bool isLatin = hb_buffer_get_script(buffer.get()) == HB_SCRIPT_LATIN;
  hb_shape(face.shaper.get(), buffer.get(), &noLigatures, isLatin ? 1 : 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  // HarfBuzz answers in font units here. In a Thai face of 1000 units, an advance of 600 becomes
  // 600 * 1.05 / 1000 = 0.63 of the font size.
  const float scale = face.file.scale / static_cast<float>(face.outlines->units_per_EM);
  std::vector<ShapedGlyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    const GlyphId id{static_cast<std::uint16_t>(faceIndex),
                     static_cast<std::uint16_t>(infos[i].codepoint)};
    glyphs.push_back({id, static_cast<int>(infos[i].cluster),
                      static_cast<float>(places[i].x_advance) * scale + face.file.emboldening,
                      Vec2(places[i].x_offset, places[i].y_offset) * scale});
  }
  return glyphs;
}

std::vector<int> FreeTypeFonts::FindThaiWords(std::u32string_view text) {
  auto& breaker = _libraries->thaiBreaker;
  if (!breaker) breaker.reset(th_brk_new(nullptr));
  // Without a dictionary there are no breaks, and the next call tries again.
  if (!breaker) return {};
  const std::wstring wide(text.begin(), text.end());
  std::vector<int> starts(text.size());
  starts.resize(th_brk_wc_find_breaks(breaker.get(), wide.c_str(), starts.data(), starts.size()));
  return starts;
}

GlyphImage FreeTypeFonts::Rasterize(GlyphId id, float size, float outline, float shift) {
  const Face& face = _faces.at(id.face);
  FT_Face outlines = face.outlines.get();
  // At 72 dpi a point is a pixel. For EastAsian at size 40 this asks for 38.4 pixels, or 2458
  // units, and the emboldening below is 0.88 pixels, or 56 units.
  FT_Set_Char_Size(outlines, 0, ToFixed(size * face.file.scale), 72, 72);
  if (FT_Load_Glyph(outlines, id.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_Outline_Embolden(&outlines->glyph->outline, ToFixed(size * face.file.emboldening));
  FT_Outline_Translate(&outlines->glyph->outline, ToFixed(shift), 0);

  // Each step replaces the glyph with its result.
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(outlines->glyph, &glyph) != 0) return {};
  if (outline > 0) {
    FT_Stroker stroker = _libraries->stroker.get();
    FT_Stroker_Set(stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    // Takes the outer border alone, so the result is the letter grown by the outline and filled,
    // not a hollow ring.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  }
  const bool isDrawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  // Owned from here on, because the steps above free the glyph that they replace and change the
  // pointer.
  const Handle<FT_GlyphRec_, FT_Done_Glyph> owner(glyph);
  return isDrawn ? ToImage(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphImage{};
}

}  // namespace qb
