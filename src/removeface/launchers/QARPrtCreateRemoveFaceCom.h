// QARPrtCreateRemoveFaceCom: the creation launcher of the remove-face feature. It makes an empty
// remove-face feature at once, journals its creation and runs the remove-face definition command
// on it; a cancel there undoes the creation (the creation base's cancel).
#pragma once

#include "framework/commands/QARPrtCreateCom.h"
#include "qar/features/spec.h"

class QARPrtModifyRemoveFaceCom;

class QARPrtCreateRemoveFaceCom : public QARPrtCreateCom {
  QAR_DECLARE_CLASS(QARPrtCreateRemoveFaceCom)
 public:
  // context "SHAPE" or "RDX": the shape context; "HYBRID": decided by the part's current body
  // when the feature is made; anything else, or none, the part context.
  explicit QARPrtCreateRemoveFaceCom(const QARString* context);
  ~QARPrtCreateRemoveFaceCom() override;
  QARPrtCreateRemoveFaceCom(const QARPrtCreateRemoveFaceCom&) = delete;
  QARPrtCreateRemoveFaceCom& operator=(const QARPrtCreateRemoveFaceCom&) = delete;

  void BuildGraph() override;
  const char* GetResourceFilename(int index) const override;

  QARPrtModifyRemoveFaceCom* GetDefinitionCommand() const { return modifyCmd_; }

 private:
  bool CreateRemoveFace(void* data);
  bool DetachFeature(void* data);
  bool CondCancel(void* data);

  QARISpecObject_var newFeature_;
  QARPrtModifyRemoveFaceCom* modifyCmd_ = nullptr;
  bool hybrid_ = false;
};
