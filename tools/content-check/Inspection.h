#pragma once

#include <fmt/core.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qb {

class Node;
class TableBase;
struct SourceLine;

// Where something is written, as "file:line".
using Place = std::string;
Place PlaceOf(const SourceLine& line);
// The line of a stage that puts the node there, though the node itself may come from a template.
Place PlaceOf(const Node& node);

// One run of the content check. It collects the mistakes, so that one doesn't hide the next, and
// knows on which line each table row is written.
class Inspection {
 public:
  // The folder that holds content/ and src/.
  explicit Inspection(std::string projectDir);

  const std::string& ProjectDir() const { return _projectDir; }
  // Each as "file:line: cause", and each once.
  const std::vector<std::string>& Mistakes() const { return _mistakes; }

  // Notes a mistake unless the condition holds, and answers the condition.
  template <class... Args>
  bool Expect(bool holds, const Place& place, fmt::format_string<Args...> cause, Args&&... args) {
    if (!holds) Note(place + ": " + fmt::format(cause, std::forward<Args>(args)...));
    return holds;
  }

  // Runs some of the game's own code. What it throws and what it finds missing are mistakes.
  void Attempt(const Place& place, const std::function<void()>& action);
  // The same, with a place for each name that is missing.
  void Attempt(const std::function<Place(std::string_view name)>& locate,
               const std::function<void()>& action);

  // The table's header, when it has no such row.
  Place Row(const TableBase& table, int index) const;
  Place Header(const TableBase& table) const;
  Place Setting(std::string_view name) const;

 private:
  void Note(std::string mistake);
  Place Find(const std::string& table, const std::string& key) const;

  std::string _projectDir;
  // By table and key; the empty key is the header.
  std::map<std::pair<std::string, std::string>, Place> _rows;
  std::vector<std::string> _mistakes;
};

}  // namespace qb
