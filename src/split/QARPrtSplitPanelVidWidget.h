// QARPrtSplitPanelVidWidget: the widget of the split's widget panel. The split layout shows the
// splitting element and its extrapolation combo; the partition layout the cutting element, the
// volumes to partition, the limit combo and, by switch, the creation-nodes and
// automatic-partitioning boxes. Each combo's index is the feature's value. The widget reads the
// feature to fill its fields and turns the user's clicks into its eight events; the command writes
// the feature.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/spec.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"

class QARPrtSplitPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtSplitPanelVidWidget)
 public:
  // mode 0: the split layout; any other value: the partition layout.
  QARPrtSplitPanelVidWidget(QARCommand* dialog, const QARString& name, const int& mode);
  // Made by the style's class factory.
  QARPrtSplitPanelVidWidget();
  ~QARPrtSplitPanelVidWidget() override;
  QARPrtSplitPanelVidWidget(const QARPrtSplitPanelVidWidget&) = delete;
  QARPrtSplitPanelVidWidget& operator=(const QARPrtSplitPanelVidWidget&) = delete;

  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtSplitPanelVidWidget>& builder);

  static QARSYPEvent* QARPrtExtrapolationComboClick();
  static QARSYPEvent* QARPrtSplittingEltEditorClick();
  static QARSYPEvent* QARPrtVolumeToPartitionEditorClick();
  static QARSYPEvent* QARPrtMultiSelectorRemoveButtonClick();
  static QARSYPEvent* QARPrtMultiSelectorReplaceButtonClick();
  static QARSYPEvent* QARPrtLimitComboClick();
  static QARSYPEvent* QARPrtCreationNodesChkBoxClick();
  static QARSYPEvent* QARPrtAutoPartitioningChkBoxClick();

  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override { feature_ = feature; }
  void InitializeWidget() override;
  void SetFatherCommand(QARCommand* father) override { fatherCommand_ = father; }

  // An argument is left as it is without its control.
  void GetExtrapolationComboIndex(int& index) const;
  void GetLimitComboIndex(int& index) const;
  void GetPartitionCreationButton(int& checked) const;
  void GetAutoPartitioningButton(int& checked) const;
  bool GetAutoPartitionMode() const;
  void GetFeatureToRemove(QARISpecObject_var& volume) const { volume = volumeToRemove_; }
  void GetFeatureToReplace(QARISpecObject_var& volume) const { volume = volumeToReplace_; }
  // 0 or 1; other values change nothing.
  void SetAutoPartitioningButton(int checked);
  void SetExtrapolationTypeSensitivity(unsigned char& sensitive);
  void SetLimitTypeSensitivity(unsigned char& sensitive);
  void SetLimitTypeIndex(int& index);
  void ManageSelectorFocus(unsigned char elementFocus);
  void SetSelectorIndicatorVisibility(unsigned char visible);
  void SetSplittingElementContent();
  void SetVolumeToPartitionContent();
  void SetProfileContextualMenu();

  // The style's handlers of the two combos.
  void OnClickExtrapolationCombo(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickLimitCombo(QARBaseUnknown* sender, QARSYPEventArgs* args);

  QARKstVidSelector* GetSplittingElementSelector() const { return elementSelector_; }
  QARKstVidMultiSelector* GetVolumesSelector() const { return volumesSelector_; }

 private:
  void Init();
  bool IsPartitionLayout() const { return mode_ != 0; }
  void InitializeCombo(QARVidGPLabel* label, QARVidCtlSimpleCombo* combo, const char* labelKey,
                       const char* const items[3], bool limit);
  void InitializeSplittingEltSelector();
  void InitializeVolumeToPartitionMultiSelector();
  void InitializeCreationNodesCheckBox();
  void InitializeAutoPartitioningCheckBox();
  void AddEventHandlers();
  void OnClickSplittingEltEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickVolumeToPartitionEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickMultiSelectorRemoveButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickMultiSelectorReplaceButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickCreationNodesCheckBox(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickAutoPartitioningCheckBox(QARBaseUnknown* sender, QARSYPEventArgs* args);

  QARVidGPLabel* elementLabel_ = nullptr;
  QARVidGPLabel* extrapolationLabel_ = nullptr;
  QARVidGPLabel* volumesLabel_ = nullptr;
  QARKstVidSelector* elementSelector_ = nullptr;
  QARKstVidMultiSelector* volumesSelector_ = nullptr;
  QARVidCtlSimpleCombo* extrapolationCombo_ = nullptr;
  QARVidGPLabel* limitLabel_ = nullptr;
  QARVidCtlSimpleCombo* limitCombo_ = nullptr;
  QARVidCtlCheckBox* creationNodes_ = nullptr;
  QARVidCtlCheckBox* autoPartitioning_ = nullptr;
  QARISpecObject_var volumeToRemove_;
  QARISpecObject_var volumeToReplace_;
  QARISpecObject_var feature_;
  QARCommand* fatherCommand_ = nullptr;  // kept, not used
  int mode_ = 0;
};
