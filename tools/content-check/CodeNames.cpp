/*
 * Asks for the texts, sprites, templates, colours, animator states and enumeration members that
 * the C++ sources name, so that one without content becomes a finding. The scanner holds the .h
 * and .cpp files under src in memory, maps each class to its base, then runs its patterns line by
 * line. Most answers are thrown away: the check is the request itself, made inside an Attempt that
 * ties a failure to a place in the code. Enumerations go first and need no scan, while animator
 * calls also need the Documents, whose components tell which animator a field holds.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "core/ColorManager.h"
#include "core/GameUtil.h"
#include "core/PrefabManager.h"
#include "core/ResourcesLoader.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetLoader.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Atlases.h"
#include "engine/scene/Fields.h"
#include "tables/TableManager.h"
#include "tools/content-check/Checks.h"
#include "tools/content-check/Documents.h"
#include "tools/content-check/Inspection.h"

namespace qb {
namespace {

// Finds the names of content that are written out in the code. Those that the code puts together
// while it runs are the business of the tests that play the game, which fail on what is missing.
class CodeScanner {
 public:
  CodeScanner(Inspection& inspection, const Documents& documents);

  void Scan();

 private:
  using Match = std::cmatch;
  using Visitor = std::function<void(const Match& match, const std::string& file)>;

  // Only the lines that hold the clue are searched, since regular expressions are slow.
  void ForEachMatch(std::string_view clue, const char* pattern, const Visitor& visit);
  // True for the base itself and for whatever descends from it through the recorded classes.
  bool IsKindOf(const std::string& type, const std::string& base) const;
  void AskAnimators(const std::string& type, const std::string& field, const std::string& request,
                    const std::string& name) const;

  Inspection& _inspection;
  const Documents& _documents;
  // The text of each file under its path relative to the project, which is also how findings name
  // it.
  std::map<std::string, std::string> _sources;
  // Each class with the first base that it names, filled by the constructor; further bases are not
  // recorded.
  std::map<std::string, std::string> _baseClasses;
};

CodeScanner::CodeScanner(Inspection& inspection, const Documents& documents)
    : _inspection(inspection), _documents(documents) {
  const std::filesystem::path project = inspection.ProjectDir();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(project / "src")) {
    const auto extension = entry.path().extension();
    if (extension != ".h" && extension != ".cpp") continue;
    _sources[entry.path().lexically_relative(project)] = ReadFile(entry.path()).value_or("");
  }
  // This runs over the sources just read, so it must follow the loop. Each line is searched by
  // itself, so ^ is the start of a line and an indented class is passed over.
  ForEachMatch(
      ": public ", R"(^class (\w+)(?: final)? : public (\w+))",
      [this](const Match& match, const std::string&) { _baseClasses[match[1]] = match[2]; });
}

void CodeScanner::ForEachMatch(std::string_view clue, const char* pattern, const Visitor& visit) {
  const std::regex expression(pattern);
  for (const auto& [file, source] : _sources) {
    if (source.find(clue) == source.npos) continue;
    int number = 0;
    for (const std::string_view line : Split(source, '\n')) {
      // Counted before any line is skipped, so that findings carry the real line number, starting
      // from 1.
      ++number;
      if (line.starts_with("//") || line.find(clue) == line.npos) continue;
      for (std::cregex_iterator match(line.begin(), line.end(), expression), end; match != end;
           ++match) {
        // Each match has an Attempt of its own, so one that fails does not keep the rest from
        // being tried.
        _inspection.Attempt(PlaceOf({file, number}), [&] { visit(*match, file); });
      }
    }
  }
}

bool CodeScanner::IsKindOf(const std::string& type, const std::string& base) const {
  const auto parent = _baseClasses.find(type);
  // If Cook derives from Worker and Worker from Character, Cook is found to be a Character in two
  // steps. A class that is not in the map ends the chain.
  return type == base || (parent != _baseClasses.end() && IsKindOf(parent->second, base));
}

// Makes the request of every animator that content gives to that field of that class.
void CodeScanner::AskAnimators(const std::string& type, const std::string& field,
                               const std::string& request, const std::string& name) const {
  _documents.ForEachComponent([&](const Element& component, Node& node, const Node& top) {
    // The attribute has the name of the C++ field, so a call through a local variable finds no
    // attribute and asks nothing.
    const Attribute* attribute = component.Find(field);
    if (!attribute || !IsKindOf(component.name, type)) return;
    Ref<Animator> animator;
    ParseField({attribute->value, *attribute, {&node, &top}}, animator);
    if (!animator) return;
    if (request == "SetTrigger") return animator->SetTrigger(name);
    if (request == "SetBool") return animator->SetBool(name, false);
    // Play and CrossFade both name a state, so Play stands in for either.
    animator->Play(name);
  });
}

void CodeScanner::Scan() {
  const auto askText = [](const Match& match, const std::string&) {
    GameUtil::GetDes(std::stoi(match[1]), Language::En);
  };
  // The number must begin with 1 to 9: "kTitleText = 120;" asks for text 120, while 0, which means
  // no text, is passed over. English is enough here, since CheckTexts compares the languages.
  ForEachMatch("Text = ", R"(\bk\w+Text = ([1-9]\d*);)", askText);
  ForEachMatch("GetDes(", R"(GetDes\(([1-9]\d*))", askText);

  // The folder decides what a quoted path means. "Templates/Cat" has no atlas called Templates, so
  // it is loaded as a document; a path with neither an atlas nor one of the three folders is
  // ignored.
  ForEachMatch("/", R"re("(\w+)/([\w/]+)")re", [](const Match& match, const std::string&) {
    const std::string folder = match[1];
    if (std::filesystem::exists(AssetLoader::Instance()->PathOf("Atlas/" + folder + ".xml"))) {
      Atlases::Find(folder, match.str(2));
    } else if (folder == "Templates" || folder == "Scenes" || folder == "Scriptable") {
      AssetLoader::Instance()->LoadDocument(folder + "/" + match.str(2));
    }
  });
  // The last character may not be an underscore. "coin" is asked for, but "coin_" is the start of
  // a name that is completed at run time.
  ForEachMatch("Atlas_", R"re(Atlas_(UI_Icon|UI_Common), "(\w*[^_"])")re",
               [](const Match& match, const std::string&) {
                 const bool isIcon = match[1] == "UI_Icon";
                 Atlases::Find(
                     isIcon ? ResourcesLoader::Atlas_UI_Icon : ResourcesLoader::Atlas_UI_Common,
                     match.str(2));
               });

  const Element& pools = *AssetLoader::Instance()->LoadDocument("Scriptable/PrefabManager");
  ForEachMatch("\"KEY_", R"re("(KEY_\w+)")re", [&](const Match& match, const std::string&) {
    const auto hasKey = [&](const Element& entry) { return entry.Find("key")->value == match[1]; };
    // The key is sought in the document itself, so its absence has to be logged here.
    if (std::ranges::none_of(pools.children, hasKey)) Log::Missing("template", match.str(1));
  });
  ForEachMatch("ColorManager::", R"(ColorManager::([A-Z_]+)\b)",
               [](const Match& match, const std::string&) {
                 ColorManager::Instance()->GetColor(match.str(1));
               });
  ForEachMatch("(\"", R"re((\w+)->(SetTrigger|SetBool|Play|CrossFade)\("(\w+)")re",
               [this](const Match& match, const std::string& file) {
                 // The file's stem serves as the class: a call in Customer.cpp concerns the
                 // animators of Customer and of the classes derived from it.
                 AskAnimators(std::filesystem::path(file).stem(), match[1], match[2], match[3]);
               });
}

// Whatever an enumeration of the code offers, something may ask for.
template <class Enum, class Ask>
void AskForEachMember(Inspection& inspection, const char* file, Ask ask) {
  inspection.Attempt(PlaceOf({file, 1}), [&] {
    for (const EnumMember& member : EnumMembers<Enum>()) {
      // None stands for the absence of a value, so it has no content to ask for.
      if (member.name != "None") ask(static_cast<Enum>(member.value));
    }
  });
}

void CheckEnumerations(Inspection& inspection) {
  AskForEachMember<SFXType>(inspection, "src/core/SFXType.h",
                            [](SFXType type) { SoundManager::Instance()->PlaySFX(type); });
  AskForEachMember<VFX_Type>(inspection, "src/core/VFX_Type.h", [](VFX_Type type) {
    PrefabManager::Instance()->GetParticleObject(type);
  });
  AskForEachMember<GoodsType>(inspection, "src/tables/GoodsType.h",
                              [](GoodsType type) { ResourcesLoader::LoadGoodsSprite(type); });
  AskForEachMember<CommonButtonColor>(
      inspection, "src/core/ColorManager.h",
      [](CommonButtonColor color) { ColorManager::Instance()->GetCommonButtonColors(color); });
  AskForEachMember<Language>(inspection, "src/tables/Language.h", [](Language language) {
    // The name of each language is a text of its own, looked up here in English.
    GameUtil::GetDes(GameUtil::GetLanguageIndex(language), Language::En);
  });
  AskForEachMember<E_BuffGroup>(inspection, "src/tables/BuffTables.h", [](E_BuffGroup group) {
    // A negative index means that no buff belongs to the group; it is only a return value, so it
    // is logged here.
    if (TableManager::Buff().GetBuffIndex(group) < 0) Log::Missing("buff", EnumName(group));
  });
}

}  // namespace

// The managers are set up while the Documents are constructed, and the calls below use them
// without testing for null.
void CheckCodeNames(Inspection& inspection, const Documents& documents) {
  // Whichever of these did not load has been reported.
  if (!PrefabManager::Instance() || !SoundManager::Instance() || !ColorManager::Instance()) return;
  CheckEnumerations(inspection);
  CodeScanner(inspection, documents).Scan();
}

}  // namespace qb
