// The in-panel editor of a knowledge parameter, as a classic panel lays it out: a frame bound to one
// parameter, built with an editor style and a label text. The user types a new value into it, which
// valuates the parameter in place and journals the edit; whoever follows the parameter hears of it
// through the parameter's own change event, not through the panel.
#pragma once

#include "qar/dialog.h"
#include "qar/knowledge.h"

class QARQvoParamFrame : public QARDlgFrame {
  QAR_DECLARE_CLASS(QARQvoParamFrame)
 public:
  // style: the editor style bits (spinner, no label...), kept as given.
  QARQvoParamFrame(QARDialog* parent, const char* name, const QARIQvoParm_var& parameter, unsigned style,
                   const QARUnicodeString& labelText);
  ~QARQvoParamFrame() override;

  const QARIQvoParm_var& GetParameter() const { return parameter_; }
  // Binds the editor to another parameter (a panel whose feature made the parameter later); the
  // options are the toolkit's and change nothing here.
  void SetParameter(const QARIQvoParm_var& parameter, int options) {
    parameter_ = parameter;
    (void)options;
  }
  unsigned GetEditorStyle() const { return editorStyle_; }
  const QARUnicodeString& GetLabelText() const { return labelText_; }
  // The value as the editor shows it ("20mm"); empty without a parameter.
  QARUnicodeString GetShownValue() const;

  // The user types value (in the parameter's storage unit): refused, and nothing changes, when the
  // frame is insensitive, it has no parameter, or the parameter refuses it (read-only, not a
  // finite number, out of its range: see ValuateTyped). A value taken is journaled as SaveInMacro
  // does, unless the editor's style says QARQvoNoJournaling (its panel's command journals it).
  bool TypeValue(double value);

  // What every parameter editor of the host does with a value the user typed into it (this one
  // and the widget toolkit's parameter frames): a read-only parameter refuses it without a word; a
  // value that is not a finite number, or lies out of the parameter's range (GetValueRange), is
  // refused with the host's message, in a blocking window ("QARParmValueRefused"), catalog
  // "QARQvoParamFrame": "ValueNotFinite" or "ValueOutOfRange", titled by "Title"; the parameter
  // keeps its value and nothing is journaled. A value taken is journaled (SaveInMacro) when
  // journal is true; one that whoever follows the parameter gave back as it was valuated (the
  // model refused it) is not.
  static HRESULT ValuateTyped(QARIQvoParm* parameter, double value, bool journal = true);

  // Journals the parameter's current value as a macro does ("parameter1.put_Value 20"), on the
  // parameter's automation object: "OrvekDimension" for lengths and angles, "OrvekIntParam" for
  // integers, "OrvekRealParam" otherwise. Nothing when no journal records, parameter is null or it
  // is a volatile parameter that no feature holds (a panel's own, which a macro cannot name).
  static void SaveInMacro(QARIQvoParm* parameter);
  // A gesture that changes a value as it goes (a dimension dragged) journals where it ends, not
  // each step: between the two calls SaveInMacro only notes the parameters it is given; the end
  // journals the gesture's own parameter when its value is no longer the one it held at the start,
  // then each noted one once, with the value it then holds, in the order first noted.
  static void HoldSavesInMacro(QARIQvoParm* own);
  static void ReleaseSavesInMacro();

 private:
  QARIQvoParm_var parameter_;
  unsigned editorStyle_;
  QARUnicodeString labelText_;
};
