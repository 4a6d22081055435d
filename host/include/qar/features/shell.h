// Shells and thicknesses as the part-design library presents them. A shell ("Shell") hollows the
// solid it builds on (its "ResultIN") to a wall of a default inside and outside thickness, opens
// the faces to remove and gives some faces thicknesses of their own; a thickness ("Thickness")
// thickens faces by a default thickness and some faces by their own. Both may smooth their result
// (with a maximum deviation) and regularise it. The modelling standards keep the values a new shell
// or thickness starts from; the standards export asks the library's adaptors
// (QARIPSDXMLStandards) how a parameter is keyed and how its values are written.
#pragma once

#include "qar/features/spec.h"
// strNone, the feature library's text of no choice, is the sweeps' too.
#include "qar/features/sweep.h"
#include "qar/knowledge.h"

class QARPathElement;

// ---------------------------------------------------------------------------------------------
// Names of the feature library: feature words, parameter names, value texts
// ---------------------------------------------------------------------------------------------
inline constexpr char strShell[] = "Shell";
inline constexpr char strThick[] = "Thickness";
inline constexpr char strThickSurface[] = "ThickSurface";
inline constexpr char strIntOffset[] = "InsideThickness";
inline constexpr char strExtOffset[] = "OutsideThickness";
inline constexpr char strShellMaxDeviation[] = "MaximumDeviation";
inline constexpr char strShellSmoothing[] = "SmoothingMode";
inline constexpr char strShellRegularization[] = "Regularization";
inline constexpr char strThickMaxDeviation[] = "MaximumDeviation";
inline constexpr char strThickSmoothing[] = "SmoothingMode";
inline constexpr char strThickRegularization[] = "Regularization";
inline constexpr char strManual[] = "Manual";
inline constexpr char strAutomatic[] = "Automatic";
inline constexpr char strLocal[] = "Local";
inline constexpr char strGlobal[] = "Global";
// The two length parameters a panel makes for a face's thickness before the feature has one.
inline constexpr char strLength1[] = "Length1";
inline constexpr char strLength2[] = "Length2";

// The modifications whose level selects a shell's or a thickness's behaviour.
inline constexpr char ModifShellId[] = "ModifShellId";
inline constexpr char ModifThicknessID[] = "ModifThicknessID";

// ---------------------------------------------------------------------------------------------
// The shell ("Shell")
// ---------------------------------------------------------------------------------------------
// Face kinds of the ignored faces: 1 faces to remove, 2 other-thickness faces. A face is held when
// the list holds it or another featurization of the same cells.
class QARIShell : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIShell)
 public:
  virtual QARListValQARISpecObject_var GetFacesToRemove() = 0;
  virtual int GetFacesToRemoveCount() = 0;
  virtual QARListValQARISpecObject_var GetOtherThicknessFaces() = 0;
  virtual int GetOtherThicknessFacesCount() = 0;
  // E_FAIL when the face is held already (adding) or not held (withdrawing).
  virtual HRESULT AddFaceToRemove(const QARISpecObject_var& face) = 0;
  virtual HRESULT WithdrawFaceToRemove(const QARISpecObject_var& face) = 0;
  virtual HRESULT AddFaceWithDifferentThickness(const QARISpecObject_var& face, double inside, double outside) = 0;
  // The two thicknesses of an other-thickness face; E_FAIL for a face the list does not hold.
  virtual HRESULT SetThicknessesOfFace(const QARISpecObject_var& face, double inside, double outside) = 0;
  virtual HRESULT WithdrawFaceWithDifferentThickness(const QARISpecObject_var& face) = 0;
  // Index 0: the first face to remove (null without one) and the default inside and outside
  // parameters; index i (from 1): the i-th other-thickness face and its own two parameters.
  // E_FAIL outside 0 to the count.
  virtual HRESULT GetFaceAndThicknessParameters(int index, QARISpecObject_var& face, QARIQvoParm_var& inside,
                                                QARIQvoParm_var& outside) = 0;
  virtual double GetDefaultInsideThickness() = 0;
  virtual HRESULT SetDefaultInsideThickness(double value) = 0;
  virtual double GetDefaultOutsideThickness() = 0;
  virtual HRESULT SetDefaultOutsideThickness(double value) = 0;
  // Non-zero when the picked face lies on the solid the shell hollows (its input's result).
  virtual int SuitsTheSolid(QARPathElement* path) = 0;
  // S_OK when the picked face lies on the shell's support volume, E_FAIL otherwise.
  virtual HRESULT IsOnSupport(QARPathElement* path) = 0;
  // 0 None, 1 Manual, 2 Automatic.
  virtual int GetSmoothingMode() = 0;
  virtual HRESULT SetSmoothingMode(int mode) = 0;
  virtual int GetConstantThickness() = 0;
  virtual HRESULT SetConstantThickness(int on) = 0;
  virtual double GetMaximumDeviation() = 0;
  virtual QARIQvoParm_var GetMaximumDeviationParameter() = 0;
  virtual HRESULT SetMaximumDeviation(double value) = 0;
  // 1 local, 2 global.
  virtual int GetRegularization() = 0;
  virtual HRESULT SetRegularization(int mode) = 0;
  virtual int GetPropagateFacesToRemove() = 0;
  virtual HRESULT SetPropagateFacesToRemove(int on) = 0;
  virtual int GetPropagateOtherFaces() = 0;
  virtual HRESULT SetPropagateOtherFaces(int on) = 0;
  virtual QARListValQARISpecObject_var GetIgnoredFaces(int kind) = 0;
  virtual HRESULT WithdrawIgnoredFace(const QARISpecObject_var& face, int kind) = 0;
};
using QARIShell_var = QARHandle<QARIShell>;

// The part-design side of the shell: the call made when the definition of an existing shell
// starts, and the flag the OK sets around its update when the shell is not smoothed.
class QARIPrtShell : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtShell)
 public:
  virtual HRESULT StartDefinition() = 0;
  virtual HRESULT SetUnsmoothedUpdate(int on) = 0;
  virtual int GetUnsmoothedUpdate() = 0;
};
using QARIPrtShell_var = QARHandle<QARIPrtShell>;

// The automation object of a shell: what "AddNewShell" returns and the receiver of its entries.
class OrvekShell : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekShell)
};
using OrvekShell_var = QARHandle<OrvekShell>;

// ---------------------------------------------------------------------------------------------
// The thickness ("Thickness")
// ---------------------------------------------------------------------------------------------
class QARIThick : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIThick)
 public:
  virtual QARListValQARISpecObject_var GetFacesToThicken() = 0;
  virtual int GetFacesToThickenCount() = 0;
  virtual QARListValQARISpecObject_var GetOtherThicknessFaces() = 0;
  virtual int GetOtherThicknessFacesCount() = 0;
  virtual HRESULT AddFaceToThicken(const QARISpecObject_var& face) = 0;
  virtual HRESULT WithdrawFaceToThicken(const QARISpecObject_var& face) = 0;
  virtual HRESULT AddFaceWithDifferentThickness(const QARISpecObject_var& face, double thickness) = 0;
  virtual HRESULT RemoveFaceWithDifferentThickness(const QARISpecObject_var& face) = 0;
  // The thickness of an other-thickness face; E_FAIL for a face the list does not hold.
  virtual HRESULT SetThicknessOfFace(const QARISpecObject_var& face, double thickness) = 0;
  // Index 0: the first face to thicken (null without one) and the default thickness parameter;
  // index i (from 1): the i-th other-thickness face and its own parameter. E_FAIL outside 0 to the
  // count.
  virtual HRESULT GetFaceAndThicknessParameter(int index, QARISpecObject_var& face, QARIQvoParm_var& thickness) = 0;
  // The two acceptance tests of a picked face: on the solid thickened (a thickness in a body),
  // non-zero when accepted; on the tool's volume (a thickness in a shape-design tool), negative
  // when refused.
  virtual int AcceptsOnBody(QARPathElement* path) = 0;
  virtual HRESULT AcceptsOnTool(QARPathElement* path) = 0;
  virtual QARListValQARISpecObject_var GetIgnoredFaces() = 0;
  virtual int GetIgnoredFacesCount() = 0;
  virtual HRESULT RemoveIgnoredFace(const QARISpecObject_var& face) = 0;
  virtual double GetDefaultThickness() = 0;
  virtual HRESULT SetDefaultThickness(double value) = 0;
  virtual int GetSmoothingMode() = 0;
  virtual HRESULT SetSmoothingMode(int mode) = 0;
  virtual double GetMaximumDeviation() = 0;
  virtual QARIQvoParm_var GetMaximumDeviationParameter() = 0;
  virtual HRESULT SetMaximumDeviation(double value) = 0;
  virtual int GetRegularization() = 0;
  virtual HRESULT SetRegularization(int mode) = 0;
  virtual int GetAssembleResult() = 0;
  virtual HRESULT SetAssembleResult(int on) = 0;
  // 1 for propagation.
  virtual int GetPropagationMode() = 0;
  virtual HRESULT SetPropagationMode(int mode) = 0;
};
using QARIThick_var = QARHandle<QARIThick>;

class QARIPrtThick : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtThick)
 public:
  virtual HRESULT StartDefinition() = 0;
  virtual HRESULT SetUnsmoothedUpdate(int on) = 0;
  virtual int GetUnsmoothedUpdate() = 0;
};
using QARIPrtThick_var = QARHandle<QARIPrtThick>;

class OrvekThickness : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekThickness)
};
using OrvekThickness_var = QARHandle<OrvekThickness>;

// The test's side: faces the next updates of a shell or thickness cannot offset join its ignored
// faces (of kind 1 or 2 for a shell; any kind for a thickness); forgotten at the session reset.
class QARShellThicknessUpdateControl {
 public:
  static void IgnoreOnNextUpdate(const QARISpecObject_var& feature, const QARISpecObject_var& face, int kind);
};

// ---------------------------------------------------------------------------------------------
// Modelling standards: the values a new shell or thickness starts from
// ---------------------------------------------------------------------------------------------
// Values are kept by the feature's kind and the name ("Shell.MaximumDeviation"). The two trailing
// integers say where the value goes (1: the user's own defaults, by Save as default) and how; the
// session keeps what was written, each write counted, until the reset.
class QAR3DModelingStandardServices {
 public:
  // E_FAIL, value untouched, when the standards hold no value of that name for the feature's kind.
  static HRESULT GetStdDefaultDoubleValue(QARISpecObject* feature, const char* name, double& value, int option);
  static HRESULT GetStdDefaultIntegerValue(QARISpecObject* feature, const char* name, int& value, int option);
  static HRESULT SetStdDefaultDoubleValue(QARISpecObject* feature, const char* name, double value, int target,
                                          int option);
  static HRESULT SetStdDefaultIntegerValue(QARISpecObject* feature, const char* name, int value, int target,
                                           int option);

  // The test's side: a value of the standards, and how many writes the session made.
  static void SetStandard(const char* featureKind, const char* name, double value);
  static bool HasStandard(const char* featureKind, const char* name);
  static double GetStandard(const char* featureKind, const char* name);
  static int GetWriteCount();
};

// ---------------------------------------------------------------------------------------------
// The standards export's questions to a feature kind's adaptor
// ---------------------------------------------------------------------------------------------
class QARIPSDXMLStandards : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPSDXMLStandards)
 public:
  // The key of a parameter in the standards files ("<Feature>.<Name>").
  virtual HRESULT GetStandardKey(const QARString& name, QARString& key) = 0;
  // A parameter's value text as its number, and back.
  virtual HRESULT GetValueFromString(const QARString& name, const QARString& text, int& value) = 0;
  virtual HRESULT GetStringFromValue(const QARString& name, QARString& text, int& value) = 0;
};
using QARIPSDXMLStandards_var = QARHandle<QARIPSDXMLStandards>;
