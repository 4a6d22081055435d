// What the host reaches through a feature to edit it: the command that edits the feature
// (QARIEdit, with its host base QARExtIEdit), the components of the feature that are edited in
// place (QARIEditComponent), and the surfacic user-experience services, a host component that
// may take the edition of a feature over from the library's own edit command.
#pragma once

#include "qar/engine.h"
#include "qar/lists.h"
#include "qar/objectmodeler.h"

class QARPathElement;

class QARIEdit : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIEdit)
 public:
  // The command that edits the feature found at the end of path; a new command the caller starts
  // (the command selector then owns it), or null.
  virtual QARCommand* Activate(QARPathElement* path) = 0;
  // The editor the feature shows inside a panel that lists it, for an edition in place (a new
  // command for the caller), or null: the feature is edited only by the command Activate gives.
  virtual QARCommand* GetInPanelEditor() = 0;
};
using QARIEdit_var = QARHandle<QARIEdit>;

// Host base of the edit extensions: edits nothing and has no in-panel editor.
class QARExtIEdit : public QARIEdit {
  QAR_DECLARE_CLASS(QARExtIEdit)
 public:
  QARCommand* Activate(QARPathElement*) override { return nullptr; }
  QARCommand* GetInPanelEditor() override { return nullptr; }
};

class QARIEditComponent : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIEditComponent)
 public:
  // The components to edit in place, in order: a new list the caller deletes.
  virtual QARListValQARBaseUnknown_var* GetComponents() = 0;
};
using QARIEditComponent_var = QARHandle<QARIEditComponent>;

// The surfacic user-experience services: the component "QARSurfacicUEServices", which a session
// may install (the host ships none).
class QARISurfacicUEServices : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARISurfacicUEServices)
 public:
  // 1 when the services edit the feature at the end of path themselves.
  virtual int TakesEdition(QARPathElement* path) = 0;
  // Their command that edits it (a new command for the caller), or null.
  virtual QARCommand* Edit(QARPathElement* path) = 0;
};
using QARISurfacicUEServices_var = QARHandle<QARISurfacicUEServices>;

// Creates the services: S_OK with services (one reference for the caller), or E_FAIL with null
// when the session has no such component.
HRESULT QARCreateQARISurfacicUEServices(QARISurfacicUEServices*& services);
