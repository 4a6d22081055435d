// The recording father of the classic fillet panels under test: made under a definition command's
// class name, it keeps the fillet it is handed and records what its panel asked of it.
#pragma once

#include <string>
#include <vector>

#include "framework/fillet/QARPrtModifyEdgeFilletCommand.h"
#include "qar/dialog.h"
#include "qar/objectmodeler.h"

class FilletDefinitionStandIn : public QARPrtModifyEdgeFilletCommand {
 public:
  FilletDefinitionStandIn(const char* className, const QARPrtFilletDefinitionRequest& request);
  ~FilletDefinitionStandIn() override;

  void SetFillet(QARISpecObject_var fillet) override;
  QARISpecObject_var GiveMyFeature() override { return fillet_; }
  QARDlgDialog* GiveMyPanel() override { return panel_; }
  // The one state of a panel command: OK and Cancel end it.
  void BuildGraph() override;
  // Known by the class name it was registered under, as the command it stands for is.
  const char* IsA() const override { return className.c_str(); }
  int IsAKindOf(const char* name) const override;

  // What the panels ask: each call is recorded as "Operation(name,name...)" (see Calls).
  void ManagePartingHighlight(const QARListValQARISpecObject_var& elements) override;
  void RemovePartingElements(const QARListValQARISpecObject_var& elements) override;
  void ReplacePartingElement(const QARISpecObject_var& element) override;
  void RemoveFilletElts(const QARListValQARISpecObject_var& objects) override;
  void ReplaceFilletElt(const QARISpecObject_var& object) override;
  void CloseSelectorFilletElt() override;
  void RemoveKeepElts(const QARListValQARISpecObject_var& edges) override;
  void ReplaceKeepElt(const QARISpecObject_var& edge) override;
  void CloseSelectorKeepElt() override;
  void RemoveIntersectedFeatures(const QARListValQARISpecObject_var& features) override;
  void ReplaceIntersectedFeature(const QARISpecObject_var& feature) override;
  void RemovePoints(const QARListValQARISpecObject_var& points) override;
  void ReplacePoint(const QARISpecObject_var& point) override;
  void CloseSelectorPoint() override;
  void ManagePointHighlight(const QARListValQARISpecObject_var& points) override;
  void CloseSelectorPartingElement() override;
  HRESULT EditBlend(const QARListValQARISpecObject_var& blends) override;
  int RemoveBlendSpec(const QARListValQARISpecObject_var& blends) override;
  void CreateBlendFromVertex() override;
  void DoNotCreateBlendFromVertex() override;
  // Answers 1 when given a list.
  int RemoveFace(const QARListValQARISpecObject_var* faces) override;
  void ReplaceFace(const QARISpecObject_var& face) override;
  void UpgradeOldFillet(int contextCode) override;

  // The calls recorded, in order.
  std::vector<std::string> calls;
  // The notifications of the class given that reach the command are recorded by class name.
  void Listen(const char* notificationClass);
  std::vector<std::string> heard;

  std::string className;

 private:
  void Record(const std::string& operation, const QARListValQARISpecObject_var& objects);
  void Heard(QARCommand* sender, QARNotification* notification, void* data);

  QARISpecObject_var fillet_;
  QARDlgDialog* panel_ = nullptr;
};

// Registers the stand-ins under the definition command names (all of them, or those given) for
// the life of the object.
class FilletStandInRegistration {
 public:
  explicit FilletStandInRegistration(std::vector<std::string> names = {});
  ~FilletStandInRegistration();

 private:
  std::vector<std::string> names_;
  std::vector<QARCreationFunction> replaced_;  // what each name created before, null for nothing
};

// A stand-in made by its class name, as the father of a panel under test; released (and
// destroyed) with the holder, after the panel.
class FilletStandInFather {
 public:
  FilletStandInFather(const char* className, const char* context);
  ~FilletStandInFather();
  FilletStandInFather(const FilletStandInFather&) = delete;
  FilletStandInFather& operator=(const FilletStandInFather&) = delete;
  FilletDefinitionStandIn* get() const { return standIn_; }
  FilletDefinitionStandIn* operator->() const { return standIn_; }
  // What the panel asked of the command since the last look.
  std::vector<std::string> Calls() const;

 private:
  FilletDefinitionStandIn* standIn_;
};

// What the user does in the list panel of a multi-selection field: the lines are chosen in the
// open panel, then the removal, the replacement or the close button.
enum class FilletListAction { kRemove, kReplace, kClose };
class QARZVNUISelectorMulti;
// Fills list with the entries given, opens its panel and chooses the lines; what the choice asked
// of the command is dropped from its calls; then acts. False when a step is refused.
bool FilletActOnListPanel(QARZVNUISelectorMulti* list, const std::vector<QARISpecObject_var>& entries,
                          const std::vector<int>& lines, FilletListAction action, const FilletStandInFather& father);
