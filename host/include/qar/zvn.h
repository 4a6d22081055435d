// The shape-design command layer: the stacked panel command on which feature-definition commands
// are built (QARZVNUIStackStateCommand) with the information it keeps for the shape-design context,
// the shape-design settings (save-as-default, keep/no-keep) and the standards values of feature
// parameters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qar/knowledge.h"
#include "qar/mmui.h"

// What the shape-design context keeps about a running command.
class QARZVNUIStateCmdInfo {
 public:
  // 1: the feature the command edited is aggregated in its context when the command is
  // deactivated; 0 (the start): it is not.
  void SetContextualAgregMode(int mode) { contextualAgregMode_ = mode; }
  int GetContextualAgregMode() const { return contextualAgregMode_; }
  // The contextual item of the stack's selector through which the command was started (for
  // instance "VelmorPadCtxMenu"); empty when it was not started from one.
  void SetSelectorContextualItem(const QARUnicodeString& item) { selectorContextualItem_ = item; }
  const QARUnicodeString& GetSelectorContextualItem() const { return selectorContextualItem_; }

 private:
  int contextualAgregMode_ = 0;
  QARUnicodeString selectorContextualItem_;
};

// Applying one parameter's value to the parameters of several features: the source feature and
// its parameter, the targets (with, optionally, a number of each, such as their table rows) and
// the container they lie in are set, then the algorithm runs; the stack command carries it out.
class QARIApplyQvoParmToMultiple : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIApplyQvoParmToMultiple)
 public:
  virtual HRESULT SetSourceFeature(const QARBaseUnknown_var& source, const QARIQvoParm_var& parameter) = 0;
  virtual HRESULT SetTargetFeatureList(const QARListValQARBaseUnknown_var& targets) = 0;
  virtual HRESULT SetTargetFeatureIndexList(const QARRawCollint& indexes) = 0;
  virtual HRESULT SetFeatureContainer(const QARBaseUnknown_var& container) = 0;
  virtual HRESULT GetParmOfTargetFeature(const QARBaseUnknown_var& target, int index, QARIQvoParm_var& parameter) = 0;
  virtual HRESULT GetDisplayNameOfFeature(const QARBaseUnknown_var& target, QARUnicodeString& name) = 0;
  virtual HRESULT ModifyParmOfTargetFeature(const QARBaseUnknown_var& target, int index,
                                            const QARIQvoParm_var& parameter, double value) = 0;
  virtual HRESULT ModifyRelationOfTargetFeature(const QARBaseUnknown_var& target, int index,
                                                const QARBaseUnknown_var& relation,
                                                const QARIQvoParm_var& parameter) = 0;
  virtual HRESULT UpdatePanelForTargetFeature(const QARBaseUnknown_var& target, int index) = 0;
  virtual HRESULT ExecuteApplyToMultipleAlgorithm() = 0;
  virtual HRESULT ResetApplyToMultipleData() = 0;
};
using QARIApplyQvoParmToMultiple_var = QARHandle<QARIApplyQvoParmToMultiple>;

// The forwarding of QARIApplyQvoParmToMultiple to a command with the same operations: a tie class
// derives from QARTieIApplyQvoParmToMultiple<Impl> and declares its own meta-class.
template <class Impl>
class QARTieIApplyQvoParmToMultiple : public QARTie<QARIApplyQvoParmToMultiple> {
 public:
  using QARTie<QARIApplyQvoParmToMultiple>::QARTie;
  HRESULT SetSourceFeature(const QARBaseUnknown_var& source, const QARIQvoParm_var& parameter) override {
    return Target()->SetSourceFeature(source, parameter);
  }
  HRESULT SetTargetFeatureList(const QARListValQARBaseUnknown_var& targets) override {
    return Target()->SetTargetFeatureList(targets);
  }
  HRESULT SetTargetFeatureIndexList(const QARRawCollint& indexes) override {
    return Target()->SetTargetFeatureIndexList(indexes);
  }
  HRESULT SetFeatureContainer(const QARBaseUnknown_var& container) override {
    return Target()->SetFeatureContainer(container);
  }
  HRESULT GetParmOfTargetFeature(const QARBaseUnknown_var& target, int index, QARIQvoParm_var& parameter) override {
    return Target()->GetParmOfTargetFeature(target, index, parameter);
  }
  HRESULT GetDisplayNameOfFeature(const QARBaseUnknown_var& target, QARUnicodeString& name) override {
    return Target()->GetDisplayNameOfFeature(target, name);
  }
  HRESULT ModifyParmOfTargetFeature(const QARBaseUnknown_var& target, int index, const QARIQvoParm_var& parameter,
                                    double value) override {
    return Target()->ModifyParmOfTargetFeature(target, index, parameter, value);
  }
  HRESULT ModifyRelationOfTargetFeature(const QARBaseUnknown_var& target, int index, const QARBaseUnknown_var& relation,
                                        const QARIQvoParm_var& parameter) override {
    return Target()->ModifyRelationOfTargetFeature(target, index, relation, parameter);
  }
  HRESULT UpdatePanelForTargetFeature(const QARBaseUnknown_var& target, int index) override {
    return Target()->UpdatePanelForTargetFeature(target, index);
  }
  HRESULT ExecuteApplyToMultipleAlgorithm() override { return Target()->ExecuteApplyToMultipleAlgorithm(); }
  HRESULT ResetApplyToMultipleData() override { return Target()->ResetApplyToMultipleData(); }

 private:
  Impl* Target() const { return this->template Implementation<Impl>(); }
};

class QARZVNUIStackStateCommand : public QARMMUIPanelStateCmd {
  QAR_DECLARE_CLASS(QARZVNUIStackStateCommand)
 public:
  // option is the command's agent behaviour; createFlag its panel mode (1 while it creates its
  // feature). info, when given, is the derived command's and must outlive the command.
  QARZVNUIStackStateCommand(const char* name, uint64_t option = 0, QARCommandMode mode = QARCommandModeExclusive,
                            int createFlag = 0, QARPathElement* activeObjectPath = nullptr,
                            QARPathElement* workingPath = nullptr, QARZVNUIStateCmdInfo* info = nullptr);

  QARZVNUIStateCmdInfo* GetStateCmdInfo() const { return info_; }

  // Whether the command stack may stack its panel over this command's (true at the start); a
  // command run under another's panel switches it off.
  void SetStackPanelAvailability(bool available) { stackPanelAvailable_ = available; }
  bool GetStackPanelAvailability() const { return stackPanelAvailable_; }

  // Takes over, as changes of this command, the undo of the commands stacked on it (flag false:
  // without a mark of their own). Recorded, for tests.
  void StoreUndoFromStackedCommands(bool flag);
  const std::vector<bool>& GetStoredUndoRequests() const { return storedUndoRequests_; }

  // Checks whether the result of feature is non-manifold (option 0 is the only one the host
  // defines). Recorded: the names of the features checked, in order.
  HRESULT CheckIfFeatureIsNonManifold(const QARISpecObject_var& feature, int option = 0);
  const std::vector<std::string>& GetNonManifoldChecks() const { return nonManifoldChecks_; }

  // ---- Applying a parameter's value to several features (QARIApplyQvoParmToMultiple) ----------
  // A command that offers the interface binds it to these operations. The data set stay until
  // ResetApplyToMultipleData. E_INVALIDARG for a null source, parameter or container, and for an
  // index list whose length is not the targets' (targets set before it).
  virtual HRESULT SetSourceFeature(const QARBaseUnknown_var& source, const QARIQvoParm_var& parameter);
  virtual HRESULT SetTargetFeatureList(const QARListValQARBaseUnknown_var& targets);
  virtual HRESULT SetTargetFeatureIndexList(const QARRawCollint& indexes);
  virtual HRESULT SetFeatureContainer(const QARBaseUnknown_var& container);
  // The parameter a target holds the value in: the target itself when it is a parameter; E_FAIL,
  // and a null parameter, otherwise.
  virtual HRESULT GetParmOfTargetFeature(const QARBaseUnknown_var& target, int index, QARIQvoParm_var& parameter);
  // The name of a target as the command shows it; the base knows none (E_NOTIMPL).
  virtual HRESULT GetDisplayNameOfFeature(const QARBaseUnknown_var& target, QARUnicodeString& name);
  // Writes value into the target's parameter (its checks and undo apply).
  virtual HRESULT ModifyParmOfTargetFeature(const QARBaseUnknown_var& target, int index,
                                            const QARIQvoParm_var& parameter, double value);
  // The relation (a QARIQvoRelation) drives the target's parameter in place of the one it drove
  // (QARIQvoRelation::MoveTo); E_INVALIDARG without a relation or a parameter, or for a parameter
  // the relation cannot drive.
  virtual HRESULT ModifyRelationOfTargetFeature(const QARBaseUnknown_var& target, int index,
                                                const QARBaseUnknown_var& relation, const QARIQvoParm_var& parameter);
  // Shows the target's new value in the command's panel; the base has nothing to show (S_OK).
  virtual HRESULT UpdatePanelForTargetFeature(const QARBaseUnknown_var& target, int index);
  // The source parameter's value is written into the parameter of every target, in order (the
  // source's own parameter is left as it is), each followed by the panel update of that target.
  // A target's index is its number in the index list, else its 1-based position. A target whose
  // parameter cannot be had or refuses the value is passed over and the answer is E_FAIL; E_FAIL
  // at once without a source, a container or targets.
  virtual HRESULT ExecuteApplyToMultipleAlgorithm();
  virtual HRESULT ResetApplyToMultipleData();
  // What was applied, for tests: each target index in the order written.
  const std::vector<int>& GetAppliedTargetIndexes() const { return appliedIndexes_; }

 private:
  QARZVNUIStateCmdInfo* info_;
  QARBaseUnknown_var applySource_;
  QARIQvoParm_var applySourceParameter_;
  QARListValQARBaseUnknown_var applyTargets_;
  QARRawCollint applyIndexes_;
  QARBaseUnknown_var applyContainer_;
  std::vector<int> appliedIndexes_;
  std::vector<bool> storedUndoRequests_;
  std::vector<std::string> nonManifoldChecks_;
  bool stackPanelAvailable_ = true;
};

// ---------------------------------------------------------------------------------------------
// The shape-design settings
// ---------------------------------------------------------------------------------------------
class QARZVNSettings : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARZVNSettings)
 public:
  // The session's settings (no reference for the caller); null after SetAvailable(false).
  static QARZVNSettings* GetZVNSettings();
  static void SetAvailable(bool available);

  // Whether commands keep their values as the defaults of the next ones (off at the start).
  int GetSaveAsDefaultMode() const { return saveAsDefault_; }
  void SetSaveAsDefaultMode(int mode) { saveAsDefault_ = mode; }

  // Keep mode: whether the inputs of a new shape feature stay shown (1, the start) or are hidden.
  int GetKeepMode() const { return keepMode_; }
  void SetKeepMode(int mode) { keepMode_ = mode; }
  // The keep mode is taken for the feature just made. Counted.
  void ValidateKeepMode() { ++keepValidations_; }
  int GetKeepModeValidationCount() const { return keepValidations_; }
  // Whether the user may change the keep mode (available at the start).
  void KeepNoKeepAvailable() { keepNoKeepAvailable_ = true; }
  void KeepNoKeepUnavailable() { keepNoKeepAvailable_ = false; }
  bool IsKeepNoKeepAvailable() const { return keepNoKeepAvailable_; }

 private:
  QARZVNSettings() = default;
  static void ResetSession();
  int saveAsDefault_ = 0;
  int keepMode_ = 1;
  int keepValidations_ = 0;
  bool keepNoKeepAvailable_ = true;
};

// ---------------------------------------------------------------------------------------------
// Standards: default values of feature parameters by key ("Thickness.MaximumDeviation"...)
// ---------------------------------------------------------------------------------------------
class QARZVNUIStandardServices {
 public:
  // E_FAIL, value untouched, when the standards give no value for key. lengthType is the
  // magnitude the value is read in.
  static HRESULT GetDoubleValue(const QARUnicodeString& key, QARParmMagnitude lengthType, double& value);
  static HRESULT GetStringValue(const QARUnicodeString& key, QARUnicodeString& value);

  // What the standards give, set by a test for the session.
  static void SetDoubleValue(const QARUnicodeString& key, double value);
  static void SetStringValue(const QARUnicodeString& key, const QARUnicodeString& value);
};
