// QARPrtBoolDeleteInContextCom: deletes one boolean operation of the hybrid kind picked under an
// ordered geometrical set, through the host's delete-in-context service, and updates the set. When
// the service refuses, the user chooses between the deletion in the plain context and nothing at
// all (the command then takes back what it did).
#pragma once

#include "qar/features/spec.h"
#include "qar/mmui.h"
#include "qar/strings.h"

class QARPathElementAgent;

class QARPrtBoolDeleteInContextCom : public QARMMUIStateCommand {
  QAR_DECLARE_CLASS(QARPrtBoolDeleteInContextCom)
 public:
  explicit QARPrtBoolDeleteInContextCom(QARString* argument = nullptr);
  ~QARPrtBoolDeleteInContextCom() override;
  QARPrtBoolDeleteInContextCom(const QARPrtBoolDeleteInContextCom&) = delete;
  QARPrtBoolDeleteInContextCom& operator=(const QARPrtBoolDeleteInContextCom&) = delete;

  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;

  bool IsBooleanUnderOGS(QARDialogAgent* agent, void* data);
  bool ActDeleteBoolInContext(void* data);
  // The child of set that holds start (climbing through start's fathers): 0 and the branch when
  // it is a body, E_FAIL otherwise.
  HRESULT FindOperatedBranch(const QARISpecObject_var& start, const QARISpecObject_var& set,
                             QARISpecObject_var& branch) const;

 private:
  QARPathElementAgent* agent_ = nullptr;
};
