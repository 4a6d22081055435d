// The thick surface ("ThickSurface") as the part-design library presents it: a surface, or the
// faces of a body, thickened by two offsets, the first on the side of the offset direction and the
// second on the other; the side may be swapped. Faces of the object may carry offsets of their own
// (its sub-elements), and the tangent faces of such a face may follow it (the propagation). The
// result may be smoothed (with a maximum deviation) and regularised, and its lateral edges kept
// tangent. In the part context the result is a solid, in the volume context a volume.
#pragma once

#include "qar/features/shell.h"
#include "qar/features/spec.h"
#include "qar/knowledge.h"

// The modification whose level selects what a thick surface offers: faces with offsets of their
// own, their propagation and the pick of a dimension from level 15 on.
inline constexpr char ModifThickSurface1[] = "ModifThickSurface1";
inline constexpr int QARModifThickSurface1CurrentLevel = 15;

// Names of the modelling standards a new thick surface starts from.
inline constexpr char strTopOffset[] = "TopOffset";
inline constexpr char strBotOffset[] = "BotOffset";
inline constexpr char strThickSurfMaxDeviation[] = "MaximumDeviation";
inline constexpr char strThickSurfSmoothing[] = "SmoothingMode";
inline constexpr char strThickSurfRegularization[] = "Regularization";

class QARIOffset : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIOffset)
 public:
  // The surface or body thickened; a null object clears it.
  virtual QARISpecObject_var GetObjectToOffset() = 0;
  virtual HRESULT SetObjectToOffset(const QARISpecObject_var& object) = 0;
  virtual double GetFirstOffset() = 0;
  virtual double GetSecondOffset() = 0;
  virtual HRESULT SetFirstOffset(double value) = 0;
  virtual HRESULT SetSecondOffset(double value) = 0;
  virtual QARIQvoParm_var GetFirstOffsetParm() = 0;
  virtual QARIQvoParm_var GetSecondOffsetParm() = 0;
  // Non-zero once the side is swapped; each swap flips it.
  virtual int IsSideSwapped() = 0;
  virtual HRESULT SwapSide() = 0;
  // 0 none, 1 manual, 2 automatic.
  virtual int GetSmoothingMode() = 0;
  virtual HRESULT SetSmoothingMode(int mode) = 0;
  virtual int GetConstantThickness() = 0;
  virtual HRESULT SetConstantThickness(int on) = 0;
  virtual double GetMaxDeviation() = 0;
  virtual HRESULT SetMaxDeviation(double value) = 0;
  virtual QARIQvoParm_var GetMaxDeviationParm() = 0;
  // 1 local, 2 global (0 without smoothing).
  virtual int GetRegularization() = 0;
  virtual HRESULT SetRegularization(int mode) = 0;
  // The lateral edges' tangency option of both panels (the widget names it after the continuity
  // it lets go), 1 on.
  virtual int GetTangencyContinuity() = 0;
  virtual HRESULT SetTangencyContinuity(int on) = 0;
};
using QARIOffset_var = QARHandle<QARIOffset>;

// The part-design side: the faces with offsets of their own, each a face feature with two length
// parameters, in the order they were added.
class QARIPrtOffset : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtOffset)
 public:
  // The call made when the definition of an existing thick surface starts (counted).
  virtual HRESULT StartDefinition() = 0;
  virtual int GetSubElementCount() = 0;
  // index from 1; E_FAIL outside 1 to the count.
  virtual HRESULT GetSubElement(int index, QARISpecObject_var& face, QARIQvoParm_var& first,
                                QARIQvoParm_var& second) = 0;
  // A new list of the faces (the caller deletes it).
  virtual QARListValQARISpecObject_var* GetSubElementFaces() = 0;
  // E_FAIL for a null face or one held already (adding), or one not held (removing).
  virtual HRESULT AddSubElement(const QARISpecObject_var& face, double first, double second) = 0;
  virtual HRESULT RemoveSubElement(const QARISpecObject_var& face) = 0;
  virtual int GetPropagation() = 0;
  virtual HRESULT SetPropagation(int on) = 0;
};
using QARIPrtOffset_var = QARHandle<QARIPrtOffset>;

// The automation object of a thick surface: what "AddNewThickSurface" returns and the receiver of
// its entries.
class OrvekThickSurface : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekThickSurface)
};
using OrvekThickSurface_var = QARHandle<OrvekThickSurface>;

// The thick surface the part's factory makes (QARIPrtFactory::CreateThickSurface): inserted like
// every factory feature after the part's current feature, with its object (none for null) and its
// two offsets; context 4 makes a volume.
QARISpecObject_var QARInsertThickSurface(QARSpecObject& part, const QARISpecObject_var& object, double first,
                                         double second, int context);

// The test's side: how many times the definition of feature was started (QARIPrtOffset).
int QARThickSurfaceDefinitionStarts(const QARISpecObject_var& feature);
