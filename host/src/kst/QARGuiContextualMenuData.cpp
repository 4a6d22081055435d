// The contextual-menu value of the shape-design selectors and the payload-free notifications that
// the shape-design selectors and command stack send.
#include "qar/guimenus.h"

QAR_IMPLEMENT_CLASS(QARGuiCommandStackGoToProfileNotification, QARNotification, TypeOfClass_Implementation, "QARNull",
                    "QARHost")
QAR_IMPLEMENT_CLASS(QARGuiCommandStackDefaultVisuNotification, QARNotification, TypeOfClass_Implementation, "QARNull",
                    "QARHost")
QAR_IMPLEMENT_CLASS(QARZVNUIDefaultSelNotification, QARNotification, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARZVNUISelectorRemoveNotification, QARNotification, TypeOfClass_Implementation, "QARNull",
                    "QARHost")

QARGuiContextualMenuData::QARGuiContextualMenuData(const char* category, const char* item, const QARString& icon,
                                                   const QARUnicodeString& text1, const QARUnicodeString& text2) {
  std::string categoryName = category ? category : "";
  std::string itemName = item ? item : "";
  if (categoryName.empty() && itemName.empty()) return;
  entries_.push_back({std::move(categoryName), std::move(itemName), icon, text1, text2});
}

QARGuiContextualMenuData::QARGuiContextualMenuData(const QARGuiContextualMenuData& other) = default;
QARGuiContextualMenuData::QARGuiContextualMenuData(QARGuiContextualMenuData&& other) noexcept = default;
QARGuiContextualMenuData& QARGuiContextualMenuData::operator=(const QARGuiContextualMenuData& other) = default;
QARGuiContextualMenuData& QARGuiContextualMenuData::operator=(QARGuiContextualMenuData&& other) noexcept = default;
QARGuiContextualMenuData::~QARGuiContextualMenuData() = default;

QARGuiContextualMenuData QARGuiContextualMenuData::UnnamedEntry() {
  QARGuiContextualMenuData menu;
  menu.entries_.push_back({});
  return menu;
}

QARGuiContextualMenuData operator|(const QARGuiContextualMenuData& left, const QARGuiContextualMenuData& right) {
  QARGuiContextualMenuData joined = left;
  joined.entries_.insert(joined.entries_.end(), right.entries_.begin(), right.entries_.end());
  return joined;
}

std::vector<std::pair<std::string, std::string>> QARGuiContextualMenuData::GetItems() const {
  std::vector<std::pair<std::string, std::string>> items;
  items.reserve(entries_.size());
  for (const Entry& entry : entries_) items.emplace_back(entry.category, entry.item);
  return items;
}
