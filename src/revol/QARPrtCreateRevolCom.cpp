// The shaft and groove creation command: its graph, the revolution's profile tests, the creation
// action and the creation's journal entry.
#include "revol/QARPrtCreateRevolCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/revol.h"
#include "revol/QARIPrtRevolAuto.h"
#include "revol/QARPrtModifyRevolCom.h"

// Turns the current selection into a new revolution and passes it to an embedded definition
// command. BuildCommonGraph lets five conditions lead from the selection state to the modification
// state, and each of these transitions runs ActCreate. ActCreate asks the subclass's CreateRevol
// for the feature; the shaft and groove classes answer through CreateJournaledRevol, with a
// RevolKind holding what differs between them. The subclass must have adopted its definition
// command before that, because ActCreate hands the new feature to it.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateRevolCom, QARPrtCreateCom, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr const char* kForcingAgent = "_FooForceCondTest";

// The input error of a revolution test's code: the revolution's own codes only for a sketch.
[[noreturn]] void ThrowProfileError(int code, bool sketch) {
  // The two axis codes are tested only for a sketch: with sketch false, PrtRevolNoAxis matches no
  // branch and ends in the general error 0x20001 at the bottom.
  if (sketch && code == PrtRevolCrossesAxis)
    (new QARPrtRevolInputError(0x20003, "PrtRevolInp3", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
  if (sketch && code == PrtRevolNoAxis)
    (new QARPrtRevolInputError(0x20002, "PrtRevolInp2", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
  if (code == PrtRevolFirstFeature)
    (new QARPrtSketchInputError(0x20007, "PrtSketchInp7", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
  if (code == PrtRevolEmptyProfile)
    (new QARPrtSketchInputError(0x20006, "PrtSketchInp6", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
  (new QARPrtSketchInputError(0x20001, "PrtSketchInp1", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
}

}  // namespace

QARPrtCreateRevolCom::QARPrtCreateRevolCom(QARString* context, QARCommandMode mode)
    : SketchBasedCreationCommand("RevolCommand", kForcingAgent, context, "RevolInStackedContext", mode, nullptr,
                                 nullptr) {
  AddSelectionClients();
}

QARPrtCreateRevolCom::QARPrtCreateRevolCom() : SketchBasedCreationCommand(kForcingAgent, QARCommandModeExclusive) {
  AddSelectionClients();
}

void QARPrtCreateRevolCom::AddSelectionClients() {
  QARDialogAgent* selectionClients[] = {GetForcingAgent(), GetSketchAgent(),           GetPlanarAgent(),
                                        GetSkinAgent(),    GetSurfaceReferenceAgent(), GetSurfaceAgent()};
  for (QARDialogAgent* agent : selectionClients) AddCSOClient(agent);
}

// The lambdas capture nothing, so they convert to the plain function pointer RevolKind holds;
// resultInterface stays a function and is called only when a journal entry is completed.
const QARPrtCreateRevolCom::RevolKind QARPrtCreateRevolCom::kShaftKind{
    "AddNewShaft", "AddNewShaftFromRef",
    [](QARIPrtFactory* factory, const QARISpecObject_var& profile) { return factory->CreateShaft(profile); },
    &OrvekShaft::ClassId};
const QARPrtCreateRevolCom::RevolKind QARPrtCreateRevolCom::kGrooveKind{
    "AddNewGroove", "AddNewGrooveFromRef",
    [](QARIPrtFactory* factory, const QARISpecObject_var& profile) { return factory->CreateGroove(profile); },
    &OrvekGroove::ClassId};

void QARPrtCreateRevolCom::AdoptRevolDefinition(int revolType) {
  // Create flag 1 marks the definition command as embedded, and the null feature leaves it without
  // a revolution until ActCreate calls SetRevol.
  AdoptDefinition(new QARPrtModifyRevolCom(1, revolType, QARISpecObject_var()));
}

QARPrtModifyRevolCom* QARPrtCreateRevolCom::GetDefinitionCommand() const {
  // The cast is unchecked: it holds because AdoptRevolDefinition adopts a QARPrtModifyRevolCom. A
  // null definition stays null, and callers test for it.
  return static_cast<QARPrtModifyRevolCom*>(GetDefinition());
}

const char* QARPrtCreateRevolCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtCreateRevolCom" : "";
}

void QARPrtCreateRevolCom::BuildGraph() {
  StartGraph();
  BuildCommonGraph();
}

void QARPrtCreateRevolCom::BuildCommonGraph() {
  QARDialogState* selection = GetInitialState("CSOState");
  for (QARDialogAgent* agent :
       {static_cast<QARDialogAgent*>(GetSketchAgent()), static_cast<QARDialogAgent*>(GetPlanarAgent()),
        GetForcingAgent(), static_cast<QARDialogAgent*>(GetSurfaceReferenceAgent()),
        static_cast<QARDialogAgent*>(GetSkinAgent()), static_cast<QARDialogAgent*>(GetSurfaceAgent())})
    selection->AddDialogAgent(agent);
  QARDialogState* modif = AddModifState();

  // One action serves the five transitions, so the creation is the same whichever condition fires;
  // ActCreate finds the profile by itself through SelectedProfile.
  QARDialogAction* create = Action(&QARPrtCreateRevolCom::ActCreate);
  AddTransition(selection, modif, Condition(&QARPrtCreateRevolCom::CondSketch), create);
  AddTransition(selection, modif, Condition(&QARPrtCreateRevolCom::CondPlanar), create);
  AddTransition(selection, modif, IsOutputSetCondition(GetSurfaceReferenceAgent()), create);
  AddTransition(selection, modif, Condition(&QARPrtCreateRevolCom::CondNonPlanarProfile), create);
  AddTransition(selection, modif, Condition(&QARPrtCreateRevolCom::CondNoProf), create);
  AddModifTransitions(modif);
}

void QARPrtCreateRevolCom::CheckSketchProfile(QARFeatureImportAgent* agent) {
  QARISpecObject_var element(agent->GetElementValue());
  // An element without the QARIPrtRevolSketch interface passes untested. A refusal becomes an
  // exception, so a normal return means accepted or not testable.
  if (QARIPrtRevolSketch_var test(element); test) {
    int code = PrtRevolValid;
    if (!test->CheckRevolution(FirstFeatureValue(element), code)) ThrowProfileError(code, true);
  }
}

void QARPrtCreateRevolCom::CheckPlanarProfile(QARFeatureImportAgent* agent) {
  QARISpecObject_var element(agent->GetElementValue());
  if (QARIPrtRevolMonoDimPlanarResult_var test(element); test) {
    int code = PrtRevolValid;
    if (!test->CheckRevolution(FirstFeatureValue(element), code)) ThrowProfileError(code, false);
  }
}

bool QARPrtCreateRevolCom::ActCreate(void*) {
  // A QARError thrown by any step comes back from Catch as a value and is shown; the action
  // answers true even then.
  QARError* error = QARXHContext::Catch([&] {
    QARISpecObject_var part(GetPart());
    if (!part) return;
    bool surfaceReference = false;
    QARISpecObject_var profile = SelectedProfile(surfaceReference);
    EmptySO();
    SetCreatedFeature(CreateRevol(part, profile));
    QARISpecObject_var created = GetCreatedFeature();

    QARIRevol_var revol(created);
    if (revol) {
      // A default angle other than the modeler's is given again, so that the macro records it.
      const struct {
        const char* name;
        int limit;
      } defaults[] = {{strEndAngle, 1}, {strStartAngle, 2}};
      // A value of 0.0 is skipped: with a registered end angle of 270 and a start angle of 0, only
      // limit 1 is set and recorded.
      for (const auto& angle : defaults)
        if (const double value = revol->GetRegisteredValue(angle.name); value != 0.0) {
          revol->SetAngle(angle.limit, value);
          QARQvoParamFrame::SaveInMacro(revol->GetAngleParameter(angle.limit));
        }
    }
    if (QARIPrtRevol_var modeler(created); revol && modeler) {
      modeler->InitRevol();
      QARQvoParamFrame::SaveInMacro(revol->GetThinThickness(1));
      QARQvoParamFrame::SaveInMacro(revol->GetThinThickness(2));
    }
    QARPrtModifyRevolCom* definition = GetDefinitionCommand();
    if (!definition) return;
    // The feature must arrive before the definition command builds its graph: with a null feature
    // that graph is a single state that cancels at once.
    definition->SetRevol(created);
    if (surfaceReference && revol) TakeSurfaceReferenceProfile<QARIPrtRevolAuto>(*revol, profile, created);
  });
  if (error) ShowError(error);
  return true;
}

QARISpecObject_var QARPrtCreateRevolCom::CreateJournaledRevol(QARISpecObject_var& part, QARISpecObject_var& profile,
                                                              const RevolKind& kind) {
  QARICallTrac2_var entry = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  // The entry is filled before the creation but inserted after it, since it needs the result. When
  // no factory is found the function returns between the two steps, and the filled entry is not
  // inserted.
  if (entry) FillCreationEntry(entry, part, profile, kind.method, kind.fromReference, 2);
  QARIPrtFactory_var factory(part ? part->GetFeatContainer() : QARBaseUnknown_var());
  if (!factory) return nullptr;
  QARISpecObject_var revol = kind.create(factory, profile);
  if (entry) InsertCreationEntry(entry, revol, kind.resultInterface(), 2);
  return revol;
}

void QARPrtCreateRevolCom::SetStyle(unsigned int profileMask, unsigned int item2Mask, unsigned int firstLimitMask,
                                    unsigned int secondLimitMask) {
  if (QARPrtModifyRevolCom* definition = GetDefinitionCommand())
    definition->SetStyle(profileMask, item2Mask, firstLimitMask, secondLimitMask);
}
