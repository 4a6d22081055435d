// The in-work object while a feature is defined: the manager that a definition command holds to
// put the functional set of its feature in work and to restore what was in work before, plus the
// services that creation commands use to move the work back into a body and to ask whether an
// imported feature may be modified.
#pragma once

class QARISpecObject;
class QARIPrtPart;
class QARMMUIStateCommand;
class QARPathElement;

class QARPrtFeatureIWOMgr {
 public:
  QARPrtFeatureIWOMgr() = default;
  virtual ~QARPrtFeatureIWOMgr();
  QARPrtFeatureIWOMgr(const QARPrtFeatureIWOMgr&) = delete;
  QARPrtFeatureIWOMgr& operator=(const QARPrtFeatureIWOMgr&) = delete;

  // Makes the functional set that holds feature the part's current feature, remembering the
  // current feature it replaces; when editing (createFlag not 1) a hidden feature is shown.
  void SetIWOFeature(QARISpecObject* feature, int createFlag);
  // Makes the remembered feature current again, then forgets it.
  void RestoreIWOFeature();
  // Hides feature again when SetIWOFeature had to show it.
  void RestoreShowNoShow(QARISpecObject* feature);

 private:
  // Holds current (may be null) as the remembered feature, in place of the one before.
  void Remember(QARISpecObject* current);

  QARISpecObject* previousIWO_ = nullptr;  // one reference
  int showState_ = 1;                      // 0: the edited feature was hidden
};

// At the start of a creation command in the part context (contextCode 0): when the in-work object
// is a set that is not a body, moves the work into a body and tells the user so.
void ManageInWorkObjectWarning(QARMMUIStateCommand* command, int contextCode);
// Makes the part's main body its current feature, and journals it as put_InWorkObject.
void SetMainBodyAsInWorkObject(QARIPrtPart* part);
// 1 when the import manager on the current editor's active path lets object be modified, else 0.
int IsImportedFeatureEditable(QARPathElement* object);
