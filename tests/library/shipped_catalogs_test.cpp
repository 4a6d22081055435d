// Every text the library can raise or show is in a catalog it ships: the errors it raises and the
// messages it builds by catalog and key (read from its sources), the titles of the contextual
// items it registers, and the help pages of its definition commands. A text missing from the
// shipped catalogs would reach the user as "[Catalog.Key]".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "PendingAreas.h"
#include "RegistrationTables.h"
#include "qar/catalogs.h"
#include "qar/zvnctx.h"
#include "testkit/QARSessionTest.h"

namespace registrations {
namespace {

struct CatalogKey {
  std::string catalog;
  std::string key;
  std::string where;
  bool operator<(const CatalogKey& other) const {
    return std::tie(catalog, key, where) < std::tie(other.catalog, other.key, other.where);
  }
};

// What the library names by catalog and key in its own sources: the errors it raises
// (Error(id, "Key", "Catalog")) and the texts it builds (BuildMessage / BuildResource("Catalog",
// "Key", ...)).
std::set<CatalogKey> TextsNamedInTheSources() {
  const std::regex raised(R"re(Error\(\s*0x[0-9a-fA-F]+,\s*"(\w+)",\s*"(\w+)"\s*\))re");
  const std::regex built(R"re(Build(?:Message|Resource)\(\s*"(\w+)",\s*"([\w.]+)")re");
  std::set<CatalogKey> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(VELMOR_SOURCE_DIR)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    const std::string source = text.str();
    const std::string where = entry.path().filename().string();
    for (std::sregex_iterator m(source.begin(), source.end(), raised), end; m != end; ++m)
      found.insert({(*m)[2], (*m)[1], where});
    for (std::sregex_iterator m(source.begin(), source.end(), built), end; m != end; ++m)
      found.insert({(*m)[1], (*m)[2], where});
  }
  return found;
}

bool IsMissing(const QARUnicodeString& text, const std::string& catalog, const std::string& key) {
  return text.str() == "[" + catalog + "." + key + "]";
}

using ShippedCatalogsTest = QARSessionTest;

TEST_F(ShippedCatalogsTest, EveryErrorAndMessageTheLibraryNamesIsInAShippedCatalog) {
  const std::set<CatalogKey> named = TextsNamedInTheSources();
  ASSERT_GT(named.size(), 30u) << "the sources were read";
  for (const CatalogKey& text : named)
    EXPECT_FALSE(IsMissing(QARMsgCatalog::BuildMessage(text.catalog.c_str(), text.key.c_str()), text.catalog, text.key))
        << text.catalog << "." << text.key << " (" << text.where << ")";
}

TEST_F(ShippedCatalogsTest, EveryRegisteredContextualItemHasItsTitle) {
  int items = 0;
  for (const CreationByNameRow& row : CreationsByName()) {
    if (IsPending(row.area)) continue;
    QARBaseUnknown_var made = QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName(row.className));
    QARIZVNCtxItem_var item(made);
    if (!item) continue;
    SCOPED_TRACE(row.className);
    ++items;
    QARUnicodeString title;
    ASSERT_EQ(item->GetTitle(title), S_OK);
    EXPECT_FALSE(title.str().empty());
    EXPECT_EQ(title.str().find('['), std::string::npos) << title.str();
  }
  EXPECT_GT(items, 0);
}

TEST_F(ShippedCatalogsTest, EveryDefinitionCommandsHeaderHasItsHelpPage) {
  for (const char* header : {"PadHeader", "PocketHeader", "ShaftHeader", "GrooveHeader"}) {
    const std::string key = std::string(header) + ".WebHelp";
    EXPECT_FALSE(IsMissing(QARMsgCatalog::BuildMessage("PartConfigurationHelpForCommands", key.c_str()),
                           "PartConfigurationHelpForCommands", key))
        << key;
  }
}

}  // namespace
}  // namespace registrations
