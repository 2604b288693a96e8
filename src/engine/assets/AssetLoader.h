#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Element.h"
#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

namespace qb {

// Finds built content by address: a path below the assets folder, such as "Table/Shop". A document
// is an XML file, addressed without its ending ("Stages/Stage01"), and is kept once it is loaded.
class AssetLoader : public Singleton<AssetLoader> {
 public:
  using DocumentCallback = std::function<void(const Element* document)>;

  explicit AssetLoader(std::string folder) : _folder(std::move(folder)) {}

  // The file that an editor would open to mend the document at an address.
  static std::string SourceNameOf(std::string address);
  std::string PathOf(std::string_view address) const;
  std::optional<std::string> ReadBytes(std::string_view address) const;

  // With its templates worked out. Null, and noted as missing, when there is none; throws
  // ContentError for a broken one.
  const Element* LoadDocument(std::string_view address);
  // Calls back in the next frame, unless the owner is gone by then.
  void LoadDocumentAsync(std::string address, const Tracked* owner, DocumentCallback onLoad);
  // The addresses of the documents in and below a folder, sorted.
  std::vector<std::string> ListDocuments(std::string_view folder) const;

  // Stands in for a file, such as "Templates/Box.xml", that has not been loaded yet.
  void Provide(std::string file, std::string bytes);

  // Completes the loads that were asked for before this frame.
  void Step();

 private:
  struct Document {
    std::string sourceName;
    std::optional<Element> written;
    std::optional<Element> expanded;
  };
  struct Request {
    std::string address;
    Lifeline owner;
    DocumentCallback onLoad;
  };

  Document* Open(const std::string& address);

  std::string _folder;
  std::map<std::string, std::string, std::less<>> _provided;
  std::map<std::string, Document, std::less<>> _documents;
  std::vector<Request> _requests;
};

}  // namespace qb
