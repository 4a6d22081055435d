// Selection fields of the shape-design panels: a field that holds picked elements and names the
// element it stands for with a label in the 3D view, and its list variant. The host keeps which
// element carries the label; a test reads it from the field.
#pragma once

#include "qar/dialog.h"
#include "qar/objectmodeler.h"

class QARZVNUISelector : public QARDlgFrame {
  QAR_DECLARE_CLASS(QARZVNUISelector)
 public:
  QARZVNUISelector(QARDialog* parent, const char* name, QARDlgStyle style = 0);
  ~QARZVNUISelector() override;

  // Puts the field's label on element (in place of the one it had) with the display mode given
  // (1: shown with the field's text). A null element only removes the label.
  void Set3DLabel(QARBaseUnknown* element, int mode);
  // Takes the label out of the view; nothing when there is none.
  void Remove3DLabel();

  // The element carrying the label, null when none does; the mode it was set with.
  QARBaseUnknown* Get3DLabelElement() const { return labelElement_.get(); }
  int Get3DLabelMode() const { return labelMode_; }

 private:
  QARBaseUnknown_var labelElement_;  // held while it carries the label
  int labelMode_ = 0;
};

// A selection field that holds a list of elements.
class QARZVNUISelectorMulti : public QARZVNUISelector {
  QAR_DECLARE_CLASS(QARZVNUISelectorMulti)
 public:
  QARZVNUISelectorMulti(QARDialog* parent, const char* name, QARDlgStyle style = 0)
      : QARZVNUISelector(parent, name, style) {}
};
