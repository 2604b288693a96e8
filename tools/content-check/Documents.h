#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

namespace qb {

class Inspection;
class Node;
struct Element;

// All the XML content, loaded as the game would load it. Scenes, stages and the templates that
// stand by themselves are made but never woken; the other templates are part of those.
class Documents {
 public:
  // A component as content wrote it, its node, and the top of what that was made with.
  using Visitor = std::function<void(const Element& component, Node& node, const Node& top)>;

  // Notes what doesn't load, and every sprite, clip, animated node and text that is named in vain.
  explicit Documents(Inspection& inspection);

  // Null for what is not there or did not load.
  Node* Find(const std::string& address) const;
  void ForEachComponent(const Visitor& visit) const;

 private:
  void LoadAnimations();
  void LoadConfiguration();
  std::set<std::string> ListStandalone();
  void Make(const std::string& address);
  void CheckComponent(const Element& component, Node& node);
  void CheckAnimator(const Element& animator, Node& node);

  Inspection& _inspection;
  std::map<std::string, Node*> _made;
};

}  // namespace qb
