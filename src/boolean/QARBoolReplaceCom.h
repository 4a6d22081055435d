// QARBoolReplaceCom: turns the selected boolean operations into operations of another kind (the
// header's argument names it, "RemoveOperation"...), keeping the part's current feature where it
// belongs, and updates the part. It has no panel: the work is done when it is made and it ends as
// soon as it starts. A single operation turned into a trim is then handed to that trim's own edit.
#pragma once

#include "qar/features/spec.h"
#include "qar/mmui.h"
#include "qar/strings.h"

class QARBoolReplaceCom : public QARMMUIStateCommand {
  QAR_DECLARE_CLASS(QARBoolReplaceCom)
 public:
  explicit QARBoolReplaceCom(QARString* operation);
  ~QARBoolReplaceCom() override;
  QARBoolReplaceCom(const QARBoolReplaceCom&) = delete;
  QARBoolReplaceCom& operator=(const QARBoolReplaceCom&) = delete;

  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;

  // Replaces one operation; on return boolean holds the new operation and current the part's
  // current feature.
  void Replace(QARISpecObject_var& boolean, const QARString& operation, const QARISpecObject_var& part,
               QARISpecObject_var& current);

 private:
  void EditTrim(const QARISpecObject_var& trim);

  QARString operation_;
};
