// The draft's classic panel base: its controls, what the command shows in them and what the user's
// actions in them send to the command.
#include "draft/panels/QARPrtDraftBothSidesPanel.h"

#include <string>
#include <string_view>

#include "draft/commands/QARPrtDraftModifyCom.h"
#include "framework/commands/SameObject.h"
#include "framework/panels/ClassicPanelStyles.h"
#include "framework/panels/ControlCallbackTable.h"
#include "framework/panels/ControlSensitivity.h"
#include "framework/panels/SelectorContextItems.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/knowledge.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

// Lays out the draft's controls, mirrors the draft in them and turns the user's actions into
// notifications or direct calls to the father command. Build makes the tabs, then the fields
// inside them, then the menus and callbacks, an order it needs because each step uses the controls
// of the one before. The fields of the two sides live in side1_ and side2_, reached by number
// through FieldsOf, which gives nothing for side 2 until its page is built. The lists are refilled
// from the draft, so the command changes the draft first and asks the panel to show it afterwards.
QAR_PRT_IMPLEMENT_CLASS(QARPrtDraftBothSidesPanel, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

struct ModeLine {
  int value;
  const char* key;
  const char* text;
};
constexpr ModeLine kModeLines[] = {{1, "DraftDrivingDrivenMode", "Driving/Driven"},
                                   {2, "DraftIndependentMode", "Independent"},
                                   {3, "DraftFittedMode", "Fitted"},
                                   {4, "DraftNoneMode", "None"}};
// Serves both as the value of the last mode and as the line count of the full combo.
constexpr int kNoneMode = 4;
// The host's data mode of the combo line that the fitted mode takes.
constexpr int kFittedDataMode = 128;

// An empty handle shows the same text as an empty field.
QARUnicodeString NameOf(const QARISpecObject_var& element) {
  return element ? element->GetDisplayName() : QARUnicodeString("No selection");
}

}  // namespace

// The second parameter has no name and is ignored. Context 5 alone gives the base dialog a 1 as
// its last argument. The controls are not made here but in Build; the qualified call names the
// version that would run during construction anyway, since a derived class is not yet in place.
QARPrtDraftBothSidesPanel::QARPrtDraftBothSidesPanel(const QARString& name, int, QARDlgStyle style, int withMore,
                                                     int contextCode)
    : QARPrtDialog(name, style, withMore, contextCode == 5 ? 1 : 0) {
  SetContext(contextCode);
  QARPrtDraftBothSidesPanel::InitializePanel();
}

// A panel made from its name alone has the definition style, no "more" part and context 0.
QARPrtDraftBothSidesPanel::QARPrtDraftBothSidesPanel(const QARString& name)
    : QARPrtDraftBothSidesPanel(name, 0, kDefinitionPanelStyle, 0, 0) {}

QARPrtDraftBothSidesPanel::~QARPrtDraftBothSidesPanel() = default;

// The dialog's buttons reach the panel first: Cancel and the window's close end the command through
// OnCancel.
void QARPrtDraftBothSidesPanel::InitializePanel() {
  using Panel = QARPrtDraftBothSidesPanel;
  AddAnalyseNotificationCB(this, QARDlgDiaHELPNotification::ClassName(), &Panel::OnHelp, nullptr);
  AddAnalyseNotificationCB(this, QARDlgDiaCANCELNotification::ClassName(), &Panel::OnCancel, nullptr);
  AddAnalyseNotificationCB(this, QARDlgWindCloseNotification::ClassName(), &Panel::OnCancel, nullptr);
}

// A notification the panel received goes on to the father as it is: its delivery holds it.
void QARPrtDraftBothSidesPanel::OnHelp(QARCommand*, QARNotification* notification, void*) {
  if (QARCommand* father = GetFather(); father && notification) SendNotification(father, notification);
}

// The command's Cancel takes the dialog's Cancel only; the window's close, which no command takes,
// goes on as a Cancel so that closing the window ends the command as Cancel does rather than
// leaving it running without its panel.
void QARPrtDraftBothSidesPanel::OnCancel(QARCommand*, QARNotification* notification, void*) {
  // A received Cancel is forwarded as it is, whereas the one made here goes through Send, which
  // gives it to the cleaner. The received one must not take that way, as its deletion belongs to
  // its delivery.
  SetVisibility(QARDlgHide);
  if (notification && notification->IsAKindOf(QARDlgDiaCANCELNotification::ClassName()))
    OnHelp(nullptr, notification, nullptr);
  else
    Send(new QARDlgDiaCANCELNotification);
}

// Index 0 or below is this panel's own name; a higher index asks the base with one less, so 1 is
// the base's first name.
QARString QARPrtDraftBothSidesPanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtDraftBothSidesPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

// A field is a selector, which holds the features, with a list inside it, which shows their names.
// The callers test the selector before they call, so a field already there is not made a second
// time.
QARPrtDraftBothSidesPanel::Field QARPrtDraftBothSidesPanel::MakeField(QARDialog* parent, const char* name) {
  Field field;
  // A window the toolkit could not make leaves the field without it.
  field.selector = new QARZVNUISelectorMulti(parent, name, 0xc0000);
  if (!field.selector) return field;
  field.list = new QARDlgSelectorList(field.selector, "Editor", 0);
  if (field.list) field.list->SetLine(QARUnicodeString("No selection"));
  RegisterLabelSelector(field.selector);
  return field;
}

// OK starts disabled and stays so until EnableOK is called. A null main frame makes Build stop
// before any control is made.
QARDlgFrame* QARPrtDraftBothSidesPanel::StartBuild() {
  SetOKSensitivity(QARDlgDisable);
  SetVisibility(QARDlgShow);
  QARUnicodeString title("Draft Definition");
  GetResourceValueFromKey("PanelDraftTitle", title);
  SetTitle(title);
  return GetMainFrame();
}

// The both-sides layout: the type buttons and the mode above the tabs of side 1, the parting and
// limiting elements, and side 2.
void QARPrtDraftBothSidesPanel::Build() {
  // The tabs come first because their pages are the parents of the fields. Where a page could not
  // be made, side 1 and the parting fields go straight into the main frame, while side 2 is left
  // out. The callbacks are connected last, since their table takes the control pointers as they
  // are at that moment.
  QARDlgFrame* main = StartBuild();
  if (!main) return;
  BuildTypeChoice(main);
  BuildTabs(main);
  QARDialog* sidePage = side1Page_ ? static_cast<QARDialog*>(side1Page_) : main;
  if (!side1_.driving) side1_.driving = new QARDlgCheckButton(sidePage, "drivingDirectionButton");
  BuildSideOneFields(sidePage, partingPage_ ? static_cast<QARDialog*>(partingPage_) : main);
  BuildFittedFrame();
  BuildSideTwoFields();
  SetMenus();
  Connect();
  ConnectSideOptions();
}

// The frames are nested, and if one of the three cannot be made there are neither type buttons nor
// a mode combo. The methods that use these test for null and fall back, for example GetMode to 1.
void QARPrtDraftBothSidesPanel::BuildTypeChoice(QARDialog* main) {
  auto* general = new QARDlgFrame(main, "General", 0x40000);
  auto* typeCombo = general ? new QARDlgFrame(general, "TypeCombo", 0x40000) : nullptr;
  auto* type = typeCombo ? new QARDlgFrame(typeCombo, "Type", 0x40001) : nullptr;
  if (!type) return;
  // The row is the side and the column the type: the reflect button of side 2 stands at row 1,
  // column 1. The table holds the addresses of the members, so the loop stores the new buttons
  // directly in them.
  const struct {
    QARDlgCheckButton** button;
    const char* name;
    int row, column;
  } buttons[] = {{&upStandard_, "BoutonUpStandard", 0, 0},
                 {&upReflect_, "BoutonUpReflect", 0, 1},
                 {&downStandard_, "BoutonDownStandard", 1, 0},
                 {&downReflect_, "BoutonDownReflect", 1, 1}};
  for (const auto& button : buttons) {
    if (!*button.button) *button.button = new QARDlgCheckButton(type, button.name);
    if (!*button.button) continue;
    (*button.button)->SetIconName(QARString("F_") + button.name);
    (*button.button)->SetGridConstraints(button.row, button.column, 1, 1, 0);
  }
  if (!modeCombo_) modeCombo_ = new QARDlgCombo(typeCombo, "draftModeCombo", 0x200000);
  FillModeCombo();
}

void QARPrtDraftBothSidesPanel::FillModeCombo() {
  if (!modeCombo_) return;
  // The old lines go first, so filling again does not double them.
  modeCombo_->ClearLine();
  const bool fixedFirstLine = f_nls_draft != 0;
  for (const ModeLine& line : kModeLines) {
    QARUnicodeString text(line.text);
    if (!(fixedFirstLine && line.value == 1)) GetResourceValueFromKey(line.key, text);
    modeCombo_->SetLine(text, -1, QARDlgLines::kAdd);
  }
  // The independent mode until the draft says otherwise; the command is told nothing.
  modeCombo_->SetSelect(1, 0);
}

// Without the tab container the three page pointers stay null, which is what Build tests when it
// picks other parents.
void QARPrtDraftBothSidesPanel::BuildTabs(QARDialog* main) {
  auto* box = new QARDlgFrame(main, "FrameBoite", 0xc0000);
  if (!tabs_ && box) tabs_ = new QARDlgTabContainer(box, "BoiteAOnglet", 0xc0000);
  if (!tabs_) return;
  const struct {
    QARDlgTabPage** page;
    const char* name;
    const char* icon;
    QARDlgStyle style;
  } pages[] = {{&side1Page_, "Side1Page", "feu_rouge", 0xc0001},
               {&partingPage_, "PartingPage", "feu_orange", 0xc0000},
               {&side2Page_, "Side2Page", "feu_rouge", 0xc0001}};
  for (const auto& page : pages) {
    if (!*page.page) *page.page = new QARDlgTabPage(tabs_, page.name, page.style);
    if (*page.page) (*page.page)->SetIconName(page.icon);
  }
}

// A null label or icon name leaves that part out. The labels are not kept, so they cannot be
// changed later through the panel.
QARPrtDraftBothSidesPanel::Field QARPrtDraftBothSidesPanel::MakeSideField(QARDialog* frame, const char* label,
                                                                          const char* icon, const char* name) {
  if (label) new QARDlgLabel(frame, label, 0x100000);
  if (icon) {
    auto* warning = new QARDlgLabel(frame, icon, 0x100000);
    if (warning) warning->SetIconName("I_Warning");
  }
  return MakeField(frame, name);
}

// Most controls are made just when their pointer is still null, so one that is already there is
// kept with its state.
void QARPrtDraftBothSidesPanel::BuildSideOneFields(QARDialog* sidePage, QARDialog* partingPage) {
  SideFields& side = side1_;
  if (!side.angleFrame) side.angleFrame = new QARDlgFrame(sidePage, "FrameAngle", 0xc0001);
  // The editor needs the angle, so the draft has to be set before the build. If it comes later,
  // SetDraft does not make the editor; SetDraftAngleParameter does.
  if (!side.angleEditor && angle1_ && side.angleFrame)
    side.angleEditor = new QARQvoParamFrame(side.angleFrame, "Angle", angle1_, kValueEditorStyle, QARUnicodeString());
  // These controls belong to a tab page, so they are left out when side 1 sits directly in the
  // main frame.
  if (side1Page_) BuildVariableControls(side, sidePage, "");
  if (!side.facesFrame) side.facesFrame = new QARDlgFrame(sidePage, "FrameElement", 0x1);
  if (!side.faces.selector && side.facesFrame) side.faces = MakeField(side.facesFrame, "NeutralCont");
  if (!side.selectionByNeutral && side.facesFrame)
    side.selectionByNeutral = new QARDlgCheckButton(side.facesFrame, "SelectionByNeutral");
  auto* neutral = new QARDlgFrame(sidePage, "FrameNeutral", 0x1);
  if (neutral) {
    if (!side.neutralIcon) side.neutralIcon = new QARDlgLabel(neutral, "NeutralIcon", 0x100000);
    if (!side.neutral.selector) side.neutral = MakeField(neutral, "NeutralElts");
    if (!side.neutralPropagation) side.neutralPropagation = new QARDlgCheckButton(neutral, "NeutralPropagation");
  }
  if (!side.pullDirFrame) side.pullDirFrame = new QARDlgFrame(sidePage, "FramePullDir", 0x1);
  if (side.pullDirFrame) {
    if (!side.pullDir.selector) side.pullDir = MakeField(side.pullDirFrame, "PullDirCombo");
    if (!side.pullDirAssociativity)
      side.pullDirAssociativity = new QARDlgCheckButton(side.pullDirFrame, "PullDirAssociativity");
  }
  // The parting and limiting fields belong to the draft as a whole and are therefore members of
  // the panel and not of a side.
  if (!partingFrame_) partingFrame_ = new QARDlgFrame(partingPage, "FrameParting", 0xc0000);
  if (partingFrame_) {
    if (!partingEqualNeutral_)
      partingEqualNeutral_ = new QARDlgCheckButton(partingFrame_, "PartingEqualNeutralCheckBtn");
    if (!parting_.selector) parting_ = MakeField(partingFrame_, "PartingCont");
  }
  auto* limitingFrame = new QARDlgFrame(partingPage, "LimitingElement", 0x40000);
  if (!limiting_.selector && limitingFrame) limiting_ = MakeField(limitingFrame, "LimitingSelectorList");
}

// The parting page's frame of the fitted mode: its label above the editor of the draft's fitted
// parameter.
void QARPrtDraftBothSidesPanel::BuildFittedFrame() {
  // The frame needs the parting page, and the editor needs a draft that gives a fitted parameter.
  // Without the parameter the frame and its label stay alone, and a later call can still add the
  // editor.
  if (!frameFitted_ && partingPage_) {
    frameFitted_ = new QARDlgFrame(partingPage_, "FrameFitted", 0x40000);
    if (frameFitted_) new QARDlgLabel(frameFitted_, "FittedParameterLabel", 0x100000);
  }
  const QARIPrtDraft_var sides(draft_);
  const QARIQvoParm_var fitted = sides ? sides->GetFittedParameter() : QARIQvoParm_var();
  if (!fittedEditor_ && fitted && frameFitted_)
    fittedEditor_ =
        new QARQvoParamFrame(frameFitted_, "FittedParameter", fitted, kValueEditorStyle, QARUnicodeString());
}

// A draft without a second side's angle gets one, made by the part and attached to the draft.
QARIQvoParm_var QARPrtDraftBothSidesPanel::AttachSecondAngle() {
  // Gives an empty handle when the draft has no part behind it or no attribute access. Otherwise
  // the draft itself is changed: the new parameter, with value 5.0, becomes its second angle.
  constexpr double kDefaultAngle = 5.0;
  const QARISpecObject_var spec(draft_);
  const QARIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  const QARIQvoParmFactory_var factory(container ? container->GetPart() : nullptr);
  const QARISpecAttrAccess_var attributes(spec);
  if (!factory || !attributes) return QARIQvoParm_var();
  QARIQvoParm_var angle = factory->CreateAngle(QARUnicodeString(strDraftAngle2), kDefaultAngle);
  if (!angle) return angle;
  // An attribute already there is reused, even if it held no angle; a new one is created just when
  // the key is null, so the draft does not get the attribute twice.
  QARSpecAttrKey key = attributes->GetAttrKey(strDraftAngle2);
  if (key.IsNull()) key = attributes->CreateAttribute(strDraftAngle2, QARAttrKindObject);
  attributes->SetSpecObject(key, angle.get(), 1, 0);
  angle->Valuate(kDefaultAngle);
  return angle;
}

// Side 2's page: its driving button, its angle, its faces (hidden: they are side 1's), its neutral
// elements and its pulling direction.
void QARPrtDraftBothSidesPanel::BuildSideTwoFields() {
  // With no page hasSecondSide_ keeps its value, and while that is false FieldsOf(2) returns null
  // and the calls made through it for side 2 do nothing.
  if (!side2Page_) return;
  hasSecondSide_ = true;
  SideFields& side = side2_;
  if (!side.driving) side.driving = new QARDlgCheckButton(side2Page_, "drivingDirectionButton");
  if (!side.angleFrame) side.angleFrame = new QARDlgFrame(side2Page_, "FrameAngle2", 0xc0001);
  // The draft's own second angle is preferred. If it has none, building the page attaches one, so
  // opening the panel can change the draft. With no draft set both attempts give nothing and the
  // page gets no angle editor.
  angle2_ = draft_ ? draft_->GetAngleParameter(2) : QARIQvoParm_var();
  if (!angle2_) angle2_ = AttachSecondAngle();
  if (!side.angleEditor && angle2_ && side.angleFrame)
    side.angleEditor = new QARQvoParamFrame(side.angleFrame, "Angle2", angle2_, kValueEditorStyle, QARUnicodeString());
  BuildVariableControls(side, side2Page_, "2");
  if (!side.facesFrame) side.facesFrame = new QARDlgFrame(side2Page_, "FrameElement2", 0x1);
  if (side.facesFrame) {
    side.facesFrame->SetVisibility(QARDlgHide);
    if (!side.faces.selector) side.faces = MakeSideField(side.facesFrame, "ElementLabel2", nullptr, "ElementCont2");
    if (side.faces.list) side.faces.list->SetSensitivity(QARDlgDisable);
    if (!side.selectionByNeutral)
      side.selectionByNeutral = new QARDlgCheckButton(side.facesFrame, "SelectionByNeutral");
  }
  auto* neutral = new QARDlgFrame(side2Page_, "FrameNeutral2", 0x1);
  if (neutral) {
    if (!side.neutralIcon) side.neutralIcon = new QARDlgLabel(neutral, "NeutralIcon2", 0x100000);
    if (!side.neutral.selector) side.neutral = MakeSideField(neutral, "NeutralLabel2", nullptr, "NeutralElts2");
    if (!side.neutralPropagation) side.neutralPropagation = new QARDlgCheckButton(neutral, "NeutralPropagation2");
  }
  if (!side.pullDirFrame) side.pullDirFrame = new QARDlgFrame(side2Page_, "FramePullDir2", 0x1);
  if (side.pullDirFrame) {
    if (!side.pullDir.selector)
      side.pullDir = MakeSideField(side.pullDirFrame, "PullingDirLabel2", nullptr, "PullDirCombo2");
    if (!side.pullDirAssociativity)
      side.pullDirAssociativity = new QARDlgCheckButton(side.pullDirFrame, "PullDirAssociativity2");
  }
}

// The suffix keeps the control names of the two sides apart: "AngleVariableCombo" on side 1
// becomes "AngleVariableCombo2" on side 2. The combo, the button and the table start disabled, and
// the table is hidden as well.
void QARPrtDraftBothSidesPanel::BuildVariableControls(SideFields& side, QARDialog* page, const char* suffix) {
  const std::string end(suffix);
  if (!side.angleVariable && side.angleFrame)
    side.angleVariable = new QARDlgCombo(side.angleFrame, ("AngleVariableCombo" + end).c_str(), 0x200000);
  if (side.angleVariable) side.angleVariable->SetSensitivity(QARDlgDisable);
  if (!side.showVariable)
    side.showVariable = new QARDlgPushButton(page, ("ShowVariablePushButton" + end).c_str(), 0x100000);
  if (side.showVariable) side.showVariable->SetSensitivity(QARDlgDisable);
  if (!side.variableTable) side.variableTable = new QARDlgMultiList(page, ("TableauVariable" + end).c_str(), 0x100000);
  // A hidden table takes no action either.
  if (side.variableTable) side.variableTable->SetVisibility(QARDlgHide);
  if (side.variableTable) side.variableTable->SetSensitivity(QARDlgDisable);
}

// Undoes both things the build did to side 1's table, hidden and disabled; shown without being
// enabled it would take no action.
void QARPrtDraftBothSidesPanel::OnShowVariable(QARCommand*, QARNotification*, void*) {
  if (!side1_.variableTable) return;
  side1_.variableTable->SetVisibility(QARDlgShow);
  side1_.variableTable->SetSensitivity(QARDlgEnable);
}

// Replaces the whole contextual menu of a field, so it can be called again when the draft's type
// changes.
void QARPrtDraftBothSidesPanel::SetMenu(const Field& field, Menu menu) {
  if (!field.selector) return;
  static constexpr const char* kSurfaceOperations[] = {
      "QARZVNExtractMenu",      "QARZVNTesselateMenu", "QARZVNExtractC0Menu", "QARZVNExtractC1Menu",
      "QARZVNExtractMultiMenu", "QARZVNAssembleMenu",  "QARZVNExtrapolMenu"};
  static constexpr const char* kSurfaces[] = {"QARZVNExtrudeMenu", "QARZVNFillMenu",  "QARZVNLoftMenu",
                                              "QARZVNOffsetMenu",  "QARZVNRevolMenu", "QARZVNSweepMenu"};
  static constexpr const char* kPoints[] = {"QARZVNPointMenu",     "QARZVNMidpointMenu", "QARZVNEndpointMenu",
                                            "QARZVNIntersectMenu", "QARZVNProjectMenu",  "QARZVNPlaneMenu"};
  // Cleared before anything is added, so a second call does not pile items up, and Menu::None
  // amounts to an empty menu.
  field.selector->ClearContextualItems();
  if (menu == Menu::Points) AddContextualItems(field.selector, kPoints, kWireframeCategory);
  if (menu == Menu::Surfaces) {
    AddContextualItems(field.selector, kSurfaceOperations, kOperationsCategory);
    AddContextualItems(field.selector, kSurfaces, "QARZVNSurfacesCategory");
    AddContextualItems(field.selector, kPlaneAndBrowserItems, kWireframeCategory);
  }
  // Parting and Planes offer the same planes and surface operations; they differ in the removal
  // item, which Planes gets below and Parting does not.
  if (menu == Menu::Parting || menu == Menu::Planes) {
    AddContextualItems(field.selector, kPlaneItems, kWireframeCategory);
    AddSurfaceOperationItems(field.selector);
  }
  // The pulling direction and the parting element are left out here: Connect handles no removal
  // for those two fields either.
  if (menu == Menu::Planes || menu == Menu::Removal || menu == Menu::Surfaces || menu == Menu::Points)
    field.selector->SetContextualItem("QARZVNRemoveMenu", "");
  if (menu == Menu::PullingDirection) AddContextualItems(field.selector, kDirectionItems, kWireframeCategory);
}

// These are the menus for a standard draft. The type buttons later switch the neutral fields
// between Planes and None through FirstSideTypeChanged and the second side's handlers.
void QARPrtDraftBothSidesPanel::SetMenus() {
  SetMenu(parting_, Menu::Parting);
  for (const Field* field : {&limiting_, &side1_.neutral, &side2_.neutral}) SetMenu(*field, Menu::Planes);
  SetMenu(side1_.faces, Menu::Removal);
  SetMenu(side2_.faces, Menu::None);
  for (const Field* field : {&side1_.pullDir, &side2_.pullDir}) SetMenu(*field, Menu::PullingDirection);
}

// The list and button callbacks come first, then those of the selectors. The two pulling direction
// lists share one handler, as do the neutral propagation buttons. Side 1's neutral list is not in
// this table; ConnectSideOptions adds it, so a build needs both calls.
void QARPrtDraftBothSidesPanel::Connect() {
  using Panel = QARPrtDraftBothSidesPanel;
  const char* check = QARDlgCheckButton::GetChkBModifyNotification();
  const char* list = QARDlgSelectorList::GetListSelectNotification();
  AddControlCallbacks(
      *this, {{side1_.faces.list, list, &Panel::OnFaceListSelect},
              {side2_.neutral.list, list, &Panel::OnNeutral2Select},
              {side1_.pullDir.list, list, &Panel::OnPullDirSelect},
              {side2_.pullDir.list, list, &Panel::OnPullDirSelect},
              {parting_.list, list, &Panel::OnPartingSelect},
              {limiting_.list, list, &Panel::OnLimitingSelect},
              {side1_.selectionByNeutral, check, &Panel::OnSelectionByNeutralChange},
              {side2_.selectionByNeutral, check, &Panel::OnSelectionByNeutralChange},
              {side1_.neutralPropagation, check, &Panel::OnNeutralPropagationChange},
              {side2_.neutralPropagation, check, &Panel::OnNeutralPropagationChange},
              {upStandard_, check, &Panel::OnFirstSideStandardChange},
              {downStandard_, check, &Panel::OnSecondSideStandardChange},
              {upReflect_, check, &Panel::OnFirstSideReflectChange},
              {downReflect_, check, &Panel::OnSecondSideReflectChange},
              {side1_.driving, check, &Panel::OnFirstSideDrivingChange},
              {side2_.driving, check, &Panel::OnSecondSideDrivingChange},
              {modeCombo_, QARDlgCombo::GetComboSelectNotification(), &Panel::OnModeSelect},
              {tabs_, QARDlgTabContainer::GetTabSelectNotification(), &Panel::OnTabSelect},
              {side1_.showVariable, QARDlgPushButton::GetPushBActivateNotification(), &Panel::OnShowVariable}});
  // The selectors report removing, replacing and closing for faces, neutral elements and limiting
  // elements. Both neutral selectors use the same handlers, which work from the notification or
  // the sender and so need no side number.
  const char* remove = QARZVNUIRemoveNotification::ClassName();
  const char* replace = QARZVNUIReplaceNotification::ClassName();
  const char* close = QARZVNUIPushCloseButtonNotification::ClassName();
  AddControlCallbacks(*this, {{side1_.faces.selector, remove, &Panel::OnFaceRemove},
                              {side1_.faces.selector, replace, &Panel::OnFaceReplace},
                              {side1_.faces.selector, close, &Panel::OnFaceListClose},
                              {side1_.neutral.selector, remove, &Panel::OnNeutralRemove},
                              {side1_.neutral.selector, replace, &Panel::OnNeutralReplace},
                              {side1_.neutral.selector, close, &Panel::OnNeutralListClose},
                              {side2_.neutral.selector, remove, &Panel::OnNeutralRemove},
                              {side2_.neutral.selector, replace, &Panel::OnNeutralReplace},
                              {side2_.neutral.selector, close, &Panel::OnNeutralListClose},
                              {limiting_.selector, remove, &Panel::OnLimitingRemove},
                              {limiting_.selector, replace, &Panel::OnLimitingReplace},
                              {limiting_.selector, close, &Panel::OnLimitingListClose}});
}

// Connects the neutral list of side 1, whose click also concerns the parting element, together
// with the button that makes the two equal and the associativity buttons.
void QARPrtDraftBothSidesPanel::ConnectSideOptions() {
  using Panel = QARPrtDraftBothSidesPanel;
  const char* check = QARDlgCheckButton::GetChkBModifyNotification();
  AddControlCallbacks(*this,
                      {{side1_.neutral.list, QARDlgSelectorList::GetListSelectNotification(), &Panel::OnNeutralSelect},
                       {partingEqualNeutral_, check, &Panel::OnPartingEqualNeutralChange},
                       {side1_.pullDirAssociativity, check, &Panel::OnPullDirAssociativityChange},
                       {side2_.pullDirAssociativity, check, &Panel::OnPullDirAssociativityChange}});
}

// Fills the selector and the list from the same elements, so that line n of the list is feature n
// + 1 of the selector; SelectFaceLine and SelectLimitingLine rely on this. An empty list of
// elements still gives the list one line, "No selection", while the selector holds nothing, so the
// number of elements must be taken from the selector.
void QARPrtDraftBothSidesPanel::ShowElements(Field& field, const QARListValQARISpecObject_var& elements) {
  if (field.selector) {
    field.selector->RemoveAllFeatures();
    for (int i = 1; i <= elements.Size(); ++i) field.selector->AddFeature(elements[i], NameOf(elements[i]));
  }
  if (!field.list) return;
  field.list->ClearLine();
  for (int i = 1; i <= elements.Size(); ++i) field.list->SetLine(NameOf(elements[i]));
  if (elements.Size() == 0) field.list->SetLine(QARUnicodeString("No selection"));
}

// A button that was not made reads as unchecked, so callers need no test of their own.
bool QARPrtDraftBothSidesPanel::IsChecked(QARDlgCheckButton* button) {
  return button && button->GetState() == QARDlgCheck;
}

void QARPrtDraftBothSidesPanel::Check(QARDlgCheckButton* button, bool on, int notify) {
  if (button) button->SetState(on ? QARDlgCheck : QARDlgUncheck, notify);
}

// Null for side 2 until its page is built and for any number but 1 and 2. The callers test for it,
// which makes a call for an unknown side harmless.
QARPrtDraftBothSidesPanel::SideFields* QARPrtDraftBothSidesPanel::FieldsOf(int side) {
  if (side == 1) return &side1_;
  return side == 2 && hasSecondSide_ ? &side2_ : nullptr;
}

// ---------------------------------------------------------------------------------------------
// The two sides
// ---------------------------------------------------------------------------------------------
void QARPrtDraftBothSidesPanel::SetSideType(int type, int side) {
  // A side other than 1 and 2 finds no button. Types other than 0 and 1 change nothing.
  QARDlgCheckButton* standard = side == 1 ? upStandard_ : side == 2 ? downStandard_ : nullptr;
  QARDlgCheckButton* reflect = side == 1 ? upReflect_ : side == 2 ? downReflect_ : nullptr;
  if (type == 0) Check(standard, true);
  if (type != 1) return;
  Check(reflect, true);
  if (side != 1) return;
  // A reflect line on side 1 makes the driving buttons available and checks both. Until one of
  // them is changed GetDrivingSide answers 1, because it looks at side 1 first.
  for (QARDlgCheckButton* driving : {side1_.driving, side2_.driving})
    if (driving) {
      driving->SetSensitivity(QARDlgEnable);
      Check(driving, true);
    }
}

// Standard is tested first, so it wins if both buttons are checked; -1 means that neither is, or
// that the side has no buttons.
int QARPrtDraftBothSidesPanel::GetSideType(int side) {
  QARDlgCheckButton* standard = side == 1 ? upStandard_ : side == 2 ? downStandard_ : nullptr;
  QARDlgCheckButton* reflect = side == 1 ? upReflect_ : side == 2 ? downReflect_ : nullptr;
  if (IsChecked(standard)) return 0;
  return IsChecked(reflect) ? 1 : -1;
}

void QARPrtDraftBothSidesPanel::SetSidePageSensitivity(int side, int sensitivity) {
  QARDlgTabPage* page = side == 1 ? side1Page_ : side == 2 ? side2Page_ : nullptr;
  if (page) page->SetSensitivity(sensitivity);
}

void QARPrtDraftBothSidesPanel::SelectMode(int value, int notify) {
  if (modeCombo_) modeCombo_->SetSelect(value - 1, notify);
}

// Without a combo the answer is 1, the driving/driven mode.
int QARPrtDraftBothSidesPanel::GetMode() { return modeCombo_ ? modeCombo_->GetSelect() + 1 : 1; }

// Differs from GetMode just in the case without a combo: 0 is no mode, so OnModeSelect sends
// nothing for it.
int QARPrtDraftBothSidesPanel::GetModeValue() { return modeCombo_ ? modeCombo_->GetSelect() + 1 : 0; }

void QARPrtDraftBothSidesPanel::SetModeComboSensitivity(int sensitivity) {
  if (modeCombo_) modeCombo_->SetSensitivity(sensitivity);
}

// Acts when the combo has its full four lines. The first three texts are read back and set again
// as a whole, which keeps the wording chosen when the combo was filled and leaves out the last
// line. A second call finds three lines and does nothing.
void QARPrtDraftBothSidesPanel::RemoveNoneMode() {
  if (!modeCombo_ || modeCombo_->GetLineCount() != kNoneMode) return;
  std::vector<QARUnicodeString> kept(kNoneMode - 1);
  for (int line = 0; line < kNoneMode - 1; ++line) modeCombo_->GetLine(kept[line], line);
  modeCombo_->SetLine(kept.data(), static_cast<int>(kept.size()), -1, 0);
}

void QARPrtDraftBothSidesPanel::RestoreNoneMode() {
  if (!modeCombo_ || modeCombo_->GetLineCount() != 2) return;
  QARUnicodeString none(kModeLines[kNoneMode - 1].text);
  GetResourceValueFromKey(kModeLines[kNoneMode - 1].key, none);
  modeCombo_->SetLine(none, 3, QARDlgLines::kAdd);
}

void QARPrtDraftBothSidesPanel::AddFittedMode(bool fittedOnly) {
  if (!modeCombo_) return;
  if (modeCombo_->GetLineCount() == 3) {
    QARUnicodeString fitted(kModeLines[2].text);
    GetResourceValueFromKey(kModeLines[2].key, fitted);
    modeCombo_->SetLine(fitted, 2, kFittedDataMode);
  }
  // When fitted is the sole choice, the controls that could lead out of it are locked: parting
  // element, mode combo and the four type buttons. The fitted frame is shown so that its parameter
  // can be edited.
  if (!fittedOnly) return;
  SetPartingSensitivity(QARDlgDisable);
  if (parting_.selector) parting_.selector->SetSensitivity(QARDlgDisable);
  SetModeComboSensitivity(QARDlgDisable);
  for (QARDlgCheckButton* button : {upStandard_, upReflect_, downStandard_, downReflect_})
    if (button) button->SetSensitivity(QARDlgDisable);
  if (frameFitted_) frameFitted_->SetVisibility(QARDlgShow);
}

// Any value but 1 leaves the buttons alone. For 1, both sides become standard and both reflect
// buttons are cleared.
void QARPrtDraftBothSidesPanel::SetDefaultSideTypes(int value) {
  if (value != 1) return;
  Check(upStandard_, true);
  Check(downStandard_, true);
  Check(upReflect_, false);
  Check(downReflect_, false);
}

// Checks one driving button, clears the other and leaves just the driving side's angle open to
// editing. Any other number changes nothing, so the 0 that UpdateDrivingFromMode passes without a
// draft keeps the present state.
void QARPrtDraftBothSidesPanel::SetDrivingSide(int side) {
  if (side != 1 && side != 2) return;
  Check(side1_.driving, side == 1);
  Check(side2_.driving, side == 2);
  SetControlSensitive(side1_.angleFrame, side == 1);
  SetControlSensitive(side2_.angleFrame, side == 2);
}

// Disabling does more than enabling: it also clears both buttons and opens both angle frames,
// since with no driving side neither angle depends on the other. Enabling touches the two buttons
// alone.
void QARPrtDraftBothSidesPanel::SetDrivingButtonsSensitivity(int sensitivity) {
  for (QARDlgCheckButton* driving : {side1_.driving, side2_.driving}) {
    if (!driving) continue;
    driving->SetSensitivity(sensitivity);
    if (sensitivity == QARDlgDisable) Check(driving, false);
  }
  if (sensitivity != QARDlgDisable) return;
  for (QARDlgFrame* frame : {side1_.angleFrame, side2_.angleFrame})
    if (frame) frame->SetSensitivity(QARDlgEnable);
}

// Side 1 is also the answer when neither button is checked.
int QARPrtDraftBothSidesPanel::GetDrivingSide() {
  if (IsChecked(side1_.driving)) return 1;
  return IsChecked(side2_.driving) ? 2 : 1;
}

// Driving/driven enables the buttons and shows the draft's driving side. Independent clears and
// locks them and leaves both angles open. Fitted locks them too but still shows the driving side.
// The none mode, 4, changes nothing.
void QARPrtDraftBothSidesPanel::UpdateDrivingFromMode() {
  QARIPrtDraft_var sides(draft_);
  const int drivingSide = sides ? sides->GetDrivingSide() : 0;
  const int mode = GetMode();
  if (mode == 1) {
    for (QARDlgCheckButton* driving : {side1_.driving, side2_.driving})
      if (driving) driving->SetSensitivity(QARDlgEnable);
    SetDrivingSide(drivingSide);
  } else if (mode == 2 || mode == 3) {
    SetDrivingButtonsSensitivity(QARDlgDisable);
    // Has to follow the call above, which clears both buttons. For a fitted draft driven by side
    // 2, the result is side 2 checked, its angle open, side 1's angle closed and both buttons
    // locked.
    if (mode == 3) SetDrivingSide(drivingSide);
  }
}

// Kind 1 is the standard button and kind 2 the reflect one; another kind does nothing.
void QARPrtDraftBothSidesPanel::SetSecondSideButtonSensitivity(int kind, int sensitivity) {
  QARDlgCheckButton* button = kind == 1 ? downStandard_ : kind == 2 ? downReflect_ : nullptr;
  if (button) button->SetSensitivity(sensitivity);
}

// Empties and locks the pulling direction of the given side and opens the other side's. The
// expression 3 - side gives the other side, 2 for 1 and 1 for 2. Nothing is changed unless both
// sides have their frame and selector.
void QARPrtDraftBothSidesPanel::ShareSidePullingDirection(int side) {
  SideFields* given = FieldsOf(side);
  SideFields* other = FieldsOf(3 - side);
  if (!given || !other || !given->pullDir.selector || !other->pullDir.selector || !given->pullDirFrame ||
      !other->pullDirFrame)
    return;
  ShowElements(given->pullDir, QARListValQARISpecObject_var());
  for (QARDialog* control :
       {static_cast<QARDialog*>(given->pullDirFrame), static_cast<QARDialog*>(given->pullDir.selector)})
    control->SetSensitivity(QARDlgDisable);
  for (QARDialog* control :
       {static_cast<QARDialog*>(other->pullDirFrame), static_cast<QARDialog*>(other->pullDir.selector)})
    control->SetSensitivity(QARDlgEnable);
  if (!given->pullDirAssociativity || !other->pullDirAssociativity) return;
  given->pullDirAssociativity->SetSensitivity(QARDlgDisable);
  // The associativity moves across when the given side had it: the other button is enabled and
  // checked, then this one is cleared. If it was not checked, the other side's button stays as it
  // was.
  if (!IsChecked(given->pullDirAssociativity)) return;
  other->pullDirAssociativity->SetSensitivity(QARDlgEnable);
  Check(other->pullDirAssociativity, true, 1);
  Check(given->pullDirAssociativity, false, 1);
}

void QARPrtDraftBothSidesPanel::SetFaceFrameVisibility(int side, int visibility) {
  if (SideFields* fields = FieldsOf(side))
    if (fields->facesFrame) fields->facesFrame->SetVisibility(visibility);
}

// Side 1 writes the first angle and any other number the second. The value goes into the parameter
// itself, and so into the draft it belongs to, not just into the editor.
void QARPrtDraftBothSidesPanel::SetAngleValue(double value, int side) {
  QARIQvoParm_var& angle = side == 1 ? angle1_ : angle2_;
  if (angle) angle->Valuate(value);
}

// ---------------------------------------------------------------------------------------------
// What the command shows
// ---------------------------------------------------------------------------------------------

void QARPrtDraftBothSidesPanel::SetDraft(QARIDraft_var draft) {
  // An angle editor already built is pointed at the new draft's angle; otherwise it would go on
  // editing the parameter of the draft before. The element lists are not refilled here, the
  // command does that with the calls below.
  draft_ = draft;
  angle1_ = draft ? draft->GetAngleParameter(1) : QARIQvoParm_var();
  if (side1_.angleEditor) side1_.angleEditor->SetParameter(angle1_, 0);
}

void QARPrtDraftBothSidesPanel::SetFaceList(const QARListValQARISpecObject_var& faces) {
  ShowElements(side1_.faces, faces);
  // The lists count from 1, so faces[faces.Size()] is the last face; the test on the size keeps an
  // empty list from being read at 0.
  if (prt_ui_modification && faces.Size() > 0) Manage3DLabel(faces[faces.Size()], side1_.faces.selector);
}

void QARPrtDraftBothSidesPanel::ClearFaceList() { ShowElements(side1_.faces, QARListValQARISpecObject_var()); }

void QARPrtDraftBothSidesPanel::SelectFaceLine(QARISpecObject_var element) {
  QARDlgSelectorList* list = side1_.faces.list;
  QARZVNUISelectorMulti* faces = side1_.faces.selector;
  if (!list || !faces) return;
  for (int i = 1; i <= faces->GetFeatureCount(); ++i)
    if (IsSameObject(faces->GetFeature(i).get(), element.get())) {
      const int line = i - 1;
      list->SetLine(NameOf(faces->GetFeature(i)), line, 0);
      list->SetSelect(&line, 1, 0);
    }
}

// The counterpart of StartBuild, which opens the panel with OK disabled.
void QARPrtDraftBothSidesPanel::EnableOK() { SetOKSensitivity(QARDlgEnable); }

// Side 1's button is the one that counts here, although side 2 has one of its own in its hidden
// frame.
int QARPrtDraftBothSidesPanel::GetSelectionByNeutral() { return IsChecked(side1_.selectionByNeutral) ? 1 : 0; }

void QARPrtDraftBothSidesPanel::SetSelectionByNeutral(int on) { Check(side1_.selectionByNeutral, on != 0, 1); }

void QARPrtDraftBothSidesPanel::SetSelectionByNeutralSensitivity(int sensitivity) {
  if (side1_.selectionByNeutral) side1_.selectionByNeutral->SetSensitivity(sensitivity);
}

// The selector and the list inside it are set together, as the toolkit holds them as two controls.
void QARPrtDraftBothSidesPanel::SetFaceSelectorSensitivity(int sensitivity) {
  if (side1_.faces.selector) side1_.faces.selector->SetSensitivity(sensitivity);
  if (side1_.faces.list) side1_.faces.list->SetSensitivity(sensitivity);
}

void QARPrtDraftBothSidesPanel::RefillNeutralList() { SetNeutralListFromDraft(1); }

// Shows what the draft holds at this moment. With no draft the field is emptied; for a side that
// is not built nothing happens.
void QARPrtDraftBothSidesPanel::SetNeutralListFromDraft(int side) {
  QARIPrtDraft_var sides(draft_);
  if (SideFields* fields = FieldsOf(side))
    ShowElements(fields->neutral, sides ? sides->GetNeutralElements(side) : QARListValQARISpecObject_var());
}

void QARPrtDraftBothSidesPanel::SelectNeutralLine(QARISpecObject_var element, int side) {
  QARIPrtDraft_var sides(draft_);
  SideFields* fields = FieldsOf(side);
  if (!sides || !fields || !fields->neutral.list) return;
  const QARListValQARISpecObject_var held = sides->GetNeutralElements(side);
  for (int i = 1; i <= held.Size(); ++i)
    if (IsSameObject(held[i].get(), element.get())) {
      const int line = i - 1;
      fields->neutral.list->SetSelect(&line, 1, 0);
    }
}

void QARPrtDraftBothSidesPanel::ShowNeutralIcon(int side) {
  if (SideFields* fields = FieldsOf(side); fields && fields->neutralIcon)
    fields->neutralIcon->SetVisibility(QARDlgShow);
}

void QARPrtDraftBothSidesPanel::HideNeutralIcon(int side) {
  if (SideFields* fields = FieldsOf(side); fields && fields->neutralIcon)
    fields->neutralIcon->SetVisibility(QARDlgHide);
}

// Gives 0 for an unchecked button and also for a side or a button that does not exist.
int QARPrtDraftBothSidesPanel::GetNeutralPropagation(int side) {
  SideFields* fields = FieldsOf(side);
  return fields && IsChecked(fields->neutralPropagation) ? 1 : 0;
}

void QARPrtDraftBothSidesPanel::SetNeutralPropagation(int value, int side) {
  if (SideFields* fields = FieldsOf(side)) Check(fields->neutralPropagation, value != 0);
}

// A pulling direction is one element at most, so the field is replaced and not added to; an empty
// handle brings back "No selection".
void QARPrtDraftBothSidesPanel::SetPullDirFeature(QARISpecObject_var element, int side) {
  SideFields* fields = FieldsOf(side);
  if (!fields) return;
  QARListValQARISpecObject_var shown;
  if (element) shown.Append(element);
  ShowElements(fields->pullDir, shown);
}

// The value sets both the check and the sensitivity, so a side without associativity has its
// button cleared and greyed at once.
void QARPrtDraftBothSidesPanel::SetPullDirAssociativity(int value, int side) {
  SideFields* fields = FieldsOf(side);
  if (!fields || !fields->pullDirAssociativity) return;
  Check(fields->pullDirAssociativity, value != 0);
  fields->pullDirAssociativity->SetSensitivity(value ? QARDlgEnable : QARDlgDisable);
}

void QARPrtDraftBothSidesPanel::SetPullDirAssociativitySensitivity(int sensitivity, int side) {
  SideFields* fields = FieldsOf(side);
  if (!fields || !fields->pullDirAssociativity) return;
  fields->pullDirAssociativity->SetSensitivity(sensitivity);
  // Disabling the button also empties the side's pulling direction field; enabling it again does
  // not bring the element back, for which SetPullDirFeature is needed.
  if (sensitivity == QARDlgDisable) SetPullDirFeature(QARISpecObject_var(), side);
}

void QARPrtDraftBothSidesPanel::ClearPullDirSelectors() {
  for (int side : {1, 2}) SetPullDirFeature(QARISpecObject_var(), side);
}

int QARPrtDraftBothSidesPanel::GetPullDirAssociativity(int side) {
  SideFields* fields = FieldsOf(side);
  return fields && IsChecked(fields->pullDirAssociativity) ? 1 : 0;
}

// Shows the draft's parting element, or "No selection" if there is no draft or it has none.
void QARPrtDraftBothSidesPanel::SetPartingFromDraft() {
  QARListValQARISpecObject_var shown;
  if (draft_ && draft_->GetPartingElement()) shown.Append(draft_->GetPartingElement());
  ShowElements(parting_, shown);
}

void QARPrtDraftBothSidesPanel::ClearParting() { ShowElements(parting_, QARListValQARISpecObject_var()); }

// Sets the list alone; callers that mean to lock the whole field set the selector as well, as
// AddFittedMode does.
void QARPrtDraftBothSidesPanel::SetPartingSensitivity(int sensitivity) {
  if (parting_.list) parting_.list->SetSensitivity(sensitivity);
}

int QARPrtDraftBothSidesPanel::GetPartingEqualsNeutral() { return IsChecked(partingEqualNeutral_) ? 1 : 0; }

// A value below 1 just clears the button and leaves the lists alone. From 1 on, both fields are
// filled from the draft before the button is checked, so the draft must already have the neutral
// element as its parting element for the two to agree.
void QARPrtDraftBothSidesPanel::SetPartingEqualsNeutral(int value) {
  if (value < 1) {
    Check(partingEqualNeutral_, false, 1);
    return;
  }
  SetNeutralListFromDraft(1);
  SetPartingFromDraft();
  Check(partingEqualNeutral_, true, 1);
}

// The argument has no name and is not used: the field is filled again with all the limiting
// elements of the draft, so the element must be in the draft before the call. The orientations
// come along with the elements but are not shown.
void QARPrtDraftBothSidesPanel::AddLimitingElement(QARISpecObject_var) {
  QARIPrtDraft_var sides(draft_);
  QARListValQARISpecObject_var elements;
  std::vector<int> orientations;
  if (sides) sides->GetLimitingElements(elements, orientations);
  ShowElements(limiting_, elements);
}

void QARPrtDraftBothSidesPanel::SelectLimitingLine(QARISpecObject_var element, int index) {
  QARZVNUISelectorMulti* limiting = limiting_.selector;
  if (!limiting) return;
  int line = -1;
  if (index == -1) {
    for (int i = 1; i <= limiting->GetFeatureCount() && line < 0; ++i)
      if (IsSameObject(limiting->GetFeature(i).get(), element.get())) line = i - 1;
  } else if (limiting->GetFeatureCount() - index >= 0) {
    line = limiting->GetFeatureCount() - index;
  }
  // Under the new look the list is filled again from the draft; under the older one too, since
  // the field keeps the lines it is given and would go on showing the element the draft lost.
  ShowElements(limiting_, QARListValQARISpecObject_var());
  // Refills from the draft, which may now hold fewer elements than the field did. That is why the
  // line is checked against the selector's new count below before it is used.
  AddLimitingElement(element);
  // The chosen line, refreshed, stays chosen.
  if (!limiting_.list || line < 0 || line >= limiting->GetFeatureCount()) return;
  // The selector counts from 1 and the list from 0, hence line + 1 for the feature.
  limiting_.list->SetLine(NameOf(limiting->GetFeature(line + 1)), line, 0);
  limiting_.list->SetSelect(&line, 1, 0);
}

// The parting page counts as side 1, as does having no selected page; 0 means that there are no
// tabs at all.
int QARPrtDraftBothSidesPanel::GetSelectedPage() {
  if (!tabs_) return 0;
  QARDlgTabPage* page = tabs_->GetSelectedPage();
  return page && page == side2Page_ ? 2 : 1;
}

// An empty parameter is ignored, so the angle already shown stays. If the build had no angle to
// make an editor for, the editor is made now in the frame that is waiting for it.
void QARPrtDraftBothSidesPanel::SetDraftAngleParameter(QARIQvoParm_var parameter) {
  if (!parameter) return;
  angle1_ = parameter;
  if (side1_.angleEditor)
    side1_.angleEditor->SetParameter(parameter, 0);
  else if (side1_.angleFrame)
    side1_.angleEditor =
        new QARQvoParamFrame(side1_.angleFrame, "Angle", parameter, kValueEditorStyle, QARUnicodeString());
}

QARIQvoParm_var QARPrtDraftBothSidesPanel::GetAngleParameter(int side) { return side == 1 ? angle1_ : angle2_; }

// Changes the stored parameter but not the editor, which goes on with the one it has; for side 1
// SetDraftAngleParameter changes both.
void QARPrtDraftBothSidesPanel::SetAngleParameter(QARIQvoParm_var parameter, int side) {
  (side == 1 ? angle1_ : angle2_) = parameter;
}

// Side 2 reads the second angle and any other number the first. Without a parameter the result is
// 0.0, which a caller cannot tell from a real angle of zero.
double QARPrtDraftBothSidesPanel::GetAngleValue(int side) {
  const QARIQvoParm_var& angle = side == 2 ? angle2_ : angle1_;
  return angle ? angle->GetRealValue() : 0.0;
}

// Covers the fields of both sides and the two shared ones. A new field has to be added to this
// table, or it would stay lit when another one is chosen.
void QARPrtDraftBothSidesPanel::ClearSelectorHighlights() {
  for (Field* field : {&side1_.faces, &side1_.neutral, &side1_.pullDir, &side2_.faces, &side2_.neutral, &side2_.pullDir,
                       &parting_, &limiting_})
    if (field->list) field->list->ClearSelect();
}

namespace {
void HighlightFirstLine(QARDlgSelectorList* list) {
  const int line = 0;
  if (list) list->SetSelect(&line, 1, 0);
}
}  // namespace

// The other highlights are cleared first, so that the lit field shows where the next selection
// goes. The methods below follow the same two steps.
void QARPrtDraftBothSidesPanel::HighlightFaceSelector() {
  ClearSelectorHighlights();
  HighlightFirstLine(side1_.faces.list);
}

void QARPrtDraftBothSidesPanel::HighlightNeutralSelector() {
  ClearSelectorHighlights();
  HighlightFirstLine(side1_.neutral.list);
}

void QARPrtDraftBothSidesPanel::HighlightNeutral2Selector() {
  ClearSelectorHighlights();
  HighlightFirstLine(side2_.neutral.list);
}

void QARPrtDraftBothSidesPanel::HighlightPartingSelector() {
  ClearSelectorHighlights();
  HighlightFirstLine(parting_.list);
}

// Lights both sides together, because the shared click handler does not tell which of the two
// lists was used.
void QARPrtDraftBothSidesPanel::HighlightPullDirSelectors() {
  ClearSelectorHighlights();
  HighlightFirstLine(side1_.pullDir.list);
  HighlightFirstLine(side2_.pullDir.list);
}

void QARPrtDraftBothSidesPanel::HighlightLimitingSelector() {
  ClearSelectorHighlights();
  HighlightFirstLine(limiting_.list);
}

// ---------------------------------------------------------------------------------------------
// What the user's actions send
// ---------------------------------------------------------------------------------------------
// The cleaner frees the notification once the user event ends, whether or not it was sent.
void QARPrtDraftBothSidesPanel::Send(QARNotification* notification) {
  // Takes the notification over: the caller passes a new one and must not delete it. Without a
  // father command it is cleaned up just the same, but nobody receives it.
  if (!notification) return;
  QARCleaner::DeleteOnTransactionEnd(notification);
  if (QARCommand* father = GetFather()) SendNotification(father, notification);
}

// A click in a field lights that field alone, then asks the command for it.
void QARPrtDraftBothSidesPanel::OnFaceListSelect(QARCommand*, QARNotification*, void*) {
  HighlightFaceSelector();
  Send(new QARPrtSelectElementNotification());
}

// Two notifications go out in this order: first the one about parting equal to neutral, then the
// request for neutral elements. Side 2's list sends the second alone.
void QARPrtDraftBothSidesPanel::OnNeutralSelect(QARCommand*, QARNotification*, void*) {
  HighlightNeutralSelector();
  Send(new QARPrtPartingEqNeutralNotification());
  Send(new QARPrtNeutralNotification());
}

// Another name for the click in the face list, with the same effect.
void QARPrtDraftBothSidesPanel::OnElementListSelect(QARCommand* sender, QARNotification* notification, void* data) {
  OnFaceListSelect(sender, notification, data);
}

void QARPrtDraftBothSidesPanel::OnBothSidesOption(QARCommand*, QARNotification*, void*) {
  Send(new QARPrtDraftBothSidesOptionNotification());
}

void QARPrtDraftBothSidesPanel::OnNeutral2Select(QARCommand*, QARNotification*, void*) {
  HighlightNeutral2Selector();
  Send(new QARPrtNeutralNotification());
}

void QARPrtDraftBothSidesPanel::OnPullDirSelect(QARCommand*, QARNotification*, void*) {
  HighlightPullDirSelectors();
  Send(new QARPrtPullDirNotification());
}

void QARPrtDraftBothSidesPanel::OnPartingSelect(QARCommand*, QARNotification*, void*) {
  HighlightPartingSelector();
  Send(new QARPrtPartingNotification());
}

void QARPrtDraftBothSidesPanel::OnLimitingSelect(QARCommand*, QARNotification*, void*) {
  HighlightLimitingSelector();
  Send(new QARPrtLimitingElementNotification());
}

void QARPrtDraftBothSidesPanel::OnSelectionByNeutralChange(QARCommand*, QARNotification*, void*) {
  Send(new QARPrtSelectionByNeutralNotification());
}

void QARPrtDraftBothSidesPanel::OnNeutralPropagationChange(QARCommand*, QARNotification*, void*) {
  Send(new QARPrtNeutralPropagationNotification());
}

// While parting equals neutral the parting field has nothing of its own to choose, so its selector
// and list are locked. They open again when the button is cleared, and the command is told in both
// cases.
void QARPrtDraftBothSidesPanel::OnPartingEqualNeutralChange(QARCommand*, QARNotification*, void*) {
  const int sensitivity = IsChecked(partingEqualNeutral_) ? QARDlgDisable : QARDlgEnable;
  if (parting_.selector) parting_.selector->SetSensitivity(sensitivity);
  SetPartingSensitivity(sensitivity);
  Send(new QARPrtPartingEqNeutralNotification());
}

// The command reads the button of the side whose page is shown, the one the user changed.
void QARPrtDraftBothSidesPanel::OnPullDirAssociativityChange(QARCommand*, QARNotification*, void*) {
  if (IsChecked(side1_.pullDirAssociativity))
    Send(new QARPrtPullDirAssociativityNotification(0));
  else
    Send(new QARPrtPullDirNoAssociativityNotification());
}

// The argument says which of side 1's buttons changed, and the state of the pair follows from that
// one button. If the user clears Standard, standardNow becomes false and Reflect is checked in its
// place, so one of the two is checked after every change.
void QARPrtDraftBothSidesPanel::FirstSideTypeChanged(bool standard) {
  const bool standardNow = standard ? IsChecked(upStandard_) : !IsChecked(upReflect_);
  Check(upStandard_, standardNow);
  Check(upReflect_, !standardNow);
  // Side 2 may just take the type of side 1: the button of the other type is cleared and disabled,
  // the matching one is enabled.
  if (standardNow) {
    Check(downReflect_, false);
    SetSecondSideButtonSensitivity(2, QARDlgDisable);
    SetSecondSideButtonSensitivity(1, QARDlgEnable);
  } else {
    SetSecondSideButtonSensitivity(2, QARDlgEnable);
    Check(downStandard_, false);
    SetSecondSideButtonSensitivity(1, QARDlgDisable);
    if (standard || IsChecked(downReflect_)) Check(downReflect_, false);
  }
  // True when the changed button was switched on, whichever it was: Standard checked gives true
  // and true, Reflect checked gives false and false. Side 2's page is then closed and side 1's
  // brought to the front; clearing a button leaves the pages as they are.
  if (standard == standardNow) {
    SetSidePageSensitivity(2, QARDlgDisable);
    if (tabs_ && side1Page_) tabs_->SetSelectedPage(side1Page_, 0);
  }
  // The face list belongs to a standard draft; for a reflect line its frame is hidden.
  SetFaceFrameVisibility(1, standardNow ? QARDlgShow : QARDlgHide);
  // Planes are offered as neutral elements of a standard draft only.
  for (const Field* field : {&side1_.neutral, &side2_.neutral})
    SetMenu(*field, standardNow ? Menu::Planes : Menu::None);
  // Independent, 2, is kept when both sides are standard; otherwise the combo shows 3. The combo
  // is locked in either case, and a reflect line on side 2 opens it again.
  SelectMode(standardNow && IsChecked(downStandard_) ? 2 : 3);
  SetModeComboSensitivity(QARDlgDisable);
  if (partingEqualNeutral_) partingEqualNeutral_->SetSensitivity(QARDlgEnable);
  // Enabling the button does not undo its effect: while it is checked the parting list stays
  // closed.
  if (IsChecked(partingEqualNeutral_)) SetPartingSensitivity(QARDlgDisable);
}

void QARPrtDraftBothSidesPanel::OnFirstSideStandardChange(QARCommand*, QARNotification*, void*) {
  RestoreNoneMode();
  // The controls are brought into agreement before the command is told, because it can read the
  // types and the mode back from the panel.
  FirstSideTypeChanged(true);
  Send(new QARPrtDraftModeNotification());
}

void QARPrtDraftBothSidesPanel::OnFirstSideReflectChange(QARCommand*, QARNotification*, void*) {
  RestoreNoneMode();
  // The faces frame is about to be hidden, so a highlight in it would be lost from view; it moves
  // to the neutral list.
  if (IsChecked(upReflect_) && side1_.faces.list && side1_.faces.list->GetSelectCount() > 0) HighlightNeutralSelector();
  FirstSideTypeChanged(false);
  Send(new QARPrtDraftModeNotification());
}

// The mode is sent once, after the second side's page and mode follow the buttons.
void QARPrtDraftBothSidesPanel::OnSecondSideStandardChange(QARCommand*, QARNotification*, void*) {
  RestoreNoneMode();
  const bool checked = IsChecked(downStandard_);
  if (checked) {
    Check(downReflect_, false);
    SelectMode(2);
    SetModeComboSensitivity(QARDlgDisable);
    // Goes out before the mode notification, and just when both sides are standard and the parting
    // element is not the neutral one.
    if (IsChecked(upStandard_) && !IsChecked(partingEqualNeutral_)) Send(new QARPrtDraftBothSidesOptionNotification());
  }
  // The page of side 2 stays open as long as either of its buttons is checked. With neither, the
  // draft has one side, and the mode goes back to 3 with the combo locked.
  if (checked || IsChecked(downReflect_)) {
    SetSidePageSensitivity(2, QARDlgEnable);
  } else {
    SetSidePageSensitivity(2, QARDlgDisable);
    SelectMode(3);
    SetModeComboSensitivity(QARDlgDisable);
  }
  SetMenu(side2_.neutral, Menu::Planes);
  Send(new QARPrtDraftModeNotification());
}

void QARPrtDraftBothSidesPanel::OnSecondSideReflectChange(QARCommand*, QARNotification*, void*) {
  RestoreNoneMode();
  // A reflect line on side 2 is the case in which the user may choose the mode, so the combo is
  // opened and the none line taken out. The selection comes last because RemoveNoneMode writes the
  // lines anew.
  if (IsChecked(downReflect_)) {
    Check(downStandard_, false);
    SetSidePageSensitivity(2, QARDlgEnable);
    SetModeComboSensitivity(QARDlgEnable);
    RemoveNoneMode();
    SelectMode(2);
  } else {
    SetSidePageSensitivity(2, QARDlgDisable);
    SelectMode(3);
    SetModeComboSensitivity(QARDlgDisable);
  }
  // Planes are not offered as neutral elements of a reflect line, so side 2's menu is emptied.
  SetMenu(side2_.neutral, Menu::None);
  Send(new QARPrtDraftModeNotification());
}

void QARPrtDraftBothSidesPanel::OnModeSelect(QARCommand*, QARNotification*, void*) {
  // The none mode, 4, and a combo that does not exist, 0, fall to the default and send nothing.
  switch (GetModeValue()) {
    case 1:
      Send(new QARPrtDraftModeTypeDrivingDrivenNotification());
      break;
    case 2:
      Send(new QARPrtDraftModeTypeIndependantNotification());
      break;
    case 3:
      Send(new QARPrtDraftModeTypeFittedNotification());
      break;
    default:
      break;
  }
  // Runs after the command has heard of the mode, since it reads the driving side from the draft.
  UpdateDrivingFromMode();
}

// Exactly one side drives: clearing the button of side 1 checks that of side 2. The angle of the
// driving side is opened and the other closed, then the preview is offered and the command told.
// Without a second side nothing is changed or sent.
void QARPrtDraftBothSidesPanel::DrivingChanged(int side) {
  SideFields* given = FieldsOf(side);
  SideFields* other = FieldsOf(3 - side);
  if (!given || !other) return;
  const bool driving = IsChecked(given->driving);
  Check(other->driving, !driving);
  SetControlSensitive(given->angleFrame, driving);
  if (other->angleFrame) other->angleFrame->SetSensitivity(driving ? QARDlgDisable : QARDlgEnable);
  SetPREVIEWSensitivity(QARDlgEnable);
  Send(new QARPrtDrivingNotification());
}

void QARPrtDraftBothSidesPanel::OnFirstSideDrivingChange(QARCommand*, QARNotification*, void*) { DrivingChanged(1); }

void QARPrtDraftBothSidesPanel::OnSecondSideDrivingChange(QARCommand*, QARNotification*, void*) { DrivingChanged(2); }

// Calls the command directly instead of sending a notification; with a father of another kind
// nothing happens.
void QARPrtDraftBothSidesPanel::OnTabSelect(QARCommand*, QARNotification*, void*) {
  if (auto* command = dynamic_cast<QARPrtDraftModifyCom*>(GetFather())) command->UpdatePullDirArrow();
}

// A notification of another kind gives an empty list, so the handlers then have nothing to remove.
QARListValQARISpecObject_var QARPrtDraftBothSidesPanel::Removed(QARNotification* notification) {
  const auto* removal = dynamic_cast<QARZVNUIRemoveNotification*>(notification);
  return removal ? removal->GetSpecsToRemove() : QARListValQARISpecObject_var();
}

// A replacement needs one definite element: with none or several selected the result is empty, and
// the replace handlers leave the command alone.
QARISpecObject_var QARPrtDraftBothSidesPanel::OnlySelected(QARCommand* sender) {
  const auto* field = dynamic_cast<QARZVNUISelectorMulti*>(sender);
  const QARListValQARISpecObject_var selected = field ? field->GetSelectedFeatures() : QARListValQARISpecObject_var();
  return selected.Size() == 1 ? selected[1] : QARISpecObject_var();
}

// The faces are taken from the last to the first, one call for each. The test on the command
// stands in the loop's condition, so no face is handled without one.
void QARPrtDraftBothSidesPanel::OnFaceRemove(QARCommand*, QARNotification* notification, void*) {
  auto* command = dynamic_cast<QARPrtDraftModifyCom*>(GetFather());
  const QARListValQARISpecObject_var faces = Removed(notification);
  for (int i = faces.Size(); command && i >= 1; --i) command->RemoveFaceToDraft(faces[i]);
}

// Serves both sides' selectors; the command gets the element without a side number.
void QARPrtDraftBothSidesPanel::OnNeutralRemove(QARCommand*, QARNotification* notification, void*) {
  auto* command = dynamic_cast<QARPrtDraftModifyCom*>(GetFather());
  const QARListValQARISpecObject_var neutrals = Removed(notification);
  for (int i = neutrals.Size(); command && i >= 1; --i) command->RemoveNeutralElement(neutrals[i]);
}

// Unlike faces and neutral elements, the whole list goes over in one call, even when it is empty.
void QARPrtDraftBothSidesPanel::OnLimitingRemove(QARCommand*, QARNotification* notification, void*) {
  if (auto* command = dynamic_cast<QARPrtDraftModifyCom*>(GetFather()))
    command->RemoveLimitingElements(Removed(notification));
}

// Tells the command which face is to be replaced; the face stays in the draft for now, and closing
// the selector withdraws the request through OnFaceListClose.
void QARPrtDraftBothSidesPanel::OnFaceReplace(QARCommand* sender, QARNotification*, void*) {
  auto* command = dynamic_cast<QARPrtDraftModifyCom*>(GetFather());
  if (QARISpecObject_var face = OnlySelected(sender); command && face) command->SetFaceToReplace(face);
}

// The neutral element is read from the selector that sent the request, which is how one handler
// can serve both sides.
void QARPrtDraftBothSidesPanel::OnNeutralReplace(QARCommand* sender, QARNotification*, void*) {
  auto* command = dynamic_cast<QARPrtDraftModifyCom*>(GetFather());
  if (QARISpecObject_var neutral = OnlySelected(sender); command && neutral) command->SetNeutralToReplace(neutral);
}

void QARPrtDraftBothSidesPanel::OnLimitingReplace(QARCommand* sender, QARNotification*, void*) {
  auto* command = dynamic_cast<QARPrtDraftModifyCom*>(GetFather());
  if (QARISpecObject_var limiting = OnlySelected(sender); command && limiting) command->SetLimitingToReplace(limiting);
}

// Without this reset a replacement begun in the selector would still be waiting after it was
// closed, and the next face picked could be taken for it.
void QARPrtDraftBothSidesPanel::OnFaceListClose(QARCommand*, QARNotification*, void*) {
  if (auto* command = dynamic_cast<QARPrtDraftModifyCom*>(GetFather())) command->ResetFaceToReplace();
}

void QARPrtDraftBothSidesPanel::OnNeutralListClose(QARCommand*, QARNotification*, void*) {
  if (auto* command = dynamic_cast<QARPrtDraftModifyCom*>(GetFather())) command->ResetNeutralToReplace();
}

void QARPrtDraftBothSidesPanel::OnLimitingListClose(QARCommand*, QARNotification*, void*) {
  if (auto* command = dynamic_cast<QARPrtDraftModifyCom*>(GetFather())) command->ResetLimitingToReplace();
}
