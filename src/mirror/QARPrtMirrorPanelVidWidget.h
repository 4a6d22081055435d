// QARPrtMirrorPanelVidWidget: the content of the mirror's widget panel: the mirroring element
// ("MirroringEltSelector"), the objects to mirror ("MirrorObjectSelector", with its remove and
// replace buttons and the clear and current-solid items), the keep-specification box ("CheckSpec")
// and the validity warning button ("MirrorWarningBtn"). It fills its fields from the mirror, raises
// its five events, passes the items' notifications on to the command and shows what the command
// chose.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/spec.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"
#include "qar/vidlayouts.h"

class QARPrtMirrorPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtMirrorPanelVidWidget)
 public:
  QARPrtMirrorPanelVidWidget(QARCommand* dialog, const QARString& name);
  // Made by the style's class factory.
  QARPrtMirrorPanelVidWidget();
  ~QARPrtMirrorPanelVidWidget() override;
  QARPrtMirrorPanelVidWidget(const QARPrtMirrorPanelVidWidget&) = delete;
  QARPrtMirrorPanelVidWidget& operator=(const QARPrtMirrorPanelVidWidget&) = delete;

  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtMirrorPanelVidWidget>& builder);

  static QARSYPEvent* QARPrtMirrorKeepSpecClick();
  static QARSYPEvent* QARPrtMirroringEltEditorClick();
  static QARSYPEvent* QARPrtObjectToMirrorEditorClick();
  static QARSYPEvent* QARPrtMultiSelectorRemoveButtonClick();
  static QARSYPEvent* QARPrtMultiSelectorReplaceButtonClick();

  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override { feature_ = feature; }
  void InitializeWidget() override;
  void SetFatherCommand(QARCommand* father) override { fatherCommand_ = father; }

  // What the command calls.
  void SetMirrorElementSelector(const QARISpecObject_var& element);
  void SetItemList(const QARListValQARISpecObject_var& objects);
  void SetSelectorCurrentSolid();
  unsigned char IsObjectMirrorMSCurrentSolid() const;
  void SetFocusOnMultiSelector();
  void GetDesignIntentState(unsigned char& checked) const;
  void SetDesignIntentState(const unsigned char& checked);
  void SetSelectionModeSensitivity(const unsigned char& enabled);
  void GetFeatureToRemove(QARISpecObject_var& object) const { object = toRemove_; }
  void GetFeatureToReplace(QARISpecObject_var& object) const { object = toReplace_; }
  void ManageDisplayWarningButton(unsigned char show);
  void RestrictedDisplayForOldMirror();
  const QARVidLayGridConstraints* GetObjectMirrorGridCst() const { return &objectsGrid_; }
  void SetObjectMirrorGridCst(const QARVidLayGridConstraints* constraints);

  void OnClickKeepSpecCheck(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ResendNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);

  QARKstVidMultiSelector* GetObjectsSelector() const { return objectsSelector_; }
  QARVidCtlCheckBox* GetKeepSpecCheck() const { return keepSpecCheck_; }

 private:
  void Init();
  void InitializeMirroringElementwidget();
  void InitializeObjectToMirrorwidget();
  void InitializeCheckSpecwidget();
  void AddEventHandlers();
  void MirroringEltEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ObjectToMirrorEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnMultiSelectorRemoveButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnMultiSelectorReplaceButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  bool CopiesCurrentSolid() const;

  QARVidGPLabel* elementLabel_ = nullptr;
  QARVidGPLabel* objectsLabel_ = nullptr;
  QARKstVidSelector* elementSelector_ = nullptr;
  QARKstVidMultiSelector* objectsSelector_ = nullptr;
  QARVidCtlCheckBox* keepSpecCheck_ = nullptr;
  QARVidCtlButton* warningButton_ = nullptr;
  QARISpecObject_var feature_;
  QARISpecObject_var toRemove_;
  QARISpecObject_var toReplace_;
  QARCommand* fatherCommand_ = nullptr;  // not owned
  QARVidLayGridConstraints objectsGrid_;
};
