// Defeaturing as the part-design library presents it. A defeaturing ("Defeaturing") cleans the
// body it builds on (its "ResultIN"), or in the volume context its support volume, of small
// details through an ordered list of filters. A filter is a spec object of its own, a child of the
// defeaturing, of one of five kinds ("DefeaturingChamferFilter", "DefeaturingDraftFilter",
// "DefeaturingFilletFilter", "DefeaturingHoleFilter", "DefeaturingLogoFilter"); its settings are
// named values: ranges (a minimum and a maximum parameter, each active or not) and single values
// (one parameter, active or not, whose access mode is its sub-activity: 1 on, 3 off). Every filter
// has the range "Default". Built, the defeaturing takes off its input the faces that its filters
// find: a face is found by a filter when the face's size (the length of its boundary) lies within
// the filter's active bounds of "Default".
#pragma once

#include <vector>

#include "qar/brep.h"
#include "qar/features/algoconfig.h"
#include "qar/features/facades.h"
#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/lists.h"

class QARCommand;

inline constexpr char strDefeaturing[] = "Defeaturing";
inline constexpr char strDefeaturingChamferFilter[] = "DefeaturingChamferFilter";
inline constexpr char strDefeaturingDraftFilter[] = "DefeaturingDraftFilter";
inline constexpr char strDefeaturingFilletFilter[] = "DefeaturingFilletFilter";
inline constexpr char strDefeaturingHoleFilter[] = "DefeaturingHoleFilter";
inline constexpr char strDefeaturingLogoFilter[] = "DefeaturingLogoFilter";
// The name of the range every filter has.
inline constexpr char strDefeaturingDefaultRange[] = "Default";

// The modification whose level selects what a defeaturing offers; numbered on its own. A
// defeaturing made now stands at 20.
inline constexpr char ModifDefeaturing[] = "ModifDefeaturing";
inline constexpr int QARModifDefeaturingCurrentLevel = 20;

// The industry context in the numbering of the filters and of the detection service.
enum QARDeclarativeContextIndustry : int {
  QARDeclarativeContextIndustryPowerTrain = 1,
  QARDeclarativeContextIndustryDefault = 9,
  QARDeclarativeContextIndustryCasted = 13,
};
// The industry context as a feature keeps it: 0 Default, 9 Casted, 1 PowerTrain.
using QARSurfacicIndustryType = int;

// ---------------------------------------------------------------------------------------------
// A filter
// ---------------------------------------------------------------------------------------------
class QARIPrtDefeaturingFilter : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtDefeaturingFilter)
 public:
  // What the panels list: the filter's name.
  virtual QARUnicodeString GetDisplayTitle() = 0;
  // The set-up before an edit: the industry context (filter numbering), the configuration and the
  // geometry factory of the part (each may be null). S_OK.
  virtual HRESULT SetUp(int industry, QARMfAlgoConfig* configuration, QARGeoFactory* factory) = 0;
  // The defeaturing that holds the filter (null for a free filter).
  virtual QARISpecObject_var GetDefeaturing() = 0;
  // The faces of body the filter finds, in the body's order.
  virtual std::vector<QARFace*> FindFaces(const QARBody& body) = 0;
};
using QARIPrtDefeaturingFilter_var = QARHandle<QARIPrtDefeaturingFilter>;
using QARListValQARIPrtDefeaturingFilter_var = QARListVal<QARIPrtDefeaturingFilter_var>;

// The named values of a filter. The parameter getters answer S_OK when the value is active,
// S_FALSE when it is not, E_FAIL (parameter null) when the filter has no value of that name.
class QARIPrtDefeaturingFilterWithRange : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtDefeaturingFilterWithRange)
 public:
  virtual HRESULT GetMinimumParm(const QARUnicodeString& name, QARIQvoParm_var& parameter) = 0;
  virtual HRESULT GetMaximumParm(const QARUnicodeString& name, QARIQvoParm_var& parameter) = 0;
  virtual HRESULT GetSingleValueParm(const QARUnicodeString& name, QARIQvoParm_var& parameter) = 0;
  // E_FAIL for a name the filter has no value of.
  virtual HRESULT SetMinimum(double value, const QARUnicodeString& name) = 0;
  virtual HRESULT SetMaximum(double value, const QARUnicodeString& name) = 0;
  virtual HRESULT SetSingleValue(double value, const QARUnicodeString& name) = 0;
  virtual HRESULT ActivateMinimum(const QARUnicodeString& name, int on) = 0;
  virtual HRESULT ActivateMaximum(const QARUnicodeString& name, int on) = 0;
  virtual HRESULT ActivateSingleValue(const QARUnicodeString& name, int on) = 0;
};
using QARIPrtDefeaturingFilterWithRange_var = QARHandle<QARIPrtDefeaturingFilterWithRange>;

// What the draft filter adds: the pulling direction and its tolerance.
class QARIPrtDefeaturingDraftSpecificFilter : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtDefeaturingDraftSpecificFilter)
 public:
  virtual HRESULT SetPullingDirection(const QARISpecObject_var& direction) = 0;
  // S_OK with the direction, S_FALSE (null) without one.
  virtual HRESULT GetPullingDirection(QARISpecObject_var& direction) = 0;
  virtual HRESULT GetDirectionToleranceParm(QARIQvoParm_var& parameter) = 0;
};
using QARIPrtDefeaturingDraftSpecificFilter_var = QARHandle<QARIPrtDefeaturingDraftSpecificFilter>;

// ---------------------------------------------------------------------------------------------
// The defeaturing
// ---------------------------------------------------------------------------------------------
class QARIPrtDefeaturing : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtDefeaturing)
 public:
  // 4 for a volume defeaturing, 0 otherwise.
  virtual HRESULT GetKind(int& kind) = 0;
  // A new filter of the kind, appended. E_FAIL for a late type that is not a filter kind.
  virtual HRESULT AddFilter(const QARUnicodeString& lateType, int flag) = 0;
  virtual int GetFilterCount() = 0;
  virtual HRESULT GetFilters(QARListValQARIPrtDefeaturingFilter_var& filters) = 0;
  // Positions from 1; E_FAIL (filter null) outside 1 to the count.
  virtual HRESULT GetFilter(int position, QARIPrtDefeaturingFilter_var& filter) = 0;
  virtual HRESULT RemoveFilterAt(int position) = 0;
  virtual HRESULT RemoveFilter(const QARIPrtDefeaturingFilter_var& filter) = 0;
  virtual HRESULT RemoveAllFilters() = 0;
  // The volume to defeature in the volume context (null: none).
  virtual HRESULT SetVolumeSupport(const QARISpecObject_var& volume) = 0;
  // What a creation ends with once its OK succeeded; counted.
  virtual HRESULT FinishCreation() = 0;
  // The faces the last build took off its input, in the input body's order.
  virtual std::vector<QARFace*> GetRemovedFaces() = 0;
};
using QARIPrtDefeaturing_var = QARHandle<QARIPrtDefeaturing>;

// The automation object of a defeaturing: what "AddNewDefeaturing" and "AddNewVolumeDefeaturing"
// return and the receiver of its entries, its filters' among them (a filter is named by its
// position in the defeaturing's list, which the entries before it in a macro have made the same).
class OrvekDefeaturing : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekDefeaturing)
};
using OrvekDefeaturing_var = QARHandle<OrvekDefeaturing>;

// The industry context a feature keeps (0 Default, 9 Casted, 1 PowerTrain).
#define QARISurfacicIndustryContext_MEMBERS(X) X(Int, GetIndustryContext, SetIndustryContext, "IndustryContext")
QAR_DECLARE_FACADE_INTERFACE(QARISurfacicIndustryContext, QARISurfacicIndustryContext_MEMBERS)

// The detection of a defeaturing's industry context from its input.
class QARPrtDefeaturingServices {
 public:
  static HRESULT GetAutoDetectIndustrialContext(const QARISpecObject_var& feature,
                                                QARDeclarativeContextIndustry& industry);
};

// The test's side: what the next detections find (Default until a test says otherwise), the level
// of ModifDefeaturing the next defeaturings are made at (-1: the current level; 0: made without a
// configuration), how many creations finished. All forgotten at the session reset.
class QARDefeaturingControl {
 public:
  static void SetDetectedIndustry(int industry);
  static void SetNextCreationLevel(int level);
  static int GetNextCreationLevel();
  static int GetFinishedCreations();
};

// ---------------------------------------------------------------------------------------------
// The filter's user interface
// ---------------------------------------------------------------------------------------------
// Implemented by the workbench for each filter kind: the command that edits a filter.
class QARIPrtDefeaturingFilterUI : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtDefeaturingFilterUI)
 public:
  // A new command, with one reference for the caller; null when the filter cannot be edited.
  virtual QARCommand* CreateFilterEditCommand() = 0;
};
using QARIPrtDefeaturingFilterUI_var = QARHandle<QARIPrtDefeaturingFilterUI>;

// The host's base of those extensions: it edits nothing.
class QARIPrtDefeaturingFilterUIAdapter : public QARIPrtDefeaturingFilterUI {
  QAR_DECLARE_CLASS(QARIPrtDefeaturingFilterUIAdapter)
 public:
  QARCommand* CreateFilterEditCommand() override { return nullptr; }
};
