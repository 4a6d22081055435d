// QARPrtModifyCloseCom: the definition command of close surfaces. A surface, the object to close,
// is closed into a solid or, in the volume context, into a volume. Made by the dictionary it
// creates its feature; made on a feature it edits it. One panel state takes the object picked in
// the viewer; its panel is the classic QARPrtClosePanel or the widget pair. When OK leaves the
// feature marked for extraction, the user may extract its faulty geometry into a new set.
#pragma once

#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/features/closesurface.h"
#include "qar/sypevents.h"

class QARDialogAgent;
class QARFeatureImportAgent;
class QARPrtClosePanel;
class QARPrtCloseSurfacePanelVid;
class QARPrtCloseSurfacePanelVidWidget;

class QARPrtModifyCloseCom : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifyCloseCom)
 public:
  // By name: "Volume" gives the volume context.
  explicit QARPrtModifyCloseCom(const QARString* argument);
  // On an existing close surface.
  explicit QARPrtModifyCloseCom(const QARIClose_var& feature);
  ~QARPrtModifyCloseCom() override;
  QARPrtModifyCloseCom(const QARPrtModifyCloseCom&) = delete;
  QARPrtModifyCloseCom& operator=(const QARPrtModifyCloseCom&) = delete;

  virtual QARISpecObject_var CreateCloseFeature();

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  QARISpecObject_var GiveMyFeature() override { return feature_; }
  bool OkAction(void* data) override;
  int RunUpdate(QARISpecObject_var feature, int mode, int option) override;
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;

  void SetFeature(const QARISpecObject_var& feature);
  void ClosePanelWindow(QARBaseUnknown* sender, QARSYPEventArgs* args);
  int GetContext() const { return context_; }
  int GetCreatedByName() const { return createdByName_; }
  QARPrtClosePanel* GetPanel() const { return panel_; }
  QARPrtCloseSurfacePanelVidWidget* GetWidget() const { return widget_; }

 private:
  void Construct();
  bool SelectSurfaceToClose(void* data);
  bool FilterSurfaceToClose(QARDialogAgent* agent, void* data);
  bool ExecuteUndo(void* data);
  void ShowOKSensitivity(bool sensitive);
  void ExtractOnError();
  void ExtractErrorGeometry();
  void Highlight(QARBaseUnknown* element);
  void EmptyHighlight();

  QARISpecObject_var feature_;
  QARPrtClosePanel* panel_ = nullptr;
  QARFeatureImportAgent* surfaceAgent_ = nullptr;  // "SkinPathAgent"
  QARDialogAgent* dummyAgent_ = nullptr;           // "Dummy"
  QARDialogAgent* closeAgent_ = nullptr;           // "CloseCancel": the panel's window closed
  int createdByName_ = 0;
  int context_ = 0;
  QARPrtCloseSurfacePanelVid* vidPanel_ = nullptr;
  QARPrtCloseSurfacePanelVidWidget* widget_ = nullptr;
  std::vector<QARBaseUnknown_var> highlighted_;  // what the command put in the highlight set
};
