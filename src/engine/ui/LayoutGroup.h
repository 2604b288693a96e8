#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/LayoutRule.h"

namespace qb {

QB_ENUM(LayoutDirection, Row, Column, Grid);

// Lines up the active children of its node from the left and from the top, each at its own size.
// A child with an IgnoreLayout component stays where it is.
class LayoutGroup : public LayoutRule {
 public:
  void ReadFields(Fields& fields) override;
  bool Apply() override;

 private:
  struct Member {
    Node* node = nullptr;
    Vec2 size{0};

    bool operator==(const Member&) const = default;
  };
  struct Line {
    std::span<const Member> members;
    Vec2 size{0};
  };

  bool HasChanged() const;
  void Remember();
  void Arrange();
  std::vector<Member> StretchedMembers() const;
  std::vector<Line> BreakIntoLines(std::span<const Member> members) const;
  Vec2 AlignShares() const;
  Vec2 Padding() const;

  LayoutDirection _direction = LayoutDirection::Column;
  int _columns = 1;
  Vec2 _spacing{0};
  Vec2 _paddingTopLeft{0};
  Vec2 _paddingBottomRight{0};
  TextAlign _align = TextAlign::Center;
  TextVerticalAlign _verticalAlign = TextVerticalAlign::Middle;
  bool _stretch = false;

  // The active children and the node's size when it last arranged them. The nodes are only
  // compared: they may be gone.
  std::vector<Member> _seen;
  Vec2 _seenSize{-1};
};

class IgnoreLayout : public Component {};

}  // namespace qb
