// QARPrtTritangentFilletPanelVidWidget: the widget of the tritangent fillet panel. Besides the
// fields of the fillet panel base (support and trim, limiting elements, ends, parents only) it
// shows the two faces to fillet, numbered, and the face to remove. It decides nothing about the
// fillet: it raises named events, keeps the face the user chose to remove or to replace, and hands
// the clear-all of the limiting elements on to the command, which keeps the fields in step.
#pragma once

#include "fillet/vid/QARPrtFilletPanelVidWidget.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"

class QARPrtTritangentFilletPanelVidWidget : public QARPrtFilletPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtTritangentFilletPanelVidWidget)
 public:
  QARPrtTritangentFilletPanelVidWidget(QARCommand* dialog, const QARString& name);
  // For the introspection builder only.
  QARPrtTritangentFilletPanelVidWidget();
  ~QARPrtTritangentFilletPanelVidWidget() override;
  QARPrtTritangentFilletPanelVidWidget(const QARPrtTritangentFilletPanelVidWidget&) = delete;
  QARPrtTritangentFilletPanelVidWidget& operator=(const QARPrtTritangentFilletPanelVidWidget&) = delete;

  void TemplateDataUpdated() override;
  void InitializeWidget() override;
  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtTritangentFilletPanelVidWidget>& builder);

  static QARSYPEvent* QARPrtVidFaceToTriFilletClick();
  static QARSYPEvent* QARPrtVidFaceToTriFilletRemoveButtonClick();
  static QARSYPEvent* QARPrtVidFaceToTriFilletReplaceButtonClick();
  static QARSYPEvent* QARPrtVidRemoveFaceTriFilletClick();

  // The faces field: refilled from faces (an unset face a null entry), each entry numbered by its
  // place; one entry removed (which: 1 the first, 2 the second of two); emptied.
  void SetFaceToTriFilletObject(QARListValQARISpecObject_var& faces);
  void RemovetFaceToTriFilletObject(int which);
  void ClearFaceToTriFilletObject() { ClearFaceToFilletField(); }
  // The face-to-remove field.
  void SetRemoveFaceTriFilletObject(QARISpecObject_var& face);
  void ClearRemoveFaceTriFilletObject();
  QARISpecObject_var GetFaceToTriFilletToRemove() const { return FaceToRemove(); }
  QARISpecObject_var GetFaceToTriFilletToReplace() const { return FaceToReplace(); }
  // field: 1 faces to fillet, 2 face to remove, 3 limiting elements, 4 support.
  void ManageSelectorFocus(int field, unsigned char focus);
  void SetTritangentFilletIndicatorVisibility(unsigned char visible);
  // The clear-all of the limiting elements, sent on to the father command as it came.
  void ResendNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);

  void AddEventHandlers();
  void OnRemoveFaceTriFilletEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);

 private:
  void Init();
  void ShowFeatureFaces() override;
  FaceFieldEvents GetFaceFieldEvents() const override;
  void InitializeFacesToRemoveFrame();
  void InitializeLimitingSeparator();

  QARVidGPLabel* faceToRemoveLabel_ = nullptr;  // children: held by the toolkit's tree
  QARKstVidSelector* faceToRemoveSelector_ = nullptr;
  QARKstVidSeparator* separator_ = nullptr;
};
