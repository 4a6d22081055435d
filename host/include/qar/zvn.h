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

class QARZVNUIStackStateCommand : public QARMMUIPanelStateCmd {
  QAR_DECLARE_CLASS(QARZVNUIStackStateCommand)
 public:
  // option is the command's agent behaviour; createFlag its panel mode (1 while it creates its
  // feature). info, when given, is the derived command's and must outlive the command.
  QARZVNUIStackStateCommand(const char* name, uint64_t option = 0, QARCommandMode mode = QARCommandModeExclusive,
                            int createFlag = 0, QARPathElement* activeObjectPath = nullptr,
                            QARPathElement* workingPath = nullptr, QARZVNUIStateCmdInfo* info = nullptr);

  QARZVNUIStateCmdInfo* GetStateCmdInfo() const { return info_; }

  // Takes over, as changes of this command, the undo of the commands stacked on it (flag false:
  // without a mark of their own). Recorded, for tests.
  void StoreUndoFromStackedCommands(bool flag);
  const std::vector<bool>& GetStoredUndoRequests() const { return storedUndoRequests_; }

  // Checks whether the result of feature is non-manifold (option 0 is the only one the host
  // defines). Recorded: the names of the features checked, in order.
  HRESULT CheckIfFeatureIsNonManifold(const QARISpecObject_var& feature, int option = 0);
  const std::vector<std::string>& GetNonManifoldChecks() const { return nonManifoldChecks_; }

 private:
  QARZVNUIStateCmdInfo* info_;
  std::vector<bool> storedUndoRequests_;
  std::vector<std::string> nonManifoldChecks_;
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
