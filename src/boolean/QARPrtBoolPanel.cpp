// The boolean classic panel: its controls, texts, menus and layout, the field the user works in,
// what its fields show and the notifications it sends its command.
#include "boolean/QARPrtBoolPanel.h"

#include <string>
#include <vector>

#include "boolean/QARPrtBoolCom.h"
#include "framework/panels/ControlCallbackTable.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/features/part.h"
#include "qar/guimenus.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

// Shows the operands of a boolean operation and turns the user's clicks into notifications for the
// command. The constructor only turns the operation's name into a code; the controls exist once
// Initialize has stored the mode and context and called Build. Clicks set activeField_, refresh
// the highlight and then notify the command. The command answers through the Show methods, and
// showing either operand also moves the active field. Controls that depend on the operation, the
// context or the catalog may be null, and later methods test for that.
QAR_PRT_IMPLEMENT_CLASS(QARPrtBoolPanel, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr const char* kBoolPanelCatalog = "QARPrtBoolPanel";
constexpr QARDlgStyle kPanelStyle = 0x1411c00;
const std::vector<std::string> kViewItems = {"QARZVNCenterGraphMenu", "QARZVNReframeOnHSOMenu",
                                             "QARZVNSwapHideShowMenu", "QARZVNOpenPropertyMenu",
                                             "QARZVNOtherSelectionsMenu"};
const std::vector<std::string> kRdxItems = {"QARZVNRemodixMenu", "QARZVNRemodixBased"};

// A volume name gives the same code as its solid counterpart, so "ADD" and "ADD_VOLUME" are both
// OpAdd. The code alone does not tell the context, which has to be asked for separately.
int OperationOf(const QARString& name) {
  if (name == "ASSEMBLE") return QARPrtBoolCom::OpAssemble;
  if (name == "INTERSECT" || name == "INTERSECT_VOLUME") return QARPrtBoolCom::OpIntersect;
  if (name == "REMOVE" || name == "REMOVE_VOLUME") return QARPrtBoolCom::OpRemove;
  if (name == "ADD" || name == "ADD_VOLUME") return QARPrtBoolCom::OpAdd;
  return QARPrtBoolCom::OpUnknown;
}

QARUnicodeString Text(const char* key) { return QARMsgCatalog::BuildMessage(kBoolPanelCatalog, key); }

void Offer(QARZVNUISelector* field, const std::vector<std::string>& items) {
  for (const std::string& item : items) field->SetContextualItem(item.c_str(), "");
}

// The name a field shows for an element: its display name, "No spec" for none.
QARUnicodeString DisplayName(const QARISpecObject_var& element) {
  return element ? element->GetDisplayName() : QARUnicodeString("No spec");
}

// The element's name, its father's and its grandfather's, separated by "/".
QARUnicodeString PathText(const QARISpecObject_var& element) {
  std::string text;
  QARISpecObject_var at = element;
  for (int level = 3; at && level > 0; --level) {
    text += DisplayName(at).str();
    at = at->GetFather();
    // The separator is added only if another name follows. A pad in a body in a part gives
    // "Pad/Body/Part", an element with a single father gives "Pad/Body", and a null element gives
    // an empty text rather than "No spec".
    if (at && level > 1) text += "/";
  }
  return QARUnicodeString(text);
}

}  // namespace

QARPrtBoolPanel::QARPrtBoolPanel(QARString operation, int)
    : QARPrtDialog("Insert", kPanelStyle, 0, 0), operation_(OperationOf(operation)) {}

QARPrtBoolPanel::~QARPrtBoolPanel() {
  // The pointers are cleared before the panel is hidden, so a refresh that arrives from here on
  // finds no field to touch. The controls themselves are not deleted here.
  secondOperandsField_ = nullptr;
  afterField_ = nullptr;
  firstOperandField_ = nullptr;
  mainFrame_ = nullptr;
  simplifyCheck_ = nullptr;
  SetVisibility(QARDlgHide);
  editedFeature_ = nullptr;
}

QARString QARPrtBoolPanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtBoolPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

bool QARPrtBoolPanel::RdxSwitchOn() const {
  return IsInPartContext() ? prt_solid_bool_rdx != 0 : prt_volume_bool_rdx != 0;
}

void QARPrtBoolPanel::Initialize(const QARString&, int creation, int context) {
  // The mode and the context must be stored before Build, which chooses controls, callbacks, menus
  // and layout by them. The panel is shown only when it is complete.
  creationMode_ = creation;
  SetContext(context);
  Build();
  SetDefaultButton(QARDlgWndBtnOK);
  SetVisibility(QARDlgShow);
}

void QARPrtBoolPanel::Build() {
  mainFrame_ = GetMainFrame();
  const bool volume = IsInVolumeContext();
  QARMsgCatalog catalog;
  const bool loaded = SUCCEEDED(catalog.LoadMsgCatalog(kBoolPanelCatalog));
  // The frame has to exist before iconLabel_, which is created inside it further down. Both are
  // made in the volume context only.
  if (volume) iconFrame_ = new QARDlgFrame(mainFrame_, "Frame1", 0xc0000);
  operandsLabel_ = new QARDlgLabel(mainFrame_, "labReo");
  // The feature icon is made for intersect, remove and add on volumes; the comparison relies on
  // their codes being the highest. An unknown operation gets a label without an icon. In the other
  // cases, such as a missing catalog, featureIconLabel_ stays null and LayOut uses iconLabel_
  // instead.
  if (volume && loaded && operation_ >= QARPrtBoolCom::OpIntersect) {
    featureIconLabel_ = new QARDlgLabel(mainFrame_, "_LabFeatureIcon");
    featureIconLabel_->SetIconName(operation_ == QARPrtBoolCom::OpIntersect ? "I_IntersectVolume"
                                   : operation_ == QARPrtBoolCom::OpRemove  ? "I_RemoveVolume"
                                                                            : "I_AddVolume");
  } else if (volume && loaded && operation_ == QARPrtBoolCom::OpUnknown) {
    featureIconLabel_ = new QARDlgLabel(mainFrame_, "NULL");
  }
  // With the setting on, each operation gets the box; with it off, only the add of solids does.
  // Without the catalog there is no box at all, so simplifyCheck_ must be tested before use.
  if (loaded && (prt_booleansimplif != 0 || (operation_ == QARPrtBoolCom::OpAdd && !volume)))
    simplifyCheck_ = new QARDlgCheckButton(mainFrame_, "Simplify geometry");
  if (volume) iconLabel_ = new QARDlgLabel(iconFrame_, "labIcon");
  firstOperandLabel_ = new QARDlgLabel(mainFrame_, operation_ == QARPrtBoolCom::OpRemove ? "labFrom" : "labTo");
  afterLabel_ = new QARDlgLabel(mainFrame_, "labAfter");
  secondOperandsField_ = new QARZVNUISelectorList(mainFrame_, "ftrreo", 3, 0x40c0000);
  if (QARDlgSelectorList* list = secondOperandsField_->GetEditor()) {
    list->SetVisibleTextWidth(1);
    list->SetVisibleTextHeight(1);
  }
  afterField_ = new QARZVNUISelector(mainFrame_, "ftrafter", 0xc0000);
  firstOperandField_ = new QARZVNUISelector(mainFrame_, "ftrto", 0xc0000);
  BuildTexts(loaded);
  BuildMenus();
  if (creationMode_ == 0)
    AddAnalyseNotificationCB(nullptr, QARPrtSwapOperandNotification::ClassName(), &QARPrtBoolPanel::OnSwapOperand,
                             nullptr);
  // When a solid operation is edited its first operand is shown but cannot be picked again. In the
  // volume context the field stays open.
  if (creationMode_ == 0 && IsInPartContext()) firstOperandField_->SetSensitivity(QARDlgDisable);
  using P = QARPrtBoolPanel;
  const char* activate = QARZVNUISelector::GetActivateNotification();
  AddControlCallbacks(*this,
                      {{simplifyCheck_, QARDlgCheckButton::GetChkBModifyNotification(), &P::OnSimplifyModified}});
  LayOut();
  AddControlCallbacks(*this, {{secondOperandsField_, activate, &P::OnSecondOperandsClick},
                              {secondOperandsField_->GetEditor(), QARDlgSelectorList::GetListClickNotification(),
                               &P::OnSecondOperandsClick}});
  // A pick in the first field comes with its data; its removal without.
  static int kPicked = 1;
  // The callback receives the address of kPicked, which must therefore outlive this method; that
  // is why it is static. OnFirstOperandEvent only tests the pointer and does not read the value.
  AddAnalyseNotificationCB(firstOperandField_, activate, &P::OnFirstOperandEvent, &kPicked);
  AddControlCallbacks(*this,
                      {{firstOperandField_, QARZVNUISelectorRemoveNotification::ClassName(), &P::OnFirstOperandEvent},
                       {afterField_, activate, &P::OnAfterSelect}});
}

void QARPrtBoolPanel::BuildTexts(bool loaded) {
  // Without the catalog no title is set on any control.
  if (!loaded) return;
  // The three tables are indexed by the operation code, so their rows must follow the order
  // unknown, assemble, intersect, remove, add. A new operation needs a row in each of them.
  static const char* const kTitles[] = {"PanErrTitle.Title", "PanErrTitleASS.Title", "PanErrTitleINT.Title",
                                        "PanErrTitleRMV.Title", "PanErrTitleADD.Title"};
  static const char* const kVolumeFirst[] = {"labTo_Title", "PanErrTitleASS.Title", "PanFirstTitleVolINT.Title",
                                             "PanFirstTitleVolRMV.Title", "PanFirstTitleVolADD.Title"};
  static const char* const kVolumeIcon[] = {"labReo_Title", "", "PanErrTitleVolINT.Title", "PanErrTitleVolRMV.Title",
                                            "PanErrTitleVolADD.Title"};
  const bool volume = IsInVolumeContext();
  SetTitle(Text(kTitles[operation_]));
  // In the part context the label repeats the panel's own title, except for an unknown operation,
  // which has a text of its own.
  operandsLabel_->SetTitle(Text(volume                                   ? kVolumeFirst[operation_]
                                : operation_ == QARPrtBoolCom::OpUnknown ? "labReo_Title"
                                                                         : kTitles[operation_]));
  if (iconLabel_ && *kVolumeIcon[operation_]) iconLabel_->SetTitle(Text(kVolumeIcon[operation_]));
  firstOperandLabel_->SetTitle(Text(volume                                  ? "labBaseObj.Title"
                                    : operation_ == QARPrtBoolCom::OpRemove ? "labFrom.Title"
                                                                            : "labto.Title"));
  afterLabel_->SetTitle(Text("labafter.Title"));
  if (simplifyCheck_) simplifyCheck_->SetTitle(Text("SimplifyGeometryChkBtn.Title"));
}

void QARPrtBoolPanel::BuildMenus() {
  const bool rdx = RdxSwitchOn();
  Offer(secondOperandsField_, kViewItems);
  if (rdx) Offer(secondOperandsField_, kRdxItems);
  afterField_->SetSensitivity(QARDlgDisable);
  // The edit of an add, and under the switch the edit of any solid operation, offers the remove
  // item; everything else the view items, with the direct-editing items under the switch.
  const bool add = operation_ == QARPrtBoolCom::OpAdd;
  // Editing a solid remove gives the remove item only with the switch on; with it off, the view
  // items are offered. Editing an add gives the remove item in both cases.
  const bool removeItem = creationMode_ == 0 && (add || (rdx && IsInPartContext()));
  Offer(firstOperandField_, removeItem ? std::vector<std::string>{"QARZVNRemoveMenu"} : kViewItems);
  // The edit of a volume add is the one case that gets the remove item and the direct-editing
  // items together. For a solid edit under the switch the remove item stands alone.
  if (rdx && (!removeItem || (add && IsInVolumeContext()))) Offer(firstOperandField_, kRdxItems);
  firstOperandField_->SetVisuContextualMenu(creationMode_ == 0 && !rdx ? 1 : 0);
}

void QARPrtBoolPanel::LayOut() {
  if (IsInPartContext()) {
    mainFrame_->SetHorizontalAttachment(0, 5, {operandsLabel_, secondOperandsField_});
    mainFrame_->SetHorizontalAttachment(1, 2, {firstOperandLabel_, firstOperandField_});
    mainFrame_->SetHorizontalAttachment(2, 2, {afterLabel_, afterField_});
    if (simplifyCheck_) mainFrame_->SetHorizontalAttachment(3, 2, {simplifyCheck_});
    mainFrame_->SetVerticalAttachment(0, 1, {operandsLabel_, firstOperandLabel_, afterLabel_});
    mainFrame_->SetVerticalAttachment(1, 1, {secondOperandsField_, firstOperandField_, afterField_});
    return;
  }
  // The volume layout starts with an icon row, which moves the simplify box from row 3 to row 4.
  // It also puts the first operand above the second operands, the reverse of the part layout.
  QARDialog* icon = featureIconLabel_ ? static_cast<QARDialog*>(featureIconLabel_) : iconLabel_;
  mainFrame_->SetHorizontalAttachment(0, 5, {icon, iconFrame_});
  mainFrame_->SetHorizontalAttachment(1, 2, {firstOperandLabel_, firstOperandField_});
  mainFrame_->SetHorizontalAttachment(2, 2, {operandsLabel_, secondOperandsField_});
  mainFrame_->SetHorizontalAttachment(3, 2, {afterLabel_, afterField_});
  if (simplifyCheck_) mainFrame_->SetHorizontalAttachment(4, 2, {simplifyCheck_});
  mainFrame_->SetVerticalAttachment(0, 1, {icon, firstOperandLabel_, operandsLabel_, afterLabel_});
  mainFrame_->SetVerticalAttachment(1, 1, {iconFrame_, firstOperandField_, secondOperandsField_, afterField_});
}

// ---------------------------------------------------------------------------------------------
// The active field and the user's clicks
// ---------------------------------------------------------------------------------------------
void QARPrtBoolPanel::SetActiveField(int field) {
  // Fields are numbered 1 for the second operands, 2 for the first operand and 3 for After. Any
  // other value leaves no field highlighted.
  activeField_ = field;
  RefreshSelection();
}

void QARPrtBoolPanel::RefreshSelection() {
  // All the fields are cleared before one is selected, so no two stay highlighted together. The
  // null tests cover calls made before Build or after the destructor has cleared the pointers.
  for (QARZVNUISelector* field :
       {static_cast<QARZVNUISelector*>(secondOperandsField_), firstOperandField_, afterField_})
    if (field) field->ClearSelect();
  QARZVNUISelector* active = activeField_ == 1   ? static_cast<QARZVNUISelector*>(secondOperandsField_)
                             : activeField_ == 2 ? firstOperandField_
                             : activeField_ == 3 ? afterField_
                                                 : nullptr;
  if (active) active->SetSelect();
}

void QARPrtBoolPanel::OnSecondOperandsClick(QARCommand*, QARNotification*, void*) {
  // The active field is set before the notification goes out, so a command that calls
  // GetActiveField in response already gets 1.
  activeField_ = 1;
  RefreshSelection();
  _Send(new QARPrtSelectElementNotification);
}

void QARPrtBoolPanel::OnFirstOperandEvent(QARCommand*, QARNotification*, void* data) {
  activeField_ = 2;
  RefreshSelection();
  // Data means a pick, no data a removal. Despite its name, the "second element" notification
  // reports a pick in field 2, which holds the first operand.
  if (data)
    _Send(new QARPrtSelectSecondElementNotification);
  else
    _Send(new QARPrtRemoveClearNotification);
}

// activeField_ is left alone, so a click in After puts the highlight back on the field the user
// was working in.
void QARPrtBoolPanel::OnAfterSelect(QARCommand*, QARNotification*, void*) { RefreshSelection(); }

void QARPrtBoolPanel::OnSwapOperand(QARCommand*, QARNotification*, void*) {
  // After a swap in the edit of a volume operation, work goes on in the first operand's field.
  if (creationMode_ == 0 && IsInVolumeContext()) activeField_ = 2;
  RefreshSelection();
  _Send(new QARPrtSwapOperandNotificationForCom);
}

void QARPrtBoolPanel::OnSimplifyModified(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtSewingSimplifyNotification);
}

// ---------------------------------------------------------------------------------------------
// What the fields show
// ---------------------------------------------------------------------------------------------
void QARPrtBoolPanel::ShowFirstOperand(const QARISpecObject_var& element) {
  if (firstOperandField_ && element) {
    firstOperandField_->SetFeature(element.get(), "");
    firstOperandField_->SetTitle(PathText(element));
  }
  activeField_ = 2;
  RefreshSelection();
}

void QARPrtBoolPanel::ShowSecondOperands(const QARListValQARISpecObject_var& elements) {
  if (!secondOperandsField_) return;
  // The list is rebuilt from scratch on each call, so elements shown earlier do not pile up.
  secondOperandsField_->RemoveAll();
  // The list counts from 1, and null entries are skipped.
  for (int i = 1; i <= elements.Size(); ++i)
    if (elements[i]) secondOperandsField_->AddElement(elements[i].get(), "", "");
  activeField_ = 1;
  RefreshSelection();
  // Only a single operand has its path shown as the title. With two or more, no title is set here.
  if (QARDlgSelectorList* list = secondOperandsField_->GetEditor(); list && elements.Size() == 1)
    list->SetTitle(PathText(elements[1]));
}

void QARPrtBoolPanel::ShowDestination(const QARISpecObject_var& feature) {
  if (!afterField_) return;
  // Unlike ShowFirstOperand, a null feature is passed on and empties the field. The active field
  // does not change.
  afterField_->SetFeature(feature.get(), "");
  if (feature) afterField_->SetTitle(PathText(feature));
}

void QARPrtBoolPanel::ClearFirstOperandAndDestination() {
  // Only the contents go; the active field and its highlight stay as they were.
  if (firstOperandField_) firstOperandField_->SetFeature(nullptr, "");
  if (afterField_) afterField_->SetFeature(nullptr, "");
}

void QARPrtBoolPanel::SetSimplification(int* noSimplification) {
  // The value is the reverse of the box: 1 unchecks it and GetSimplification then returns true, 0
  // checks it and GetSimplification returns false. A null pointer leaves the box as it is.
  if (simplifyCheck_ && noSimplification)
    simplifyCheck_->SetState(*noSimplification != 0 ? QARDlgUncheck : QARDlgCheck, 0);
}

bool QARPrtBoolPanel::GetSimplification() const { return simplifyCheck_ && simplifyCheck_->GetState() != QARDlgCheck; }

void QARPrtBoolPanel::SetClearContextMenu(int mode) {
  if (!firstOperandField_) return;
  // The old items go whatever the mode is, so any mode but 1 leaves the field with none of its own
  // items.
  firstOperandField_->ClearContextualItems();
  if (mode == 1) firstOperandField_->SetContextualItem("QARZVNRemoveMenu", "");
}

void QARPrtBoolPanel::SetSwapContextMenu(int on) {
  // 0 means no change: it does not take away a swap item that was added before.
  if (!firstOperandField_ || on == 0) return;
  // Clearing first keeps a repeated call from adding the items twice. It also drops a remove item
  // set by BuildMenus or SetClearContextMenu.
  firstOperandField_->ClearContextualItems();
  Offer(firstOperandField_, kViewItems);
  firstOperandField_->SetContextualItem("QARPrtBoolSwapOperandsCtxMenu", "");
}

void QARPrtBoolPanel::DisableFirstOperandField() {
  // No method of this panel makes the field sensitive again, so the command should call this only
  // when the operand is settled.
  if (firstOperandField_) firstOperandField_->SetSensitivity(QARDlgDisable);
}

void QARPrtBoolPanel::DisableOperandFields() {
  if (secondOperandsField_) secondOperandsField_->SetSensitivity(QARDlgDisable);
  DisableFirstOperandField();
}
