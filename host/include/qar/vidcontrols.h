// The controls of the widget toolkit: labels, buttons, check boxes, radio buttons, combos,
// editors, progress bars, expanders, tabs, picture squares and viewers. Setters change a control
// silently; the user's actions (Click, SelectLine, Toggle...) change it and dispatch its events
// before they return, and do nothing (answering false) on a hidden or disabled control.
#pragma once

#include <vector>

#include "qar/lists.h"
#include "qar/viewer2d.h"
#include "qar/widgets.h"

class QARVizViewer;

// Check states of buttons, check boxes and radio buttons.
enum QARVidCheckState : int { QARVidUnchecked = 0, QARVidChecked = 1, QARVidPartiallyChecked = 2 };

// A text; a disabled label is shown grey.
class QARVidGPLabel : public QARVidWidget {
  QAR_DECLARE_CLASS(QARVidGPLabel)
 public:
  QARVidGPLabel() = default;
  QARVidGPLabel(QARCommand* father, const QARString& name) : QARVidWidget(father, name) {}
  void SetText(const QARUnicodeString& text) { text_ = text; }
  const QARUnicodeString& GetText() const { return text_; }
  void SetTextColor(const QARVidRGB& color) { color_ = color; }
  const QARVidRGB& GetTextColor() const { return color_; }

 private:
  QARUnicodeString text_;
  QARVidRGB color_;
};

// A push button that keeps a check state. A click moves the state on (unchecked and the third
// state to checked, checked to unchecked), dispatches CheckStateChanged, then Click: a handler of
// either event reads the new state.
class QARVidCtlButton : public QARVidWidget {
  QAR_DECLARE_CLASS(QARVidCtlButton)
 public:
  QARVidCtlButton() = default;
  QARVidCtlButton(QARCommand* father, const QARString& name) : QARVidWidget(father, name) {}

  static QARSYPEvent* Click();
  static QARSYPEvent* CheckStateChanged();

  void SetCheckState(int state) { checkState_ = state; }
  int GetCheckState() const { return checkState_; }
  void SetLabel(const QARUnicodeString& label) { label_ = label; }
  const QARUnicodeString& GetLabel() const { return label_; }
  void SetIcon(const QARString& icon) { icon_ = icon; }
  const QARString& GetIcon() const { return icon_; }

  // The user clicks the button.
  virtual bool PerformClick();

 protected:
  // The state a click gives.
  virtual int StateAfterClick() const;

 private:
  int checkState_ = QARVidUnchecked;
  QARUnicodeString label_;
  QARString icon_;
};

// A check box: a button whose click toggles its check.
class QARVidCtlCheckBox : public QARVidCtlButton {
  QAR_DECLARE_CLASS(QARVidCtlCheckBox)
 public:
  QARVidCtlCheckBox() = default;
  QARVidCtlCheckBox(QARCommand* father, const QARString& name) : QARVidCtlButton(father, name) {}
};

// Radio buttons made in the same widget form a group: a click checks the button (CheckStateChanged
// only when it was not checked) and unchecks the others of its group silently, then Click.
class QARVidCtlRadioButton : public QARVidCtlButton {
  QAR_DECLARE_CLASS(QARVidCtlRadioButton)
 public:
  QARVidCtlRadioButton() = default;
  QARVidCtlRadioButton(QARCommand* father, const QARString& name) : QARVidCtlButton(father, name) {}
  bool PerformClick() override;

 protected:
  int StateAfterClick() const override { return QARVidChecked; }
};

// The lines of a combo, 0-based, each with a text, an optional picture and a second text. The
// selected line is -1 when there is none.
class QARVidCtlBaseCombo : public QARVidWidget {
  QAR_DECLARE_CLASS(QARVidCtlBaseCombo)
 public:
  QARVidCtlBaseCombo() = default;
  QARVidCtlBaseCombo(QARCommand* father, const QARString& name) : QARVidWidget(father, name) {}
  ~QARVidCtlBaseCombo() override;

  static QARSYPEvent* ComboSelect();

  // Position -1 appends a line; a position within the lines replaces that line; past the end it
  // appends. The picture (may be null) is held by the combo; the flag is accepted, unused here.
  void SetLine(const QARUnicodeString& text, QARBaseUnknown* image = nullptr, int position = -1, int flag = 0,
               const QARUnicodeString& secondText = "");
  // Appends one line per text.
  void AddItems(const QARListValQARUnicodeString& texts);
  // Empties the lines and the selection.
  virtual void RemoveAllLines();

  int GetLineCount() const { return static_cast<int>(lines_.size()); }
  // The text of line index, empty out of range.
  QARUnicodeString GetLineText(int index) const;
  QARBaseUnknown* GetLineImage(int index) const;
  // Out of range clears the selection.
  void SetSelectedIndex(int index);
  int GetSelectedIndex() const { return selected_; }
  QARUnicodeString GetSelectedText() const { return GetLineText(selected_); }
  void SetMaxVisibleItems(int count) { maxVisibleItems_ = count; }
  int GetMaxVisibleItems() const { return maxVisibleItems_; }

  // The user chooses a line: it becomes the selection and ComboSelect is dispatched (also when it
  // was selected already). False for a line out of range.
  bool SelectLine(int index);

 private:
  struct Line {
    QARUnicodeString text;
    QARBaseUnknown* image;  // one reference, or null
    QARUnicodeString secondText;
  };
  std::vector<Line> lines_;
  int selected_ = -1;
  int maxVisibleItems_ = 10;
};

class QARVidCtlSimpleCombo : public QARVidCtlBaseCombo {
  QAR_DECLARE_CLASS(QARVidCtlSimpleCombo)
 public:
  QARVidCtlSimpleCombo() = default;
  QARVidCtlSimpleCombo(QARCommand* father, const QARString& name) : QARVidCtlBaseCombo(father, name) {}
};

// A text field. Data type and edit mode are the host's codes (the panels give type 2), kept as given.
class QARVidCtlEditor : public QARVidWidget {
  QAR_DECLARE_CLASS(QARVidCtlEditor)
 public:
  QARVidCtlEditor() = default;
  QARVidCtlEditor(QARCommand* father, const QARString& name) : QARVidWidget(father, name) {}
  void SetText(const QARUnicodeString& text) { text_ = text; }
  const QARUnicodeString& GetText() const { return text_; }
  void SetDataType(int type) { dataType_ = type; }
  int GetDataType() const { return dataType_; }
  void SetEditMode(int mode) { editMode_ = mode; }
  int GetEditMode() const { return editMode_; }

 private:
  QARUnicodeString text_;
  int dataType_ = 0;
  int editMode_ = 0;
};

// A value between a minimum and a maximum (0 to 100 at first); the value is kept within them.
class QARVidCtlProgressBar : public QARVidWidget {
  QAR_DECLARE_CLASS(QARVidCtlProgressBar)
 public:
  QARVidCtlProgressBar() = default;
  QARVidCtlProgressBar(QARCommand* father, const QARString& name) : QARVidWidget(father, name) {}
  void SetMinimum(int minimum);
  int GetMinimum() const { return minimum_; }
  void SetMaximum(int maximum);
  int GetMaximum() const { return maximum_; }
  void SetValue(int value);
  int GetValue() const { return value_; }

 private:
  int minimum_ = 0;
  int maximum_ = 100;
  int value_ = 0;
};

// A header label over a content control (a widget of the same tree, not owned).
class QARVidCtlHeaderedContent : public QARVidWidget {
  QAR_DECLARE_CLASS(QARVidCtlHeaderedContent)
 public:
  QARVidCtlHeaderedContent() = default;
  QARVidCtlHeaderedContent(QARCommand* father, const QARString& name) : QARVidWidget(father, name) {}
  void SetLabel(const QARUnicodeString& label) { label_ = label; }
  const QARUnicodeString& GetLabel() const { return label_; }
  void SetContent(QARVidWidget* content) { content_ = content; }
  QARVidWidget* GetContent() const { return content_; }

 private:
  QARUnicodeString label_;
  QARVidWidget* content_ = nullptr;
};

// A headered content that the user expands and collapses. It starts collapsed.
class QARVidCtlExpander : public QARVidCtlHeaderedContent {
  QAR_DECLARE_CLASS(QARVidCtlExpander)
 public:
  QARVidCtlExpander() = default;
  QARVidCtlExpander(QARCommand* father, const QARString& name) : QARVidCtlHeaderedContent(father, name) {}

  static QARSYPEvent* Expand();
  static QARSYPEvent* Collapse();

  virtual void SetExpandedFlag(int expanded) { expanded_ = expanded != 0; }
  int GetExpandedFlag() const { return expanded_ ? 1 : 0; }
  // The user clicks the header: the expander flips and dispatches Expand or Collapse.
  bool Toggle();

 private:
  bool expanded_ = false;
};

// Pages shown one at a time; the selected page is an index (0 at first).
class QARVidCtlTab : public QARVidWidget {
  QAR_DECLARE_CLASS(QARVidCtlTab)
 public:
  QARVidCtlTab() = default;
  QARVidCtlTab(QARCommand* father, const QARString& name) : QARVidWidget(father, name) {}
  void SetSelectedPage(int page) { selectedPage_ = page; }
  int GetSelectedPage() const { return selectedPage_; }

 private:
  int selectedPage_ = 0;
};

// A widget that shows a picture (held while it shows it).
class QARVidGPTexturedWidget : public QARVidWidget {
  QAR_DECLARE_CLASS(QARVidGPTexturedWidget)
 public:
  QARVidGPTexturedWidget() = default;
  QARVidGPTexturedWidget(QARCommand* father, const QARString& name) : QARVidWidget(father, name) {}
  void SetPixelImage(QARPixelImage* image) { image_ = image; }
  QARPixelImage* GetPixelImage() const { return image_.get(); }

 private:
  QARHandle<QARPixelImage> image_;
};

// The picture square of a help picture.
class QARVidGPSquare : public QARVidGPTexturedWidget {
  QAR_DECLARE_CLASS(QARVidGPSquare)
 public:
  QARVidGPSquare() = default;
  QARVidGPSquare(QARCommand* father, const QARString& name) : QARVidGPTexturedWidget(father, name) {}
};

// A viewer's area: the host swaps its graphic window (SwapGraphicWindow for a test).
class QARVidCtlViewerBase : public QARVidWidget {
  QAR_DECLARE_CLASS(QARVidCtlViewerBase)
 public:
  QARVidCtlViewerBase() = default;
  QARVidCtlViewerBase(QARCommand* father, const QARString& name) : QARVidWidget(father, name) {}
  static QARSYPEvent* GraphicWindowSwapEvt();
  // The host gives the viewer a new graphic window: GraphicWindowSwapEvt is dispatched.
  void SwapGraphicWindow();

 protected:
  // Whether the host gave the viewer a graphic window yet.
  bool HasGraphicWindow() const { return hasWindow_; }

 private:
  bool hasWindow_ = false;
};

// A 2D viewer. Nothing is drawn: it keeps the representations it shows (one reference each) and
// counts its draw and reframe requests. The int arguments of the rep operations (redraw flags)
// are accepted for the host's sake.
class QARVidCtl2DViewer : public QARVidCtlViewerBase {
  QAR_DECLARE_CLASS(QARVidCtl2DViewer)
 public:
  QARVidCtl2DViewer() = default;
  QARVidCtl2DViewer(QARCommand* father, const QARString& name) : QARVidCtlViewerBase(father, name) {}
  ~QARVidCtl2DViewer() override;

  // Adding a shown rep again changes nothing.
  void AddRep(QAR2DRep* rep, int redraw = 1);
  void RemoveRep(QAR2DRep* rep, int redraw = 1, int release = 1);
  void RemoveAll(int redraw = 1);
  const std::vector<QAR2DRep*>& GetReps() const { return reps_; }
  void DrawRequest() { ++drawRequests_; }
  int GetDrawRequestCount() const { return drawRequests_; }
  void Reframe() { ++reframes_; }
  int GetReframeCount() const { return reframes_; }

  void SetRequestedMinimumDimension(const QARMathPoint2Df& size) { minimumDimension_ = size; }
  const QARMathPoint2Df& GetRequestedMinimumDimension() const { return minimumDimension_; }
  void SetAutoAmbianceFlag(int flag) { autoAmbiance_ = flag; }
  int GetAutoAmbianceFlag() const { return autoAmbiance_; }
  void SetTransparentBackgrounFlag(int flag) { transparentBackground_ = flag; }
  int GetTransparentBackgrounFlag() const { return transparentBackground_; }
  void SetBackgroundColor(const QARVidRGB& color) { background_ = color; }
  const QARVidRGB& GetBackgroundColor() const { return background_; }
  // The graphic viewer behind the control (no reference added): none until the host gives the
  // control its graphic window, then the same one for the control's life.
  QARVizViewer* GetHiddenViewer() const;

 private:
  std::vector<QAR2DRep*> reps_;
  int drawRequests_ = 0;
  int reframes_ = 0;
  QARMathPoint2Df minimumDimension_;
  int autoAmbiance_ = 1;
  int transparentBackground_ = 1;
  QARVidRGB background_;
  mutable QARVizViewer* hidden_ = nullptr;  // one reference
};
