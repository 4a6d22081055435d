// QARPrtFilletEditBlendCtxMenu: its texts by display and its notification.
#include "fillet/menus/QARPrtFilletEditBlendCtxMenu.h"

#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/widgets.h"

// Supplies the menu entry that edits a blend. The constructor hands the base fixed classic texts
// and the notification, and the two overrides ask at each call which display is in use, so one
// object serves both.
QAR_PRT_IMPLEMENT_CLASS(QARPrtFilletEditBlendCtxMenu, QARBaseUnknown, TypeOfClass_Implementation, "QARNull")
QAR_PRT_IMPLEMENT_CLASS(TIEQARIZVNCtxItemQARPrtFilletEditBlendCtxMenu, QARIZVNCtxItem, TypeOfClass_Tie, "QARNull")

namespace {
// The classic display's texts; the widget display's are read at each request.
const QARPrtContextualItemTexts kClassicTexts = {"EditBlendCtxMenu", "EditBlend", "QARPrtCreateVarFilletPanel", "",
                                                 false};
}  // namespace

QARPrtFilletEditBlendCtxMenu::QARPrtFilletEditBlendCtxMenu()
    : QARPrtContextualItem(kClassicTexts, QARPrtNewItemNotification<QARPrtEditBlendNotification>()) {}

HRESULT QARPrtFilletEditBlendCtxMenu::GetTitle(QARUnicodeString& title) {
  // The base answers with the classic texts given at construction.
  if (!IsVidDisplayRequired()) return QARPrtContextualItem::GetTitle(title);
  title = QARMsgCatalog::BuildMessage("QARPrtFilletPanelVidWidget", "Key_EditBlendValues");
  return S_OK;
}

HRESULT QARPrtFilletEditBlendCtxMenu::IsSeparatorNeededBefore(unsigned char& needed) {
  // The widget display puts a separator before this entry, and the classic one does not.
  needed = IsVidDisplayRequired() ? 1 : 0;
  return S_OK;
}
