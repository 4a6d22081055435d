// What the classic panel base tests share: a panel of the library as a feature panel derives it,
// opening the base's protected services to the test, and a holder that hands a panel to the host's
// delayed destruction when the test is done with it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/panels/QARPrtDialog.h"
#include "qar/dialog.h"

namespace dialogbasetest {

// The OK, Cancel, Preview and Help buttons come from the base; a test panel adds Apply.
inline constexpr QARDlgStyle kTestPanelStyle = QARDlgWndBtnApply;

class TestPanel : public QARPrtDialog {
 public:
  TestPanel(int withMore, int withContext) : QARPrtDialog("TestPanel", kTestPanelStyle, withMore, withContext) {}

  // Like every feature panel: its own file first, then the toolkit's chain (not "QARPrtDialog").
  QARString GetResourceFilename(int index) const override {
    return index <= 0 ? QARString("TestPanel") : QARFrmDialog::GetResourceFilename(index - 1);
  }

  using QARPrtDialog::_Send;
  using QARPrtDialog::ManagePREVIEWSensitivity;
  using QARPrtDialog::RegisterLabelSelector;
  using QARPrtDialog::SetContext;
  using QARPrtDialog::SetMoreSensitivity;
  using QARPrtDialog::SetMoreVisibility;
  using QARPrtDialog::UpdateDim;
  using QARPrtDialog::UpdateShape;
};

struct DelayedDestruction {
  void operator()(QARDialog* panel) const { panel->RequestDelayedDestruction(); }
};
template <class Panel>
using PanelHolder = std::unique_ptr<Panel, DelayedDestruction>;

// The names of the controls of a tabulation, in order.
inline std::vector<std::string> Names(const QARDlgWindow::Tabulation& tab) {
  std::vector<std::string> names;
  for (const auto& attached : tab) names.push_back(attached.control->GetName());
  return names;
}

// The controls of a tabulation as "name/kind", in order.
inline std::vector<std::string> NamesAndKinds(const QARDlgWindow::Tabulation& tab) {
  std::vector<std::string> names;
  for (const auto& attached : tab)
    names.push_back(std::string(attached.control->GetName()) + "/" + std::to_string(attached.kind));
  return names;
}

}  // namespace dialogbasetest
