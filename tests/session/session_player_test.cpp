// The session host played as a user plays it: the built velmor-session tool runs small scripts on
// its sample part; the tests read what it printed and how it ended.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "testkit/QARSessionTest.h"

namespace {

namespace fs = std::filesystem;

// How one run ended: status is the exit status, or -1 when the shell itself did not exit normally.
struct Played {
  int status;
  std::string out;
  std::string err;
};

// A file that cannot be opened reads as an empty string, just as an empty one does, so a test that
// expects "" should check the status too.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SessionPlayerTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    // A fatal failure in SetUp skips the test's body. Without it a tool that was not built would
    // show up as a shell error in each test.
    ASSERT_TRUE(fs::exists(Tool())) << Tool();
  }

  // The tool is built beside the tests: build/<preset>/tools/velmor-session/velmor-session.
  static fs::path Tool() {
    // /proc/self/exe is the running test program. The first parent_path drops its file name and
    // the second its folder, so build/x/tests/program leads to build/x, under which the tool lies.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools/velmor-session/velmor-session";
  }

  // Runs the tool with arguments (already quoted), its output and errors going to files; answers
  // its exit status.
  static int RunTool(const std::string& arguments, const fs::path& out, const fs::path& err) {
    // The arguments go into the shell line as they are, so a caller quotes its own paths; the tool
    // and the two output files are quoted here.
    const std::string command =
        "'" + Tool().string() + "' " + arguments + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    // std::system answers a wait status, not an exit status: the macros take the exit status out
    // of it, and -1 stands for a shell that did not end by exiting.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Plays script through the tool and answers its exit status and output. Each test has a folder
  // of its own: CTest may run them side by side.
  static Played Play(const std::string& script) { return PlayAs(script, "{tool} {script}"); }

  // The same with the tool run by a shell line, in which {tool}, {script} and {folder} stand for
  // the tool, the script's file and the test's folder (all quoted).
  static Played PlayAs(const std::string& script, const std::string& line) {
    // The process id keeps programs that run side by side apart, and the test's name keeps the
    // tests of one program apart. Two plays in one test share the name, which works because each
    // play removes the folder at its end.
    const fs::path folder =
        fs::path(::testing::TempDir()) / ("velmor-session-" + std::to_string(getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
    const fs::path scriptFile = folder / "script.session";
    // The temporary stream is closed at the end of this statement, so the whole script is on disk
    // before the tool starts. Binary mode keeps carriage returns and zero bytes as the test wrote
    // them.
    std::ofstream(scriptFile, std::ios::binary) << script;
    std::string command = line;
    // Each name is replaced until none is left, searching from the start each time, so a value
    // must not contain its own placeholder. The quotes end with the value: {folder}/fifo becomes
    // '/tmp/f'/fifo, which the shell still reads as one word.
    for (const auto& [name, value] :
         {std::pair<std::string, fs::path>{"{tool}", Tool()}, {"{script}", scriptFile}, {"{folder}", folder}})
      for (size_t at; (at = command.find(name)) != std::string::npos;)
        command.replace(at, name.size(), "'" + value.string() + "'");
    // The parentheses make the redirections cover the whole line. Without them a pipeline or an &&
    // list would send only its last command's output to the files.
    command = "(" + command + ") >'" + (folder / "out").string() + "' 2>'" + (folder / "err").string() + "'";
    const int status = std::system(command.c_str());
    // Both files are read before the folder is removed with them.
    Played played{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(folder / "out"), ReadFile(folder / "err")};
    fs::remove_all(folder);
    return played;
  }
};

TEST_F(SessionPlayerTest, PrintLinesShowTheSamplePartTheEmptyJournalAndNoMessage) {
  // The comment and the blank line leave no echo; each other line is echoed after "> " and
  // followed by what it prints. The pick prints nothing, so its echo stands alone.
  const Played run = Play(
      "# comments and blank lines are skipped\n"
      "\n"
      "print tree\n"
      "pick face Top\n"
      "print journal\n"
      "print panel\n"
      "print messages\n"
      "expect no message\n");

  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The output is compared whole, so this also fixes the order of the tree, its indentation and
  // the place of the "<- current" mark.
  EXPECT_EQ(run.out,
            "> print tree\n"
            "tree:\n"
            "  Part1 (Part)\n"
            "    PartBody (Body)\n"
            "      Sketch.1 (Sketch)\n"
            "      Pad.1 (Pad) <- current\n"
            "        Profile (Profile)\n"
            "        Direction (PrismDirection)\n"
            "        FirstLimit (Limit)\n"
            "        SecondLimit (Limit)\n"
            "      Sketch.2 (Sketch)\n"
            "      Shaft.1 (Shaft)\n"
            "        Profile (Profile)\n"
            "        Axis (RevolAxis)\n"
            "        FirstLimit (AngularLimit)\n"
            "        SecondLimit (AngularLimit)\n"
            "> pick face Top\n"
            "> print journal\n"
            "journal: empty\n"
            "> print panel\n"
            "panel: none\n"
            "> print messages\n"
            "messages: none\n"
            "> expect no message\n");
}

// A script that must fail, with the start of the complaint expected for it. The number in failure
// counts from 1.
struct BadScript {
  const char* script;
  const char* failure;  // what stderr says, after "script.session:"
};

TEST_F(SessionPlayerTest, ABadLineStopsTheScriptWithItsNumberAndANonZeroStatus) {
  const BadScript cases[] = {
      {"print tree\nfly away\nprint journal\n", "2: unknown command fly"},
      {"start QARPrtNoSuchCom\n", "1: the dictionary makes no command named QARPrtNoSuchCom"},
      {"# a comment\npick Pad.9\n", "2: the part has no feature Pad.9"},
      {"pick face Nowhere\n", "1: no face Nowhere"},
      {"pick face Top/Front\n", "1: no face Top/Front"},
      {"pick edge Top/Front of Sketch.1\n", "1: no edge Top/Front on Sketch.1"},
      {"type Length 20\n", "1: no panel is open"},
      {"ok\n", "1: no panel is open"},
      {"check Reverse maybe\n", "1: usage: check <control> on|off"},
      {"answer perhaps\n", "1: usage: answer yes|no"},
      {"print everything\n", "1: usage: print tree|journal|panel|messages|commands"},
      {"expect message PrtHoleInp1\n", "1: expected message PrtHoleInp1, shown: none"},
      {"edit Sketch.1\n", "1: Sketch.1 has no edit extension"},
      {"edit\n", "1: usage: edit <feature>"},
      {"run Sketch.1\n", "1: Sketch.1 has no run-command extension"},
      {"display both\n", "1: usage: display widget|classic"},
      // In the pad's panel.
      {"start QARPrtCreatePrtPadCom\nok\n", "2: the OK button of panel PrismPanel is missing or insensitive"},
      {"start QARPrtCreatePrtPadCom\ntype NoSuchControl 3\n", "2: panel PrismPanel has no control NoSuchControl"},
      {"start QARPrtCreatePrtPadCom\nclick FraEnd/NoSuchControl\n",
       "2: panel PrismPanel has no control FraEnd/NoSuchControl"},
      {"start QARPrtCreatePrtPadCom\ntype ChkSym 3\n", "2: ChkSym is not a text field"},
      {"start QARPrtCreatePrtPadCom\nclick CmbEnd\n", "2: CmbEnd is not a button"},
      {"start QARPrtCreatePrtPadCom\ncheck CmbEnd on\n", "2: CmbEnd is not a check button"},
      {"start QARPrtCreatePrtPadCom\nselect CmbEnd Sideways\n", "2: CmbEnd has no line Sideways"},
      {"start QARPrtCreatePrtPadCom\nselect CmbEnd 99\n", "2: CmbEnd has no line 99"},
      {"start QARPrtCreatePrtPadCom\nselect ChkSym 0\n", "2: ChkSym has no lines to select"},
      {"start QARPrtCreatePrtPadCom\nok now\n", "2: ok takes no arguments"},
      {"start QARPrtCreatePrtPadCom\ndisplay widget\nprint tree\ncheck ChkSym on\nclick NoSuchControl\n",
       "5: panel PrismPanel has no control NoSuchControl"},
      // In the profile's widget panel.
      {"start QARPrtCreatePrtPadCom\npick Sketch.1\ndisplay widget\nrun Profile\ntype StructureListView 1\n",
       "5: StructureListView takes no typing in the widget toolkit"},
      {"start QARPrtCreatePrtPadCom\npick Sketch.1\ndisplay widget\nrun Profile\nselect StructureListView 3\n",
       "5: StructureListView has no line 3"},
      {"start QARPrtCreatePrtPadCom\npick Sketch.1\ndisplay widget\nrun Profile\ncheck ChkStartElem off\n",
       "5: ChkStartElem is a radio button: check another one of its group"},
      {"start QARPrtCreatePrtPadCom\npick Sketch.1\ndisplay widget\nrun Profile\nclick Nothing\n",
       "5: widget panel QARPrtProfilePanelVid has no widget Nothing"},
  };
  for (const BadScript& c : cases) {
    SCOPED_TRACE(c.script);
    const Played run = Play(c.script);

    // 1 is the status of a script that started and failed at a line; a script or an argument that
    // cannot be used at all gives 2, as further tests show.
    EXPECT_EQ(run.status, 1);
    // Searched for, not compared whole, because a message may go on after this text, for example
    // with the names there are.
    EXPECT_NE(run.err.find(std::string("script.session:") + c.failure), std::string::npos) << run.err;
    // This bites in the first case, where "print journal" follows the failing line; the other
    // scripts do not print the journal.
    EXPECT_EQ(run.out.find("journal:"), std::string::npos) << "a line after the failing one was played";
  }
}

// The pad's creation command, driven through its classic panel.
constexpr const char* kPadOnSketch =
    "start QARPrtCreatePrtPadCom\n"
    "pick Sketch.1\n"
    "check FraSym/ChkSym on\n"
    "select CmbEnd Up to last\n"
    "print panel\n"
    "select CmbEnd 0\n";

TEST_F(SessionPlayerTest, ControlsOfTheOpenPanelAreFoundByNameAndShowWhatTheUserDid) {
  const Played run = Play(std::string(kPadOnSketch) + "print panel\n");

  ASSERT_EQ(run.status, 0) << run.err;
  // The echo of the second selection divides the two prints. Cut there, neither half can satisfy a
  // check with the other's text.
  const auto afterFirstPrint = run.out.find("> select CmbEnd 0");
  ASSERT_NE(afterFirstPrint, std::string::npos);
  const std::string first = run.out.substr(0, afterFirstPrint);
  const std::string second = run.out.substr(afterFirstPrint);
  EXPECT_NE(first.find("panel: PrismPanel \"Pad Definition\"\n  buttons: OK Preview Cancel Help\n"), std::string::npos)
      << first;
  EXPECT_NE(first.find("ChkSym check: on"), std::string::npos) << first;
  // The star stands before the selected line of a combo.
  EXPECT_NE(first.find("CmbEnd combo: \"Dimension\" \"Up to next\" *\"Up to last\""), std::string::npos) << first;
  EXPECT_NE(first.find("Editor list: \"Sketch.1\""), std::string::npos) << first;
  // The star has moved to "Dimension": lines are numbered from 0.
  EXPECT_NE(second.find("CmbEnd combo: *\"Dimension\" \"Up to next\" \"Up to last\""), std::string::npos) << second;
}

TEST_F(SessionPlayerTest, OKKeepsTheNewFeatureAndItsJournalCancelTakesBoth) {
  struct End {
    const char* button;
    bool kept;
  };
  // The same script ends once with each button, and kept says what the tree and the journal must
  // then show.
  for (const End& end : {End{"ok", true}, End{"cancel", false}}) {
    SCOPED_TRACE(end.button);
    const Played run = Play(std::string(kPadOnSketch) + end.button + "\nprint panel\nprint tree\nprint journal\n");

    ASSERT_EQ(run.status, 0) << run.err;
    // The last echo of the button starts the part to look at; the panel that kPadOnSketch prints
    // before it is left out. The status was asserted first, so the echo is there to be found.
    const std::string after = run.out.substr(run.out.rfind("> " + std::string(end.button)));
    EXPECT_NE(after.find("panel: none\n"), std::string::npos) << after;
    // Finding the text is compared with kept, so one line checks that Pad.2 is there after ok and
    // gone after cancel.
    EXPECT_EQ(after.find("      Pad.2 (Pad) <- current\n") != std::string::npos, end.kept) << after;
    EXPECT_EQ(after.find("AddNewPadFromRef") != std::string::npos, end.kept) << after;
    // The reverse of the two checks above: the journal is empty just when the pad was not kept.
    EXPECT_EQ(after.find("journal: empty\n") != std::string::npos, !end.kept) << after;
  }
}

TEST_F(SessionPlayerTest, TheSamplePadAndShaftEditInTheirFullPanelsAndOKKeepsThem) {
  for (const char* feature : {"Pad.1", "Shaft.1"}) {
    SCOPED_TRACE(feature);
    const Played run = Play(std::string("edit ") + feature + "\nok\nprint panel\nprint messages\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // The echoes follow each other directly, so ok printed nothing of its own and left no panel
    // open.
    EXPECT_NE(run.out.find("> ok\n> print panel\npanel: none\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("messages: none\n"), std::string::npos) << run.out;
  }
}

TEST_F(SessionPlayerTest, EditRunsTheDefinitionCommandOfTheFeatureInItsPanel) {
  const Played run = Play("edit Pad.1\nprint panel\ncancel\nprint panel\n");

  ASSERT_EQ(run.status, 0) << run.err;
  // The script prints the panel before and after the cancel; cutting at its echo tells the two
  // prints apart.
  const auto cancel = run.out.find("> cancel\n");
  ASSERT_NE(cancel, std::string::npos);
  EXPECT_NE(run.out.substr(0, cancel).find("panel: PrismPanel \"Pad Definition\"\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.substr(cancel).find("panel: none\n"), std::string::npos) << run.out;
}

TEST_F(SessionPlayerTest, RunStacksTheProfileCommandOnThePadsAndCancelComesBackToThePadsPanel) {
  const Played run = Play(std::string(kPadOnSketch) + "run Profile\nprint panel\ncancel\nprint panel\n");

  ASSERT_EQ(run.status, 0) << run.err;
  // kPadOnSketch has already printed the pad's panel. Only what follows "run Profile" is kept, so
  // that the PrismPanel found after the cancel is the one that came back.
  const std::string stacked = run.out.substr(run.out.find("> run Profile"));
  const auto cancel = stacked.find("> cancel\n");
  ASSERT_NE(cancel, std::string::npos);
  EXPECT_NE(stacked.substr(0, cancel).find("panel: ProfilePanel \"Profile Definition\"\n"), std::string::npos)
      << stacked;
  // The profile's list holds the sketch picked in the pad's panel, so the stacked command works on
  // the pad's own choice.
  EXPECT_NE(stacked.substr(0, cancel).find("CtrList list: \"Sketch.1 | whole geometry\""), std::string::npos)
      << stacked;
  EXPECT_NE(stacked.substr(cancel).find("panel: PrismPanel \"Pad Definition\"\n"), std::string::npos) << stacked;
}

TEST_F(SessionPlayerTest, InWidgetDisplayTheWidgetPanelIsDrivenAndPrinted) {
  // The display changes while the pad's command is running: the panel that "run Profile" opens
  // afterwards is the widget one.
  const Played run = Play(
      "start QARPrtCreatePrtPadCom\n"
      "pick Sketch.1\n"
      "display widget\n"
      "run Profile\n"
      "click ChkStartElem\n"
      "print panel\n");

  ASSERT_EQ(run.status, 0) << run.err;
  const std::string panel = run.out.substr(run.out.find("> print panel"));
  EXPECT_NE(panel.find("panel: QARPrtProfilePanelVid \"Profile Definition\" (widgets)\n  buttons: OK Cancel\n"),
            std::string::npos)
      << panel;
  EXPECT_NE(panel.find("StructureListView list: 1 rows\n"), std::string::npos) << panel;
  // The script clicked only ChkStartElem, yet ChkWholeGeom is checked too: the two are radio
  // buttons, and one going on must leave the other off.
  EXPECT_NE(panel.find("ChkWholeGeom radio: off\n"), std::string::npos) << panel;
  EXPECT_NE(panel.find("ChkStartElem radio: on\n"), std::string::npos) << panel;
}

TEST_F(SessionPlayerTest, ALengthTypedInEitherPanelIsShownThereAndJournaled) {
  // The same length has another control name in each toolkit, so each display comes with its own
  // editor.
  struct Case {
    const char* display;
    const char* editor;
  } cases[] = {{"classic", "FraEnd2"}, {"widget", "DepthTopParmCtrl"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    const Played run =
        Play(std::string("display ") + c.display + "\nstart QARPrtCreatePrtPadCom\npick Sketch.1\ntype " + c.editor +
             " 35\nprint panel\nok\nprint journal\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // The script types a bare 35 and the panel shows it with its unit.
    EXPECT_NE(run.out.find(std::string(c.editor) + " parameter: \"35mm\""), std::string::npos) << run.out;
    // The journal takes the number without the unit.
    EXPECT_NE(run.out.find("  parameter1.put_Value 35\n"), std::string::npos) << run.out;
  }
  // What is not a number is refused with the line that asked for it.
  const Played bad = Play("start QARPrtCreatePrtPadCom\npick Sketch.1\ntype FraEnd2 abc\n");
  EXPECT_NE(bad.status, 0);
  EXPECT_NE(bad.err.find("FraEnd2 takes a number (in mm), not abc"), std::string::npos) << bad.err;
}

// A user types what the panel shows: the value with its unit, or the bare number.
TEST_F(SessionPlayerTest, AValueIsTypedWithTheUnitThePanelShowsItWith) {
  // Two lengths, one in each toolkit, and an angle, so that the unit accepted is seen to follow
  // the parameter and not to be mm everywhere.
  struct Case {
    const char* script;
    const char* shown;
  } cases[] = {
      {"start QARPrtCreatePrtPadCom\npick Sketch.1\ntype FraEnd2 12mm\n", "FraEnd2 parameter: \"12mm\""},
      {"display widget\nstart QARPrtCreatePrtPadCom\npick Sketch.1\ntype DepthTopParmCtrl 12mm\n",
       "DepthTopParmCtrl parameter: \"12mm\""},
      {"start QARPrtDraftStandardCreateCom\ntype Angle 3deg\n", "Angle parameter: \"3deg\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Each script ends with a newline, so the print can be added as a line of its own.
    const Played run = Play(std::string(c.script) + "print panel\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(c.shown), std::string::npos) << run.out;
  }
  // Another unit than the parameter's is no value of it.
  const Played wrong = Play("start QARPrtCreatePrtPadCom\npick Sketch.1\ntype FraEnd2 12deg\n");
  // 12deg is a number with a unit, but FraEnd2 is a length: the line fails as "abc" does, and the
  // script ends with status 1.
  EXPECT_EQ(wrong.status, 1);
  EXPECT_NE(wrong.err.find("script.session:3: FraEnd2 takes a number (in mm), not 12deg"), std::string::npos)
      << wrong.err;
}

// A name the script got wrong is answered with the names there are.
TEST_F(SessionPlayerTest, AnUnknownFeatureOrControlListsTheOnesThereAre) {
  // listed holds some of the names expected, not all of them, so a new feature or control does not
  // break the test.
  struct Case {
    const char* script;
    const char* failure;
    std::vector<const char*> listed;
  } cases[] = {
      {"pick Pad.9\n",
       "1: the part has no feature Pad.9; its features: ",
       {"\"PartBody\"", "\"Pad.1\"", "\"Shaft.1\""}},
      {"start QARPrtCreatePrtPadCom\nclick NoSuchControl\n",
       "2: panel PrismPanel has no control NoSuchControl; its controls: ",
       {"\"FraEnd2\"", "\"CmbEnd\"", "\"ChkSym\""}},
      {"start QARPrtCreatePrtPadCom\npick Sketch.1\ndisplay widget\nrun Profile\nclick Nothing\n",
       "5: widget panel QARPrtProfilePanelVid has no widget Nothing; its widgets: ",
       {"\"StructureListView\"", "\"ChkStartElem\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const Played run = Play(c.script);
    EXPECT_EQ(run.status, 1);
    const auto failure = run.err.find(std::string("script.session:") + c.failure);
    ASSERT_NE(failure, std::string::npos) << run.err;
    // The names are searched only from the failure on, so other text before it cannot stand in for
    // the list.
    const std::string listed = run.err.substr(failure);
    // The names are searched with their quotes: "Pad.1" in quotes would not be found inside
    // "Pad.10".
    for (const char* name : c.listed) EXPECT_NE(listed.find(name), std::string::npos) << name << " in " << listed;
  }
}

TEST_F(SessionPlayerTest, PrintCommandsListsTheNamesAScriptCanStart) {
  const Played run = Play("print commands\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // Found at position 0: nothing is printed before the echo and the heading.
  EXPECT_EQ(run.out.find("> print commands\ncommands:\n"), 0u) << run.out;
  // The two blanks and the newline make each a whole line of the list, so a longer name holding
  // one of these does not pass.
  for (const char* name : {"  QARPrtCreatePrtPadCom\n", "  QARPrtDraftStandardCreateCom\n", "  QARPrtCreateHoleCom\n"})
    EXPECT_NE(run.out.find(name), std::string::npos) << name << " in " << run.out;
  // The widget builders the library registers are no commands.
  EXPECT_EQ(run.out.find("SYPMetaClassBuilder"), std::string::npos) << run.out;
}

// A script is found from where the user stands, not from where the tool lies.
TEST_F(SessionPlayerTest, AScriptIsFoundRelativeToTheCurrentFolder) {
  // Play hands the tool a full path, so this test builds its own folder and command line.
  const fs::path folder = fs::path(::testing::TempDir()) / ("velmor-session-relative-" + std::to_string(getpid()));
  fs::create_directories(folder / "mine");
  std::ofstream(folder / "mine" / "my.session") << "print journal\n";
  // The cd works in the shell that std::system starts, so the test's own current folder stays as
  // it was. out and err are written in the new folder, beside "mine".
  const std::string command = "cd '" + folder.string() + "' && '" + Tool().string() + "' mine/my.session >out 2>err";
  const int status = std::system(command.c_str());
  // An expectation and not an assertion, so that the folder is still removed when the tool fails.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(folder / "err");
  EXPECT_EQ(ReadFile(folder / "out"), "> print journal\njournal: empty\n");
  fs::remove_all(folder);
}

TEST_F(SessionPlayerTest, AMessageAShownErrorGivesIsNamedByItsKeyAndExpected) {
  // The pad's own top face as its limiting plane: the face depends on the pad it would limit.
  const std::string refused = "edit Pad.1\nselect CmbEnd 3\npick face Top of Pad.1\n";
  // "expect no message" passes after "expect message PrtInp7", so an expected message is taken off
  // the list, while "print messages" before it leaves the message there.
  const Played run = Play(refused + "print messages\nexpect message PrtInp7\nexpect no message\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // Printed, the key has its catalog's name before it and its text in quotes after it; the expect
  // line gives the key alone.
  EXPECT_NE(run.out.find("QARPrtErrorMsg.PrtInp7 \""), std::string::npos) << run.out;

  const Played wrong = Play(refused + "expect message PrtInp9\n");
  EXPECT_NE(wrong.status, 0);
  EXPECT_NE(wrong.err.find(":4:"), std::string::npos) << wrong.err;
}

TEST_F(SessionPlayerTest, APartLineOpensTheNamedPartWhoseCylinderTakesAThread) {
  // A comment may stand before the part line, which must otherwise come first. The two picks name
  // Pad.2 because the line started has no other feature to take the faces from.
  const Played run = Play(
      "# the part is named before any other line\n"
      "part sample+cylinder\n"
      "start QARPrtCreateThreadCom\n"
      "pick face Lateral of Pad.2\n"
      "pick face Top of Pad.2\n"
      "ok\n"
      "print tree\n"
      "expect no message\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // The part line is echoed like the others, and the comment before it is not.
  EXPECT_EQ(run.out.find("> part sample+cylinder\n"), 0u) << run.out;
  // The three lines are searched as one text: the thread must stand directly after Pad.2 in Body.2
  // and be the current feature.
  EXPECT_NE(run.out.find("    Body.2 (Body)\n"
                         "      Pad.2 (Pad)\n"
                         "      Thread.1 (Thread) <- current\n"),
            std::string::npos)
      << run.out;

  // The sample part is the part a script names, or the one it plays on when it names none.
  const Played sample = Play("part sample\nprint tree\n");
  ASSERT_EQ(sample.status, 0) << sample.err;
  // Body.2 is what sets the larger part apart, so its absence shows that the plain sample was
  // opened.
  EXPECT_EQ(sample.out.find("Body.2"), std::string::npos) << sample.out;
}

TEST_F(SessionPlayerTest, APartNoneHasIsNeverPlayedAndTheNamesThereAreAreListed) {
  // An unknown name and a part line without one. In the second script a blank line and a comment
  // come first, and neither keeps the part line from being the first that counts.
  for (const char* script : {"part box\nprint tree\n", "\n# no name\npart\nprint tree\n"}) {
    SCOPED_TRACE(script);
    const Played run = Play(script);
    // Status 2 and an empty output together say that the script never began: not even its first
    // line was echoed.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("the parts are: sample, sample+cylinder"), std::string::npos) << run.err;
  }
  // The line number is given here too, with the unknown name in quotes.
  EXPECT_NE(Play("part box\n").err.find("script.session:1: no part named \"box\""), std::string::npos);
}

TEST_F(SessionPlayerTest, APartLineAfterTheFirstFailsTheScript) {
  const Played run = Play("print journal\npart sample+cylinder\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("script.session:2: part must be the first line of the script"), std::string::npos) << run.err;
}

TEST_F(SessionPlayerTest, ArgumentsTheToolCannotUseEndItWithStatusTwo) {
  const fs::path script = fs::path(::testing::TempDir()) / ("velmor-session-" + std::to_string(getpid()) + ".session");
  // A script that would play by itself, so that each failure below comes from the arguments.
  std::ofstream(script) << "print tree\n";
  struct Arguments {
    std::string line;
    const char* said;
  };
  // In order: no script, an unknown option, a script that does not exist, a folder in place of a
  // script and a library that does not exist. The first two get the usage line, the others a
  // message of their own.
  const Arguments cases[] = {
      {"", "usage: velmor-session [--library PATH] SCRIPT"},
      {"--verbose '" + script.string() + "'", "usage: velmor-session [--library PATH] SCRIPT"},
      {"/no/such/script", "velmor-session: cannot read /no/such/script"},
      {"'" + script.parent_path().string() + "'", "is a folder, not a script"},
      {"--library /no/such/library.so '" + script.string() + "'", "velmor-session: cannot load /no/such/library.so"},
  };
  for (const Arguments& c : cases) {
    SCOPED_TRACE(c.line);
    const fs::path err = script.string() + ".err";
    // The normal output is thrown away here; only the status and the errors are checked.
    EXPECT_EQ(RunTool(c.line, "/dev/null", err), 2);
    EXPECT_NE(ReadFile(err).find(c.said), std::string::npos) << ReadFile(err);
    fs::remove(err);
  }
  fs::remove(script);
}

// A script is read once, whole: one that comes through a pipe plays as a file does, its part line
// too.
TEST_F(SessionPlayerTest, AScriptReadFromAPipeOrANamedPipePlaysToItsEnd) {
  // The part line matters here: a tool that read the script once for its part and again to play it
  // would find the pipe empty the second time.
  const std::string script = "part sample+cylinder\nprint tree\n";
  // The third line writes to the named pipe in the background, because opening one for writing
  // waits for a reader: without the & the shell would never come to start the tool.
  for (const char* line : {"cat {script} | {tool} /dev/stdin", "{tool} /dev/stdin < {script}",
                           "mkfifo {folder}/fifo && (cat {script} > {folder}/fifo &) && {tool} {folder}/fifo"}) {
    SCOPED_TRACE(line);
    const Played run = PlayAs(script, line);
    EXPECT_EQ(run.status, 0) << run.err;
    // The echo of the part line comes first and the tree follows at once, so no line was lost in
    // the pipe.
    EXPECT_EQ(run.out.find("> part sample+cylinder\n> print tree\ntree:\n"), 0u) << run.out;
    EXPECT_NE(run.out.find("    Body.2 (Body)\n"), std::string::npos) << run.out;
  }
  // An empty pipe is a script of no line, played to its end.
  const Played empty = PlayAs("", "{tool} /dev/stdin < /dev/null");
  // No line means no failing line, hence status 0 and no echo at all.
  EXPECT_EQ(empty.status, 0) << empty.err;
  EXPECT_EQ(empty.out, "");
}

// A value the parameter's range refuses is refused with the host's own words at its line, in
// either toolkit; a control the user cannot act on is said to be so.
TEST_F(SessionPlayerTest, AValueOutOfRangeFailsItsLineWithTheHostsMessage) {
  // 1e308 still fits a double, whose largest value is about 1.8e308. It therefore passes as a
  // number and is refused by the range, not with the "takes a number" message.
  struct Case {
    const char* script;
    const char* failure;
  } cases[] = {
      {"edit Pad.1\ntype FraEnd2 1e308\n", "script.session:2: FraEnd2: "},
      {"display widget\nedit Pad.1\ntype DepthTopParmCtrl 1e308\n", "script.session:3: DepthTopParmCtrl: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const Played run = Play(c.script);
    EXPECT_EQ(run.status, 1);
    const auto failure = run.err.find(c.failure);
    ASSERT_NE(failure, std::string::npos) << run.err;
    // Cut at the failure, so the checks below read the message of this line and nothing before it.
    const std::string said = run.err.substr(failure);
    EXPECT_NE(said.find(" takes a value from "), std::string::npos) << said;
    EXPECT_NE(said.find(" is refused and "), std::string::npos) << said;
    // A refused value must not be blamed on the control: these two are the words used for a
    // control that cannot be acted on.
    EXPECT_EQ(said.find("insensitive"), std::string::npos) << said;
    EXPECT_EQ(said.find("hidden or disabled"), std::string::npos) << said;
  }
}

// A text editor of the widget toolkit that offers texts takes one of them; another is refused
// with the texts it offers.
TEST_F(SessionPlayerTest, ATextTheWidgetEditorDoesNotOfferIsRefusedWithTheOnesItOffers) {
  const std::string threaded =
      "display widget\nstart QARPrtCreateHoleCom\npick face Top of Pad.1\nclick HoleThreadBtn\n"
      "select ComboHoleThreadStd Metric Thick Pitch\n";
  const Played run = Play(threaded + "type ParmHoleThreadDesc M99\n");
  EXPECT_EQ(run.status, 1);
  // The quote after "one of" opens the list of texts; M10 must be in it, and the refused M99 is
  // named after it.
  EXPECT_NE(run.err.find("script.session:6: ParmHoleThreadDesc takes one of \""), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("\"M10\""), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(", not M99"), std::string::npos) << run.err;

  // The same editor takes M12, a text it does offer, which shows that the refusal above was for
  // the text and not for the control.
  const Played offered = Play(threaded + "type ParmHoleThreadDesc M12\nprint panel\n");
  EXPECT_EQ(offered.status, 0) << offered.err;
  EXPECT_NE(offered.out.find("ParmHoleThreadDesc parameter: \"M12\""), std::string::npos) << offered.out;
}

TEST_F(SessionPlayerTest, AControlTheUserCannotActOnIsSaidToBeSo) {
  // The pad's thin-pad values and its side button wait for what makes them useful; the widget
  // panel hides its side button.
  struct Case {
    const char* script;
    const char* failure;
  } cases[] = {
      {"start QARPrtCreatePrtPadCom\npick Sketch.1\ntype FraThin1 3\n", "script.session:3: FraThin1 is insensitive"},
      {"start QARPrtCreatePrtPadCom\npick Sketch.1\nclick PshRevSide\n", "script.session:3: PshRevSide is insensitive"},
      {"display widget\nedit Pad.1\nclick ReverseSide\n", "script.session:3: ReverseSide is hidden or disabled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const Played run = Play(c.script);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.failure), std::string::npos) << run.err;
  }
}

// Some editors write a byte-order mark before the first line: it is no part of the line.
TEST_F(SessionPlayerTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  // A hex escape in a literal runs on over all the hex digits that follow. It ends after BF here
  // only because "p" is none; a first word starting with a to f would need the literal split.
  const Played run = Play("\xEF\xBB\xBFprint journal\r\nprint messages\r\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // The carriage returns are gone from the echo as well, so a script with Windows line ends prints
  // as any other does.
  EXPECT_EQ(run.out, "> print journal\njournal: empty\n> print messages\nmessages: none\n");

  // The part line must be known behind the mark too, though it is read before the session plays
  // anything.
  const Played part = Play("\xEF\xBB\xBFpart sample+cylinder\nprint tree\n");
  EXPECT_EQ(part.status, 0) << part.err;
  EXPECT_NE(part.out.find("    Body.2 (Body)\n"), std::string::npos) << part.out;
}

// A '#' after a blank starts a comment wherever it stands; one inside a word is the word's.
TEST_F(SessionPlayerTest, ACommentMayFollowTheWordsOfAnyLine) {
  // Comments after a blank, after a tab and one that is a lone "#"; the part line has one too.
  const Played run = Play(
      "part sample # the box\n"
      "start QARPrtCreatePrtPadCom # a pad\n"
      "pick Sketch.1\t# its profile\n"
      "type FraEnd2 35mm # deeper\n"
      "print panel #\n"
      "ok # done\n"
      "print tree\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // The echo shows the lines without their comments and without the blanks before them.
  EXPECT_NE(run.out.find("> start QARPrtCreatePrtPadCom\n> pick Sketch.1\n> type FraEnd2 35mm\n> print panel\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Editor list: \"Sketch.1\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("FraEnd2 parameter: \"35mm\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("      Pad.2 (Pad) <- current\n"), std::string::npos) << run.out;

  // Here the "#" has no blank before it, so the whole of Pad#1 is looked up and named in the
  // failure.
  const Played inWord = Play("pick Pad#1\n");
  EXPECT_EQ(inWord.status, 1);
  EXPECT_NE(inWord.err.find("script.session:1: the part has no feature Pad#1"), std::string::npos) << inWord.err;
}

TEST_F(SessionPlayerTest, TabsSeparateTheWordsOfAStartLine) {
  const Played run = Play("part sample+cylinder\nstart\tQARPrtBoolCom\tADD\nprint panel\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // The tabs part the words but stay in the echo, which repeats the line as it was written.
  EXPECT_NE(run.out.find("> start\tQARPrtBoolCom\tADD\n> print panel\npanel: "), std::string::npos) << run.out;
  // The line before accepts any text after "panel: ", so this one makes sure that a panel was
  // really opened.
  EXPECT_EQ(run.out.find("panel: none"), std::string::npos) << run.out;
}

// A name several controls share names none of them: the script is told the paths that tell them
// apart, and a name no control has is answered with the paths a script can write.
TEST_F(SessionPlayerTest, ANameSeveralControlsShareIsAmbiguousAndItsPathsAreListed) {
  // Where a name repeats in the pad's panel, the paths that tell its controls apart.
  const Played listed = Play("start QARPrtCreatePrtPadCom\nclick NoSuchControl\n");
  // The script fails on purpose: the complaint about the unknown name is where the paths are read
  // from.
  ASSERT_EQ(listed.status, 1);
  const auto list = listed.err.find("; its controls: ");
  ASSERT_NE(list, std::string::npos) << listed.err;
  std::vector<std::string> paths;
  // 16 is the length of "; its controls: ", so the text starts at the first quoted path.
  std::stringstream items(listed.err.substr(list + 16));
  // The list is split at its commas and each item cut down to what stands between its first two
  // quotes: "FraSym/ChkSym" in quotes gives FraSym/ChkSym. This needs paths that hold no comma.
  for (std::string item; std::getline(items, item, ',');) {
    item = item.substr(item.find('"') + 1);
    paths.push_back(item.substr(0, item.find('"')));
  }
  std::string repeated;
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), path), 1) << "listed once";
    EXPECT_NE(path.find_first_not_of(" \t"), std::string::npos) << "a name of blanks names nothing";
    // A path with a slash is listed where the bare name would not be enough; the first such path
    // serves the ambiguous case below.
    if (path.find('/') != std::string::npos && repeated.empty()) repeated = path;
  }
  // Without a repeated name the rest of the test would have nothing to try, so it stops here.
  ASSERT_FALSE(repeated.empty()) << "the pad's panel repeats a name: " << listed.err;
  // Each listed path names its control: a script acting on it gets past the finding.
  for (const std::string& path : paths) {
    const Played found = Play("start QARPrtCreatePrtPadCom\nprint tree\nselect " + path + " 99\n");
    EXPECT_EQ(found.err.find("has no control"), std::string::npos) << path << ": " << found.err;
    EXPECT_EQ(found.err.find("ambiguous"), std::string::npos) << path << ": " << found.err;
  }
  // The part after the last slash is the name that several controls share: "FraEnd/X" would give
  // "X".
  const std::string name = repeated.substr(repeated.rfind('/') + 1);
  const Played ambiguous = Play("start QARPrtCreatePrtPadCom\nclick " + name + "\n");
  EXPECT_EQ(ambiguous.status, 1);
  EXPECT_NE(ambiguous.err.find("script.session:2: " + name + " is ambiguous: "), std::string::npos) << ambiguous.err;
  // The complaint must offer the path the list gave, in quotes, so the script can be mended from
  // it.
  EXPECT_NE(ambiguous.err.find("\"" + repeated + "\""), std::string::npos) << ambiguous.err;
}

TEST_F(SessionPlayerTest, ABinaryFileIsNoScriptAndIsNeverPlayed) {
  // The length is given because the bytes hold zeros, at which a string made from the pointer
  // alone would end. The literal is split after \x7f because the E of ELF is a hex digit and would
  // be read as part of the escape.
  const Played run =
      Play(std::string("\x7f"
                       "ELF\x02\x01\x01\0\0\0\0print tree\n",
                       20));
  // Refused before the first line, as a script that cannot be read is: status 2 and no echo.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("velmor-session: "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("script.session is not a text script"), std::string::npos) << run.err;
}

// A line of thousands of characters is cut where it is echoed and where its failure is told.
TEST_F(SessionPlayerTest, AVeryLongLineIsCutInTheEchoAndInTheMessage) {
  const std::string feature(20000, 'x');
  const Played run = Play("pick " + feature + "\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_LT(run.out.size(), 300u) << run.out;
  EXPECT_EQ(run.out.find("> pick xxxx"), 0u) << run.out;
  // 20000 is the length of the long word alone; the whole line would be 20005 with "pick " before
  // it.
  EXPECT_NE(run.out.find("(20000 characters)"), std::string::npos) << run.out;
  EXPECT_LT(run.err.size(), 1500u) << run.err;
  EXPECT_NE(run.err.find("script.session:1: the part has no feature xxxx"), std::string::npos) << run.err;
  // The message is cut inside the word too, and the count follows the dots.
  EXPECT_NE(run.err.find("x... (2000"), std::string::npos) << run.err;
  // A line of many short words too.
  std::string words;
  // Each round adds six characters, so with the four of "pick" the line has 4 + 1000 * 6 = 6004,
  // the number expected below. No word is long here, so it is the line that is cut and counted.
  for (int i = 0; i < 1000; ++i) words += " Pad.1";
  const Played many = Play("pick" + words + "\n");
  EXPECT_EQ(many.status, 1);
  EXPECT_LT(many.out.size(), 300u) << many.out;
  EXPECT_NE(many.out.find("(6004 characters)"), std::string::npos) << many.out;
  EXPECT_LT(many.err.size(), 1500u) << many.err;
}

// The platform's library loads, but registers no command: it is not the library the tool plays.
TEST_F(SessionPlayerTest, ThePlatformsLibraryGivenAsTheLibraryEndsWithStatusTwo) {
  // From the tool's file up through its folder and "tools" to the folder of the build, then down
  // into "lib".
  const fs::path host = Tool().parent_path().parent_path().parent_path() / "lib/libQARHost.so";
  ASSERT_TRUE(fs::exists(host)) << host;
  // The library's path is quoted here, as PlayAs quotes only what it puts in for its own names.
  const Played run = PlayAs("print tree\n", "{tool} --library '" + host.string() + "' {script}");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("libQARHost.so registered no command: it is not the UI library"), std::string::npos)
      << run.err;
}

// Resources without catalogs are told once, as the session starts; the messages then show only
// their keys.
TEST_F(SessionPlayerTest, AResourcePathWithoutCatalogsIsToldOnceAtTheStart) {
  const std::string refused = "edit Pad.1\nselect CmbEnd 3\npick face Top of Pad.1\nprint messages\n";
  // The test's folder exists but holds only the script and the two output files, so it is a
  // resource path without a catalog. Set before the tool's name, the variable holds for this one
  // run.
  const Played run = PlayAs(refused + "expect message PrtInp7\n", "QAR_RESOURCE_PATH={folder} {tool} {script}");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err.find("velmor-session: the resource path "), 0u) << run.err;
  EXPECT_NE(run.err.find(" holds no message catalog"), std::string::npos) << run.err;
  // One newline in all the errors: the notice is given once and nothing follows it, though a
  // message is shown later in the script.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  // The key stands with "(no text)" after it, where the quoted text would be; the check below
  // makes sure that a bracketed key is not printed as if it were the text.
  EXPECT_NE(run.out.find("QARPrtErrorMsg.PrtInp7 (no text)"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("[QARPrtErrorMsg.PrtInp7]"), std::string::npos) << run.out;
  // The shipped resources hold them: nothing is said.
  EXPECT_EQ(Play(refused).err, "");
}

// The journal names objects by variables; what each stands for follows its lines.
TEST_F(SessionPlayerTest, PrintJournalSaysWhatEachNameOfItsLinesStandsFor) {
  // Scaling about a vertex gives the journal three kinds of names to explain: a feature, a picked
  // reference and a parameter.
  const Played run = Play(
      "start QARPrtCreateScalingCom\n"
      "pick vertex Top/Front/Left of Pad.1\n"
      "type FrmMain/ 2\n"
      "ok\n"
      "print journal\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string journal = run.out.substr(run.out.find("journal:\n"));
  const auto where = journal.find("\nwhere:\n");
  ASSERT_NE(where, std::string::npos) << journal;
  const std::string lines = journal.substr(0, where);
  // 8 is the length of "\nwhere:\n", so the legend begins with its first entry. Lines and legend
  // are checked apart because both hold names such as reference1.
  const std::string legend = journal.substr(where + 8);
  EXPECT_NE(lines.find("ref(reference1)"), std::string::npos) << lines;
  EXPECT_NE(lines.find("parameter1.put_Value 2"), std::string::npos) << lines;
  EXPECT_NE(legend.find("  part1: Part1 (Part)\n"), std::string::npos) << legend;
  EXPECT_NE(legend.find("  scaling1: Scaling.1 (Scaling)\n"), std::string::npos) << legend;
  EXPECT_NE(legend.find("  reference1: vertex Top/Front/Left of Pad.1\n"), std::string::npos) << legend;
  // The parameter's own name is left open; only the words around it and the feature it belongs to
  // are checked.
  EXPECT_NE(legend.find("  parameter1: the parameter "), std::string::npos) << legend;
  EXPECT_NE(legend.find(" of Scaling.1"), std::string::npos) << legend;
}

}  // namespace
