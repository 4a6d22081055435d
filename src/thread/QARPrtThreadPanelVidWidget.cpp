// The widget of the thread widget panel: its children, what it fills from the thread, the setters
// its command calls and the named events of the user's choices.
#include "thread/QARPrtThreadPanelVidWidget.h"

#include <algorithm>

#include "framework/vid/CatalogLabels.h"
#include "framework/vid/QARPrtVidCommandStackRelay.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "framework/vid/SelectorClicks.h"
#include "qar/catalogs.h"
#include "qar/features/thread.h"
#include "qar/guimenus.h"
#include "qar/standards.h"
#include "thread/ThreadStandards.h"
#include "threading/ReadOnlyParameter.h"

// Fills the controls of the thread panel from the feature and turns the user's choices into named
// events, without changing the thread itself. The template's children are looked up first, then
// the initialisation steps fill them from the feature, so both the feature and the children must
// be in place by then. A handler compares a choice with the thread where needed and dispatches an
// event; the command can then read the chosen lines back and call the setters. What the standard
// shows or hides follows the thread's current standard, not the line selected in the combo.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtThreadPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThreadPanelVidWidget, QARPrtVidLateralFaceClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThreadPanelVidWidget, QARPrtVidLimitFaceClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThreadPanelVidWidget, QARPrtVidThreadButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThreadPanelVidWidget, QARPrtVidTapButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThreadPanelVidWidget, QARPrtVidReverseButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThreadPanelVidWidget, QARPrtThreadSideRightModification)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThreadPanelVidWidget, QARPrtThreadSideLeftModification)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThreadPanelVidWidget, QARPrtThreadModeTypeModification)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThreadPanelVidWidget, QARPrtVidThreadLimitClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThreadPanelVidWidget, QARPrtCreateOrChangeThreadStandard)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThreadPanelVidWidget, QARPrtRemoveThreadStandard)

namespace {

using Widget = QARPrtThreadPanelVidWidget;

constexpr const char* kCatalog = "QARPrtThreadPanelVidWidget";
// The standards' display names and the no-standard text come from this second catalog. The same
// catalog must serve both ways, from table name to shown name and back, or a chosen line would no
// longer match the thread's own standard.
constexpr const char* kHoleCatalog = "QARPrtHolePanelVidWidget";

QARUnicodeString message(const char* key, const char* catalog = kCatalog) {
  return QARMsgCatalog::BuildMessage(catalog, key);
}

// Turns the table name that means no standard into an empty string, so the callers have one test
// for "no standard": a length of zero. Without the thread interface the name is looked up from a
// null table.
QARUnicodeString StandardName(const QARISpecObject_var& feature) {
  QARIPrtThread_var prt(feature);
  const QARUnicodeString name = ThreadTableName(prt ? prt->GetStandardTable() : QARISpecObject_var());
  return name == QARUnicodeString(kQARNoThreadStandard) ? QARUnicodeString() : name;
}

}  // namespace

QARPrtThreadPanelVidWidget::QARPrtThreadPanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {
  SetTemplateName("Default");
  SetCustomStyle("QARPrtThreadPanelVidWidget.sypstyle", "Default", "");
  // Only this constructor subscribes to the command stack; a widget made by the default
  // constructor gets its template name and nothing else.
  QARPrtVidCommandStackRelay::SubscribeCommandStack(this);
}

QARPrtThreadPanelVidWidget::QARPrtThreadPanelVidWidget() { SetTemplateName("Default"); }

QARPrtThreadPanelVidWidget::~QARPrtThreadPanelVidWidget() {
  // Clear only forgets the pointers to the children, it deletes none of them; the feature
  // reference is dropped after that.
  Clear();
  feature_ = nullptr;
}

// Goes through the addresses of the members, so that one loop can reset a whole group. A new child
// pointer has to be added here as well as in TemplateDataUpdated, or it would keep its old value
// after a clear.
void QARPrtThreadPanelVidWidget::Clear() {
  for (QARVidGPLabel** label :
       {&labelLateralFace_, &labelLimitFace_, &labelThreadDiameter_, &labelThreadDepth_, &labelThreadPitch_,
        &labelComboThreadSide_, &labelComboThreadDepth_, &labelSelectorThreadLimit_, &labelThreadStd_,
        &labelThreadDesc_, &labelSupportDiameter_, &labelSupportHeight_})
    *label = nullptr;
  for (QARVidCtl** frame : {&parmThreadDiameter_, &parmThreadDepth_, &parmThreadPitch_, &parmThreadDesc_,
                            &parmSupportDiameter_, &parmSupportHeight_})
    *frame = nullptr;
  selectorLateralFace_ = selectorLimitFace_ = selectorThreadLimit_ = nullptr;
  threadBtn_ = tapBtn_ = reverseBtn_ = nullptr;
  comboThreadSide_ = comboThreadDepth_ = comboThreadStd_ = nullptr;
}

void QARPrtThreadPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<Widget>& builder) {
  // Ties each handler to the name under which it can be found, so renaming a method means looking
  // at its string too. The three selectors are absent here because AddEventHandlers subscribes
  // their clicks directly.
  builder.EventHandler<&Widget::OnThreadButtonClick>("OnThreadButtonClick")
      .EventHandler<&Widget::OnTapButtonClick>("OnTapButtonClick")
      .EventHandler<&Widget::OnReverseButtonClick>("OnReverseButtonClick")
      .EventHandler<&Widget::OnThreadSideComboClick>("OnThreadSideComboClick")
      .EventHandler<&Widget::OnThreadModeComboClick>("OnThreadModeComboClick")
      .EventHandler<&Widget::OnThreadStandardComboClick>("OnThreadStandardComboClick");
}

void QARPrtThreadPanelVidWidget::TemplateDataUpdated() {
  // The base class handles the new template first, then the children are looked up in it by name.
  // The strings have to agree with the names in the template. The pointers are taken again at each
  // call, so a changed template does not leave those of the former one.
  QARKstMasterPanelVidWidget::TemplateDataUpdated();
  labelLateralFace_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LabelLateralFace");
  selectorLateralFace_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "SelectorLateralFace");
  labelLimitFace_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LabelLimitFace");
  selectorLimitFace_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "SelectorLimitFace");
  threadBtn_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "ThreadBtn");
  tapBtn_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "TapBtn");
  reverseBtn_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "ReverseBtn");
  labelThreadDiameter_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LabelThreadDiameter");
  parmThreadDiameter_ = QARPrtVidNamedChild<QARVidCtl>(*this, "ParmThreadDiameter");
  labelThreadDepth_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LabelThreadDepth");
  parmThreadDepth_ = QARPrtVidNamedChild<QARVidCtl>(*this, "ParmThreadDepth");
  labelThreadPitch_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LabelThreadPitch");
  parmThreadPitch_ = QARPrtVidNamedChild<QARVidCtl>(*this, "ParmThreadPitch");
  labelComboThreadSide_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LabelComboThreadSide");
  comboThreadSide_ = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(*this, "ComboThreadSide");
  labelComboThreadDepth_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LabelComboThreadDepth");
  comboThreadDepth_ = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(*this, "ComboThreadDepth");
  labelSelectorThreadLimit_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LabelSelectorThreadLimit");
  selectorThreadLimit_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "SelectorThreadLimit");
  labelThreadStd_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LabelThreadStd");
  comboThreadStd_ = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(*this, "ComboThreadStd");
  labelThreadDesc_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LabelThreadDesc");
  parmThreadDesc_ = QARPrtVidNamedChild<QARVidCtl>(*this, "ParmThreadDesc");
  labelSupportDiameter_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LabelSupportDiameter");
  parmSupportDiameter_ = QARPrtVidNamedChild<QARVidCtl>(*this, "ParmSupportDiameter");
  labelSupportHeight_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "LabelSupportHeight");
  parmSupportHeight_ = QARPrtVidNamedChild<QARVidCtl>(*this, "ParmSupportHeight");
}

// ---------------------------------------------------------------------------------------------
// Filling from the thread
// ---------------------------------------------------------------------------------------------
void QARPrtThreadPanelVidWidget::InitializeWidget() {
  // InitializeThreadParameters has to come before InitializeStandard: both bind the description
  // frame and the later binding is the one that stays. Each step checks the interfaces and
  // controls it depends on and returns by itself, so one that cannot run does not stop the next
  // ones.
  InitializeFaces();
  InitializeButtons();
  InitializeThreadParameters();
  InitializeStandard();
  InitializeDepthMode();
  InitializeSide();
  InitializeSupportParameters();
  AddEventHandlers();
}

void QARPrtThreadPanelVidWidget::InitializeFaces() {
  QARIThread_var thread(feature_);
  if (!thread) return;
  // A face is set up only when both its label and its selector exist; the limit face below is
  // tested separately, so one can be missing without the other being skipped.
  if (labelLateralFace_ && selectorLateralFace_) {
    InitializeLabelWithNLS(labelLateralFace_, "LabelLateralFace", kCatalog);
    selectorLateralFace_->SetFatherWidget(this);
    selectorLateralFace_->SetFlagLabel(message("LabelLateralFace"));
    // A thread without a lateral face yet adds nothing, and the selector keeps only its flag
    // label.
    if (QARISpecObject_var face = thread->GetLateralFace()) selectorLateralFace_->AddElement(face.get());
  }
  if (labelLimitFace_ && selectorLimitFace_) {
    InitializeLabelWithNLS(labelLimitFace_, "LabelLimitFace", kCatalog);
    selectorLimitFace_->SetFatherWidget(this);
    selectorLimitFace_->SetFlagLabel(message("LabelLimitFace"));
    selectorLimitFace_->SetContextualMenu(QARPrtVidSelectorMenus::PlaneMenu());
    if (QARISpecObject_var face = thread->GetLimitFace()) selectorLimitFace_->AddElement(face.get());
  }
}

void QARPrtThreadPanelVidWidget::InitializeButtons() {
  QARIThread_var thread(feature_);
  if (!threadBtn_ || !tapBtn_ || !thread) return;
  // Polarity 1 means a tap, so any other value checks the thread button. For a tap neither
  // button's state is touched here.
  if (thread->GetPolarity() != 1) threadBtn_->SetCheckState(QARVidChecked);
  tapBtn_->SetTooltipShortHelp(message("TapToolTip"));
  threadBtn_->SetTooltipShortHelp(message("ThreadToolTip"));
}

void QARPrtThreadPanelVidWidget::InitializeThreadParameters() {
  QARIThread_var thread(feature_);
  QARIPrtThreadStandard_var standard(feature_);
  // Both interfaces are required: the description parameter comes from the standard, the three
  // others from the thread.
  if (!thread || !standard) return;
  TitleLabelsFromCatalog({{labelThreadDiameter_, "ThreadDiameterLabel"},
                          {labelThreadDepth_, "ThreadDepthLabel"},
                          {labelThreadPitch_, "ThreadPitchLabel"},
                          {labelThreadDesc_, "ThreadStdDescLabel"}},
                         kCatalog);
  // The frames are passed by address, so the helper can put another control in the member. Later
  // code must therefore go through the member and not through a pointer copied before this call.
  InitializeVidFrameParameter(this, thread->GetDiameterParm().get(), &parmThreadDiameter_, "ThreadDiameterEditor",
                              QARQvo::QARQvoNoLabel);
  InitializeVidFrameParameter(this, thread->GetDepthParm().get(), &parmThreadDepth_, "ThreadDepthEditor",
                              QARQvo::QARQvoNoLabel);
  InitializeVidFrameParameter(this, thread->GetPitchParm().get(), &parmThreadPitch_, "ThreadPitchEditor",
                              QARQvo::QARQvoNoLabel);
  InitializeVidFrameParameter(this, standard->GetDescriptionParm().get(), &parmThreadDesc_, "ThreadDescEditor",
                              QARQvo::QARQvoNoLabel);
  // Comes last because it sets each label's enabled state from the parameter that was just bound.
  ManageThreadParameterLabel();
}

void QARPrtThreadPanelVidWidget::InitializeStandard() {
  QARIPrtThreadStandard_var standard(feature_);
  // The first two handles are temporaries, made only to test that the feature offers these
  // interfaces.
  if (!QARIThread_var(feature_) || !QARIPrtThread_var(feature_) || !standard || !labelThreadStd_ || !comboThreadStd_)
    return;
  InitializeLabelWithNLS(labelThreadStd_, "ThreadStdLabel", kCatalog);
  InitializeLabelWithNLS(labelThreadDesc_, "ThreadStdDescLabel", kCatalog);
  // The description frame binds the same editor again: a second initialisation replaces the first.
  InitializeVidFrameParameter(this, standard->GetDescriptionParm().get(), &parmThreadDesc_, "HoleThreadDescEditor",
                              QARQvo::QARQvoNoLabel);
  // Empties the combo first, so that a second initialisation does not list the standards twice.
  comboThreadStd_->RemoveAllLines();
  std::vector<QARUnicodeString> first, files, names;
  standard->GetStandards(first, files, names);
  int index = static_cast<int>(names.size());
  const QARUnicodeString current = StandardName(feature_);
  if (!names.empty()) {
    if (current.GetLengthInChar() != 0) {
      const auto found = std::find(names.begin(), names.end(), current);
      if (found != names.end())
        index = static_cast<int>(found - names.begin());
      else
        names.push_back(current);
    }
    for (const QARUnicodeString& name : names) comboThreadStd_->SetLine(ThreadStandardDisplayName(name, kHoleCatalog));
  }
  // Must stay the last line added: the combo handler and ResetComboStandard both recognise it by
  // its position at the end.
  comboThreadStd_->SetLine(message("No_Standard", kHoleCatalog));
  comboThreadStd_->SetSelectedIndex(index);
  // Called only for a thread with a standard; otherwise the diameter and description controls keep
  // the visibility they already have.
  if (current.GetLengthInChar() != 0) ManageViewDiameter();
}

void QARPrtThreadPanelVidWidget::InitializeDepthMode() {
  QARIThread_var thread(feature_);
  if (!thread || !labelComboThreadDepth_ || !comboThreadDepth_ || !labelSelectorThreadLimit_ || !selectorThreadLimit_)
    return;
  InitializeLabelWithNLS(labelSelectorThreadLimit_, "ThreadLimit", kCatalog);
  InitializeLabelWithNLS(labelComboThreadDepth_, "ThreadMode", kCatalog);
  comboThreadDepth_->RemoveAllLines();
  // The order of the keys is the numbering of the limit modes, as the mode is used directly as
  // line index: 0 dimension, 1 support, 2 up to. Inserting a key in the middle would shift the
  // modes after it.
  for (const char* key : {"Dimension_thread", "Support_thread", "UpTo_thread"})
    comboThreadDepth_->SetLine(message(key));
  comboThreadDepth_->SetSelectedIndex(thread->GetLimitMode());
  selectorThreadLimit_->SetFatherWidget(this);
  selectorThreadLimit_->SetFlagLabel(message("LabelThreadLimitIndicator"));
  selectorThreadLimit_->SetContextualMenu(QARPrtVidSelectorMenus::PlaneMenu());
  selectorThreadLimit_->AddElement(thread->GetBottomLimit().get());
}

void QARPrtThreadPanelVidWidget::InitializeSide() {
  QARIThread_var thread(feature_);
  if (!thread || !labelComboThreadSide_ || !comboThreadSide_) return;
  InitializeLabelWithNLS(labelComboThreadSide_, "ThreadSide", kCatalog);
  comboThreadSide_->RemoveAllLines();
  // The line index is the side value itself: 0 for right, 1 for left. OnThreadSideComboClick
  // relies on the same order.
  for (const char* key : {"Right_SideThread", "Left_SideThread"}) comboThreadSide_->SetLine(message(key));
  const int side = thread->GetSide();
  comboThreadSide_->SetSelectedIndex(side);
  // Another side value gets no tooltip, so that it is not described as left by the choice below.
  if (side == 0 || side == 1)
    comboThreadSide_->SetTooltipShortHelp(message(side == 0 ? "Right_SideToolTip" : "Left_SideToolTip"));
}

void QARPrtThreadPanelVidWidget::InitializeSupportParameters() {
  QARIPrtThread_var prt(feature_);
  // Only the two editor frames are tested here; the labels go to the helper as they are.
  if (!prt || !parmSupportDiameter_ || !parmSupportHeight_) return;
  InitializeLabelWithNLS(labelSupportDiameter_, "SupportDiameter", kCatalog);
  InitializeLabelWithNLS(labelSupportHeight_, "SupportHeight", kCatalog);
  InitializeVidFrameParameter(this, prt->GetSupportDiameterParm().get(), &parmSupportDiameter_, "SupportDiameterEditor",
                              QARQvo::QARQvoNoLabel);
  InitializeVidFrameParameter(this, prt->GetSupportHeightParm().get(), &parmSupportHeight_, "SupportheightEditor",
                              QARQvo::QARQvoNoLabel);
}

void QARPrtThreadPanelVidWidget::AddEventHandlers() {
  SubscribeSelectorClicks(selectorLateralFace_, this, &Widget::OnLateralFaceEditorClick);
  SubscribeSelectorClicks(selectorLimitFace_, this, &Widget::OnLimitFaceEditorClick);
  SubscribeSelectorClicks(selectorThreadLimit_, this, &Widget::OnThreadLimitEditorClick);
}

void QARPrtThreadPanelVidWidget::ResendNotifStackCommand(QARCommand*, QARNotification* notification, void*) {
  // The father is null until SetFatherCommand has given it, so that call belongs before the first
  // notification to pass on.
  QARPrtVidCommandStackRelay::Resend(this, father_, notification);
}

// ---------------------------------------------------------------------------------------------
// The user's choices
// ---------------------------------------------------------------------------------------------
void QARPrtThreadPanelVidWidget::OnThreadButtonClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!threadBtn_) return;
  // The button's state after the click decides, not the fact of the click: unchecking the thread
  // button asks for a tap. OnTapButtonClick mirrors this, so either button can lead to either
  // event.
  DispatchNew(threadBtn_->GetCheckState() == QARVidChecked ? QARPrtVidThreadButtonClick() : QARPrtVidTapButtonClick());
}

void QARPrtThreadPanelVidWidget::OnTapButtonClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!tapBtn_) return;
  DispatchNew(tapBtn_->GetCheckState() == QARVidChecked ? QARPrtVidTapButtonClick() : QARPrtVidThreadButtonClick());
}

void QARPrtThreadPanelVidWidget::OnThreadSideComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARIThread_var thread(feature_);
  if (!thread || !comboThreadSide_) return;
  const int line = comboThreadSide_->GetSelectedIndex();
  // Picking the side the thread already has sends no event, which spares the command a change that
  // changes nothing.
  if (line == thread->GetSide()) return;
  // Each side has its own event, so the receiver need not read the combo. A line other than 0 or 1
  // sends nothing.
  if (line == 0) {
    comboThreadSide_->SetTooltipShortHelp(message("Right_SideToolTip"));
    DispatchNew(QARPrtThreadSideRightModification());
  } else if (line == 1) {
    comboThreadSide_->SetTooltipShortHelp(message("Left_SideToolTip"));
    DispatchNew(QARPrtThreadSideLeftModification());
  }
}

void QARPrtThreadPanelVidWidget::OnThreadModeComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARIThread_var thread(feature_);
  if (!thread) return;
  // Without the combo the line counts as 0, the dimension mode, the same fallback as in
  // GetThreadModeComboIndex.
  const int line = comboThreadDepth_ ? comboThreadDepth_->GetSelectedIndex() : 0;
  // One event covers the three modes and does not say which was picked; GetThreadModeComboIndex
  // gives the line.
  if (line != thread->GetLimitMode()) DispatchNew(QARPrtThreadModeTypeModification());
}

// The no-standard line is the last one, whatever its text: a catalog text is never compared with a
// literal, so that choosing it removes the standard and re-choosing the thread's own changes nothing.
void QARPrtThreadPanelVidWidget::OnThreadStandardComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!QARIPrtThread_var(feature_) || !comboThreadStd_) return;
  // Compares positions: with five lines, index 4 is the no-standard line.
  const bool noStandardLine = comboThreadStd_->GetSelectedIndex() == comboThreadStd_->GetLineCount() - 1;
  const QARUnicodeString chosen = comboThreadStd_->GetSelectedText();
  // Read before any event goes out, so the choice is compared with the standard the thread had at
  // the time of the click.
  const QARUnicodeString current = StandardName(feature_);
  // No standard before and none chosen: nothing changes, and the tooltip and the visible fields
  // stay as they are.
  if (current.GetLengthInChar() == 0 && noStandardLine) return;
  // The shown text is turned back into a table name before the comparison. A thread on A: choosing
  // B sends the create-or-change event, the last line sends the removal, and A again sends
  // neither. A thread without a standard reaches this point only with a real standard chosen, so
  // that alone is enough.
  if (current.GetLengthInChar() == 0 ||
      (!noStandardLine && ThreadStandardOfDisplayName(chosen, kHoleCatalog) != current))
    DispatchNew(QARPrtCreateOrChangeThreadStandard());
  else if (noStandardLine)
    DispatchNew(QARPrtRemoveThreadStandard());
  // Reads the thread's standard again rather than using the value taken above, so the fields
  // follow what the thread holds once the event has been dispatched.
  ManageViewDiameter();
  comboThreadStd_->SetTooltipShortHelp(chosen);
}

// ---------------------------------------------------------------------------------------------
// What the command calls
// ---------------------------------------------------------------------------------------------
void QARPrtThreadPanelVidWidget::GetThreadModeComboIndex(int& index) {
  index = comboThreadDepth_ ? comboThreadDepth_->GetSelectedIndex() : 0;
}

void QARPrtThreadPanelVidWidget::GetThreadSideComboIndex(int& index) {
  index = comboThreadSide_ ? comboThreadSide_->GetSelectedIndex() : 0;
}

void QARPrtThreadPanelVidWidget::GetSelectedStandardComboIndex(int& index) {
  // Without the combo the caller's index is left untouched, unlike the two getters above which
  // give 0; the caller should set a starting value.
  if (comboThreadStd_) index = comboThreadStd_->GetSelectedIndex();
}

void QARPrtThreadPanelVidWidget::GetSelectedStandardNameInCombo(QARUnicodeString& name) {
  if (!comboThreadStd_) return;
  // This is the text as shown in the combo, not the table name; ThreadStandardOfDisplayName is
  // what turns one into the other, with the hole catalog.
  name = comboThreadStd_->GetSelectedText();
}

void QARPrtThreadPanelVidWidget::ManageSelectorFocus(int selector, bool focus) {
  QARKstVidSelector* field = selector == 1   ? selectorLateralFace_
                             : selector == 2 ? selectorLimitFace_
                             : selector == 3 ? selectorThreadLimit_
                                             : nullptr;
  // An unknown number leaves the field null, as does a selector absent from the template, and both
  // end here without effect.
  if (field) field->SetHasFocus(focus ? 1 : 0);
}

void QARPrtThreadPanelVidWidget::SetLateralFaceSelectorVID(const QARISpecObject_var& element) {
  if (selectorLateralFace_) selectorLateralFace_->AddElement(element.get());
}

void QARPrtThreadPanelVidWidget::SetLimitFaceSelectorVID(const QARISpecObject_var& element) {
  if (selectorLimitFace_) selectorLimitFace_->AddElement(element.get());
}

void QARPrtThreadPanelVidWidget::SetBottomLimitSelectorVID(const QARISpecObject_var& element) {
  if (selectorThreadLimit_) selectorThreadLimit_->AddElement(element.get());
}

void QARPrtThreadPanelVidWidget::SetFocusInMainParameterEditor(bool focus) {
  // With a standard the diameter editor is hidden by ManageViewDiameter, so the focus goes to the
  // depth instead; without one it goes to the diameter.
  SetFocusInVidFrameParameter(StandardName(feature_).GetLengthInChar() != 0 ? parmThreadDepth_ : parmThreadDiameter_,
                              focus ? 1 : 0);
}

bool QARPrtThreadPanelVidWidget::IsParemeterReadOnly(const QARIQvoParm_var& parameter) {
  return IsReadOnlyParameter(parameter);
}

void QARPrtThreadPanelVidWidget::ManageThreadParameterLabel() {
  QARIThread_var thread(feature_);
  QARIPrtThreadStandard_var standard(feature_);
  if (!thread || !standard) return;
  // A label is disabled when its parameter is read-only, so that it matches its editor. The state
  // is computed only when this is called, so it must be called again after a change that locks or
  // frees a parameter.
  SetEnableDisableLabel(labelThreadDiameter_, IsParemeterReadOnly(thread->GetDiameterParm()) ? 0 : 1);
  SetEnableDisableLabel(labelThreadDepth_, IsParemeterReadOnly(thread->GetDepthParm()) ? 0 : 1);
  SetEnableDisableLabel(labelThreadPitch_, IsParemeterReadOnly(thread->GetPitchParm()) ? 0 : 1);
  SetEnableDisableLabel(labelThreadDesc_, IsParemeterReadOnly(standard->GetDescriptionParm()) ? 0 : 1);
}

void QARPrtThreadPanelVidWidget::RefreshThreadTabButton() {
  QARIPrtThread_var prt(feature_);
  if (!prt || !threadBtn_) return;
  const int polarity = prt->GetPolarity();
  // Only the thread button is set, and only for polarity 0 or 1; another value leaves it as it is.
  if (polarity == 0) threadBtn_->SetCheckState(QARVidChecked);
  if (polarity == 1) threadBtn_->SetCheckState(QARVidUnchecked);
}

void QARPrtThreadPanelVidWidget::ResetComboStandard() {
  // The no-standard line is the last, so four lines give index 3. The count is tested because an
  // empty combo would give -1.
  if (comboThreadStd_ && comboThreadStd_->GetLineCount() > 0)
    comboThreadStd_->SetSelectedIndex(comboThreadStd_->GetLineCount() - 1);
  // This looks at the thread and not at the line just selected: the diameter comes back only if
  // the thread's standard is already gone when this method is called.
  ManageViewDiameter();
}

void QARPrtThreadPanelVidWidget::ManageViewDiameter() {
  // The diameter and the description take turns: without a standard the diameter pair is visible,
  // with one the description pair is. Both pairs are set on each call, so the result does not
  // depend on what was visible before.
  const bool none = StandardName(feature_).GetLengthInChar() == 0;
  // The list type is spelled out because a label and a frame have different pointer types, which a
  // braced list could not deduce to their common base.
  for (QARVidWidget* shown : std::initializer_list<QARVidWidget*>{labelThreadDiameter_, parmThreadDiameter_})
    if (shown) shown->SetVisibleFlag(none ? 1 : 0);
  for (QARVidWidget* shown : std::initializer_list<QARVidWidget*>{labelThreadDesc_, parmThreadDesc_})
    if (shown) shown->SetVisibleFlag(none ? 0 : 1);
}
