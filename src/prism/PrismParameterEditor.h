// An editor of one knowledge parameter inside a panel frame: it stands for the parameter in the
// panel's grid, with the editor style and label text it was built with.
#pragma once

#include "qar/dialog.h"
#include "qar/knowledge.h"

class PrismParameterEditor : public QARDlgFrame {
 public:
  // style: the QARQvo editor style bits (spinner, no label...).
  PrismParameterEditor(QARDialog* parent, const char* name, const QARIQvoParm_var& parameter, unsigned style,
                       const QARUnicodeString& labelText)
      : QARDlgFrame(parent, name, 0), parameter_(parameter), editorStyle_(style), labelText_(labelText) {}

  const QARIQvoParm_var& GetParameter() const { return parameter_; }
  unsigned GetEditorStyle() const { return editorStyle_; }
  const QARUnicodeString& GetLabelText() const { return labelText_; }

 private:
  QARIQvoParm_var parameter_;
  unsigned editorStyle_;
  QARUnicodeString labelText_;
};
