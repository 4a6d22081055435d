// The dynamic sectioning command: its graph, its set-up (geometry factory, viewer, compass, plane
// symbol), the hover and the click that place the section, and its activation and end.
#include "sectioning/QARPrtDynamicSectioningCmd.h"

#include "framework/commands/DelayedDestruction.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/agents.h"
#include "qar/editor.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/layout.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/statecommand.h"
#include "qar/uiactivate.h"
#include "qar/visualization.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtDynamicSectioningCmd, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARAgentBehavior kSectionAgentBehavior = 0x808010;
constexpr const char* kStateCommandName = "PrtDynamicSectioningCmd";
// The graphic attribute words of the plane symbol's primitives.
constexpr QARGraphicAttributeSet kSymbolAttributes{0xf3042401U, 255U};

// The plane symbol: an arrow along z and a square in the XY plane, at the origin, which the
// symbol's matrix places.
QAR3DBagRep* MakePlaneSymbol() {
  auto* custom = new QAR3DCustomRep;
  custom->AddGP(new QAR3DFixedArrowGP(QARMathPointf(0, 0, 0), QARMathPointf(0, 0, 1), 15, 0, 0), kSymbolAttributes);
  custom->AddGP(new QAR3DFixedPlaneGP(QARMathPointf(0, 0, 0), QARMathPointf(1, 0, 0), QARMathPointf(0, 1, 0), 10.0f),
                kSymbolAttributes);
  QAR3DBagRep* bag = QAR3DBagRep::CreateRep();
  bag->AddChild(custom);
  // The bag holds its child from here on, so the local reference is dropped. The bag itself is
  // returned with its creation reference, which the caller must release.
  custom->Release();
  // The symbol starts with filter 1, the value the hover and click actions set to take it off the
  // screen; only a hover that yields a plane sets 0.
  bag->SetFilter(1);
  return bag;
}

// An object counts as a placement step only when it answers to all three interfaces; other
// elements of the path are skipped.
bool IsInPlaceSite(QARBaseUnknown* object) {
  return QARPathElement::Answers(object, "QARInPlace3DSite") && QARPathElement::Answers(object, "QARInPlaceSite") &&
         QARPathElement::Answers(object, "QARIUIActivate");
}

// The origin is transformed as a point, the directions as vectors, which a translation leaves
// alone. With a move of 10 along x, an origin (1,0,0) becomes (11,0,0) while a direction (1,0,0)
// stays the same.
QARMathPlane Transformed(const QARMathTransformation& t, const QARMathPlane& plane) {
  return QARMathPlane(t * plane.GetOrigin(), t * QARMathVector(plane.GetFirstDirection()),
                      t * QARMathVector(plane.GetSecondDirection()));
}

}  // namespace

QARPrtDynamicSectioningCmd::QARPrtDynamicSectioningCmd()
    : QARMMUIStateCommand(kStateCommandName, 0, QARCommandModeExclusive) {}

QARPrtDynamicSectioningCmd::QARPrtDynamicSectioningCmd(QARCommandMode mode, QARAuiDynamicSectionor* source)
    : QARMMUIStateCommand(kStateCommandName, 0, mode), _SourceSectionor(source) {
  // Modes 1 and 3 give validation mode 1, any other mode gives 0.
  _ValidationMode = (mode == 1 || mode == 3) ? 1 : 0;
}

QARPrtDynamicSectioningCmd::~QARPrtDynamicSectioningCmd() { Clean(); }

const char* QARPrtDynamicSectioningCmd::GetResourceFilename(int index) const {
  return index <= 0 ? "QARPrtDynamicSectioningCmd" : QARDialogAgent::GetResourceFilename(index - 1);
}

// Collects what the graph needs and stops at the first thing missing. What was made before the
// failure stays in the fields, and BuildGraph calls Clean to take it back.
HRESULT QARPrtDynamicSectioningCmd::Initialize() {
  GetPluginList();
  const QARIPrtContainer_var container(GetPart().get());
  _GeoFactory = container ? container->GetGeoFactory() : nullptr;
  if (!_GeoFactory) return E_FAIL;
  QARFrmWindow* window = QARFrmLayout::GetCurrentLayout()->GetCurrentWindow();
  _Viewer = window ? window->GetViewer() : nullptr;
  if (!_Viewer) return E_FAIL;
  _Sectionor = new QARAuiDynamicSectionor(this);
  // The source's section is copied before ShowSection, so the new sectionor is first shown with
  // those settings.
  if (_SourceSectionor) _Sectionor->CopySectionInfos(_SourceSectionor);
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  _ISO = editor ? editor->GetISO() : nullptr;
  if (!_ISO) return E_FAIL;
  // Matched by the Release in Clean, which gives the set up only after the plane symbol has been
  // removed from it.
  _ISO->AddRef();
  _PlaneModel = new QARModelForRep3D;
  _PlaneRep = MakePlaneSymbol();
  _PlaneModel->SetRep(_PlaneRep);
  _PlaneRep->Release();  // the model holds it
  _ISO->AddElement(_PlaneModel);
  ShowSection();
  return S_OK;
}

// A command that cannot section (no geometry, viewer or interactive set) ends at once: it builds
// no graph that could run on what it lacks.
void QARPrtDynamicSectioningCmd::BuildGraph() {
  if (FAILED(Initialize())) {
    Clean();
    RequestDelayedDestruction();
    return;
  }
  _SectionAgent = new QARPathElementAgent("SectionAgent", 0);
  for (const char* type : {"QARIRSur", "QARIREdge", "QARIREdgeAccess", "QARPlane", "QARLine", "QARIMfLine",
                           "QARIMfPlane", "QARElementarySurface", "QARICharacteristicAxis"})
    _SectionAgent->AddElementType(type);
  _SectionAgent->SetBehavior(kSectionAgentBehavior);
  _EndAgent = new QARDialogAgent("EndAgent", 0, QARCommandModeUndefined);

  QARDialogState* initial = GetInitialState("InitialState");
  initial->AddDialogAgent(_SectionAgent);
  initial->AddDialogAgent(_EndAgent);
  // The cursor over an element prevalues the agent without setting its output; a click sets it.
  AddTransition(
      initial, initial,
      AndCondition(IsLastModifiedAgentCondition(_SectionAgent), NotCondition(IsOutputSetCondition(_SectionAgent))),
      Action(&QARPrtDynamicSectioningCmd::ActPrevalPosition));
  AddTransition(initial, initial, IsOutputSetCondition(_SectionAgent),
                Action(&QARPrtDynamicSectioningCmd::ActSelectPosition));
  AddTransition(initial, nullptr, IsOutputSetCondition(_EndAgent));
}

// Multiplies the placements from the start of the path to its end, so the last site acts first on
// a point. With an outer move of 10 along x and an inner quarter turn about z, the local point
// (1,0,0) turns to (0,1,0) and ends at (10,1,0). A site that cannot give its transformation is
// skipped.
QARMathTransformation QARPrtDynamicSectioningCmd::GetLocalToGlobalMatrix(QARPathElement* path) {
  QARMathTransformation placement;
  for (int i = 0; path && i < path->GetSize(); ++i) {
    QARBaseUnknown* object = (*path)[i];
    if (!IsInPlaceSite(object)) continue;
    QARMathTransformation site;
    if (const QARInPlaceSite_var inPlace(object); inPlace && SUCCEEDED(inPlace->GetTransformation(site)))
      placement = placement * site;
  }
  return placement;
}

QARMathTransformation QARPrtDynamicSectioningCmd::GetGlobalToLocalMatrix(QARPathElement* path) {
  return GetLocalToGlobalMatrix(path).Inverse();
}

HRESULT QARPrtDynamicSectioningCmd::GetKeysState(QARDialogAgent* agent, unsigned char& key4, unsigned char& key1) {
  // Both flags are cleared before any early return, because ComputePosition ignores the result and
  // uses them as they are.
  key4 = 0;
  key1 = 0;
  if (!agent) return E_INVALIDARG;
  const auto* viewer = dynamic_cast<QARVueNotification*>(agent->GetCurrentNotification());
  const QARViewerEvent* event = viewer ? viewer->GetViewerEvent() : nullptr;
  const QARDeviceEvent* device = event ? event->GetDeviceEvent() : nullptr;
  if (!device) return E_FAIL;
  // Each flag is one bit of the modifiers reduced to 0 or 1: modifiers of 5 set both, 4 sets only
  // key4.
  key4 = (device->GetModifiers() & 0x4) != 0 ? 1 : 0;
  key1 = (device->GetModifiers() & 0x1) != 0 ? 1 : 0;
  return S_OK;
}

// Finds the section plane for the element under the cursor: the pick is brought into the element's
// own frame, the other overload computes there, and the result is carried back to global axes. The
// plane is written only on success.
HRESULT QARPrtDynamicSectioningCmd::ComputePosition(QARMathPlane& plane, QARPathElement** path) {
  if (path) *path = nullptr;
  if (!_SectionAgent || !_Sectionor || !_Sectionor->GetVisibility()) return E_FAIL;
  const double tolerance =
      _GeoFactory ? _GeoFactory->GetTolerance().GetToleranceForMathDirectionsNorms() : QARGetDefaultTolerance();
  QARPathElement* picked = _SectionAgent->GetValue();
  QARMathTransformation localToGlobal;
  QARMathPoint point;
  const QARMathPoint* pointer = nullptr;
  if (picked) {
    localToGlobal = GetLocalToGlobalMatrix(picked);
    if (auto* intersection =
            dynamic_cast<QARGraphicElementIntersection*>(picked->FindElement("QARGraphicElementIntersection"))) {
      // The intersection point is global while the element is local, hence the inverse. If the
      // placement moves by 10 along x, a hit at (12,0,0) becomes (2,0,0).
      point =
          localToGlobal.IsIdentity() ? intersection->GetPoint() : localToGlobal.Inverse() * intersection->GetPoint();
      pointer = &point;
    }
    // The clone belongs to the caller and is handed out before the failures below, so the caller
    // must release it even when this method fails.
    if (path) *path = picked->Clone();
  }
  const QARBaseUnknown_var element(_SectionAgent->GetElementValue());
  if (!element) return E_FAIL;
  unsigned char key4 = 0, key1 = 0;
  GetKeysState(_SectionAgent, key4, key1);
  QARMathPlane local;
  const HRESULT rc = ComputePosition(element, _Viewer, tolerance, local, key4, key1, pointer, _GeoFactory);
  if (SUCCEEDED(rc)) plane = Transformed(localToGlobal, local);
  return rc;
}

// Builds the matrix that carries the symbol from the origin onto the plane: its arrow along z
// falls on the axis's third direction. Subtracting the default point turns the axis origin into
// the translation vector.
void QARPrtDynamicSectioningCmd::ComputeMatrix(const QARMathPlane& plane, QAR4x4Matrix& matrix) {
  const QARMathAxis axis = GetMathAxisFromMathPlane(plane);
  matrix = QAR4x4Matrix(QARMathTransformation(axis.GetFirstDirection(), axis.GetSecondDirection(),
                                              axis.GetThirdDirection(), axis.GetOrigin() - QARMathPoint()));
}

bool QARPrtDynamicSectioningCmd::ActPrevalPosition(void*) {
  if (!_PlaneRep) return false;
  // Filtered out before the computation, so that a hover giving no plane leaves no symbol at the
  // former place.
  _PlaneRep->SetFilter(1);
  QARMathPlane plane;
  if (SUCCEEDED(ComputePosition(plane, nullptr))) {
    QAR4x4Matrix matrix;
    ComputeMatrix(plane, matrix);
    _PlaneRep->SetMatrix(matrix);
    _PlaneRep->SetFilter(0);
  }
  if (!_ISO || !_PlaneModel) return false;
  _ISO->UpdateElement(_PlaneModel);
  return true;
}

bool QARPrtDynamicSectioningCmd::ActSelectPosition(void*) {
  // The click ends the preview: the symbol goes whether or not the section can then be placed.
  if (_PlaneRep) _PlaneRep->SetFilter(1);
  if (_ISO && _PlaneModel) _ISO->UpdateElement(_PlaneModel);
  HRESULT rc = E_FAIL;
  QARMathPlane plane;
  QARPathElement* path = nullptr;
  if (_Sectionor && SUCCEEDED(ComputePosition(plane, &path))) {
    rc = _Sectionor->SetAbsPlane(plane);
    if (SUCCEEDED(rc)) {
      // The former path is replaced only once the sectionor has accepted the plane, so a failed
      // click keeps the last valid one. The clone's ownership moves to the field, and clearing the
      // local pointer keeps the release below from dropping it.
      if (_ValidatedPath) _ValidatedPath->Release();
      _ValidatedPath = path;
      path = nullptr;
      QARMathPlane placed;
      // The plane is read back from the sectionor, so _LastPlane records what it holds and not
      // merely what was asked for.
      _Sectionor->GetAbsPlane(placed);
      if (_LastPlane)
        *_LastPlane = placed;
      else
        _LastPlane = new QARMathPlane(placed);
    }
  }
  // Still set only when the position or the sectionor failed after the pick was cloned.
  if (path) path->Release();
  // The next element can be picked at once.
  if (_SectionAgent) _SectionAgent->InitializeAcquisition();
  return SUCCEEDED(rc);
}

QARStatusChangeRC QARPrtDynamicSectioningCmd::Activate(QARCommand* cmd, QARNotification* notification) {
  ShowSection();
  return QARMMUIStateCommand::Activate(cmd, notification);
}

QARStatusChangeRC QARPrtDynamicSectioningCmd::Desactivate(QARCommand* cmd, QARNotification* notification) {
  // With no plugin running the section is kept; a running plugin decides for itself.
  const bool keep = !_RunningPlugin || _RunningPlugin->KeepsSectionOnDeactivate(cmd, notification) != 0;
  RemoveCompass(keep ? 1 : 0);
  return QARMMUIStateCommand::Desactivate(cmd, notification);
}

QARStatusChangeRC QARPrtDynamicSectioningCmd::Cancel(QARCommand* cmd, QARNotification* notification) {
  Clean();
  return QARMMUIStateCommand::Cancel(cmd, notification);
}

// Reached from Cancel, from a failed set-up and from the destructor, so it may run more than once.
// Each resource is tested before it is given up and its field is then cleared, so a second pass
// does not release it again.
void QARPrtDynamicSectioningCmd::Clean() {
  UnReferenceRunningPlugin();
  delete _LastPlane;
  _LastPlane = nullptr;
  if (_ValidatedPath) _ValidatedPath->Release();
  _ValidatedPath = nullptr;
  RemoveCBs();
  DestroyEachLater(_SectionAgent, _EndAgent);
  if (_Sectionor) {
    _Sectionor->Hide();
    // The compass subscriptions are removed while the sectionor still exists, before its
    // destruction is requested.
    RemoveCompassSubscriptions();
    _SectionorMethod = nullptr;
    _Sectionor->RequestDelayedDestruction();
    _Sectionor = nullptr;
  }
  if (_PlaneModel) {
    // The model leaves the interactive set before its last reference here is dropped.
    if (_ISO) _ISO->RemoveElement(_PlaneModel);
    _PlaneModel->Release();
    _PlaneModel = nullptr;
  }
  // Only cleared: the reference from its creation was given up in Initialize, and the model held
  // the symbol since.
  _PlaneRep = nullptr;
  if (_ISO) _ISO->Release();
  _ISO = nullptr;
  _Viewer = nullptr;
  _SourceSectionor = nullptr;
}
