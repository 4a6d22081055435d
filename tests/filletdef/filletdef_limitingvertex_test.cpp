// A vertex as a limiting element of a fillet, picked in the tritangent fillet's limiting field:
// it is featurized, gets a clickable handle at its point, and a second pick takes both away; a
// fillet loaded with such a limit shows its handle again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FilletLauncherFixture.h"
#include "fillet/commands/QARPrtModifyTriFilletCommand.h"
#include "fillet/handles/QARPrtLimitingPointManipulator.h"
#include "qar/brep.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/zvnselector.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

// Drives the tritangent fillet command through view picks and panel clicks, then reads the result
// from two sides: the limiting elements stored in the fillet and the handles among the command's
// children. Both tests begin with StartLimiting, since a picked vertex counts as a limit only
// while the limiting field is current. The helpers go through the running definition command, so
// they can be called only while one runs.
class LimitingVertexTest : public FilletLauncherTest {
 protected:
  // Looked up on each call rather than kept, because the edit test ends one definition command and
  // starts another.
  static QARPrtModifyTriFilletCommand* Definition() { return Running<QARPrtModifyTriFilletCommand>(); }
  // The tritangent launcher with its three faces picked, its limiting field current.
  void StartLimiting() {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(StartLauncher("QARPrtCreateTriFilletCommand"));
    for (const char* face : {"Top", "Bottom", "Front"}) QARPickInView(box.pad, face);
    ASSERT_TRUE(Definition());
    auto* field = dynamic_cast<QARZVNUISelector*>(Definition()->GiveMyPanel()->FindDialog("PartingObjectFrame"));
    ASSERT_TRUE(field && field->Click());
  }
  // The visible limiting point handles of the definition command.
  static std::vector<QARPrtLimitingPointManipulator*> Handles() {
    std::vector<QARPrtLimitingPointManipulator*> handles;
    // Children of other types cast to null, so the null test has to come before GetVisibility.
    for (QARCommand* child : Definition()->GetChildren())
      if (auto* handle = dynamic_cast<QARPrtLimitingPointManipulator*>(child); handle && handle->GetVisibility())
        handles.push_back(handle);
    return handles;
  }
  // The late types of the elements limiting the fillet.
  static Lines LimitingTypes() {
    Lines types;
    const QARListValQARBaseUnknown_var limits =
        QARIFillet_var(Definition()->GiveMyFeature().get())->GetLimitingElements();
    // These lists count from 1, so the last index is Size() itself.
    for (int i = 1; i <= limits.Size(); ++i) {
      QARSpecObject* element = QARSpecObject::From(QARIPrtLimitingElement_var(limits[i].get())->GetElement().get());
      // The "?" keeps one entry per limit, so an element without an object fails the comparison
      // instead of vanishing from it.
      types.push_back(element ? element->GetType().str() : "?");
    }
    return types;
  }
  QARMathPoint VertexAt(const char* label) const { return box.box->FindCell(label)->GetPoint(); }
};

TEST_F(LimitingVertexTest, APickedVertexLimitsTheFilletWithAHandleAtItsPointAndAPickAgainTakesBothAway) {
  StartLimiting();
  // Counted after the three face picks: with 4 lines here, the two vertex picks must make 6, at
  // indexes 4 and 5.
  const size_t before = QARMacroJournal::GetLines().size();
  QARPickInView(box.pad, "Top/Front/Left");
  EXPECT_EQ(LimitingTypes(), (Lines{"MfFVertex"}));
  std::vector<QARPrtLimitingPointManipulator*> handles = Handles();
  ASSERT_EQ(handles.size(), 1u);
  EXPECT_NEAR((handles[0]->GetPosition() - VertexAt("Top/Front/Left")).Norm(), 0.0, 1e-9);
  EXPECT_EQ(handles[0]->GetMode(), 1);

  QARPickInView(box.pad, "Top/Front/Left");
  EXPECT_TRUE(LimitingTypes().empty());
  // Destruction may be deferred, so the queue is run before the handles are counted.
  QARProcessDelayedDestructions();
  EXPECT_TRUE(Handles().empty());
  const Lines journal = QARMacroJournal::GetLines();
  // Fatal on a mismatch, because the checks below index these two lines.
  ASSERT_EQ(journal.size(), before + 2);
  EXPECT_NE(journal[before].find("AddLimitingElement"), std::string::npos) << journal[before];
  EXPECT_NE(journal[before + 1].find("WithdrawLimitingElement"), std::string::npos) << journal[before + 1];
  EXPECT_TRUE(QARGetRecords(QARRecordKind::WindowShown).empty()) << "no refusal";
}

TEST_F(LimitingVertexTest, AFilletLoadedWithALimitingVertexShowsItsHandleAgain) {
  StartLimiting();
  QARPickInView(box.pad, "Bottom/Back/Right");
  // Taken before OK, as the command that gives access to the feature ends there.
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  ASSERT_TRUE(fillet);
  QARScriptedUser(box.part).OK();
  QARProcessDelayedDestructions();
  QARPathElement* path = QARPickPathOfFeature(fillet);
  QARCommand* edition = QARIEdit_var(fillet)->Activate(path);
  path->Release();
  ASSERT_TRUE(edition && QARCommandSelector::Get().StartCommand(edition));
  ASSERT_TRUE(Definition());
  // Nothing has been picked since the edit began, so this handle comes from the stored limit.
  const std::vector<QARPrtLimitingPointManipulator*> handles = Handles();
  ASSERT_EQ(handles.size(), 1u);
  EXPECT_NEAR((handles[0]->GetPosition() - VertexAt("Bottom/Back/Right")).Norm(), 0.0, 1e-9);
  QARScriptedUser(box.part).Cancel();
}

}  // namespace
