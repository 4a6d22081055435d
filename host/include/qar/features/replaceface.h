// The replace-face feature (late type "Align"): faces of a solid, the faces to remove, are replaced
// by a surface, the replacing surface, the result keeping the side of the surface its splitting
// side names (0 or 1). In the volume context the faces lie on a volume, the object to align. Its
// commands and panels reach it through QARIPrtAlign. This host has no geometry kernel: the result is
// the input's body, and an update fails while the feature has no replacing surface or no face to
// remove.
#pragma once

#include "qar/features/spec.h"
#include "qar/lists.h"

class QARPathElement;

class QARIPrtAlign : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtAlign)
 public:
  // 0 part, 4 volume.
  virtual HRESULT GetContext(int& context) = 0;
  // 1 when the picked face may be a face to remove: in the part context a face of the solid the
  // feature modifies (its input), not of its own result; in the volume context any face of a
  // solid or a volume that is not the feature's own. 0 otherwise, and for a path without a face.
  virtual int IsPartFaceToRemove(QARPathElement* path) = 0;
  virtual int IsVolumeFaceToRemove(QARPathElement* path) = 0;

  // The replacing surface (null: none); setting null clears it.
  virtual HRESULT SetReplacingSurface(const QARISpecObject_var& surface) = 0;
  virtual QARISpecObject_var GetReplacingSurface() = 0;
  // The side kept, 0 or 1 (another value is kept as it is given).
  virtual HRESULT SetSplittingSide(int side) = 0;
  virtual int GetSplittingSide() = 0;

  // The faces to remove in the order they came. E_FAIL for a null face or one held already
  // (adding), or one not held (removing): a face is held when the list has it or another
  // featurization of the same cells.
  virtual HRESULT AddFaceToRemove(const QARISpecObject_var& face) = 0;
  virtual HRESULT RemoveFaceToRemove(const QARISpecObject_var& face) = 0;
  virtual HRESULT GetFacesToRemove(QARListValQARISpecObject_var& faces) = 0;
  // How many faces are listed, and the one at position (from 1; null outside the list).
  virtual int GetFacesToRemoveCount() = 0;
  virtual QARISpecObject_var GetFaceToRemove(int position) = 0;
  // The face to remove that designates the face the path picks (the same cells), null when none
  // does. Its cost does not grow with the faces listed.
  virtual QARISpecObject_var FindFaceToRemove(QARPathElement* path) = 0;

  // The volume whose faces are replaced, in the volume context (null until set).
  virtual HRESULT SetObjectToAlign(const QARISpecObject_var& object) = 0;
  virtual QARISpecObject_var GetObjectToAlign() = 0;
};
using QARIPrtAlign_var = QARHandle<QARIPrtAlign>;

// The automation object of a replace-face feature: what "AddNewReplaceFace" returns and the
// receiver of its entries.
class OrvekReplaceFace : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekReplaceFace)
};
using OrvekReplaceFace_var = QARHandle<OrvekReplaceFace>;

// The replace face the part's factory makes (QARIPrtFactory::CreateReplaceFace and
// CreateVolumeReplaceFace): inserted like every factory feature after the part's current feature,
// on its result, with the replacing surface and side given; volume marks one of the volume
// context, whose object to align is object.
QARISpecObject_var QARInsertReplaceFace(QARSpecObject& part, const QARISpecObject_var& surfaceOrObject, int side,
                                        bool volume);
