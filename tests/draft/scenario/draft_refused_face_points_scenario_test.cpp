// A face the variable draft cannot take, picked while the draft holds a point on an edge of no face
// to draft: the face is taken back with its message, and the draft, its handles and the macro of
// the session agree on the points that are left, with either panel generation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../DraftScenario.h"
#include "draft/commands/QARPrtDraftModifyCom.h"
#include "draft/launchers/QARPrtDraftCreateCom.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARShownPanels.h"

namespace {

using Strings = std::vector<std::string>;

class DraftRefusedFacePointsScenario : public DraftScenarioTest, public testing::WithParamInterface<bool> {
 protected:
  bool Widget() const { return GetParam(); }
  // The variable creation with the front face drafted about the bottom face.
  QARPrtDraftModifyCom* StartFrontAboutBottom() {
    QARSetVidDisplayRequired(Widget());
    auto* creation = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftVariableCreateCom"));
    QARPrtDraftModifyCom* definition = creation ? creation->GetDefinitionCommand() : nullptr;
    if (definition) PickFrontAboutBottom(definition, Widget());
    return definition;
  }
};

TEST_P(DraftRefusedFacePointsScenario, ARefusedFaceLeavesTheDraftItsHandlesAndTheReplayAlike) {
  QARPrtDraftModifyCom* definition = StartFrontAboutBottom();
  ASSERT_TRUE(definition);
  QARIPrtDraft_var draft = Draft();
  const int ends = draft->GetVariablePoints().Size();
  // The top left edge bounds neither the front face nor the bottom one.
  ClickField(definition, "PointFrame", "PointsSelectorSyp", Widget());
  user->PickCell("edge", "Top/Left");
  ASSERT_EQ(draft->GetVariablePoints().Size(), ends + 1);

  ClickField(definition, "ElementContMulti", "FaceToDraftSelectorSyp", Widget());
  user->PickCell("face", "Top");
  EXPECT_EQ(QARShownMessages(), Strings{QARErrorText("PrtDraftInp15")});
  EXPECT_EQ(Labels(QARIDraft_var(draft)->GetFaces()), Strings{"Front"});
  EXPECT_EQ(definition->GetPointHandles().size(), static_cast<size_t>(draft->GetVariablePoints().Size()));

  // The angle typed next goes to a point the draft holds.
  user->Type(Widget() ? "DraftAngleCtrl" : "Angle", "7");
  user->OK();
  ASSERT_FALSE(Running());
  ExpectJournalReplays();
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, DraftRefusedFacePointsScenario, testing::Values(false, true),
                         GenerationNameOfWidgetFlag);

}  // namespace
