// In-work object of creation commands: a set that is not a body gives the work back to a body (the
// main body, or the body above the current feature), journals it and warns the user once; and the
// import manager's answer on whether a selected object may be modified.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/features/importmanager.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/mmui.h"
#include "qar/settings.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

constexpr QARDlgStyle kWarningStyle = 0x8000000;
// The shipped catalog's texts.
constexpr const char* kTitle = "In Work Object";
// Compared character by character with the recorded dialog, so a change to the catalog text has to
// be made here too.
constexpr const char* kMessage =
    "The in work object was a set that is not a body: the new feature goes into the main body.";
constexpr const char* kMessageOther =
    "The in work object was a set that is not a body: the new feature goes into the body above it.";

class IWOWarningTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box_ = QARBuildBoxPart();
    // The editor is opened before the command is made further down. A command made without an
    // editor does nothing, as a later test shows.
    QARFrmEditor::OpenEditor(box_.part);
    // Two sets for the two situations: this one has the main body above it, while Geometrical
    // Set.2 hangs directly under the part and has no body above.
    bodySet_ = QARAddTestFeature(box_.body, "GeometricalSet", "Geometrical Set.1");
    pointInBodySet_ = QARAddTestFeature(bodySet_, "GSMFeature", "Point.1");
    partSet_ = QARAddTestFeature(box_.part, "GeometricalSet", "Geometrical Set.2");
    pointInPartSet_ = QARAddTestFeature(partSet_, "GSMFeature", "Point.2");
    command_ = QARHandle<QARMMUIStateCommand>::Adopt(new QARMMUIStateCommand("TestCreateCommand"));
  }
  void TearDown() override {
    // The command is released before the session it was made in is torn down.
    command_ = nullptr;
    QARSessionTest::TearDown();
  }

  QARIPrtPart_var Part() { return QARIPrtPart_var(box_.part); }
  std::string CurrentName() {
    QARISpecObject_var current = Part()->GetCurrentFeature();
    return current ? current->GetName().ConvertToChar() : "(none)";
  }
  void MakeCurrent(QARSpecObject* feature) { ASSERT_EQ(Part()->SetCurrentFeature(feature), S_OK); }

  QARTestBoxPart box_{};
  QARSpecObject* bodySet_ = nullptr;
  QARSpecObject* pointInBodySet_ = nullptr;
  QARSpecObject* partSet_ = nullptr;
  QARSpecObject* pointInPartSet_ = nullptr;
  QARHandle<QARMMUIStateCommand> command_;
};

struct MoveCase {
  const char* name;
  int setting;          // the surfacic in-work-object setting; -1: not set
  bool setInBody;       // the current feature lies in a set under the main body (else under the part)
  const char* current;  // the current feature afterwards
  const char* message;  // the warning's text
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class IWOWarningMoveTest : public IWOWarningTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(IWOWarningMoveTest, MovesTheWorkIntoABodyAndWarnsOnce) {
  const MoveCase& c = GetParam();
  // For -1 the option is not touched, so the case runs with whatever applies when nothing is set.
  if (c.setting >= 0) QARSetSurfaceIWOOption(c.setting);
  MakeCurrent(c.setInBody ? pointInBodySet_ : pointInPartSet_);

  ManageInWorkObjectWarning(command_, 0);

  EXPECT_EQ(CurrentName(), c.current);
  const auto& shown = QARDlgModalRecords();
  // An assertion that ends the test, because the lines below read shown[0] and need an entry.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].name.str(), "VelmorWorkbench");
  EXPECT_EQ(shown[0].title.str(), kTitle);
  EXPECT_EQ(shown[0].message.str(), c.message);
  EXPECT_EQ(shown[0].style, kWarningStyle);
}

// Unset behaves like 1: straight to the main body. With 0 the body above is looked for. For
// Point.1 that is again PartBody, so the message alone tells the two ways apart. For Point.2 there
// is none, and the main body with its own message is the fallback.
INSTANTIATE_TEST_SUITE_P(Cases, IWOWarningMoveTest,
                         ::testing::Values(MoveCase{"SettingUnset", -1, true, "PartBody", kMessage},
                                           MoveCase{"SettingOn", 1, true, "PartBody", kMessage},
                                           MoveCase{"SettingOffBodyAbove", 0, true, "PartBody", kMessageOther},
                                           MoveCase{"SettingOffNoBodyAbove", 0, false, "PartBody", kMessage}),
                         [](const auto& info) { return std::string(info.param.name); });

// Going up from Point.3 leads through Geometrical Set.3 to Body.2. Body.2 is not the main body, so
// the resulting name shows which of the two was chosen, which the table above cannot.
TEST_F(IWOWarningTest, TheBodyAboveTheCurrentFeatureIsTheNearestOne) {
  QARSpecObject* innerBody = QARAddTestFeature(box_.part, "Body", "Body.2");
  QARSpecObject* innerSet = QARAddTestFeature(innerBody, "GeometricalSet", "Geometrical Set.3");
  MakeCurrent(QARAddTestFeature(innerSet, "GSMFeature", "Point.3"));
  QARSetSurfaceIWOOption(0);

  ManageInWorkObjectWarning(command_, 0);

  EXPECT_EQ(CurrentName(), "Body.2");
}

TEST_F(IWOWarningTest, MovingToTheMainBodyIsJournaledWhileTheJournalRecords) {
  MakeCurrent(pointInBodySet_);
  QARMacroJournal::StartRecording();
  ManageInWorkObjectWarning(command_, 0);
  // The recorded line names the part and then the body that was put in work. No setting is made
  // here, so the move goes to the main body.
  EXPECT_EQ(QARMacroJournal::GetLines(), std::vector<std::string>{"part1.put_InWorkObject body1"});

  // Without a recording journal the move leaves no line.
  QARMacroJournal::StopRecording();
  // The first call has already left PartBody current, so the point has to be made current again
  // for the second call to have something to move.
  MakeCurrent(pointInBodySet_);
  ManageInWorkObjectWarning(command_, 0);
  EXPECT_EQ(CurrentName(), "PartBody");
  // Still the one line from the recorded move.
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 1);
}

TEST_F(IWOWarningTest, TheSwitchSilencesTheWarningButTheWorkStillMoves) {
  MakeCurrent(pointInBodySet_);
  prt_iwo_warning_no = 1;
  ManageInWorkObjectWarning(command_, 0);
  EXPECT_EQ(CurrentName(), "PartBody");
  EXPECT_TRUE(QARDlgModalRecords().empty());
}

TEST_F(IWOWarningTest, AWindowThatCannotBeMadeShowsNothing) {
  MakeCurrent(pointInBodySet_);
  // The frame is fetched before the failure is armed. Otherwise a frame made on demand could use
  // up the failure that is meant for the warning's window.
  QARApplicationFrame::GetFrame();
  QARDlgFailNextWindowCreation();
  ManageInWorkObjectWarning(command_, 0);
  // The work has moved although no warning could be shown: the move does not depend on the dialog.
  EXPECT_EQ(CurrentName(), "PartBody");
  EXPECT_TRUE(QARDlgModalRecords().empty());
}

TEST_F(IWOWarningTest, NothingHappensOutsideThePartContextOrWhenABodyIsInWork) {
  MakeCurrent(pointInBodySet_);
  // The set is in work, so context 0 would move it. With these contexts Point.1 has to stay
  // current.
  for (int context : {1, 4, 5}) ManageInWorkObjectWarning(command_, context);
  EXPECT_EQ(CurrentName(), "Point.1");

  // Pad.1 lies in the body without a set in between, so even context 0 finds nothing to move.
  MakeCurrent(box_.pad);
  ManageInWorkObjectWarning(command_, 0);
  EXPECT_EQ(CurrentName(), "Pad.1");

  ManageInWorkObjectWarning(nullptr, 0);
  EXPECT_TRUE(QARDlgModalRecords().empty());
}

TEST_F(IWOWarningTest, NothingHappensForACommandMadeWithoutAnEditor) {
  // The fixture's command goes before the session is reset. From here on `box_` belongs to the old
  // session, so the test builds its own part and never opens an editor.
  command_ = nullptr;
  QARResetSession();
  QARTestBoxPart other = QARBuildBoxPart("Part2");
  QARSpecObject* set = QARAddTestFeature(other.part, "GeometricalSet", "Geometrical Set.1");
  // Set directly on the new part, because MakeCurrent() works on the fixture's part.
  ASSERT_EQ(QARIPrtPart_var(other.part)->SetCurrentFeature(QARAddTestFeature(set, "GSMFeature", "Point.1")), S_OK);
  QARHandle<QARMMUIStateCommand> noEditor = QARHandle<QARMMUIStateCommand>::Adopt(new QARMMUIStateCommand("NoEditor"));

  ManageInWorkObjectWarning(noEditor, 0);

  EXPECT_STREQ(QARIPrtPart_var(other.part)->GetCurrentFeature()->GetName().ConvertToChar(), "Point.1");
  EXPECT_TRUE(QARDlgModalRecords().empty());
}

TEST_F(IWOWarningTest, SetMainBodyAsInWorkObjectToleratesANullPart) {
  MakeCurrent(pointInBodySet_);
  SetMainBodyAsInWorkObject(nullptr);
  // Called without a command or context: the function itself moves the work from Point.1 to the
  // main body. The null call before it just has to return.
  SetMainBodyAsInWorkObject(Part());
  EXPECT_EQ(CurrentName(), "PartBody");
}

// An import manager that a test puts on the editor's active path; it records what it was asked.
class TestImportManager : public QARISpecImportManager {
 public:
  explicit TestImportManager(HRESULT answer) : answer_(answer) {}
  // Keeps plain pointers without references. They serve for comparing identity after the call and
  // must not be used once the path handed in may be gone.
  HRESULT IsModifiable(QARBaseUnknown* object, QARPathElement* path) override {
    askedAbout_ = object;
    // -1 records a null path. The initial 0 remains if the manager is never asked, so the two can
    // be told apart.
    askedPathSize_ = path ? path->GetSize() : -1;
    askedPathLeaf_ = path ? path->GetLeafElement() : nullptr;
    return answer_;
  }
  HRESULT answer_;
  QARBaseUnknown* askedAbout_ = nullptr;
  int askedPathSize_ = 0;
  QARBaseUnknown* askedPathLeaf_ = nullptr;
};

struct ImportCase {
  const char* name;
  HRESULT answer;
  int editable;
};

void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.name; }

class IWOImportTest : public IWOWarningTest, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(IWOImportTest, AsksTheImportManagerOnTheActivePath) {
  auto manager = QARHandle<TestImportManager>::Adopt(new TestImportManager(GetParam().answer));
  auto root = QARBaseUnknown_var::Adopt(new QARBaseUnknown);
  auto activePath = QARHandle<QARPathElement>::Adopt(new QARPathElement(root));
  // The active path becomes root, import manager, part. The manager sits in the middle, so it has
  // to be searched for along the path and is not simply the leaf.
  activePath->AddChildElement(manager.get());
  activePath->AddChildElement(box_.part);
  QARFrmEditor::GetCurrentEditor()->SetActiveObjectPath(*activePath);
  auto picked = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(box_.pad));

  EXPECT_EQ(IsImportedFeatureEditable(picked), GetParam().editable);
  // The question is about the picked path element itself, not about the pad at its end.
  EXPECT_EQ(manager->askedAbout_, picked.get());
  // The path handed over is the active path cut off after the manager: root and manager, hence
  // size 2 with the manager as leaf. The part below is left out.
  EXPECT_EQ(manager->askedPathSize_, 2);
  EXPECT_EQ(manager->askedPathLeaf_, manager.get());
}

// S_FALSE is a success code, so a plain SUCCEEDED check would accept it. The expected 0 demands a
// comparison with S_OK.
INSTANTIATE_TEST_SUITE_P(Cases, IWOImportTest,
                         ::testing::Values(ImportCase{"Accepts", S_OK, 1}, ImportCase{"AnswersFalse", S_FALSE, 0},
                                           ImportCase{"Refuses", E_FAIL, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IWOWarningTest, WithoutAnImportManagerOrAnEditorNothingIsEditable) {
  auto picked = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(box_.pad));
  // An editor is open here, but its active path holds no import manager, and the answer is 0.
  EXPECT_EQ(IsImportedFeatureEditable(picked), 0);
  // The path and the command are released before the reset, as they refer to objects of the old
  // session. The last question then meets neither an editor nor a path.
  picked = nullptr;
  command_ = nullptr;
  QARResetSession();
  EXPECT_EQ(IsImportedFeatureEditable(nullptr), 0);
}

}  // namespace
