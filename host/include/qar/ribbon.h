// The fillet section at a point: the section tools of constant, chordal and tritangent fillets and
// the ribbon homotopy, which builds, in a body of its own, the face a fillet's section sweeps at
// that point. The face is a square in the plane of the section: normal to the edge at the point
// for a fillet along an edge, normal to both supports for a tritangent fillet, oriented along the
// edge's run (or along the first support's normal crossed with the second's).
#pragma once

#include "qar/brep.h"
#include "qar/mathematics.h"

// The size of a fillet's section: a radius (constant), a chord length (chordal); the tritangent
// section takes its size from its supports and has none of its own.
class QARFilletSectionTool {
 public:
  virtual ~QARFilletSectionTool() = default;
  // The half side of the section's square.
  virtual double GetSectionSize() const = 0;
};

class QARConstantFilletTool : public QARFilletSectionTool {
 public:
  explicit QARConstantFilletTool(double radius) : radius_(radius) {}
  double GetSectionSize() const override { return radius_; }

 private:
  double radius_;
};

// A chord of length c spans a quarter section of radius c / sqrt(2).
class QARChordalFilletTool : public QARFilletSectionTool {
 public:
  explicit QARChordalFilletTool(double chord) : chord_(chord) {}
  double GetSectionSize() const override;

 private:
  double chord_;
};

class QARTritangentFilletTool : public QARFilletSectionTool {
 public:
  // The distance of the point to the face to remove, at least the model's unit.
  double GetSectionSize() const override { return size_; }
  void SetSectionSize(double size) { size_ = size; }

 private:
  double size_ = 1.0;
};

class QARTopRibbonHomotopy {
 public:
  QARTopRibbonHomotopy(const QARMathPoint& at, const QARMathDirection& normal, const QARFilletSectionTool& tool);
  // Builds the section's body; it stays null when the section has no size.
  void Run();
  // The body built, one reference for the caller; null before Run.
  QARBody_var GetResult() const { return result_; }

 private:
  QARMathPoint at_;
  QARMathDirection normal_;
  double size_;
  QARBody_var result_;
};

// The section of a fillet along edge at the point; null when the edge has no curve. The caller
// deletes the operator.
QARTopRibbonHomotopy* QARTopCreateRibbonHomotopy(const QAREdge& edge, const QARMathPoint& at,
                                                 const QARFilletSectionTool& tool);
// The section of a tritangent fillet between first and second, replacing toRemove, at the point;
// null when the supports are parallel there.
QARTopRibbonHomotopy* QARTopCreateRibbonHomotopy(const QARFace& first, const QARFace& second, const QARFace& toRemove,
                                                 const QARMathPoint& at, QARTritangentFilletTool& tool);
