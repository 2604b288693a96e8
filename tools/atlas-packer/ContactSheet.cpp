/*
 * Renders all drawings, arranges them in labelled rows and paints them onto one PNG. LayOut must
 * run before DrawCell, because it sets the position of each cell and the size of the sheet. A cell
 * only points to its drawing, so the caller's vector has to stay in place until the sheet is
 * written.
 */
#include "tools/atlas-packer/ContactSheet.h"

#include <algorithm>
#include <numbers>

#include "tools/atlas-packer/Picture.h"

namespace qb {
namespace {

constexpr int kSheetWidth = 1800;
constexpr int kGap = 10;
constexpr int kLabelHeight = 16;
constexpr int kLetterWidth = 7;

struct Cell {
  const Drawing* drawing;
  Picture picture;
  int x = 0;
  int y = 0;
};

// Sets the cells in rows like words on a page, and returns a blank picture that holds them.
Picture LayOut(std::vector<Cell>& cells) {
  int x = kGap;
  int y = kGap;
  int right = kGap;
  int bottom = kGap;
  for (Cell& cell : cells) {
    // The width of a label is an estimate: a name of 10 bytes reserves 70 pixels, even above a
    // picture 40 wide.
    const int labelWidth = kLetterWidth * static_cast<int>(cell.drawing->name.size());
    const int width = std::max(cell.picture.Width(), labelWidth);
    // A cell that is first in its row never wraps, so one wider than the sheet widens the sheet
    // instead of leaving an empty row.
    if (x > kGap && x + width > kSheetWidth) {
      x = kGap;
      y = bottom;
    }
    cell.x = x;
    cell.y = y + kLabelHeight;
    x += width + kGap;
    right = std::max(right, x);
    bottom = std::max(bottom, cell.y + cell.picture.Height() + kGap);
  }
  return {right, bottom};
}

void DrawCell(cairo_t* canvas, const Cell& cell, double scale) {
  cairo_set_source_rgb(canvas, 0.72, 0.80, 0.76);
  cairo_rectangle(canvas, cell.x, cell.y, cell.picture.Width(), cell.picture.Height());
  cairo_fill(canvas);
  cairo_set_source_surface(canvas, cell.picture.Surface(), cell.x, cell.y);
  cairo_paint(canvas);

  cairo_set_source_rgb(canvas, 0, 0, 0);
  cairo_move_to(canvas, cell.x, cell.y - 4);
  cairo_show_text(canvas, cell.drawing->name.c_str());

  cairo_set_source_rgb(canvas, 1, 0, 1);
  // Showing text leaves a current point behind, and the arc would be joined to it by a line.
  cairo_new_path(canvas);
  // The viewBox starts at an offset from the pivot, hence the minus: x = -20 at scale 1.5 puts the
  // dot 30 pixels right of the cell's edge.
  cairo_arc(canvas, cell.x - cell.drawing->viewBox[0] * scale,
            cell.y - cell.drawing->viewBox[1] * scale, 1.5, 0, 2 * std::numbers::pi);
  cairo_fill(canvas);
}

}  // namespace

void WriteContactSheet(const std::vector<Drawing>& drawings, double scale,
                       const std::string& path) {
  std::vector<Cell> cells;
  cells.reserve(drawings.size());
  for (const Drawing& drawing : drawings) {
    cells.push_back({&drawing, Picture::Render(drawing, scale)});
  }

  Picture sheet = LayOut(cells);
  const Canvas canvas = sheet.Draw();
  cairo_set_source_rgb(canvas.get(), 0.66, 0.75, 0.71);
  cairo_paint(canvas.get());
  cairo_set_font_size(canvas.get(), 12);
  for (const Cell& cell : cells) DrawCell(canvas.get(), cell, scale);
  cairo_surface_flush(sheet.Surface());
  sheet.SavePng(path);
}

}  // namespace qb
