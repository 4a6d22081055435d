// The classic defeaturing panel: its controls, the list of filters, the kinds menu, the industry
// context and the support field.
#include "defeaturing/panels/QARPrtDefeaturingDlg.h"

#include <vector>

#include "defeaturing/notifications/DefeaturingNotifications.h"
#include "framework/commands/QARPrtPanelCmd.h"
#include "framework/panels/ControlSensitivity.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/dlgmenus.h"
#include "qar/dlgmultilist.h"
#include "qar/features/shape.h"
#include "qar/guimenus.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

// Builds the panel's controls once, in the constructor, and sends the user's actions on as
// notifications. Data comes back through UpdateList, which refills the list, rebuilds the kinds
// menu and decides whether OK and preview are available. The Plus button has no menu to open until
// UpdateList has received at least one kind. The industry and support controls exist only under
// certain conditions, so the methods test the pointers before using them. List rows count from 0
// in the toolkit and from 1 in the notifications, and SelectedRows makes the change.
QAR_PRT_IMPLEMENT_CLASS(QARPrtDefeaturingDlg, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kPanelStyle = 0x4000000;
constexpr QARDlgStyle kFillStyle = 0x80000;
constexpr QARDlgStyle kComboStyle = 0x200000;
constexpr QARDlgStyle kLabelStyle = 0x100000;
constexpr const char* kCatalog = "QARPrtDefeaturingDlg";

QARUnicodeString Text(const char* key) { return QARMsgCatalog::BuildMessage(kCatalog, key); }

}  // namespace

QARPrtDefeaturingDlg::QARPrtDefeaturingDlg(QARCommand* father, int context)
    : QARPrtDialog("QARPrtDefeaturingDlg", kPanelStyle, 0, 0), context_(context) {
  using P = QARPrtDefeaturingDlg;
  SetFatherCommand(father);
  // Unlike the father command just above, the father is set only when there is one.
  if (father) SetFather(father);
  SetContext(context);
  QARUnicodeString title;
  // The plain English title stands in when the resource chain has no "Title" key.
  SetTitle(GetResourceValueFromKey("Title", title) ? title : QARUnicodeString("Defeaturing"));
  // Stays hidden while it is being filled; nothing else in this class shows the panel, so its
  // owner has to.
  SetVisibility(QARDlgHide);
  QARDlgFrame* main = GetMainFrame();
  if (!main) return;
  // With another setting value industry_ and autoDetect_ stay null, and SetIndustryLine and
  // GetSelectedIndustryLine then do nothing.
  if (prt_defeaturing_draft_angle_filter == 1) BuildIndustryFrame(main);
  // A window the toolkit could not make leaves out what it would have held.
  if (auto* listFrame = new QARDlgFrame(main, "ListFrame", kFillStyle)) {
    list_ = new QARZVNUIMultiList(listFrame, "Liste", kFillStyle);
    if (QARDlgMultiList* list = GetList()) {
      list_->SetVisuContextualMenu(0);
      const QARUnicodeString column = Text("FilterColumnTitle");
      list->SetColumnTitles(1, &column);
      list->SetVisibleLineCount(5);
      list->SetVisibleTextWidth(33);
      AddAnalyseNotificationCB(list, QARDlgMultiList::GetListSelectNotification(), &P::OnListSelect, nullptr);
      AddAnalyseNotificationCB(list, QARDlgMultiList::GetListActivateNotification(), &P::OnListActivate, nullptr);
      // The field activated as a whole is the same request.
      AddAnalyseNotificationCB(list_, QARZVNUISelector::GetActivateNotification(), &P::OnListActivate, nullptr);
    }
  }
  if (auto* buttons = new QARDlgFrame(main, "ButtonsFrame", kFillStyle)) {
    plus_ = new QARDlgPushButton(buttons, "Plus");
    minus_ = new QARDlgPushButton(buttons, "Minus");
    // This label is never shown; it serves as the third member of the row attached below.
    auto* separator = new QARDlgLabel(buttons, "Separator");
    if (separator) separator->SetVisibility(QARDlgHide);
    if (plus_) {
      plus_->SetIconName("I_DefeaturingAddFilter");
      AddAnalyseNotificationCB(plus_, QARDlgPushButton::GetPushBActivateNotification(), &P::OnPlus, nullptr);
    }
    if (minus_) {
      minus_->SetIconName("I_DefeaturingRemoveFilter");
      AddAnalyseNotificationCB(minus_, QARDlgPushButton::GetPushBActivateNotification(), &P::OnMinus, nullptr);
    }
    if (plus_ && minus_ && separator) buttons->SetHorizontalAttachment(0, QARDlgKeepLayout, {plus_, minus_, separator});
  }
  // Outside the volume context support_ stays null, and the support methods return at once.
  if (context_ == QARPrtPanelCmd::VolumeContext) BuildSupportFrame(main);
  // Comes last because it needs list_; no row exists yet, so the tooltip starts as the one for no
  // selection.
  UpdateTooltip();
}

// Forgets the pointers and deletes nothing here: the controls were each created under a father
// window.
QARPrtDefeaturingDlg::~QARPrtDefeaturingDlg() {
  plus_ = minus_ = autoDetect_ = nullptr;
  list_ = nullptr;
  support_ = nullptr;
  kindsMenu_ = nullptr;
}

// Puts the panel's own catalog ahead of the base chain: index 0 gives this one, and index 2 asks
// the base for its index 1.
QARString QARPrtDefeaturingDlg::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtDefeaturingDlg") : QARPrtDialog::GetResourceFilename(index - 1);
}

void QARPrtDefeaturingDlg::BuildIndustryFrame(QARDlgFrame* main) {
  using P = QARPrtDefeaturingDlg;
  auto* frame = new QARDlgFrame(main, "industryContextFrame", kFillStyle);
  if (!frame) return;
  industryLabel_ = new QARDlgLabel(frame, "IndustryConetxtLabel");
  industry_ = new QARDlgCombo(frame, "IndustryContextCombo", kComboStyle);
  autoDetect_ = new QARDlgPushButton(frame, "AutoDetectPushButton");
  if (industryLabel_) industryLabel_->SetTitle(Text("IndustryConetxtLabel"));
  if (industry_) {
    for (const char* key : {"Default", "Casted", "PowerTrain"})
      industry_->InsertLine(Text(key), industry_->GetLineCount());
    AddAnalyseNotificationCB(industry_, QARDlgCombo::GetComboSelectNotification(), &P::OnIndustry, nullptr);
  }
  if (autoDetect_) {
    autoDetect_->SetTitle(Text("AutoDetectPushButton"));
    AddAnalyseNotificationCB(autoDetect_, QARDlgPushButton::GetPushBActivateNotification(), &P::OnAutoDetect, nullptr);
  }
  if (industryLabel_ && industry_ && autoDetect_)
    frame->SetHorizontalAttachment(0, QARDlgKeepLayout, {industryLabel_, industry_, autoDetect_});
}

void QARPrtDefeaturingDlg::BuildSupportFrame(QARDlgFrame* main) {
  using P = QARPrtDefeaturingDlg;
  auto* frame = new QARDlgFrame(main, "SupportFrame", 0);
  if (!frame) return;
  supportLabel_ = new QARDlgLabel(frame, "ObjectToDefeatureLabel", kLabelStyle);
  support_ = new QARZVNUISelector(frame, "ObjectToDefeature", kFillStyle);
  if (supportLabel_) supportLabel_->SetTitle(Text("ObjectToDefeatureLabel"));
  if (!support_) return;
  // The clear item lives in the field's contextual menu, so without that menu clear_ stays null
  // and OnClear is not connected.
  if (auto* menu = new QARDlgContextualMenu(support_, "CtxMenu")) clear_ = new QARDlgPushItem(menu, "ClearSelection");
  if (clear_) {
    clear_->SetTitle(Text("ClearSelection"));
    AddAnalyseNotificationCB(clear_, QARDlgPushItem::GetMenuIActivateNotification(), &P::OnClear, nullptr);
  }
  // ShowSupport tests the same setting before it attaches the 3D label, so the two conditions must
  // stay alike.
  if (prt_ui_modification != 0)
    support_->Set3DLabelText(Text("FrmRoot.FrmMain.SupportFrame.ObjectToDefeatureLabel.Title"));
  if (supportLabel_) frame->SetHorizontalAttachment(0, QARDlgKeepLayout, {supportLabel_, support_});
  AddAnalyseNotificationCB(support_, QARZVNUISelector::GetActivateNotification(), &P::OnSupport, nullptr);
}

QARDlgMultiList* QARPrtDefeaturingDlg::GetList() const { return list_ ? list_->GetMultiList() : nullptr; }

// Returns the selected rows as filter positions. The vector is sized from the selection count
// before the list writes into it, and a missing list gives the same empty result as no selection.
std::vector<int> QARPrtDefeaturingDlg::SelectedRows() const {
  QARDlgMultiList* list = GetList();
  if (!list) return {};
  std::vector<int> rows(static_cast<size_t>(list->GetSelectCount()));
  list->GetSelect(rows.data(), static_cast<int>(rows.size()));
  // Toolkit rows 0 and 2 become positions 1 and 3.
  for (int& row : rows) ++row;
  return rows;
}

void QARPrtDefeaturingDlg::UpdateTooltip() {
  if (list_) list_->SetTitle(Text(SelectedRows().empty() ? "ListTooltip_NoSelection" : "ListTooltip_Selection"));
}

void QARPrtDefeaturingDlg::OnListSelect(QARCommand*, QARNotification*, void*) {
  // UpdateList sets this button from the number of filters; from then on each change of selection
  // sets it again here.
  if (minus_) minus_->SetSensitivity(SelectedRows().empty() ? QARDlgDisable : QARDlgEnable);
  UpdateTooltip();
}

void QARPrtDefeaturingDlg::OnListActivate(QARCommand*, QARNotification*, void*) {
  const std::vector<int> rows = SelectedRows();
  // An activation with nothing selected sends nothing, so the position passed on is at least 1.
  if (!rows.empty()) _Send(new QARDefeaturingNotification_EditFilter(rows.front()));
  UpdateTooltip();
}

void QARPrtDefeaturingDlg::OnPlus(QARCommand*, QARNotification*, void*) {
  if (kindsMenu_) kindsMenu_->SetVisibility(QARDlgShow);
}

void QARPrtDefeaturingDlg::OnMinus(QARCommand*, QARNotification*, void*) {
  _Send(new QARDefeaturingNotification_RemoveFilter(SelectedRows()));
}

// Finds the chosen kind by the sender's place among the menu's children, which works because
// UpdateList creates the items in the order of kinds_. A sender that is not in the current menu is
// ignored.
void QARPrtDefeaturingDlg::OnKind(QARCommand* sender, QARNotification*, void*) {
  if (!kindsMenu_) return;
  const std::vector<QARDialog*>& items = kindsMenu_->GetDialogChildren();
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == sender && static_cast<int>(i) < kinds_.Size()) {
      // Children count from 0 and the list from 1, so the third item, at index 2, reads kinds_[3].
      _Send(new QARDefeaturingNotification_AddFilter(kinds_[static_cast<int>(i) + 1]));
      return;
    }
}

void QARPrtDefeaturingDlg::OnAutoDetect(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtAutoDetectNotification());
}

void QARPrtDefeaturingDlg::OnIndustry(QARCommand*, QARNotification*, void*) {
  // The notification is built without the chosen line; GetSelectedIndustryLine is where it can be
  // read.
  _Send(new QARPrtIndustryContextChangeNotification());
}

void QARPrtDefeaturingDlg::OnSupport(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtVolumeDefeaturingNotification());
}

void QARPrtDefeaturingDlg::OnClear(QARCommand*, QARNotification*, void*) { _Send(new QARPrtRemoveClearNotification()); }

// Replaces the whole content, so it can be called again after any change to the filters. The kinds
// are kept because OnKind later reads the late type from them.
void QARPrtDefeaturingDlg::UpdateList(const QARListValQARUnicodeString& titles,
                                      const QARListValQARUnicodeString& kinds) {
  using P = QARPrtDefeaturingDlg;
  QARDlgMultiList* list = GetList();
  if (list) list->ClearLine();
  titles_ = titles;
  kinds_ = kinds;
  const bool any = titles.Size() > 0;
  if (list)
    for (int i = 1; i <= titles.Size(); ++i) list->SetColumnItem(0, titles[i]);
  SetControlSensitive(minus_, any);
  // At least one filter is needed and, in the volume context, a shown support too: two filters
  // with an empty support field leave OK and preview disabled. ShowSupport and EmptySupport do not
  // work this out again, so call them before UpdateList.
  const bool ok = any && (context_ != QARPrtPanelCmd::VolumeContext || (support_ && support_->GetShownElement()));
  SetOKSensitivity(ok ? QARDlgEnable : QARDlgDisable);
  ManagePREVIEWSensitivity(ok ? 1 : 0);
  // The callbacks go before the menu whose items they watch, and the ids are dropped so that none
  // is removed twice.
  for (QARCallbackId id : kindCallbacks_) RemoveAnalyseNotificationCB(id);
  kindCallbacks_.clear();
  // Destruction is delayed because the call may come from one of this menu's own items, through
  // the notification OnKind sends.
  if (kindsMenu_) kindsMenu_->RequestDelayedDestruction();
  // Cleared before the returns below, so that OnPlus and OnKind cannot reach the old menu.
  kindsMenu_ = nullptr;
  if (!plus_) return;
  // With nothing to add, Plus is disabled and no menu is built.
  if (kinds.Size() == 0) {
    plus_->SetSensitivity(QARDlgDisable);
    return;
  }
  kindsMenu_ = new QARDlgContextualMenu(plus_, "MenuAvailableFilters");
  if (!kindsMenu_) return;
  kindsMenu_->SetVisibility(QARDlgHide);
  for (int i = 1; i <= kinds.Size(); ++i) {
    // The late type serves twice: as the item's window name and, below, as the name of the catalog
    // that holds the kind's "FilterTitle".
    auto* item = new QARDlgPushItem(kindsMenu_, kinds[i].ConvertToChar());
    if (!item) continue;
    item->SetTitle(QARMsgCatalog::BuildMessage(QARString(kinds[i].ConvertToChar()), "FilterTitle"));
    kindCallbacks_.push_back(
        AddAnalyseNotificationCB(item, QARDlgPushItem::GetMenuIActivateNotification(), &P::OnKind, nullptr));
  }
  plus_->SetSensitivity(QARDlgEnable);
  UpdateTooltip();
}

void QARPrtDefeaturingDlg::SetIndustryLine(int featureValue) {
  if (!industry_ || !autoDetect_) return;
  // Maps the feature's value to a combo line: 0 to 0, 9 to 1 and 1 to 2. Any other value, such as
  // 5, gives -1 and leaves the selection as it was.
  const int line = featureValue == 0 ? 0 : featureValue == 9 ? 1 : featureValue == 1 ? 2 : -1;
  if (line >= 0) industry_->SetSelect(line, 1);
}

void QARPrtDefeaturingDlg::GetSelectedIndustryLine(int& line) const {
  // Without the combo the argument is left untouched, so the caller should give it a starting
  // value.
  if (industry_) line = industry_->GetSelect();
}

// When the element is a slave geometry with a master, the field shows the master and its name,
// while the 3D label stays on the element that was passed in. A null element empties the field.
void QARPrtDefeaturingDlg::ShowSupport(const QARISpecObject_var& element) {
  if (!support_) return;
  QARISpecObject_var shown = element;
  if (const QARISlaveGeometry_var slave{element.get()})
    if (QARISpecObject_var master = slave->GetMasterElement()) shown = master;
  support_->SetFeature(shown.get(), shown ? shown->GetDisplayName() : QARUnicodeString());
  if (prt_ui_modification != 0) support_->Set3DLabel(element.get(), 1);
}

void QARPrtDefeaturingDlg::EmptySupport() {
  if (support_) support_->SetFeature(nullptr, QARUnicodeString());
}

void QARPrtDefeaturingDlg::SetSupportFocus(bool focus) {
  if (!support_) return;
  if (focus)
    support_->SetSelect();
  else
    support_->ClearSelect();
}
