// QARPrtThicknessPanelVidBaseWidget: what both generations of the thickness widget share: the
// smoothing frame (mode, regularisation, maximum deviation), the support field and the
// assemble-result option of the contexts other than the part, the events of the other-thickness
// faces, and the operations through which the thickness command keeps their table in step with
// the feature. The smoothing, regularisation and assemble-result choices it writes into the
// thickness.
#pragma once

#include <functional>

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/shell.h"
#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/vidcontrols.h"
#include "thickening/OtherThicknessRows.h"

class QARPrtThicknessPanelVidBaseWidget : public QARKstMasterPanelVidWidget {
  QAR_DECLARE_CLASS(QARPrtThicknessPanelVidBaseWidget)
 public:
  QARPrtThicknessPanelVidBaseWidget(QARCommand* dialog, const QARString& name, const int& context);
  QARPrtThicknessPanelVidBaseWidget();
  ~QARPrtThicknessPanelVidBaseWidget() override;
  QARPrtThicknessPanelVidBaseWidget(const QARPrtThicknessPanelVidBaseWidget&) = delete;
  QARPrtThicknessPanelVidBaseWidget& operator=(const QARPrtThicknessPanelVidBaseWidget&) = delete;

  void SetFeature(const QARISpecObject_var& feature) override { feature_ = feature; }
  void SetFatherCommand(QARCommand* father) override { fatherCommand_ = father; }

  void SetMaxDeviationParm(QARIQvoParm_var parameter) { maxDeviation_ = parameter; }
  void GetLocalRegularization(unsigned char& local) const;
  void SetLocalRegularization(const unsigned char& local);
  void UpdateDeviationFrame();
  void InitializeComboSmoothingMode();
  void InitializeSupportSelector();
  void InitializeAssembleResultChkBtn(const int& value);
  void SetSupportSelectorContent(const QARISpecObject_var& support);
  void KeepOtherFacesSelectionState();
  void GetOtherFaceToRemove(QARISpecObject_var& face) const { face = otherFaceToRemove_; }
  void GetOtherFeatureToRemove(QARISpecObject_var& face) const { face = otherFaceToRemove_; }
  void GetOtherFeatureToReplace(QARISpecObject_var& face) const { face = otherFaceToReplace_; }

  // The table of the faces with thicknesses of their own, as each generation lays it out.
  virtual void AddOtherFaceInMultiTable(QARISpecObject_var& face, QARIQvoParm_var& thickness) = 0;
  virtual void RemoveOtherFaceInMultiTable(QARISpecObject_var& face) = 0;
  virtual double GetOtherFaceCurrentThickness() const = 0;
  virtual void SetOtherFaceFocusInLastLineTable() = 0;
  virtual void SetOtherFacesSelectedLine(int& row) = 0;

  static QARSYPEvent* QARPrtOtherThicknessFacesEditorClick();
  static QARSYPEvent* QARPrtOtherMultiSelectorRemoveButtonClick();
  static QARSYPEvent* QARPrtVidOtherFaceRemoveRowInMultiTable();
  static QARSYPEvent* QARKstVidOtherFacesRemoveAllRowOfMultiTable();

  void OnClickSmoothingModeCombo(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickRegularizationRadioBtn(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickAssembleResultChkBtn(QARBaseUnknown* sender, QARSYPEventArgs* args);

 protected:
  // The children both generations bind: the smoothing frame, then the support and assemble-result
  // children outside the part context.
  void BindSmoothingChildren();
  void BindContextChildren();
  void InitializeRegularizationCaptions();
  // The catalog of the widget's texts: its class name.
  QARString Catalog() const { return GetResourceFilename(0); }
  QARUnicodeString Message(const char* key) const;
  QARIThick_var Thick() const { return QARIThick_var(feature_); }
  void Journal(const char* method, int value) const;
  // Journal, as the smoothing options are written with it (thickening/SmoothingOptions.h).
  auto JournalOfOptions() const { return std::bind_front(&QARPrtThicknessPanelVidBaseWidget::Journal, this); }
  // The empty row's temporary thickness.
  static QARIQvoParm_var NewTemporaryThickness();
  // The maximum deviation's label and editor, the editor bound to the thickness's maximum deviation.
  void InitializeMaxDeviationEditor();

  // The table of the faces with thicknesses of their own, as both generations lay it out (a
  // generic table, or the multi-selector's own table): the rows, and the rows shown at once for
  // count faces.
  OtherThicknessRows RowsOf(QARKstVidGenericTable* table) const;
  static int VisibleRows(int count) { return count >= 6 && count <= 10 ? count : 5; }
  // The index, face and thickness columns, then a row per face of the thickness, the last one
  // flagged; each thickness editor focused where asked.
  void FillOtherThicknessTable(QARKstVidGenericTable* table, int indexWidth, bool focusEditors);
  // The thickness cell of the empty last row, bound to a temporary thickness.
  void AddTemporaryThicknessCell(QARKstVidGenericTable* table);
  // Where the next face goes: the filled row whose face it displaces (the command is told to take
  // that face out of the feature), else the empty last row, after which an empty row comes again
  // (appended). Answers the thickness cell the face's thickness goes into.
  QARVidCtl* PutNextFace(QARKstVidGenericTable* table, const QARISpecObject_var& face, bool& appended);
  // The row of a face the feature no longer holds goes (a row the user deleted is gone already);
  // the last filled row shows its indicator again.
  void RemoveRowOfFace(QARKstVidGenericTable* table, const QARISpecObject_var& face);
  virtual void AddAnEmptyRowAtEndOfOtherFace() = 0;
  static constexpr int kRowHeight = 23;
  static constexpr const char* kThicknessColumn = "Other_Thickness";

  QARISpecObject_var feature_;
  QARCommand* fatherCommand_ = nullptr;
  QARVidGPLabel* smoothingLabel_ = nullptr;
  QARVidGPLabel* maxDeviationLabel_ = nullptr;
  QARVidGPLabel* supportLabel_ = nullptr;
  QARVidGPLabel* assembleResultLabel_ = nullptr;
  QARKstVidSelector* support_ = nullptr;
  QARVidCtlSimpleCombo* smoothing_ = nullptr;
  QARVidCtlRadioButton* local_ = nullptr;
  QARVidCtlRadioButton* global_ = nullptr;
  QARVidCtl* maxDeviationEditor_ = nullptr;
  QARVidCtlButton* assembleResult_ = nullptr;
  QARIQvoParm_var maxDeviation_;
  QARISpecObject_var otherFaceToRemove_;
  QARISpecObject_var otherFaceToReplace_;
  int context_ = 0;
  int deletedRow_ = -1;
  int selectedRow_ = -1;

 private:
  void Clear();
};
