// The corner setback panel opened as the corner setback command opens it, in the table layout, on
// a blend of the box's edge fillet or of a chamfer, with its rows, columns and the distances of
// the fillet's setbacks read back.
#pragma once

#include <string>
#include <vector>

#include "FilletHandleFixture.h"
#include "fillet/panels/QARPrtSetBackPanel.h"
#include "fillet/services/BlendCornerServices.h"
#include "qar/dlgmultilist.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/settings.h"

class FilletSetBackPanelTest : public FilletPanelTest<QARPrtSetBackPanel> {
 protected:
  using Texts = std::vector<std::string>;

  void SetUp() override {
    FilletPanelTest::SetUp();
    saved = prt_create_by_vertex;
    prt_create_by_vertex = 1;
    fillet = EdgeFillet({"Top/Front"}, 3.0);
    chamfer = QARISpecObject_var(QARAddTestFeature(box.body, "Chamfer", "Chamfer.1"));
    owner->feature = fillet;
  }
  void TearDown() override {
    Close();
    prt_create_by_vertex = saved;
    fillet = nullptr;
    chamfer = nullptr;
    FilletPanelTest::TearDown();
  }
  // The panel on blend (1-based) of feature, owned as kind says.
  void Open(const QARISpecObject_var& feature, int blend, const char* kind = "FilletCom") {
    const QARListValQARISpecObject_var blends = QARIPrtChamfer_var(feature) ? QARIPrtChamfer_var(feature)->GetBlends()
                                                                            : QARIEdgeFillet_var(feature)->GetBlends();
    Adopt(new QARPrtSetBackPanel("SetBackPanel", 0, blends[blend], kind))->Build();
  }
  QARDlgMultiList* List() const { return panel->GetRowList(); }
  Texts Column(int column) const {
    Texts texts;
    for (int line = 0; line < List()->GetLineCount(); ++line)
      texts.push_back(List()->GetColumnItem(column, line).str());
    return texts;
  }
  // The distance of row (1-based) of the fillet.
  QARIQvoParm_var Distance(int row) const {
    QARListValQARIQvoParm_var distances;
    QARISpecObject_var feature = fillet;
    CollectBlendCorners(feature, distances);
    return distances[row];
  }
  int Followers(int row) const { return QARIParmEvents_var(Distance(row))->GetDispatcher()->GetCallbackCount(); }

  int saved = 0;
  QARISpecObject_var fillet;
  QARISpecObject_var chamfer;
};
