// QARPrtProfilePanelVidWidget: the widget of the profile definition command's widget panel. It
// lists the profile's elements, one row per element with a remove button, offers the choice
// between whole geometries and sub-elements and a button to edit the chosen element's sketch, and
// raises a named event for each user action, which the command handles.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/spec.h"
#include "qar/vidcontrols.h"
#include "qar/vidmodels.h"

class QARPrtProfilePanelVidWidget : public QARVidCtl {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtProfilePanelVidWidget)
 public:
  // Made by the dialog: the list model, the row factory and the style.
  QARPrtProfilePanelVidWidget(QARCommand* dialog, const QARString& name);
  // Made by the style's class factory: no model, no rows, no style.
  QARPrtProfilePanelVidWidget();
  ~QARPrtProfilePanelVidWidget() override;
  QARPrtProfilePanelVidWidget(const QARPrtProfilePanelVidWidget&) = delete;
  QARPrtProfilePanelVidWidget& operator=(const QARPrtProfilePanelVidWidget&) = delete;

  // The events, each named after itself.
  static QARSYPEvent* QARPrtCheckWholeGeometryClick();
  static QARSYPEvent* QARPrtCheckSubElementClick();
  static QARSYPEvent* QARPrtGotoProfileButtonClick();
  static QARSYPEvent* QARPrtListElementClick();
  static QARSYPEvent* QARPrtRemoveElementClick();

  void TemplateDataUpdated() override;

  // Notes the profile's element count as the initial one.
  void SetProfile(const QARISpecObject_var& profile);
  // Fills the list and sets the labels.
  void InitializeWidget();
  // mode 0 checks the whole-geometry button, 1 the sub-element one, any other neither.
  void InitializeRadioButton(const int& mode);
  // Rebuilds the list from the profile.
  void InitializeSelectedList();
  // Rewrites the row of element row (from 1).
  void RefreshSelectedList(const int& row);
  // The row (from 1) last selected, and the one whose remove button was clicked last; 0 for none.
  void GetCurrentIndexList(int& row) const { row = currentRow_ + 1; }
  void GetFlyingOverIndexList(int& row) const { row = hoveredRow_ + 1; }
  QARUnicodeString GetNlsFirstColumnName() const;
  // A profile that was empty when the widget received it forgets its sketch.
  void SetSketchNULL();

  // Handlers the style binds.
  void OnClickSketchEdition(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRowSelectionChanged(QARBaseUnknown* sender, QARVidMdlSelectionChangedEventArgs* args);
  void OnClickSubElem(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickWholeGeom(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveGeometry(QARBaseUnknown* sender, QARSYPEventArgs* args);
  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtProfilePanelVidWidget>& builder);

  QARVidCtlListView* GetListView() const { return listView_; }
  QARVidCtlButton* GetSketchEditionButton() const { return sketchEditionButton_; }
  QARVidGPLabel* GetSketchEditionLabel() const { return sketchEditionLabel_; }
  QARVidCtlRadioButton* GetWholeGeometryButton() const { return wholeGeometryButton_; }
  QARVidCtlRadioButton* GetSubElementButton() const { return subElementButton_; }

 private:
  void InitializeListContent();
  void UpdateListContent(const QARISpecObject_var& element, const int& row);
  QARUnicodeString RowText(const QARISpecObject_var& element) const;

  QARVidMdlStandardList* model_ = nullptr;        // one reference
  QARSYPDataBlockFactory* rowFactory_ = nullptr;  // one reference
  QARVidCtlListView* listView_ = nullptr;         // children of the template, not owned
  QARVidGPLabel* sketchEditionLabel_ = nullptr;
  QARVidCtlButton* sketchEditionButton_ = nullptr;
  QARVidCtlRadioButton* wholeGeometryButton_ = nullptr;
  QARVidCtlRadioButton* subElementButton_ = nullptr;
  QARISpecObject_var profile_;
  int currentRow_ = -1;
  int hoveredRow_ = -1;
  int initialCount_ = 0;
};
