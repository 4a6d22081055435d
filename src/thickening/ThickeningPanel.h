// ThickeningPanel: what the classic shell and thickness panels do alike with the faces that carry
// thicknesses of their own. The older layout lists them in a field of several faces; the list
// layout shows them in a table whose current row drives a face field, the row's thickness editors
// (one per thickness the kind gives a face) and the buttons that act on the row. The base fills
// and refills both, follows the chosen row, subscribes the controls and the parameters, and stands
// the kind's temporary thicknesses in when no such face is left; a kind gives what its feature
// answers and what its own fields and editors do.
#pragma once

#include <memory>
#include <vector>

#include "framework/panels/ClassicPanelStyles.h"
#include "framework/panels/QARPrtDialog.h"
#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/lists.h"
#include "qar/paramframe.h"
#include "thickening/OtherThicknessList.h"
#include "thickening/ParameterCallbacks.h"
#include "thickening/SmoothingControls.h"

class QARDlgCheckButton;
class QARDlgPushButton;
class QARZVNUISelector;
class QARZVNUISelectorMulti;

class ThickeningPanel : public QARPrtDialog {
 public:
  ThickeningPanel(const QARString& name, int moreFlag);

  void SetOtherFacesSelectedLine(int row);
  void GetSelectedOtherFaceRows(QARRawCollint& rows) const;
  int GetResetIgnoredFacesState() const;

 protected:
  static constexpr QARDlgStyle kFieldStyle = 0xc0000;
  static constexpr QARDlgStyle kTableStyle = 0x80000;
  static constexpr QARDlgStyle kLabelStyle = 0x100000;
  static constexpr int kEditorBinding = 10000;

  // Whether a recorded session of the kind's record (whose highest level is highest) allows level;
  // outside record mode every level is.
  static bool IsRecordLevelGranted(const char* record, int highest, int level);
  static QARQvoParamFrame* EditorOf(QARDlgFrame* parent, const char* name, const QARIQvoParm_var& parameter);
  QARUnicodeString Text(const char* key, const char* otherwise) const;
  OtherThicknessList::TextOf Texts() const;

  // The deviation part's frame: in main in the list layout, else in the "More" part where the panel
  // has one (null without).
  QARDlgFrame* NewDeviationFrame(QARDlgFrame* main) const;
  // The smoothing controls in frame, on the feature's maximum deviation; the constant-thickness
  // check where asked.
  void BuildSmoothing(QARDlgFrame* frame, bool constantThickness);
  // A field of several faces shows faces, the last one labelled in the view, and becomes the
  // active field.
  void FillFacesField(QARZVNUISelectorMulti* field, const QARListValQARISpecObject_var& faces);
  // The older layout's field of the faces with thicknesses of their own, in the main frame.
  void BuildOlderOtherFacesField(const QARUnicodeString& title);
  // The list layout's face field of the current row, and the row's remove and replace buttons.
  void BuildOtherFaceField(QARDlgFrame* frame, QARDlgStyle style);
  void BuildRowButtons(QARDlgFrame* frame);
  // The other faces' field, or the face field, table and row buttons; listClosed answers the
  // closing of the older field's list.
  void SubscribeOtherFaces(QARNotificationMethod listClosed);

  // The table filled again from the feature, every row's thicknesses written, the last row
  // current and the parameter subscriptions dropped; answers the count of rows.
  int RefillTable();
  // The faces with thicknesses of their own shown again: the older field shows them, or the table
  // is filled again (RefillTable); answers the table's rows, -1 without a table to fill.
  int RefillOtherFaces();
  // Mode 1 writes the thicknesses of every row, mode 2 those of the row given.
  void RewriteThicknessColumns(int mode, int row);
  // The face field and the editors show the row's face and thicknesses; the face's view label
  // goes first where asked and the face changes.
  void ShowRow(int row, bool dropChangedLabel);
  void BindOtherEditors(const std::vector<QARIQvoParm_var>& thicknesses);
  // After a face was withdrawn: the older field or the table shows what the feature holds; with
  // no face left the table empties and the temporary thicknesses stand in.
  void ShowOtherFacesAfterWithdrawal();
  // The default thicknesses and the deviation subscribed for OnThicknessParmChanged, the
  // current row's editors for OnOtherThicknessParmChanged; false drops every subscription.
  void ManageParmCallbacks(bool subscribe);

  void OnOtherFacesFieldSelected(QARCommand*, QARNotification*, void*);
  // One row chosen in the table becomes the current row: the face field and the editors show that
  // face and its thicknesses.
  void OnOtherFaceRowSelected();

  // What the kind's feature answers: its faces with thicknesses of their own, a row's face and
  // thicknesses (row 0: the default thicknesses) and its deviation parameter.
  virtual QARListValQARISpecObject_var OtherFaces() const = 0;
  virtual std::vector<QARIQvoParm_var> FaceAndThicknesses(int row, QARISpecObject_var& face) const = 0;
  virtual QARIQvoParm_var MaximumDeviation() const = 0;
  // What the kind's fields do.
  virtual void UpdateOtherFaces() = 0;
  virtual void ActivateOtherFacesField() = 0;
  virtual void SetRowButtonsSensitivity(bool sensitive) = 0;
  virtual void StandInTemporaryThicknesses() = 0;
  virtual void OnRemoveOtherFace(QARCommand*, QARNotification*, void*) = 0;
  virtual void OnReplaceOtherFace(QARCommand*, QARNotification*, void*) = 0;
  virtual void OnThicknessParmChanged() = 0;
  virtual void OnOtherThicknessParmChanged() = 0;

  QARISpecObject_var feature_;
  bool listLayout_ = true;
  QARDlgFrame* deviationParent_ = nullptr;
  int currentRow_ = -1;
  // Whether a row chosen in the table takes the view label off the face it replaces.
  bool rowChoiceDropsLabel_ = false;
  ParameterCallbacks callbacks_;
  SmoothingControls smoothing_;

  QARDlgCheckButton* reset_ = nullptr;
  QARZVNUISelectorMulti* faces_ = nullptr;
  QARZVNUISelectorMulti* otherFaces_ = nullptr;
  QARZVNUISelector* otherFace_ = nullptr;
  std::unique_ptr<OtherThicknessList> table_;
  // The current row's thickness editors, in the order the feature gives a face's thicknesses.
  std::vector<QARQvoParamFrame*> otherEditors_;
  QARDlgPushButton* removeFace_ = nullptr;
  QARDlgPushButton* replaceFace_ = nullptr;
};
