// Scalings and position import as the part-design library presents them: the factory's scaling on
// the part's current feature and the ratios it refuses, the ratio written by its name, the ratio's
// range that its editors hold to; the positioning set, the rerouting of an import's
// transformations onto the part, the part's feature management and the panels' power input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "qar/dialog.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/scaling.h"
#include "qar/features/shape.h"
#include "qar/paramframe.h"
#include "qar/path.h"
#include "qar/shapedesign.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Fixture around the box part. Its helpers are const and build everything from `box`, so a test
// can make several scalings that differ only in their ratio.
class ScalingHostTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
  }
  // Picks the vertex by its label on the pad and turns the leaf of the path into a feature. The
  // path is released by hand, and only after its leaf has been used; the returned handle carries
  // the result.
  QARISpecObject_var Vertex(const char* label) const {
    QARPathElement* cell = QARPickPathOfCell(box.pad, label);
    QARISpecObject_var made = QARIFeaturize_var(cell->GetLeafElement())->Featurize();
    cell->Release();
    return made;
  }
  // Scales about the vertex where the top, front and left faces meet. The vertex is featurized
  // anew on each call, and a refused ratio shows as a null handle.
  QARISpecObject_var Create(double ratio) const {
    return QARIPrtFactory_var(box.part)->CreateScaling(Vertex("Top/Front/Left"), ratio);
  }

  QARTestBoxPart box{};
};

TEST_F(ScalingHostTest, AScalingOfTheCurrentFeatureHoldsItsReferenceAndRatio) {
  const QARISpecObject_var made = Create(1.5);
  const QARIScaling_var scaling(made);
  ASSERT_TRUE(scaling);
  EXPECT_EQ(made->GetName().str(), "Scaling.1");
  // The pad was the current feature when the scaling was made, so it becomes the input shape; the
  // scaling then takes its place as current feature, which the next line checks.
  EXPECT_EQ(QARIShapeInOutAccess_var(made)->GetInputShape().get(), static_cast<QARISpecObject*>(box.pad));
  EXPECT_EQ(QARIPrtPart_var(box.part)->GetCurrentFeature().get(), made.get());
  EXPECT_DOUBLE_EQ(scaling->GetRatio(), 1.5);
  ASSERT_TRUE(scaling->GetReference());
  EXPECT_EQ(scaling->SetReference(QARISpecObject_var()), E_INVALIDARG);
  EXPECT_TRUE(scaling->GetReference()) << "a null reference changes nothing";
}

// A ratio of zero, below zero or not a number makes no scaling and is never written into one.
TEST_F(ScalingHostTest, ARatioThatIsNotAFiniteNumberAboveZeroIsRefusedEverywhere) {
  // The one valid scaling. Its ratio of 2.0 is read again after each refused write, so a write
  // that fails but still changes the value is caught.
  const QARIScaling_var kept(Create(2.0));
  ASSERT_TRUE(kept);
  const QARUnicodeString name("Scaling_Ratio");
  // Each value slips past some simple test: -0.0 is not below zero, a NaN makes every ordered
  // comparison false and so passes a check like ratio <= 0, and plus infinity is above zero.
  for (const double ratio : {0.0, -0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(ratio);
    EXPECT_FALSE(QARIsValidScalingRatio(ratio));
    EXPECT_FALSE(Create(ratio));
    EXPECT_EQ(kept->SetValue(name, ratio), E_INVALIDARG);
    EXPECT_DOUBLE_EQ(kept->GetRatio(), 2.0);
  }
  // Counts the scalings among the body's children. Six creations were refused above; had each left
  // its feature behind, the count would be 7 instead of the 1 that belongs to `kept`.
  int scalings = 0;
  for (const auto& child : box.body->GetChildren()) scalings += child->IsSubTypeOf(strScaling);
  EXPECT_EQ(scalings, 1);
}

TEST_F(ScalingHostTest, TheRatioIsWrittenUnderTheScalingsNameAndItsEditorHoldsToItsRange) {
  const QARISpecObject_var made = Create(1.0);
  const QARIScaling_var scaling(made);
  // An unknown name answers E_FAIL, while a bad value under the right name answers E_INVALIDARG as
  // in the test above, so callers can tell the two apart.
  EXPECT_EQ(scaling->SetValue(QARUnicodeString("Ratio"), 3.0), E_FAIL);
  EXPECT_EQ(scaling->SetValue(QARUnicodeString("Scaling_Ratio"), 3.0), S_OK);
  EXPECT_DOUBLE_EQ(scaling->GetRatio(), 3.0);
  // The same ratio reached as a parameter under the feature, which is the way an editor gets at
  // it, rather than through the scaling's interface.
  const QARIQvoParm_var ratio(QARSpecObject::From(made.get())->GetObject(strFactor));
  ASSERT_TRUE(ratio);
  // The range is open at its lower end: zero itself is outside, while 1e-6 is inside.
  EXPECT_EQ(ratio->IsInRange(0.0), 0);
  EXPECT_EQ(ratio->IsInRange(-4.0), 0);
  EXPECT_EQ(ratio->IsInRange(1e-6), 1);
  // A typed value passes through the same range, so the 0.0 is refused and the 3.0 written before
  // stays.
  EXPECT_EQ(QARQvoParamFrame::ValuateTyped(ratio.get(), 0.0, false), E_FAIL);
  EXPECT_DOUBLE_EQ(scaling->GetRatio(), 3.0);
}

TEST_F(ScalingHostTest, TheTransformationsOfAnImportGoOntoThePartOnceAndThePositioningSetIsTheFeaturesOwn) {
  const QARISpecObject_var pad(box.pad);
  const QARISpecObject_var part(box.part);
  EXPECT_FALSE(QARIMmiPositioningSet_var(box.pad)) << "only an imported feature has a positioning set";
  EXPECT_FALSE(QARPrtTransformationRerouteServices::CheckImportFeatureTransformations(pad));
  // Gives the pad three transformations as an import. Only from here on does the pad answer the
  // positioning set interface, so the handle has to be taken after this call.
  QARPrtTransformationRerouteServices::MakeImportedFeature(pad, 1, 3);
  const QARIMmiPositioningSet_var set(box.pad);
  ASSERT_TRUE(set);
  EXPECT_EQ(set->IsActive(), 1);
  set->SetActive(0);
  EXPECT_EQ(set->IsActive(), 0);
  EXPECT_TRUE(QARPrtTransformationRerouteServices::CheckImportFeatureTransformations(pad));
  // The null part comes first on purpose: a failed rerouting must leave the transformations on the
  // import, or the next call would have nothing to move.
  EXPECT_EQ(QARPrtTransformationRerouteServices::RerouteImportFeatureTransformations(QARISpecObject_var(), pad),
            E_FAIL);
  // The transformations are moved, not copied: the part goes from none to 3 and the import from 3
  // to 0.
  EXPECT_EQ(QARPrtTransformationRerouteServices::RerouteImportFeatureTransformations(part, pad), S_OK);
  EXPECT_EQ(QARPrtTransformationRerouteServices::GetPartTransformationCount(part), 3);
  EXPECT_EQ(QARPrtTransformationRerouteServices::GetImportTransformationCount(pad), 0);
  EXPECT_FALSE(QARPrtTransformationRerouteServices::CheckImportFeatureTransformations(pad));
  // A second rerouting fails and adds nothing, so the part's count stays at 3 and does not become
  // 6.
  EXPECT_EQ(QARPrtTransformationRerouteServices::RerouteImportFeatureTransformations(part, pad), E_FAIL)
      << "nothing is left to move";
  EXPECT_EQ(QARPrtTransformationRerouteServices::GetPartTransformationCount(part), 3);
}

TEST_F(ScalingHostTest, ThePartHoldsTheFirstDatumLastGiven) {
  const QARIPrtManagement_var management(box.part);
  ASSERT_TRUE(management);
  EXPECT_FALSE(management->GetFirstDatum());
  // Null is an invalid argument here, so this call cannot be used to clear the datum.
  EXPECT_EQ(management->SetFirstDatum(nullptr), E_INVALIDARG);
  EXPECT_EQ(management->SetFirstDatum(QARISpecObject_var(box.pad).get()), S_OK);
  EXPECT_EQ(QARSpecObject::From(management->GetFirstDatum().get()), box.pad);
}

TEST_F(ScalingHostTest, ThePowerInputGoesToThePanelThatTookItLastUntilItGoes) {
  // The panels have no parent and are held by plain pointers, so the test has to release each one
  // itself.
  auto* first = new QARFrmDialog(nullptr, "First");
  auto* second = new QARFrmDialog(nullptr, "Second");
  first->TakePowerInputFocus();
  second->TakePowerInputFocus();
  EXPECT_EQ(QARFrmDialog::GetPowerInputFocus(), second);
  first->ReleasePowerInputFocus();
  EXPECT_EQ(QARFrmDialog::GetPowerInputFocus(), second) << "a panel gives back only the focus it holds";
  // Releasing the panel that holds the focus clears it. The focus does not fall back to `first`,
  // although that panel took it earlier and still exists.
  second->Release();
  EXPECT_EQ(QARFrmDialog::GetPowerInputFocus(), nullptr);
  first->Release();
}

}  // namespace
