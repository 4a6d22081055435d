#include "ChamferScenario.h"

#include "chamfer/QARPrtCreateChamferPanel.h"
#include "qar/brep.h"
#include "qar/zvnselector.h"
#include "testkit/QARSceneBuilder.h"

std::vector<std::string> ChamferScenarioTest::Labels(const QARListValQARISpecObject_var& elements) {
  std::vector<std::string> labels;
  for (int i = 1; i <= elements.Size(); ++i) {
    QARListValQARBaseUnknown_var cells;
    if (QARIMfBRep_var brep{elements[i]}) brep->GetBRepElements(cells);
    for (int c = 1; c <= cells.Size(); ++c)
      if (QARIBRepAccess_var access{cells[c].get()}) labels.push_back(access->GetCell()->GetLabel());
  }
  return labels;
}

void ChamferScenarioTest::ExpectReplayMakesTheSameModel() {
  QARSceneBuilder::SetUpToDate(box.part);
  const std::string recorded = QARModelFingerprintWithoutDisplay(box.part);
  const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
  user.reset();
  QARResetSession();
  box = QARBuildBoxPart();
  EXPECT_EQ(script.Replay(box.part), "");
  QARSceneBuilder::SetUpToDate(box.part);
  EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), recorded);
}

namespace {
void ClickField(QARPrtModifyChamferCommand* definition, const char* name) {
  QARPrtCreateChamferPanel* panel = definition ? definition->GetPanel() : nullptr;
  auto* field = panel ? dynamic_cast<QARZVNUISelectorMulti*>(panel->FindDialog(name)) : nullptr;
  if (!field) throw ScriptFailure(std::string("no field ") + name);
  field->Click();
}
}  // namespace

void ChamferScenarioTest::ClickHoldCurveField(QARPrtModifyChamferCommand* definition) {
  ClickField(definition, "HoldCurveSelector");
}
void ChamferScenarioTest::ClickObjectField(QARPrtModifyChamferCommand* definition) {
  ClickField(definition, "ObjectFrame");
}
void ChamferScenarioTest::ClickCornerField(QARPrtModifyChamferCommand* definition) {
  QARPrtCreateChamferPanel* panel = definition ? definition->GetPanel() : nullptr;
  auto* corners = panel ? dynamic_cast<QARZVNUISelectorList*>(panel->FindDialog("ChamferCornerMultiSel")) : nullptr;
  if (!corners) throw ScriptFailure("no corner field");
  corners->GetEditor()->Click();
}
