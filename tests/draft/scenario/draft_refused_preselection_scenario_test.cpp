// Faces in the selection when a variable draft starts, one of which a variable angle cannot draft:
// the draft takes none of them and says why, the journal names none, the selection is emptied, and
// the command goes on taking faces it can draft, with either panel generation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../DraftScenario.h"
#include "draft/commands/QARPrtDraftModifyCom.h"
#include "draft/launchers/QARPrtDraftCreateCom.h"
#include "qar/selection.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"

namespace {

using Strings = std::vector<std::string>;

class DraftRefusedPreselectionScenario : public DraftScenarioTest, public testing::WithParamInterface<bool> {
 protected:
  bool Widget() const { return GetParam(); }
  // A cylinder beside the box, whose lateral face is not planar.
  QARSpecObject* AddCylinder() const {
    return QARSceneBuilder::AddCylinder("Cylinder", box.body, {150, 25, 0}, 10.0, 30.0);
  }
  static size_t FacesJournaledSince(size_t size) {
    const Strings lines = Journal();
    return static_cast<size_t>(
        std::count_if(lines.begin() + static_cast<long>(std::min(size, lines.size())), lines.end(),
                      [](const std::string& line) { return line.find(".AddFaceToDraft ") != std::string::npos; }));
  }
};

TEST_P(DraftRefusedPreselectionScenario, APreselectedFaceAVariableAngleCannotDraftIsRefusedWithItsMessage) {
  QARSpecObject* cylinder = AddCylinder();
  QARPreselectInView(box.pad, "Front");
  QARPreselectInView(cylinder, "Lateral");
  QARSetVidDisplayRequired(Widget());
  const size_t journaled = Journal().size();
  auto* creation = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftVariableCreateCom"));
  ASSERT_TRUE(creation);
  QARPrtDraftModifyCom* definition = creation->GetDefinitionCommand();
  ASSERT_TRUE(definition);
  ASSERT_EQ(Running(), definition);
  EXPECT_EQ(QARShownMessages(), Strings{QARErrorText("PrtDraftInp7")});
  QARIPrtDraft_var draft = Draft();
  ASSERT_TRUE(draft);
  EXPECT_TRUE(Labels(QARIDraft_var(draft)->GetFaces()).empty());
  EXPECT_EQ(FacesJournaledSince(journaled), 0u);
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 0);

  PickFrontAboutBottom(definition, Widget());
  EXPECT_EQ(Labels(QARIDraft_var(draft)->GetFaces()), Strings{"Front"});
  user->OK();
  ASSERT_FALSE(Running());
  QARReplayJournalOnAFreshScene(box.part,
                                [this] {
                                  Restart(Widget());
                                  AddCylinder();
                                  return box.part;
                                },
                                {.fingerprint = QARModelFingerprintOfWhatWasMade});
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, DraftRefusedPreselectionScenario, testing::Values(false, true),
                         GenerationNameOfWidgetFlag);

}  // namespace
