// QARPrtDraftReflectLine: what the draft's preview adds in the viewer while a draft is defined:
// the body the draft produces (cyan, see-through) and the line it computes in its line building
// (magenta, thick). For a variable-angle draft the line is the draft's own, and a pick on it can
// be decoded by the curve feature that shows it, so that points are picked on that feature.
#pragma once

#include "qar/brep.h"
#include "qar/features/draft.h"
#include "qar/features/draftfillet.h"
#include "qar/features/featbuild.h"
#include "qar/visualization.h"

class QARPrtDraftReflectLine : public QARExtIVisu {
  QAR_DECLARE_CLASS(QARPrtDraftReflectLine)
 public:
  explicit QARPrtDraftReflectLine(const QARIDraft_var& draft);
  ~QARPrtDraftReflectLine() override;
  QARPrtDraftReflectLine(const QARPrtDraftReflectLine&) = delete;
  QARPrtDraftReflectLine& operator=(const QARPrtDraftReflectLine&) = delete;

  // 0 the result body only, 1 the line body only, 2 both; any other value neither.
  void SetDisplayMode(int mode) { _DisplayMode = mode; }
  void SetPickThroughFeature(int on) { _PickThroughFeature = on; }
  // Recomputes the bodies that the display mode asks for. A non-zero flag swallows a failure of
  // the computation of that body; zero passes it on (a raised QARError).
  void ComputeBodies(int tolerateResultFailure, int tolerateLineFailure);
  // Takes out of the model what this preview made, and forgets the bodies.
  void ClearBodies();
  // Reverses the pulling direction of side 1; twice restores the draft.
  void FlipPullingDirection();

  // A bag holding the representations of the two bodies (empty without them).
  QARRep* BuildRep() override;
  // Through the pick feature when picks go through it, else the base's decoding.
  HRESULT DecodeGraphic(QARPathElement* pickPath, QARPathElement** out) override;

  QARBody* GetResultBody() const { return _ResultBody.get(); }
  QARBody* GetLineBody() const { return _LineBody.get(); }

 private:
  void ComputeResultBody(QARIPrtManageFeatBuild* build, QARIPrtDraft* sides, int tolerate);
  // For a draft split by its parting element: one body of the shells and volumes of the builds
  // of both pulling directions, the draft's pulling direction restored whatever happens.
  void MergeBothSides(QARIPrtManageFeatBuild* build);
  void ComputeLineBody(QARIPrtManageFeatBuild* build, QARIPrtDraft* sides, int tolerate);
  // Builds the draft in a step-by-step build of its own.
  void BuildDraft(QARIPrtManageFeatBuild* build);

  QARISpecObject_var _PickFeature;
  QARBody_var _LineBody;
  QARBody_var _ResultBody;
  QARIDraft_var _Draft;
  int _OwnsLineBody = 1;
  int _DisplayMode = 0;
  int _PickThroughFeature = 0;
  // Whether this preview built the result body: a body the draft's build already held belongs to
  // that build and stays in the model.
  int _OwnsResultBody = 0;
};

// QARI3DGeoVisu of the reflect-line preview, forwarded to the object.
class TIEQARI3DGeoVisuQARPrtDraftReflectLine : public QARTieI3DGeoVisu<QARPrtDraftReflectLine> {
  QAR_DECLARE_CLASS(TIEQARI3DGeoVisuQARPrtDraftReflectLine)
 public:
  using QARTieI3DGeoVisu::QARTieI3DGeoVisu;
};
