// The test-only fillet definition command on the definition command base, registered under the
// definition command names for one test, and the classic edge fillet panel it shows, which
// records what the command asks of it.
#pragma once

#include <string>
#include <vector>

#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "fillet/base/QARPrtModifyEdgeFilletCommand.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "qar/objectmodeler.h"

// The classic edge fillet panel, recording the calls the command makes on its options and lists.
class RecordingFilletPanel : public QARPrtCreateVarFilletPanel {
 public:
  explicit RecordingFilletPanel(const QARString& context) : QARPrtCreateVarFilletPanel("TestFilletPanel", context, 0) {}
  void SetTrimSupportSensitivity(unsigned sensitivity) override;
  void SetBoundariesRelimitationModeSensitivity(unsigned sensitivity) override;
  void SetSharpEdgeRemovalSensitivity(unsigned sensitivity) override;
  void SetSupportElement(const QARISpecObject_var& support) override;
  void RemoveLimitingElement(const QARISpecObject_var& element, int index) override;
  void WriteMorePreference() override;
  void SetFillet(const QARISpecObject_var& fillet) override;
  void ClearLimitingList() override;
  void ModifySetbackParm(const QARBaseUnknown_var& parm) override;
  int GetCurrentBoundaryRelimitation() override { return boundary; }

  // "Trim:8", "Ends:16", "Sharp:16", "Support:<name>", "RemoveLimiting:<index>", "More", "Fillet:<name>",
  // "ClearLimiting", "Setback:<parameter name>".
  std::vector<std::string> calls;
  int boundary = 0;
};

class TestFilletDefinition : public QARPrtModifyBaseFilletCommand {
 public:
  TestFilletDefinition(int createFlag, const char* context);
  ~TestFilletDefinition() override;

  void SetFillet(QARISpecObject_var fillet) override;
  QARISpecObject_var GiveMyFeature() override { return GetFillet(); }
  QARDlgDialog* GiveMyPanel() override { return filletPanel_; }
  // The one panel state of a definition command: OK and Cancel end it.
  void BuildGraph() override;
  void CloseSelectorPartingElement() override {}
  void RemoveKeepElts(const QARListValQARISpecObject_var&) override {}
  void ReplaceKeepElt(const QARISpecObject_var&) override {}
  void CloseSelectorKeepElt() override {}
  int RemoveFace(const QARListValQARISpecObject_var*) override { return 0; }
  void ReplaceFace(const QARISpecObject_var&) override {}

  RecordingFilletPanel* Panel() const { return static_cast<RecordingFilletPanel*>(filletPanel_); }
  // What the state graphs of the concrete commands hold.
  void MakeSideAgent();
  QARDialogAgent* SideAgent() const { return axisRevAgent_; }
  const std::vector<QARPrtFilletMultiAxis*>& Arrows() const { return multiAxisHandles_; }
  int LimitingHandleCount() const { return limitingPointHandles_.Size(); }
  class QARPrtLimitingPointManipulator* LimitingHandle(int index) const;
  void SetCompatibilityMode(int mode) { compatibilityMode_ = mode; }
  QARISpecObject_var LimitingToReplace() const { return limitingToReplace_; }

  // The commands living, the last one built last (null once destroyed).
  static std::vector<TestFilletDefinition*>& Living();
};

// The test-only edge fillet definition command on the edge fillet base, with the classic edge
// fillet panel; what the concrete edge commands add is left out.
class TestEdgeFilletDefinition : public QARPrtModifyEdgeFilletCommand {
 public:
  TestEdgeFilletDefinition(int createFlag, const char* context);
  ~TestEdgeFilletDefinition() override;

  void SetFillet(QARISpecObject_var fillet) override;
  QARISpecObject_var GiveMyFeature() override { return GetFillet(); }
  QARDlgDialog* GiveMyPanel() override { return filletPanel_; }
  void BuildGraph() override;
  int RemoveFace(const QARListValQARISpecObject_var*) override { return 0; }
  void ReplaceFace(const QARISpecObject_var&) override {}
  void RemoveIntersectedFeatures(const QARListValQARISpecObject_var&) override {}
  void RemovePoints(const QARListValQARISpecObject_var&) override {}
  void ReplacePoint(const QARISpecObject_var&) override {}
  void CloseSelectorPoint() override {}
  void ManagePointHighlight(const QARListValQARISpecObject_var&) override {}
  void CreateBlendFromVertex() override {}
  void DoNotCreateBlendFromVertex() override {}
  void UpgradeOldFillet(int) override {}

  RecordingFilletPanel* Panel() const { return static_cast<RecordingFilletPanel*>(filletPanel_); }
  const std::vector<QARPrtFilletMultiAxis*>& Arrows() const { return multiAxisHandles_; }
  int CompatibilityMode() const { return compatibilityMode_; }
  const std::vector<QARPrtSetbackPointManipulator*>& SetbackHandles() const { return setbackHandles_; }
  void SetInBlendSelection(int on) { inBlendSelection_ = on; }
  // A picked vertex, as the concrete commands take it: its edges join the fillet, then a blend is
  // made unless creation by vertex only adds edges outside the blend field.
  bool ActVertex(void* data);

  static std::vector<TestEdgeFilletDefinition*>& Living();
};

// Registers the test commands under the definition command names for the life of the object:
// the edge fillet names build the edge command when edge is set, the base one otherwise.
class TestFilletRegistration {
 public:
  explicit TestFilletRegistration(bool edge = false);
  ~TestFilletRegistration();

 private:
  std::vector<QARCreationFunction> replaced_;  // what each name created before, null for nothing
};
