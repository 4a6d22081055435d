// The explode of a pattern: the checks, the copies of the item and its sketches at each instance,
// the pattern's place handed to the last copy, the pattern deleted and the part updated. The
// explode runs inside one undo step that a refusal or an error rolls back.
#include "patternexplode/QARPrtExplodePatternCommand.h"

#include <memory>
#include <string>

#include "framework/commands/FeatureJournalEntry.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "pattern/base/ShapeDesignGeometry.h"
#include "qar/automation.h"
#include "qar/catalogs.h"
#include "qar/ccp.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/hole.h"
#include "qar/features/mirror.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/features/shape.h"
#include "qar/mathsets.h"
#include "qar/path.h"
#include "qar/profileservices.h"
#include "qar/selection.h"
#include "qar/services.h"
#include "qar/settings.h"
#include "qar/shapedesign.h"
#include "qar/undo.h"
#include "qar/updateui.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtExplodePatternCommand, QARCommand, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr const char* kCatalog = "QARPrtErrorMsg";
constexpr int kYes = 3;

[[noreturn]] void RaisePatternError(const char* key, int id) {
  (new QARPrtPatternInputError(key, id, kCatalog))->Throw();
}
[[noreturn]] void RaiseInputError(const char* key, int id) { (new QARPrtInputError(id, key, kCatalog))->Throw(); }

bool Passes(HRESULT test) { return test == S_OK; }

// The pattern found on the last path of the current selection, with that path and the same
// feature as a mirror (null for a pattern that is no mirror).
QARISpecObject_var SelectedPattern(QARHandle<QARPathElement>& path, QARIPrtMirror_var& mirror) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  QARCSO* cso = editor ? editor->GetCSO() : nullptr;
  QARISpecObject_var pattern;
  for (int k = 1; cso && k <= cso->GetSize(); ++k) {
    auto* element = dynamic_cast<QARPathElement*>(cso->GetElement(k));
    if (!element) continue;
    path = QARHandle<QARPathElement>(element);
    const QARIPrtPattern_var found(QARBaseUnknown_var::Adopt(element->SearchObject(QARIPrtPattern::ClassName())).get());
    pattern = QARISpecObject_var(found);
    mirror = QARIPrtMirror_var(QARBaseUnknown_var::Adopt(element->SearchObject(QARIPrtMirror::ClassName())).get());
  }
  return pattern;
}

// What the explode replicates: the pattern's item to copy, or the first object of a mirror's list.
QARISpecObject_var ItemOf(const QARIPrtPattern_var& pattern, const QARIPrtMirror_var& mirror) {
  if (mirror) {
    const QARListValQARISpecObject_var objects = mirror->GetListedObjects();
    if (objects.Size() > 0) return objects[1];
  }
  return pattern->GetItemToCopy();
}

// The tool under which a pattern of a list holds its results, null for none.
QARISpecObject_var GenerTool(const QARISpecObject_var& pattern) {
  const QARISpecAttrAccess_var access(pattern);
  if (!access) return QARISpecObject_var();
  return access->GetSpecObject(QARKeySetVelmor::GetKeyPatternGenerTool());
}

// Whether the item may be made into copies that live apart: a functional item may not.
bool IsFunctionalItem(const QARISpecObject_var& item) {
  QARIPrtFunctionalServices* services = nullptr;
  if (FAILED(QARCreateQARIPrtFunctionalServices(&services)) || !services) return false;
  QARBaseUnknown* element = nullptr;
  const bool functional = SUCCEEDED(services->GetFunctionalElement(item.get(), &element)) && element;
  if (element) element->Release();
  services->Release();
  return functional;
}

// The update mode the part-infrastructure setting gives (1 without the setting).
int ReadUpdateMode() {
  QARIMmiPartInfrastructureSettingAtt* setting = nullptr;
  int mode = 1;
  if (SUCCEEDED(QARInstantiateComponent("QARMmuPartInfrastructureSettingCtrl",
                                        QARIMmiPartInfrastructureSettingAtt::ClassId(),
                                        reinterpret_cast<void**>(&setting))) &&
      setting) {
    setting->GetUpdateMode(mode);
    setting->Release();
  }
  return mode;
}

}  // namespace

QARPrtExplodePatternCommand::QARPrtExplodePatternCommand() : QARCommand(nullptr, "Explode", QARCommandModeUndefined) {
  QARUndoLog& log = QARUndoLog::Get();
  const QARUndoLog::Mark mark = log.GetMark();
  bool exploded = false;
  QARError* error = QARXHContext::Catch([&] { exploded = Explode(); });
  if (error) {
    // What was done before the error is taken back: the part is as it was.
    log.RollbackTo(mark);
    ShowError(error);
  } else if (exploded) {
    log.GroupSince(mark);
  }
}

// The work is done when the host starts the command: it asks for its own end, which the host's
// delayed destruction carries out. Made and not started, it is its creator's to release.
QARStatusChangeRC QARPrtExplodePatternCommand::Activate(QARCommand*, QARNotification*) {
  RequestDelayedDestruction();
  return QARStatusChangeRCCompleted;
}

bool QARPrtExplodePatternCommand::Explode() {
  QARHandle<QARPathElement> path;
  QARIPrtMirror_var mirror;
  const QARISpecObject_var pattern = SelectedPattern(path, mirror);
  const QARIPrtPattern_var common(pattern);
  if (!common) return false;
  const QARIPrtPart_var part(pattern->GetFeatContainer());
  if (!part) return false;
  const QARISpecObject_var inWork = part->GetCurrentFeature();
  const QARUnicodeString patternName = pattern->GetName();
  bool agreed = false;
  CheckExplodable(pattern, ItemOf(common, mirror));
  const QARIShapeFeatureBody_var shapes(pattern);
  const QARISpecObject_var nextShape = shapes ? shapes->GetNextShape() : QARISpecObject_var();
  QARISpecObject_var insertion = pattern;
  if (const QARISpecObject_var tool = GenerTool(pattern)) {
    HandOutResults(pattern, tool, insertion);
  } else {
    const QARListValQARISpecObject_var items = common->GetItems();
    const QARISpecObject_var item = items.Size() > 0 ? items[1] : QARISpecObject_var();
    CheckCopiable(pattern, mirror, item);
    if (!QARPrtMoveValidityServices::CheckInputValidity(items, QARISpecObject_var())) {
      const QARUnicodeString message =
          QARMsgCatalog::BuildMessage("QARPrtExplodePatternCommand", mirror ? "WarningMsgMirror" : "WarningMsg");
      if (ManageWarningMessageYesNoPanel("QARPrtWarningPanel", message) != kYes) return false;
      agreed = true;
    }
    QARListValQARISpecObject_var toCopy = QARGetFavoriteSketches(item);
    toCopy.Append(item);
    CopyInstances(pattern, mirror, toCopy, insertion);
  }

  // The pattern's place goes to what replaces it.
  part->SetCurrentFeature(inWork && inWork.get() == pattern.get() ? insertion : inWork);
  if (!nextShape) QARReplaceOnPointings(pattern, insertion);
  if (QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor(); editor && editor->GetCSO() && path)
    editor->GetCSO()->RemoveElement(path.get(), 1);
  const QARIDescendants_var father{pattern->GetFather()};
  if (const QARIPrtProceduralView_var view{pattern}) view->TakeOut();
  if (father) father->RemoveChild(pattern.get());
  updateMode_ = ReadUpdateMode();
  if (updateMode_ == 1) QARISpecObject_var(part)->Update();
  JournalExplode(part, patternName, agreed);
  return true;
}

// No line of the explode's own records it. The pattern is gone once exploded: the line names it by
// its name, and says whether the move warning was agreed to, for the replay to explode it again.
void QARPrtExplodePatternCommand::JournalExplode(const QARIPrtPart_var& part, const QARUnicodeString& patternName,
                                                 bool agreed) {
  WriteFeatureEntry(ActiveJournalItem().get(), "ExplodePattern", OrvekPart::ClassName(), OrvekPart_var(part).get(),
                    [&](QARICallTrac2* item) {
                      item->SetTextArgument(1, patternName);
                      item->SetIntegerArgument(2, agreed ? 1 : 0);
                    });
}

void QARPrtExplodePatternCommand::CheckExplodable(const QARISpecObject_var& pattern, const QARISpecObject_var& item) {
  const QARIPrtPattern_var common(pattern);
  if (prt_patternlist_asresult != 0 && common->IsListMode() && common->GetKeepSpecMode() == 0)
    RaiseInputError("PrtPattInp36", 0x20036);
  if (QARIPrtPattern_var(item)) RaisePatternError("PrtPattInp37", 0x20037);
  if (item && IsFunctionalItem(item)) RaisePatternError("PrtPattInp10", 0x20010);
  // A pattern repeating a pattern as a whole may not be exploded into shape-design geometry.
  if (const QARIPrtPatternObj_var object{pattern}; object && object->GetFirstQuery()) {
    const QARListValQARISpecObject_var items = common->GetItems();
    if (items.Size() > 0 && IsShapeDesignGeometry(items[1].get())) RaisePatternError("PrtPattInp10", 0x20010);
  }
}

void QARPrtExplodePatternCommand::CheckCopiable(const QARISpecObject_var& pattern, const QARIPrtMirror_var& mirror,
                                                const QARISpecObject_var& item) {
  bool refused = QARIPrtPattern_var(pattern)->ForbidsExplode();
  // A mirror of a list that does not keep its objects' definitions may be exploded all the same.
  if (refused && mirror && mirror->GetListedObjects().Size() > 0 && mirror->GetKeepSpec() == 0) refused = false;
  if (refused) RaisePatternError("PrtPattInp10", 0x20010);
  // The current solid is no feature to copy.
  if (!item) RaisePatternError("PrtPattInp21", 0x20021);
  if (const QARIMf3DBehavior_var behavior{item}; behavior && Passes(behavior->IsAShape()))
    RaisePatternError("PrtPattInp10", 0x20010);
  if (const QARIMf3DBehavior2_var behavior{item}; behavior && Passes(behavior->IsAVolume()))
    RaisePatternError("PrtPattInp10", 0x20010);
  if (const QARICCPable_var ccp{item}) {
    QARListValQARBaseUnknown_var copied;
    copied.Append(QARBaseUnknown_var(item.get()));
    int copiable = 1;
    QARUnicodeString reason;
    ccp->CanBeCopied(copied, copiable, reason);
    if (copiable == 0) RaisePatternError("PrtPattInp21", 0x20021);
  }
}

void QARPrtExplodePatternCommand::HandOutResults(const QARISpecObject_var& pattern, const QARISpecObject_var& tool,
                                                 QARISpecObject_var& insertion) {
  const QARIDescendants_var children(tool);
  if (!children) return;
  QARListValQARISpecObject_var results;
  for (int k = 1; k <= children->GetNumberOfChildren(); ++k)
    if (QARISpecObject_var child = children->GetChildAtPosition(k)) results.Append(child);
  for (int k = 1; k <= results.Size(); ++k) {
    const QARISpecObject_var& result = results[k];
    // A sketch an earlier result is built on went out before it; what stands in no procedural
    // view stays in the tool.
    const QARIPrtProceduralView_var view(result);
    if (!view || children->GetPosition(result.get()) == 0) continue;
    view->TakeOut();
    HandOutSketches(pattern, result, insertion);
    InsertAfter(result, insertion);
    result->SetUpToDate(0);
    if (const QARIParmRestore_var restore{result}) restore->RestoreParameters();
  }
}

void QARPrtExplodePatternCommand::HandOutSketches(const QARISpecObject_var& pattern, const QARISpecObject_var& result,
                                                  QARISpecObject_var& insertion) {
  const QARIShapeFeatureProperties_var properties(result);
  const QARIDescendants_var father(pattern->GetFather());
  if (!properties || !father) return;
  const QARListValQARISpecObject_var sketches = GiveMeYourFavoriteSketches(properties);
  for (int k = 1; k <= sketches.Size(); ++k) {
    const QARISpecObject_var& sketch = sketches[k];
    const QARIMechanicalFeature_var feature(sketch);
    if (!QARISketch_var(sketch) || !feature || !QARIMechanicalTool_var(feature->GetOwningTool())) continue;
    // The tool that holds a feature is the one above it in the tree: the sketch is given the
    // pattern's father by standing in it, where the pattern stands.
    const int position = father->GetPosition(pattern.get());
    if (position == 0) continue;
    if (const QARIDescendants_var holder{sketch->GetFather()}) holder->RemoveChild(sketch.get());
    father->AddChild(sketch.get(), position);
    insertion = sketch;
  }
}

void QARPrtExplodePatternCommand::CopyInstances(const QARISpecObject_var& pattern, const QARIPrtMirror_var& mirror,
                                                const QARListValQARISpecObject_var& toCopy,
                                                QARISpecObject_var& insertion) {
  const QARIPrtPattern_var common(pattern);
  const QARIPrtSite_var site(common->GetSite());
  const std::unique_ptr<QARMathGridOfVectors> grid(mirror ? mirror->GetGridOfVectors() : common->GetGridOfVectors());
  // A mirror lays one copy, whatever its grid says.
  const int first = mirror ? 1 : grid ? grid->GetFirstSize() : 0;
  const int second = mirror ? 1 : grid ? grid->GetSecondSize() : 0;
  // No grid, or one position only: nothing to copy (the site is not opened).
  if (!mirror && first < 2 && second < 2) RaiseInputError("PrtPattInp22", 0x20022);
  if (site) {
    site->Open();
    site->OpenAccess();
  }
  // The site is closed however the copies end.
  const std::unique_ptr<QARIPrtSite, void (*)(QARIPrtSite*)> closing(site.get(), [](QARIPrtSite* opened) {
    if (opened) opened->Close(1);
  });
  const QARIMoveFamily_var mover(pattern);
  const QARISpecObject_var father = pattern->GetFather();
  for (int j = 0; j < second; ++j) {
    for (int i = 0; i < first; ++i) {
      const QARMathVector v = grid ? grid->GetVector(i, j) : QARMathVector();
      QARMathTransformation own;
      if (mirror)
        mirror->GetInstanceTransformation(0, 0, own);
      else
        common->GetInstanceTransformation(i, j, own);
      double angle = 0.0;
      if (!own.IsRotation(angle)) angle = 0.0;
      // The item itself stands at a position that neither moves nor turns it.
      if (!mirror && v.GetX() == 0.0 && v.GetY() == 0.0 && v.GetZ() == 0.0 && angle == 0.0) continue;
      // Without a site every instance is active as built; a mirror's copy is never switched off.
      const int state = mirror ? 1 : site ? site->GetInstanceState(i, j) : 1;
      const QARMathTransformation placement = mirror ? own : QARMathTransformation(v) * own;
      QARListValQARISpecObject_var copies;
      if (FAILED(QARMechanicalInstanciateServices::MechanicalCloneByList(toCopy, QARISpecObject_var(), 0, copies)) ||
          copies.Size() != toCopy.Size())
        RaisePatternError("PrtPattInp21", 0x20021);
      for (int k = 1; k <= copies.Size(); ++k) {
        const QARISpecObject_var& copy = copies[k];
        if (!InsertAfter(copy, insertion))
          if (const QARIDescendants_var children{father}) children->AddChild(copy.get());
        if (state == 0)
          if (const QARIMechanicalProperties_var properties{copy}) properties->InActivate();
      }
      // The reflected copy faces the other way: its direction is turned back.
      if (mirror)
        if (const QARIPrtInvDirection_var inverse{insertion}) inverse->InvertDirection();
      QARListValQARISpecObject_var moved, refused;
      if (mover) mover->MoveFamily(copies, placement, moved, refused);
    }
  }
}

bool QARPrtExplodePatternCommand::InsertAfter(const QARISpecObject_var& feature, QARISpecObject_var& insertion) {
  const QARIPrtProceduralView_var view(feature);
  if (!view || FAILED(view->InsertAfter(insertion.get()))) return false;
  insertion = feature;
  return true;
}

void QARPrtExplodePatternCommand::ShowError(QARError* error) {
  if (auto* update = dynamic_cast<QARMfErrUpdate*>(error)) {
    if (auto report = QARHandle<QARUpdateUI>::Adopt(QARUpdateUI::CreateUpdateUI());
        report && update->GetAssociatedFeature()) {
      report->SetUpdateAll(updateMode_);
      report->SetUpdateAction(QARUpdateActionUpdate);
      report->SetElement(update->GetAssociatedFeature());
      report->SetReportMode(3);
      report->Run();
      if (report->IsElementInError(1)) report->SetReportMode(1);
      report->CreateReport();
    }
    error->Flush();
    return;
  }
  ManageErrorOKPanel("QARPrtErrorPanel", error->GetNLSMessage());
  error->Flush();
}
