// The classic dialog toolkit, headless: windows as nodes of the command tree, notify windows shown
// blocking, the application frame with its main window, dialog boxes with their standard buttons,
// frames and their attachments, and the controls, each keeping its state and offering the user's
// actions to a test. Blocking windows take the answer a test queued and are recorded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

#include "qar/engine.h"
#include "qar/guimenus.h"
#include "qar/strings.h"

// Style bits given to a dialog's constructor. The toolkit reads those named here; it keeps the
// others (icon, modality and layout bits such as 0x200, 0x40000 and 0x8000000) without acting on
// them. A dialog box's standard buttons are the button bits of its style; the value of a button
// is its bit (SetDefaultButton takes it, 0 for none).
using QARDlgStyle = uint64_t;
constexpr QARDlgStyle QARDlgNfyOKButton = 0x100000;      // a notify window closed by OK
constexpr QARDlgStyle QARDlgNfyYesNoButtons = 0x800000;  // a notify window asking Yes or No
constexpr QARDlgStyle QARDlgWndBtnOK = 0x400;
constexpr QARDlgStyle QARDlgWndBtnCancel = 0x800;
constexpr QARDlgStyle QARDlgWndBtnApply = 0x1000;
constexpr QARDlgStyle QARDlgWndBtnClose = 0x10000;
constexpr QARDlgStyle QARDlgWndBtnPreview = 0x400000;
constexpr QARDlgStyle QARDlgWndBtnHelp = 0x1000000;

// Visibility and sensitivity values of a dialog.
enum QARDlgVisibility : int { QARDlgShow = 2, QARDlgHide = 4 };
enum QARDlgSensitivity : int { QARDlgEnable = 8, QARDlgDisable = 16 };

// Codes of the buttons that close a blocking notify window.
enum QARDlgButtonCode : int { QARDlgOKAnswer = 1, QARDlgYesAnswer = 3, QARDlgNoAnswer = 4 };

// States of check and radio buttons.
enum QARDlgCheckState : int { QARDlgCheck = 0x40000, QARDlgUncheck = 0x80000 };

// Where a cell of a grid puts its control; the toolkit records the value (30, 126, 2, 4, 120...).
struct QARDlgGridConstraints {
  int row = 0;
  int column = 0;
  int rowSpan = 1;
  int columnSpan = 1;
  int justification = 0;
};

// A window of the toolkit. Two trees meet in it: the dialog tree (the window it was made in, and
// the windows made in it) and the command tree, whose father is at first the same window and which
// a command changes with SetFather to hear the window's notifications. A window made in a window
// that has a parent of its own (a control in a frame, a frame in a panel) belongs to that window,
// which destroys it with itself; a top window (made in the main window, or without parent) belongs
// to its maker and ends by RequestDelayedDestruction. A new dialog starts hidden and sensitive.
class QARDialog : public QARCommand {
  QAR_DECLARE_CLASS(QARDialog)
 public:
  QARDialog(QARCommand* parent, const char* name, QARDlgStyle style);
  ~QARDialog() override;

  void SetTitle(const QARUnicodeString& title) { title_ = title; }
  const QARUnicodeString& GetTitle() const { return title_; }
  void SetIconName(const QARString& icon) { iconName_ = icon; }
  const QARString& GetIconName() const { return iconName_; }
  // A dialog box shown or hidden is recorded (see qar/records.h).
  void SetVisibility(int visibility);
  int GetVisibility() const { return visibility_; }
  void SetSensitivity(int sensitivity) { sensitivity_ = sensitivity; }
  int GetSensitivity() const { return sensitivity_; }
  QARDlgStyle GetStyle() const { return style_; }
  void SetGridConstraints(int row, int column, int rowSpan, int columnSpan, int justification) {
    grid_ = {row, column, rowSpan, columnSpan, justification};
  }
  const QARDlgGridConstraints& GetGridConstraints() const { return grid_; }

  // The window the dialog was made in (null for a root window); the windows made in it, oldest first.
  QARDialog* GetDialogParent() const { return dialogParent_; }
  const std::vector<QARDialog*>& GetDialogChildren() const { return dialogChildren_; }
  // The first window made in this one, at any depth, whose name is name and whose destruction was
  // not requested; null when none is.
  QARDialog* FindDialog(const char* name) const;

  // The resource files of a dialog, most derived class first: a class answers its own file at
  // index 0 and its base's answer for the index minus one past it. The toolkit's classes have no
  // file of their own: they answer an empty string, which ends the chain.
  virtual QARString GetResourceFilename(int index) const;
  // The text of key in the first resource file of the chain that holds it (the file named by
  // GetResourceFilename(0), then 1, ...): a file is its resource catalog, then its message catalog,
  // so a panel finds its title key in either. Answers 1 and sets value, or 0 and leaves it.
  int GetResourceValueFromKey(const QARString& key, QARUnicodeString& value) const;

  // A top window hands its maker's reference to the host; a window that belongs to its parent
  // leaves it, which hands over its own. Asking twice changes nothing.
  void RequestDelayedDestruction() override;

  // Allocation of every window: null (no exception) when a test made the next window impossible
  // to create, so the caller's "no window" path runs.
  static void* operator new(size_t size) noexcept;
  static void operator delete(void* p);

 protected:
  // Whether the user can act on the dialog now: it and the windows it lies in are sensitive (a
  // field made insensitive takes no click in its list either).
  bool IsUserActionAllowed() const;
  bool RefusesUserActions() const override { return sensitivity_ != QARDlgEnable; }
  // Sends notification (a new object, which the delivery then owns) from the dialog up its command
  // tree: its own callbacks first, then its father's, and so on (docs/engine.md, rule 1).
  void Notify(QARNotification* notification) { SendNotification(this, notification); }
  // The same, delivered before it returns: a set from code with notification is synchronous.
  void NotifyNow(QARNotification* notification) { SendNotificationNow(this, notification); }

 private:
  friend class QARApplicationFrame;
  void LeaveDialogParent();
  QARDlgStyle style_;
  QARUnicodeString title_;
  QARString iconName_;
  int visibility_ = QARDlgHide;
  int sensitivity_ = QARDlgEnable;
  QARDlgGridConstraints grid_;
  QARDialog* dialogParent_ = nullptr;       // weak
  std::vector<QARDialog*> dialogChildren_;  // weak; the owned ones are also in owned_
  std::vector<QARDialog*> owned_;           // one reference each
  bool ownedByParent_ = false;
  bool destructionRequested_ = false;
  bool rootWindow_ = false;  // the main window: the windows made in it are top windows
};

// A message window with a text and the buttons its style gives (OK, or Yes and No).
class QARDlgNotify : public QARDialog {
  QAR_DECLARE_CLASS(QARDlgNotify)
 public:
  QARDlgNotify(QARCommand* parent, const char* name, QARDlgStyle style);
  ~QARDlgNotify() override;

  void SetText(const QARUnicodeString& text) { text_ = text; }
  const QARUnicodeString& GetText() const { return text_; }

  // Shows text under title and waits for the user: answers the code of the button that closed
  // the window, the one a test queued, else Yes for a Yes/No window and OK for the others. Every
  // call is recorded (see QARDlgModalRecords).
  int DisplayBlocked(const QARUnicodeString& text, const QARUnicodeString& title);

  // The user presses OK in the window shown without blocking: sends QARDlgDiaOKNotification.
  // Answers false, and nothing is sent, when the window is hidden, has no OK button or the user
  // cannot act on it.
  bool PushOK();

 private:
  QARUnicodeString text_;
};

// The notify window of the application frame, made on its main window.
class QARFrmNotify : public QARDlgNotify {
  QAR_DECLARE_CLASS(QARFrmNotify)
 public:
  QARFrmNotify(QARCommand* parent, const char* name, QARDlgStyle style);
};

// The application frame: one per session, with the main window that message windows are made on.
class QARApplicationFrame : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARApplicationFrame)
 public:
  static QARApplicationFrame* GetFrame();
  QARDialog* GetMainWindow() const { return mainWindow_; }

 private:
  QARApplicationFrame();
  ~QARApplicationFrame() override;
  QARDialog* mainWindow_;
};

// ---------------------------------------------------------------------------------------------
// Notifications of the toolkit
// ---------------------------------------------------------------------------------------------
// Each user action on a control sends a new notification of the control's class from the control
// up its command tree. A command hears it with AddAnalyseNotificationCB, giving the control as the
// sender and the class name its accessor answers (QARDlgPushButton::GetPushBActivateNotification).
#define QAR_DIALOG_NOTIFICATIONS(X)                                                              \
  X(QARDlgPushBActivateNotification) /* a push button pressed */                                 \
  X(QARDlgChkBModifyNotification)    /* a check button's state changed */                        \
  X(QARDlgRadBModifyNotification)    /* a radio button checked */                                \
  X(QARDlgComboSelectNotification)   /* a line of a combo selected */                            \
  X(QARDlgEditModifyNotification)    /* the text of an editor typed */                           \
  X(QARDlgSpinnerModifyNotification) /* the value of a spinner changed */                        \
  X(QARDlgListSelectNotification)    /* the selection of a selector list changed */              \
  X(QARDlgListClickNotification)     /* a single click in a selector list */                     \
  X(QARDlgListActivateNotification)  /* a double click on a line of a multi-column list */       \
  X(QARDlgTabSelectNotification)     /* a page of a tab container selected */                    \
  X(QARDlgDiaOKNotification)         /* the standard buttons of a dialog box, and its closing */ \
  X(QARDlgDiaAPPLYNotification)                                                                  \
  X(QARDlgDiaCANCELNotification)                                                                 \
  X(QARDlgDiaHELPNotification)                                                                   \
  X(QARDlgDiaPREVIEWNotification)                                                                \
  X(QARDlgDiaCLOSENotification)                                                                  \
  X(QARDlgWindCloseNotification)

#define QAR_DIALOG_DECLARE_NOTIFICATION(Class) \
  class Class : public QARNotification {       \
    QAR_DECLARE_CLASS(Class)                   \
  };
QAR_DIALOG_NOTIFICATIONS(QAR_DIALOG_DECLARE_NOTIFICATION)
#undef QAR_DIALOG_DECLARE_NOTIFICATION

// ---------------------------------------------------------------------------------------------
// Windows that lay out their children, and dialog boxes
// ---------------------------------------------------------------------------------------------

// Attachment kinds of a tabulation (1 to 5, the toolkit's values; recorded, not computed).
enum QARDlgAttachment : int {
  QARDlgTopOrLeft = 1,
  QARDlgRelative = 2,
  QARDlgKeepLayout = 3,
  QARDlgRightOrBottom = 4,
  QARDlgCenter = 5,
};
// How InsertAlong...Tab places the new control beside the reference one.
enum QARDlgInsertionMode : int { QARDlgInsertAfter = 0, QARDlgInsertBefore = 1 };

// A window whose children are attached to numbered horizontal and vertical tabulations. Each
// tabulation keeps its controls in order, each with the kind it was attached with.
class QARDlgWindow : public QARDialog {
  QAR_DECLARE_CLASS(QARDlgWindow)
 public:
  // Made and destroyed in the platform, so that a window's tables are built in one unit.
  QARDlgWindow(QARCommand* parent, const char* name, QARDlgStyle style);
  ~QARDlgWindow() override;

  struct Attached {
    QARDialog* control;  // identity: the window's own child
    int kind;
    friend bool operator==(const Attached&, const Attached&) = default;
  };
  using Tabulation = std::vector<Attached>;

  // Appends the controls to tabulation tab with kind (a null control ends the list, as in the
  // toolkit's variable argument lists).
  void SetHorizontalAttachment(int tab, int kind, std::initializer_list<QARDialog*> controls);
  void SetVerticalAttachment(int tab, int kind, std::initializer_list<QARDialog*> controls);
  // Puts control beside reference on every tabulation that holds reference, with its kind.
  void InsertAlongHorizontalTab(QARDialog* control, QARDialog* reference, int mode = QARDlgInsertAfter);
  void InsertAlongVerticalTab(QARDialog* control, QARDialog* reference, int mode = QARDlgInsertAfter);
  // Takes control off every horizontal (vertical) tabulation, or off tabulation tab only.
  void RemoveAlongHorizontalTab(QARDialog* control, int tab = -1);
  void RemoveAlongVerticalTab(QARDialog* control, int tab = -1);

  // The controls of a tabulation, in order (empty when it holds none).
  Tabulation GetHorizontalTab(int tab) const;
  Tabulation GetVerticalTab(int tab) const;

  // The direction along which the grid lays the children no tabulation places: 0 along a row, 1
  // down a column, as a window starts (recorded, not computed).
  void SetDefaultOrientation(int orientation) { defaultOrientation_ = orientation; }
  int GetDefaultOrientation() const { return defaultOrientation_; }

  // Whether a row (a column) of the grid of the window's children grows with the window; none does
  // until told (recorded, not computed).
  void SetGridRowResizable(int row, bool resizable);
  void SetGridColumnResizable(int column, bool resizable);
  bool IsGridRowResizable(int row) const;
  bool IsGridColumnResizable(int column) const;

 private:
  using Tabulations = std::map<int, Tabulation>;
  static void Attach(Tabulations& tabs, int tab, int kind, std::initializer_list<QARDialog*> controls);
  static void Insert(Tabulations& tabs, QARDialog* control, QARDialog* reference, int mode);
  static void Remove(Tabulations& tabs, QARDialog* control, int tab);
  Tabulations horizontal_;
  Tabulations vertical_;
  int defaultOrientation_ = 1;
  std::map<int, bool> resizableRows_;
  std::map<int, bool> resizableColumns_;
};

// A frame: a window inside another that groups controls.
class QARDlgFrame : public QARDlgWindow {
  QAR_DECLARE_CLASS(QARDlgFrame)
 public:
  QARDlgFrame(QARDialog* parent, const char* name, QARDlgStyle style = 0) : QARDlgWindow(parent, name, style) {}
};

// A dialog box with the standard buttons of its style. Each button has a title (empty until set),
// a sensitivity (sensitive at first) and, when the user presses it, sends its notification
// ("QARDlgDiaOKNotification"...) from the dialog up its command tree: to the dialog's command when
// the dialog does not take it itself.
class QARDlgDialog : public QARDlgWindow {
  QAR_DECLARE_CLASS(QARDlgDialog)
 public:
  QARDlgDialog(QARCommand* parent, const char* name, QARDlgStyle style = 0);
  ~QARDlgDialog() override;

  void SetOKSensitivity(int sensitivity) { SetButtonSensitivity(QARDlgWndBtnOK, sensitivity); }
  void SetAPPLYSensitivity(int sensitivity) { SetButtonSensitivity(QARDlgWndBtnApply, sensitivity); }
  void SetCANCELSensitivity(int sensitivity) { SetButtonSensitivity(QARDlgWndBtnCancel, sensitivity); }
  void SetPREVIEWSensitivity(int sensitivity) { SetButtonSensitivity(QARDlgWndBtnPreview, sensitivity); }
  void SetHELPSensitivity(int sensitivity) { SetButtonSensitivity(QARDlgWndBtnHelp, sensitivity); }
  void SetOKTitle(const QARUnicodeString& title) { SetButtonTitle(QARDlgWndBtnOK, title); }
  void SetAPPLYTitle(const QARUnicodeString& title) { SetButtonTitle(QARDlgWndBtnApply, title); }
  void SetCANCELTitle(const QARUnicodeString& title) { SetButtonTitle(QARDlgWndBtnCancel, title); }
  void SetHELPTitle(const QARUnicodeString& title) { SetButtonTitle(QARDlgWndBtnHelp, title); }
  void SetPREVIEWTitle(const QARUnicodeString& title) { SetButtonTitle(QARDlgWndBtnPreview, title); }

  // A standard button by its style bit: whether the dialog has it, its sensitivity and title.
  bool HasButton(QARDlgStyle button) const { return (GetStyle() & button) != 0; }
  int GetButtonSensitivity(QARDlgStyle button) const;
  QARUnicodeString GetButtonTitle(QARDlgStyle button) const;
  // The button that Enter presses: a button bit, 0 for none.
  void SetDefaultButton(QARDlgStyle button) { defaultButton_ = button; }
  QARDlgStyle GetDefaultButton() const { return defaultButton_; }

  // The user presses a standard button: answers false, and nothing is sent, when the dialog has
  // no such button or it (or the dialog) is insensitive.
  bool PushOK() { return Push(QARDlgWndBtnOK); }
  bool PushApply() { return Push(QARDlgWndBtnApply); }
  bool PushCancel() { return Push(QARDlgWndBtnCancel); }
  bool PushPreview() { return Push(QARDlgWndBtnPreview); }
  bool PushHelp() { return Push(QARDlgWndBtnHelp); }
  bool PushClose() { return Push(QARDlgWndBtnClose); }
  // Enter: presses the default button (false when there is none).
  bool PressEnter() { return defaultButton_ != 0 && Push(defaultButton_); }
  // The user closes the window from its frame: sends QARDlgWindCloseNotification.
  void CloseWindow();

 private:
  void SetButtonSensitivity(QARDlgStyle button, int sensitivity);
  void SetButtonTitle(QARDlgStyle button, const QARUnicodeString& title);
  bool Push(QARDlgStyle button);
  std::map<QARDlgStyle, int> sensitivities_;
  std::map<QARDlgStyle, QARUnicodeString> titles_;
  QARDlgStyle defaultButton_ = 0;
};

// A dialog box of the application frame (a panel of a command).
class QARFrmDialog : public QARDlgDialog {
  QAR_DECLARE_CLASS(QARFrmDialog)
 public:
  QARFrmDialog(QARCommand* parent, const char* name, QARDlgStyle style = 0) : QARDlgDialog(parent, name, style) {}
  // A panel that goes gives the power input back.
  ~QARFrmDialog() override;

  // The power input: the values the user types without clicking a field go to the panel that
  // took it last, until that panel releases it (releasing a focus another panel holds does nothing).
  void TakePowerInputFocus();
  void ReleasePowerInputFocus();
  static QARFrmDialog* GetPowerInputFocus();
};

// ---------------------------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------------------------
// Setters that take a notify flag run the control's callbacks at once when it is 1 (the default),
// exactly as the user's action would: they send the control's notification (delivered at once,
// or after the current delivery when the engine is delivering, docs/engine.md rule 2). A setter
// that leaves the control's state as it was changes nothing and sends nothing. The user's
// actions (Push, Click, Type, SelectLine...) do nothing and answer false on an insensitive control.

class QARDlgPushButton : public QARDialog {
  QAR_DECLARE_CLASS(QARDlgPushButton)
 public:
  QARDlgPushButton(QARDialog* parent, const char* name, QARDlgStyle style = 0) : QARDialog(parent, name, style) {}
  static const char* GetPushBActivateNotification() { return "QARDlgPushBActivateNotification"; }
  bool Push();
};

class QARDlgCheckButton : public QARDialog {
  QAR_DECLARE_CLASS(QARDlgCheckButton)
 public:
  QARDlgCheckButton(QARDialog* parent, const char* name, QARDlgStyle style = 0) : QARDialog(parent, name, style) {}
  static const char* GetChkBModifyNotification() { return "QARDlgChkBModifyNotification"; }
  // QARDlgCheck or QARDlgUncheck (unchecked at first).
  void SetState(int state, int notify = 1);
  int GetState() const { return state_; }
  // The user clicks: the state toggles and the modify notification is sent.
  bool Click();

 private:
  int state_ = QARDlgUncheck;
};

// Radio buttons made in the same window form one group: checking one unchecks the others.
class QARDlgRadioButton : public QARDialog {
  QAR_DECLARE_CLASS(QARDlgRadioButton)
 public:
  QARDlgRadioButton(QARDialog* parent, const char* name, QARDlgStyle style = 0) : QARDialog(parent, name, style) {}
  static const char* GetRadBModifyNotification() { return "QARDlgRadBModifyNotification"; }
  // Checking unchecks the group's other buttons (they send nothing).
  void SetState(int state, int notify = 1);
  int GetState() const { return state_; }
  // The user clicks: the button is checked (the others unchecked) and sends its notification;
  // clicking a checked button changes nothing and sends nothing.
  bool Click();

 private:
  int state_ = QARDlgUncheck;
};

// The lines of a combo or a list, 0-based.
class QARDlgLines {
 public:
  // Data modes of SetLine.
  static constexpr int kAdd = 0x40;  // append instead of replacing
  // Position -1: the lines are appended (mode kAdd) or replace every line (otherwise); from a
  // position: they replace the lines from there on, appending what lies past the end.
  void SetLine(const QARUnicodeString* lines, int count, int position, int mode);
  void InsertLine(const QARUnicodeString& line, int position);
  void Clear() { lines_.clear(); }
  int GetLineCount() const { return static_cast<int>(lines_.size()); }
  // The text of line index, empty out of range.
  QARUnicodeString GetLine(int index) const;
  bool IsLine(int index) const { return index >= 0 && index < GetLineCount(); }

 private:
  std::vector<QARUnicodeString> lines_;
};

class QARDlgCombo : public QARDialog {
  QAR_DECLARE_CLASS(QARDlgCombo)
 public:
  QARDlgCombo(QARDialog* parent, const char* name, QARDlgStyle style = 0);
  ~QARDlgCombo() override;
  static const char* GetComboSelectNotification() { return "QARDlgComboSelectNotification"; }

  void SetLine(const QARUnicodeString* lines, int count, int position = -1, int mode = QARDlgLines::kAdd) {
    lines_.SetLine(lines, count, position, mode);
  }
  void SetLine(const QARUnicodeString& line, int position = -1, int mode = QARDlgLines::kAdd) {
    lines_.SetLine(&line, 1, position, mode);
  }
  void InsertLine(const QARUnicodeString& line, int position) { lines_.InsertLine(line, position); }
  // Empties the lines and the selection.
  void ClearLine();
  void ClearSelect() { selected_ = -1; }
  int GetLineCount() const { return lines_.GetLineCount(); }
  void GetLine(QARUnicodeString& line, int index) const { line = lines_.GetLine(index); }
  // The selected line, -1 when none; SetSelect out of range clears the selection.
  void SetSelect(int line, int notify = 1);
  int GetSelect() const { return selected_; }
  // The text shown in the field: the selected line's.
  QARUnicodeString GetField() const { return lines_.GetLine(selected_); }
  // The user chooses a line: selects it and sends the select notification.
  bool SelectLine(int line);
  // How many lines its drop-down shows at once, and how many characters across (0 until set: the
  // toolkit's own).
  void SetVisibleTextHeight(int lines) { visibleLines_ = lines; }
  int GetVisibleTextHeight() const { return visibleLines_; }
  void SetVisibleTextWidth(int characters) { visibleWidth_ = characters; }
  int GetVisibleTextWidth() const { return visibleWidth_; }

 private:
  QARDlgLines lines_;
  int selected_ = -1;
  int visibleWidth_ = 0;
  int visibleLines_ = 0;
};

class QARDlgEditor : public QARDialog {
  QAR_DECLARE_CLASS(QARDlgEditor)
 public:
  QARDlgEditor(QARDialog* parent, const char* name, QARDlgStyle style = 0);
  ~QARDlgEditor() override;
  static const char* GetEditModifyNotification() { return "QARDlgEditModifyNotification"; }
  void SetText(const QARUnicodeString& text) { text_ = text; }
  const QARUnicodeString& GetText() const { return text_; }
  // The user types text (in place of what was there) and sends the modify notification.
  bool Type(const QARUnicodeString& text);

 private:
  QARUnicodeString text_;
};

// A number between a minimum and a maximum, moved by steps of (maximum - minimum) / step count.
class QARDlgSpinner : public QARDialog {
  QAR_DECLARE_CLASS(QARDlgSpinner)
 public:
  QARDlgSpinner(QARDialog* parent, const char* name, QARDlgStyle style = 0) : QARDialog(parent, name, style) {}
  static const char* GetSpinnerModifyNotification() { return "QARDlgSpinnerModifyNotification"; }
  // The value is brought into the new range.
  void SetRange(double minimum, double maximum, int stepCount);
  // The value is brought into the range.
  void SetValue(double value, int notify = 1);
  double GetValue() const { return value_; }
  double GetMinimum() const { return minimum_; }
  double GetMaximum() const { return maximum_; }
  // The user clicks an arrow (steps > 0 up, < 0 down) or types a value, brought into the range (a
  // typed NaN leaves the value as it was); the modify notification is sent when the value changed.
  bool Spin(int steps);
  bool TypeValue(double value);

 private:
  double Clamped(double value) const;
  double minimum_ = 0.0;
  double maximum_ = 100.0;
  int stepCount_ = 100;
  double value_ = 0.0;
};

class QARDlgSelectorList : public QARDialog {
  QAR_DECLARE_CLASS(QARDlgSelectorList)
 public:
  QARDlgSelectorList(QARDialog* parent, const char* name, QARDlgStyle style = 0);
  ~QARDlgSelectorList() override;
  static const char* GetListSelectNotification() { return "QARDlgListSelectNotification"; }
  static const char* GetListClickNotification() { return "QARDlgListClickNotification"; }

  void SetLine(const QARUnicodeString* lines, int count, int position = -1, int mode = QARDlgLines::kAdd) {
    lines_.SetLine(lines, count, position, mode);
  }
  void SetLine(const QARUnicodeString& line, int position = -1, int mode = QARDlgLines::kAdd) {
    lines_.SetLine(&line, 1, position, mode);
  }
  // Empties the lines and the selection.
  void ClearLine();
  int GetLineCount() const { return lines_.GetLineCount(); }
  void GetLine(QARUnicodeString& line, int index) const { line = lines_.GetLine(index); }
  // Selects the lines given (out-of-range ones are left out), in place of the selection.
  void SetSelect(const int* lines, int count, int notify = 1);
  void ClearSelect() { selected_.clear(); }
  int GetSelectCount() const { return static_cast<int>(selected_.size()); }
  // Copies up to size selected lines, in increasing order, into lines; answers how many.
  int GetSelect(int* lines, int size) const;
  // The user clicks a line: it becomes the only selected line and the notification is sent.
  bool SelectLine(int line);
  // The user clicks once in the list without choosing a line (an empty field, say): the click
  // notification is sent and the selection stays as it was.
  bool Click();
  // The size the list shows: characters across, lines down (0 until set: the toolkit's own).
  void SetVisibleTextWidth(int characters) { visibleWidth_ = characters; }
  void SetVisibleTextHeight(int lines) { visibleLines_ = lines; }
  int GetVisibleTextWidth() const { return visibleWidth_; }
  int GetVisibleTextHeight() const { return visibleLines_; }
  // The label the list shows beside its field, once its display is switched on (1; 0 until then).
  void SetLabelDisplay(int display) { labelDisplay_ = display; }
  int GetLabelDisplay() const { return labelDisplay_; }
  void SetLabelText(const QARUnicodeString& text) { labelText_ = text; }
  const QARUnicodeString& GetLabelText() const { return labelText_; }
  // The entries its contextual menu offers (none at first).
  void SetContextualMenu(const QARGuiContextualMenuData& menu) { menu_ = menu; }
  const QARGuiContextualMenuData& GetContextualMenu() const { return menu_; }

 private:
  QARDlgLines lines_;
  std::vector<int> selected_;  // increasing
  int visibleWidth_ = 0;
  int visibleLines_ = 0;
  int labelDisplay_ = 0;
  QARUnicodeString labelText_;
  QARGuiContextualMenuData menu_;
};

class QARDlgTabPage;

// A container of tab pages (its QARDlgTabPage children); the first page made is selected.
class QARDlgTabContainer : public QARDialog {
  QAR_DECLARE_CLASS(QARDlgTabContainer)
 public:
  QARDlgTabContainer(QARDialog* parent, const char* name, QARDlgStyle style = 0) : QARDialog(parent, name, style) {}
  static const char* GetTabSelectNotification() { return "QARDlgTabSelectNotification"; }
  // page must be one of the container's pages; another one is ignored.
  void SetSelectedPage(QARDlgTabPage* page, int notify = 1);
  QARDlgTabPage* GetSelectedPage() const;
  // The user clicks a page's tab: selects it and sends the notification.
  bool SelectPage(QARDlgTabPage* page);

 private:
  bool IsPage(const QARDlgTabPage* page) const;
  QARDlgTabPage* selected_ = nullptr;  // weak; null: the first page
};

class QARDlgTabPage : public QARDlgWindow {
  QAR_DECLARE_CLASS(QARDlgTabPage)
 public:
  QARDlgTabPage(QARDlgTabContainer* container, const char* name, QARDlgStyle style = 0)
      : QARDlgWindow(container, name, style) {}
};

class QARDlgLabel : public QARDialog {
  QAR_DECLARE_CLASS(QARDlgLabel)
 public:
  QARDlgLabel(QARDialog* parent, const char* name, QARDlgStyle style = 0) : QARDialog(parent, name, style) {}
};

// A bar that shows how far a task went: a position between a minimum and a maximum, moved by
// steps; the position stays in the range.
class QARDlgProgressBar : public QARDialog {
  QAR_DECLARE_CLASS(QARDlgProgressBar)
 public:
  QARDlgProgressBar(QARDialog* parent, const char* name, QARDlgStyle style = 0) : QARDialog(parent, name, style) {}
  void SetRange(int minimum, int maximum, int step);
  int GetMinimum() const { return minimum_; }
  int GetMaximum() const { return maximum_; }
  int GetStep() const { return step_; }
  void SetPos(int position);
  int GetPos() const { return position_; }

 private:
  int minimum_ = 0;
  int maximum_ = 100;
  int step_ = 1;
  int position_ = 0;
};

// A line that separates groups of controls, or the items of a menu; it cannot be chosen.
class QARDlgSeparator : public QARDialog {
  QAR_DECLARE_CLASS(QARDlgSeparator)
 public:
  QARDlgSeparator(QARDialog* parent, const char* name, QARDlgStyle style = 0) : QARDialog(parent, name, style) {}
};

// ---------------------------------------------------------------------------------------------
// What tests inject and read; all of it is forgotten when the session is reset.
// ---------------------------------------------------------------------------------------------

// One blocking window as the user saw it.
struct QARDlgModalRecord {
  QARString name;            // the window's name
  QARUnicodeString title;    // the title it was shown with
  QARUnicodeString message;  // the text it was shown with
  QARDlgStyle style = 0;
  int visibility = 0;  // the window's visibility while it was shown
  int answer = 0;      // the button code it answered
};

// Blocking windows shown in this session, in order.
const std::vector<QARDlgModalRecord>& QARDlgModalRecords();
// The next blocking windows answer these codes, first in first out.
void QARDlgQueueModalAnswer(int buttonCode);
// The next window allocated (any QARDialog) gives null.
void QARDlgFailNextWindowCreation();
