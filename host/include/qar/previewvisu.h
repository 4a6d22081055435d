// The preview of a feature while it is defined: an interface the host declares and the library
// implements on its features (as extensions of their late types). The preview is built from the
// feature's current parameters, shown in an editor along a path, hidden and thrown away again.
#pragma once

#include "qar/objectmodeler.h"

class QARError;
class QARFrmEditor;
class QARPathElement;

class QARIPrtPreviewVisu : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtPreviewVisu)
 public:
  // Builds the preview; answers the error that stopped it (the caller's, to Flush), or null.
  virtual QARError* BuildPreview() = 0;
  // Shows the preview built last in editor, placed along path.
  virtual HRESULT Show(QARFrmEditor* editor, QARPathElement* path) = 0;
  virtual HRESULT Hide() = 0;
  // Forgets the preview built last.
  virtual HRESULT ResetPreview() = 0;
};
using QARIPrtPreviewVisu_var = QARHandle<QARIPrtPreviewVisu>;
