// QARPrtHandleAgent: a 3D object agent that shows a text label at a point of the model, in the
// agent's colour or, by default, in the colour of well-constrained sketch constraints.
#pragma once

#include "framework/agents/QARPrtObjectAgent.h"
#include "qar/mathematics.h"
#include "qar/strings.h"
#include "qar/visualization.h"

class QARPrtHandleAgent : public QARPrtObjectAgent {
 public:
  QARPrtHandleAgent(const QARString& name, QAR3DManipulator::ManipulationStyle style,
                    QAR3DManipulator::ManipulationStyle secondStyle);
  QARPrtHandleAgent() = default;
  ~QARPrtHandleAgent() override = default;

  // The label at the origin.
  QAR3DRep* BuildSpec3DRep() override;

  virtual QARMathPoint GetOrigin() const { return origin_; }
  virtual void SetOrigin(const QARMathPoint& origin) { origin_ = origin; }
  virtual QARUnicodeString GetLabel() const { return label_; }
  virtual void SetLabel(const QARUnicodeString& label) { label_ = label; }
  virtual void SetAnchorPoint(QARAnchorPoint anchor) { anchor_ = anchor; }

 private:
  QARMathPoint origin_;
  QARUnicodeString label_;
  QARAnchorPoint anchor_ = QARAnchorBaseLeft;
};
