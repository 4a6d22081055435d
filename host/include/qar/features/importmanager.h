// The import manager of a part brought into another context: it decides whether an object of the
// imported part may be modified there. No object of this host answers it by itself; an object that
// does can be put on the editor's active-object path.
#pragma once

#include "qar/objectmodeler.h"

class QARPathElement;

class QARISpecImportManager : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARISpecImportManager)
 public:
  // S_OK when object may be modified in the context of path (the path down to this manager).
  virtual HRESULT IsModifiable(QARBaseUnknown* object, QARPathElement* path) = 0;
};
using QARISpecImportManager_var = QARHandle<QARISpecImportManager>;
