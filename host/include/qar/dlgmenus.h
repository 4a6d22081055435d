// Contextual menus of the dialog toolkit: the menu the viewer shows for a right-click and the push
// and radio items its receivers add while the right-click lasts. The user chooses an item by name;
// the item sends its notification up its command tree, so that the command made its father hears it.
#pragma once

#include "qar/dialog.h"

// A contextual menu: a window whose children are its items, in the order they were made. Items
// belong to the menu, which ends them with itself.
class QARDlgContextualMenu : public QARDialog {
  QAR_DECLARE_CLASS(QARDlgContextualMenu)
 public:
  explicit QARDlgContextualMenu(QARCommand* parent = nullptr, const char* name = "ContextualMenu")
      : QARDialog(parent, name, 0) {}
  // The user chooses the item named name: answers false when the menu has none (or it is
  // insensitive).
  bool Choose(const char* name);
  // The menu a right-click on control opens: the contextual menu named name among its children
  // (a field's, an editor's), null when it offers none.
  static QARDlgContextualMenu* Of(const QARDialog* control, const char* name);
  // The user opens the menu by a right-click on line (0-based, on its first cell) of the list it
  // belongs to (-1: on no line), or closes it: each sends the visibility notification.
  static const char* GetVisibilityNotification() { return "QARDlgMenuVisibilityNotification"; }
  bool Open(int line = -1);
  // The same on the cell of column (0-based) of that line.
  bool OpenOnCell(int line, int column);
  void Close();
  bool IsOpen() const { return open_; }
  // The line the menu was opened on, -1 for none; the column of its cell, -1 for none.
  int GetLineUnder() const { return line_; }
  int GetColumnUnder() const { return column_; }

 private:
  bool open_ = false;
  int line_ = -1;
  int column_ = -1;
};

// An item that does something when chosen: sends QARDlgMenuIActivateNotification.
class QARDlgPushItem : public QARDialog {
  QAR_DECLARE_CLASS(QARDlgPushItem)
 public:
  QARDlgPushItem(QARDlgContextualMenu* menu, const char* name, QARDlgStyle style = 0) : QARDialog(menu, name, style) {}
  static const char* GetMenuIActivateNotification() { return "QARDlgMenuIActivateNotification"; }
  bool Choose();
};

// Radio items of one menu form one group. Choosing an unchecked item unchecks the checked one,
// which sends its modify notification, then checks the item, which sends its own; choosing a
// checked item changes nothing and sends nothing.
class QARDlgRadioItem : public QARDialog {
  QAR_DECLARE_CLASS(QARDlgRadioItem)
 public:
  QARDlgRadioItem(QARDlgContextualMenu* menu, const char* name, QARDlgStyle style = 0) : QARDialog(menu, name, style) {}
  static const char* GetRadItemModifyNotification() { return "QARDlgRadItemModifyNotification"; }
  // QARDlgCheck or QARDlgUncheck (unchecked at first); the program's change sends nothing.
  void SetState(int state) { state_ = state; }
  int GetState() const { return state_; }
  bool Choose();

 private:
  void Change(int state);
  int state_ = QARDlgUncheck;
};

// An item that the user checks or unchecks: choosing it toggles its state, then it sends its modify
// notification.
class QARDlgCheckItem : public QARDialog {
  QAR_DECLARE_CLASS(QARDlgCheckItem)
 public:
  QARDlgCheckItem(QARDlgContextualMenu* menu, const char* name, QARDlgStyle style = 0) : QARDialog(menu, name, style) {}
  static const char* GetChkItemModifyNotification() { return "QARDlgChkItemModifyNotification"; }
  // QARDlgCheck or QARDlgUncheck (unchecked at first); the program's change sends nothing.
  void SetState(int state) { state_ = state; }
  int GetState() const { return state_; }
  bool Choose();

 private:
  int state_ = QARDlgUncheck;
};

class QARDlgChkItemModifyNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARDlgChkItemModifyNotification)
};
class QARDlgMenuVisibilityNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARDlgMenuVisibilityNotification)
};
class QARDlgMenuIActivateNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARDlgMenuIActivateNotification)
};
class QARDlgRadItemModifyNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARDlgRadItemModifyNotification)
};
