// The faces a thickness's propagation reaches from its faces take their own colour while the
// command runs, and only while the propagation is on: on a box whose top is split by a smooth
// seam, a face of one half reaches the other half, never a face across a sharp edge.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ThicknessScenario.h"
#include "qar/features/algoconfig.h"
#include "qar/features/draft.h"
#include "qar/features/part.h"
#include "testkit/QARSceneBuilder.h"

namespace {

class ThicknessPropagationTest : public ThicknessScenarioTest {
 protected:
  void SetUp() override {
    ThicknessScenarioTest::SetUp();
    SeamTheBoxTop();
    // The list layout: a field of faces thickened by the default thickness and a table.
    QARPrtRecordServices::SetRecordMode(true);
    QARPrtRecordServices::GrantLevel("PartThickness_TQZVersion", 2);
  }
  void TearDown() override {
    QARPrtRecordServices::SetRecordMode(false);
    ThicknessScenarioTest::TearDown();
  }
};

TEST_F(ThicknessPropagationTest, TheFacesReachedFromAFaceTakeTheirColourWhileThePropagationIsOn) {
  struct Case {
    const char* name;
    int propagation;
    bool other;  // picked as a face with its own thickness
    Colour picked, reached;
  };
  const Case cases[] = {
      {"to thicken, propagated", 1, false, {200, 100, 100}, {200, 140, 140}},
      {"own thickness, propagated", 1, true, {0, 205, 205}, {0, 255, 255}},
      {"to thicken, not propagated", 0, false, {200, 100, 100}, kNoColour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(StartThickness(), nullptr);
    Thick()->SetPropagationMode(c.propagation);
    user->Click(c.other ? "ObjectMultiThickFrame" : "ObjectFrame");
    ExpectAPickOnTheSeamedTopColours(c.picked, c.reached);
  }
}

// In the newer thickness the user switches the propagation with "TanProp": switched off, the faces
// it had reached lose their colour.
TEST_F(ThicknessPropagationTest, ThePropagationSwitchedOffUncoloursWhatItHadReached) {
  QARPrtRecordServices::SetRecordMode(false);
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
  const QARISpecObject_var made = QARIPrtFactory_var(box.part)->CreateThickness(QARListValQARISpecObject_var(), 2.0);
  QARSpecObject* feature = QARSpecObject::From(made.get());
  feature->SetAttribute(QARMfAlgoConfigServices::CreationLevelAttribute(ModifThicknessID), 110);
  feature->Update();
  ASSERT_NE(user->Edit(feature->GetName().str()), nullptr);
  user->Check("TanProp", true);
  user->PickCell("face", "TopLeft");
  EXPECT_EQ(ColourOf("TopLeft"), (Colour{200, 100, 100}));
  EXPECT_EQ(ColourOf("TopRight"), (Colour{200, 140, 140}));
  user->Check("TanProp", false);
  EXPECT_EQ(ColourOf("TopRight"), kNoColour);
  EXPECT_EQ(ColourOf("TopLeft"), (Colour{200, 100, 100}));
  user->Cancel();
}

}  // namespace
