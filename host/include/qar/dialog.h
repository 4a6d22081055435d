// The classic dialog toolkit, as far as message windows need it: dialogs as nodes of the command
// tree, notify windows shown blocking, and the application frame with its main window. Blocking
// windows take the answer a test queued and are recorded where the test reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "qar/engine.h"
#include "qar/strings.h"

// Style bits given to a dialog's constructor. The toolkit reads those named here; it keeps the
// others (icon and modality bits such as 0x200 and 0x8000000) without acting on them.
using QARDlgStyle = uint64_t;
constexpr QARDlgStyle QARDlgNfyOKButton = 0x100000;      // a notify window closed by OK
constexpr QARDlgStyle QARDlgNfyYesNoButtons = 0x800000;  // a notify window asking Yes or No

// Visibility and sensitivity values of a dialog.
enum QARDlgVisibility : int { QARDlgShow = 2, QARDlgHide = 4 };
enum QARDlgSensitivity : int { QARDlgEnable = 8, QARDlgDisable = 16 };

// Codes of the buttons that close a blocking notify window.
enum QARDlgButtonCode : int { QARDlgOKAnswer = 1, QARDlgYesAnswer = 3, QARDlgNoAnswer = 4 };

// A window of the toolkit. Its father in the command tree is its parent window or, for a panel,
// its command; a new dialog starts hidden and sensitive. Dialogs end by RequestDelayedDestruction.
class QARDialog : public QARCommand {
  QAR_DECLARE_CLASS(QARDialog)
 public:
  QARDialog(QARCommand* parent, const char* name, QARDlgStyle style);
  ~QARDialog() override;

  void SetTitle(const QARUnicodeString& title) { title_ = title; }
  const QARUnicodeString& GetTitle() const { return title_; }
  void SetVisibility(int visibility) { visibility_ = visibility; }
  int GetVisibility() const { return visibility_; }
  void SetSensitivity(int sensitivity) { sensitivity_ = sensitivity; }
  int GetSensitivity() const { return sensitivity_; }
  QARDlgStyle GetStyle() const { return style_; }

  // The resource files of a dialog, most derived class first: a class answers its own file at
  // index 0 and its base's answer for the index minus one past it. The toolkit's classes have no
  // file of their own: they answer an empty string, which ends the chain.
  virtual QARString GetResourceFilename(int index) const;

  // Allocation of every window: null (no exception) when a test made the next window impossible
  // to create, so the caller's "no window" path runs.
  static void* operator new(size_t size) noexcept;
  static void operator delete(void* p);

 private:
  QARDlgStyle style_;
  QARUnicodeString title_;
  int visibility_ = QARDlgHide;
  int sensitivity_ = QARDlgEnable;
};

// A message window with a text and the buttons its style gives (OK, or Yes and No).
class QARDlgNotify : public QARDialog {
  QAR_DECLARE_CLASS(QARDlgNotify)
 public:
  QARDlgNotify(QARCommand* parent, const char* name, QARDlgStyle style);

  void SetText(const QARUnicodeString& text) { text_ = text; }
  const QARUnicodeString& GetText() const { return text_; }

  // Shows text under title and waits for the user: answers the code of the button that closed
  // the window, the one a test queued, else Yes for a Yes/No window and OK for the others. Every
  // call is recorded (see QARDlgModalRecords).
  int DisplayBlocked(const QARUnicodeString& text, const QARUnicodeString& title);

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
