// What the user sees while and after removing faces, with either panel generation: the colours of
// the faces to remove and to keep, and the check view; the keep-edges option of the shape
// context; the failed update at OK and its "Extract Geometry" question; the numbered error marks
// on the faces an update could not remove, and what clicking one does.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "RemoveFaceScenario.h"
#include "qar/catalogs.h"
#include "qar/features/draftfillet.h"
#include "qar/features/update.h"
#include "qar/updateui.h"
#include "qar/vidcontrols.h"
#include "qar/zvnindicators.h"

namespace {

using Colour = std::array<int, 3>;
constexpr Colour kNone{-1, -1, -1};
constexpr Colour kToRemove{255, 0, 255};
constexpr Colour kToKeep{0, 255, 255};
constexpr Colour kCheckViewColour{205, 20, 205};

class RemoveFaceCompletionTest : public RemoveFaceScenarioTest {
 protected:
  Colour ColourOf(const char* label) const { return QARSceneBuilder::TemporaryColourOf(box.pad, label); }
  // The error marks alive: the labels whose first entry reads the catalog's error-face text.
  static std::vector<QARZVNUIRep*> ErrorMarks() {
    std::vector<QARZVNUIRep*> marks;
    for (QARZVNUIRep* label : QARZVNUIRep::GetLiveLabels())
      if (label->GetEntryCount() >= 1 && label->GetFirstText(1).str().rfind("<ErrorFace>", 0) == 0)
        marks.push_back(label);
    return marks;
  }
  // The text of the first blocking window of that name the session showed, none when it showed
  // no such window.
  static std::optional<std::string> TextOfWindow(const char* name) {
    for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown))
      if (record.subject == name) return record.text;
    return std::nullopt;
  }
  static bool WindowShown(const char* name) { return TextOfWindow(name).has_value(); }
  static bool Told(const std::string& text) {
    for (const std::string& shown : QARShownMessages())
      if (shown.find(text) != std::string::npos) return true;
    return false;
  }
  static bool Inactive(QARSpecObject* feature) {
    QARIMechanicalProperties_var properties(feature);
    return properties && properties->IsInactive();
  }
  // A new remove face of Top whose update at OK fails, saying "<cannot remove Top>", the user
  // answering yes or no to what OK asks.
  void OKOnTopWhoseUpdateFails(bool answer) {
    Start();
    PickFace("Top");
    QARMfUpdateControl::FailNextUpdates(Feature(), QARUnicodeString("<cannot remove Top>"), 1);
    QARScriptedUser::Answer(answer);
    user->OK();
  }
};

// Faces to remove show magenta, faces to keep cyan; a face that leaves its list loses its colour;
// OK and Cancel leave no colour behind.
TEST_P(RemoveFaceCompletionTest, TheFacesOfEachListShowTheirColourUntilTheCommandEnds) {
  Start();
  PickFace("Top");
  EXPECT_EQ(ColourOf("Top"), kToRemove);
  ClickKeepField();
  PickFace("Front");
  EXPECT_EQ(ColourOf("Front"), kToKeep);
  EXPECT_EQ(ColourOf("Top"), kToRemove);
  EXPECT_EQ(ColourOf("Back"), kNone);
  PickFace("Front");
  EXPECT_EQ(ColourOf("Front"), kNone);
  PickFace("Back");
  user->OK();
  EXPECT_FALSE(Running());
  for (const char* face : {"Top", "Front", "Back", "Bottom"}) {
    SCOPED_TRACE(face);
    EXPECT_EQ(ColourOf(face), kNone);
  }
}

TEST_P(RemoveFaceCompletionTest, CancelTakesTheColoursOff) {
  Start();
  PickFace("Top");
  ClickKeepField();
  PickFace("Front");
  user->Cancel();
  EXPECT_EQ(ColourOf("Top"), kNone);
  EXPECT_EQ(ColourOf("Front"), kNone);
}

// The check view shows, over the lists' colours, the faces the feature will really remove;
// switched off, the faces to remove show their own colour again.
TEST_P(RemoveFaceCompletionTest, TheCheckViewShowsTheFacesTheFeatureWillRemove) {
  Start();
  PickFace("Top");
  ClickKeepField();
  PickFace("Front");
  user->Click(Name(kCheckView));
  EXPECT_EQ(ColourOf("Top"), kCheckViewColour);
  EXPECT_EQ(ColourOf("Front"), kToKeep);
  EXPECT_EQ(ColourOf("Back"), kNone);
  user->Click(Name(kCheckView));
  EXPECT_EQ(ColourOf("Top"), kToRemove);
  EXPECT_EQ(ColourOf("Front"), kToKeep);
  // The check view adds nothing to the journal.
  EXPECT_EQ(Calls(), (Strings{"AddNewRemoveFace", "put_RemoveFace", "put_KeepFace"}));
}

// In the shape context with keep edges allowed, a feature created from "RDX" keeps its edges and
// one created from "SHAPE" does not; the first edge to remove shows the keep-edges option, which
// writes the flag; the last edge leaving switches it off.
TEST_P(RemoveFaceCompletionTest, TheKeepEdgesOptionFollowsTheEdgesToRemoveInTheShapeContext) {
  prt_removeedge = 1;
  prt_removeedge_keepedges = 1;
  Start("SHAPE");
  int keep = -1;
  ASSERT_EQ(RemoveFace()->GetKeepEdges(keep), S_OK);
  EXPECT_EQ(keep, 0);
  PickEdge("Edge.1", "Surface.Cut");
  const char* option = Widget() ? "KeepEdgesCheckBoxSyp" : "KeepEdges";
  user->Check(option, true);
  ASSERT_EQ(RemoveFace()->GetKeepEdges(keep), S_OK);
  EXPECT_EQ(keep, 1);
  PickEdge("Edge.1", "Surface.Cut");
  EXPECT_TRUE(ToRemove().empty());
  ASSERT_EQ(RemoveFace()->GetKeepEdges(keep), S_OK);
  EXPECT_EQ(keep, 0);
  // The option goes with the last edge, unchecked.
  if (Widget()) {
    auto* check = QARWidgetControl<QARVidCtlButton>(option);
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->GetVisibleFlag());
    EXPECT_NE(check->GetCheckState(), QARVidChecked);
  } else {
    auto* check = QARClassicControl<QARDlgCheckButton>(option);
    ASSERT_NE(check, nullptr);
    EXPECT_NE(check->GetVisibility(), QARDlgShow);
    EXPECT_NE(check->GetState(), QARDlgCheck);
  }
}

TEST_P(RemoveFaceCompletionTest, AFeatureCreatedFromRDXKeepsItsEdges) {
  prt_removeedge_keepedges = 1;
  Start("RDX");
  int keep = -1;
  ASSERT_EQ(RemoveFace()->GetKeepEdges(keep), S_OK);
  EXPECT_EQ(keep, 1);
}

// The update fails at the OK of a creation with the enhancement switch: the user is asked whether
// to extract the geometry. Yes deactivates the feature and ends; No ends after the update is tried
// again. The feature stays in both cases.
TEST_P(RemoveFaceCompletionTest, AFailedUpdateAtOKAsksToExtractTheGeometryAndYesDeactivatesTheFeature) {
  prt_removeface_enhancement = 1;
  OKOnTopWhoseUpdateFails(true);
  ASSERT_TRUE(WindowShown("Extract Geometry"));
  // The question begins with what the update said.
  const std::string question = TextOfWindow("Extract Geometry").value_or("");
  EXPECT_EQ(question.rfind("<cannot remove Top>\n", 0), 0u) << question;
  EXPECT_FALSE(Running());
  ASSERT_EQ(FeatureCount(), 1);
  EXPECT_TRUE(Inactive(Feature()));
  EXPECT_TRUE(ErrorMarks().empty());
}

TEST_P(RemoveFaceCompletionTest, AFailedUpdateAtOKAnsweredNoTriesTheUpdateAgainAndEnds) {
  prt_removeface_enhancement = 1;
  OKOnTopWhoseUpdateFails(false);
  EXPECT_TRUE(WindowShown("Extract Geometry"));
  EXPECT_FALSE(Running());
  ASSERT_EQ(FeatureCount(), 1);
  EXPECT_FALSE(Inactive(Feature()));
}

// Without the enhancement switch, and in an edit, the OK is the plain one: the user is told what
// the update said, and asked nothing.
TEST_P(RemoveFaceCompletionTest, WithoutTheEnhancementSwitchAFailedUpdateAsksNothing) {
  OKOnTopWhoseUpdateFails(true);
  EXPECT_FALSE(WindowShown("Extract Geometry"));
  EXPECT_TRUE(Told("<cannot remove Top>"));
}

TEST_P(RemoveFaceCompletionTest, InAnEditAFailedUpdateAsksNothingEvenWithTheEnhancementSwitch) {
  MakeRemoveFace({"Top"}, {});
  prt_removeface_enhancement = 1;
  Edit();
  PickFace("Front");
  QARMfUpdateControl::FailNextUpdates(Feature(), QARUnicodeString("<cannot remove Front>"), 1);
  QARScriptedUser::Answer(true);
  user->OK();
  EXPECT_FALSE(WindowShown("Extract Geometry"));
  EXPECT_TRUE(Told("<cannot remove Front>"));
  EXPECT_FALSE(Inactive(Feature()));
}

// An edit whose update stops on the pad the faces are removed from leaves the pad in error: the
// user is shown the update's error, as for an error of the feature itself.
TEST_P(RemoveFaceCompletionTest, InAnEditAnUpdateThatStopsOnThePadShowsTheUserItsError) {
  MakeRemoveFace({"Top"}, {});
  Edit();
  PickFace("Front");
  QARMfUpdateControl::FailNextUpdates(Named("Pad.1"), QARUnicodeString("<the pad cannot be built>"));
  const size_t reports = QARGetUpdateReports().size();
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Named("Pad.1")->GetUpdateError());
  std::vector<std::string> shown;
  for (size_t i = reports; i < QARGetUpdateReports().size(); ++i)
    if (const QARUpdateReport& report = QARGetUpdateReports()[i]; report.reportMode == 1 && report.inError)
      shown.push_back(report.element + ": " + report.diagnostic.str());
  EXPECT_EQ(shown, std::vector<std::string>{Feature()->GetName().str() + ": <the pad cannot be built>"});
}

// An edited feature whose last update failed shows a numbered error mark on each face in error;
// clicking a mark hides it and picks its face again in the faces-to-remove field, which takes it
// out; Cancel leaves no mark and gives the part back.
TEST_P(RemoveFaceCompletionTest, ErrorMarksNumberTheFacesInErrorAndAClickPicksTheFaceAgain) {
  QARSetSessionMessage("QARPrtModifyRemoveFaceCom", "ErrorFace", QARUnicodeString("<ErrorFace>"));
  MakeRemoveFace({"Top", "Front"}, {});
  QARMfUpdateControl::FailNextUpdates(Feature(), QARUnicodeString("<cannot remove>"), -1);
  try {
    QARISpecObject_var(Feature())->Update();
  } catch (QARError* error) {
    error->Flush();
  }
  QARMfUpdateControl::ClearFailures(Feature());
  ASSERT_TRUE(QARMfUpdateControl::IsInError(Feature()));

  Edit();
  ASSERT_TRUE(Running());
  const std::vector<QARZVNUIRep*> marks = ErrorMarks();
  ASSERT_FALSE(marks.empty()) << "no error mark on the faces in error";
  for (size_t i = 0; i < marks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(marks[i]->GetFirstText(1).str(), "<ErrorFace>" + std::to_string(i + 1));
    const QARFeatureIndicatorRecord* record = marks[i]->GetRecord(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->icon, "I_StInfoP2.bmp");
  }
  QARListValQARISpecObject_var marked;
  marked.Append(marks[0]->GetReferenceSpec(1));
  const Strings face = Labels(marked);
  ASSERT_EQ(face.size(), 1u);
  const Strings listedBefore = ToRemove();
  ASSERT_NE(std::find(listedBefore.begin(), listedBefore.end(), face[0]), listedBefore.end());
  marks[0]->UserActivates();
  const Strings after = ToRemove();
  EXPECT_EQ(std::find(after.begin(), after.end(), face[0]), after.end()) << face[0] << " was not picked again";
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(ErrorMarks().empty());
  EXPECT_EQ(ToRemove(), listedBefore);
}

INSTANTIATE_TEST_SUITE_P(Generations, RemoveFaceCompletionTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
