// What the sew-surface command shows: the refresh of its panels, the faces to remove coloured, the
// support's indicator, the widget's OK button, the numbered indicators of the faulty geometry a
// failed sewing left, and the widget's events.
#include <string>

#include "framework/commands/OneElementList.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/WidgetEventTable.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/faultygeometry.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "qar/zvnindicators.h"
#include "sewing/QARPrtModifySewingCom.h"
#include "sewing/QARPrtSewSurfacePanelVid.h"
#include "sewing/QARPrtSewSurfacePanelVidWidget.h"
#include "sewing/QARPrtSewingAuto.h"
#include "sewing/QARPrtSewingPanel.h"

namespace {

// The command's catalog words the error indicators, the panel's catalog the support indicators;
// the support texts carry a default in the call, the error texts do not.
constexpr const char* kCommandCatalog = "QARPrtModifySewingCom";
constexpr const char* kPanelCatalog = "QARPrtSewingPanel";

}  // namespace

// The test compares counts only: three faces coloured against a list of two has the whole set
// coloured again, while equal counts leave the colours as they stand.
void QARPrtModifySewingCom::RefreshDisplay() {
  // The faces added or taken out were coloured or uncoloured as they came or went: all of them
  // are coloured again only when the list changed otherwise.
  if (static_cast<int>(coloured_.size()) != FacesToRemoveCount()) HighlightFacesToRemove(1);
  // This has to follow the colouring above, which may empty the highlight: UpdateIndicators puts
  // the feature's surface back into it.
  UpdateIndicators();
  if (panel_) panel_->UpdatePanel(mode_);
  if (widget_) widget_->UpdateDisplay(mode_);
  UpdateVidOKButton();
}

// All the faces to remove coloured (1) or not (0), and the highlight holding the coloured ones.
void QARPrtModifySewingCom::HighlightFacesToRemove(int on) {
  // Emptying the highlight in one go spares taking the old surfaces out one by one; with no
  // highlight the faces are still coloured or uncoloured.
  QARHSO* hso = GetHSO();
  if (hso) hso->Empty();
  QARListValQARISpecObject_var faces = FacesToRemove();
  // A face that left the list with its colour on loses it too.
  for (const auto& [key, entry] : coloured_)
    if (!faces.Locate(entry.first)) faces.Append(entry.first);
  // The record is cleared before the loop because ColourFace returns at once for a face it still
  // finds there when asked to colour it; without this, nothing would go back into the emptied
  // highlight.
  coloured_.clear();
  bool added = false;
  // The call stands to the left of the or, so it runs for every face; with the operands swapped,
  // the loop would stop colouring after the first face that added something.
  for (int i = 1; i <= faces.Size(); ++i) added = ColourFace(faces[i], on) || added;
  if (hso && added) hso->EndAddElements();
}

// Used for a single face. The highlight's additions are closed here only when a surface went in,
// while HighlightFacesToRemove closes them once for the whole list.
void QARPrtModifySewingCom::ColourFaceToRemove(const QARISpecObject_var& face, int on) {
  if (ColourFace(face, on))
    if (QARHSO* hso = GetHSO()) hso->EndAddElements();
}

// Answers whether the face's surfaces went into the highlight.
bool QARPrtModifySewingCom::ColourFace(const QARISpecObject_var& face, int on) {
  if (!face) return false;
  QARHSO* hso = GetHSO();
  // The record is keyed by the face's implementation, not by the handle passed in, and holds the
  // face together with the surfaces that were highlighted for it.
  if (const auto it = coloured_.find(face->GetImpl()); it != coloured_.end()) {
    if (on == 1) return false;  // coloured already
    if (hso)
      for (int i = 1; i <= it->second.second.Size(); ++i) hso->RemoveElement(it->second.second[i].get(), 0);
    // The entry goes only after its surfaces have left the highlight, since it is the only place
    // they are remembered.
    coloured_.erase(it);
  }
  QARListValQARISpecObject_var one = OneElementList(face);
  QARListPtrQARBaseUnknown surfaces;
  ColorizeFace(on == 1 ? 1 : 0, 255, 0, 255, one, surfaces);
  bool added = false;
  if (on == 1) {
    // Reached only when the face has no entry yet, so the surfaces are gathered into an empty
    // list. They are kept so that a later uncolouring takes these same objects out. Lists here
    // count from 1.
    auto& entry = coloured_[face->GetImpl()];
    entry.first = face;
    for (int i = 1; i <= surfaces.Size(); ++i) {
      if (!surfaces[i]) continue;
      entry.second.Append(QARBaseUnknown_var(surfaces[i]));
      if (hso) hso->AddElement(surfaces[i], 0);
      // Stays false without a highlight, so callers close the additions only where there is a
      // highlight to close.
      added = hso != nullptr;
    }
  }
  Reinitialize(surfaces);
  return added;
}

// The labels are rebuilt from nothing at each refresh, so the old ones are removed first. Without
// the classic panel no label is made, but the sewn surface is still highlighted.
void QARPrtModifySewingCom::UpdateIndicators() {
  if (panel_) {
    RemoveIndicators();
    // The faces lost at start-up keep their mark for as long as the command runs.
    for (int i = 1; i <= lostFaces_.Size(); ++i) AddIndicator(lostFaces_[i].get(), QARUnicodeString("Remove Face"));
    const QARISpecObject_var support = Support();
    // Context 4 labels the support as a volume and context 1 as a surface; with another value, or
    // with no support yet, only the lost faces are marked.
    if (support && context_ == 4)
      AddIndicator(support.get(),
                   QARMsgCatalog::BuildMessage(kPanelCatalog, "VolumeSupport", nullptr, 0, "Volume Support: "));
    if (support && context_ == 1)
      AddIndicator(support.get(),
                   QARMsgCatalog::BuildMessage(kPanelCatalog, "SurfaceSupport", nullptr, 0, "Surface Support: "));
  }
  const QARISpecObject_var surface = feature_ ? feature_->GetSurface() : QARISpecObject_var();
  if (QARHSO* hso = GetHSO(); hso && surface) hso->AddElement(surface.get());
}

// OK needs both a surface to sew and a support: with the surface chosen but the support still
// missing, the flag sent is 0. RefreshDisplay calls this last, so the button follows each change
// shown.
void QARPrtModifySewingCom::UpdateVidOKButton() {
  if (!vidPanel_) return;
  const bool surface = feature_ && feature_->GetSurface();
  vidPanel_->SetButtonEnableFlag(2, surface && SupportIsSet() ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------
// The faulty geometry
// ---------------------------------------------------------------------------------------------
void QARPrtModifySewingCom::ShowErrorGeometry() {
  // The surface is what the faulty cells are decoded and featurized against, so nothing can be
  // shown without it.
  const QARISpecObject_var surface = feature_ ? feature_->GetSurface() : QARISpecObject_var();
  if (!surface) return;
  const std::vector<QARBody_var> bodies = QARGetErrorGeometry(QARISpecObject_var(feature_.get()));
  // The number shown is the body's position plus one. A body that yields no cell, or that throws,
  // is passed over without renumbering: if the second of three fails, the others still carry 1 and
  // 3.
  for (size_t i = 0; i < bodies.size(); ++i) {
    // The try stands inside the loop so that one body that cannot be decoded does not hide the
    // bodies after it.
    try {
      QARCell* cell = nullptr;
      // The highest dimension wins: faces (2), then edges (1), then vertices (0). A body with two
      // edges and no face finds nothing at 2, takes its first edge at 1 and stops there.
      for (int dimension = 2; dimension >= 0 && !cell; --dimension) {
        QARListPtrQARCell cells;
        bodies[i]->GetCells(dimension, cells);
        if (cells.Size() > 0) cell = cells[1];
      }
      if (!cell) continue;
      const QARIFeaturize_var featurize(QARBRepDecode(surface.get(), cell, bodies[i].get()).get());
      const QARISpecObject_var element = featurize ? featurize->FeaturizeR(surface) : QARISpecObject_var();
      ShowErrorIndicator(element, static_cast<int>(i) + 1, cell->GetDimension());
    } catch (QARError* error) {
      error->Flush();
    }
  }
}

// Creates an indicator when the list has none at this index, otherwise reuses the one in place.
// The index counts from 1 and maps to slot index - 1, which is why 0 is refused.
void QARPrtModifySewingCom::ShowErrorIndicator(const QARISpecObject_var& element, int index, int dimension) {
  if (!element || index == 0) return;
  QARZVNUIRep* indicator = index <= static_cast<int>(errorIndicators_.size()) ? errorIndicators_[index - 1] : nullptr;
  const QARUnicodeString message =
      QARMsgCatalog::BuildMessage(kCommandCatalog, dimension == 2 ? "ErrorFace" : "ErrorEdge");
  if (!indicator) {
    indicator = new QARZVNUIRep(this);
    QARFeatureIndicatorRecord record;
    MakeFeatureIndicatorStyle(record, kQARFeatureIndicatorInformation);
    indicator->AppendFeatureIndicator(element, message, record, nullptr, 0, 0);
    // The callback is stored at the same position as its indicator; RemoveErrorIndicators pairs
    // the two lists by that position, so they must grow together.
    errorCallbacks_.push_back(AddAnalyseNotificationCB(indicator, QARZVNUIRep::GetActivateNotificationName(),
                                                       &QARPrtModifySewingCom::ErrorIndicatorActivated, nullptr));
    errorIndicators_.push_back(indicator);
  }
  // Done for new and reused indicators alike, so a reused one takes the text and element of the
  // current error. The number is appended to the catalog text: index 2 ends in 2.
  indicator->SetFirstText(1, QARUnicodeString(message.str() + std::to_string(index)));
  indicator->SetReferenceSpec(1, element);
}

// Each callback is removed before its indicator is told to go. The destruction is delayed because
// this also runs from ErrorIndicatorActivated, while one of these very indicators is still sending
// its notification.
void QARPrtModifySewingCom::RemoveErrorIndicators() {
  for (size_t i = errorIndicators_.size(); i-- > 0;) {
    if (i < errorCallbacks_.size()) RemoveAnalyseNotificationCB(errorCallbacks_[i]);
    errorIndicators_[i]->RequestDelayedDestruction();
  }
  errorIndicators_.clear();
  errorCallbacks_.clear();
  if (prt_ui_modification && panel_) panel_->Update3DLabelTexts();
}

// A click on an error indicator takes the user back to the surface to sew, the faulty geometry
// forgotten with the update error.
void QARPrtModifySewingCom::ErrorIndicatorActivated(QARCommand*, QARNotification*, void*) {
  // The list is emptied below, so a second activation arriving after the first does nothing.
  if (errorIndicators_.empty()) return;
  if (surfaceModeAgent_) surfaceModeAgent_->Accept(nullptr);
  if (biDimAgent_) biDimAgent_->SetValuation();
  RemoveErrorIndicators();
  QARUnsetErrorGeometry(QARISpecObject_var(feature_.get()));
  // The update error is reset only if the feature is in error, and after its faulty geometry has
  // been unset.
  if (QARIUpdateError_var update{feature_}; update && update->IsInError()) update->ResetUpdateError();
}

// ---------------------------------------------------------------------------------------------
// The widget
// ---------------------------------------------------------------------------------------------
void QARPrtModifySewingCom::SetDeviationManipulator(const QARIQvoParm_var& parameter) {
  // The step and range follow the part's scale: a tolerance scale of 1 gives a step of 0.001 and a
  // range of 0.001 to 0.1, a scale of 10 gives 0.01 and 0.01 to 1. Without a geometry factory the
  // tolerance falls back to 0.001.
  const QARISpecObject_var spec(feature_.get());
  const QARIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  const QARGeoFactory_var geometry = container ? container->GetGeoFactory() : QARGeoFactory_var();
  const double tolerance = geometry ? 0.001 * geometry->GetToleranceScale() : 0.001;
  const QARIQvoParmFactory_var parameters(container ? container->GetPart() : nullptr);
  if (!parameters || !parameter) return;
  const QARIParmManipulator_var manipulator = parameters->CreateParmManipulator();
  if (!manipulator) return;
  manipulator->SetStep(tolerance);
  manipulator->SetRange(tolerance, 3, 100.0 * tolerance, 3);
  parameter->SetManipulator(manipulator.get());
  // Set only once the manipulator is really on the parameter; each early return above leaves the
  // flag as it was.
  manipulated_ = true;
}

void QARPrtModifySewingCom::AddEventHandlers() {
  if (!widget_) return;
  using W = QARPrtSewSurfacePanelVidWidget;
  using C = QARPrtModifySewingCom;
  // Each row ties a widget event to the command method that answers it, so a new widget event
  // needs a row here as well as its definition in the widget.
  static const WidgetEventRow<C> kEvents[] = {{&W::QARPrtSupportEltEditorClick, &C::ClickSupportEltEditor},
                                              {&W::QARPrtObjToSewEltEditorClick, &C::ClickObjToSewEltEditor},
                                              {&W::QARPrtFaceToRemoveEltEditorClick, &C::ClickFaceToRemoveEltEditor},
                                              {&W::QARPrtMultiSelectorRemoveButtonClick, &C::ClickButtonToRemove},
                                              {&W::QARPrtMultiSelectorReplaceButtonClick, &C::ClickButtonToReplace},
                                              {&W::QARPrtSimplifyGeometryCheckClick, &C::ClickSimplifyGeometryCheck},
                                              {&W::QARPrtIntersectBodyCheckClick, &C::ClickIntersectBodyCheck},
                                              {&W::QARPrtDeviationComboClick, &C::ClickDeviationCombo}};
  SubscribeEventTable(widget_, this, kEvents);
  QARPrtVidEventSubscription::Subscribe(vidPanel_, QARVidFraWindow::Closed(), this, &C::ClosePanelWindow);
}

// The widget dialog's window closed from its frame is its close button.
void QARPrtModifySewingCom::ClosePanelWindow(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, new QARDlgDiaCLOSENotification);
}

// The three field clicks change nothing themselves: each sends the command a notification of its
// own, so the choice of field goes through the command's notifications.
void QARPrtModifySewingCom::ClickSupportEltEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, new QARPrtSewSupportNotification);
}

void QARPrtModifySewingCom::ClickObjToSewEltEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, new QARPrtSurfaceToSewNotification);
}

void QARPrtModifySewingCom::ClickFaceToRemoveEltEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, new QARPrtFacesToRemoveNotification);
}

// The colours are taken off while the face is still in the list, which also empties the record.
// With three faces, the refresh then finds none coloured against two listed and colours those two;
// after the last face, 0 equals 0 and nothing is coloured.
void QARPrtModifySewingCom::ClickButtonToRemove(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!widget_) return;
  QARISpecObject_var face;
  widget_->GetFeatureToRemove(face);
  HighlightFacesToRemove(0);
  RemoveFaceToRemove(face);
  if (clearAgent_) clearAgent_->InitializeAcquisition();
  RefreshDisplay();
}

// Only notes which face is to be replaced; the list of faces is left alone here.
void QARPrtModifySewingCom::ClickButtonToReplace(QARBaseUnknown*, QARSYPEventArgs*) {
  if (widget_) widget_->GetFeatureToReplace(faceToReplace_);
}

void QARPrtModifySewingCom::ClickSimplifyGeometryCheck(QARBaseUnknown*, QARSYPEventArgs*) {
  if (widget_) SetSimplifyMode(widget_->GetSimplifyGeometryState() == 1 ? 1 : 0);
}

void QARPrtModifySewingCom::ClickIntersectBodyCheck(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!widget_ || !feature_) return;
  feature_->SetIntersectionMode(widget_->GetIntersectBodyState() == 1 ? 1 : 0);
  // The widget ticked simplify geometry where intersect body or faces to remove ask for it; it is
  // written before the intersection is journaled, as the classic panel's check does.
  SetSimplifyMode(widget_->GetSimplifyGeometryState() == 1 ? 1 : 0);
  // The journal entry reads the mode back from the feature, so it has to come after
  // SetIntersectionMode.
  JournalIntersectionMode();
}

void QARPrtModifySewingCom::ClickDeviationCombo(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, new QARPrtSewTolerantModeNotification);
}

void QARPrtModifySewingCom::JournalIntersectionMode() {
  // A failure to journal is flushed here and goes no further; the mode already set on the feature
  // stays.
  try {
    if (feature_)
      QARPrtSewingAuto::put_SewingIntersectionMode(QARISpecObject_var(feature_.get()),
                                                   feature_->GetIntersectionMode() == 1);
  } catch (QARError* error) {
    error->Flush();
  }
}
