// Command headers: the workbench's named entries that start commands (toolbar icons, menu items).
// A header is available (the user can start its command) or not. The session's headers are kept
// in one list, looked up by name; a test declares the headers its scenario needs.
#pragma once

#include "qar/objectmodeler.h"
#include "qar/strings.h"

class QARCommand;

class QARCommandHeader : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARCommandHeader)
 public:
  // The header named name, entered in the session's list first when it is not there (the list
  // holds it; no reference for the caller). A new header is available.
  static QARCommandHeader* Declare(const char* name);
  // The header of that name in the session's list, or null (no reference for the caller). option 1
  // searches the whole list, the only option this host defines.
  static QARCommandHeader* GetHeaderFromList(const QARString& name, int option = 1);

  const char* GetName() const { return name_.CastToCharPtr(); }
  void BecomeAvailable() { available_ = true; }
  void BecomeUnavailable() { available_ = false; }
  bool IsAvailable() const { return available_; }
  // The state of a check header (a mode the user switches on and off, "QARFormvaneDatumMode").
  void SetChecked(bool checked) { checked_ = checked; }
  bool IsChecked() const { return checked_; }
  // What the header shows, its title and icon, as the workbench declared them.
  void SetTitle(const QARUnicodeString& title) { title_ = title; }
  const QARUnicodeString& GetTitle() const { return title_; }
  void SetIconName(const QARString& icon) { icon_ = icon; }
  const QARString& GetIconName() const { return icon_; }
  // The command the header starts, by its dictionary class name (none: a view operation of the
  // workbench, which this host only counts).
  void SetCommandClass(const char* className) { commandClass_ = className ? className : ""; }
  // The header starts its command, when it is available: answers the command started (null when
  // none is made); each start is counted, for tests.
  QARCommand* StartCommand();
  int GetStartCount() const { return starts_; }

 protected:
  explicit QARCommandHeader(const char* name) : name_(name) {}
  // Enters header in the session's list, which holds it; answers it.
  static QARCommandHeader* Enter(QARCommandHeader* header);

 private:
  QARString name_;
  bool available_ = true;
  bool checked_ = false;
  QARUnicodeString title_;
  QARString icon_;
  QARString commandClass_;
  int starts_ = 0;
};

// A header that switches a selection mode of the workbench on and off ("USMHGeometry": the
// selection of single sub-elements of the geometry).
class QARAfrSelectionModeHeader : public QARCommandHeader {
  QAR_DECLARE_CLASS(QARAfrSelectionModeHeader)
 public:
  // The selection-mode header named name, entered in the session's list when no header has the
  // name; null when another kind of header has it.
  static QARAfrSelectionModeHeader* Declare(const char* name);
  // Whether the mode is on (the header's checked state).
  bool IsOn() const { return IsChecked(); }

 private:
  explicit QARAfrSelectionModeHeader(const char* name) : QARCommandHeader(name) {}
};
