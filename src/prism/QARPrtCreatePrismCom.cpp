// The pad and pocket creation command: its two graphs, the prism's profile tests, the creation
// action and the creation's journal entry.
#include "prism/QARPrtCreatePrismCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "prism/QARIPrtPrismAuto.h"
#include "prism/QARPrtModifyPrismCom.h"
#include "qar/automation.h"
#include "qar/errors.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/graphicproperties.h"
#include "qar/selection.h"

// Turns a selected profile into a pad or pocket and leaves its editing to an embedded definition
// command. On leaving the selection state, ActCreate calls the subclass's CreatePrism, which
// relies on CreateJournaledPrism to open the journal entry, create and initialize the feature, and
// close the entry. The new prism then goes to the definition command, which the subclass's
// constructor must have adopted; where none is set, the calls meant for it are skipped.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreatePrismCom, QARPrtCreateCom, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr const char* kForcingAgent = "FooForceCondTest";

// The sketch input error of a profile test's code.
[[noreturn]] void ThrowProfileError(int code) {
  struct Key {
    int code;
    int id;
    const char* key;
  };
  static constexpr Key keys[] = {{PrtProfileOpen, 0x20010, "PrtSketchInp10"},
                                 {PrtProfileIntersecting, 0x20004, "PrtSketchInp4"},
                                 {PrtProfileEmpty, 0x20006, "PrtSketchInp6"}};
  // A code outside the table gets the general error below. For example, PrtProfileEmpty raises
  // 0x20006 with "PrtSketchInp6", while a test that fails and leaves PrtProfileValid in place
  // raises 0x20001.
  for (const Key& k : keys)
    if (k.code == code) (new QARPrtSketchInputError(k.id, k.key, "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
  (new QARPrtSketchInputError(0x20001, "PrtSketchInp1", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
}

}  // namespace

QARPrtCreatePrismCom::QARPrtCreatePrismCom(int draftedFilleted, QARString* name, QARCommandMode mode,
                                           QARPathElement* activeObjectPath, QARPathElement* workingPath)
    : SketchBasedCreationCommand("PrismCommand", kForcingAgent, name, "PrismInStackedContext", mode, activeObjectPath,
                                 workingPath),
      draftedFilleted_(draftedFilleted) {
  CommonCodeForConstructor();
}

QARPrtCreatePrismCom::QARPrtCreatePrismCom(int draftedFilleted, QARCommandMode mode, QARPathElement* activeObjectPath,
                                           QARPathElement* workingPath)
    : SketchBasedCreationCommand("PrismCommand", kForcingAgent, nullptr, "", mode, activeObjectPath, workingPath),
      draftedFilleted_(draftedFilleted) {
  CommonCodeForConstructor();
}

void QARPrtCreatePrismCom::CommonCodeForConstructor() {
  QARDialogAgent* selectionClients[] = {GetForcingAgent(),          GetSketchAgent(),  GetSkinAgent(),
                                        GetSurfaceReferenceAgent(), GetSurfaceAgent(), GetPlanarAgent()};
  for (QARDialogAgent* agent : selectionClients) AddCSOClient(agent);
}

QARPrtModifyPrismCom* QARPrtCreatePrismCom::GetDefinitionCommand() const {
  // The unchecked cast relies on the definition having come through AdoptDefinitionCommand, which
  // accepts no other type. The result is null until a definition is adopted, so callers test it.
  return static_cast<QARPrtModifyPrismCom*>(GetDefinition());
}

const char* QARPrtCreatePrismCom::GetResourceFilename(int) const { return ""; }

void QARPrtCreatePrismCom::BuildGraph() {
  StartGraph();
  BuildGraph1();
}

void QARPrtCreatePrismCom::BuildGraph1() {
  QARDialogState* selection = GetInitialState("CSOState");
  selection->AddDialogAgent(GetSketchAgent());
  if (!draftedFilleted_) selection->AddDialogAgent(GetPlanarAgent());
  QARDialogState* modif = AddModifState();

  // ActCreate is virtual, so this member pointer runs the override of a drafted-filleted command
  // without a graph of its own.
  QARDialogAction* create = Action(&QARPrtCreatePrismCom::ActCreate);
  AddTransition(selection, modif, Condition(&QARPrtCreatePrismCom::CondSketch), create);
  // Added for drafted-filleted prisms too; what keeps planar elements out there is the agent left
  // out of the state above.
  AddTransition(selection, modif, Condition(&QARPrtCreatePrismCom::CondPlanar), create);
  AddModifTransitions(modif);
}

void QARPrtCreatePrismCom::BuildGraph2() {
  QARDialogState* selection = GetInitialState("CSOState");
  selection->AddDialogAgent(GetSketchAgent());
  if (!draftedFilleted_) selection->AddDialogAgent(GetPlanarAgent());
  for (QARDialogAgent* agent :
       {GetForcingAgent(), static_cast<QARDialogAgent*>(GetSurfaceReferenceAgent()),
        static_cast<QARDialogAgent*>(GetSkinAgent()), static_cast<QARDialogAgent*>(GetSurfaceAgent())})
    selection->AddDialogAgent(agent);
  QARDialogState* modif = AddModifState();

  QARDialogAction* create = Action(&QARPrtCreatePrismCom::ActCreate);
  QARDialogCondition* nonPlanar = Condition(&QARPrtCreatePrismCom::CondNonPlanarProfile);
  AddTransition(selection, modif, Condition(&QARPrtCreatePrismCom::CondSketch), create);
  AddTransition(selection, modif, Condition(&QARPrtCreatePrismCom::CondPlanar), create);
  // The output test is needed because CondSelRsurOnBodyEnCo answers true when nothing was picked;
  // alone, it would let the transition through without a face.
  AddTransition(selection, modif,
                AndCondition(IsOutputSetCondition(GetSurfaceReferenceAgent()),
                             Condition(&QARPrtCreatePrismCom::CondSelRsurOnBodyEnCo)),
                create);
  AddTransition(selection, modif, AndCondition(IsOutputSetCondition(GetSkinAgent()), nonPlanar), create);
  AddTransition(selection, modif, AndCondition(IsOutputSetCondition(GetSurfaceAgent()), nonPlanar), create);
  AddTransition(selection, modif, Condition(&QARPrtCreatePrismCom::CondNoProf), create);
  AddModifTransitions(modif);
}

void QARPrtCreatePrismCom::CheckProfileValidity(QARFeatureImportAgent* agent, bool planar) {
  QARISpecObject_var element(agent->GetElementValue());
  const int firstFeature = FirstFeatureValue(element);
  int code = PrtProfileValid;
  // The flag chooses the interface to test with. An element that lacks it passes untested, and
  // only a failed result raises an error: a code returned with success is ignored.
  if (planar) {
    if (QARIPrtPrismMonoDimPlanarResult_var test(element); test && FAILED(test->Check(firstFeature, code)))
      ThrowProfileError(code);
  } else if (QARIPrtPrismSketch_var test(element); test && FAILED(test->CheckValidity(firstFeature, code))) {
    ThrowProfileError(code);
  }
}

bool QARPrtCreatePrismCom::CondSelRsurOnBodyEnCo(void*) {
  QARFeatureImportAgent* surfaceReferenceAgent = GetSurfaceReferenceAgent();
  if (!surfaceReferenceAgent || !surfaceReferenceAgent->IsOutputSet()) return true;
  bool answer = true;
  QARPathElement* path = surfaceReferenceAgent->GetValue();
  QARIPrtPart_var part = GetPart();
  if (part && path) {
    QARIMechanicalTool_var currentTool(part->GetCurrentTool());
    QARBaseUnknown* current = currentTool.get();
    QARBaseUnknown* picked = path->FindElement(QARIMechanicalTool::ClassName());
    // Implementations are compared because two interface pointers on one object may differ. If
    // there is neither a current tool nor one in the path, null equals null and the face is
    // accepted; if just one is missing, it is refused.
    if ((current ? current->GetImpl() : nullptr) != (picked ? picked->GetImpl() : nullptr)) {
      // A face of another body would make the prism depend on that body.
      ShowError(new QARPrtFilletInputError(0x20007, "PrtFilletInp7", "QARPrtErrorMsg"));
      answer = false;
    }
  }
  // Clearing the agent keeps the refused face from remaining its output, so another can be picked.
  if (!answer) ClearAgent(surfaceReferenceAgent);
  return answer;
}

bool QARPrtCreatePrismCom::ActCreate(void*) {
  QARError* error = QARXHContext::Catch([&] {
    QARISpecObject_var part(GetPart());
    if (!part) return;
    bool surfaceReference = false;
    QARISpecObject_var profile = SelectedProfile(surfaceReference);
    // A sketch takes precedence: with both agents set, planar is false and the element's
    // visibility is left alone.
    const bool planar = !GetSketchAgent()->IsOutputSet() && GetPlanarAgent()->IsOutputSet();
    QARPrtModifyPrismCom* definition = GetDefinitionCommand();
    // The show value the definition command gives the element back when it is cancelled.
    QARShowAttr show = QARShow;
    // Read before the element is hidden further down, otherwise the definition command would
    // restore the hidden state. An element already in QARNoShow passes 1, a visible one 0; if the
    // attribute can't be read, nothing is passed.
    if (QARIGraphicProperties_var properties(profile);
        planar && definition && properties && SUCCEEDED(properties->GetShowAttr(show)))
      definition->SetVisibilityOfPlanarEltParameter(show == QARNoShow ? 1 : 0);

    EmptySO();
    // An error thrown here skips the remaining steps, so the planar element is not hidden and no
    // prism is handed over. The pad command answers null instead of throwing, so the created
    // feature can be null below.
    SetCreatedFeature(CreatePrism(part, profile));
    // The face stays hidden under the prism built on it, as when an edition of the prism starts.
    if (QARIGraphicProperties_var properties(profile); planar && QARIPrtMonoDimPlanarResult_var(profile) && properties)
      properties->SetShowAttr(QARNoShow);
    if (!definition) return;
    QARISpecObject_var created = GetCreatedFeature();
    definition->SetPrism(created);
    if (QARIPrism_var prism(created); surfaceReference && prism)
      TakeSurfaceReferenceProfile<QARIPrtPrismAuto>(*prism, profile, created);
  });
  if (error) ShowError(error);
  return true;
}

QARHandle<QARICallTrac2> QARPrtCreatePrismCom::OpenCreationEntry(QARISpecObject_var& part, QARISpecObject_var& profile,
                                                                 const char* method, const char* fromReference) {
  QARICallTrac2_var entry = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  if (!entry) return nullptr;
  if (!FillCreationEntry(entry, part, profile, method, fromReference, 3)) {
    QARIExecLogEnv::InsertLogItem(entry);  // handed back unfilled
    return nullptr;
  }
  return entry;
}

void QARPrtCreatePrismCom::CloseCreationEntry(QARICallTrac2* entry, const QARISpecObject_var& prism,
                                              const IID& resultInterface) {
  QARIPrism_var access(prism);
  // The length is read from the finished prism, so the limits must be initialized before this
  // call. A prism without QARIPrism is written with 0.0.
  entry->SetRealArgument(2, access ? access->GetLength(1) : 0.0);
  InsertCreationEntry(entry, prism, resultInterface, 3);
}

QARISpecObject_var QARPrtCreatePrismCom::CreateJournaledPrism(QARISpecObject_var& part, QARISpecObject_var& profile,
                                                              int pocket) {
  // For pocket 1, a plain prism gets "AddNewPocket" and "AddNewPocketFromRef"; a drafted-filleted
  // one gets "AddNewPocket" and null.
  const char* method = pocket ? "AddNewPocket" : "AddNewPad";
  // A drafted-filleted prism is journaled only from a sketch, the one profile it takes.
  const char* fromReference = draftedFilleted_ ? nullptr : pocket ? "AddNewPocketFromRef" : "AddNewPadFromRef";
  // Opened before the creation but inserted only by CloseCreationEntry, once the length and the
  // resulting prism are known.
  QARICallTrac2_var entry = OpenCreationEntry(part, profile, method, fromReference);
  // The part is dereferenced untested: callers must pass a non-null one, as ActCreate does by
  // returning early without a part.
  QARIPrtFactory_var factory(part->GetFeatContainer());
  QARISpecObject_var prism;
  if (factory) prism = pocket ? factory->CreatePocket(profile) : factory->CreatePad(profile);
  // Covers both a missing factory and a factory that answered null. The throw comes before the
  // entry is closed, so no creation is journaled for a prism that does not exist.
  if (!prism) QARThrowErrorNullVar(pocket ? QARIPocket::ClassName() : QARIPad::ClassName());

  QARIPrtPrism_var modeler(prism);
  if (draftedFilleted_) {
    // The drafted-filleted definition command waits for its second limit's surface.
    if (QARIPrism_var access(prism); access) access->SetLimitType(2, PrtLimitUpToSurface);
    if (modeler) modeler->InitProfile();
  } else if (modeler) {
    modeler->InitProfile();
    modeler->InitDirection();
    modeler->InitLimits();
  }
  if (entry) CloseCreationEntry(entry, prism, pocket ? OrvekPocket::ClassId() : OrvekPad::ClassId());
  // Comes after the creation entry is inserted, so that a macro creates the prism before it sets
  // the limit's mode.
  if (QARIPrism_var access(prism); !draftedFilleted_ && access && access->GetLimitType(1) != PrtLimitDimension)
    if (QARIPrtPrismAuto_var automation(prism); automation) automation->JournalFirstLimitMode();
  return prism;
}

void QARPrtCreatePrismCom::AdoptDefinitionCommand(QARPrtModifyPrismCom* definition) { AdoptDefinition(definition); }

void QARPrtCreatePrismCom::SetStyle(unsigned long profileMask, unsigned long item2Mask, unsigned long firstLimitMask,
                                    unsigned long secondLimitMask, unsigned long thinMask) {
  // The masks are not kept here: a call made before a definition command is adopted has no effect
  // on it later.
  if (QARPrtModifyPrismCom* definition = GetDefinitionCommand())
    definition->SetStyle(profileMask, item2Mask, firstLimitMask, secondLimitMask, thinMask);
}

void QARPrtCreatePrismCom::SetWorkingPath(QARPathElement* path) {
  QARMMUIStateCommand::SetWorkingPath(path);
  // The two agents receive the working path as their active object path, whereas the definition
  // command below receives it as its working path.
  for (QARFeatureImportAgent* agent : {GetSketchAgent(), GetPlanarAgent()})
    if (agent) agent->SetActiveObjectPath(path);
  if (QARPrtModifyPrismCom* definition = GetDefinitionCommand()) definition->SetWorkingPath(path);
}

void QARPrtCreatePrismCom::SetActiveObjectPath(QARPathElement* path) {
  QARMMUIStateCommand::SetActiveObjectPath(path);
  // The qualified name calls the QARMMUIStateCommand version directly, bypassing virtual dispatch.
  // Unlike SetWorkingPath, this method leaves the sketch and planar agents as they are.
  if (QARPrtModifyPrismCom* definition = GetDefinitionCommand())
    definition->QARMMUIStateCommand::SetActiveObjectPath(path);
}
