// The remove-face feature ("RemoveFace"): it takes faces (or, in its face-and-edge mode, faces and
// edges) out of the body it works on, keeps the faces to keep, and limits some faces by a limiting
// element each. Its commands and panels reach it through QARIRemoveFace; each of its limited faces
// answers QARIPrtLimitedFace. This host has no geometry kernel: the cells the feature "computes"
// are those its elements to remove designate, and the propagations follow the smooth edges and
// the tangent continuations of the body, as the other features' propagations do.
#pragma once

#include "qar/brep.h"
#include "qar/features/spec.h"
#include "qar/lists.h"

class QARPathElement;

// The remove-face feature's modification, numbered on its own: from 101 on a remove face has limited
// faces. A remove face made now stands at 101.
inline constexpr const char* QARModifRemoveFaceId = "ModifRemoveFaceId";
inline constexpr int QARModifRemoveFaceIdCurrentLevel = 101;

// A face to limit paired with its limiting element (a surface of a single face, or a featurized
// face) and an orientation, +1 or -1 (1 by default).
class QARIPrtLimitedFace : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtLimitedFace)
 public:
  virtual HRESULT GetFace(QARISpecObject_var& face) = 0;
  virtual HRESULT GetLimitingElement(QARISpecObject_var& element) = 0;
  virtual HRESULT GetOrientation(int& orientation) = 0;
  virtual HRESULT SetFace(const QARISpecObject_var& face) = 0;
  virtual HRESULT SetLimitingElement(const QARISpecObject_var& element) = 0;
  // E_INVALIDARG for anything but +1 and -1.
  virtual HRESULT SetOrientation(int orientation) = 0;
};
using QARIPrtLimitedFace_var = QARHandle<QARIPrtLimitedFace>;
using QARListValQARIPrtLimitedFace_var = QARListVal<QARIPrtLimitedFace_var>;

// Propagation kinds of the queries below.
enum QARRemoveFacePropagation : int {
  QARRemoveFaceTangency = 1,  // faces: across smooth edges
  QARRemoveFaceFillet = 2,    // faces: the fillets around them, met across smooth edges
  QARRemoveFaceTangent = 1,   // edges: their tangent continuations
  QARRemoveFaceAutomatic = 2  // edges: the automatic chain, their tangent continuations here
};

class QARIRemoveFace : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIRemoveFace)
 public:
  // The object its faces are read relative to, and its mode (0 faces, 1 faces and edges).
  virtual QARISpecObject_var GetReferenceObject() = 0;
  virtual HRESULT SetReferenceObject(const QARISpecObject_var& reference) = 0;
  virtual int GetMode() = 0;
  virtual HRESULT SetMode(int mode) = 0;

  // The faces (or faces and edges) to remove and the faces to keep, in the order they came.
  virtual HRESULT GetFacesToRemove(QARListValQARISpecObject_var& faces) = 0;
  virtual HRESULT GetFacesToKeep(QARListValQARISpecObject_var& faces) = 0;
  // One element at a time; E_FAIL when it is held already (adding) or not held (removing), or null.
  // AddFaceToRemove takes a face or an edge.
  virtual HRESULT AddFaceToRemove(const QARISpecObject_var& element) = 0;
  virtual HRESULT RemoveFaceToRemove(const QARISpecObject_var& element) = 0;
  virtual HRESULT AddFaceToKeep(const QARISpecObject_var& face) = 0;
  virtual HRESULT RemoveFaceToKeep(const QARISpecObject_var& face) = 0;

  // The context (0 part, 1 shape, 4 volume) and the body the faces lie on (null until set).
  virtual int GetContext() = 0;
  virtual HRESULT SetContext(int context) = 0;
  virtual QARISpecObject_var GetSupport() = 0;
  virtual HRESULT SetSupport(const QARISpecObject_var& support) = 0;
  // In the part context, 1 when the picked face belongs to the part's solid (the feature's input
  // once it has one), else 0; in the other contexts 1 for any picked face.
  virtual int AcceptsFace(QARPathElement* path) = 0;

  // The cells it computes: kind 1 faces, kind 2 edges; E_INVALIDARG for another kind.
  virtual HRESULT GetCells(int kind, QARListPtrQARCell& cells) = 0;
  // The cells of its elements to remove that its last update could not take out of the body (none
  // while it is up to date; every cell to remove when the failure named none).
  virtual HRESULT GetCellsInError(QARListPtrQARCell& cells) = 0;

  // Whether the edges between removed faces are kept; E_FAIL on a feature that has no such flag.
  virtual HRESULT GetKeepEdges(int& keep) = 0;
  virtual HRESULT SetKeepEdges(int keep) = 0;

  // The faces or edges a propagation of the kind given reaches from the ones given, these first,
  // each once, in their support's body.
  virtual HRESULT GetPropagatedFaces(int kind, const QARListValQARISpecObject_var& faces,
                                     QARListPtrQARFace& reached) = 0;
  virtual HRESULT GetPropagatedEdges(int kind, const QARListValQARISpecObject_var& edges,
                                     QARListPtrQAREdge& reached) = 0;
  // Its elements to remove that designate cells of body.
  virtual HRESULT GetFacesOfBody(QARBody* body, QARListValQARISpecObject_var& faces) = 0;

  // Limited faces, numbered from 1. index 0 appends a new one and is set to its number; index k
  // rewrites the k-th (E_INVALIDARG past the last). A null face or limiting element is taken while
  // only half of a row is known; the orientation, when not +1 or -1, becomes 1.
  virtual HRESULT AddLimitedFace(int& index, const QARISpecObject_var& face, const QARISpecObject_var& limiting,
                                 int& orientation) = 0;
  virtual HRESULT RemoveLimitedFace(int index) = 0;
  virtual HRESULT GetLimitedFaces(QARListValQARIPrtLimitedFace_var& limited) = 0;
  virtual HRESULT GetLimitedFaceCount(int& count) = 0;
  // The faces to limit and the limiting elements, row by row (null where a row lacks one).
  virtual HRESULT GetLimitedFaceFaces(QARListValQARISpecObject_var& faces) = 0;
  virtual HRESULT GetLimitingElements(QARListValQARISpecObject_var& elements) = 0;
};
using QARIRemoveFace_var = QARHandle<QARIRemoveFace>;

// The automation object of a remove-face feature: what "AddNewRemoveFace" returns and the
// receiver of its entries.
class OrvekRemoveFace : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekRemoveFace)
};
using OrvekRemoveFace_var = QARHandle<OrvekRemoveFace>;

// The test's side of the remove-face features: a cell the feature library cannot take out of its
// body. An update of a remove-face feature whose elements to remove designate such a cell fails,
// the cell among its cells in error, until the session is reset.
class QARRemoveFaceUpdateControl {
 public:
  static void MakeUnremovable(QARCell* cell);
};
