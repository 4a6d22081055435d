// What the limited-face scenarios add to the remove-face scene: where the user enters limited faces
// (the four layouts), the user's acts on them in each layout, and what the panels show of them:
// their rows, the limited-face command's own panel of the older list, the limiting-face arrow.
#pragma once

#include <string>
#include <vector>

#include "RemoveFaceScenario.h"
#include "qar/ksttable.h"
#include "qar/manipulators.h"
#include "qar/mmui.h"

// Where the limited faces are entered: the classic panel's older list (the limited-face command
// then has a panel of its own) or its table, the widget's multi-table or its generic table. The
// older layouts ask for the face to limit first, the table layouts for the limiting element.
enum class Layout { ClassicList, ClassicTable, WidgetMultiTable, WidgetTable };

inline std::string LayoutName(const testing::TestParamInfo<Layout>& info) {
  switch (info.param) {
    case Layout::ClassicList:
      return "ClassicList";
    case Layout::ClassicTable:
      return "ClassicTable";
    case Layout::WidgetMultiTable:
      return "WidgetMultiTable";
    case Layout::WidgetTable:
      return "WidgetTable";
  }
  return "Unknown";
}

class LimitedFaceScene : public RemoveFaceScene {
 public:
  // ---- Limited faces ------------------------------------------------------------------------------
  // The switch that chooses the layout, and the generation, set before the command starts.
  void UseLayout(Layout chosen) {
    layout = chosen;
    generation =
        chosen == Layout::ClassicList || chosen == Layout::ClassicTable ? Generation::Classic : Generation::Widget;
    prt_removeface_new_ui = chosen == Layout::ClassicTable || chosen == Layout::WidgetTable ? 1 : 0;
  }
  bool TableLayout() const { return layout == Layout::ClassicTable || layout == Layout::WidgetTable; }
  // The user turns to the limited faces: the field where a limited face is entered is clicked
  // (in the older list, after the More part is opened, the create item of its menu is chosen).
  void BeginLimitedFace() {
    switch (layout) {
      case Layout::ClassicList: {
        if (auto* more = QARShownClassicControl("FrmMore"); !more || more->GetVisibility() != QARDlgShow)
          user->Click("PshMore");
        user->Click("FraList");
        QARCommand* list = QARShownClassicControl("FraList");
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(QARChooseMenuItem(list, "QARPrtRemoveFaceCreateCtxMenu"));
        return;
      }
      case Layout::ClassicTable:
        user->Click("FacesLimitSupport");
        return;
      case Layout::WidgetMultiTable:
        user->Click("FaceToLimit");
        return;
      case Layout::WidgetTable:
        user->Click("FaceToLimitNew");
        return;
    }
  }
  void PickFaceToLimit(const char* label) { PickFace(label); }
  void PickLimitingElement(const char* surface) { user->Pick(surface); }
  // Both halves of a limited face, in the order the layout asks for them.
  void EnterLimitedFace(const char* face, const char* limiting) {
    if (TableLayout()) {
      PickLimitingElement(limiting);
      PickFaceToLimit(face);
    } else {
      PickFaceToLimit(face);
      PickLimitingElement(limiting);
    }
  }
  // The reverse button of the limited face of row (from 1): the limited-face panel's in the older
  // list, the table's one button for its selected row, the row's own button in the widget.
  void ReverseLimitedFace(int row) {
    switch (layout) {
      case Layout::ClassicList:
        PushOnLimitedFacePanel("FraPrev");
        return;
      case Layout::ClassicTable:
        user->Click("FraPrev");
        return;
      case Layout::WidgetMultiTable: {
        auto* list = QARWidgetControl<QARKstVidMultiSelector>("FaceToLimit");
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->ClickButtonInMultiTable(row, "Invert_Direction"));
        return;
      }
      case Layout::WidgetTable: {
        auto* table = QARWidgetControl<QARKstVidGenericTable>("LimitFaceMSTable");
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->ClickCell(row, "Invert_Direction"));
        return;
      }
    }
  }
  // The limited face of row (from 1) removed by the user: the remove item of the older list's
  // menu, the table's remove button, the widget table's row deleted.
  void RemoveLimitedRow(int row) {
    switch (layout) {
      case Layout::ClassicList: {
        user->Select("FraListEditor", std::to_string(row - 1));
        QARCommand* list = QARShownClassicControl("FraList");
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(QARChooseMenuItem(list, "QARPrtRemoveFaceRemoveCtxMenu"));
        return;
      }
      case Layout::ClassicTable:
        user->Select("MultiLimitListList", std::to_string(row - 1));
        user->Click("RemoveFaceBtn");
        return;
      case Layout::WidgetMultiTable: {
        auto* list = QARWidgetControl<QARKstVidMultiSelector>("FaceToLimit");
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->RemoveRowByUser(row));
        return;
      }
      case Layout::WidgetTable: {
        auto* table = QARWidgetControl<QARKstVidGenericTable>("LimitFaceMSTable");
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->RemoveRowByUser(row));
        return;
      }
    }
  }
  // The face to limit of row (from 1) replaced by the user with another face of the box: the edit
  // item of the older list's menu (the limited-face panel then shows the row), the table's replace
  // button (the row is then entered again, its limiting element first), the row's face cell clicked
  // in the widget; then the new face picked, and the limited faces left.
  void ReplaceFaceToLimit(int row, const char* face) {
    switch (layout) {
      case Layout::ClassicList: {
        user->Select("FraListEditor", std::to_string(row - 1));
        QARCommand* list = QARShownClassicControl("FraList");
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(QARChooseMenuItem(list, "QARPrtRemoveFaceEditCtxMenu"));
        ASSERT_NE(LimitedFacePanel(), nullptr) << "the edit item shows no limited-face panel";
        PickFaceToLimit(face);
        break;
      }
      case Layout::ClassicTable:
        user->Select("MultiLimitListList", std::to_string(row - 1));
        user->Click("ReplaceFaceBtn");
        PickLimitingElement("Surface.Cut");
        PickFaceToLimit(face);
        break;
      case Layout::WidgetMultiTable: {
        BeginLimitedFace();
        auto* list = QARWidgetControl<QARKstVidMultiSelector>("FaceToLimit");
        ASSERT_NE(list, nullptr);
        // The user clicks the row's face cell in the pop-up list.
        list->SetCurrentItemInMultiTable(list->GetItemAtRowWithPropertyInMultiTable(row, "Face_To_Limit"));
        ASSERT_TRUE(list->OpenList());
        PickFaceToLimit(face);
        break;
      }
      case Layout::WidgetTable: {
        BeginLimitedFace();
        auto* table = QARWidgetControl<QARKstVidGenericTable>("LimitFaceMSTable");
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->ClickCell(row, "Face_To_Limit"));
        PickFaceToLimit(face);
        break;
      }
    }
    EndLimitedFace();
  }
  // The row (from 1) of limited faces selected by the user: a line of the older list or of the
  // table, the row's number cell in the widget.
  void SelectLimitedRow(int row) {
    switch (layout) {
      case Layout::ClassicList:
        user->Select("FraListEditor", std::to_string(row - 1));
        return;
      case Layout::ClassicTable:
        user->Select("MultiLimitListList", std::to_string(row - 1));
        return;
      case Layout::WidgetMultiTable: {
        auto* list = QARWidgetControl<QARKstVidMultiSelector>("FaceToLimit");
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->ClickLabelInMultiTable(row, "Auto_Index"));
        return;
      }
      case Layout::WidgetTable: {
        auto* table = QARWidgetControl<QARKstVidGenericTable>("LimitFaceMSTable");
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->ClickCell(row, "Auto_Index"));
        return;
      }
    }
  }
  // Every limited face removed by the clear-all item of the list's or table's menu.
  void ClearAllLimitedFaces() {
    const char* field = layout == Layout::ClassicList    ? "FraList"
                        : layout == Layout::ClassicTable ? "MultiLimitList"
                        : layout == Layout::WidgetTable  ? "FaceToLimitNew"
                                                         : "FaceToLimit";
    user->Click(field);
    const bool widget = layout == Layout::WidgetMultiTable || layout == Layout::WidgetTable;
    QARCommand* menuOwner = widget ? static_cast<QARCommand*>(QARShownWidget(field))
                                   : static_cast<QARCommand*>(QARShownClassicControl(field));
    ASSERT_NE(menuOwner, nullptr);
    ASSERT_TRUE(
        QARChooseMenuItem(menuOwner, widget ? "QAREKstVelmorClearAllCtxItem" : "QARPrtRemoveFaceClearAllCtxMenu"));
  }
  // The user leaves the limited faces: OK of the limited-face panel in the older list, else a
  // click in the faces-to-remove field.
  void EndLimitedFace() {
    if (layout == Layout::ClassicList) {
      QARDlgDialog* panel = LimitedFacePanel();
      ASSERT_NE(panel, nullptr) << "the limited-face command shows no panel of its own";
      ASSERT_TRUE(panel->PushOK());
      return;
    }
    ClickRemoveField();
  }

  // The rows of limited faces the panel shows, the widget's empty last row included: the older
  // list's entries, the classic table's lines, the widget's rows.
  int LimitedRowsShown() const {
    switch (layout) {
      case Layout::ClassicList: {
        auto* list = QARClassicControl<QARZVNUISelectorList>("FraList");
        return list ? list->GetElementCount() : -1;
      }
      case Layout::ClassicTable: {
        auto* table = QARClassicControl<QARZVNUIMultiList>("MultiLimitList");
        return table ? table->GetMultiList()->GetLineCount() : -1;
      }
      case Layout::WidgetMultiTable: {
        auto* list = QARWidgetControl<QARKstVidMultiSelector>("FaceToLimit");
        return list ? list->GetNumberOfRowsInMultiTable() : -1;
      }
      case Layout::WidgetTable: {
        auto* table = QARWidgetControl<QARKstVidGenericTable>("LimitFaceMSTable");
        return table ? table->GetNumberOfRows() : -1;
      }
    }
    return -1;
  }
  // The limiting-face arrow shown in the view (a reversing arrow named "LimitingFaceInvertor"
  // anywhere under the running commands' roots), null when none is.
  static QARAuiInvertor* LimitingFaceArrow() {
    std::vector<QARCommand*> roots;
    for (QARCommand* command = QARCommandSelector::Get().GetInnermostCommand(); command; command = command->GetFather())
      if (!command->GetFather()) roots.push_back(command);
    if (QARDlgDialog* own = LimitedFacePanel()) roots.push_back(own);
    std::vector<QARCommand*> pending(roots.begin(), roots.end());
    while (!pending.empty()) {
      QARCommand* command = pending.back();
      pending.pop_back();
      if (auto* arrow = dynamic_cast<QARAuiInvertor*>(command);
          arrow && std::string(arrow->GetName()) == "LimitingFaceInvertor")
        return arrow;
      for (QARCommand* child : command->GetChildren()) pending.push_back(child);
    }
    return nullptr;
  }
  bool WidgetLayout() const { return layout == Layout::WidgetMultiTable || layout == Layout::WidgetTable; }
  // Whether the user can press OK: on the limited-face command's own panel while it shows one,
  // else on the panel shown.
  static bool OKOffered() {
    if (QARDlgDialog* own = LimitedFacePanel())
      return own->HasButton(QARDlgWndBtnOK) && own->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable;
    return QARShownOKOffered();
  }
  // The panel the limited-face command shows of its own (the older list's layout), null when it
  // does not run or shows none.
  static QARDlgDialog* LimitedFacePanel() {
    auto* command = dynamic_cast<QARMMUIPanelStateCmd*>(QARCommandSelector::Get().GetInnermostCommand());
    if (!command || std::string(command->IsA()) != "QARPrtModifyLimitedFaceCom") return nullptr;
    QARDlgDialog* panel = command->GiveMyPanel();
    return panel && panel->GetName() == std::string("LimitingElements") && panel->GetVisibility() == QARDlgShow
               ? panel
               : nullptr;
  }
  // A button of the limited-face command's own panel pushed by the user.
  static void PushOnLimitedFacePanel(const char* button) {
    QARDlgDialog* panel = LimitedFacePanel();
    ASSERT_NE(panel, nullptr) << "the limited-face command shows no panel of its own";
    auto* push = dynamic_cast<QARDlgPushButton*>(panel->FindDialog(button));
    ASSERT_NE(push, nullptr) << "no button " << button;
    ASSERT_TRUE(push->Push());
  }

  Layout layout = Layout::ClassicList;
};

// The scene played in each layout of the limited faces.
class LimitedFaceScenarioTest : public LimitedFaceScene, public testing::WithParamInterface<Layout> {
 protected:
  void SetUp() override {
    LimitedFaceScene::SetUp();
    UseLayout(GetParam());
  }
};
