/*
 * Checks how launch options become settings, how a locale string names a language and how a date
 * is read into ticks. The cases are mostly the awkward ones: absent or broken files, near matches
 * and incomplete dates.
 */
#include <gmock/gmock.h>

#include "engine/base/Errors.h"
#include "engine/base/Files.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "platform/Options.h"
#include "tools/support/ScratchFolder.h"

namespace qb {
namespace {

TEST(OptionsTest, OverridesLieOverTheSettingsFileWhichMayNestOrBeAbsent) {
  const ScratchFolder folder;
  // The file does not exist yet, so only the two overrides are loaded. The second has another
  // equals sign in its value, so only the first one may split it.
  const Options options{.settingsFile = folder / "settings.json",
                        .overrides = {"network=off", "cloud.endpoint=http://host/?a=b"}};
  EXPECT_EQ(options.LoadSettings().size(), 2u);

  WriteFile(options.settingsFile, R"({"network": "on", "remote": {"CustomerEatTime": 3}})");
  // The override beats the file's "on", the nested name is joined with a dot and the number
  // arrives as text.
  EXPECT_EQ(options.LoadSettings(), (Settings::Values{{"cloud.endpoint", "http://host/?a=b"},
                                                      {"network", "off"},
                                                      {"remote.CustomerEatTime", "3"}}));

  // One is not JSON at all, the other is valid but not an object. Unlike an absent file, both must
  // stop the launch.
  for (const char* broken : {"{", "[]"}) {
    WriteFile(options.settingsFile, broken);
    EXPECT_THROW(options.LoadSettings(), FatalError) << broken;
  }
}

TEST(OptionsTest, LocalesNameTheirLanguage) {
  using enum SystemLanguage;
  // The region decides between the kinds of Chinese, while encoding and modifier are ignored.
  // "kok" begins like "ko" but is another language, so comparing prefixes would be wrong.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"ko_KR.UTF-8", Korean}, {"zh_TW.UTF-8", ChineseTraditional},
      {"zh", Chinese},         {"zh_CN", ChineseSimplified},
      {"de_DE@euro", German},  {"C.UTF-8", English},
      {"kok_IN", Unknown},     {"", Unknown},
  };
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
  }
}

TEST(OptionsTest, OnlyAWholeAndRealDateHasTicks) {
  const char* format = "%Y-%m-%dT%H:%M:%S";
  // A tick is 100 nanoseconds, so the one second after midnight adds 10,000,000.
  EXPECT_EQ(ParseTicks("2000-01-01T00:00:01", format), 630'822'816'010'000'000);
  // In turn: nothing, no time, a day that February lacks, and a character left over after the
  // format.
  for (const char* text : {"", "2026-03-02", "2026-02-30T10:00:00", "2026-03-02T10:00:00Z"}) {
    EXPECT_EQ(ParseTicks(text, format), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace qb
