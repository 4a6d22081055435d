// A 3D representation of one point drawn with a marker symbol (the viewer's symbol numbers), as
// previews draw vertices.
#pragma once

#include "qar/mathematics.h"
#include "qar/visualization.h"

class QAR3DPointRep : public QAR3DRep {
  QAR_DECLARE_CLASS(QAR3DPointRep)
 public:
  // A new representation, one reference for the caller.
  static QAR3DPointRep* CreateRep(const QARMathPoint& point, int symbol);
  const QARMathPoint& GetPoint() const { return point_; }
  int GetSymbol() const { return symbol_; }

 private:
  QAR3DPointRep(const QARMathPoint& point, int symbol) : point_(point), symbol_(symbol) {}
  QARMathPoint point_;
  int symbol_;
};
