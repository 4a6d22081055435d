// The chamfer definition command: mode, propagation, orientation (the reverse check and the
// arrows), the options, the dimensions and the journal entries of these changes.
#include "chamfer/ChamferInputs.h"
#include "chamfer/QARPrtChamferMultiAxis.h"
#include "chamfer/QARPrtChamferSingleAxis.h"
#include "chamfer/QARPrtCreateChamferPanel.h"
#include "chamfer/QARPrtCreateChamferPanelVid.h"
#include "chamfer/QARPrtCreateChamferPanelVidWidget.h"
#include "chamfer/QARPrtModifyChamferCommand.h"
#include "framework/commands/FeatureJournalEntry.h"
#include "framework/commands/SameObject.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/errors.h"
#include "qar/features/dimensions.h"
#include "qar/profileservices.h"

// ---------------------------------------------------------------------------------------------
// What the panel shows (without a panel: the chamfer's own state)
// ---------------------------------------------------------------------------------------------
int QARPrtModifyChamferCommand::PanelMode() {
  if (panel_) return panel_->GetCurrentMode();
  // 1 is the answer when there is neither a panel, a widget nor a chamfer. A widget's mode comes
  // before the chamfer's, and the chamfer's own mode counts without a widget.
  int mode = 1;
  if (widget_) widget_->GetCurrentMode(mode);
  return widget_ || !chamfer_ ? mode : chamfer_->GetMode();
}

int QARPrtModifyChamferCommand::PanelPropagation() {
  if (panel_) return panel_->GetCurrentPropagation();
  // The chamfer's own value goes in as the starting point, so it stands when there is no widget; a
  // classic panel has answered above already.
  int propagation = chamfer_ ? chamfer_->GetPropagation() : 0;
  if (widget_) widget_->GetCurrentPropagation(propagation);
  return propagation;
}

int QARPrtModifyChamferCommand::PanelOrientation() {
  if (panel_) return panel_->GetCurrentReferenceFace() ? 1 : 0;
  int face = chamfer_ ? chamfer_->GetOrientation() : 0;
  if (widget_) widget_->GetCurrentReferenceFace(face);
  return face;
}

// ---------------------------------------------------------------------------------------------
// Journal
// ---------------------------------------------------------------------------------------------
void QARPrtModifyChamferCommand::LogIntegerEntry(const char* method, int value, const QARISpecObject_var& element) {
  // No chamfer or no active journal item means no entry, so callers need not ask whether the
  // journal is running.
  QARICallTrac2_var item = chamfer_ ? ActiveJournalItem() : QARICallTrac2_var();
  if (!item) return;
  OrvekChamfer_var receiver(chamfer_);
  OrvekReference_var reference = element ? GetReferenceFromSpec(element.get()) : OrvekReference_var();
  WriteFeatureEntry(item.get(), method, OrvekChamfer::ClassName(), receiver.get(), [&](QARICallTrac2* entry) {
    entry->SetIntegerArgument(1, value);
    if (reference) entry->SetObjectArgument(2, reference.get(), 1, 1);
  });
}

void QARPrtModifyChamferCommand::LogElementEntry(const char* method, const QARISpecObject_var& element) {
  // Unlike an integer entry, this one is nothing without its element, so a null element writes no
  // entry.
  QARICallTrac2_var item = chamfer_ && element ? ActiveJournalItem() : QARICallTrac2_var();
  if (!item) return;
  OrvekChamfer_var receiver(chamfer_);
  OrvekReference_var reference = GetReferenceFromSpec(element.get());
  WriteFeatureEntry(item.get(), method, OrvekChamfer::ClassName(), receiver.get(),
                    [&](QARICallTrac2* entry) { entry->SetObjectArgument(1, reference.get(), 1, 1); });
}

// put_Mode is written with 0 or 1 only, so the modes above 1 go in as 1 and JournalMode adds the
// exact one after it. Mode 3 gives put_Mode 1, then put_ChamferMode 3.
void QARPrtModifyChamferCommand::LogPutMode(int mode) { LogIntegerEntry("put_Mode", mode == 0 ? 0 : 1); }

void QARPrtModifyChamferCommand::LogPutPropagation(int propagation) {
  LogIntegerEntry("put_Propagation", propagation == 1 ? 1 : 0);
}

void QARPrtModifyChamferCommand::LogPutOrientation(int orientation) {
  LogIntegerEntry("put_Orientation", orientation == 1 ? 1 : 0);
}

void QARPrtModifyChamferCommand::JournalMode(int mode) {
  LogPutMode(mode);
  if (mode > 1) LogIntegerEntry("put_ChamferMode", mode);
}

void QARPrtModifyChamferCommand::JournalPropagation(int propagation) {
  LogPutPropagation(propagation);
  // Propagation 2 was written as put_Propagation 0 above, so this entry has to follow to bring the
  // 2 back on replay; 0 and 1 need just the first.
  if (propagation == 2) LogIntegerEntry("put_ChamferPropagation", propagation);
}

// Replayed, the orientation's entry turns every ribbon. Where the command set the chamfer's own
// orientation, which its next ribbons take, that comes first; the ribbons the command turned
// otherwise than the entry says (one by its arrow, the older ones at a pick) follow it.
void QARPrtModifyChamferCommand::JournalOrientation(int orientation, bool wholeChamfer) {
  if (chamfer_ && wholeChamfer) LogIntegerEntry("put_ChamferOrientation", chamfer_->GetOrientation());
  LogPutOrientation(orientation);
  if (!chamfer_) return;
  QARListValQARISpecObject_var elements;
  std::vector<int> orientations;
  // Say two ribbons stand at 0 and 1 and the orientation is 1: put_Orientation 1 is followed by
  // one put_RibbonOrientation 0 for the first ribbon. The second agrees and gets no entry.
  chamfer_->GetElementsAndOrientations(elements, orientations);
  // The elements count from 1 and the orientations from 0; the loop stops at the shorter of the
  // two.
  for (int i = 1; i <= elements.Size() && i <= static_cast<int>(orientations.size()); ++i)
    if (const int own = orientations[static_cast<size_t>(i - 1)]; own != (orientation == 1 ? 1 : 0))
      LogIntegerEntry("put_RibbonOrientation", own, elements[i]);
}

// ---------------------------------------------------------------------------------------------
// Mode and propagation
// ---------------------------------------------------------------------------------------------
void QARPrtModifyChamferCommand::ApplySymmetricState(int mode, int symmetric) {
  // Symmetry counts in mode 0 alone. Mode 0 with symmetric 1 gives the panel 1 but the widget 0,
  // as the two take opposite values for the same state, and hides the arrows; mode 2 with
  // symmetric 1 gives 0, 1 and visible arrows.
  const bool on = mode == 0 && symmetric != 0;
  if (panel_) panel_->SetReverseSensitivity(on ? 1 : 0);
  if (widget_) widget_->SetSensitivity(QARPrtCreateChamferPanelVidWidget::ReverseOption, on ? 0 : 1);
  TellArrowsSymmetric(on ? 1 : 0);
}

bool QARPrtModifyChamferCommand::ActChangeMode(void*) {
  return ActOnAgent(modeAgent_, [this] {
    const int mode = PanelMode();
    if (chamfer_) {
      // The mode is set before the second value, which is a length in mode 0 and an angle in modes
      // 1 to 3.
      chamfer_->SetMode(mode);
      JournalMode(mode);
      // The chamfer's own second value is the fallback when neither the panel nor the widget
      // supplies one.
      double second = panel_ ? panel_->GetLength2Value() : chamfer_->GetSecondValue();
      if (widget_) widget_->GetLength2Value(second);
      chamfer_->SetSecondValue(second);
      ApplySymmetricState(mode, chamfer_->GetSymmetricExtent());
      const QARListValQARISpecObject_var curves = chamfer_->GetHoldCurves();
      if (!IsHoldCurveMode(mode)) {
        RemoveHoldCurves(curves);
        // RemoveHoldCurves returns early on an empty list, so the panel, the widget and the
        // dimensions are brought up to date here in any case.
        if (panel_) panel_->SetHoldCurves(QARListValQARISpecObject_var());
        RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateHoldCurves);
        ShowChamferDimensions();
      } else if (chamfer_->GetElementsToChamfer().Size() > 0 && curves.Size() > 0) {
        ShowChamferDimensions();
      }
      UpdateChamferHighlight();
    }
  });
}

bool QARPrtModifyChamferCommand::ActChangePropagation(void*) {
  return ActOnAgent(propagationAgent_, [this] {
    if (!chamfer_) return;
    const int propagation = PanelPropagation();
    chamfer_->SetPropagation(propagation);
    JournalPropagation(propagation);
    UpdateChamferHighlight();
  });
}

// ---------------------------------------------------------------------------------------------
// Orientation
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyChamferCommand::ActFlipReferenceFace(void*) {
  return ActOnAgent(flipAgent_, [this] {
    if (!chamfer_) return;
    const int orientation = PanelOrientation();
    chamfer_->SetOrientation(orientation);
    // The chamfer's own orientation was set here, so its entry is wanted too, hence true.
    JournalOrientation(orientation, true);
    ShowChamferDimensions();
    RefreshArrows();
    ManagePREVIEWSensitivity(1);
  });
}

// One arrow per ribbon flips the ribbon whose arrow was pressed; a click that no arrow reports
// changes nothing. The one arrow of the whole chamfer flips the chamfer and the reverse check.
bool QARPrtModifyChamferCommand::ActReverseArrow(void*) {
  try {
    arrowAgent_->InitializeAcquisition();
    if (!chamfer_) return true;
    QARIPrtChamferRibbon_var ribbon;
    int current = 0;
    if (arrowKind_ == 1) {
      // The loop does not stop at the first hit, so that each pressed arrow has its click reset
      // and none turns its ribbon again at a later press.
      for (QARPrtChamferSingleAxis* arrow : singleArrows_) {
        if (!arrow->IsClicked()) continue;
        arrow->ResetClicked();
        arrow->GetRibbon(ribbon);
      }
      if (!ribbon) return true;
      current = ribbon->GetOrientation();
    } else {
      current = PanelOrientation();
    }
    const int orientation = current == 0 ? 1 : 0;
    if (arrowKind_ == 0 && panel_) panel_->SetReferenceFace(orientation);
    // In the one-arrow case ribbon is null here, which stands for the whole chamfer; the journal
    // call below passes the same distinction as !ribbon.
    chamfer_->SetRibbonOrientation(orientation, QARISpecObject_var(ribbon));
    JournalOrientation(orientation, !ribbon);
    RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateReferenceFace);
    ShowChamferDimensions();
    RefreshArrows();
    ManagePREVIEWSensitivity(1);
  } catch (QARError* error) {
    ManageError(error);
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Options: a refusal of the chamfer is shown like every other
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyChamferCommand::ActOnAgent(QARDialogAgent* agent, const std::function<void()>& act) {
  try {
    // Rearmed before the action, so that an error thrown by act still leaves the agent ready for
    // the next change.
    agent->InitializeAcquisition();
    act();
  } catch (QARError* error) {
    ManageError(error);
  }
  return true;
}

// Preview is enabled after the change and within the same guard: a change that throws skips it,
// and its error is shown by ActOnAgent.
bool QARPrtModifyChamferCommand::ChangeOption(QARDialogAgent* agent, const std::function<void()>& change) {
  return ActOnAgent(agent, [&] {
    change();
    ManagePREVIEWSensitivity(1);
  });
}

// The getters write into value, so what the caller passed stands when there is neither a panel nor
// a widget; with both, the widget is asked last and its answer wins.
template <class Value>
Value QARPrtModifyChamferCommand::PanelsOption(void (QARPrtCreateChamferPanel::*fromPanel)(Value&),
                                               void (QARPrtCreateChamferPanelVidWidget::*fromWidget)(Value&) const,
                                               Value value) const {
  if (panel_) (panel_->*fromPanel)(value);
  if (widget_) (widget_->*fromWidget)(value);
  return value;
}

// Sets the option through the member pointer and journals it with the same value; without a
// chamfer neither happens.
void QARPrtModifyChamferCommand::SetChamferOption(HRESULT (QARIChamfer::*set)(int), const char* method, int value) {
  if (!chamfer_) return;
  (chamfer_.get()->*set)(value);
  LogIntegerEntry(method, value);
}

bool QARPrtModifyChamferCommand::ChangeShapingOption(QARDialogAgent* agent, HRESULT (QARIChamfer::*set)(int),
                                                     const char* method,
                                                     void (QARPrtCreateChamferPanel::*fromPanel)(int&),
                                                     void (QARPrtCreateChamferPanelVidWidget::*fromWidget)(int&)
                                                         const) {
  return ChangeOption(agent, [=, this] {
    SetChamferOption(set, method, PanelsOption(fromPanel, fromWidget, 0));
    // The redraw comes after the chamfer has taken the option; the corner cap, which goes through
    // ChangeOption directly, is not followed by one.
    ShowChamferDimensions();
    RefreshArrows();
  });
}

bool QARPrtModifyChamferCommand::ActChangeExtremities(void*) {
  return ChangeShapingOption(extremitiesAgent_, &QARIChamfer::SetExtremities, "put_Extremities",
                             &QARPrtCreateChamferPanel::GetCurrentExtremities,
                             &QARPrtCreateChamferPanelVidWidget::GetCurrentExtremities);
}

bool QARPrtModifyChamferCommand::ActChangeTrimSupport(void*) {
  return ChangeShapingOption(trimSupportAgent_, &QARIChamfer::SetTrimSupport, "put_TrimSupport",
                             &QARPrtCreateChamferPanel::GetCurrentTrimSupportMode,
                             &QARPrtCreateChamferPanelVidWidget::GetCurrentTrimSupportMode);
}

bool QARPrtModifyChamferCommand::ActChangeCornerCap(void*) {
  return ChangeOption(cornerCapAgent_, [this] {
    using Panel = QARPrtCreateChamferPanel;
    using Widget = QARPrtCreateChamferPanelVidWidget;
    // The type is spelled out because the literal 1 would be deduced as int and clash with getters
    // that take unsigned char&. That also keeps this option out of ChangeShapingOption, whose
    // getters take int&.
    const unsigned char status =
        PanelsOption<unsigned char>(&Panel::GetCornerCapStatus, &Widget::GetCornerCapStatus, 1);
    SetChamferOption(&QARIChamfer::SetCornerCap, "put_CornerCap", status);
  });
}

bool QARPrtModifyChamferCommand::ActChangeSymmetricExtent(void*) {
  return ChangeOption(symmetricAgent_, [this] {
    using Panel = QARPrtCreateChamferPanel;
    using Widget = QARPrtCreateChamferPanelVidWidget;
    const unsigned char status =
        PanelsOption<unsigned char>(&Panel::GetSymmetricalExtentStatus, &Widget::GetSymmetricalExtentStatus, 1);
    if (panel_) panel_->SetReverseSensitivity(status == 1 ? 1 : 0);
    if (widget_) widget_->SetSensitivity(QARPrtCreateChamferPanelVidWidget::ReverseOption, status == 0 ? 1 : 0);
    SetChamferOption(&QARIChamfer::SetSymmetricExtent, "put_SymmetricExtent", status);
    ShowChamferDimensions();
    // TellArrowsSymmetric also configures the arrows again, so it comes after the chamfer has its
    // new extent.
    TellArrowsSymmetric(status == 1 ? 1 : 0);
  });
}

// ---------------------------------------------------------------------------------------------
// Dimensions
// ---------------------------------------------------------------------------------------------
void QARPrtModifyChamferCommand::ShowChamferDimensions() {
  if (!chamfer_) return;
  // Without a provider from the part the visualization is left as it is; the event for the
  // functional context below does not depend on it.
  QARIDimProvider_var provider(QARISpecObject_var(GetPart()).get());
  if (QARIDimVisualization_var visualization{chamfer_}; visualization && provider)
    visualization->SetDimProvider(provider.get());
  if (chamfer_->GetContextType() == FunctionalContext) DispatchConstraintEvent(StandInOf(GiveMyFeature()).get(), true);
}

void QARPrtModifyChamferCommand::OnChamferParameterChanged() {
  ShowChamferDimensions();
  ManagePREVIEWSensitivity(1);
}

// ---------------------------------------------------------------------------------------------
// Arrows
// ---------------------------------------------------------------------------------------------
namespace {

// Null entries are left out, and a chamfer without attribute access gives an empty list;
// RefreshSingleAxisArrows then finds no ribbon for its arrows and removes them.
QARListValQARISpecObject_var RibbonsOf(const QARIChamfer_var& chamfer) {
  QARListValQARISpecObject_var ribbons;
  QARISpecAttrAccess_var access(chamfer);
  if (!access) return ribbons;
  const QARSpecAttrKey key = QARKeySetVelmor::GetKeyChamferRibbonList();
  for (int i = 1; i <= access->GetListSize(key); ++i)
    if (QARISpecObject_var ribbon = access->GetSpecObjectFromList(key, i)) ribbons.Append(ribbon);
  return ribbons;
}

QARISpecObject_var RibbonOf(const QARPrtChamferSingleAxis* arrow) {
  QARIPrtChamferRibbon_var ribbon;
  arrow->GetRibbon(ribbon);
  return QARISpecObject_var(ribbon);
}

}  // namespace

// Makes an arrow for each ribbon that has none yet and reports those ribbons in made, which is how
// AddElementToChamfer learns what the new picks produced. The arrows are made in either arrow
// kind, but are configured here in kind 1 alone.
void QARPrtModifyChamferCommand::CreateSingleAxisArrows(QARListValQARISpecObject_var& made) {
  const QARListValQARISpecObject_var ribbons = RibbonsOf(chamfer_);
  for (int i = 1; i <= ribbons.Size(); ++i) {
    bool shown = false;
    for (const QARPrtChamferSingleAxis* arrow : singleArrows_)
      shown = shown || RibbonOf(arrow).get() == ribbons[i].get();
    if (shown) continue;
    auto* arrow = new QARPrtChamferSingleAxis(this);
    arrow->SetRibbon(QARIPrtChamferRibbon_var(ribbons[i]));
    arrow->SetChamfer(chamfer_);
    made.Append(ribbons[i]);
    if (arrowKind_ == 1) arrow->SetConfiguration();
    singleArrows_.push_back(arrow);
  }
}

void QARPrtModifyChamferCommand::RefreshSingleAxisArrows() {
  const QARListValQARISpecObject_var ribbons = RibbonsOf(chamfer_);
  // Runs backwards because erase moves the later arrows down: with three arrows the order is 2, 1,
  // 0, and removing 1 leaves 0 in place. The comparison comes before the decrement, so the body
  // sees no index below 0.
  for (size_t i = singleArrows_.size(); i-- > 0;) {
    QARPrtChamferSingleAxis* arrow = singleArrows_[i];
    if (PositionOfSameObject(ribbons, RibbonOf(arrow).get()) != 0) {
      arrow->SetConfiguration();
      continue;
    }
    // Out of the list first, then hidden, and destroyed later: this can run while ActReverseArrow
    // is still answering an arrow's press.
    singleArrows_.erase(singleArrows_.begin() + static_cast<std::ptrdiff_t>(i));
    arrow->SetVisibility(0, 0);
    arrow->RequestDelayedDestruction();
  }
}

void QARPrtModifyChamferCommand::SetSingleAxisSymmetric(int symmetric) {
  for (QARPrtChamferSingleAxis* arrow : singleArrows_) arrow->SetHidden(symmetric);
}

void QARPrtModifyChamferCommand::RefreshArrows() {
  // Kind 1 has one arrow per ribbon; any other kind uses multiArrow_, which may not exist.
  if (arrowKind_ == 1)
    RefreshSingleAxisArrows();
  else if (multiArrow_)
    multiArrow_->SetConfiguration();
}

void QARPrtModifyChamferCommand::TellArrowsSymmetric(int symmetric) {
  if (arrowKind_ == 1) {
    // The hidden state is set before the arrows are configured again, in both kinds.
    SetSingleAxisSymmetric(symmetric);
    RefreshSingleAxisArrows();
  } else if (multiArrow_) {
    multiArrow_->SetHidden(symmetric);
    multiArrow_->SetConfiguration();
  }
}
