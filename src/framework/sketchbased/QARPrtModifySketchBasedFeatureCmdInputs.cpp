// The sketch-based definition command's services around its inputs: a face picked as a limit
// turned into a reference the limit can keep, the filter that keeps planes out of a limit, the
// unresolved elements of a profile, the over-constrained test of a sketch and the commands
// available while a sketch is edited; what the
// derived commands' graph actions share (the error guard, the highlights, the decoding of a pick,
// the show values of the inputs).
#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/outputplane.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/graphicproperties.h"
#include "qar/selection.h"
#include "qar/sketch.h"

namespace {

// Turns what the import agents hold into features that a limit or a profile can reference, and
// undoes picks that are refused. Decoding goes from the agent's path or element value through
// interface queries to a featurized cell: a missing interface gives a null result, a forbidden
// limit raises an error. CheckSketchPick and CheckPlanarPick run a caller's test through
// CheckPickIn, which hands a caught error to the matching refusal. ManageUpdate, ActInEditProf and
// EndProfileEdition share updateCounter_, lowered when a profile edition starts and raised again
// when it ends.
[[noreturn]] void RefuseLimit(int id, const char* key) {
  (new QARPrtLimitInputError(id, key, "QARPrtErrorMsg"))->Throw();
}

// Gives the object behind a handle, so that identity is compared on implementations; a null handle
// gives null.
QARBaseUnknown* ImplOf(const QARISpecObject_var& object) { return object ? object->GetImpl() : nullptr; }

// The first cell of a line (dimension 1) or plane (dimension 2) feature's geometry that is a
// straight edge or a planar face, featurized; null when it has none.
QARISpecObject_var FeaturizedGeometryCell(QARBaseUnknown* feature, int dimension) {
  QARIMfGeometryAccess_var geometry(feature);
  QARListValQARBaseUnknown_var cells;
  if (!geometry || FAILED(geometry->GetCellsFromKey("", 3, cells))) return QARISpecObject_var();
  for (int i = 1; i <= cells.Size(); ++i) {
    QARIBRepAccess_var access(cells[i].get());
    QARCell* cell = access ? access->GetCell() : nullptr;
    // The dimension decides which cast is tried, so a line feature cannot yield a face, nor a
    // plane feature an edge.
    auto* edge = dimension == 1 ? dynamic_cast<QAREdge*>(cell) : nullptr;
    auto* face = dimension == 2 ? dynamic_cast<QARFace*>(cell) : nullptr;
    const bool wanted =
        (edge && dynamic_cast<QARLine*>(edge->GetCurve())) || (face && dynamic_cast<QARPlane*>(face->GetSurface()));
    QARIFeaturize_var featurize(cells[i].get());
    // A matching cell that cannot be featurized is passed over and the search goes on.
    if (wanted && featurize) return featurize->Featurize();
  }
  return QARISpecObject_var();
}

// False without a pick; otherwise whether takes takes it, run in the host's error block, and false
// once refuse has had the error of a refusal.
bool CheckPickIn(QARFeatureImportAgent* agent, const std::function<bool()>& takes,
                 const std::function<void(QARError*)>& refuse) {
  // The refusals use the agent unchecked and rely on this test.
  if (!agent || !agent->IsOutputSet()) return false;
  bool taken = false;
  QARError* error = QARXHContext::Catch([&] { taken = takes(); });
  // A plain false from takes comes back as it is; only an error leads to refuse.
  if (!error) return taken;
  refuse(error);
  return false;
}

}  // namespace

// Leaves result null when the pick is not a face or cannot be featurized. The reference shape is
// the picked feature's result for a face of the main body, and the edited feature's input shape
// for a face of its own body; without one the face is featurized alone.
void QARPrtModifySketchBasedFeatureCmd::_DecodeRsurSel(QARFeatureImportAgent* agent, QARISpecObject_var& result,
                                                       QARISpecObject_var& feature, int mode) {
  result = QARISpecObject_var();
  QARIRSur_var face(agent ? agent->GetElementValue() : nullptr);
  if (!face) return;

  QARISpecObject_var picked = face->GetFeature();
  QARISpecObject_var reference;
  if (QARIShapeInOutAccess_var(picked)) {
    // A face the edited feature made cannot limit it, whichever later result it was picked on.
    QARISpecObject_var master = QARGmoUtilitiesServices::GetInitialMasterFeatureWithOption(face.get(), 1);
    if (feature && master && ImplOf(master) == ImplOf(feature)) RefuseLimit(0x20007, "PrtLimitInp7");
    QARISpecObject_var pickedBody = picked->GetFather();
    QARISpecObject_var featureBody = feature ? feature->GetFather() : QARISpecObject_var();
    // A face of another body is accepted only when that body is the part's main one. Without an
    // edited feature no part can be reached, so mainBody stays null and the pick is refused.
    if (pickedBody && ImplOf(pickedBody) != ImplOf(featureBody)) {
      QARIPrtContainer_var container(feature ? feature->GetFeatContainer() : QARBaseUnknown_var());
      QARIPrtPart_var part(container ? container->GetPart() : QARISpecObject_var());
      QARISpecObject_var mainBody = part ? part->GetMainTool() : QARISpecObject_var();
      if (!mainBody || ImplOf(pickedBody) != ImplOf(mainBody)) RefuseLimit(0x20008, "PrtLimitInp8");
      reference = QARIShapeInOutAccess_var(picked)->GetResult();
    } else if (QARIShapeInOutAccess_var inOut{feature}) {
      reference = inOut->GetInputShape();
    }
  }

  QARIFeaturize_var featurize(face);
  if (!featurize) return;
  const unsigned featurizeMode = static_cast<unsigned>(mode);
  // A mode of zero or less is not passed on, which leaves the call to its own default.
  if (reference)
    result = mode > 0 ? featurize->FeaturizeR(reference, featurizeMode) : featurize->FeaturizeR(reference);
  else
    result = mode > 0 ? featurize->Featurize(featurizeMode) : featurize->Featurize();
}

// Refuses an element that is itself a QARPlane as well as one that IsFeatureAnOutputPlane
// recognises; an agent of another type is refused outright.
bool QARPrtModifySketchBasedFeatureCmd::IsNotAnOutputPlane(QARDialogAgent* agent, void*) {
  auto* importAgent = dynamic_cast<QARFeatureImportAgent*>(agent);
  if (!importAgent) return false;
  QARPathElement* path = importAgent->GetValue();
  QARBaseUnknown* element = path ? path->FindElement(QARISpecObject::ClassName()) : nullptr;
  return !dynamic_cast<QARPlane*>(element) && !IsFeatureAnOutputPlane(element);
}

// Adds to count without resetting it, so the caller must set its starting value.
void QARPrtModifySketchBasedFeatureCmd::ResolveProfile(QARIPrtProfile_var& profile, int& count) {
  if (!profile) return;
  for (int i = 1; i <= profile->GetElementCount(); ++i) MarkIfUnresolved(profile->GetElement(i), count);
}

bool QARPrtModifySketchBasedFeatureCmd::MarkIfUnresolved(const QARISpecObject_var& element, int& count) {
  QARIMfBRep_var brep(element);
  // An element without this interface is treated as resolved: it is neither counted nor added to
  // the ISO.
  if (!brep || SUCCEEDED(brep->IsAvailable())) return false;
  ++count;
  AddUnresolvedInISO(element);
  return true;
}

// Stops at the first constraint diagnosed as over-constrained. An element that is not a profile
// gives false, and a constraint without a diagnostic is passed over.
bool IsSketchOverConstrained(QARISpecObject_var element) {
  QARIPrtProfile_var profile(element);
  const int count = profile ? profile->GetElementCount() : 0;
  QARListValQARISpecObject_var constraints;
  for (int i = 1; i <= count; ++i) {
    if (QARIDescendants_var descendants{profile->GetElement(i)}) descendants->GetAllChildren("QARIDimCst", constraints);
    for (int k = 1; k <= constraints.Size(); ++k) {
      QARICst_var constraint(constraints[k]);
      QARI2DConstraint_var constraint2D(constraint);
      QARI2DCstDiagnostic_var diagnostic(constraint2D);
      if (diagnostic && diagnostic->GetStatus() == QARCstOverConstrained) return true;
    }
  }
  return false;
}

void InitializeSketchListCommand(QAREditAgent* agent) {
  if (!agent) return;
  auto* commands = new QARStackableCommandSet();
  QARListValQARString names;
  QARSketcherCommands::GetListOfCommands(names);
  for (int i = 1; i <= names.Size(); ++i) commands->AddCommand(names[i]);
  for (const char* name : {"FileNew", "FileOpen", "FileSave", "Cut", "Copy", "Paste", "Delete", "QARFormvaneDatumMode"})
    commands->AddCommand(name);
  agent->SetCommandSet(commands);
  // Drops the reference this function got by creating the set, so commands must not be used after
  // this line.
  commands->Release();
}

// Returns false only when work raised a QARError. An exception of another type passes through, and
// the closing reset of firing is then skipped.
bool QARPrtModifySketchBasedFeatureCmd::GuardedAction(QARDialogAgent* firing, const std::function<void()>& work) {
  bool taken = true;
  try {
    work();
  } catch (QARError* error) {
    if (firing) firing->InitializeAcquisition();
    ManageError(error);
    taken = false;
  }
  if (firing) firing->InitializeAcquisition();
  return taken;
}

// Nulls the caller's pointer after the release, so that a second call does nothing. The path must
// leave the highlight set before it is released.
void QARPrtModifySketchBasedFeatureCmd::RemoveHighlight(QARPathElement*& highlight) {
  if (!highlight) return;
  if (QARHSO* hso = GetHSO()) hso->RemoveElement(highlight);
  highlight->Release();
  highlight = nullptr;
}

void QARPrtModifySketchBasedFeatureCmd::ReplaceHighlight(QARPathElement*& highlight, QARFeatureImportAgent* agent) {
  RemoveHighlight(highlight);
  QARPathElement* path = agent ? agent->GetValue() : nullptr;
  QARHSO* hso = GetHSO();
  if (!path || !hso) return;
  hso->RemoveElement(path);
  // The clone belongs to highlight until RemoveHighlight releases it, so the highlight does not
  // depend on the agent's own path, which was just taken out of the set.
  highlight = path->Clone();
  hso->AddElement(highlight);
}

QARISpecObject_var QARPrtModifySketchBasedFeatureCmd::SpecOnPath(QARFeatureImportAgent* agent) {
  QARPathElement* path = agent ? agent->GetValue() : nullptr;
  return QARISpecObject_var(path ? path->FindElement(QARISpecObject::ClassName()) : nullptr);
}

QARISpecObject_var QARPrtModifySketchBasedFeatureCmd::DecodeSurfaceFeature(QARFeatureImportAgent* agent) {
  QARISpecObject_var element = SpecOnPath(agent);
  QARSpecObject* spec = QARSpecObject::From(element.get());
  return spec && spec->IsSubTypeOf("GSMFeature") ? element : QARISpecObject_var();
}

// True means that the pick designates a wanted line or plane, not that element is set: a plane
// feature in which no planar face can be featurized gives true with a null element.
bool QARPrtModifySketchBasedFeatureCmd::DecodeModelGeometry(QARFeatureImportAgent* agent, bool lines, bool planes,
                                                            QARISpecObject_var& element) {
  element = QARISpecObject_var();
  const QARISpecObject_var onPath = SpecOnPath(agent);
  if ((lines && QARHandle<QARLine>(onPath.get())) || (planes && QARHandle<QARPlane>(onPath.get()))) {
    element = onPath;
    return true;
  }
  // A cell of a result also designates a line or a plane: only a feature is a line or plane feature.
  QARBaseUnknown* picked = agent ? agent->GetElementValue() : nullptr;
  if (!QARISpecObject_var(picked)) return false;
  const bool lineFeature = lines && QARIMfLine_var(picked);
  if (!lineFeature && !(planes && QARIMfPlane_var(picked))) return false;
  element = FeaturizedGeometryCell(picked, lineFeature ? 1 : 2);
  return true;
}

QARISpecObject_var QARPrtModifySketchBasedFeatureCmd::DecodeLimitPlane(QARFeatureImportAgent* agent) {
  QARISpecObject_var modelPlane;
  if (DecodeModelGeometry(agent, false, true, modelPlane)) return modelPlane;
  QARIFeaturize_var featurize(agent ? agent->GetElementValue() : nullptr);
  if (!featurize) return QARISpecObject_var();
  QARISpecObject_var element = featurize->Featurize();
  // The initial feature support is tried only when the default featurizing gives no planar result.
  // If both fail an error is thrown, whereas a pick that cannot be featurized at all has already
  // returned null.
  if (!QARIPrtMonoDimPlanarResult_var(element)) element = featurize->Featurize(MfInitialFeatureSupport);
  if (!QARIPrtMonoDimPlanarResult_var(element))
    throw new QARPrtPrismInputError(0x20001, "PrtLimitInp1", "QARPrtErrorMsg");
  return element;
}

bool QARPrtModifySketchBasedFeatureCmd::PlaneOfLimitingElement(const QARISpecObject_var& element, QARMathPlane& plane) {
  if (QARHandle<QARPlane> geometric{element.get()}) {
    plane = geometric->GetMathPlane();
    return true;
  }
  QARIPrtMonoDimPlanarResult_var planar(element);
  return planar && SUCCEEDED(planar->GetPlane(plane));
}

// 1 stands for hidden and 0 for shown, and 0 is also the answer when the attribute cannot be read.
// SetShowValue takes the same coding.
int QARPrtModifySketchBasedFeatureCmd::ShowValue(QARBaseUnknown* element) {
  QARIGraphicProperties_var properties(element);
  QARShowAttr show = QARShow;
  return properties && SUCCEEDED(properties->GetShowAttr(show)) && show == QARNoShow ? 1 : 0;
}

void QARPrtModifySketchBasedFeatureCmd::SetShowValue(QARBaseUnknown* element, int value) {
  if (QARIGraphicProperties_var properties{element}) properties->SetShowAttr(value ? QARNoShow : QARShow);
}

bool QARPrtModifySketchBasedFeatureCmd::SetPlanarElementShow(QARISketchBasedFeature* feature, int value, int* kept) {
  return SetPlanarProfileElementShow(feature ? feature->GetProfile() : QARISpecObject_var(), value, kept);
}

// Changes the first planar element only, and leaves kept untouched when there is none.
bool QARPrtModifySketchBasedFeatureCmd::SetPlanarProfileElementShow(const QARISpecObject_var& profileObject, int value,
                                                                    int* kept) {
  QARIPrtProfile_var profile(profileObject);
  const int count = profile ? profile->GetElementCount() : 0;
  for (int i = 1; i <= count; ++i) {
    QARISpecObject_var element = profile->GetElement(i);
    if (!QARIPrtMonoDimPlanarResult_var(element)) continue;
    // Read before the change, so that passing the kept value back later restores the element.
    if (kept) *kept = ShowValue(element.get());
    SetShowValue(element.get(), value);
    return true;
  }
  return false;
}

// The error is handled first; KeepSketch then decides whether the pick is undone at all.
void QARPrtModifySketchBasedFeatureCmd::RefuseSketchPick(QARFeatureImportAgent* agent, void* data, QARError* error,
                                                         int& stackedSketch) {
  ManageSketchError(error);
  if (KeepSketch()) return;
  // The path is read from the agent, so this comes before the agent is reset below.
  if (QARHSO* hso = GetHSO()) hso->RemoveElement(agent->GetValue());
  if (stackedSketch) {
    // The qualified name runs this class's version even if a derived command overrides it.
    // Clearing the flag afterwards keeps the next refusal from repeating the call.
    QARPrtModifySketchBasedFeatureCmd::TestSketchAcqValidity(agent, data);
    stackedSketch = 0;
  }
  agent->InitializeAcquisition();
}

void QARPrtModifySketchBasedFeatureCmd::RefusePlanarPick(QARFeatureImportAgent* agent, QARError* error) {
  if (QARHSO* hso = GetHSO()) hso->RemoveElement(agent->GetValue());
  agent->InitializeAcquisition();
  ManageError(error);
}

bool QARPrtModifySketchBasedFeatureCmd::CheckSketchPick(QARFeatureImportAgent* agent, void* data, int& stackedSketch,
                                                        const std::function<bool()>& takes) {
  return CheckPickIn(agent, takes, [&](QARError* error) { RefuseSketchPick(agent, data, error, stackedSketch); });
}

bool QARPrtModifySketchBasedFeatureCmd::CheckPlanarPick(QARFeatureImportAgent* agent,
                                                        const std::function<bool()>& takes) {
  return CheckPickIn(agent, takes, [&](QARError* error) { RefusePlanarPick(agent, error); });
}

// Kind 3 gives the surfaces behavior 2 and both plane agents 1; kind 4 gives the surfaces and
// plane 1, and planeFeature 2. Other kinds change nothing. For these two kinds the agents must not
// be null.
void QARPrtModifySketchBasedFeatureCmd::ArmLimitAgents(int kind, std::initializer_list<QARFeatureImportAgent*> surfaces,
                                                       QARFeatureImportAgent* plane,
                                                       QARFeatureImportAgent* planeFeature) {
  if (kind != 3 && kind != 4) return;
  const bool upToPlane = kind == 3;
  for (QARFeatureImportAgent* agent : surfaces) agent->SetBehavior(upToPlane ? 2 : 1);
  plane->SetBehavior(1);
  planeFeature->SetBehavior(upToPlane ? 1 : 2);
}

// Allowing never lifts the counter above 1, while each refusal lowers it by one, so refusals nest:
// from 1, two refusals give -1, two allowances bring back 1, and a third changes nothing.
void QARPrtModifySketchBasedFeatureCmd::ManageUpdate(int allow) {
  if (updateCounter_ < 1)
    updateCounter_ += allow ? 1 : -1;
  else if (!allow)
    --updateCounter_;
}

bool QARPrtModifySketchBasedFeatureCmd::ActInEditProf(void*) {
  HidePreviewVisu();
  // EndProfileEdition makes up for this decrement.
  --updateCounter_;
  return true;
}

void QARPrtModifySketchBasedFeatureCmd::EndProfileEdition(QARDialogAgent* request) {
  request->InitializeAcquisition();
  try {
    EmptyISO();
    // A counter taken from 1 to 0 by ActInEditProf is back at 1 before UpdateShape runs; one
    // already at 1 stays there.
    if (updateCounter_ < 1) ++updateCounter_;
    UpdateShape(1, 1);
  } catch (QARError* error) {
    ManageError(error);
  }
}
