#pragma once

#include <string_view>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace qb {

class Text;

// A developer's aid: while enabled, copies the log into a label on the screen.
class ConsoleLogger : public Component {
 public:
  void ReadFields(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  void HandleLog(LogType type, std::string_view logString);

 private:
  Ref<Text> logText;
};

}  // namespace qb
