// QARPrtHoleGUIExt: the view a hole gives its definition panel for its type page: the labels and
// editors of the type's own values (taper angle; counterbore diameter and depth; countersink
// depth, angle and diameter; counterdrill diameter, depth, angle and countersunk diameter), the
// mode combo of the countersunk and counterdrilled types, and the annotation button of the
// counterbore and counterdrill diameters, in the panel's frame.
#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "qar/features/hole.h"

class QARDialog;

class QARPrtHoleGUIExt : public QARIHoleGUI {
  QAR_DECLARE_CLASS(QARPrtHoleGUIExt)
 public:
  HRESULT BuildParameterFrame(QARDlgFrame* frame) override;
  HRESULT ClearParameterFrame() override;
  QARDlgCombo* GetModeCombo() override { return modeCombo_; }
  HRESULT RefreshModeRows() override;
  HRESULT SetModeTexts(const QARUnicodeString& first, const QARUnicodeString& second,
                       const QARUnicodeString& third) override;
  QARDlgPushButton* GetKVDButton() override { return kvdButton_; }

 private:
  // The label and the editor of one row, each made when the frame has none of that name yet.
  void Row(const char* label, const char* editor, const QARIQvoParm_var& parameter);
  QARDialog* Label(const char* name);
  template <class Control>
  Control* Keep(const char* name, Control* widget);
  void MakeModeCombo(const char* label, int lines);
  void MakeKVDButton(const QARIQvoParm_var& diameter);
  void Show(const char* name, bool shown);
  QARDialog* Widget(const char* name) const;
  // Lays the named widgets that exist out as row row of the frame: the first in the labels' column,
  // the second in the editors' one, the last one ending the row.
  void AttachRow(int row, std::initializer_list<const char*> names);
  // The widgets leave every row and column of the frame.
  void Detach(std::initializer_list<const char*> names);

  QARDlgFrame* frame_ = nullptr;
  std::map<std::string, QARDialog*> widgets_;  // owned by the frame; deleted when cleared
  QARDlgCombo* modeCombo_ = nullptr;
  QARDlgPushButton* kvdButton_ = nullptr;
  QARUnicodeString modeTexts_[3];
};
