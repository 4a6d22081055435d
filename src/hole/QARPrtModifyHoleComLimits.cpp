// The hole definition command: the limit kinds and elements, the direction, the thread's bottom
// limit, the start-up resolution of an edited hole's elements and the enter and leave actions of
// the selection states.
#include "framework/commands/QARPrtModifyCmd.h"
#include "hole/QARPrtHoleBottomAgent.h"
#include "hole/QARPrtHoleJournalAgent.h"
#include "hole/QARPrtHolePanelVid.h"
#include "hole/QARPrtHolePanelVidWidget.h"
#include "hole/QARPrtModifyHoleCom.h"
#include "hole/QARPrtModifyHolePanel.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/shape.h"
#include "qar/selection.h"
#include "qar/services.h"

namespace {

[[noreturn]] void ThrowLimitError(int id, const char* key) {
  (new QARPrtLimitInputError(id, key, "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
}

// The featurized element of a face or plane pick: the pick's model geometry when it is one, else
// the picked cell featurized.
QARISpecObject_var Featurized(QARBaseUnknown* element) {
  QARIFeaturize_var featurize(element);
  return featurize ? featurize->Featurize(MfMonoFond) : QARISpecObject_var(element);
}

// Whether face lies on the support of the hole's positioning sketch: the hole cannot stop on the
// face it starts from.
bool LiesOnSketchSupport(QARIRSur* face, const QARISpecObject_var& support) {
  QARIMfFsur_var featurizedFace(support);
  return featurizedFace && featurizedFace->IsFaceOn(face) == S_OK;
}

// The element of a face picked as limiting surface or thread bottom. A face of a solid feature must
// not lie on the sketch support when one is given, must lie in the hole's own body, and is taken in
// the context of the shape the hole works on when the hole names one.
QARISpecObject_var LimitingFace(QARISpecObject* hole, QARBaseUnknown* picked,
                                const QARISpecObject_var& sketchSupport = QARISpecObject_var()) {
  QARIRSur_var face(picked);
  if (!face) return {};
  QARISpecObject_var source = face->GetFeature();
  if (!QARIShapeInOutAccess_var(source)) return Featurized(face.get());
  if (sketchSupport && LiesOnSketchSupport(face.get(), sketchSupport)) ThrowLimitError(0x20004, "PrtLimitInp4");
  QARISpecObject_var sourceFather = source->GetFather();
  QARISpecObject_var ownFather = hole ? hole->GetFather() : QARISpecObject_var();
  if (!sourceFather || !ownFather || sourceFather->GetImpl() != ownFather->GetImpl())
    ThrowLimitError(0x20006, "PrtLimitInp6");
  QARIShapeInOutAccess_var access(hole);
  QARISpecObject_var input = access ? access->GetInputShape() : QARISpecObject_var();
  // A solid's face stands for the hole only in the shape the hole cuts: without it, no element.
  QARIFeaturize_var featurize(face);
  if (!input || !featurize) return {};
  return featurize->FeaturizeR(input, MfMonoFond);
}

}  // namespace

void QARPrtModifyHoleCom::CleanHSOLimitObject() { RemoveHighlight(limitHighlight_); }

void QARPrtModifyHoleCom::UpdateShapeAfterChange() {
  refreshPending_ = 0;
  UpdateShape(1, 1);
}

void QARPrtModifyHoleCom::LimitWritten(int kind, const QARISpecObject_var& element) {
  if (panel_) panel_->RefreshLimit(kind, element);
  if (widget_) widget_->SetLimitSelector(element);
  SetOffsetLimitParmCallbacks();
  UpdateShapeAfterChange();
}

bool QARPrtModifyHoleCom::ModifyLimit(void* data) {
  if (!hole_ || !QARIPrtHole_var(hole_.get())) return false;
  const int kind = *static_cast<int*>(data);
  CleanHSOLimitObject();
  QARError* error = QARXHContext::Catch([&] {
    if (kind == 0) {
      QARIPrtLimit_var limit(hole_->GetLimit());
      if (QARIQvoParm_var length = limit ? limit->GetLength() : QARIQvoParm_var())
        if (length->IsReadOnly() == QARQvo::True && length->GetUserAccessMode() == 0)
          length->SetReadOnly(QARQvo::False);
    } else if (hole_->GetLimitRestriction() == 1) {
      ThrowLimitError(0x20003, "PrtLimitInp3");
    }
    hole_->SetLimit(kind, QARISpecObject_var());
    LimitWritten(kind, QARISpecObject_var());
  });
  if (!error) return true;
  for (NotificationAgent agent : {Blind, UpToNext, UpToLast}) Agent(agent)->InitializeAcquisition();
  // The hole refusing one of its values once the kind is written still has that kind: the command
  // follows it. A refused kind leaves the command where it was asked.
  const bool written = error->IsAKindOf("QARPrtHoleInputError");
  ManageError(error);
  return written;
}

bool QARPrtModifyHoleCom::ModifyPlaneLimit(void*) {
  QARFeatureImportAgent* agent = Selector(Plane);
  QARIPrtHole_var modeler(hole_.get());
  if (!modeler) return false;
  CleanHSOLimitObject();
  ReplaceHighlight(limitHighlight_, agent);
  QARISpecObject_var element;
  QARError* error = QARXHContext::Catch([&] {
    QARISpecObject_var support = modeler->GetSupport();
    if (DecodeModelGeometry(agent, false, true, element)) {
      if (element && support && element.get() == support.get()) ThrowLimitError(0x20004, "PrtLimitInp4");
    } else if (QARIRSur_var face{agent->GetElementValue()}) {
      _IsSelectedElementInSameFBody(face.get());
      if (LiesOnSketchSupport(face.get(), support)) ThrowLimitError(0x20004, "PrtLimitInp4");
      element = Featurized(face.get());
    } else {
      element = Featurized(agent->GetElementValue());
    }
    hole_->SetLimit(PrtLimitUpToPlane, element);
    LimitWritten(PrtLimitUpToPlane, element);
  });
  if (!error) return true;
  // A face this action featurized goes with its handle; the picked element stays the user's.
  agent->InitializeAcquisition();
  CleanHSOLimitObject();
  ManageError(error);
  return false;
}

bool QARPrtModifyHoleCom::WriteSurfaceLimit(const std::function<QARISpecObject_var()>& decode,
                                            QARFeatureImportAgent* agent) {
  QARError* error = QARXHContext::Catch([&] {
    const QARISpecObject_var element = decode();
    // An up-to-surface limit with nothing to stop at cannot be built: the pick is refused.
    if (!element)
      (new QARPrtLimitInputError(0x20004, "UpToSurfaceWithoutElement", "QARPrtModifyHoleCom"))
          ->Throw(__FILE__, __LINE__);
    hole_->SetLimit(PrtLimitUpToSurface, element);
    LimitWritten(PrtLimitUpToSurface, element);
  });
  if (!error) return true;
  CleanHSOLimitObject();
  agent->InitializeAcquisition();
  ManageError(error);
  return false;
}

bool QARPrtModifyHoleCom::ModifyRsurLimit(void*) {
  if (!hole_) return false;
  QARFeatureImportAgent* agent = Selector(Rsur);
  CleanHSOLimitObject();
  ReplaceHighlight(limitHighlight_, agent);
  return WriteSurfaceLimit(
      [&] {
        QARBaseUnknown* picked = agent->GetElementValue();
        if (QARIRSur_var(picked)) _IsSelectedElementInSameFBody(picked);
        QARIPrtHole_var modeler(hole_.get());
        return LimitingFace(QARISpecObject_var(hole_.get()).get(), picked,
                            modeler ? modeler->GetSupport() : QARISpecObject_var());
      },
      agent);
}

bool QARPrtModifyHoleCom::ModifySkinLimit(void*) {
  if (!hole_) return false;
  QARFeatureImportAgent* agent = Selector(Skin);
  CleanHSOLimitObject();
  ReplaceHighlight(limitHighlight_, agent);
  return WriteSurfaceLimit([&] { return DecodeSurfaceFeature(agent); }, agent);
}

bool QARPrtModifyHoleCom::ModifyDirection(void*) {
  EmptyISO();
  RemoveHighlight(directionHighlight_);
  QARFeatureImportAgent* agent = Selector(Direction)->GetValue() ? Selector(Direction) : Selector(DirectionSpec);
  ReplaceHighlight(directionHighlight_, agent);
  QARISpecObject_var element;
  QARError* error = QARXHContext::Catch([&] {
    if (!DecodeModelGeometry(agent, true, true, element)) element = Featurized(agent->GetElementValue());
    hole_->SetDirectionElement(element);
    if (panel_) panel_->RefreshDirection();
    if (widget_) widget_->SetDirectionSelector(hole_->GetDirectionElement());
    UpdateShapeAfterChange();
  });
  agent->InitializeAcquisition();
  if (!error) return true;
  RemoveHighlight(directionHighlight_);
  ManageError(error);
  return false;
}

bool QARPrtModifyHoleCom::SetDirToNormal(void*) {
  QARError* error = QARXHContext::Catch([&] {
    RemoveHighlight(directionHighlight_);
    hole_->SetDirectionElement(QARISpecObject_var());
    if (panel_) panel_->RefreshDirection();
    if (widget_) widget_->SetDirectionSelector(hole_->GetDirectionElement());
    UpdateShapeAfterChange();
  });
  if (!error) return true;
  Agent(Normal)->InitializeAcquisition();
  const bool holeRefused = error->IsAKindOf("QARPrtHoleInputError");
  ManageError(error);
  return holeRefused;
}

bool QARPrtModifyHoleCom::FilterBottomLimit(QARDialogAgent* agent, void*) {
  auto* selector = static_cast<QARFeatureImportAgent*>(agent);
  QARBaseUnknown* element = selector->GetElementValue();
  if (!QARIRSur_var(element)) return true;
  QARIPrtMonoDimPlanarResult_var planar(Featurized(element));
  return planar.get() != nullptr;
}

bool QARPrtModifyHoleCom::CondValidBottomElem(void*) {
  QARFeatureImportAgent* agent = Selector(BottomLimitSelection);
  if (!agent->GetValue()) return false;
  if (hole_->GetThreadBottomType() != 2) {
    agent->InitializeAcquisition();
    return true;
  }
  QARISpecObject_var plane;
  if (!DecodeModelGeometry(agent, false, true, plane)) plane = Featurized(agent->GetElementValue());
  if (QARIPrtHole_var(hole_.get())->CheckBottomPlane(plane.get()) == E_FAIL) {
    ManageError(new QARPrtHoleInputError(0x20023, "PrtHoleInp23", "QARPrtErrorMsg"));
    DropValueHighlight(agent);
    agent->InitializeAcquisition();
    return false;
  }
  return true;
}

bool QARPrtModifyHoleCom::ActSelBottomLim(void*) {
  QARFeatureImportAgent* agent = Selector(BottomLimitSelection);
  EmptyISO();
  QARError* error = QARXHContext::Catch([&] {
    QARISpecObject_var element;
    if (QARIRSur_var(agent->GetElementValue())) {
      _IsSelectedElementInSameFBody(agent->GetElementValue());
      element = LimitingFace(QARISpecObject_var(hole_.get()).get(), agent->GetElementValue());
    } else if (!DecodeModelGeometry(agent, false, true, element))
      element = Featurized(agent->GetElementValue());
    hole_->SetThreadBottomElement(element);
    WriteHoleElement(hole_.get(), "put_BottomLimit", element);
    if (panel_) panel_->SetThreadLimitSelector(element);
    if (widget_) widget_->SetBottomThreadSelector(element);
    // The thread depth the new bottom gives is journaled with it: a replay of the limit alone
    // keeps the depth the thread had before.
    if (QARIPrtHole_var hole{hole_.get()}; hole && SUCCEEDED(hole->ComputeThreadDepthFromBottomLimit()))
      RecordParameter(hole_->GetThreadDepthParm());
    UpdateShapeAfterChange();
  });
  if (error) {
    ManageError(error);
    DropValueHighlight(agent);
  }
  agent->InitializeAcquisition();
  return true;
}

void QARPrtModifyHoleCom::DropValueHighlight(QARFeatureImportAgent* agent) {
  if (QARHSO* hso = GetHSO(); hso && agent->GetValue()) hso->RemoveElement(agent->GetValue());
}

// In a functional body, an element picked outside the body the hole belongs to is warned of; the
// selection goes on.
void QARPrtModifyHoleCom::_IsSelectedElementInSameFBody(QARBaseUnknown* element) {
  QARISpecObject_var hole(hole_.get());
  if (!IsInFunctionalContext() || !hole) return;
  QARIPrtFunctionalServices* created = nullptr;
  if (FAILED(QARCreateQARIPrtFunctionalServices(&created)) || !created) return;
  const auto services = QARIPrtFunctionalServices_var::Adopt(created);
  if (FAILED(services->CheckSameFunctionalBody(hole->GetFather().get(), element)))
    ManageWarningOK("QARPrtCreateHoleCom", "WarningMessage01");
}

void QARPrtModifyHoleCom::AcceptBotLimAgent() { Selector(BottomLimitSelection)->Accept(nullptr); }

void QARPrtModifyHoleCom::ManageBottomManip(bool show) {
  if (bottomHandle_) bottomHandle_->SetVisibility(show ? 1 : 0, 0);
}

void QARPrtModifyHoleCom::ResolutionDirection(int& count) {
  QARISpecObject_var direction = hole_->GetDirectionElement();
  if (direction && MarkIfUnresolved(direction, count)) hole_->SetDirectionElement(QARISpecObject_var());
}

void QARPrtModifyHoleCom::ResolutionLimit(int& count) {
  QARIHoleLimit_var limit(hole_->GetLimit());
  if (!limit) return;
  const int kind = limit->GetLimitType();
  QARISpecObject_var element = limit->GetLimitingElement();
  if ((kind == PrtLimitUpToPlane || kind == PrtLimitUpToSurface) && element && MarkIfUnresolved(element, count))
    QARIPrtLimit_var(hole_->GetLimit())->SetLimitingElement(QARISpecObject_var());
}

void QARPrtModifyHoleCom::SelectorFocus(int selector, bool focus) {
  if (widget_) widget_->ManageSelectorFocus(selector, focus ? 1 : 0);
}

void QARPrtModifyHoleCom::EnableOKAndPreview(bool enabled) {
  if (vidPanel_) vidPanel_->SetButtonEnableFlag(QARVidButtonOK | QARVidButtonPreview, enabled);
}

bool QARPrtModifyHoleCom::ActInDirState(void*) {
  SelectorFocus(2, true);
  return true;
}

bool QARPrtModifyHoleCom::ActOutDirState(void*) {
  SelectorFocus(2, false);
  return true;
}

// Up to plane and up to surface: without its element the limit cannot be built, so the widget
// panel's OK and Preview wait for the pick.
bool QARPrtModifyHoleCom::ActInPlaneState(void*) {
  SelectorFocus(1, true);
  QARIHoleLimit_var limit(hole_ ? hole_->GetLimit() : QARISpecObject_var());
  if (widget_ && (!limit || !limit->GetLimitingElement())) EnableOKAndPreview(false);
  return true;
}

bool QARPrtModifyHoleCom::ActOutPlaneState(void*) {
  Agent(UpToPlane)->InitializeAcquisition();
  SelectorFocus(1, false);
  if (widget_) EnableOKAndPreview(true);
  return true;
}

bool QARPrtModifyHoleCom::ActOutSurfaceState(void*) {
  SelectorFocus(1, false);
  if (widget_) EnableOKAndPreview(true);
  return true;
}

bool QARPrtModifyHoleCom::ActInBottomLimState(void*) {
  SelectorFocus(3, true);
  return true;
}

bool QARPrtModifyHoleCom::ActOutBottomLimState(void*) {
  Agent(BottomLimit)->InitializeAcquisition();
  SelectorFocus(3, false);
  return true;
}
