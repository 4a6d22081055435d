// The thread definition command's values and checks: what it takes as support, limit face and
// bottom limit, how a pick becomes a reference written to the thread, the diameter, pitch and depth
// taken from the support and the standard, the reversal, and what it checks of an edited thread.
#include <algorithm>
#include <cmath>

#include "framework/panels/QARPrtMessagePanels.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/standards.h"
#include "thread/QARPrtModifyThreadCom.h"
#include "thread/QARPrtThreadPanel.h"
#include "thread/QARPrtThreadPanelVid.h"
#include "thread/QARPrtThreadPanelVidWidget.h"
#include "thread/ThreadJournalEntries.h"
#include "thread/ThreadStandards.h"
#include "thread/ThreadSupportSurface.h"

namespace {

constexpr const char* kErrors = "QARPrtErrorMsg";

// The caller hands the new error on to ManageError or RefusePick; no caller here releases it
// itself.
QARError* ThreadError(int id, const char* key) { return new QARPrtThreadInputError(id, key, kErrors); }

QARError* ThreadError(int id, const char* key, std::initializer_list<QARUnicodeString> parameters) {
  QARError* error = ThreadError(id, key);
  const std::vector<QARUnicodeString> texts(parameters);
  error->SetNLSParameters(static_cast<int>(texts.size()), texts.data());
  return error;
}

// The face rule: the element itself when it is a feature, else its featurization.
QARISpecObject_var FaceReference(QARBaseUnknown* element, bool& featurized) {
  // The flag tells the caller that the reference comes from a featurization of the picked element
  // and not from an existing feature. ActSelSupport relies on it to set _SupportTaken.
  featurized = false;
  if (QARISpecObject_var spec{element}) return spec;
  QARIFeaturize_var featurize(element);
  if (!featurize) return QARISpecObject_var();
  featurized = true;
  return featurize->Featurize();
}

// The plane rule: a plane of the path, else the first planar cell of a plane feature, featurized.
QARISpecObject_var PlaneReference(QARPathElement* path, QARBaseUnknown* element) {
  if (path) {
    auto* spec = path->FindElement(QARISpecObject::ClassId());
    if (spec && QARHandle<QARPlane>(spec)) return QARISpecObject_var(spec);
  }
  // Both interfaces are needed: the element must answer as a plane feature and give access to its
  // geometry. Otherwise the result is null, and the callers fall back on another rule.
  QARIMfGeometryAccess_var access(element);
  if (!QARIMfPlane_var(element) || !access) return QARISpecObject_var();
  QARListValQARBaseUnknown_var cells;
  access->GetCellsFromKey("", 3, cells);
  // The list counts from 1. A cell that is not planar, or that cannot be featurized, is passed
  // over and the search goes on with the next one.
  for (int i = 1; i <= cells.Size(); ++i) {
    QARBaseUnknown* cell = cells[i].get();
    QARHandle<QARPlane> plane;
    if (cell && SUCCEEDED(cell->QueryInterface(QARPlane::ClassId(), reinterpret_cast<void**>(&plane))) && plane)
      if (QARIFeaturize_var featurize{cell}) return featurize->Featurize();
  }
  return QARISpecObject_var();
}

// An error raised while the feature is looked up is swallowed and leaves the producer null.
// Callers therefore see a failed lookup and an element that is no face in the same way: no
// producer.
QARISpecObject_var ProducerOf(QARBaseUnknown* element) {
  QARISpecObject_var producer;
  if (QARError* error = QARXHContext::Catch([&] {
        if (QARIRSur_var face{element}) producer = face->GetFeature();
      }))
    error->Release();
  return producer;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Conditions
// ---------------------------------------------------------------------------------------------
void QARPrtModifyThreadCom::ResetAgent(QARFeatureImportAgent* agent) {
  // The element to take out is found through the agent's current value, so this comes before the
  // acquisition starts again.
  if (QARHSO* hso = GetHSO(); hso && agent->GetValue()) hso->RemoveElement(agent->GetValue());
  agent->InitializeAcquisition();
}

bool QARPrtModifyThreadCom::RefusePick(QARFeatureImportAgent* agent, QARError* error) {
  ManageError(error);
  ResetAgent(agent);
  return false;
}

bool QARPrtModifyThreadCom::CheckPickedFace(QARFeatureImportAgent* agent) {
  QARPathElement* path = agent->GetValue();
  QARBaseUnknown* spec = path ? path->FindElement(QARISpecObject::ClassId()) : nullptr;
  // A surface result is turned away without a message; only the refusal by the thread itself,
  // below, shows an error.
  if (QARIMfBiDimResult_var(spec)) {
    ResetAgent(agent);
    return false;
  }
  QARIThread_var thread(_Thread);
  // Without a thread the pick is not accepted, but the agent is not reset either.
  if (!thread) return false;
  if (thread->CheckSelectedElement(path) == 0)
    return RefusePick(agent, new QARPrtFilletInputError(0x20007, "PrtFilletInp7", kErrors));
  return true;
}

// This condition has side effects: a refused pick shows its error and re-arms the agent here, so
// ActSelSupport need not repeat these checks. The silent tests come first, so that nothing is
// reported while there is no pick to judge.
bool QARPrtModifyThreadCom::CondSupport(void*) {
  if (_SupportTaken == 1 || !_SupportAgent->IsOutputSet() || !_SupportAgent->GetValue()) return false;
  if (!CheckPickedFace(_SupportAgent)) return false;
  QARBaseUnknown* element = _SupportAgent->GetElementValue();
  // Only a hole that is already threaded is refused. A plain hole passes, and ActSelSupport then
  // shows a message about it but still takes the face.
  if (QARINewHole_var hole{ProducerOf(element)}; hole && hole->IsThreaded() == 1)
    return RefusePick(_SupportAgent, ThreadError(0x20016, "PrtThreadInp16"));
  QARSurface* surface = FirstSurfaceOf(element);
  // Cones are accepted as well as cylinders. An element without a surface fails both casts and
  // gets the same error as a surface of a wrong kind.
  if (dynamic_cast<QARCylinder*>(surface) || dynamic_cast<QARCone*>(surface)) return true;
  return RefusePick(_SupportAgent, ThreadError(0x20001, "PrtThreadInp1"));
}

// While _LimitTaken is 1 no further limit is accepted; WriteLimit sets it.
bool QARPrtModifyThreadCom::CondLimit(void*) {
  if (_LimitTaken == 1) return false;
  // The two plane agents are accepted as they stand. Only a pick from _LimitAgent goes through the
  // face checks below, which end with the demand for a planar surface.
  if (_PlaneLimitAgent->IsOutputSet() || _PlaneSpecLimitAgent->IsOutputSet()) return true;
  if (!_LimitAgent->IsOutputSet()) return false;
  // A limit agent without a path is refused: there is nothing to write as the limit.
  if (!_LimitAgent->GetValue()) return false;
  if (!CheckPickedFace(_LimitAgent)) return false;
  if (dynamic_cast<QARPlane*>(FirstSurfaceOf(_LimitAgent->GetElementValue()))) return true;
  return RefusePick(_LimitAgent, ThreadError(0x20010, "PrtThreadInp10"));
}

bool QARPrtModifyThreadCom::CondSupportSelected(void*) { return _SupportAgent->IsOutputSet() != 0; }

bool QARPrtModifyThreadCom::CondLimitSelected(void*) {
  return _LimitAgent->IsOutputSet() || _PlaneLimitAgent->IsOutputSet() || _PlaneSpecLimitAgent->IsOutputSet();
}

// This filter judges faces only: a face must lie on a plane, while an element that is no face
// passes and is judged later by CondValidBottomElem.
bool QARPrtModifyThreadCom::_FilterBottomLimit(QARDialogAgent* agent, void*) {
  auto* selection = dynamic_cast<QARPathElementAgent*>(agent);
  QARBaseUnknown* element = selection ? selection->GetElementValue() : nullptr;
  if (!QARIRSur_var(element)) return true;
  return dynamic_cast<QARPlane*>(FirstSurfaceOf(element)) != nullptr;
}

bool QARPrtModifyThreadCom::CondValidBottomElem(void*) {
  if (!_BottomLimitAgent->IsOutputSet()) return false;
  QARIThread_var thread(_Thread);
  // With neither support nor limit face there is nothing to compare the bottom with, so the pick
  // is accepted without asking CheckBottomPlane.
  if (thread && !thread->GetLateralFace() && !thread->GetLimitFace()) return true;
  QARBaseUnknown* element = _BottomLimitAgent->GetElementValue();
  QARPlane* plane = dynamic_cast<QARPlane*>(FirstSurfaceOf(element));
  // Declared outside the block below because plane is a bare pointer: held keeps the plane alive
  // until CheckBottomPlane has used it, after the local reference is gone.
  QARHandle<QARPlane> held;
  if (!plane) {
    // The element has no planar surface of its own, so the plane is sought through the plane rule:
    // first as the reference's own plane interface, then as the first surface of the reference.
    QARISpecObject_var reference = PlaneReference(_BottomLimitAgent->GetValue(), element);
    if (reference && SUCCEEDED(reference->QueryInterface(QARPlane::ClassId(), reinterpret_cast<void**>(&held))))
      plane = held.get();
    if (!plane) plane = dynamic_cast<QARPlane*>(FirstSurfaceOf(reference.get()));
  }
  QARIPrtThread_var prt(_Thread);
  // Only E_FAIL refuses the bottom limit; every other result lets it through.
  if (prt && prt->CheckBottomPlane(plane) == E_FAIL)
    return RefusePick(_BottomLimitAgent, ThreadError(0x20018, "PrtThreadInp18"));
  return true;
}

// ---------------------------------------------------------------------------------------------
// Selection actions
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyThreadCom::ActSelSupport(void*) {
  EmptyISO();
  if (!_SupportAgent->IsOutputSet()) return true;
  QARBaseUnknown* element = _SupportAgent->GetElementValue();
  if (QARIRSur_var(element)) {
    // These messages inform and do not stop the pick: after either of them the face is still
    // turned into a reference and written as the support.
    const QARISpecObject_var producer = ProducerOf(element);
    if (QARINewHole_var(producer))
      ManageError(ThreadError(0x20015, "PrtThreadInp15", {producer->GetDisplayName()}));
    else if (QARIThread_var(producer))
      ManageError(ThreadError(0x20017, "PrtThreadInp17", {producer->GetDisplayName()}));
  }
  bool featurized = false;
  const QARISpecObject_var reference = FaceReference(element, featurized);
  // From here on CondSupport answers false, so the featurized face is not taken a second time.
  if (featurized) _SupportTaken = 1;
  if (!reference) {
    ManageError(new QARPrtInternalError(0x20003, "PrtInt3", kErrors));
    return true;
  }
  if (QARIThread_var thread{_Thread}) {
    // This must be read before SetLateralFace, which would make the answer false in each case. It
    // decides in IfAxeSetThDiam whether a tap takes its pitch from the standard and whether a
    // thread reports a missing row.
    const bool first = !thread->GetLateralFace();
    thread->SetLateralFace(reference);
    Unhighlight(_HighlightedSupport);
    Journal(&QARIPrtThreadAuto::put_LateralFaceElement);
    UpdateVisu();
    // The support must be measured before IfAxeSetThDiam, which reads the stored support diameter.
    // A support of radius 5 is stored as 10; without a standard a thread then gets diameter 10 and
    // a tap 11.
    MeasureSupport();
    IfAxeSetThDiam(first ? 1 : 0);
  }
  if (_VidWidget) _VidWidget->SetLateralFaceSelectorVID(reference);
  UpdateOkCancelPreviewBtn();
  if (_VidPanel) _VidPanel->RefreshTittleIconVid();
  return true;
}

// Stores the support's diameter, lets the thread compute its depth, then stores the support's
// height. The height is left alone until a limit face exists.
void QARPrtModifyThreadCom::MeasureSupport() {
  QARIThread_var thread(_Thread);
  QARIPrtThread_var prt(_Thread);
  if (!thread || !prt) return;
  prt->SetSupportDiameter(2 * prt->MeasureSupportRadius());
  // A failed depth computation is dropped on purpose of flow: the error is released and the height
  // below is still computed.
  if (QARError* error = QARXHContext::Catch([&] { prt->ComputeDepthFromSupport(); })) error->Release();
  if (thread->GetLimitFace()) {
    prt->ComputeSupportHeight();
    prt->SetSupportHeight(prt->GetComputedSupportHeight());
  }
}

// Shared end of the limit picks, whether they come from a plane or a face. The thread is written
// first and journaled after, so the entry follows the change; the selector and the buttons are
// brought up to date even without a thread.
void QARPrtModifyThreadCom::WriteLimit(const QARISpecObject_var& reference) {
  if (QARIThread_var thread{_Thread}) {
    _LimitTaken = 1;
    thread->SetLimitFace(reference);
    Unhighlight(_HighlightedLimit);
    Journal(&QARIPrtThreadAuto::put_LimitFaceElement);
  }
  if (_VidWidget) _VidWidget->SetLimitFaceSelectorVID(reference);
  UpdateOkCancelPreviewBtn();
}

bool QARPrtModifyThreadCom::ActSelLimit(void*) {
  EmptyISO();
  // At most one plane agent is used, and _PlaneLimitAgent wins when both have an output.
  QARFeatureImportAgent* plane = _PlaneLimitAgent->IsOutputSet()       ? _PlaneLimitAgent
                                 : _PlaneSpecLimitAgent->IsOutputSet() ? _PlaneSpecLimitAgent
                                                                       : nullptr;
  if (plane) {
    QARISpecObject_var reference = PlaneReference(plane->GetValue(), plane->GetElementValue());
    bool featurized = false;
    // When the plane rule finds nothing, the face rule is tried on the same element. If that fails
    // too, no limit is written and no error is shown, unlike for _LimitAgent below.
    if (!reference) reference = FaceReference(plane->GetElementValue(), featurized);
    if (reference) WriteLimit(reference);
  }
  // This is no alternative to the plane branch: if both have an output, both are written and the
  // one from _LimitAgent stays.
  if (_LimitAgent->IsOutputSet()) {
    bool featurized = false;
    const QARISpecObject_var reference = FaceReference(_LimitAgent->GetElementValue(), featurized);
    if (!reference)
      ManageError(new QARPrtInternalError(0x20003, "PrtInt3", kErrors));
    else
      WriteLimit(reference);
  }
  QARIPrtThread_var prt(_Thread);
  if (prt)
    if (QARError* error = QARXHContext::Catch([&] { prt->ComputeDepthFromSupport(); })) error->Release();
  if (QARIThread_var thread{_Thread}) {
    UpdateVisu();
    // The support may have been picked before the limit, when its height could not yet be
    // computed, so diameter and height are measured here. IfAxeSetThDiam gets 0 because this is
    // not a first support: a tap keeps its pitch, and a thread reports a missing row.
    if (thread->GetLateralFace() && prt) {
      prt->SetSupportDiameter(2 * prt->MeasureSupportRadius());
      prt->ComputeSupportHeight();
      prt->SetSupportHeight(prt->GetComputedSupportHeight());
      IfAxeSetThDiam(0);
    }
  }
  return true;
}

bool QARPrtModifyThreadCom::ActSelBottomLim(void*) {
  if (!_BottomLimitAgent) return false;
  EmptyISO();
  QARBaseUnknown* element = _BottomLimitAgent->GetElementValue();
  bool featurized = false;
  // The reference is sought in three steps: the face rule for a face, the plane rule for anything
  // else, and, if that gives nothing, the element itself as a feature.
  QARISpecObject_var reference = QARIRSur_var(element) ? FaceReference(element, featurized)
                                                       : PlaneReference(_BottomLimitAgent->GetValue(), element);
  if (!reference) reference = QARISpecObject_var(element);
  if (QARIThread_var thread{_Thread}) {
    thread->SetBottomLimit(reference);
    JournalThreadBottomLimit(_Thread);
  }
  if (_Panel) _Panel->SetBottomLimitInSelector(reference);
  if (_VidWidget) _VidWidget->SetBottomLimitSelectorVID(reference);
  if (QARIPrtThread_var prt{_Thread})
    if (QARError* error = QARXHContext::Catch([&] { prt->ComputeDepthFromSupport(); })) error->Release();
  // Re-arming comes after the last use of the agent's value and lets the user pick another bottom
  // limit.
  _BottomLimitAgent->InitializeAcquisition();
  UpdateVisu();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Diameter, pitch and depth from the support
// ---------------------------------------------------------------------------------------------
void QARPrtModifyThreadCom::IfAxeSetThDiam(int first) {
  QARIThread_var thread(_Thread);
  QARIPrtThread_var prt(_Thread);
  QARIPrtThreadStandard_var standard(_Thread);
  if (!thread || !prt || !standard) return;
  const QARISpecObject_var table = prt->GetStandardTable();
  // A table without a name counts as no standard. The steps below test only whether followed is
  // null, so this line decides for all of them.
  const QARISpecObject_var followed = ThreadTableName(table).GetLengthInChar() != 0 ? table : QARISpecObject_var();
  // Polarity 0 is a thread, which takes its diameter from the support, and 1 is a tap, which is
  // fitted to it. With any other value nothing is changed.
  if (prt->GetPolarity() == 0) {
    ThreadDiameterFromSupport(first, thread, prt, standard, followed);
    return;
  }
  if (prt->GetPolarity() != 1) return;
  // Only the first support gives a tap its pitch from the standard. On later calls the pitch
  // stays, while diameter and depth are still fitted.
  if (first != 0) TapPitchFromStandard(thread, prt, standard, followed);
  FitTapDiameterAndDepth(thread, prt, followed);
}

void QARPrtModifyThreadCom::ReportMissingStandardRow(const QARIPrtThread_var& prt, const QARISpecObject_var& followed) {
  QARIQvoParm_var parameter = prt->GetSupportDiameterParm();
  // The two texts are the support diameter as its parameter shows it, empty without a parameter,
  // and the name of the table, in this order.
  ManageError(ThreadError(0x20014, "PrtThreadInp14",
                          {parameter ? parameter->Show() : QARUnicodeString(), ThreadTableName(followed)}));
}

void QARPrtModifyThreadCom::ClearPanelStandard() {
  int reset = 0;
  int found = 0;
  if (_Panel) _Panel->ResetStandard(reset, found);
}

// A thread takes the support's diameter, and the pitch and description of the standard's row for it.
void QARPrtModifyThreadCom::ThreadDiameterFromSupport(int first, const QARIThread_var& thread,
                                                      const QARIPrtThread_var& prt,
                                                      const QARIPrtThreadStandard_var& standard,
                                                      const QARISpecObject_var& followed) {
  // The diameter is written and journaled before the standard is consulted, so it stays even when
  // no row is found.
  const double d = prt->GetSupportDiameter();
  thread->SetDiameter(d);
  Journal(&QARIPrtThreadAuto::put_Diameter);
  if (!followed) {
    ClearPanelStandard();
    return;
  }
  QARUnicodeString description;
  // A thread is looked up by its own diameter, with support left at 0; a tap does it the other way
  // round. For a support of 10 the call gets diameter 10 and support 0 here, but diameter 0 and
  // support 10 in TapPitchFromStandard.
  double diameter = d, support = 0.0, pitch = 0.0;
  int row = 0;
  standard->LookUpRow(followed, 0, description, diameter, support, pitch, row);
  if (row == 0) {
    // On the thread's first support the standard it was made with is given up without a word.
    if (first == 0) ReportMissingStandardRow(prt, followed);
    // A thread without a matching row drops its standard, whether or not the error was shown.
    SetNoStandard(_Thread);
    if (_VidWidget) _VidWidget->ResetComboStandard();
  }
  // TakeRowPitch is called for row 0 too, since it also resets the classic panel; it then answers
  // false and the description is left as it is.
  if (TakeRowPitch(thread, row, pitch))
    if (QARIQvoParm_var parameter = standard->GetDescriptionParm()) parameter->ValuateText(description);
  // Reached with and without a row, so both a standard kept and a standard given up are journaled.
  JournalThreadStandard(_Thread);
}

// A tap takes the pitch of the standard's row for the support's diameter.
void QARPrtModifyThreadCom::TapPitchFromStandard(const QARIThread_var& thread, const QARIPrtThread_var& prt,
                                                 const QARIPrtThreadStandard_var& standard,
                                                 const QARISpecObject_var& followed) {
  if (!followed) {
    ClearPanelStandard();
    return;
  }
  // The tap's present description goes into the lookup, whereas a thread starts with an empty one.
  // What comes back in it is not written to the tap.
  QARUnicodeString description = standard->GetDescription();
  double diameter = 0.0, support = prt->GetSupportDiameter(), pitch = 0.0;
  int row = 0;
  standard->LookUpRow(followed, 0, description, diameter, support, pitch, row);
  // Here a missing row is only reported: the tap keeps its standard and its pitch, where a thread
  // would lose the standard.
  if (row == 0) ReportMissingStandardRow(prt, followed);
  TakeRowPitch(thread, row, pitch);
}

bool QARPrtModifyThreadCom::TakeRowPitch(const QARIThread_var& thread, int row, double pitch) {
  int reset = 1;
  if (_Panel) _Panel->ResetStandard(reset, row);
  if (row == 0) return false;
  thread->SetPitch(pitch);
  Journal(&QARIPrtThreadAuto::put_Pitch);
  return true;
}

// Without a standard a tap's diameter is 1.1 times the support's; its depth never passes the maximum.
void QARPrtModifyThreadCom::FitTapDiameterAndDepth(const QARIThread_var& thread, const QARIPrtThread_var& prt,
                                                   const QARISpecObject_var& followed) {
  if (!followed) {
    const double tap = 1.1 * prt->GetSupportDiameter();
    // The tolerance keeps an unchanged diameter from being written and journaled again. For a
    // support of 20 the target is 22: a stored 22.0005 stays, while 22.01 is replaced.
    if (std::abs(thread->GetDiameter() - tap) > 1e-3) {
      thread->SetDiameter(tap);
      Journal(&QARIPrtThreadAuto::put_Diameter);
    }
  }
  // This holds with or without a standard. With a maximum of 15 a depth of 18 becomes 15, and a
  // depth of exactly 15 is neither written nor journaled.
  if (prt->GetMaxDepth() < thread->GetDepth()) {
    thread->SetDepth(prt->GetMaxDepth());
    Journal(&QARIPrtThreadAuto::put_Depth);
  }
}

// ---------------------------------------------------------------------------------------------
// Reversal
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyThreadCom::ReverseDirection(void*) {
  HideFaceRep();
  QARIThread_var thread(_Thread);
  QARIPrtThread_var prt(_Thread);
  if (thread) {
    // Kept so that a refused reversal can be undone. CheckDirection takes no argument and judges
    // the thread as it stands, so the new direction has to be written before it can be checked.
    const int direction = thread->GetDirection();
    thread->SetDirection(direction == 0 ? 1 : 0);
    if (prt && prt->CheckDirection() == 0) {
      // A direction the thread refuses is not kept: the reversal is undone, as nothing was journaled.
      thread->SetDirection(direction);
      ManageError(ThreadError(0x20012, "PrtThreadInp12"));
    } else if (prt) {
      Journal(&QARIPrtThreadAuto::ReverseDirection);
    }
  }
  if (thread && prt && IsConicalSupport(thread->GetLateralFace())) prt->ComputeSupportHeight();
  // The agent is re-armed after a refusal too, so the direction can be reversed again later.
  _AxisRevAgent->InitializeAcquisition();
  UpdateVisu();
  return true;
}

// ---------------------------------------------------------------------------------------------
// An edited thread
// ---------------------------------------------------------------------------------------------
void QARPrtModifyThreadCom::SupportResolution(int& count) {
  FaceResolution(count, &QARIThread::GetLateralFace, &QARIThread::SetLateralFace, 0x20006, "PrtThreadInp6");
}

void QARPrtModifyThreadCom::LimitResolution(int& count) {
  FaceResolution(count, &QARIThread::GetLimitFace, &QARIThread::SetLimitFace, 0x20007, "PrtThreadInp7");
}

// One routine serves both faces, with the getter and setter passed as member pointers. It acts
// only on a face that is present and whose geometry is not available.
void QARPrtModifyThreadCom::FaceResolution(int& count, QARISpecObject_var (QARIThread::*get)(),
                                           HRESULT (QARIThread::*set)(const QARISpecObject_var&), int id,
                                           const char* key) {
  QARIThread_var thread(_Thread);
  QARISpecObject_var face = thread ? (thread.get()->*get)() : QARISpecObject_var();
  QARIMfBRep_var brep(face);
  // A missing thread or an empty face also ends here, because the handle is then null; past this
  // line the thread exists.
  if (!brep || SUCCEEDED(brep->IsAvailable())) return;
  // This is a flag and not a sum: two unresolved faces still give 1. A resolved face leaves the
  // value untouched, so the caller must set it beforehand.
  count = 1;
  // The face is marked and reported before it is cleared from the thread, while the thread still
  // refers to it.
  AddUnresolvedInISO(face);
  ManageError(ThreadError(id, key));
  (thread.get()->*set)(QARISpecObject_var());
}

// Looks for the name of the thread's standard among those that GetStandards lists. Each path
// returns E_FAIL, so the outcome is in found: 0 only when a named standard is not in the list, and
// 1 also when the check could not be made or there is no standard to look for.
HRESULT QARPrtModifyThreadCom::CheckIfThreadStdInStdDir(unsigned char& silent, unsigned char& found) {
  found = 1;
  unsigned char granted = 0;
  IsTqzLevelForThreadGranted(10, granted);
  QARIPrtThread_var prt(_Thread);
  QARIPrtThreadStandard_var standard(_Thread);
  if (!granted || !prt || !standard) return E_FAIL;
  QARUnicodeString name = ThreadTableName(prt->GetStandardTable());
  // An empty name and the name that stands for no standard both mean there is nothing to search
  // for.
  if (name.GetLengthInChar() == 0 || name == QARUnicodeString(kQARNoThreadStandard)) return E_FAIL;
  std::vector<QARUnicodeString> first, files, names;
  standard->GetStandards(first, files, names);
  if (std::find(names.begin(), names.end(), name) != names.end()) return E_FAIL;
  found = 0;
  // Without silent the user is warned and the missing name is added to the classic panel's combo,
  // so it can still be shown. With silent there is no warning: the description is emptied, the
  // thread refreshed and the combo reset.
  if (!silent) {
    ManageMissingStandardWarning(name);
    if (_Panel) _Panel->AddStandardToCombo(name);
  } else {
    if (QARIQvoParm_var description = standard->GetDescriptionParm()) description->ValuateText(QARUnicodeString());
    prt->RefreshFromStandard();
    if (_Panel) {
      _Panel->ResetComboStandard();
      _Panel->ManageViewDiameter();
    }
  }
  return E_FAIL;
}

HRESULT QARPrtModifyThreadCom::ManageMissingStandardWarning(QARUnicodeString& name) {
  ManageWarningOKPanel("QARPrtWarningPanel",
                       QARMsgCatalog::BuildMessage("QARPrtModifyThreadCom", "MessageForStandardID", &name, 1, ""));
  return S_OK;
}
