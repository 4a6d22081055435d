// The editor of the document the user works on: its selection sets (CSO, HSO, PSO, ISO), the paths
// of its root, of its active object and of its UI-active object, the placement of its model, and
// the services that build the path of a model object. One editor is current in a session; the
// session holds it until it is reset.
#pragma once

#include "qar/mathematics.h"
#include "qar/path.h"
#include "qar/strings.h"

class QARCSO;
class QARHSO;
class QARPSO;
class QARISO;

class QARFrmEditor : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARFrmEditor)
 public:
  // Opens an editor on root (a part) and makes it the current editor, in place of the one before.
  // Its root path, active-object path and UI-active path are the path of root alone. The session
  // holds the editor (no reference for the caller); the selection sets start empty.
  static QARFrmEditor* OpenEditor(QARBaseUnknown* root);
  // The current editor, or null when none was opened in this session.
  static QARFrmEditor* GetCurrentEditor();

  // The selection sets, owned by the editor (no reference added).
  QARCSO* GetCSO() const { return cso_; }
  QARHSO* GetHSO() const { return hso_; }
  QARPSO* GetPSO() const { return pso_; }
  QARISO* GetISO() const { return iso_; }

  // The paths the editor keeps. A caller that wants a path of its own clones it; the setters copy
  // what they are given.
  QARPathElement& GetRootPath() const { return *root_; }
  // The path of the active object: the part the user edits (in an assembly, under its product).
  QARPathElement& GetActiveObjectPath() const { return *activeObject_; }
  void SetActiveObjectPath(const QARPathElement& path);
  // The path of the UI-active object: the object the user works in (the part, a body of it).
  QARPathElement& GetUIActiveObject() const { return *uiActive_; }
  // The UI-active path as it was before the last SetUIActiveObject: what was UI-active when the
  // command now running was stacked over another (a command in start mode 1 reads this one).
  QARPathElement& GetPreviousUIActiveObject() const { return *previousUIActive_; }
  void SetUIActiveObject(const QARPathElement& path);

  // The placement of the edited model in the view: the identity unless a test placed it.
  const QARMathTransformation& GetModelMatrix() const { return modelMatrix_; }
  void SetModelMatrix(const QARMathTransformation& matrix) { modelMatrix_ = matrix; }

  // Forgets the command that a repeated click would start again. Counted, for tests.
  void UnsetRepeatedCommand() { ++unsetRepeatedCommands_; }
  int GetUnsetRepeatedCommandCount() const { return unsetRepeatedCommands_; }

 private:
  explicit QARFrmEditor(QARBaseUnknown* root);
  ~QARFrmEditor() override;
  static void ResetSession();

  QARCSO* cso_;
  QARHSO* hso_;
  QARPSO* pso_;
  QARISO* iso_;
  QARHandle<QARPathElement> root_;
  QARHandle<QARPathElement> activeObject_;
  QARHandle<QARPathElement> uiActive_;
  QARHandle<QARPathElement> previousUIActive_;
  QARMathTransformation modelMatrix_;
  int unsetRepeatedCommands_ = 0;
};

// The path of a model object within a context path (a working path, the UI-active path): the
// context's objects down to the deepest one that holds the object, then the objects of the
// feature tree from there down to the object itself. Answered by the spec objects.
class QARIBuildPath : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIBuildPath)
 public:
  // path receives a new path (one reference for the caller); E_FAIL, and a null path, when no
  // object of context holds this object; E_INVALIDARG without a context.
  virtual HRESULT ExtractPathElement(QARPathElement* context, QARPathElement** path) = 0;
};
using QARIBuildPath_var = QARHandle<QARIBuildPath>;

// The path of a model object from the root of its tree (the part) down to the object. Answered by
// the spec objects.
class QARIPathAccess : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPathAccess)
 public:
  // path receives a new path (one reference for the caller).
  virtual HRESULT GetPathElement(QARPathElement** path) = 0;
};
using QARIPathAccess_var = QARHandle<QARIPathAccess>;

// The frame's prompt line: what the innermost running state command waits for the user to pick,
// the prompt of the first selection agent of its current state that has one; empty when no such
// command, state or agent.
QARUnicodeString QARFrmGetPrompt();
