// QARPrtDressUpIntersectPanelVidWidget: the widget of the intersected-features panel. A one-column
// table, one selector per candidate feature; a click in a row tells the command, which then reads
// the row's feature and adds it to the fillet's intersected features or takes it out of them.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/kst.h"
#include "qar/ksttable.h"
#include "qar/lists.h"

class QARPrtDressUpIntersectPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtDressUpIntersectPanelVidWidget)
 public:
  QARPrtDressUpIntersectPanelVidWidget(QARCommand* dialog, const QARString& name);
  // For the style's class factory.
  QARPrtDressUpIntersectPanelVidWidget();
  ~QARPrtDressUpIntersectPanelVidWidget() override;
  QARPrtDressUpIntersectPanelVidWidget(const QARPrtDressUpIntersectPanelVidWidget&) = delete;
  QARPrtDressUpIntersectPanelVidWidget& operator=(const QARPrtDressUpIntersectPanelVidWidget&) = delete;

  static QARSYPEvent* QARPrtDressUpIntersectClickInSelector();

  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override { feature_ = feature; }
  void SetFatherCommand(QARCommand* father) override { father_ = father; }
  void InitializeWidget() override;
  void AddEventHandlers();
  void OnClickInselector(QARBaseUnknown* sender, QARSYPEventArgs* args);

  // The rows become the features given, each once; the caller's list is left as it is.
  void AddVidFeatureInIntersectPanel(QARListValQARISpecObject_var& features);
  void EmptyVidFeatureInIntersectPanel();
  // The feature of the row the user clicked; the clicked row serves once when the table has no
  // current item. feature is left as it is when there is none.
  void GetVidSelectedFeature(QARISpecObject_var& feature);
  // A new list of the features shown, the caller's to delete; features is left as it is without
  // the table.
  void GetVidStoredSpecs(QARListValQARISpecObject_var*& features);

  QARKstVidGenericTable* GetIntersectTable() const { return table_; }

 private:
  void Init();
  void InitializeTable();

  QARKstVidGenericTable* table_ = nullptr;  // child of the template, not owned
  QARCommand* father_ = nullptr;
  QARISpecObject_var feature_;
  QARBaseUnknown_var clickedItem_;
};
