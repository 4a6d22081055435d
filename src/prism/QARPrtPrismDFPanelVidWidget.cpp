// The drafted-filleted widget: its children, its texts and parameter frames, what the command
// reads of its check boxes and combo, and the clicks it turns into its events.
#include "prism/QARPrtPrismDFPanelVidWidget.h"

#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/SelectorClicks.h"
#include "qar/catalogs.h"
#include "qar/features/draftfillet.h"
#include "qar/features/prism.h"

// Shows the parameters of a prism and its four dress-ups in controls that it finds by name, and
// reports clicks as events without changing the model itself. TemplateDataUpdated fills the child
// pointers, and InitializeWidget then combines them with the feature and dress-ups stored by the
// setters, so both must come before it. Afterwards the command reads the check boxes and the combo
// through the getters, which tolerate an absent child. The fillet arrays share one order, lateral,
// top, bottom, while the dress-up array has the draft in front of them.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtPrismDFPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtPrismDFPanelVidWidget, QARPrtPrismDFSecondLimitClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtPrismDFPanelVidWidget, QARPrtPrismDFOnInvertDirectionButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtPrismDFPanelVidWidget, QARPrtPrismDFOnDraftFilletCheckClick)

namespace {

constexpr const char* kPrismDFPanelVidWidgetCatalog = "QARPrtPrismDFPanelVidWidget";

// For texts that do not go through InitializeLabelWithNLS: the selector's flag label and the
// combo's lines.
QARUnicodeString dfWidgetMessage(const char* key) {
  return QARMsgCatalog::BuildMessage(kPrismDFPanelVidWidgetCatalog, key);
}

}  // namespace

QARPrtPrismDFPanelVidWidget::QARPrtPrismDFPanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {
  Init();
  SetTemplateName("Default");
  SetCustomStyle("QARPrtPrismDFPanelVidWidget.sypstyle", "Default", "");
}

QARPrtPrismDFPanelVidWidget::QARPrtPrismDFPanelVidWidget() {
  Init();
  SetTemplateName("Default");
}

QARPrtPrismDFPanelVidWidget::~QARPrtPrismDFPanelVidWidget() {
  // Forgets the children without deleting any of them; the feature and dress-up handles are
  // released separately, since Init does not touch them.
  Init();
  feature_ = QARISpecObject_var();
  for (QARISpecObject_var& dressUp : dressUps_) dressUp = QARISpecObject_var();
}

// Resets the raw pointers only. The three-step loop matches the three fillets; the draft has its
// own members.
void QARPrtPrismDFPanelVidWidget::Init() {
  father_ = nullptr;
  firstLengthFrame_ = draftAngleFrame_ = nullptr;
  firstLengthLabel_ = secondLengthLabel_ = invertDirectionLabel_ = draftAngleLabel_ = neutralLabel_ = nullptr;
  secondLengthSelector_ = nullptr;
  neutralCombo_ = nullptr;
  draftCheck_ = nullptr;
  for (int i = 0; i < 3; ++i) {
    filletLabels_[i] = nullptr;
    filletFrames_[i] = nullptr;
    filletChecks_[i] = nullptr;
  }
}

void QARPrtPrismDFPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtPrismDFPanelVidWidget>& builder) {
  using W = QARPrtPrismDFPanelVidWidget;
  // These two handlers are registered under their names. The selector's click is not among them,
  // because AddEventHandlers subscribes to it in code.
  builder.EventHandler<&W::OnClickInvertDirectionButton>("OnClickInvertDirectionButton")
      .EventHandler<&W::OnClickDraftFilletCheck>("OnClickDraftFilletCheck");
}

void QARPrtPrismDFPanelVidWidget::TemplateDataUpdated() {
  // The base class handles the new template first, then the children are looked up in it.
  QARKstMasterPanelVidWidget::TemplateDataUpdated();
  // The strings are lookup keys and have to match the names of the children letter for letter; a
  // name changed only here leaves its pointer null, and the control then stays without its text,
  // value or state.
  firstLengthFrame_ = QARPrtVidNamedChild<QARVidCtl>(*this, "PrismDFFirstLengthParm");
  firstLengthLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "PrismDFFirstLength");
  secondLengthLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "PrismDFSecondLength");
  secondLengthSelector_ = QARPrtVidNamedChild<QARKstVidSelector>(*this, "PrismDFSecondLengthSelector");
  invertDirectionLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "PrismDFInvertDirLabel");
  draftAngleLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "PrismDFDraftAngleLabel");
  draftAngleFrame_ = QARPrtVidNamedChild<QARVidCtl>(*this, "PrismDFDrafAngleParm");
  neutralLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "PrismDFDraftComboLabel");
  neutralCombo_ = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(*this, "PrismDFDraftAngleCombo");
  draftCheck_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, "PrismDFDraftAngleCheck");
  // One row for each fillet, with label, frame and check box as columns. For example,
  // kFillets[1][2] is "PrismDFFilletTopCheck" and ends up in filletChecks_[1].
  static const char* const kFillets[3][3] = {
      {"PrismDFFilletLatLabel", "PrismDFFilletLatParm", "PrismDFFilletLatCheck"},
      {"PrismDFFilletTopLabel", "PrismDFFilletTopParm", "PrismDFFilletTopCheck"},
      {"PrismDFFilletBotLabel", "PrismDFFilletBotParm", "PrismDFFilletBotCheck"}};
  // The table's order: the three labels, the three frames, the three check boxes.
  for (int i = 0; i < 3; ++i) filletLabels_[i] = QARPrtVidNamedChild<QARVidGPLabel>(*this, kFillets[i][0]);
  for (int i = 0; i < 3; ++i) filletFrames_[i] = QARPrtVidNamedChild<QARVidCtl>(*this, kFillets[i][1]);
  for (int i = 0; i < 3; ++i) filletChecks_[i] = QARPrtVidNamedChild<QARVidCtlCheckBox>(*this, kFillets[i][2]);
}

void QARPrtPrismDFPanelVidWidget::SetFeature(const QARISpecObject_var& feature) { feature_ = feature; }

void QARPrtPrismDFPanelVidWidget::SetFatherCommand(QARCommand* father) { father_ = father; }

void QARPrtPrismDFPanelVidWidget::SetDraftFilletFeatures(const QARISpecObject_var& draft,
                                                         const QARISpecObject_var& lateralFillet,
                                                         const QARISpecObject_var& topFillet,
                                                         const QARISpecObject_var& bottomFillet) {
  // The enum fixes the slots: draft 0, lateral 1, top 2, bottom 3. InitializeWidget relies on the
  // fillets being consecutive, as it reaches them with kLateral + i.
  dressUps_[kDraft] = draft;
  dressUps_[kLateral] = lateralFillet;
  dressUps_[kTop] = topFillet;
  dressUps_[kBottom] = bottomFillet;
}

// ---------------------------------------------------------------------------------------------
// Initialisation
// ---------------------------------------------------------------------------------------------
void QARPrtPrismDFPanelVidWidget::InitializeWidget() {
  // A null feature, or one that is not a prism, skips the first length but not the rest of the
  // set-up.
  if (QARIPrism_var prism{feature_}) {
    InitializeLabelWithNLS(firstLengthLabel_, "FirstLength", kPrismDFPanelVidWidgetCatalog);
    QARIPrtLimit_var first(prism->GetFirstLimit());
    // A prism without a first limit still gets this call, with a null parameter.
    InitializeVidFrameParameter(this, first ? first->GetLength().get() : nullptr, firstLengthFrame_,
                                "FirstLengthEditor", QARQvo::QARQvoNoLabel);
  }
  // Depends on the selector and not on the prism. The limit's element is not shown here; it
  // arrives through SetSecondLengthSelector.
  if (secondLengthSelector_) {
    InitializeLabelWithNLS(secondLengthLabel_, "SecondLength", kPrismDFPanelVidWidgetCatalog);
    secondLengthSelector_->SetFatherWidget(this);
    secondLengthSelector_->SetFlagLabel(dfWidgetMessage("SecondLength"));
  }
  InitializeLabelWithNLS(invertDirectionLabel_, "InvertDir", kPrismDFPanelVidWidgetCatalog);
  // Without a draft the angle has no editor and the combo receives no lines.
  if (QARIDraft_var draft{dressUps_[kDraft]}) {
    InitializeLabelWithNLS(draftAngleLabel_, "DraftAngle", kPrismDFPanelVidWidgetCatalog);
    InitializeLabelWithNLS(neutralLabel_, "DraftCombo", kPrismDFPanelVidWidgetCatalog);
    InitializeVidFrameParameter(this, draft->GetAngleParameter(1).get(), draftAngleFrame_, "DFAngleEditor",
                                QARQvo::QARQvoNoLabel);
    if (neutralCombo_) {
      // Emptied first so that a repeated initialisation does not double the lines. Their order is
      // what GetNeutralElementCheck returns, 0 for the first limit and 1 for the second, so
      // swapping the two lines would swap the meaning of the answer.
      neutralCombo_->RemoveAllLines();
      neutralCombo_->SetLine(dfWidgetMessage("DraftFirstLimit"));
      neutralCombo_->SetLine(dfWidgetMessage("DraftsecondLimit"));
      neutralCombo_->SetSelectedIndex(0);
    }
  }
  static const char* const kLabels[3] = {"LatFillet", "TopFillet", "BotFillet"};
  static const char* const kEditors[3] = {"LatFilletEditor", "TopFilletEditor", "BotFilletEditor"};
  // The labels get their text even for a fillet that is missing; only the radius editor below
  // needs the feature. With i = 2, kLateral + i is 3, the bottom fillet.
  for (int i = 0; i < 3; ++i) InitializeLabelWithNLS(filletLabels_[i], kLabels[i], kPrismDFPanelVidWidgetCatalog);
  for (int i = 0; i < 3; ++i)
    if (QARIEdgeFillet_var fillet{dressUps_[kLateral + i]})
      InitializeVidFrameParameter(this, fillet->GetRadiusParameter().get(), filletFrames_[i], kEditors[i],
                                  QARQvo::QARQvoNoLabel);
  // Every dress-up of a new group is wanted until the user says otherwise: a box left unchecked
  // deletes its feature at OK.
  if (draftCheck_ && dressUps_[kDraft]) draftCheck_->SetCheckState(QARVidChecked);
  // A box whose dress-up is null keeps the state it had. Running InitializeWidget again checks the
  // other boxes anew and puts the combo back on its first line, whatever the user had chosen.
  for (int i = 0; i < 3; ++i)
    if (filletChecks_[i] && dressUps_[kLateral + i]) filletChecks_[i]->SetCheckState(QARVidChecked);
  AddEventHandlers();
}

void QARPrtPrismDFPanelVidWidget::AddEventHandlers() {
  SubscribeSelectorClicks(secondLengthSelector_, this, &QARPrtPrismDFPanelVidWidget::OnClickSecondLimit);
}

// ---------------------------------------------------------------------------------------------
// What the command reads and sets
// ---------------------------------------------------------------------------------------------
void QARPrtPrismDFPanelVidWidget::GetCheck(const QARVidCtlCheckBox* box, unsigned char& checked) {
  // Written before the test so that the caller's variable is defined even without a box. Only
  // QARVidChecked gives 1; any other state counts as 0.
  checked = 0;
  if (box) checked = box->GetCheckState() == QARVidChecked ? 1 : 0;
}

void QARPrtPrismDFPanelVidWidget::GetDraftAngleCheck(unsigned char& checked) const { GetCheck(draftCheck_, checked); }
void QARPrtPrismDFPanelVidWidget::GetFilletLatCheck(unsigned char& checked) const {
  // Index 0 is the lateral fillet, in the order of the name table, not kLateral, which is 1 and
  // belongs to dressUps_.
  GetCheck(filletChecks_[0], checked);
}
void QARPrtPrismDFPanelVidWidget::GetFilletTopCheck(unsigned char& checked) const {
  GetCheck(filletChecks_[1], checked);
}
void QARPrtPrismDFPanelVidWidget::GetFilletBotCheck(unsigned char& checked) const {
  GetCheck(filletChecks_[2], checked);
}

void QARPrtPrismDFPanelVidWidget::GetNeutralElementCheck(int& line) const {
  line = -1;
  if (neutralCombo_) line = neutralCombo_->GetSelectedIndex();
}

void QARPrtPrismDFPanelVidWidget::ManageSelectorFocus(int focus) {
  if (secondLengthSelector_) secondLengthSelector_->SetHasFocus(focus);
}

void QARPrtPrismDFPanelVidWidget::SetFocusInMainParameterEditor(int focus) {
  // Any nonzero focus is reduced to 1, so 5 is passed on as 1; ManageSelectorFocus hands its value
  // over unchanged.
  SetFocusInVidFrameParameter(firstLengthFrame_, focus ? 1 : 0);
}

void QARPrtPrismDFPanelVidWidget::SetSecondLengthSelector(const QARISpecObject_var& element) {
  if (secondLengthSelector_) secondLengthSelector_->AddElement(element.get());
}

// ---------------------------------------------------------------------------------------------
// The user's clicks
// ---------------------------------------------------------------------------------------------
void QARPrtPrismDFPanelVidWidget::OnClickSecondLimit(QARBaseUnknown*, QARSYPEventArgs*) {
  // Neither the sender nor the arguments are passed on; a listener learns only that the selector
  // was clicked.
  DispatchNew(QARPrtPrismDFSecondLimitClick());
}

void QARPrtPrismDFPanelVidWidget::OnClickInvertDirectionButton(QARBaseUnknown*, QARSYPEventArgs*) {
  // The direction is not inverted here; that is left to whoever listens to the event.
  DispatchNew(QARPrtPrismDFOnInvertDirectionButtonClick());
}

void QARPrtPrismDFPanelVidWidget::OnClickDraftFilletCheck(QARBaseUnknown*, QARSYPEventArgs*) {
  // The event does not say which box was clicked or its new state, so a listener has to read the
  // boxes back through the four check getters.
  DispatchNew(QARPrtPrismDFOnDraftFilletCheckClick());
}
