// The feature-panel library: the dialog and widget bases of every widget panel (the master panel
// and its applicative widget), the small controls panels lay out (labels, separators, spacers),
// the catalog text functions, and the parameter frames that edit a knowledge parameter in place.
// Selectors are in qar/kstselectors.h, the generic table in qar/ksttable.h.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/lists.h"
#include "qar/strings.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"

class QARKstMasterPanelVidWidget;

// ---------------------------------------------------------------------------------------------
// Session recording
// ---------------------------------------------------------------------------------------------
// Whether the host records the session (recording 1) and at which level. A panel uses the states
// it stored as preferences only when recording is 0 or the level is at least 7: a recorded
// session must replay the same as it was recorded, whatever the user's preferences.
void GetSoftwareRecordLevelForVidPanelKst(int& level, unsigned char& recording);
// Test injection, for this session only (the start: level 0, not recording).
void QARSetSoftwareRecordLevelForVidPanelKst(int level, unsigned char recording);

// ---------------------------------------------------------------------------------------------
// The master panel
// ---------------------------------------------------------------------------------------------
// The dialog of a widget panel. Its command sets the father and the feature, runs one of the
// initialisations and shows it; the applicative widget then is the one GiveMyVidPanelWidget
// gives, which has had its template built (TemplateDataUpdated), received the feature and the
// father command, and run InitializeWidget, in that order.
class QARKstMasterPanelVid : public QARVidFraDialog {
  QAR_DECLARE_CLASS(QARKstMasterPanelVid)
 public:
  QARKstMasterPanelVid(QARCommand* father, const QARString& name);
  ~QARKstMasterPanelVid() override;

  virtual void SetFeature(const QARISpecObject_var& feature);
  virtual void SetFatherCommand(QARCommand* father);
  // The panel's widget; the base makes none (null), so a panel dialog overrides it.
  virtual QARKstMasterPanelVidWidget* GiveMyVidPanelWidget();
  // The frame with OK, Cancel and Preview (default OK), with OK and Cancel, or with Close alone;
  // then the widget, as above. Without a widget the dialog is framed but shows nothing. The frame's
  // title comes from the dialog's catalog, named after its class: the message "<type>.Title" for
  // the late type of the feature it shows, else "Title"; without either the title stays as it is
  // (a panel may set its own afterwards).
  virtual void InitializeWithOkCancelPreview();
  virtual void InitializeWithOkCancel();
  virtual void InitializeWithClose();

  const QARISpecObject_var& GetFeature() const { return feature_; }
  QARCommand* GetFatherCommand() const { return fatherCommand_; }

 private:
  void InitializeWithButtons(int buttons, int defaultButton, int escapeButton);
  void TitleFromCatalog();

  QARISpecObject_var feature_;
  QARCommand* fatherCommand_ = nullptr;  // not owned
};

// The applicative widget of a master panel. The base keeps neither feature nor father: a panel
// widget that needs them overrides the setters. Preferences are ints in a named repository.
class QARKstMasterPanelVidWidget : public QARVidCtl {
  QAR_DECLARE_CLASS(QARKstMasterPanelVidWidget)
 public:
  QARKstMasterPanelVidWidget(QARCommand* father, const QARString& name);
  QARKstMasterPanelVidWidget();
  ~QARKstMasterPanelVidWidget() override;

  virtual void SetFeature(const QARISpecObject_var& feature);
  virtual void InitializeWidget();
  virtual void SetFatherCommand(QARCommand* father);
  // The int stored under key; found is cleared (and value left) when the repository holds none.
  virtual void ReadPanelPreference(const QARUnicodeString& repository, const QARUnicodeString& key, int& value,
                                   unsigned char& found);
  // Stores value under key and saves the repository.
  virtual void WritePanelPreference(const QARUnicodeString& repository, const QARUnicodeString& key, int& value);
  // Remembers the panel's states (the base has none).
  virtual void SaveVidPreferences();
};

// ---------------------------------------------------------------------------------------------
// Small controls
// ---------------------------------------------------------------------------------------------
class QARKstVidLabel : public QARVidGPLabel {
  QAR_DECLARE_CLASS(QARKstVidLabel)
 public:
  using QARVidGPLabel::QARVidGPLabel;
};

// A titled rule between two groups of controls.
class QARKstVidSeparator : public QARVidCtl {
  QAR_DECLARE_CLASS(QARKstVidSeparator)
 public:
  using QARVidCtl::QARVidCtl;
  void SetText(const QARUnicodeString& text) { text_ = text; }
  const QARUnicodeString& GetText() const { return text_; }

 private:
  QARUnicodeString text_;
};

// Spacers a panel shows or hides with the rows or columns they separate.
class QARKstLineSpacing : public QARVidCtl {
  QAR_DECLARE_CLASS(QARKstLineSpacing)
 public:
  using QARVidCtl::QARVidCtl;
};

class QARKstColumnSpacing : public QARVidCtl {
  QAR_DECLARE_CLASS(QARKstColumnSpacing)
 public:
  using QARVidCtl::QARVidCtl;
};

// The arguments of the feature-panel controls' clicks: the event and a text saying how the user
// clicked ("RightClick" for the context button, empty otherwise).
class QARKstEventArgs : public QARSYPEventArgs {
  QAR_DECLARE_CLASS(QARKstEventArgs)
 public:
  QARKstEventArgs(QARSYPEvent* event, const QARUnicodeString& text);
  const QARUnicodeString& GetString() const { return text_; }

 private:
  QARUnicodeString text_;
};

// ---------------------------------------------------------------------------------------------
// Texts from a catalog
// ---------------------------------------------------------------------------------------------
// Each sets the text of key in catalog ("[Catalog.Key]" when the catalog has none); a null
// control is skipped.
void InitializeLabelWithNLS(QARVidGPLabel* label, const QARString& key, const QARString& catalog);
// The same for a label the panel's style may lack: when *label is null, a label named key is made
// in owner (owned by it) and *label becomes it. A null owner or address is a failed check.
void InitializeLabelWithNLS(QARVidWidget* owner, QARVidGPLabel** label, const QARString& key, const QARString& catalog);
void InitializeCheckBoxLabelWithNLS(QARVidCtlCheckBox* box, const QARString& key, const QARString& catalog);
// Empties combo, then appends one line per key, in order.
void InitializeComboWithNLS(QARVidCtlBaseCombo* combo, const QARListValQARString& keys, const QARString& catalog);
// Greys (flag 0) or enables a label; a null label is skipped.
void SetEnableDisableLabel(QARVidGPLabel* label, int flag);
// The picture a control shows in its tooltip (a file name found along "QARGraphicPath"), and the
// one it was given last (empty when none).
void ManageWidgetToolTipImage(QARVidWidget* control, const QARString& pictureFile);
QARString QARKstGetWidgetToolTipImage(QARVidWidget* control);

// ---------------------------------------------------------------------------------------------
// Parameter frames
// ---------------------------------------------------------------------------------------------
// A parameter frame: the control of a style (class "QARKstVidParameterFrame") in which the
// library binds an editor to a knowledge parameter. The editor shows the parameter's value and
// writes what the user types into the parameter itself, so the panel raises no event for it.
class QARKstVidParameterFrame : public QARVidCtl {
  QAR_DECLARE_CLASS(QARKstVidParameterFrame)
 public:
  using QARVidCtl::QARVidCtl;
  ~QARKstVidParameterFrame() override;

  // Binds the editor (null: an editor with nothing to show), its name and knowledge style
  // (QARQvo flags).
  void Bind(QARIQvoParm* parameter, const QARString& editorName, unsigned style);
  void SetParameter(QARIQvoParm* parameter) { parameter_ = parameter; }
  QARIQvoParm* GetParameter() const { return parameter_.get(); }
  const QARString& GetEditorName() const { return editorName_; }
  unsigned GetEditorStyle() const { return style_; }
  // What the editor shows: the value with its unit, empty without a parameter.
  QARUnicodeString GetText() const;

  // The user types value (in the parameter's storage unit) and validates: the parameter is
  // valuated in place and the edit journaled (QARQvoParamFrame::SaveInMacro). E_FAIL when the frame
  // cannot be used, has no parameter or the parameter refuses the value, out of its range with the
  // host's message (QARQvoParamFrame::ValuateTyped); the editor keeps showing the parameter's value.
  HRESULT TypeValue(double value);
  // The same for a text parameter: the user types text and validates. A text the parameter does not
  // offer (GetOfferedTexts) is refused likewise.
  HRESULT TypeText(const QARUnicodeString& text);
  // The texts the editor offers, those the parameter allows (empty: any text, or no parameter).
  std::vector<std::string> GetOfferedTexts() const;

 private:
  // Journals an edit the parameter took.
  HRESULT Journaled(HRESULT valuated);

  QARIQvoParm_var parameter_;
  QARString editorName_;
  unsigned style_ = 0;
};

// Each takes the frame as the panel holds it (a QARVidCtl child of its style); a null frame, or a
// control that is not a parameter frame (a failed check), is skipped.
// Binds parameter to frame, in an editor named editorName with the knowledge style.
void InitializeVidFrameParameter(QARVidWidget* owner, QARIQvoParm* parameter, QARVidCtl* frame,
                                 const QARString& editorName, unsigned style);
// The same with the frame by address, so that the library may put its own parameter frame in the
// place of a control of another class (a plain frame of the style): the parameter frame, named
// editorName, is made in that control and fills it (it goes with it, and it takes no user action
// while the control takes none), and *frame becomes it; a later call finds it there and binds it
// again. A null control is skipped; a null address is a failed check.
void InitializeVidFrameParameter(QARVidWidget* owner, QARIQvoParm* parameter, QARVidCtl** frame,
                                 const QARString& editorName, unsigned style);
// A frame given as a bare null, which both forms above would take: skipped.
inline void InitializeVidFrameParameter(QARVidWidget*, QARIQvoParm*, std::nullptr_t, const QARString&, unsigned) {}
// The parameter of the frame's editor; null without one.
QARIQvoParm* GetQvoParameterInVidFrameParameter(QARVidCtl* frame);
// Binds the frame's editor to another parameter. The editor always shows its parameter's current
// value, so the refresh flag asks for nothing more.
void ReplaceParameterInVidFrameParameter(QARIQvoParm* parameter, QARVidCtl* frame, int refresh);
// The value the frame's editor shows; 0 without a parameter.
double GetNumericalValueInVidFrameParameter(QARVidCtl* frame);
// Gives (1) or takes (0) the keyboard focus of the frame's editor.
void SetFocusInVidFrameParameter(QARVidCtl* frame, int focus);
