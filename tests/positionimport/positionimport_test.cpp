// Position import of the features selected before the command: the question before the import's
// transformations go onto the part (Yes imports, No changes nothing), the positioning set switched
// off, the empty-solid warning, the update of the last feature and the emptied selection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qar/editor.h"
#include "qar/features/draftfillet.h"
#include "qar/features/scaling.h"
#include "qar/features/update.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/shapedesign.h"
#include "qar/updateui.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

class PositionImportTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    second = QARAddSecondBody(box.part);
    QARFrmEditor::OpenEditor(box.part);
    user = std::make_unique<QARScriptedUser>(box.part);
  }
  void TearDown() override {
    user.reset();
    QARSessionTest::TearDown();
  }

  void Run() { user->Start("QARPrtPositionImportCom"); }
  static QARISpecObject_var Spec(QARSpecObject* feature) { return QARISpecObject_var(feature); }
  static int Positioned(QARSpecObject* feature) { return QARIMmiPositioningSet_var(feature)->IsActive(); }
  int PartTransformations() const {
    return QARPrtTransformationRerouteServices::GetPartTransformationCount(Spec(box.part));
  }
  QARSpecObject* FirstDatum() const {
    return QARSpecObject::From(QARIPrtManagement_var(box.part)->GetFirstDatum().get());
  }
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }
  static std::vector<QARSpecObject*> Updated() {
    std::vector<QARSpecObject*> updated;
    for (const auto& feature : QARPrtUpdateCom::GetStarts()) updated.push_back(QARSpecObject::From(feature.get()));
    return updated;
  }
  static int Selected() { return QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(); }

  QARTestBoxPart box;
  QARTestSecondBody second;
  std::unique_ptr<QARScriptedUser> user;
};

// The positioning set is switched off before the question; the transformations move only once the
// user agreed, a No leaves them on the feature.
TEST_F(PositionImportTest, ThePositioningSetGoesOffAndTheTransformationsMoveOnlyOnYes) {
  struct Case {
    const char* name;
    bool yes;
    int positioned;
    int onPart;
    int left;
  };
  for (const Case& c : {Case{"yes", true, 0, 2, 0}, Case{"no", false, 0, 0, 2}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    QARPrtTransformationRerouteServices::MakeImportedFeature(Spec(box.pad), 1, 2);
    QARPreselect(box.pad);
    QARScriptedUser::Answer(c.yes);
    Run();
    EXPECT_EQ(ShownKeys(), std::vector<std::string>{"WarningMsg"});
    EXPECT_EQ(Positioned(box.pad), c.positioned);
    EXPECT_EQ(PartTransformations(), c.onPart);
    EXPECT_EQ(QARPrtTransformationRerouteServices::GetImportTransformationCount(Spec(box.pad)), c.left);
    EXPECT_EQ(FirstDatum(), c.yes ? box.pad : nullptr);
    EXPECT_EQ(Selected(), 0) << "the selection is used up";
    EXPECT_EQ(Updated(), std::vector<QARSpecObject*>{box.pad});
  }
}

TEST_F(PositionImportTest, AFeatureWithoutTransformationsToMoveHasItsPositioningSetSwitchedOffWithoutAQuestion) {
  QARPrtTransformationRerouteServices::MakeImportedFeature(Spec(box.pad), 1, 0);
  QARPreselect(box.pad);
  Run();
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(Positioned(box.pad), 0);
  EXPECT_EQ(PartTransformations(), 0);
  EXPECT_EQ(FirstDatum(), nullptr);
}

TEST_F(PositionImportTest, AFeatureWithAnEmptyResultIsOnlyWarnedOf) {
  QARSpecObject* empty = QARAddTestFeature(box.body, "Pocket", "Pocket.7");
  QARPrtTransformationRerouteServices::MakeImportedFeature(Spec(empty), 1, 1);
  QARPreselect(empty);
  Run();
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"WarningEmptySolid"});
  EXPECT_EQ(Positioned(empty), 1);
  EXPECT_EQ(QARPrtTransformationRerouteServices::GetImportTransformationCount(Spec(empty)), 1);
  EXPECT_EQ(Updated(), std::vector<QARSpecObject*>{empty}) << "the last feature found is updated all the same";
}

// Both features are imported in selection order, but only the last one found is updated, and only
// when it was up to date.
TEST_F(PositionImportTest, OfTwoSelectedFeaturesBothAreImportedAndOnlyTheLastIsUpdatedWhenUpToDate) {
  for (const bool lastUpToDate : {true, false}) {
    SCOPED_TRACE(lastUpToDate ? "last up to date" : "last not up to date");
    TearDown();
    SetUp();
    QARPrtTransformationRerouteServices::MakeImportedFeature(Spec(box.pad), 1, 1);
    QARPrtTransformationRerouteServices::MakeImportedFeature(Spec(second.pad), 1, 1);
    if (!lastUpToDate) second.pad->SetUpdateState(false, nullptr);
    QARPreselect(box.pad);
    QARPreselect(second.pad);
    QARScriptedUser::Answer(true);
    QARScriptedUser::Answer(true);
    Run();
    EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"WarningMsg", "WarningMsg"}));
    EXPECT_EQ(Positioned(box.pad), 0);
    EXPECT_EQ(Positioned(second.pad), 0);
    EXPECT_EQ(PartTransformations(), 2);
    EXPECT_EQ(FirstDatum(), second.pad);
    EXPECT_EQ(Updated(), lastUpToDate ? std::vector<QARSpecObject*>{second.pad} : std::vector<QARSpecObject*>{});
  }
}

// The update of the last feature runs after the command has ended: a feature it leaves in error is
// shown to the user by the update's report.
TEST_F(PositionImportTest, AFeatureTheLastUpdateLeavesInErrorIsShown) {
  QARPrtTransformationRerouteServices::MakeImportedFeature(Spec(second.pad), 1, 1);
  QARPreselect(second.pad);
  QARScriptedUser::Answer(true);
  QARMfUpdateControl::FailNextUpdates(second.pad, QARUnicodeString("the pad cannot be made"));
  const size_t before = QARGetUpdateReports().size();
  Run();
  ASSERT_EQ(Updated(), std::vector<QARSpecObject*>{second.pad});
  ASSERT_TRUE(QARMfUpdateControl::IsInError(second.pad));
  const auto& reports = QARGetUpdateReports();
  ASSERT_GT(reports.size(), before);
  EXPECT_TRUE(reports.back().inError);
  EXPECT_EQ(reports.back().reportMode, 1);
}

TEST_F(PositionImportTest, AnEmptySelectionShowsNothingAndUpdatesNothing) {
  const std::string before = QARModelFingerprint(box.part);
  Run();
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_TRUE(Updated().empty());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

}  // namespace
