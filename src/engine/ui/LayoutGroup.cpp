/*
 * Places a node's active children in a row, a column or a grid, but only when their order, their
 * sizes or the node's own size differ from what was last seen. Arrange sizes the members, breaks
 * them into lines, fits the node to the result and then places them. Remember must come after it,
 * so that the sizes Arrange has set are the ones compared next time; otherwise Apply would report
 * its own work as a change and call for another layout pass.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(LayoutGroup);
QB_COMPONENT(IgnoreLayout);

void LayoutGroup::ReadFields(Fields& fields) {
  LayoutRule::ReadFields(fields);
  fields.Read("direction", _direction);
  if (_direction == LayoutDirection::Grid) fields.Require("columns", _columns);
  if (_columns < 1) fields.Fail("needs at least one column");
  fields.Read("spacing", _spacing);
  fields.Read("align", _align);
  fields.Read("verticalAlign", _verticalAlign);
  fields.Read("stretch", _stretch);

  std::vector<float> padding{0};
  fields.Read("padding", padding);
  const size_t count = padding.size();
  if (count != 1 && count != 2 && count != 4) fields.Fail("needs 1, 2 or 4 numbers as padding");
  // The order is left, top, right, bottom, and the modulo repeats a shorter list. With 8 and 4,
  // left and right get 8, top and bottom 4.
  _paddingTopLeft = {padding[0], padding[1 % count]};
  _paddingBottomRight = {padding[2 % count], padding[3 % count]};
}

bool LayoutGroup::Apply() {
  if (!HasChanged()) return false;
  Arrange();
  Remember();
  return true;
}

bool LayoutGroup::HasChanged() const {
  auto seen = _seen.begin();
  for (const auto& child : GetNode().Children()) {
    if (!child->IsActiveSelf()) continue;
    if (seen == _seen.end() || seen->node != child.get() || seen->size != child->SizeDelta()) {
      return true;
    }
    ++seen;
  }
  // Entries left over mean that a child at the end has gone or been switched off.
  return seen != _seen.end() || _seenSize != OwnSize();
}

void LayoutGroup::Remember() {
  _seen.clear();
  for (const auto& child : GetNode().Children()) {
    if (child->IsActiveSelf()) _seen.push_back({child.get(), child->SizeDelta()});
  }
  _seenSize = OwnSize();
}

// Works with y running down from the top left corner.
void LayoutGroup::Arrange() {
  const std::vector<Member> members = StretchedMembers();
  const std::vector<Line> lines = BreakIntoLines(members);
  // Starting one spacing short makes up for the one added before the first line: three lines of 20
  // with a spacing of 5 come to -5 + 3 * 25 = 70.
  Vec2 extent{0, lines.empty() ? 0 : -_spacing.y};
  for (const Line& line : lines) {
    extent = {glm::max(extent.x, line.size.x), extent.y + _spacing.y + line.size.y};
  }
  // Comes before room is measured, as it may change the node's own size.
  FitTo(extent + Padding());

  const Vec2 room = OwnSize() - Padding();
  const Vec2 shares = AlignShares();
  Vec2 pen{0, _paddingTopLeft.y + (room.y - extent.y) * shares.y};
  for (const Line& line : lines) {
    pen.x = _paddingTopLeft.x + (room.x - line.size.x) * shares.x;
    for (const auto& [node, size] : line.members) {
      const float bottom = pen.y + (line.size.y - size.y) * shares.y + size.y;
      // With both anchors in one corner, the size delta set next is the whole size.
      node->SetAnchors({0, 1}, {0, 1});
      node->SetSizeDelta(size);
      // Here y runs up, hence the minus. With pen.x = 10, bottom = 20, a size of 40 by 20 and a
      // central pivot, this is (10, -20) + (20, 10) = (30, -10).
      node->SetLocalPosition(Vec2(pen.x, -bottom) + size * node->Pivot());
      pen.x += size.x + _spacing.x;
    }
    pen.y += line.size.y + _spacing.y;
  }
}

std::vector<LayoutGroup::Member> LayoutGroup::StretchedMembers() const {
  const int across = _direction == LayoutDirection::Row ? 1 : 0;
  std::vector<Member> members;
  for (const auto& child : GetNode().Children()) {
    if (!child->IsActiveSelf() || child->GetComponent<IgnoreLayout>()) continue;
    Vec2 size = child->Size();
    if (_stretch) size[across] = (OwnSize() - Padding())[across];
    members.push_back({child.get(), size});
  }
  return members;
}

std::vector<LayoutGroup::Line> LayoutGroup::BreakIntoLines(std::span<const Member> members) const {
  // For a row without members this is 0, but then the loop that steps by it doesn't start.
  const size_t perLine = _direction == LayoutDirection::Row ? members.size() : _columns;
  std::vector<Line> lines;
  for (size_t first = 0; first < members.size(); first += perLine) {
    // A line only views the members, so Arrange has to keep their vector alive while it uses the
    // lines.
    Line line{members.subspan(first, std::min(perLine, members.size() - first)), {-_spacing.x, 0}};
    for (const Member& member : line.members) {
      line.size = {line.size.x + _spacing.x + member.size.x, glm::max(line.size.y, member.size.y)};
    }
    lines.push_back(line);
  }
  return lines;
}

// Both enums run from the start through the middle to the end.
Vec2 LayoutGroup::AlignShares() const {
  // Gives 0, 0.5 or 1: the share of the spare room that goes before the content.
  return 0.5f * Vec2(static_cast<int>(_align), static_cast<int>(_verticalAlign));
}

Vec2 LayoutGroup::Padding() const { return _paddingTopLeft + _paddingBottomRight; }

}  // namespace qb
