// The update of the feature model: updating an object updates what it contains and what it
// builds on (its "ResultIN" and "Inputs") first, then builds the object itself. A test decides what an update does: it
// can make the next updates of a feature fail with a diagnostic, or have the user interrupt one through the feature's
// progress task, and it can count the updates asked of each object.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "qar/errors.h"
#include "qar/objectmodeler.h"
#include "qar/strings.h"

class QARSpecObject;

// The update error of a feature: what its last update left.
class QARIUpdateError : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIUpdateError)
 public:
  // The error of the last failed update, kept by the feature (no reference added), or null.
  virtual QARMfErrUpdate* GetCurrentError() = 0;
  virtual int IsInError() = 0;
  // Forgets the error; the feature still needs an update. A roll-back of the changes made around
  // it (a cancelled edition) does not bring the error back.
  virtual HRESULT ResetUpdateError() = 0;
  // What the definition commands report at the end of an edition: the update was interrupted by
  // the user, it completed, or the edition was cancelled. The host records them.
  virtual HRESULT UpdateInterrupted() = 0;
  virtual HRESULT UpdateCompleted() = 0;
  virtual HRESULT EditionCancelled() = 0;
};
using QARIUpdateError_var = QARHandle<QARIUpdateError>;

// Deletes the topological body that the last failed update of updateError's feature left shown:
// the part of the result its build reached (QARIPrtManageFeatBuild::GetBuildObject(1) is null
// afterwards). error, when given, is the error of that update, which the caller keeps. E_FAIL
// without an update error; S_FALSE when the update left no such body.
HRESULT DeleteTopoBody(QARIUpdateError* updateError, QARError* error);

// The progress of a long update, through which the user can interrupt it.
class QARIProgressTaskUI : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIProgressTaskUI)
 public:
  virtual HRESULT SetRange(int low, int high) = 0;
  virtual HRESULT SetValue(int value) = 0;
  // 1 when the user interrupted the update that the task followed.
  virtual int IsInterrupted() = 0;
};
using QARIProgressTaskUI_var = QARHandle<QARIProgressTaskUI>;

// The host's progress task: it records what it was given; the update marks it interrupted when a
// test asked for the interruption.
class QARProgressTaskUI : public QARIProgressTaskUI {
  QAR_DECLARE_CLASS(QARProgressTaskUI)
 public:
  HRESULT SetRange(int low, int high) override;
  HRESULT SetValue(int value) override;
  int IsInterrupted() override { return interrupted_ ? 1 : 0; }

  void Interrupt() { interrupted_ = true; }
  int GetLow() const { return low_; }
  int GetHigh() const { return high_; }
  int GetValue() const { return value_; }

 private:
  int low_ = 0, high_ = 0, value_ = 0;
  bool interrupted_ = false;
};

// Gives a feature the progress task of its next updates. The library implements it on its
// features (as extensions on QARExtInterrupt).
class QARIInterrupt : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIInterrupt)
 public:
  // The task given to the feature, with a reference for the caller, or null.
  virtual HRESULT GetProgressTaskUI(QARIProgressTaskUI** task) = 0;
  // Gives the feature a task, or none (null).
  virtual HRESULT SetProgressTaskUI(QARIProgressTaskUI* task) = 0;
  // interruptible 1 when the user may interrupt the feature's computation, else 0.
  virtual HRESULT IsInterruptible(int& interruptible) = 0;
  // The time value the host's interrupt panel waits on for the feature.
  virtual HRESULT GetTimeValue(double& value) = 0;
};
using QARIInterrupt_var = QARHandle<QARIInterrupt>;

// Host base of the interrupt extensions: the task is kept on the feature it extends, so every
// extension object of that feature sees it.
class QARExtInterrupt : public QARIInterrupt {
  QAR_DECLARE_CLASS(QARExtInterrupt)
 public:
  explicit QARExtInterrupt(void* handler = nullptr, int range = 1000, int flag = 1);
  HRESULT GetProgressTaskUI(QARIProgressTaskUI** task) override;
  HRESULT SetProgressTaskUI(QARIProgressTaskUI* task) override;
  // The base answers a computation that cannot be interrupted, with no time value.
  HRESULT IsInterruptible(int& interruptible) override;
  HRESULT GetTimeValue(double& value) override;

 private:
  QARSpecObject* Feature() const;
};

// Runs the update of an object (what QARISpecObject::Update does). A deactivated feature
// (QARIMechanicalProperties::InActivate) is not computed: the failures a test asked of its builds
// (QARMfUpdateControl::FailNextUpdates) wait until it is active again.
void QARMfRunUpdate(QARSpecObject* object);

// What a successful build of an object of lateType (or of a type derived from it) computes once
// the object is up to date: the feature library's computation, declared by the host families.
void QARMfDeclareBuildStep(const char* lateType, std::function<void(QARSpecObject&)> step);
// What a build of an object of lateType (or of a derived type) checks before it succeeds: an error
// the check answers (a new one, which the update takes) fails the build, the object keeping it
// as its update error with itself as the associated and the sick feature; null lets it build.
void QARMfDeclareBuildCheck(const char* lateType, std::function<QARMfErrUpdate*(QARSpecObject&)> check);

// The test's side of the update.
class QARMfUpdateControl {
 public:
  // The next count updates that build feature fail with diagnostic (count -1: every update until
  // ClearFailures). A failed build leaves the feature not up to date with a QARMfErrUpdate whose
  // diagnostic is the one given, associated with the feature and listing it as sick, and raises
  // that error out of the update.
  static void FailNextUpdates(QARBaseUnknown* feature, const QARUnicodeString& diagnostic, int count = 1);
  static void ClearFailures(QARBaseUnknown* feature);
  // The next update that builds feature fails with error (the feature takes it over), raised out
  // of the update, after the build reached reached (null: nothing), which the feature's build
  // manager then gives (QARIPrtManageFeatBuild::GetBuildObject(1)) until it builds again.
  static void FailNextUpdateWith(QARBaseUnknown* feature, QARError* error, QARBaseUnknown* reached);
  // The next update that builds feature is interrupted by the user when the feature has a
  // progress task (QARIInterrupt): the task is marked interrupted and the update stops there, the
  // feature not up to date and not in error. Without a task the update runs normally.
  static void InterruptNextUpdate(QARBaseUnknown* feature);

  // Updates asked of the object itself (QARISpecObject::Update); the features an update of their
  // part or body builds are not counted.
  static int GetUpdateCount(QARBaseUnknown* object);
  // Every update asked in this session.
  static int GetTotalUpdateCount();
  // Whether the object (or an object below it) is in error after its last update.
  static bool IsInError(QARBaseUnknown* object);
  // The end-of-edition reports of QARIUpdateError, in order: "interrupted", "completed",
  // "cancelled".
  static const std::vector<std::string>& GetEditionReports(QARBaseUnknown* feature);
};
