// The fillet launchers' graph, cancel, error handling, selection reading and journal entries.
#include "fillet/launchers/FilletCreationLauncher.h"

#include <cstring>

#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/dressup/FunctionalBodyMaker.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "qar/automation.h"
#include "qar/catalogs.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/services.h"
#include "qar/settings.h"

namespace {

// The journal codes of the boundary relimitation modes 1 to 4.
int RelimitationJournalCode(int mode) {
  // Modes 3 and 4 trade places: mode 3 is journaled as 4 and mode 4 as 3. Any other mode gives 0,
  // which WriteRelimitationEntry takes as nothing to write.
  switch (mode) {
    case 1:
      return 1;
    case 2:
      return 2;
    case 4:
      return 3;
    case 3:
      return 4;
    default:
      return 0;
  }
}

// The comparison is case-sensitive, and a null or unknown context gets the same code as "PART":
// "Shape" gives 0 where "SHAPE" gives 1. Code 5 selects the functional path in
// CondNoFunctionalFillet and CreateFilletOnFaces.
int ContextCodeOf(const char* context) {
  if (!context) return 0;
  if (std::strcmp(context, "PART") == 0) return 0;
  if (std::strcmp(context, "SHAPE") == 0) return 1;
  if (std::strcmp(context, "Volume") == 0) return 4;
  if (std::strcmp(context, "Functional") == 0) return 5;
  return 0;
}

}  // namespace

FilletCreationLauncher::FilletCreationLauncher(const char* commandName, const char* context,
                                               const char* definitionClass)
    : QARPrtCreateCom(commandName, 0, QARCommandModeExclusive, nullptr, nullptr), contextCode_(ContextCodeOf(context)) {
  SetRepeatMode(0);
  SetDefinition(QARPrtMakeFilletDefinition(definitionClass, 1, context));
}

FilletCreationLauncher::~FilletCreationLauncher() {
  if (definition_) definition_->RequestDelayedDestruction();
  definition_ = nullptr;
  fillet_ = nullptr;
}

// Setting the same definition again must not ask for its destruction, hence the early return.
// BuildGraph takes its agent and its output condition from the definition held at that moment, so
// a replacement has to come before the graph is built.
void FilletCreationLauncher::SetDefinition(QARPrtModifyBaseFilletCommand* definition) {
  if (definition_ == definition) return;
  if (definition_) definition_->RequestDelayedDestruction();
  definition_ = definition;
}

// Level 0 names this command's own class; a deeper level is passed on one lower, so level 2 asks
// the base class for its level 1.
const char* FilletCreationLauncher::GetResourceFilename(int level) const {
  return level <= 0 ? IsA() : QARDialogAgent::GetResourceFilename(level - 1);
}

// The creation transition has no condition of its own, so the two that end the command for a
// missing definition or functional fillet are added ahead of it.
void FilletCreationLauncher::BuildGraph() {
  ManageInWorkObjectWarning(this, contextCode_);
  QARDialogState* initial = GetInitialState("");
  QARDialogState* modification = AddDialogState("ModificationState");
  AddTransition(initial, GetCancelState(), Condition(&FilletCreationLauncher::CondNoDefinition),
                Action(&FilletCreationLauncher::ActEndWithoutDefinition));
  AddTransition(initial, GetCancelState(), Condition(&FilletCreationLauncher::CondNoFunctionalFillet),
                Action(&FilletCreationLauncher::ActEndWithoutFunctionalFillet));
  // Without a definition the graph stops here: there is no agent to add to the modification state,
  // and CondNoDefinition leads from the initial state to the cancel state.
  if (!definition_) return;
  modification->AddDialogAgent(definition_);
  AddTransition(initial, modification, nullptr, Action(&FilletCreationLauncher::ActCreateFillet));
  AddTransition(modification, GetCancelState(), Condition(&FilletCreationLauncher::CondCancel));
  AddTransition(modification, nullptr, IsOutputSetCondition(definition_),
                Action(&FilletCreationLauncher::ActDefinitionDone));
}

bool FilletCreationLauncher::ActDefinitionDone(void*) {
  if (fillet_) FinishFillet();
  return true;
}

// The protocol is ended with the definition's feature before the base class cancels; the feature
// is null when there is no definition.
QARStatusChangeRC FilletCreationLauncher::Cancel(QARCommand* cmd, QARNotification* notification) {
  QARBaseUnknown_var feature(definition_ ? definition_->GiveMyFeature().get() : nullptr);
  EndDPXProtocol(this, GetLastNotification(), feature);
  return QARPrtCreateCom::Cancel(cmd, notification);
}

// A missing notification counts as a cancel. Otherwise only an agent's end of the cancelled type
// does, so other notifications leave the modification state as it is.
bool FilletCreationLauncher::CondCancel(void*) {
  QARNotification* last = GetLastNotification();
  if (!last) return true;
  return last->IsAKindOf("QARStateAgentEndNotification") &&
         static_cast<QARStateAgentEndNotification*>(last)->GetType() == QARAgentEndCancelled;
}

bool FilletCreationLauncher::CondNoDefinition(void*) { return definition_ == nullptr; }

bool FilletCreationLauncher::ActEndWithoutDefinition(void*) {
  ManageErrorOKPanel("Error", QARMsgCatalog::BuildMessage("QARPrtErrorMsg", "PrtFilletNoDefinition", nullptr, 0, ""));
  return true;
}

// Only asks: the functional fillet itself is made by the creation action.
bool FilletCreationLauncher::CondNoFunctionalFillet(void*) { return contextCode_ == 5 && !FunctionalFilletMaker(); }

QARIPrtFunctionalFilletMaker_var FilletCreationLauncher::FunctionalFilletMaker() const {
  return FunctionalBodyMaker(GetActivePart().get());
}

void FilletCreationLauncher::RequireFunctionalFillet() const {
  if (!fillet_) (new QARPrtInputError(0x20015, "PrtInp15", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
}

bool FilletCreationLauncher::ActEndWithoutFunctionalFillet(void*) {
  // Ended through the graph rather than by destroying itself from inside its own action; the
  // undo at the end takes back whatever the start of the command changed.
  ShowError(new QARPrtInputError(0x20015, "PrtInp15", "QARPrtErrorMsg"));
  ExecuteUndoAtEnd();
  return true;
}

// The definition command reports the error when there is one; without it the error is only flushed
// and the user sees nothing from here.
void FilletCreationLauncher::ShowError(QARError* error) {
  if (definition_)
    definition_->ManageError(error);
  else
    error->Flush();
}

// Catch gives null when body ran through. On an error the half-made fillet is removed too, so body
// may throw at any step after setting fillet_.
void FilletCreationLauncher::RunCreation(const std::function<void()>& body) {
  QARError* error = QARXHContext::Catch(body);
  if (!error) return;
  ShowError(error);
  RemoveFillet();
}

// A definition command that was handed the fillet already lets go of it, so that it never works on
// a removed feature.
void FilletCreationLauncher::RemoveFillet() {
  if (!fillet_) return;
  // Both sides are brought to their spec object first, because two interface pointers on one
  // feature need not be equal.
  if (definition_ && QARSpecObject::From(definition_->GiveMyFeature().get()) == QARSpecObject::From(fillet_.get()))
    definition_->SetFillet(nullptr);
  // The removal may fail in its turn: that error is shown, and the fillet and its relimitation
  // mode are forgotten all the same, so a later creation starts from nothing.
  QARError* error = QARXHContext::Catch([&] {
    QARICutAndPastable_var cutAndPaste(fillet_->GetFeatContainer());
    if (!cutAndPaste) return;
    QARListValQARBaseUnknown_var removed;
    removed.Append(QARBaseUnknown_var(fillet_.get()));
    cutAndPaste->Remove(removed);
  });
  if (error) ShowError(error);
  fillet_ = nullptr;
  relimitationMode_ = 0;
}

QARISpecObject_var FilletCreationLauncher::GetActivePart() const {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  QARBaseUnknown* part = editor ? editor->GetActiveObjectPath().FindElement(QARIPrtPart::ClassName()) : nullptr;
  return QARISpecObject_var(part);
}

// Refuses only when the active object path goes through an import manager and the feature on path
// is not editable; without an editor nothing is refused.
bool FilletCreationLauncher::IsRefusedByImport(QARPathElement* path) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (!editor) return false;
  auto imported = QARHandle<QARPathElement>::Adopt(editor->GetActiveObjectPath().GetSubPath("QARISpecImportManager"));
  return imported && !IsImportedFeatureEditable(path);
}

int FilletCreationLauncher::GetSelectionSize() const {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  return editor && editor->GetCSO() ? editor->GetCSO()->GetSize() : 0;
}

void FilletCreationLauncher::EmptySelection() const {
  if (QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor(); editor && editor->GetCSO()) editor->GetCSO()->Empty();
}

// The cell is filled only when the answer is true: a path without B-rep access, or an access
// without a cell, leaves it as it was. Positions start at 1.
bool FilletCreationLauncher::ReadSelectedCell(int position, SelectedCell& cell) const {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  auto* path =
      editor && editor->GetCSO() ? dynamic_cast<QARPathElement*>(editor->GetCSO()->GetElement(position)) : nullptr;
  if (!path) return false;
  QARIBRepAccess_var access(path->FindElement(QARIBRepAccess::ClassName()));
  if (!access) {
    // A cell featurized for the selection designates it through its B-rep access.
    if (QARIMfBRep_var brep = QARIMfBRep_var(path->FindElement(QARIMfBRep::ClassName()))) {
      QARListValQARBaseUnknown_var accesses;
      brep->GetBRepElements(accesses);
      if (accesses.Size() > 0) access = QARIBRepAccess_var(accesses[1]);
    }
  }
  if (!access || !access->GetCell()) return false;
  cell.path = path;
  cell.access = access;
  cell.feature = access->GetSpecObject();
  return true;
}

// The father decides, not the feature itself: it must be a mechanical tool that is not also a
// QARIZVNTool. A null feature or father gives false.
bool FilletCreationLauncher::IsInSolidBody(const QARISpecObject_var& feature) {
  QARISpecObject_var father = feature ? feature->GetFather() : QARISpecObject_var();
  return QARIMechanicalTool_var(father) && !QARIZVNTool_var(father);
}

void FilletCreationLauncher::Highlight(QARPathElement* path) {
  if (QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor(); path && editor && editor->GetHSO())
    editor->GetHSO()->AddElement(path);
}

// Returns normally when the first cell is outside a solid body; otherwise it throws, so nothing
// after the call runs. The highlight has to come before the throw.
void FilletCreationLauncher::RefuseInSolidBody(const SelectedCell& first, bool highlight, int id, const char* key) {
  if (!IsInSolidBody(first.feature)) return;
  if (highlight) Highlight(first.path);
  (new QARPrtFilletInputError(id, key, "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
}

void FilletCreationLauncher::RequireFillet() const {
  if (!fillet_) (new QARPrtCloseInputError(0x20002, "PrtCloseInp2", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
}

// The mode is kept in relimitationMode_ for the journal, where mode 2 becomes code 2. The answer
// is whether the fillet has an input shape; on false the fillet exists and keeps its mode.
bool FilletCreationLauncher::RelimitShapeFillet() {
  RequireFillet();
  QARIFilletBoundary_var(fillet_)->SetBoundaryRelimitation(2);
  relimitationMode_ = 2;
  const QARIShapeInOutAccess_var access(fillet_);
  return access && access->GetInputShape();
}

// The first selected cell must be a face, and its feature decides which others count. A face keeps
// the slot of its selection position: with count 3 and the selection A of F, B of G, C of F, the
// result is A, null, C. Callers must therefore accept null slots.
std::vector<QARISpecObject_var> FilletCreationLauncher::TakeSelectedFaces(
    int count, bool highlight, const std::function<QARISpecObject_var(const QARISpecObject_var&)>& make,
    QARISpecObject_var& feature) {
  std::vector<QARISpecObject_var> faces(count);
  const int selected = GetSelectionSize();
  SelectedCell first;
  if (selected < 1 || !ReadSelectedCell(1, first) || first.access->GetCell()->GetDimension() != 2 || !first.feature)
    return faces;
  feature = first.feature;
  RefuseInSolidBody(first, highlight, 0x20007, "PrtFilletInp7");
  // The fillet is made before any face is featurized, so from here on fillet_ is set even when the
  // faces come back null.
  fillet_ = make(feature);
  if (!RelimitShapeFillet()) {
    feature = nullptr;
    return faces;
  }
  // Both limits hold: five selected faces with count 2 read two, one selected face with count 3
  // leaves two slots null.
  for (int i = 1; i <= count && i <= selected; ++i) {
    SelectedCell cell;
    if (!ReadSelectedCell(i, cell) || cell.access->GetCell()->GetDimension() != 2 ||
        QARSpecObject::From(cell.feature.get()) != QARSpecObject::From(feature.get()))
      continue;  // a face of another feature is ignored
    if (QARIFeaturize_var featurize = QARIFeaturize_var(cell.access))
      faces[i - 1] = featurize->Featurize(MfTemporaryBody);
  }
  return faces;
}

// In context 5 createFunctional must set fillet_, or an error is thrown. On a surface or volume
// the selection gives the faces and the fillet; otherwise the fillet is made without them.
// Settling, journaling and the handover to the definition are common to all.
void FilletCreationLauncher::CreateFilletOnFaces(const FacesFilletKind& kind) {
  std::vector<QARISpecObject_var> faces(kind.faceCount);
  if (GetContextCode() == 5) {
    kind.createFunctional();
    RequireFunctionalFillet();
  }
  const bool surface = IsShapeOrVolume();
  if (surface) {
    QARISpecObject_var feature;
    faces = TakeSelectedFaces(
        kind.faceCount, kind.highlight, [&](const QARISpecObject_var& on) { return kind.make(true, on); }, feature);
    // Emptied only now, since TakeSelectedFaces reads the faces from this selection.
    EmptySelection();
  }
  // Still null when no fillet came from the functional path or from a selected face; it is then
  // made on no feature and gets no faces. RequireFillet throws if that fails too.
  if (!fillet_) {
    fillet_ = kind.make(surface, nullptr);
    RequireFillet();
  } else if (surface) {
    kind.setFaces(faces);
  }
  if (kind.settle) kind.settle();
  // The fourth argument is the returned fillet. With two faces, arguments 1 and 2 hold them and
  // fillAfterFaces supplies the third; with three faces, arguments 1 to 3 are taken already.
  WriteCreationEntry(
      surface ? kind.surfaceMethod : kind.solidMethod, 4,
      [&](QARICallTrac2* entry) {
        // The faces actually taken, so that the macro replays this fillet.
        entry->SetObjectArgument(1, FirstArgument(faces[0]).get(), 1, 1);
        for (int i = 2; i <= kind.faceCount; ++i)
          entry->SetObjectArgument(i, ReferenceOrNull(faces[i - 1]).get(), 1, 1);
        if (kind.fillAfterFaces) kind.fillAfterFaces(entry);
      },
      *kind.resultInterface);
  // Written after the creation entry, because it acts on the fillet which that entry returns.
  WriteRelimitationEntry();
  GetDefinition()->SetFillet(fillet_);
}

// When the preferences component cannot be obtained, the settings keep their initial values.
FilletCreationLauncher::IntersectEdgeSettings FilletCreationLauncher::ReadIntersectEdgeSettings() {
  IntersectEdgeSettings settings;
  QARIMmiPartInfrastructurePreferencesAtt* raw = nullptr;
  if (FAILED(QARInstantiateComponent("QARMmuPartInfrastructurePreferencesCtrl",
                                     QARIMmiPartInfrastructurePreferencesAtt::ClassId(),
                                     reinterpret_cast<void**>(&raw))) ||
      !raw)
    return settings;
  // Adopt takes over the reference that the instantiation returned, so it is released on return.
  auto preferences = QARIMmiPartInfrastructurePreferencesAtt_var::Adopt(raw);
  int value = 0;
  settings.intersection = SUCCEEDED(preferences->GetIntersectEdgeSelection(value)) && (value == 1 || value == 2);
  // Reset so that the first preference's value cannot pass for the second's. For either one, 1 and
  // 2 count as on and other values or a failed read as off.
  value = 0;
  settings.c1 = SUCCEEDED(preferences->GetC1IntersectEdgeSelection(value)) && (value == 1 || value == 2);
  return settings;
}

// The caller's mode is combined with the C1 intersection and temporary body flags. An edge that is
// not an intersection edge is returned as it came, without the flag; null means the access cannot
// be featurized.
QARISpecObject_var FilletCreationLauncher::FeaturizeIntersection(const QARIBRepAccess_var& access, unsigned mode) {
  QARIFeaturize_var featurize(access);
  if (!featurize) return nullptr;
  QARISpecObject_var edge = featurize->Featurize(mode | MfFeaturizeC1Intersection | MfTemporaryBody);
  if (QARIMfIntersectionEdge_var intersection = QARIMfIntersectionEdge_var(edge)) {
    intersection->SetIntersectionFlag(1);
    intersection->SetReferenceElement(nullptr);
  }
  return edge;
}

// 5 in a model of scale 1, and in proportion elsewhere: a scale of 0.01 gives 0.05. Without a
// container or geometry factory the scale counts as 1.
double FilletCreationLauncher::DefaultRadius() const {
  QARIPrtContainer_var container(GetActivePart());
  QARGeoFactory_var geometry = container ? container->GetGeoFactory() : QARGeoFactory_var();
  return 5.0 * (geometry ? geometry->GetToleranceScale() : 1.0);
}

// A missing element becomes the part's null reference rather than a null pointer, so the journal
// argument still holds an object. Only without an active part is the result null.
QARBaseUnknown_var FilletCreationLauncher::ReferenceOrNull(const QARISpecObject_var& element) const {
  if (element) return QARBaseUnknown_var(GetReferenceFromSpec(element.get()).get());
  OrvekPart_var part(GetActivePart());
  return part ? QARBaseUnknown_var(part->GetNullReference().get()) : QARBaseUnknown_var();
}

// On a surface or volume a face that was not taken gives a null pointer, unlike the later faces,
// which go through ReferenceOrNull. The functional context also gives null; the rest give the
// part's null reference.
QARBaseUnknown_var FilletCreationLauncher::FirstArgument(const QARISpecObject_var& taken) const {
  if (IsShapeOrVolume()) return ReferenceOf(taken);
  return contextCode_ == 5 ? QARBaseUnknown_var() : ReferenceOrNull(nullptr);
}

QARBaseUnknown_var FilletCreationLauncher::ReferenceOf(const QARISpecObject_var& element) {
  return element ? QARBaseUnknown_var(GetReferenceFromSpec(element.get()).get()) : QARBaseUnknown_var();
}

// count includes the returned object: with 4, fill sets arguments 1 to 3 and the fillet goes in as
// the fourth. Without an active log or a shape factory nothing is written and fill is not called.
void FilletCreationLauncher::WriteCreationEntry(const char* method, int count,
                                                const std::function<void(QARICallTrac2*)>& fill,
                                                const IID& resultInterface) const {
  QARICallTrac2_var entry = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  OrvekShapeFactory_var factory(GetActivePart());
  if (!entry || !factory) return;
  entry->SetMethod(method, count - 1, count);
  entry->SetReceiver(OrvekShapeFactory::ClassName(), factory.get());
  fill(entry.get());
  QARBaseUnknown* result = nullptr;
  // QueryInterface adds a reference, released once the entry has been given the object. A fillet
  // without this interface leaves result null, and the entry then returns null.
  if (fillet_) fillet_->QueryInterface(resultInterface, reinterpret_cast<void**>(&result));
  entry->SetReturnedObject(count, result, 0);
  if (result) result->Release();
  QARIExecLogEnv::InsertLogItem(entry.get());
}

void FilletCreationLauncher::WriteRelimitationEntry() const {
  const int code = RelimitationJournalCode(relimitationMode_);
  // Only context code 1 writes this entry: a volume fillet, code 4, is relimited by
  // RelimitShapeFillet in the same way but leaves no line for it.
  if (contextCode_ != 1 || code == 0 || !fillet_) return;
  QARICallTrac2_var entry = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  OrvekFillet_var automation(fillet_);
  if (!entry || !automation) return;
  entry->SetMethod("put_FilletBoundaryRelimitation", 1);
  entry->SetReceiver(OrvekFillet::ClassName(), automation.get());
  entry->SetIntegerArgument(1, code);
  QARIExecLogEnv::InsertLogItem(entry.get());
}
