/*
 * Loads XML documents by address and keeps two forms of each: as written, which serves as a
 * template for others, and expanded, which is handed out. Bytes come from provided files first and
 * then from the folder. Asynchronous requests wait in a list until Step.
 */
#include "engine/assets/AssetLoader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/assets/TemplateExpander.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace qb {

std::string AssetLoader::SourceNameOf(std::string address) {
  // Lowers the first letter alone: "Table/Shop" gives "content/table/Shop.xml".
  if (!address.empty()) address[0] = static_cast<char>(std::tolower(address[0]));
  return "content/" + address + ".xml";
}

std::string AssetLoader::PathOf(std::string_view address) const {
  return _folder + "/" + std::string(address);
}

std::optional<std::string> AssetLoader::ReadBytes(std::string_view address) const {
  const auto provided = _provided.find(address);
  return provided != _provided.end() ? provided->second : ReadFile(PathOf(address));
}

AssetLoader::Document* AssetLoader::Open(const std::string& address) {
  // Map entries stay in place when others are added, so a Document pointer holds while templates
  // are opened. A missing file leaves an entry without content, and the next call looks for it
  // again.
  Document& document = _documents[address];
  if (document.written) return &document;

  const std::optional<std::string> xml = ReadBytes(address + ".xml");
  if (!xml) return nullptr;
  document.sourceName = SourceNameOf(address);
  document.written = Element::Parse(*xml, document.sourceName);
  return &document;
}

const Element* AssetLoader::LoadDocument(std::string_view address) {
  Document* document = Open(std::string(address));
  if (!document) {
    Log::Missing("template", address);
    return nullptr;
  }
  if (!document->expanded) {
    document->expanded = ExpandTemplates(*document->written, [this](const std::string& used) {
      const Document* found = Open(used);
      return found ? &*found->written : nullptr;
    });
  }
  return &*document->expanded;
}

void AssetLoader::LoadDocumentAsync(std::string address, const Tracked* owner,
                                    DocumentCallback onLoad) {
  _requests.push_back({std::move(address), owner->GetLifeline(), std::move(onLoad)});
}

std::vector<std::string> AssetLoader::ListDocuments(std::string_view folder) const {
  namespace fs = std::filesystem;
  std::vector<std::string> addresses;
  std::error_code noSuchFolder;
  // With the error code, a missing folder gives an empty list instead of an exception.
  for (const auto& entry : fs::recursive_directory_iterator(PathOf(folder), noSuchFolder)) {
    if (entry.path().extension() != ".xml") continue;
    addresses.push_back(entry.path().lexically_relative(_folder).replace_extension());
  }
  std::sort(addresses.begin(), addresses.end());
  return addresses;
}

void AssetLoader::Provide(std::string file, std::string bytes) {
  _provided[std::move(file)] = std::move(bytes);
}

void AssetLoader::Step() {
  // The list is emptied before the callbacks run, so a request made by one of them waits for the
  // next Step and doesn't disturb this loop.
  for (const Request& request : std::exchange(_requests, {})) {
    if (request.owner.IsAlive()) request.onLoad(LoadDocument(request.address));
  }
}

}  // namespace qb
