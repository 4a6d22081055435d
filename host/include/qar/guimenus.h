// The shape-design menus of a selector field and the notifications that the shape-design
// selectors and command stack send: a contextual menu is a value of host items, each named by a
// category and an item, kept in the order the panel joined them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "qar/notification.h"
#include "qar/strings.h"

class QARGuiContextualMenuData {
 public:
  struct Entry {
    std::string category;  // empty for an item of no category
    std::string item;
    QARString icon;
    QARUnicodeString text1;  // for a command item: the command started
    QARUnicodeString text2;
  };

  // The empty menu: it offers no item.
  QARGuiContextualMenuData() = default;
  // Copied, moved and destroyed in the platform: the entries' code is compiled once there
  // instead of in every unit that passes a menu.
  QARGuiContextualMenuData(const QARGuiContextualMenuData& other);
  QARGuiContextualMenuData(QARGuiContextualMenuData&& other) noexcept;
  QARGuiContextualMenuData& operator=(const QARGuiContextualMenuData& other);
  QARGuiContextualMenuData& operator=(QARGuiContextualMenuData&& other) noexcept;
  ~QARGuiContextualMenuData();
  // One entry. An entry with neither category nor item is the empty menu.
  QARGuiContextualMenuData(const char* category, const char* item, const QARString& icon = QARString(),
                           const QARUnicodeString& text1 = QARUnicodeString(),
                           const QARUnicodeString& text2 = QARUnicodeString());

  // A menu of one entry that names no item (the menu a selector shows while its list is empty).
  static QARGuiContextualMenuData UnnamedEntry();

  // The entries of left, then those of right.
  friend QARGuiContextualMenuData operator|(const QARGuiContextualMenuData& left,
                                            const QARGuiContextualMenuData& right);

  const std::vector<Entry>& GetEntries() const { return entries_; }
  bool IsEmpty() const { return entries_.empty(); }
  // (category, item) of each entry, in order: what a user sees of the menu.
  std::vector<std::pair<std::string, std::string>> GetItems() const;

 private:
  std::vector<Entry> entries_;
};

// The shape-design command stack asks the running command to edit the profile of its feature.
class QARGuiCommandStackGoToProfileNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARGuiCommandStackGoToProfileNotification)
};

// The command stack asks the running command to show the element the user pointed at (the
// current row of a list) in the view.
class QARGuiCommandStackDefaultVisuNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARGuiCommandStackDefaultVisuNotification)
};

// A selector asks its command for the default selection of its field.
class QARZVNUIDefaultSelNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARZVNUIDefaultSelNotification)
};

// A selector asks its command to clear its field.
class QARZVNUISelectorRemoveNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARZVNUISelectorRemoveNotification)
};
