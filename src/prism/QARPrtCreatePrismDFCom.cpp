// The drafted-filleted creation: the sketch-only graph, the group's creation with the journal
// forbidden, and the journal given back when the group is not validated.
#include "prism/QARPrtCreatePrismDFCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "prism/QARPrtModifyPrismDFCom.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/prism.h"
#include "qar/journal.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreatePrismDFCom, QARPrtCreatePrismCom, TypeOfClass_Implementation, "QARNull")

QARPrtCreatePrismDFCom::QARPrtCreatePrismDFCom() : QARPrtCreatePrismCom(1, QARCommandModeExclusive, nullptr, nullptr) {}

void QARPrtCreatePrismDFCom::BuildGraph() {
  StartGraph();
  BuildDraftedFilletedGraph();
}

void QARPrtCreatePrismDFCom::BuildDraftedFilletedGraph() {
  GetSketchAgent()->AddElementType("QARI3DSketchedGeometry");
  GetSketchAgent()->SetFilter(Filter(&QARPrtCreatePrismDFCom::IsNotAnOutputPlane));
  BuildGraph1();
}

bool QARPrtCreatePrismDFCom::ActCreate(void*) {
  QARError* error = QARXHContext::Catch([&] {
    QARISpecObject_var part(GetPart());
    if (!part) return;
    QARIPrtFactory_var factory(part->GetFeatContainer());
    QARISpecObject_var profile(GetSketchAgent()->GetElementValue());
    EmptySO();
    SetCreatedFeature(CreatePrism(part, profile));

    // The dress-ups are journaled with the group once its definition is validated.
    QARIExecLogEnv::LogForbidden();
    journalForbidden_ = true;
    if (factory) {
      // The draft starts at the last group's angle; the three fillets at its lateral radius.
      QARISpecObject_var draft = factory->CreateDraft();
      // It drafts side 1 from the neutral element alone: no propagation, no parting.
      if (QARIDraft_var definition{draft}) {
        definition->SetMode(0, 1);
        definition->SetNeutralPropagation(0);
        definition->SetPartingAsNeutral(0);
        definition->SetPartingElement(QARISpecObject_var());
        definition->SetAngle(QARIPrtDraft_var(draft)->GetDefaultAngle(), 1);
      }
      QARISpecObject_var fillets[3];  // lateral, top, bottom
      for (QARISpecObject_var& fillet : fillets) fillet = factory->CreateEdgeFillet(0);
      QARIPrtEdgeFillet_var defaults(fillets[0]);
      for (QARISpecObject_var& fillet : fillets)
        if (QARIEdgeFillet_var radius{fillet}; radius && defaults) radius->SetRadius(defaults->GetDefaultRadius());
      if (auto* definition = dynamic_cast<QARPrtModifyPrismDFCom*>(GetDefinitionCommand()))
        definition->SetDraftFilletFeatures(draft, fillets[0], fillets[1], fillets[2]);
    }
    if (QARPrtModifyPrismCom* definition = GetDefinitionCommand()) definition->SetPrism(GetCreatedFeature());
  });
  if (error) ShowError(error);
  return true;
}

QARStatusChangeRC QARPrtCreatePrismDFCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  // Only a validated group gives the journal back itself (when it journals the group); a group
  // cancelled or interrupted must not leave the journal forbidden for every later command.
  auto* end = dynamic_cast<QARStateCancelNotification*>(notification);
  if (journalForbidden_ && !(end && end->GetType() == QARCancelCompleted)) QARIExecLogEnv::LogAuthorized();
  journalForbidden_ = false;
  return QARPrtCreatePrismCom::Cancel(cmd, notification);
}
