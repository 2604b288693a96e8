#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

namespace qb {

// A control that is clicked.
class Button : public Control {
 public:
  void ReadFields(Fields& fields) override;
  void OnPointerClick(const PointerEvent& event) override;

  // Runs the listeners that content bound, then those of onClick.
  void Click();
  size_t ContentListenerCount() const { return _contentListeners.size(); }

  Event<> onClick;

 private:
  // Sends a message to the components of a node.
  struct ContentListener {
    void ReadFields(Fields& fields);

    Ref<Node> target;
    std::string message;
    std::string argument;
  };

  std::vector<ContentListener> _contentListeners;
};

}  // namespace qb
