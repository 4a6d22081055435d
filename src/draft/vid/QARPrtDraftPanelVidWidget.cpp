// The widget of the draft widget panel: its children, its events, the type buttons, the angle
// editor, the option combos and the "More" preference. The element fields are in the Fields file.
#include "draft/vid/QARPrtDraftPanelVidWidget.h"

#include "draft/vid/DraftPanelVidWidgetCatalog.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidExpanderPreference.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "qar/catalogs.h"
#include "qar/features/draft.h"
#include "qar/features/draftfillet.h"
#include "qar/vidlayouts.h"

// Runs the draft panel's controls from one table: kChildSpecs pairs each child's name with a
// finder, TemplateDataUpdated stores what the finders return in children_, and the methods below
// reach the controls through Get. InitializeWidget comes after that and after SetFeature, since it
// fills the controls found and reads the draft's angle. User actions enter through the handlers
// named in DescribeIntrospection, which raise events that carry no value; the new state is read
// through the getters, and the setters bring the draft's state back to the controls. The "More"
// part's state is stored per context by SaveVidPreferences.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtDraftPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftSimpleCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftVariableCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftReflectCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftBothSidesCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftAdvancedCheckClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftSelectionByNeutralOptionClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftNeutralPropagOptionBtnClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftFormComboSelected)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftPartingOptionComboSelected)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftAddRemoveOptionComboSelected)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDisplayOnlyParentsClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtReversePullDirClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftFaceToDraftFieldEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftNeutralFieldEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftPullDirFieldEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftPartingFieldEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftLimitingFieldEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftPointsFieldEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftRemoveElementFaceToDraftField)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftRemoveElementNeutralField)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftRemoveElementLimitingField)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftRemoveElementPointsField)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftReplaceElementFaceToDraftField)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftReplaceElementNeutralField)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftReplaceElementLimitingField)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDraftPanelVidWidget, QARPrtDraftReplaceElementPointsField)

namespace {

using Widget = QARPrtDraftPanelVidWidget;

// Restoring and saving the "More" part share this key; changing it makes states already stored
// unreachable.
const char* const kMoreKey = "Draft_MoreExp";

using Finder = QARPrtVidChildSpec::Finder;
// Each finder is a function pointer instantiated for one control class. That class must agree with
// the type later given to Get, which casts without a check: a child found as a label must not be
// fetched as a combo.
const Finder kButton = &QARPrtVidChildFinder<QARVidCtlButton>;
const Finder kLabel = &QARPrtVidChildFinder<QARVidGPLabel>;
const Finder kCombo = &QARPrtVidChildFinder<QARVidCtlSimpleCombo>;
const Finder kSelector = &QARPrtVidChildFinder<QARKstVidSelector>;
const Finder kMulti = &QARPrtVidChildFinder<QARKstVidMultiSelector>;

// In the order of Widget::Child.
const QARPrtVidChildSpec kChildSpecs[Widget::kChildren] = {
    {"SimpleDraft", kButton},
    {"VariableDraft", kButton},
    {"ReflectDraft", kButton},
    {"ReferenceEltLabel", kLabel},
    {"ReferenceEltSelector", kSelector},
    {"Spacer_Ref", &QARPrtVidChildFinder<QARKstLineSpacing>},
    {"DraftAngleLabel", kLabel},
    {"DraftAngleCtrl", &QARPrtVidChildFinder<QARVidCtl>},
    {"FaceToDraftLabel", kLabel},
    {"FaceToDraftSelectorSyp", kMulti},
    {"NeutralLabel", kLabel},
    {"NeutralSelector", kMulti},
    {"NeutralPropagBtn", kButton},
    {"PullDirLabel", kLabel},
    {"PullDirSelector", kSelector},
    {"PartingElementLabel", kLabel},
    {"PartingSelector", kSelector},
    {"LimitingElement", kLabel},
    {"LimitingSelector", kMulti},
    {"PartingComboLabel", kLabel},
    {"ComboPartingOption", kCombo},
    {"PointsLabel", kLabel},
    {"PointsSelectorSyp", kMulti},
    {"SelectionByNeutralCheckBox", &QARPrtVidChildFinder<QARVidCtlCheckBox>},
    {"LabelComboDraftForm", kLabel},
    {"ComboDraftForm", kCombo},
    {"AddRemoveOptionLabel", kLabel},
    {"ComboAddRemoveOption", kCombo},
    {"DisplayOnlyParentsBtn", kButton},
    {"MoreExpander", &QARPrtVidChildFinder<QARVidCtlExpander>},
};

// One set of icon names for the three type buttons. UpdateDraftTypeBtnIcon picks a whole set at
// once, so the buttons cannot end up with icons of different contexts.
struct TypeIcons {
  const char* simple;
  const char* variable;
  const char* reflect;
};

// A missing button counts as not checked, and so does any state other than QARVidChecked, so the
// result is always 0 or 1.
int checked(const QARVidCtlButton* button) { return button && button->GetCheckState() == QARVidChecked ? 1 : 0; }

}  // namespace

QARPrtDraftPanelVidWidget::QARPrtDraftPanelVidWidget(QARCommand* dialog, const QARString& name, int context)
    : QARKstMasterPanelVidWidget(dialog, name) {
  // The context is kept beyond construction because Repository uses it to select where the "More"
  // state is read and written.
  context_ = context;
  Init();
  SetTemplateName("Default");
  SetCustomStyle("QARPrtDraftPanelVidWidget.sypstyle", "Default", "");
}

QARPrtDraftPanelVidWidget::QARPrtDraftPanelVidWidget(int context) {
  SetTemplateName("Default");
  Init();
  // Init clears only the child pointers, so setting the context after it loses nothing.
  context_ = context;
}

// The children are not deleted, because the template holds them; only the pointers are cleared and
// the angle and feature handles let go.
QARPrtDraftPanelVidWidget::~QARPrtDraftPanelVidWidget() {
  Init();
  context_ = 0;
  angle_ = nullptr;
  feature_ = nullptr;
}

// With all pointers null, a setter called before the template is ready finds no control and leaves
// the panel alone instead of following an indeterminate pointer.
void QARPrtDraftPanelVidWidget::Init() {
  for (QARVidWidget*& child : children_) child = nullptr;
}

void QARPrtDraftPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<Widget>& builder) {
  // The strings are the names by which the style finds the handlers. Renaming a method here
  // without keeping its string, or changing the string alone, cuts the control off from its
  // handler, and the compiler cannot notice it.
  builder.EventHandler<&Widget::OnClickSimpleButton>("OnClickSimpleButton")
      .EventHandler<&Widget::OnClickVariableButton>("OnClickVariableButton")
      .EventHandler<&Widget::OnClickReflectButton>("OnClickReflectButton")
      .EventHandler<&Widget::OnSelectionByNeutralCheckBoxClick>("OnSelectionByNeutralCheckBoxClick")
      .EventHandler<&Widget::OnNeutralPropagBtnClick>("OnNeutralPropagBtnClick")
      .EventHandler<&Widget::OnDraftFormComboClick>("OnDraftFormComboClick")
      .EventHandler<&Widget::OnPartingOptionComboClick>("OnPartingOptionComboClick")
      .EventHandler<&Widget::OnAddRemoveOptionComboClick>("OnAddRemoveOptionComboClick")
      .EventHandler<&Widget::OnDisplayOnlyParentsButtonClick>("OnDisplayOnlyParentsButtonClick")
      .EventHandler<&Widget::OnReversePullDirBtnClick>("OnReversePullDirBtnClick");
}

// ---------------------------------------------------------------------------------------------
// The pair's contract
// ---------------------------------------------------------------------------------------------
void QARPrtDraftPanelVidWidget::TemplateDataUpdated() {
  // The base class handles the template first; the lookup by name follows it.
  QARKstMasterPanelVidWidget::TemplateDataUpdated();
  // The loop index serves both arrays, so row and enum value must match: child 7 is DraftAngleCtrl
  // and row 7 holds "DraftAngleCtrl". Every slot is rewritten on each call, so pointers to the
  // children of an earlier template do not survive.
  for (int child = 0; child < kChildren; ++child)
    children_[child] = kChildSpecs[child].find(*this, kChildSpecs[child].name);
}

// Call this before InitializeWidget: InitializeAngle takes the draft from feature_, and setting it
// later does not fill the angle editor by itself.
void QARPrtDraftPanelVidWidget::SetFeature(const QARISpecObject_var& feature) { feature_ = feature; }

// The element fields' subscriptions come last, so selector events raised while the panel is being
// filled do not yet reach the handlers AddEventHandlers connects.
void QARPrtDraftPanelVidWidget::InitializeWidget() {
  InitializeAngle();
  InitializeFields();
  InitializeOptions();
  InitializeMoreExpander();
  AddEventHandlers();
}

// The editor shows the draft's angle; the parameter itself is kept only once the command binds it.
void QARPrtDraftPanelVidWidget::InitializeAngle() {
  // Building the handle from the feature asks it for the draft interface; the handle is null when
  // the feature is null or is not a draft.
  QARIDraft_var draft(feature_);
  auto* frame = Get<QARVidCtl>(DraftAngleCtrl);
  // The feature must answer to both draft interfaces and the frame must exist. Otherwise the
  // editor is not built and the angle label keeps the text it had.
  if (!QARIPrtDraft_var(feature_) || !draft || !frame) return;
  QARIQvoParm_var angle = draft->GetAngleParameter(1);
  // The editor is built on the parameter, but angle_ stays untouched, so GetAngleValue still
  // returns 0.0 until ReplaceDraftAngle is called.
  InitializeVidFrameParameter(this, angle.get(), frame, "AngleCtrlEditor", QARQvo::QARQvoNoLabel);
  InitializeLabelWithNLS(Get<QARVidGPLabel>(DraftAngleLabel), "DraftAngle", kDraftPanelVidWidgetCatalog);
}

void QARPrtDraftPanelVidWidget::InitializeOptions() {
  InitializeCheckBoxLabelWithNLS(Get<QARVidCtlCheckBox>(SelectionByNeutralCheckBox), "SelectionByNeutral",
                                 kDraftPanelVidWidgetCatalog);
  // The parting combo gets only its label here; its entries depend on a mode and come from
  // UpdatePartingCombo.
  InitializeLabelWithNLS(Get<QARVidGPLabel>(PartingComboLabel), "PartingOptions", kDraftPanelVidWidgetCatalog);
  InitializeLabelWithNLS(Get<QARVidGPLabel>(AddRemoveOptionLabel), "AddRemoveOptions", kDraftPanelVidWidgetCatalog);
  // The order of the keys fixes the index used by GetAddRemoveOption and SetAddRemoveOption: 0 is
  // neutral, 1 adds material, 2 removes it. Reordering them changes the meaning of the values
  // exchanged with the callers.
  Fill(ComboAddRemoveOption, {"MaterialNeutralOption", "MaterialAddOption", "MaterialRemoveOption"});
  if (auto* button = Get<QARVidCtlButton>(DisplayOnlyParentsBtn))
    button->SetLabel(QARMsgCatalog::BuildMessage(kDraftPanelVidWidgetCatalog, "DisplayOnlyParents"));
  InitializeLabelWithNLS(Get<QARVidGPLabel>(LabelComboDraftForm), "DraftForm", kDraftPanelVidWidgetCatalog);
  Fill(ComboDraftForm, {"DraftFormCone", "DraftFormSquare"});
}

// The repository follows the context, so the "More" part can be left open in one context and
// closed in another.
QARUnicodeString QARPrtDraftPanelVidWidget::Repository() const {
  return QARPrtVidExpanderPreference::Repository(context_);
}

// A stored state of 1 expands the part; anything else, or nothing stored, collapses it.
void QARPrtDraftPanelVidWidget::InitializeMoreExpander() {
  auto* expander = Get<QARVidCtlExpander>(MoreExpander);
  QARPrtVidExpanderPreference::Restore(this, expander, Repository(), kMoreKey, false);
}

void QARPrtDraftPanelVidWidget::SaveVidPreferences() {
  // Repository and key must be the same as in InitializeMoreExpander, or the next panel would not
  // find the state saved here.
  QARPrtVidExpanderPreference::Save(this, Get<QARVidCtlExpander>(MoreExpander), Repository(), kMoreKey);
}

// ---------------------------------------------------------------------------------------------
// Small helpers on the children
// ---------------------------------------------------------------------------------------------
int QARPrtDraftPanelVidWidget::Selected(Child combo) const {
  // A missing combo gives 0, which is also the index of the first entry, so the caller cannot tell
  // the two cases apart.
  auto* control = Get<QARVidCtlBaseCombo>(combo);
  return control ? control->GetSelectedIndex() : 0;
}

void QARPrtDraftPanelVidWidget::Select(Child combo, int index) {
  if (auto* control = Get<QARVidCtlBaseCombo>(combo)) control->SetSelectedIndex(index);
}

// InitializeComboWithNLS empties the combo first, so a refill never keeps the old entries.
void QARPrtDraftPanelVidWidget::Fill(Child combo, std::initializer_list<const char*> keys) {
  QARListValQARString list;
  // The strings are message keys, not texts to show: InitializeComboWithNLS looks them up in the
  // widget's catalog. The order of the keys becomes the order of the indexes.
  for (const char* key : keys) list.Append(key);
  InitializeComboWithNLS(Get<QARVidCtlBaseCombo>(combo), list, kDraftPanelVidWidgetCatalog);
}

// ---------------------------------------------------------------------------------------------
// Type buttons, angle and options
// ---------------------------------------------------------------------------------------------
void QARPrtDraftPanelVidWidget::ManageDraftTypeBtn(int type) {
  auto* simple = Get<QARVidCtlButton>(SimpleDraft);
  auto* variable = Get<QARVidCtlButton>(VariableDraft);
  auto* reflect = Get<QARVidCtlButton>(ReflectDraft);
  // All three buttons must be there even though only one is changed, and a type outside 1 to 3 is
  // ignored, which keeps the array index below in range.
  if (!simple || !variable || !reflect || type < 1 || type > 3) return;
  QARVidCtlButton* const buttons[] = {simple, variable, reflect};
  // Types count from 1 and the array from 0: type 1 checks simple, type 3 reads buttons[2] and
  // checks reflect. The other two buttons are not touched here.
  buttons[type - 1]->SetCheckState(QARVidChecked);
}

void QARPrtDraftPanelVidWidget::UpdateDraftTypeBtnIcon(int context) {
  auto* simple = Get<QARVidCtlButton>(SimpleDraft);
  auto* variable = Get<QARVidCtlButton>(VariableDraft);
  auto* reflect = Get<QARVidCtlButton>(ReflectDraft);
  // The icons change together or not at all: one missing button leaves the other two as they were.
  if (!simple || !variable || !reflect) return;
  static const TypeIcons volume{"I_DraftVolume", "I_DraftVariableVolume", "I_DraftReflectLineVolume"};
  static const TypeIcons functional{"I_FuncDraft", "I_FuncDraftVariable", "I_FuncDraftReflectLine"};
  static const TypeIcons part{"I_Draft", "I_DraftVariable", "I_DraftReflectLine"};
  // The context comes from the argument, not from context_. Only 4 and 5 have sets of their own;
  // 0, 1 and any other value fall to the part icons.
  const TypeIcons& icons = context == 4 ? volume : context == 5 ? functional : part;
  simple->SetIcon(icons.simple);
  variable->SetIcon(icons.variable);
  reflect->SetIcon(icons.reflect);
}

void QARPrtDraftPanelVidWidget::SetVariableDraftSensitivity(unsigned char sensitive) {
  if (auto* button = Get<QARVidCtlButton>(VariableDraft)) button->SetEnableFlag(sensitive);
}

void QARPrtDraftPanelVidWidget::SetReflectDraftSensitivity(unsigned char sensitive) {
  if (auto* button = Get<QARVidCtlButton>(ReflectDraft)) button->SetEnableFlag(sensitive);
}

// Before the command binds a parameter there is no value to read: 0, not a null-handle call.
double QARPrtDraftPanelVidWidget::GetAngleValue() const { return angle_ ? angle_->GetRealValue() : 0.0; }

// Gives the editor its live parameter. This is the one place that binds angle_, so it has to run
// before GetAngleValue can return the draft's angle.
void QARPrtDraftPanelVidWidget::ReplaceDraftAngle(const QARIQvoParm_var& parameter) {
  auto* frame = Get<QARVidCtl>(DraftAngleCtrl);
  // With a null parameter or no frame, the earlier parameter stays bound, so the editor and
  // GetAngleValue keep referring to the same one.
  if (!frame || !parameter) return;
  angle_ = parameter;
  ReplaceParameterInVidFrameParameter(parameter.get(), frame, 0);
}

void QARPrtDraftPanelVidWidget::SetFocusInMainParameterEditor(unsigned char focus) {
  SetFocusInVidFrameParameter(Get<QARVidCtl>(DraftAngleCtrl), focus);
}

// The form is the combo's index: 0 for cone and, when the combo offers it, 1 for square.
int QARPrtDraftPanelVidWidget::GetDraftForm() const { return Selected(ComboDraftForm); }

void QARPrtDraftPanelVidWidget::SetDraftForm(int form) { Select(ComboDraftForm, form); }

// Mode 1 offers both forms; any other mode leaves the cone alone, so index 1 then has no entry.
// Cone stays first in both lists, which keeps index 0 valid across a change of mode. As the combo
// is refilled, set the mode first and the form after it.
void QARPrtDraftPanelVidWidget::UpdateDraftFormCombo(int mode) {
  if (mode == 1)
    Fill(ComboDraftForm, {"DraftFormCone", "DraftFormSquare"});
  else
    Fill(ComboDraftForm, {"DraftFormCone"});
}

int QARPrtDraftPanelVidWidget::GetPartingOption() const { return Selected(ComboPartingOption); }

void QARPrtDraftPanelVidWidget::SetPartingOption(int option) { Select(ComboPartingOption, option); }

// Each shorter list is the beginning of the longer one, so an index keeps its meaning in all
// modes: 1 is "PartingEqNeutral" in modes 0 and 1, and 2 is "BothSides" in mode 0 only. Any mode
// other than 0 or 1 leaves "Parting" alone.
void QARPrtDraftPanelVidWidget::UpdatePartingCombo(int mode) {
  if (mode == 0)
    Fill(ComboPartingOption, {"Parting", "PartingEqNeutral", "BothSides"});
  else if (mode == 1)
    Fill(ComboPartingOption, {"Parting", "PartingEqNeutral"});
  else
    Fill(ComboPartingOption, {"Parting"});
}

int QARPrtDraftPanelVidWidget::GetAddRemoveOption() const { return Selected(ComboAddRemoveOption); }

void QARPrtDraftPanelVidWidget::SetAddRemoveOption(int option) {
  if (Get<QARVidGPLabel>(AddRemoveOptionLabel)) Select(ComboAddRemoveOption, option);
}

void QARPrtDraftPanelVidWidget::SetAddRemoveOptionsVisibility(unsigned char visible) {
  QARVidWidget* label = children_[AddRemoveOptionLabel];
  QARVidWidget* combo = children_[ComboAddRemoveOption];
  // Label and combo are shown or hidden as a pair; if either is missing, neither changes, so no
  // label is left without its combo.
  if (!label || !combo) return;
  label->SetVisibleFlag(visible);
  combo->SetVisibleFlag(visible);
}

int QARPrtDraftPanelVidWidget::GetNeutralPropagation() const { return checked(Get<QARVidCtlButton>(NeutralPropagBtn)); }

void QARPrtDraftPanelVidWidget::SetNeutralPropagation(unsigned char on) {
  // Any nonzero flag checks the button, so the getter returns 1 afterwards even if the caller
  // passed another nonzero value.
  if (auto* button = Get<QARVidCtlButton>(NeutralPropagBtn))
    button->SetCheckState(on ? QARVidChecked : QARVidUnchecked);
}

unsigned char QARPrtDraftPanelVidWidget::GetSelectionByNeutral() const {
  // The check box is read through the button type, whose check state is what checked() needs; its
  // result of 0 or 1 fits the narrower return type.
  return static_cast<unsigned char>(checked(Get<QARVidCtlButton>(SelectionByNeutralCheckBox)));
}

void QARPrtDraftPanelVidWidget::SetSelectByNeutral(unsigned char on) {
  if (auto* box = Get<QARVidCtlButton>(SelectionByNeutralCheckBox))
    box->SetCheckState(on ? QARVidChecked : QARVidUnchecked);
}

void QARPrtDraftPanelVidWidget::SetSelectionByNeutralSensitivity(unsigned char sensitive) {
  // Enabling needs only the base widget class, so the pointer is taken from children_ without a
  // cast.
  if (QARVidWidget* box = children_[SelectionByNeutralCheckBox]) box->SetEnableFlag(sensitive);
}

void QARPrtDraftPanelVidWidget::HideShowDisplayOnlyParentsButton(unsigned char show) {
  if (QARVidWidget* button = children_[DisplayOnlyParentsBtn]) button->SetVisibleFlag(show);
}

// ---------------------------------------------------------------------------------------------
// Handlers that only raise their event
// ---------------------------------------------------------------------------------------------
void QARPrtDraftPanelVidWidget::OnClickSimpleButton(QARBaseUnknown*, QARSYPEventArgs*) {
  // The event says only which button was clicked. Sender and arguments are not passed on, and no
  // other button or draft data is changed here.
  DispatchNew(QARPrtDraftSimpleCheckClick());
}

void QARPrtDraftPanelVidWidget::OnClickVariableButton(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtDraftVariableCheckClick());
}

void QARPrtDraftPanelVidWidget::OnClickReflectButton(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtDraftReflectCheckClick());
}

void QARPrtDraftPanelVidWidget::OnSelectionByNeutralCheckBoxClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtDraftSelectionByNeutralOptionClick());
}

void QARPrtDraftPanelVidWidget::OnNeutralPropagBtnClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtDraftNeutralPropagOptionBtnClick());
}

void QARPrtDraftPanelVidWidget::OnDraftFormComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // The new form is not part of the event; a subscriber reads it with GetDraftForm.
  DispatchNew(QARPrtDraftFormComboSelected());
}

void QARPrtDraftPanelVidWidget::OnPartingOptionComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // As with the form, the chosen index is read afterwards, through GetPartingOption.
  DispatchNew(QARPrtDraftPartingOptionComboSelected());
}

void QARPrtDraftPanelVidWidget::OnAddRemoveOptionComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtDraftAddRemoveOptionComboSelected());
}

void QARPrtDraftPanelVidWidget::OnDisplayOnlyParentsButtonClick(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtDisplayOnlyParentsClick());
}

void QARPrtDraftPanelVidWidget::OnReversePullDirBtnClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // The reversing button has no slot in children_, so this class keeps no state for it: the click
  // is just reported, and whoever subscribes does the reversing.
  DispatchNew(QARPrtReversePullDirClick());
}
