// QARPrtUserPatternPanelVidWidget: the widget of the user pattern panel. Four fields: the objects
// to pattern with the keep-specification box, the anchor point, the position elements and the
// number of positions. It raises one named event per click the definition command follows, and
// shows what the command chose.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "pattern/vid/QARPrtPatternPanelVidWidget.h"
#include "userpattern/InstanceCountSubscription.h"

class QARPrtUserPatternPanelVidWidget : public QARPrtPatternPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtUserPatternPanelVidWidget)
 public:
  QARPrtUserPatternPanelVidWidget(QARCommand* father, const QARString& name, int& contextCode, int createFlag);
  QARPrtUserPatternPanelVidWidget();
  ~QARPrtUserPatternPanelVidWidget() override;
  QARPrtUserPatternPanelVidWidget(const QARPrtUserPatternPanelVidWidget&) = delete;
  QARPrtUserPatternPanelVidWidget& operator=(const QARPrtUserPatternPanelVidWidget&) = delete;

  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtUserPatternPanelVidWidget>& builder);

  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override;
  void InitializeWidget() override;

  // What the definition command calls.
  void SetAnchorName(QARISpecObject_var anchor);
  void SetPosEltName(QARListValQARISpecObject_var& list);
  void UnsetPosEltName();
  void InitializeFocusOfWidget();
  void ActivateListPosEltField();
  void ActivateItemSelectorEditor();
  void SetSelectorIndicatorVisibility(unsigned char visible);
  // Fills the panel from the pattern.
  void SetPattern();

  // Handlers.
  void OnObjectToPatternEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnPositionEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnAnchorEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickPosMultiSelRemoveButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickPosMultiSelReplaceButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickKeepSpecButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // The number of positions changed (the count subscription's call).
  void ModifyNbPos();

  // The events the user pattern definition command subscribes to.
  static QARSYPEvent* QARObjToPatternClickEditorEvent();
  static QARSYPEvent* QARPrtMultiSelectorRemoveButtonClick();
  static QARSYPEvent* QARPrtMultiSelectorReplaceButtonClick();
  static QARSYPEvent* QARPrtPositionEditorClickEvent();
  static QARSYPEvent* QARPrtAnchorEditorClickEvent();
  static QARSYPEvent* QARPrtClickCheckBoxEvent();
  static QARSYPEvent* QARPrtMultiSelPositionRemoveButtonClick();
  static QARSYPEvent* QARPrtMultiSelPositionReplaceButtonClick();
  static QARSYPEvent* QARPrtNumber1NotifEvent();

  // ---- What tests read -------------------------------------------------------------------------
  QARKstVidSelector* GetAnchorSelector() const { return anchorSelector_; }
  QARKstVidMultiSelector* GetPositionsSelector() const { return positionsSelector_; }
  QARVidCtl* GetNumberEditor() const { return numberEditor_; }
  bool IsFollowingCount() const { return countSubscription_.IsFollowing(); }

 protected:
  ObjectsFieldEvents FieldEvents() const override { return FieldEventsOf<QARPrtUserPatternPanelVidWidget>(); }

 private:
  void Init();
  void InitializeAnchorFrame();
  void InitializePositionFrame();
  void InitializeNumberWidgetFrame();
  void AddEventHandlers();
  // Focus on the objects, anchor and positions selectors as given.
  void Focus(bool objects, bool anchor, bool positions);

  int createFlag_ = 0;
  QARVidGPLabel* anchorLabel_ = nullptr;
  QARVidGPLabel* positionsLabel_ = nullptr;
  QARVidGPLabel* numberLabel_ = nullptr;
  QARKstVidMultiSelector* positionsSelector_ = nullptr;
  QARKstVidSelector* anchorSelector_ = nullptr;
  QARVidCtl* numberEditor_ = nullptr;
  InstanceCountSubscription countSubscription_;
  QARVidGPLabel* objectsLabel_ = nullptr;
};
