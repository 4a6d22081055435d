// QARPrtSubElemPanel: the thick surface's separate panel of the faces with offsets of their own: a
// face field, the two offset editors, a list with one line per such face (number, name, first and
// second offset) and the Remove and Replace buttons. The classic thick-surface panel makes it and
// is its father. Before the feature has such a face, the editors edit two parameters of the
// panel's own, children of the feature while they are edited, whose values the next picked face
// takes; once a face has offsets of its own, the editors edit that face's, and the panel's own
// parameters leave the feature.
#pragma once

#include <memory>

#include "qar/dialog.h"
#include "qar/features/thicksurface.h"
#include "qar/lists.h"
#include "thickening/OtherThicknessList.h"
#include "thickening/ParameterCallbacks.h"

class QARQvoParamFrame;
class QARZVNUISelector;
class QARDlgPushButton;

class QARPrtSubElemPanel : public QARFrmDialog {
 public:
  QARPrtSubElemPanel(QARDialog* father, const QARISpecObject_var& feature);
  ~QARPrtSubElemPanel() override;
  QARPrtSubElemPanel(const QARPrtSubElemPanel&) = delete;
  QARPrtSubElemPanel& operator=(const QARPrtSubElemPanel&) = delete;

  QARString GetResourceFilename(int index) const override;

  void RefreshList();
  void ClearAll();
  void RemoveSubElement(const QARUnicodeString& faceName);
  // row from 1.
  void SelectLine(int row);
  // 2: the face field active, the current row alone selected; 0 or 1: neither.
  void SetSelectionMode(int mode);
  void GetSelectedRows(QARRawCollint& rows) const;
  // The values of the parameters the editors edit (1 and 0 without them).
  void GetOffsets(double& first, double& second) const;
  void PrepareNewSubElement();

  int GetCurrentRow() const { return currentRow_; }
  // The panel's own parameters, null while the editors edit a face's.
  const QARIQvoParm_var& GetOwnFirstOffset() const { return ownFirst_; }
  const QARIQvoParm_var& GetOwnSecondOffset() const { return ownSecond_; }
  // Whether the offsets of every pair that is checked add up to more than zero (a failure shown).
  bool CheckOffsets();

 private:
  void Build();
  QARUnicodeString Text(const char* key, const char* otherwise) const;
  QARIPrtOffset_var PrtOffset() const { return QARIPrtOffset_var(feature_); }
  // Creates (create 1) the own parameters as children of the feature, or takes them out of it.
  void SetThickness(int create);
  // Watches the current pair: the own one when own and both exist, else the current row's.
  void ManageParmCallbacks(bool add, bool own);
  void BindEditors(const QARIQvoParm_var& first, const QARIQvoParm_var& second);
  void ShowOwnParameters();
  void FillOffsetColumns(int mode);
  void SelectCurrentRowAlone();

  void OnListSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnRemove(QARCommand* sender, QARNotification* notification, void* data);
  void OnReplace(QARCommand* sender, QARNotification* notification, void* data);
  void OnOffsetParmChanged();

  QARQvoParamFrame* firstEditor_ = nullptr;
  QARQvoParamFrame* secondEditor_ = nullptr;
  QARDlgFrame* frame_ = nullptr;
  std::unique_ptr<OtherThicknessList> list_;
  QARIQvoParm_var ownFirst_;
  QARIQvoParm_var ownSecond_;
  ParameterCallbacks callbacks_;
  QARZVNUISelector* face_ = nullptr;
  QARISpecObject_var feature_;
  int currentRow_ = -1;
  QARDlgPushButton* remove_ = nullptr;
  QARDlgPushButton* replace_ = nullptr;
};
