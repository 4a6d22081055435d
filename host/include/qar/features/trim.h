// Trims and remove lumps as the part modeler presents them (late type "Trim", under
// "BooleanOperation"; its kinds "UnionTrim" and "RemoveLump"). A trim joins two operands and the
// user names faces of the result to remove and faces to keep, each alone or with an adjacent face
// (by adjacency: the pair stands for the faces that propagate from the face towards the adjacent
// one). The operands are those of every boolean operation (qar/features/boolean.h): the cutting
// volume is the first operand ("FirstOperand", the last feature of the body the trim stands in, or
// the volume that cuts), the trim object the second ("OperatedBody", the body trimmed with or the
// volume trimmed); a remove lump has no trim object. A volume trim ("ContextType" 4) is a volume.
//
// This host has no geometry kernel: a union trim's result is a body of its own holding copies of
// both operands' faces (each keeps its label, which tells the operand face it comes from) and the
// seam where the operands meet (label "Seam", which comes from neither); a remove lump's result is
// its operand's body. The faces the lists hold are featurized faces of an operand's result.
#pragma once

#include "qar/brep.h"
#include "qar/features/spec.h"
#include "qar/lists.h"

// The face lists of a trim (their attribute keys), and beside each by-adjacency list the list of
// the adjacent faces, entry i pairing with entry i.
inline constexpr char PrtRemoveFaces[] = "RemoveFacesList";
inline constexpr char PrtRemoveByAdjacentFaces[] = "RemoveByAdjacentFacesList";
inline constexpr char PrtKeepFaces[] = "KeepFacesList";
inline constexpr char PrtKeepByAdjacentFaces[] = "KeepByAdjacentFacesList";
inline constexpr char PrtAdjacentForRemoveFaces[] = "AdjacentForRemoveFacesList";
inline constexpr char PrtAdjacentForKeepFaces[] = "AdjacentForKeepFacesList";

// The face lists of a trim. A face is listed once: adding a face (or pair) held already answers
// E_FAIL; withdrawing one not held answers E_FAIL. A null adjacent face names the plain list, a
// face with its adjacent face the by-adjacency list. Faces match as featurizations of the same
// cells.
class QARITrim : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARITrim)
 public:
  virtual HRESULT AddFaceToRemove(const QARISpecObject_var& face, const QARISpecObject_var& adjacent) = 0;
  virtual HRESULT AddFaceToKeep(const QARISpecObject_var& face, const QARISpecObject_var& adjacent) = 0;
  virtual HRESULT WithdrawFaceToRemove(const QARISpecObject_var& face, const QARISpecObject_var& adjacent) = 0;
  virtual HRESULT WithdrawFaceToKeep(const QARISpecObject_var& face, const QARISpecObject_var& adjacent) = 0;
  // The same for the plain lists.
  HRESULT AddFaceToRemove(const QARISpecObject_var& face) { return AddFaceToRemove(face, QARISpecObject_var()); }
  HRESULT AddFaceToKeep(const QARISpecObject_var& face) { return AddFaceToKeep(face, QARISpecObject_var()); }
  HRESULT WithdrawFaceToRemove(const QARISpecObject_var& face) {
    return WithdrawFaceToRemove(face, QARISpecObject_var());
  }
  HRESULT WithdrawFaceToKeep(const QARISpecObject_var& face) { return WithdrawFaceToKeep(face, QARISpecObject_var()); }
  // The entries of one of the six lists by its key, in order (E_INVALIDARG for another key).
  virtual HRESULT GetFaces(const char* list, QARListValQARISpecObject_var& faces) = 0;
  // The definition flag: 0 while a command defines the trim (its update keeps the faces it cannot
  // place), 1 once the definition is validated; a mark of the session, not of the model.
  virtual HRESULT SetDefinitionDone(int done) = 0;
  virtual int GetDefinitionDone() = 0;
  // Prepares the face lists for a definition: each entry is matched again on the operands as they
  // stand now.
  virtual HRESULT Prepare() = 0;
};
using QARITrim_var = QARHandle<QARITrim>;

// The part-design side of a trim: the check that takes out of the lists the faces that no longer
// lie on an operand (after an operand changed). removed and kept receive those faces; S_OK when
// every face was valid, S_FALSE when some were taken out.
class QARIPrtTrim : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtTrim)
 public:
  virtual HRESULT CheckFaceLists(QARListValQARISpecObject_var& removed, QARListValQARISpecObject_var& kept) = 0;
};
using QARIPrtTrim_var = QARHandle<QARIPrtTrim>;

// The preview of a union trim: its computation (raises the trim's update error as a host error
// when the trim cannot be built) and the body computed, null before.
class QARIPrtTrimPreviewManagement : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtTrimPreviewManagement)
 public:
  virtual HRESULT ComputePreview() = 0;
  virtual QARBody* GetPreviewBody() = 0;
};
using QARIPrtTrimPreviewManagement_var = QARHandle<QARIPrtTrimPreviewManagement>;

// The part's factory of trims (the part answers it). first is the body (or feature) the trim
// stands on, its cutting volume, and second the trim object (null: a remove lump); two volumes make
// a volume trim of the first (its trim object) with the second (its cutting volume), placed after
// the part's current feature. Otherwise the trim goes after first in its body. removed and kept are the first faces of
// the lists; the four integers are the host's and must be 0. Null when first is missing or a test
// made the factories refuse (QARPrtFactoryControl).
class QARIPrtTrimFactory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtTrimFactory)
 public:
  virtual QARISpecObject_var CreateTrim(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                        const QARListValQARISpecObject_var& removed,
                                        const QARListValQARISpecObject_var& kept, int a, int b, int c, int d) = 0;
};
using QARIPrtTrimFactory_var = QARHandle<QARIPrtTrimFactory>;

// The automation object of a trim: what "AddNewTrim" and "AddNewVolumeTrim" return and the
// receiver of its entries.
class OrvekTrim : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekTrim)
};
using OrvekTrim_var = QARHandle<OrvekTrim>;

// The topology services a trim's commands ask about faces.
class QARTrimTopology {
 public:
  // Whether face (a featurized face, a face reference or a B-rep access) designates a cell of the
  // result of operand (a body's last feature's result, or a feature's own).
  static bool LiesOn(QARBaseUnknown* face, const QARISpecObject_var& operand);
  // The faces of the result of operand that carry the label of face's first cell, featurized on
  // the feature that made them: how many there are tells whether a face picked elsewhere (on the
  // trim's own result) stands for a face of that operand.
  static void MatchesOn(QARBaseUnknown* face, const QARISpecObject_var& operand, QARListValQARISpecObject_var& found);
  // The cells of the faces a face stands for in its body: its smooth propagation (its own cell
  // alone when no edge of it meets another face smoothly). Empty for no face.
  static void FacesOf(QARBaseUnknown* face, QARListPtrQARCell& faces);
  // The faces of a face's body that carry the label of its first cell: the faces its name stands
  // for (the face alone when its name is its own). Empty for no face.
  static void NamesakesOf(QARBaseUnknown* face, QARListPtrQARCell& faces);
  // The face of operand's result nearest to the faces (by their points), featurized; null when
  // operand has no face.
  static QARISpecObject_var NearestFace(const QARListPtrQARCell& faces, const QARISpecObject_var& operand);
  // The faces of the result of element (an operand, or a trim: its output body).
  static void ResultFaces(const QARISpecObject_var& element, QARListPtrQARCell& faces);
  // How many faces of operand's result the face of a trim's result comes from (by their labels).
  static int AccessesThrough(const QARCell* face, const QARISpecObject_var& operand);
};
