// The stand-in definition command of a pattern kind not built yet.
#include "pattern/edit/PatternDefinitionStandIn.h"

#include "framework/panels/QARPrtDialog.h"
#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(PatternDefinitionStandIn, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")

namespace {
constexpr QARDlgStyle kPanelStyle = 0x4040100;
}

// The pattern is held from construction, so GiveMyFeature can answer before BuildGraph runs; the
// context code goes to the base separately.
PatternDefinitionStandIn::PatternDefinitionStandIn(QARCommandMode mode, int createFlag, int contextCode,
                                                   const QARISpecObject_var& pattern)
    : QARPrtModifyCmd("PatternDefinitionStandIn", createFlag, mode), pattern_(pattern) {
  SetCommandContext(contextCode);
  panel_ = new QARPrtDialog("PatternDefinitionStandIn", kPanelStyle, 0, 0);
  panel_->SetFatherCommand(this);
  panel_->SetFather(this);
}

// The panel is asked to destroy itself later instead of being deleted here, and the pointer is
// cleared so that nothing reaches it through this command.
PatternDefinitionStandIn::~PatternDefinitionStandIn() {
  if (panel_) panel_->RequestDelayedDestruction();
  panel_ = nullptr;
}

QARDlgDialog* PatternDefinitionStandIn::GiveMyPanel() { return panel_; }

void PatternDefinitionStandIn::BuildGraph() {
  // The base builds its graph first, then the "Edit" panel state is requested.
  QARPrtModifyCmd::BuildGraph();
  GetInitialPanelState("Edit");
}
