// The widget toolkit, headless: widgets as nodes of the command tree that dispatch named events
// to the handlers added on them, controls laid out by a style that names their children, and the
// windows and dialogs that frame a panel with its standard buttons. Every widget keeps its state
// and offers the user's actions to a test, which fire the widget's events synchronously.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "qar/engine.h"
#include "qar/strings.h"
#include "qar/sypevents.h"

class QARSYPIntrospectableAdapter;

// Whether the host wants widget panels (true) or classic panels (false, the default). A session
// setting: a test flips it; the session reset puts it back to false.
bool IsVidDisplayRequired();
void QARSetVidDisplayRequired(bool required);

// A colour, each component 0 to 255.
struct QARVidRGB {
  QARVidRGB() = default;
  QARVidRGB(int r, int g, int b) : red(r), green(g), blue(b) {}
  int red = 0;
  int green = 0;
  int blue = 0;
  friend bool operator==(const QARVidRGB&, const QARVidRGB&) = default;
};

// ---------------------------------------------------------------------------------------------
// QARVidWidget
// ---------------------------------------------------------------------------------------------
// The base of every widget. Its father in the command tree is the widget (or the command) it
// was made in. It keeps one reference on each handler added to it and on each child it owns (the
// children a style made), and releases them when it is destroyed. A new widget is visible and
// enabled, without focus.
class QARVidWidget : public QARCommand {
  QAR_DECLARE_CLASS(QARVidWidget)
 public:
  QARVidWidget();
  QARVidWidget(QARCommand* father, const QARString& name);
  ~QARVidWidget() override;

  // The toolkit's event factory; null when a test made it absent (QARVidSetEventFactoryAbsent).
  static QARSYPEventFactory* GetEventFactory();

  // Runs, before it returns, the handlers added on this widget for the event of args, in the order
  // they were added, each with this widget as sender; a bubbling event then goes to the father
  // widgets in turn until a handler consumes it. Arguments without an event reach nobody.
  void Dispatch(QARSYPEventArgs* args);
  // Adds handler (one reference kept) for event on this widget; the flag is accepted for the host's
  // sake and has no effect. A null event or handler is a failed check and adds nothing.
  void AddHandler(const QARSYPEvent* event, QARSYPEventHandlerBase* handler, int flag);
  // The same on widget (a failed check when it is null).
  static void AddHandler(QARVidWidget* widget, const QARSYPEvent* event, QARSYPEventHandlerBase* handler, int flag);
  // How many handlers are added on this widget for event.
  int GetHandlerCount(const QARSYPEvent* event) const;

  // The resource files of a widget, most derived class first: a class answers its own file at
  // level 0 and its base's answer for the level minus one past it. The toolkit's classes have no
  // file of their own: they answer an empty string, which ends the chain.
  virtual QARString GetResourceFilename(int level) const;

  // The widget this one was made in, or null when its father is not a widget.
  QARVidWidget* GetFatherWidget() const;

  // A window shown or hidden is recorded (see qar/records.h).
  void SetVisibleFlag(int visible);
  int GetVisibleFlag() const { return visible_ ? 1 : 0; }
  void SetEnableFlag(int enabled) { enabled_ = enabled != 0; }
  int GetEnableFlag() const { return enabled_ ? 1 : 0; }
  // The keyboard focus: one widget of a window holds it; giving it to a widget takes it from the
  // others of the same window.
  void SetFocus(int hasFocus = 1);
  int HasFocus() const { return focus_ ? 1 : 0; }

  void SetTooltipShortHelp(const QARUnicodeString& text) { shortHelp_ = text; }
  const QARUnicodeString& GetTooltipShortHelp() const { return shortHelp_; }
  void SetTooltipLongHelp(const QARUnicodeString& text) { longHelp_ = text; }
  const QARUnicodeString& GetTooltipLongHelp() const { return longHelp_; }
  // Seconds before the short help gives way to the long help.
  void SetTooltipShortToLongDelay(double seconds) { shortToLongDelay_ = seconds; }
  double GetTooltipShortToLongDelay() const { return shortToLongDelay_; }

  // A user action is possible on a widget that is visible and enabled, and so are its fathers.
  bool IsUserActionAllowed() const;

  // Takes over the maker's reference on control, made in this widget by a library that fills
  // it with a control of its own (a parameter frame's editor, say): released with this one.
  void AdoptFilling(QARVidWidget* control) { AdoptChild(control); }

  // The widget answers QARISYPIntrospectable with its introspection adapter (made on first
  // request, kept until the widget is destroyed).
  HRESULT QueryInterface(const IID& iid, void** out) override;
  using QARBaseUnknown::QueryInterface;

 protected:
  // Takes over the maker's reference on child (a widget made in this one): released with this one.
  void AdoptChild(QARVidWidget* child);
  // Dispatches a fresh arguments object of event on this widget and releases it.
  void DispatchNew(const QARSYPEvent* event);

 private:
  // The top widget of the tree this one is in (the window, usually).
  QARVidWidget* TopWidget();
  std::vector<std::pair<const QARSYPEvent*, QARSYPEventHandlerBase*>> handlers_;  // one reference each
  std::vector<QARVidWidget*> ownedChildren_;                                      // one reference each
  bool visible_ = true;
  bool enabled_ = true;
  bool focus_ = false;
  QARUnicodeString shortHelp_;
  QARUnicodeString longHelp_;
  double shortToLongDelay_ = 0.0;
  QARSYPIntrospectableAdapter* introspectable_ = nullptr;  // one reference
};

// The test's switch on the event factory: absent, GetEventFactory answers null. Reset with the
// session (present).
void QARVidSetEventFactoryAbsent(bool absent);

// ---------------------------------------------------------------------------------------------
// QARVidCtl
// ---------------------------------------------------------------------------------------------
// A control laid out by a style: the style file (found along the resource path, or set for the
// session by a test, see qar/vidstyles.h) names, per template, the control's named children with
// their classes, and which handlers of the control its children's events call. The constructor
// only records the style; ApplyStyle instantiates the template and then calls TemplateDataUpdated.
class QARVidCtl : public QARVidWidget {
  QAR_DECLARE_CLASS(QARVidCtl)
 public:
  QARVidCtl();
  QARVidCtl(QARCommand* father, const QARString& name);
  ~QARVidCtl() override;

  void SetTemplateName(const QARString& templateName) { templateName_ = templateName; }
  const QARString& GetTemplateName() const { return templateName_; }
  // The style file and the template in it (empty: the one SetTemplateName gave); the third
  // argument is accepted for the host's sake.
  void SetCustomStyle(const QARString& styleFile, const QARString& templateName, const QARString& extra);
  const QARString& GetStyleFile() const { return styleFile_; }

  // Instantiates the template once: makes each named child (owned by this control, its father in
  // the command tree), binds the children's events to the control's handlers as the style says
  // (through the introspection registry of the control's class), then calls TemplateDataUpdated.
  // A style file that cannot be found gives no children; TemplateDataUpdated is called all the
  // same. Without a style file nothing happens. Later calls do nothing.
  void ApplyStyle();

  // Called by the toolkit once the template is instantiated: the control finds its children here.
  virtual void TemplateDataUpdated();

  // The named child of the template (no reference added), null when the style has none.
  QARBaseUnknown* RetrieveSypNamedObject(const QARString& name) const;

 private:
  QARString templateName_;
  QARString styleFile_;
  QARString styleTemplate_;
  bool styleApplied_ = false;
  std::map<QARString, QARVidWidget*> namedChildren_;  // owned through AdoptChild
};

// ---------------------------------------------------------------------------------------------
// Windows and dialogs
// ---------------------------------------------------------------------------------------------
// A window: title, icon, the applicative widget it shows, and the flags of its frame. A new
// window is hidden. It takes over the maker's reference on its applicative widget and releases it
// when another one is set or when the window is destroyed.
class QARVidFraWindow : public QARVidWidget {
  QAR_DECLARE_CLASS(QARVidFraWindow)
 public:
  QARVidFraWindow(QARCommand* father, const QARString& name);
  ~QARVidFraWindow() override;

  // The window was closed from its frame.
  static QARSYPEvent* Closed();

  void SetTitle(const QARUnicodeString& title) { title_ = title; }
  const QARUnicodeString& GetTitle() const { return title_; }
  void SetIconName(const QARString& icon) { iconName_ = icon; }
  const QARString& GetIconName() const { return iconName_; }

  void SetApplicativeWidget(QARVidWidget* widget);
  QARVidWidget* GetApplicativeWidget() const { return applicativeWidget_; }

  void SetAutoCloseFlag(int flag) { autoClose_ = flag; }
  int GetAutoCloseFlag() const { return autoClose_; }
  void SetMinimizeButtonFlag(int flag) { minimizeButton_ = flag; }
  int GetMinimizeButtonFlag() const { return minimizeButton_; }
  void SetResizableFlag(int flag) { resizable_ = flag; }
  int GetResizableFlag() const { return resizable_; }
  void SetCompactFlag(int flag) { compact_ = flag; }
  int GetCompactFlag() const { return compact_; }
  void SetVerticallyCompactFlag(int flag) { verticallyCompact_ = flag; }
  int GetVerticallyCompactFlag() const { return verticallyCompact_; }
  void SetHorizontallyCompactFlag(int flag) { horizontallyCompact_ = flag; }
  int GetHorizontallyCompactFlag() const { return horizontallyCompact_; }

  // The user closes the shown window from its frame: it is hidden, then Closed is dispatched.
  // False (nothing happens) when the window is hidden.
  bool Close();

 private:
  QARUnicodeString title_;
  QARString iconName_;
  QARVidWidget* applicativeWidget_ = nullptr;  // one reference
  int autoClose_ = 1;
  int minimizeButton_ = 1;
  int resizable_ = 0;
  int compact_ = 1;
  int verticallyCompact_ = 0;
  int horizontallyCompact_ = 0;
};

// Standard buttons of a widget dialog, a bit field (146 = OK, Cancel and Preview; 18 = OK and
// Cancel; 160 = Preview and Close).
enum QARVidStandardButton : int {
  QARVidButtonOK = 2,
  QARVidButtonCancel = 16,
  QARVidButtonClose = 32,
  QARVidButtonPreview = 128,  // the Preview (or Apply) button
};

// A dialog: a window with standard buttons. Each button has a label (empty until set), an enable
// flag and a visible flag (both set at first). Pressing a button dispatches its event on the
// dialog: OK AcceptButtonClicked, Cancel and Close RejectButtonClicked, Preview
// ApplyButtonClicked; then, unless a handler subscribed to that event (its command took the button
// over), it sends its command what the same button of a classic dialog sends
// (QARDlgDiaOKNotification, ...CANCEL..., ...CLOSE..., ...PREVIEW...). The dialog starts without
// buttons; default and escape buttons 0 (none).
class QARVidFraDialog : public QARVidFraWindow {
  QAR_DECLARE_CLASS(QARVidFraDialog)
 public:
  // A hidden dialog under father.
  QARVidFraDialog(const char* name, QARCommand* father);
  QARVidFraDialog(QARCommand* father, const QARString& name);
  ~QARVidFraDialog() override;

  static QARSYPEvent* AcceptButtonClicked();
  static QARSYPEvent* RejectButtonClicked();
  static QARSYPEvent* ApplyButtonClicked();
  // The toolkit's other name for ApplyButtonClicked: the same event.
  static QARSYPEvent* ApplyButton() { return ApplyButtonClicked(); }

  void SetStandardButtons(int buttons) { buttons_ = buttons; }
  int GetStandardButtons() const { return buttons_; }
  bool HasButton(int button) const { return (buttons_ & button) != 0; }
  void SetDefaultButton(int button) { defaultButton_ = button; }
  int GetDefaultButton() const { return defaultButton_; }
  void SetEscapeButton(int button) { escapeButton_ = button; }
  int GetEscapeButton() const { return escapeButton_; }

  // Each of these takes one button or several (a bit field) and answers for one.
  void SetButtonLabel(int buttons, const QARUnicodeString& label);
  QARUnicodeString GetButtonLabel(int button) const;
  void SetButtonEnableFlag(int buttons, bool enabled);
  bool GetButtonEnableFlag(int button) const;
  void SetButtonVisibleFlag(int buttons, bool visible);
  bool GetButtonVisibleFlag(int button) const;

  // The user presses a standard button of the shown dialog. False, and nothing is dispatched,
  // when the dialog is hidden or disabled, has no such button, or the button is disabled or hidden.
  bool PressOK() { return Press(QARVidButtonOK); }
  bool PressCancel() { return Press(QARVidButtonCancel); }
  bool PressPreview() { return Press(QARVidButtonPreview); }
  bool PressClose() { return Press(QARVidButtonClose); }
  // Enter presses the default button, Escape the escape button (false when there is none).
  bool PressEnter() { return Press(defaultButton_); }
  bool PressEscape() { return Press(escapeButton_); }

 private:
  struct ButtonState {
    QARUnicodeString label;
    bool enabled = true;
    bool visible = true;
  };
  bool Press(int button);
  // The state of each single button bit present in buttons.
  std::vector<ButtonState*> StatesOf(int buttons);
  const ButtonState* StateOf(int button) const;
  int buttons_ = 0;
  int defaultButton_ = 0;
  int escapeButton_ = 0;
  std::map<int, ButtonState> states_;
};
