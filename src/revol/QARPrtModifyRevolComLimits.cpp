// The shaft and groove definition command's angular limits and options: the picks of the limiting
// elements of up-to limits, the checks of those elements when the command starts, the revolution's
// change events that keep the completeness flags and the journal up to date, and the option changes
// the panels report.
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/selection.h"
#include "revol/QARIPrtRevolAuto.h"
#include "revol/QARPrtModifyRevolCom.h"

namespace {

// The callbacks ManageModelCB sets, numbered as the revolution's events they follow.
enum CallbackIndex {
  kFirstAngleCB,
  kSecondAngleCB,
  kSideCB,
  kProfileCB,
  kAxisCB,
  kFirstTypeCB,
  kFirstAngleUpToCB,
  kFirstInitCB,
  kSecondTypeCB,
  kSecondAngleUpToCB,
  kSecondInitCB,
  kFirstOffsetCB,
  kSecondOffsetCB,
  kThickness1CB,
  kThickness2CB
};

QARIQvoParm_var OffsetOf(const QARIPrtAngularLimit_var& limit) {
  QARIQvoParm_var offset;
  if (limit) limit->GetOffset(offset);
  return offset;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Limiting elements
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRevolCom::ArmLimitAgents(int kind) {
  QARPrtModifySketchBasedFeatureCmd::ArmLimitAgents(
      kind, {SelectionAgentOf(RSur), SelectionAgentOf(Skin), SelectionAgentOf(Surf)}, SelectionAgentOf(Plane),
      SelectionAgentOf(PlaneSpec));
}

bool QARPrtModifyRevolCom::ActSelPlane(void* data) {
  const int limit = *static_cast<int*>(data);
  QARFeatureImportAgent* agent = FirstValued({Plane, PlaneSpec});
  EmptyISO();
  ReplaceHighlight(HighlightOf(limit), agent);
  return GuardedAction(agent, [&] {
    // A plane of the model is kept as it is; a face of a body is turned into a planar feature.
    QARISpecObject_var element = DecodeLimitPlane(agent);
    if (!element) return;
    // A surface profile refuses a plane that would never stop its rotation.
    QARIPrtRevol_var modeled(feature_);
    QARMathPlane plane;
    if (modeled && FirstProfileElement() && SUCCEEDED(modeled->IsThinExcluded()) &&
        PlaneOfLimitingElement(element, plane) && !modeled->TestLimitPlane(plane))
      throw new QARPrtPrismInputError(0x20002, "PrtPrismInp2", "QARPrtErrorMsg");
    TakeLimitingElement(limit, element, true);
  });
}

bool QARPrtModifyRevolCom::ActSelRSur(void* data) {
  const int limit = *static_cast<int*>(data);
  QARFeatureImportAgent* agent = SelectionAgentOf(RSur);
  EmptyISO();
  ReplaceHighlight(HighlightOf(limit), agent);
  return GuardedAction(agent, [&] {
    QARISpecObject_var element;
    _DecodeRsurSel(agent, element, feature_, 0);
    TakeLimitingElement(limit, element, true);
  });
}

bool QARPrtModifyRevolCom::ActSelSkin(void* data) {
  const int limit = *static_cast<int*>(data);
  QARFeatureImportAgent* agent = SelectionAgentOf(Skin);
  ReplaceHighlight(HighlightOf(limit), agent);
  return GuardedAction(agent, [&] { TakeLimitingElement(limit, DecodeSurfaceFeature(agent), false); });
}

bool QARPrtModifyRevolCom::ActSelSurf(void* data) {
  const int limit = *static_cast<int*>(data);
  QARFeatureImportAgent* agent = SelectionAgentOf(Surf);
  ReplaceHighlight(HighlightOf(limit), agent);
  return GuardedAction(agent, [&] { TakeLimitingElement(limit, DecodeSurfaceFeature(agent), false); });
}

// An element that would make the revolution depend on itself is refused before the revolution
// changes, so that the limit keeps the element it had and the command its flags.
void QARPrtModifyRevolCom::TakeLimitingElement(int limit, const QARISpecObject_var& element, bool checkCycle) {
  if (!GiveLimitingElement<QARPrtRevolInputError>(QARIRevol_var(feature_).get(), limit, element, checkCycle)) return;
  ShowLimitElementVid(limit, element);
  UpdatePanelButtons();
  UpdateShape(1, 1);
}

void QARPrtModifyRevolCom::CheckLimit(int limit, int& count) {
  QARIRevol_var revolution(feature_);
  if (!revolution) return;
  const int kind = revolution->GetLimitType(limit);
  QARISpecObject_var element = revolution->GetLimitingElement(limit);
  if ((kind != PrtLimitUpToPlane && kind != PrtLimitUpToSurface) || !element) return;
  if (MarkIfUnresolved(element, count)) {
    revolution->SetLimitingElement(limit, QARISpecObject_var());
    element = QARISpecObject_var();
  }
  HighlightElement(HighlightOf(limit), element);
}

void QARPrtModifyRevolCom::HighlightElement(QARPathElement*& highlight, const QARISpecObject_var& element) {
  RemoveHighlight(highlight);
  if (element) highlight = AddInHSO(element.get());
}

// ---------------------------------------------------------------------------------------------
// The revolution's change events
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRevolCom::ManageModelCB(int subscribe) {
  if (!subscribe) {
    modelCallbacks_.RemoveAll();
    FollowProfileUndo(nullptr);
    return;
  }
  QARIRevol_var revolution(feature_);
  if (!revolution) return;
  auto parameterChanged = [this] { ParameterChanged(); };
  modelCallbacks_.Add(kSideCB, revolution.get(), "QARPrtModifySideNotification", [this] { sideReversalParity_ ^= 1; });
  const QARISpecObject_var profile = revolution->GetProfile();
  modelCallbacks_.Add(kProfileCB, profile.get(), "QARPrtModifyProfileNotification", [this] { ProfileChanged(); });
  FollowProfileUndo(profile.get());
  modelCallbacks_.Add(kAxisCB, revolution.get(), "QARPrtModifyAxisNotification", [this] { AxisChanged(); });
  if (upToGraph_) {
    for (int limit : {1, 2}) {
      QARIPrtAngularLimit_var l(limit == 1 ? revolution->GetFirstLimit() : revolution->GetSecondLimit());
      const bool first = limit == 1;
      modelCallbacks_.Add(first ? kFirstTypeCB : kSecondTypeCB, l.get(), "QARPrtModifyTypeNotification",
                          [this, limit] { LimitTypeChanged(limit); });
      modelCallbacks_.Add(first ? kFirstAngleUpToCB : kSecondAngleUpToCB, revolution->GetAngleParameter(limit).get(),
                          nullptr, [this, first] {
                            if (first || QARIRevol_var(feature_)) ParameterChanged();
                          });
      modelCallbacks_.Add(first ? kFirstInitCB : kSecondInitCB, l.get(), "QARPrtModifyInitNotification",
                          [this, limit] { LimitInitChanged(limit); });
      // The offset from the element matters only once the limit stops at something else than an angle.
      const int offsetSlot = first ? kFirstOffsetCB : kSecondOffsetCB;
      if (l && (l->GetLimitType() != PrtLimitDimension || modelCallbacks_.GetId(offsetSlot) != 0))
        modelCallbacks_.Add(offsetSlot, OffsetOf(l).get(), nullptr, parameterChanged);
    }
  } else {
    modelCallbacks_.Add(kFirstAngleCB, revolution->GetAngleParameter(1).get(), nullptr, parameterChanged);
    modelCallbacks_.Add(kSecondAngleCB, revolution->GetAngleParameter(2).get(), nullptr, parameterChanged);
  }
  for (int index : {1, 2})
    modelCallbacks_.Add(index == 1 ? kThickness1CB : kThickness2CB, revolution->GetThinThickness(index).get(), nullptr,
                        [this] { ThicknessChanged(); });
}

// A new kind forgets the element given for the old one: up to plane and up to surface wait for a
// new pick before OK is possible again. Only an angle limit keeps its angle active.
void QARPrtModifyRevolCom::LimitTypeChanged(int limit) {
  LimitFlags& flags = FlagsOf(limit);
  flags.given = 0;
  QARIRevol_var revolution(feature_);
  const int kind = revolution ? revolution->GetLimitType(limit) : -1;
  if (kind >= PrtLimitDimension && kind <= PrtLimitUpToNextPocket) {
    if (QARIQvoParm_var angle = revolution->GetAngleParameter(limit))
      angle->SetReadOnly(kind == PrtLimitDimension ? QARQvo::False : QARQvo::True);
    flags.required = kind == PrtLimitUpToPlane || kind == PrtLimitUpToSurface ? 1 : 0;
    RemoveHighlight(HighlightOf(limit));
  }
  UpdatePanelButtons();
  UpdateDim();
  Journal(limit == 1 ? &QARIPrtRevolAuto::JournalFirstLimitMode : &QARIPrtRevolAuto::JournalSecondLimitMode);
  const int offsetSlot = limit == 1 ? kFirstOffsetCB : kSecondOffsetCB;
  if (kind != PrtLimitDimension && revolution && modelCallbacks_.GetId(offsetSlot) == 0) {
    QARIPrtAngularLimit_var l(limit == 1 ? revolution->GetFirstLimit() : revolution->GetSecondLimit());
    modelCallbacks_.Add(offsetSlot, OffsetOf(l).get(), nullptr, [this] { ParameterChanged(); });
  }
}

void QARPrtModifyRevolCom::LimitInitChanged(int limit) {
  QARIRevol_var revolution(feature_);
  if (revolution && revolution->GetLimitingElement(limit))
    Journal(limit == 1 ? &QARIPrtRevolAuto::JournalFirstLimitingElement
                       : &QARIPrtRevolAuto::JournalSecondLimitingElement);
}

void QARPrtModifyRevolCom::ParameterChanged() {
  UpdatePanelButtons();
  UpdateShape(1, 1);
}

void QARPrtModifyRevolCom::ThicknessChanged() {
  UpdateShape(1, 1);
  UpdatePanelButtons();
}

// ---------------------------------------------------------------------------------------------
// Options the panels changed
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRevolCom::OptionChanged(void (QARIPrtRevolAuto::*entry)()) {
  UpdateShape(1, 1);
  Journal(entry);
  UpdatePanelButtons();
}

void QARPrtModifyRevolCom::UpdateThinCheck() { OptionChanged(&QARIPrtRevolAuto::JournalIsThin); }

void QARPrtModifyRevolCom::UpdateThinMerge() { OptionChanged(&QARIPrtRevolAuto::JournalMergeEnd); }

void QARPrtModifyRevolCom::UpdateNeutralFiber() { OptionChanged(&QARIPrtRevolAuto::JournalNeutralFiber); }
