// The split feature ("Split") as the part-design library presents it: a body cut by a splitting
// element (a plane, a surface or a featurized face), keeping one side of it, the element
// extrapolated when it does not reach the body's boundary; or, as a partition, the body cut into
// the volumes it lists, within a limit. QARISplit holds what a split and a partition share (the
// element, the side, the extrapolation); QARIPrtSplit the part-design side (the kind of split,
// the volumes, the limit, the context). This host has no geometry kernel: a split's result is its
// input's body, and its update fails while it has nothing to cut with.
#pragma once

#include "qar/features/spec.h"
#include "qar/lists.h"

// The split's extrapolation of its element.
enum QARSplitExtrapolation : int {
  QARSplitExtrapolationNone = 0,
  QARSplitExtrapolationTangent = 1,
  QARSplitExtrapolationCurvature = 2
};

// How far a partition cuts.
enum QARSplitLimit : int { QARSplitLimitNone = 0, QARSplitLimitBox = 1, QARSplitLimitUpToNext = 2 };

// The kinds of split: a plain split, a partition still without a volume, a partition with volumes.
enum QARSplitType : int { QARSplitPlain = 0, QARSplitNewPartition = 5, QARSplitPartition = 6 };

// The modification whose level selects a split's behaviour (limits, extrapolation, side).
inline constexpr char ModifSplit1[] = "ModifSplit1";
// The modification whose level shows a partition's creation-nodes option.
inline constexpr char ModifPartitioning[] = "ModifPartitioning";
// Both are numbered on their own (a feature's integer "CreationLevel.<modification>"); a split made
// now stands at these levels.
inline constexpr int QARModifSplit1CurrentLevel = 25;
inline constexpr int QARModifPartitioningCurrentLevel = 10;

class QARISplit : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARISplit)
 public:
  // The splitting element (null: none); setting null clears it.
  virtual QARISpecObject_var GetSplittingElement() = 0;
  virtual HRESULT SetSplittingElement(const QARISpecObject_var& element) = 0;
  // The side kept, 0 or 1 (another value is kept as it is given).
  virtual int GetSplitSide() = 0;
  virtual HRESULT SetSplitSide(int side) = 0;
  // E_INVALIDARG outside QARSplitExtrapolation.
  virtual HRESULT GetExtrapolationType(int& type) = 0;
  virtual HRESULT SetExtrapolationType(int type) = 0;
};
using QARISplit_var = QARHandle<QARISplit>;

class QARIPrtSplit : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtSplit)
 public:
  virtual HRESULT GetSplitType(int& type) = 0;
  virtual HRESULT SetSplitType(int type) = 0;
  // E_INVALIDARG outside QARSplitLimit.
  virtual HRESULT GetLimitType(int& type) = 0;
  virtual HRESULT SetLimitType(int type) = 0;
  // The volumes to partition in the order they came (volume features or featurized faces).
  virtual HRESULT GetVolumes(QARListValQARISpecObject_var& volumes) = 0;
  QARListValQARISpecObject_var GetVolumes() {
    QARListValQARISpecObject_var volumes;
    GetVolumes(volumes);
    return volumes;
  }
  // E_FAIL for a null volume or one held already (adding), or one not held (removing).
  virtual HRESULT AddVolume(const QARISpecObject_var& volume) = 0;
  virtual HRESULT RemoveVolume(const QARISpecObject_var& volume) = 0;
  // 0 part, 4 volume.
  virtual int GetContext() = 0;
  // What the split does once its input body changed: it forgets the volumes that lie elsewhere.
  virtual HRESULT NewInputBody() = 0;
};
using QARIPrtSplit_var = QARHandle<QARIPrtSplit>;

// The automation object of a split: what "AddNewSplit" returns and the receiver of its entries.
class OrvekSplit : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekSplit)
};
using OrvekSplit_var = QARHandle<OrvekSplit>;

// The split the part's factory makes (QARIPrtFactory::CreateSplit and CreateVolumeSplit): inserted
// like every factory feature after the part's current feature, on its result, with the element
// and side given; volume marks a split of the volume context.
QARISpecObject_var QARInsertSplit(QARSpecObject& part, const QARISpecObject_var& element, int side, bool volume);
