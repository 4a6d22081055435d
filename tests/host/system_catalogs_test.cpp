// Message and resource catalogs read from files on the resource path: texts with parameters, the
// recognisable text of a missing key or catalog, defaults, the session's additions, the search
// path order, and reading a catalog again in a new session.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "qar/catalogs.h"
#include "qar/env.h"
#include "testkit/QARSessionTest.h"

namespace {

namespace fs = std::filesystem;

// A resource folder of its own, put first on the resource path for the test's session.
class SystemCatalogsTest : public QARSessionTest {
 protected:
  // The base set-up runs first, and the files are written before the path names their folder. The
  // process id in the folder name keeps test processes that run at the same time apart; tests of
  // one process reuse the name, so each must clear the folder behind it.
  void SetUp() override {
    QARSessionTest::SetUp();
    folder_ = fs::temp_directory_path() / ("qar_catalogs_" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "catalogs");
    // One line for each case of the reader. Escaped has no closing semicolon but a trailing
    // comment, Broken has no quotes and gives no entry, and AfterBroken shows that reading goes on
    // after such a line.
    Write("SysTest.msg",
          "// test messages\n"
          "Plain = \"Select a face.\";\n"
          "Counts = \"{2} of {1} faces, {2} again, {3} stays\";\n"
          "Escaped = \"say \\\"hi\\\"\\nthen \\\\ go\"   // trailing comment\n"
          "Broken = no quotes;\n"
          "AfterBroken = \"still read\";\n"
          "Dotted.Title = \"a dotted key\";\n");
    Write("SysTest.rsc", "Instantiable = \"yes\";\nPictureX = \"0.25\";\n");
    // Read before the variable is replaced, so that the shipped folders can be appended after the
    // test's own and stay reachable.
    QARString shipped = QARResourcePath();
    QARSetSessionEnv("QAR_RESOURCE_PATH", (folder_.string() + ":" + shipped.str()).c_str());
  }
  void TearDown() override {
    // Also removes the second folder that one test creates inside this one.
    fs::remove_all(folder_);
    QARSessionTest::TearDown();
  }
  // The stream is a temporary, so the file is flushed and closed at the end of the statement,
  // before a catalog can be read from it.
  void Write(const std::string& file, const std::string& text) { std::ofstream(folder_ / "catalogs" / file) << text; }

  fs::path folder_;
};

// Passes the list on as a pointer and a count. The array behind an initializer_list lives until
// the end of the caller's full expression, which is long enough for the message to be built.
QARUnicodeString Message(const char* key, std::initializer_list<QARUnicodeString> params = {},
                         const char* defaultText = "") {
  return QARMsgCatalog::BuildMessage("SysTest", key, params.begin(), static_cast<int>(params.size()), defaultText);
}

TEST_F(SystemCatalogsTest, MessagesOfAFileWithTheirParameters) {
  struct Case {
    const char* key;
    // The list does not own its strings. Because the cases are initialized in braces, the array
    // behind it lives as long as they do, so the loop may still read it; a Case copied out of the
    // test would point at dead strings.
    std::initializer_list<QARUnicodeString> params;
    const char* text;
  };
  // Parameters are numbered from 1 and may be used more than once. With "5" and "2", {1} becomes 5
  // and both {2} become 2, while {3} has no parameter and stays as written. With no parameters the
  // text comes back unchanged.
  const Case cases[] = {
      {"Plain", {}, "Select a face."},
      {"Counts", {"5", "2"}, "2 of 5 faces, 2 again, {3} stays"},
      {"Counts", {}, "{2} of {1} faces, {2} again, {3} stays"},
      {"Escaped", {}, "say \"hi\"\nthen \\ go"},
      {"AfterBroken", {}, "still read"},
      {"Dotted.Title", {}, "a dotted key"},
  };
  for (const Case& c : cases) EXPECT_EQ(Message(c.key, c.params).str(), c.text) << c.key;
}

TEST_F(SystemCatalogsTest, MissingKeysAndCatalogsBuildARecognisableTextUnlessADefaultIsGiven) {
  // The key is in the file, but its unquoted line was skipped, so it reads like a key that is not
  // there.
  EXPECT_EQ(Message("Broken").str(), "[SysTest.Broken]");
  EXPECT_EQ(Message("Nope").str(), "[SysTest.Nope]");
  EXPECT_EQ(QARMsgCatalog::BuildMessage("NoSuchCatalog", "Key").str(), "[NoSuchCatalog.Key]");
  // A default text takes parameters as a catalog text does: {1} becomes 3.
  EXPECT_EQ(Message("Nope", {"3"}, "default {1}").str(), "default 3");
}

TEST_F(SystemCatalogsTest, LoadedCatalogGivesMessagesToBuild) {
  QARMsgCatalog catalog;
  EXPECT_EQ(catalog.LoadMsgCatalog("SysTest"), S_OK);
  QARUnicodeString params[] = {"7", "1"};
  // Here {1} is 7 and {2} is 1, the same substitution as through the static call.
  EXPECT_EQ(catalog.GetCatalogMsg("Counts").BuildMessage(params, 2).str(), "1 of 7 faces, 1 again, {3} stays");
  EXPECT_EQ(catalog.GetCatalogMsg("Nope").BuildMessage().str(), "[SysTest.Nope]");

  QARMsgCatalog missing;
  EXPECT_EQ(missing.LoadMsgCatalog("NoSuchCatalog"), E_FAIL);
  // The failed load still leaves its name in the catalog object, which is where the bracketed text
  // gets it.
  EXPECT_EQ(missing.GetCatalogMsg("Key").BuildMessage().str(), "[NoSuchCatalog.Key]");
}

TEST_F(SystemCatalogsTest, SessionAdditionsWinOverFilesAndEndWithTheSession) {
  QARSetSessionMessage("SysTest", "Plain", "added");
  QARSetSessionMessage("OnlyInMemory", "Key", "memory {1}");
  EXPECT_EQ(Message("Plain").str(), "added");
  QARMsgCatalog memory;
  // No file has this name; the session's addition alone is enough for the load to succeed.
  EXPECT_EQ(memory.LoadMsgCatalog("OnlyInMemory"), S_OK);
  QARUnicodeString one("one");
  EXPECT_EQ(memory.GetCatalogMsg("Key").BuildMessage(&one, 1).str(), "memory one");

  QARResetSession();
  // The reset also drops the session's variables, so the folder must be put on the path again
  // before the file can be found.
  QARSetSessionEnv("QAR_RESOURCE_PATH", folder_.c_str());
  EXPECT_EQ(Message("Plain").str(), "Select a face.");
  EXPECT_EQ(QARMsgCatalog::BuildMessage("OnlyInMemory", "Key").str(), "[OnlyInMemory.Key]");
}

TEST_F(SystemCatalogsTest, FirstFolderOnThePathWinsAndTheShippedCatalogsFollow) {
  fs::path second = folder_ / "second";
  fs::create_directories(second / "catalogs");
  std::ofstream(second / "catalogs" / "SysTest.msg") << "Plain = \"from the second folder\";\nOnlySecond = \"2\";\n";
  // The double colon leaves an empty entry between the two folders. Both hold a SysTest.msg, so
  // the order of the path decides which is read.
  QARSetSessionEnv("QAR_RESOURCE_PATH", (folder_.string() + "::" + second.string()).c_str());
  EXPECT_EQ(Message("Plain").str(), "Select a face.");
  EXPECT_EQ(Message("OnlySecond").str(), "[SysTest.OnlySecond]");  // a catalog is one file, not a merge
  EXPECT_EQ(QARFindPath("catalogs/SysTest.msg", QARResourcePath()).str(),
            (folder_ / "catalogs" / "SysTest.msg").string());
  EXPECT_TRUE(QARFindPath("catalogs/Nothing.msg", QARResourcePath()).IsNull());

  // The test's folder has no QARSystemErrors catalog, so the text below comes from the shipped
  // resources, found without the variable.
  QARUnsetSessionEnv("QAR_RESOURCE_PATH");
  QARUnicodeString name("QARIFoo");
  EXPECT_EQ(QARMsgCatalog::BuildMessage("QARSystemErrors", "NullHandle", &name, 1).str(),
            "An empty handle of interface QARIFoo was used.");
}

TEST_F(SystemCatalogsTest, ACatalogIsReadOncePerSession) {
  EXPECT_EQ(Message("Plain").str(), "Select a face.");
  // The file changes on disk after its first read. The old text is still expected, which fails if
  // each message opens the file again; only the reset below makes the new text visible.
  Write("SysTest.msg", "Plain = \"rewritten\";\n");
  EXPECT_EQ(Message("Plain").str(), "Select a face.");
  QARResetSession();
  QARSetSessionEnv("QAR_RESOURCE_PATH", folder_.c_str());
  EXPECT_EQ(Message("Plain").str(), "rewritten");
}

TEST_F(SystemCatalogsTest, ResourcesFallBackToTheirDefault) {
  EXPECT_EQ(QARRscCatalog::BuildResource("SysTest", "Instantiable").str(), "yes");
  EXPECT_EQ(QARRscCatalog::BuildResource("SysTest", "EnvVar").str(), "");
  // The default belongs to the call. SysTest has PictureX at 0.25, but the catalog asked for does
  // not exist, so 0.5 comes back.
  EXPECT_EQ(QARRscCatalog::BuildResource("NoSuchCatalog", "PictureX", "0.5").str(), "0.5");
  QARSetSessionResource("SysTest", "EnvVar", "PRT_SOME_SWITCH");
  EXPECT_EQ(QARRscCatalog::BuildResource("SysTest", "EnvVar").str(), "PRT_SOME_SWITCH");
  // Messages and resources are kept apart even under one catalog name: this key is only in the
  // .rsc file.
  EXPECT_EQ(QARMsgCatalog::BuildMessage("SysTest", "Instantiable").str(), "[SysTest.Instantiable]");
}

}  // namespace
