// The shared behaviour of the library's contextual-menu items.
#include "framework/panels/QARPrtContextualItem.h"

#include "qar/catalogs.h"
#include "qar/engine.h"
#include "qar/mmui.h"

QARPrtContextualItem::QARPrtContextualItem(const QARPrtContextualItemTexts& texts, QARNotification* notification)
    : texts_(texts), notification_(notification) {}

QARPrtContextualItem::~QARPrtContextualItem() {
  if (category_) category_->Release();
  category_ = nullptr;
  if (notification_) QARCleaner::DeleteOnTransactionEnd(notification_);
  notification_ = nullptr;
}

HRESULT QARPrtContextualItem::SetCtxCategory(QARIZVNCtxCategory*& category) {
  if (category) category->AddRef();
  if (category_) category_->Release();
  category_ = category;
  return S_OK;
}

HRESULT QARPrtContextualItem::GetCtxCategory(QARIZVNCtxCategory*& category) {
  category = category_;
  return S_OK;
}

HRESULT QARPrtContextualItem::GetName(QARString& name) {
  name = texts_.name;
  return S_OK;
}

HRESULT QARPrtContextualItem::GetTitle(QARUnicodeString& title) {
  title = QARMsgCatalog::BuildMessage(texts_.catalog, texts_.titleKey);
  return S_OK;
}

HRESULT QARPrtContextualItem::GetIconName(QARString& iconName) {
  iconName = texts_.iconName;
  return S_OK;
}

HRESULT QARPrtContextualItem::GetNotification(QARNotification*& notification) {
  notification = notification_;
  return S_OK;
}

HRESULT QARPrtContextualItem::IsAvailable(unsigned char& available, unsigned long&, QARListValQARISpecObject_var) {
  available = 1;
  return S_OK;
}

HRESULT QARPrtContextualItem::IsSeparatorNeededBefore(unsigned char& needed) {
  needed = texts_.separatorBefore ? 1 : 0;
  return S_OK;
}

HRESULT QARPrtContextualItem::GetItemType(QARIZVNCtxItem::QARZVNItemType& type) {
  type = QARIZVNCtxItem::QARZVNItemNotification;
  return S_OK;
}

QARNotification* QARPrtNewFeatureItemNotification(const char* commandName, const char* itemName) {
  auto* info = static_cast<QARGuiCommandStackInfo*>(QARPrtNewInstance<QARGuiCommandStackInfo>(
      0, QARISpecObject_var(), QARUnicodeString(commandName), QARUnicodeString(itemName)));
  QARNotification* notification = QARPrtNewItemNotification<QARGuiCommandStackNotification>(info, 0);
  if (info) info->Release();  // the notification holds its own reference
  return notification;
}
