// Knowledge parameters: named values with a magnitude (length, angle, real, integer), a unit, a
// read-only state, an access mode and an optional range. A parameter belongs to the feature whose
// attribute holds it: changing its value makes that feature need an update, is recorded in the
// undo log, and calls the parameter's change callbacks at once, before the setter returns.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "qar/features/events.h"
#include "qar/lists.h"
#include "qar/objectmodeler.h"
#include "qar/strings.h"

class QARSpecObject;

// The knowledge booleans and the styles of the in-panel parameter editors.
namespace QARQvo {
using Boolean = int;
inline constexpr Boolean False = 0;
inline constexpr Boolean True = 1;

enum EditorStyle : unsigned {
  QARQvoWithSpinner = 0x1,
  QARQvoNoLabel = 0x2,
  QARQvoNoFormula = 0x4,
  QARQvoRightAttachment = 0x8,
  QARQvoNoRename = 0x10,
  QARQvoNoJournaling = 0x20,
};
}  // namespace QARQvo

// The magnitude of a parameter; values are kept in the storage unit of their magnitude: mm for
// lengths, degrees for angles.
enum QARParmMagnitude : int {
  QARParmLength = 1,
  QARParmAngle = 2,
  QARParmReal = 3,
  QARParmInteger = 4,
  QARParmString = 5,  // a text, such as the designation a standard's table is looked up by
};

// User access modes of a parameter.
enum QARParmAccessMode : int {
  QARParmAccessReadOnly = 1,  // read-only, or computed by a relation
  QARParmAccessEditable = 3,  // editable (driving)
  QARParmAccessEditing = 4,   // set by an editor for the time it edits the parameter
};

// The host's range of each magnitude, which every parameter holds whatever its manipulator says:
// a length lies within the model's size, a billion times the part's resolution (0.001 mm) either
// way, scaled by the model scale of its part; an angle within a hundred turns either way (a
// revolution's angle may be stored turns away from the window its dial shows); an integer within
// its type; a real is any finite number. A manipulator's range narrows it, never widens it.
inline constexpr double kQARModelSize = 1.0e6;      // mm, at model scale 1
inline constexpr double kQARAngleDomain = 36000.0;  // deg

// Kinds of range limit.
enum QARParmLimitKind : int {
  QARParmNoLimit = 0,
  QARParmLimitIncluded = 1,  // the limit itself is allowed
  QARParmLimitExcluded = 2,  // the limit itself is refused
};

// The kinds of range.
enum QARParmRangeKind : int {
  QARParmRangeLimits = 0,         // the values between the limits
  QARParmRangeAllowedValues = 1,  // the values of a list, within the limits
};

// The range of values a parameter accepts.
class QARIParmManipulator : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIParmManipulator)
 public:
  virtual HRESULT SetRange(double lower, int lowerKind, double upper, int upperKind) = 0;
  virtual HRESULT GetRange(double& lower, int& lowerKind, double& upper, int& upperKind) = 0;
  // Answers 1 when value lies in the range.
  virtual int Accepts(double value) = 0;
  // The step by which the 3D handles of the parameter move it (0, the default: none).
  virtual HRESULT SetStep(double step) = 0;
  virtual double GetStep() = 0;
  // Back to no limits, no list and no step.
  virtual HRESULT ResetSettings() = 0;
  // A range with a list of allowed values is of the kind QARParmRangeAllowedValues: the parameter
  // takes only those of its values that lie within the limits. Without a list it is of the kind
  // QARParmRangeLimits.
  virtual int GetKind() = 0;
  // The allowed values, in the order they were given (empty for a range of limits).
  virtual HRESULT GetAllowedValues(QARRawColldouble& values) = 0;
  // An empty list makes the range one of limits again.
  virtual HRESULT SetAllowedValues(const QARRawColldouble& values) = 0;
  virtual HRESULT ClearAllowedValues() = 0;
};
using QARIParmManipulator_var = QARHandle<QARIParmManipulator>;

class QARQvoParm;

class QARParmManipulator : public QARIParmManipulator {
  QAR_DECLARE_CLASS(QARParmManipulator)
 public:
  // The parameter the range was last set on (no reference; the parameter keeps it): a range
  // change of a parameter that a feature of an open part holds is recorded for undo, as a change
  // of its value is.
  void SetHolder(QARQvoParm* holder) { holder_ = holder; }
  QARQvoParm* GetHolder() const { return holder_; }
  HRESULT SetRange(double lower, int lowerKind, double upper, int upperKind) override;
  HRESULT GetRange(double& lower, int& lowerKind, double& upper, int& upperKind) override;
  int Accepts(double value) override;
  HRESULT SetStep(double step) override;
  double GetStep() override { return step_; }
  HRESULT ResetSettings() override;
  int GetKind() override;
  HRESULT GetAllowedValues(QARRawColldouble& values) override;
  HRESULT SetAllowedValues(const QARRawColldouble& values) override;
  HRESULT ClearAllowedValues() override { return SetAllowedValues({}); }

 private:
  QARRawColldouble allowed_;
  double step_ = 0.0;
  double lower_ = 0.0, upper_ = 0.0;
  int lowerKind_ = QARParmNoLimit, upperKind_ = QARParmNoLimit;
  QARQvoParm* holder_ = nullptr;
};

// What computes a parameter's value in place of the user: a relation.
class QARIParmValuator : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIParmValuator)
};
using QARIParmValuator_var = QARHandle<QARIParmValuator>;

class QARIQvoParm : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIQvoParm)
 public:
  virtual QARUnicodeString GetName() = 0;
  virtual HRESULT Rename(const QARUnicodeString& name) = 0;
  virtual QARParmMagnitude GetMagnitude() = 0;
  // "mm", "deg", or empty for reals and integers.
  virtual const char* GetUnitSymbol() = 0;

  // The value in its storage unit; integers are rounded to the nearest.
  virtual double GetRealValue() = 0;
  virtual int GetIntegerValue() = 0;
  // Refused (E_FAIL, value unchanged) when the parameter is read-only, the value is not finite or
  // it lies out of its range (IsInRange). Setting the value it already has changes nothing and
  // calls no callback.
  virtual HRESULT Valuate(double value) = 0;
  // The value with its unit, as the panels show it ("20mm", "45deg", "3"); a text parameter shows
  // its text.
  virtual QARUnicodeString Show() = 0;
  // The text of a text parameter (empty for the others). Setting it is refused (E_FAIL) for a
  // parameter of another magnitude or a read-only one; Valuate refuses numbers for a text one.
  virtual QARUnicodeString GetTextValue() = 0;
  virtual HRESULT ValuateText(const QARUnicodeString& text) = 0;
  // The texts the editor of a text parameter offers, the only ones a user may type in it (empty:
  // any text). The parameter's own writes are not limited by them.
  virtual std::vector<std::string> GetAllowedTexts() = 0;
  virtual HRESULT SetAllowedTexts(const std::vector<std::string>& texts) = 0;

  virtual QARQvo::Boolean IsReadOnly() = 0;
  virtual HRESULT SetReadOnly(QARQvo::Boolean readOnly) = 0;
  virtual int GetUserAccessMode() = 0;
  virtual HRESULT SetUserAccessMode(int mode) = 0;
  // The parameter's state as its editors read it: 0 off (the parameter's own), 3 on (an active
  // command edits it); any other value is kept as given.
  virtual int GetState() = 0;
  virtual HRESULT SetState(int state) = 0;

  // The range, or none (null). The parameter holds a reference on it.
  virtual QARIParmManipulator_var GetManipulator() = 0;
  virtual HRESULT SetManipulator(QARIParmManipulator* manipulator) = 0;

  // The relations of the parameter, a new list the caller owns: with kQARRelationsDrivingIt, the
  // relations that compute it, in the order they were made; the host knows no other query.
  virtual QARListValQARBaseUnknown_var* ListRelations(int which) = 0;
  // What computes the parameter. The host knows only null, which leaves the parameter computed by
  // nothing: it holds no driving relation any more and keeps its value; a relation that still
  // drives it keeps it read-only (QARIQvoRelation::Drop turns that one loose first). With
  // `evaluate` true the parameter would take the new valuator's value at once; a null valuator
  // gives none. E_INVALIDARG for any other valuator.
  virtual HRESULT SetValuator(const QARIParmValuator_var& valuator, QARQvo::Boolean evaluate) = 0;

  // The values the parameter takes: the host's range of its magnitude (see kQARModelSize), narrowed
  // by its manipulator's range; both limits are always given (QARParmLimitIncluded or
  // QARParmLimitExcluded). A text parameter takes no number: 0, QARParmNoLimit twice.
  virtual HRESULT GetValueRange(double& lower, int& lowerKind, double& upper, int& upperKind) = 0;
  // Answers 1 when value is a finite number in that range (an integer's once rounded).
  virtual int IsInRange(double value) = 0;
  // value as Show shows the parameter's own ("1e+06mm", "-360deg", "3").
  virtual QARUnicodeString ShowValue(double value) = 0;
};
using QARIQvoParm_var = QARHandle<QARIQvoParm>;
using QARListValQARIQvoParm_var = QARListVal<QARIQvoParm_var>;

constexpr int kQARRelationsDrivingIt = 2;

// A relation (a formula) that computes one parameter from its inputs. While it is active the
// parameter it drives is read-only and takes the formula's value at each evaluation; turned off,
// the parameter is the user's to edit again.
class QARIQvoRelation : public QARIParmValuator {
  QAR_DECLARE_INTERFACE(QARIQvoRelation)
 public:
  virtual QARListValQARIQvoParm_var GetInputParameters() = 0;
  virtual bool IsActivated() = 0;
  virtual HRESULT Activate(bool active) = 0;
  // Writes the formula's value of the inputs into the driven parameter; E_FAIL when turned off or
  // when the parameter refuses the value.
  virtual HRESULT Evaluate() = 0;
  // The relation drives parameter in place of the one it drove: that one no longer lists it and
  // is the user's to edit again, parameter holds it, read-only while it is active, and takes the
  // formula's value. E_INVALIDARG, nothing moved, for a parameter that is not the host's, one of
  // its inputs, or one another relation drives.
  virtual HRESULT MoveTo(QARIQvoParm* parameter) = 0;
  // The relation stops driving parameter: the parameter is the user's to edit again and keeps its
  // value, the relation drives nothing (Evaluate fails) until it is moved to another. The parameter
  // still lists it until its valuator is set to null. E_INVALIDARG, nothing changed, for a
  // parameter the relation does not drive.
  virtual HRESULT Drop(QARIQvoParm* parameter) = 0;
};
using QARIQvoRelation_var = QARHandle<QARIQvoRelation>;

// A parameter's state changed: it became read-only or editable again, or its user access mode
// changed. Its value did not change.
class QARParmStateChange : public QARModelEntityNotification {
  QAR_DECLARE_CLASS(QARParmStateChange)
 public:
  explicit QARParmStateChange(QARBaseUnknown* parameter) : QARModelEntityNotification(parameter) {}
};

// The change events of a parameter, each on a dispatcher of its own: each value change dispatches
// a QARModify about the parameter, each change of its state a QARParmStateChange.
class QARIParmEvents : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIParmEvents)
 public:
  // The connexion name of value changes ("QARParmValueChanged").
  virtual const char* GetChangeValueEventName() = 0;
  // The parameter's dispatcher of value changes, which the parameter owns (no reference added).
  virtual QARNotificationDispatcher* GetDispatcher() = 0;
  // The connexion name of state changes ("QARParmStateChanged").
  virtual const char* GetChangeStateEventName() = 0;
  // The parameter's dispatcher of state changes, which the parameter owns (no reference added).
  virtual QARNotificationDispatcher* GetStateDispatcher() = 0;
};
using QARIParmEvents_var = QARHandle<QARIParmEvents>;

// The host's parameter.
class QARQvoParm : public QARIQvoParm {
  QAR_DECLARE_CLASS(QARQvoParm)
 public:
  QARQvoParm(const char* name, QARParmMagnitude magnitude, double value);
  // A text parameter.
  QARQvoParm(const char* name, const QARUnicodeString& text);

  QARUnicodeString GetName() override { return name_; }
  HRESULT Rename(const QARUnicodeString& name) override;
  QARParmMagnitude GetMagnitude() override { return magnitude_; }
  const char* GetUnitSymbol() override;
  double GetRealValue() override { return value_; }
  int GetIntegerValue() override;
  HRESULT Valuate(double value) override;
  QARUnicodeString Show() override;
  QARUnicodeString GetTextValue() override { return text_; }
  HRESULT ValuateText(const QARUnicodeString& text) override;
  std::vector<std::string> GetAllowedTexts() override { return allowedTexts_; }
  HRESULT SetAllowedTexts(const std::vector<std::string>& texts) override;
  QARQvo::Boolean IsReadOnly() override { return readOnly_ ? QARQvo::True : QARQvo::False; }
  HRESULT SetReadOnly(QARQvo::Boolean readOnly) override;
  int GetUserAccessMode() override { return accessMode_; }
  HRESULT SetUserAccessMode(int mode) override;
  int GetState() override { return state_; }
  HRESULT SetState(int state) override {
    state_ = state;
    return S_OK;
  }
  QARIParmManipulator_var GetManipulator() override { return manipulator_; }
  HRESULT SetManipulator(QARIParmManipulator* manipulator) override;
  QARListValQARBaseUnknown_var* ListRelations(int which) override;
  HRESULT SetValuator(const QARIParmValuator_var& valuator, QARQvo::Boolean evaluate) override;
  HRESULT GetValueRange(double& lower, int& lowerKind, double& upper, int& upperKind) override;
  int IsInRange(double value) override;
  QARUnicodeString ShowValue(double value) override;
  // Host side: a relation made to drive this parameter (QARCreateRelation), and its writes, which
  // the read-only state it sets does not refuse.
  void AddDrivingRelation(QARIQvoRelation* relation);
  void RemoveDrivingRelation(QARIQvoRelation* relation);
  bool IsDriven() const { return !drivingRelations_.empty(); }
  HRESULT ValuateDriven(double value);

  // The feature whose attribute holds the parameter (no reference), or null. The feature sets it.
  QARSpecObject* GetOwner() const { return owner_; }
  void SetOwner(QARSpecObject* owner) { owner_ = owner; }
  // The unit context of the parameter: the model scale of the part whose lengths it stands for
  // (1 until a context is given, QARExtremeScaleServices::SetContextOnGivenParam).
  double GetModelScale() const { return modelScale_; }
  void SetModelScale(double scale) { modelScale_ = scale; }
  QARNotificationDispatcher* GetDispatcher();
  QARNotificationDispatcher* GetStateDispatcher();
  // Records the undo of a change of the parameter, or of its range, while the owner lies in an
  // open part.
  void RecordUndo(std::function<void()> undo);

 private:
  ~QARQvoParm() override;
  // Tells the subscribers that the read-only state or the access mode changed.
  void DispatchStateChange();
  HRESULT Write(double value);
  // Tells the owner and the subscribers that the value changed.
  void DispatchValueChange();
  // The model scale its lengths are measured in: that of its owner's part, else its own context.
  double EffectiveModelScale() const;

  QARUnicodeString name_;
  QARParmMagnitude magnitude_;
  double value_;
  QARUnicodeString text_;
  std::vector<std::string> allowedTexts_;
  bool readOnly_ = false;
  int accessMode_ = QARParmAccessEditable;
  int state_ = 0;
  QARIParmManipulator_var manipulator_;
  QARSpecObject* owner_ = nullptr;
  double modelScale_ = 1.0;
  QARNotificationDispatcher* dispatcher_ = nullptr;
  QARNotificationDispatcher* stateDispatcher_ = nullptr;
  std::vector<QARIQvoRelation_var> drivingRelations_;
};

// Makes parameters and ranges; reached from the part (a feature's container).
class QARIQvoParmFactory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIQvoParmFactory)
 public:
  virtual QARIQvoParm_var CreateLength(const QARUnicodeString& name, double value) = 0;
  virtual QARIQvoParm_var CreateAngle(const QARUnicodeString& name, double value) = 0;
  virtual QARIQvoParm_var CreateReal(const QARUnicodeString& name, double value) = 0;
  virtual QARIQvoParm_var CreateInteger(const QARUnicodeString& name, int value) = 0;
  virtual QARIParmManipulator_var CreateParmManipulator() = 0;
};
using QARIQvoParmFactory_var = QARHandle<QARIQvoParmFactory>;

// The knowledge dictionary's types, as the standards services take them.
class QARParmDictionary {
 public:
  static QARParmMagnitude GetLengthType() { return QARParmLength; }
};

// The model-scale services of parameters: a parameter made outside every feature (a panel's
// scratch length) takes the unit context of a feature's part.
class QARExtremeScaleServices {
 public:
  // The parameter's unit context becomes the model scale of the part of feature. E_FAIL, the
  // context unchanged, when the parameter is not the host's or the feature lies in no part.
  static HRESULT SetContextOnGivenParam(QARBaseUnknown* feature, QARIQvoParm* parameter);
  // A new free parameter (volatile: no feature holds it) of the magnitude, named name, valued 0,
  // in the unit context of the part of feature when it has one.
  static QARIQvoParm_var CreateVolatileLiteral(QARBaseUnknown* feature, QARParmMagnitude magnitude, const char* name);
  // The model scale of the part of feature (its attribute "ModelScale"); 1 outside a part.
  static double GetScaleFactor(QARBaseUnknown* feature);
};

// The number a parameter's name ends with, after a "." ("Radius.3") or between two "##" pairs
// ("Radius##3##"); 0 when the name ends with no number.
int GetDigitFromParamName(const QARUnicodeString& name);
// A fillet's length parameter named after what it measures: for chordal 1 a base name "Radius"
// becomes "ChordalLength", for chordal 0 "ChordalLength" becomes "Radius"; a numbered name takes
// the number between "##" pairs ("Radius.3" becomes "ChordalLength##3##"). Any other name, the
// value and the access mode stay: the mode is lent for the renaming. Nothing for a null parameter.
void QARRenameRadiusOrChordalParm(const QARIQvoParm_var& parameter, int chordal);

// Host side: a new free parameter with one reference for the caller.
QARQvoParm* QARCreateParameter(const char* name, QARParmMagnitude magnitude, double value);
// Host side: an active relation driving `driven` by formula(the inputs' values), evaluated once; the
// driven parameter holds it. Null when driven is not a host parameter.
QARIQvoRelation_var QARCreateRelation(QARIQvoParm* driven, const QARListValQARIQvoParm_var& inputs,
                                      std::function<double(const std::vector<double>&)> formula);
// Host side: a new free text parameter with one reference for the caller.
QARQvoParm* QARCreateTextParameter(const char* name, const QARUnicodeString& text);
