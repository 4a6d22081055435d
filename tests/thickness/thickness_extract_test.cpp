// OK of a thickness of one face whose update fails: the user may extract the geometry instead. The
// thickness is then kept deactivated and a set beside it holds the face's surface and its offset.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ThicknessScenario.h"
#include "qar/catalogs.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/features/update.h"
#include "qar/shapedesign.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"

namespace {

// The checks hang on where things stand in the tree: the extracted set is looked for beside the
// thickness that the started command made, so StartFailingThickness comes first in each test.
class ThicknessExtractTest : public ThicknessScenarioTest {
 protected:
  // The failure is attached to the feature itself, so the command must have started before it can
  // be set. Any count above 1 adds just Front: 2 and 3 both give two faces.
  void StartFailingThickness(int faces = 1) {
    ASSERT_NE(StartThickness(), nullptr);
    user->PickCell("face", "Top");
    if (faces > 1) user->PickCell("face", "Front");
    QARMfUpdateControl::FailNextUpdates(ThicknessFeature(), "The face cannot be thickened.", -1);
  }
  // Empty when no such window was shown, which the tests read as the user not having been asked.
  static std::optional<QARRecord> ExtractQuestion() { return QARShownWindowNamed("Extract Geometry"); }
  // Looks at the immediate next sibling only: a set further down, or another type of feature right
  // after the thickness, gives null.
  QARSpecObject* SetAfterThickness() const {
    QARSpecObject* next = QARNextSibling(ThicknessFeature());
    return next && next->IsSubTypeOf("GeometricalSet") ? next : nullptr;
  }
};

TEST_F(ThicknessExtractTest, YesKeepsTheThicknessDeactivatedAndExtractsTheFaceAndItsOffset) {
  StartFailingThickness();
  const QARIThick_var thick = Thick();
  // The 4.0 and the mode 2 are set on the feature directly and must come back below as the
  // offset's value and as the smoothing of both extracted features.
  thick->SetDefaultThickness(4.0);
  thick->SetSmoothingMode(2);
  // The answer is given ahead because the question comes up while OK is running.
  QARScriptedUser::Answer(true);
  user->OK();

  const std::optional<QARRecord> question = ExtractQuestion();
  ASSERT_TRUE(question) << "the user is asked";
  // The reason passed to FailNextUpdates comes first, then the catalog's question on a new line.
  EXPECT_EQ(question->text,
            "The face cannot be thickened.\n" + QARMsgCatalog::BuildMessage("QARPrtModifyThickCom", "Extract").str());
  EXPECT_EQ(QARPrtModifyCmd::GetCurrent(), nullptr) << "OK ends the command";
  EXPECT_EQ(QARIMechanicalProperties_var(ThicknessFeature())->IsInactive(), 1);

  QARSpecObject* set = SetAfterThickness();
  ASSERT_NE(set, nullptr) << "a set right after the thickness";
  EXPECT_EQ(set->GetName().str(), QARMsgCatalog::BuildMessage("VelmorNLS", "ExtractGeometry").str() + " (" +
                                      QARIAlias_var(ThicknessFeature())->GetAlias().str() + ")");
  const auto& made = set->GetChildren();
  ASSERT_EQ(made.size(), 2U) << "the face's surface and its offset";
  EXPECT_TRUE(made[0]->IsSubTypeOf(QARSurfaceType));
  EXPECT_EQ(made[0]->GetInteger("Mode"), 2);
  // The surface's input is a feature standing for the face; its label shows that the picked face
  // was the one extracted.
  QARSpecObject* face = QARSpecObject::From(made[0]->GetObject("Input"));
  ASSERT_NE(face, nullptr) << "made of the featurized face";
  QARListValQARISpecObject_var faces;
  faces.Append(QARISpecObject_var(face));
  EXPECT_EQ(Labels(faces), std::vector<std::string>{"Top"});
  const QARIZVNOffset_var offset(made[1].get());
  ASSERT_TRUE(offset);
  EXPECT_DOUBLE_EQ(offset->GetOffset()->GetRealValue(), 4.0);
  EXPECT_EQ(offset->GetSmoothingType(), 2);
  EXPECT_EQ(made[1]->GetInteger("Orientation"), 1);
  EXPECT_TRUE(made[0]->IsSelfUpToDate());
  EXPECT_TRUE(made[1]->IsSelfUpToDate());
}

TEST_F(ThicknessExtractTest, NoLeavesTheCommandOpenAndNothingExtracted) {
  StartFailingThickness();
  QARScriptedUser::Answer(false);
  user->OK();
  // Without this check, an OK that merely failed and asked nothing would pass the remaining ones
  // too.
  ASSERT_TRUE(ExtractQuestion());
  EXPECT_NE(QARPrtModifyCmd::GetCurrent(), nullptr);
  EXPECT_EQ(QARIMechanicalProperties_var(ThicknessFeature())->IsInactive(), 0);
  EXPECT_EQ(SetAfterThickness(), nullptr);
}

TEST_F(ThicknessExtractTest, TwoFacesAreNotOfferedTheExtraction) {
  StartFailingThickness(2);
  // No answer is prepared here, since with two faces no question is expected.
  user->OK();
  EXPECT_FALSE(ExtractQuestion());
  EXPECT_EQ(SetAfterThickness(), nullptr);
}

}  // namespace
