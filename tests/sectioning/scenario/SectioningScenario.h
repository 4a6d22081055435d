// What the dynamic sectioning scenarios share: the box part (100 x 50 x 20) with a second body
// holding a cylinder of radius 10 and height 30 at (150, 25, 0), a line "Line.Z" along z through
// (50, 25, 0) and a plane "Plane.X" x = 30; a document window with its viewer, an open editor and
// a recording journal; the user who starts the command by its dictionary name, moves the cursor
// over an element or clicks it in the view, with the modifier keys held, and right-clicks the
// compass for its menu; and the readers of what the view shows: the compass and its section
// plane, and the plane symbol in the interactive set.
//
// The names of the platform this scene reaches beyond the rest of the kit, kept here alone: the
// compass (QARAuiDynamicSectionor, a handle, with GetAbsPlane and SetAbsPlane), the viewer events
// with modifier keys (a hover and a click offered with the device event's modifier word), the
// filter of a representation, the sight direction of the main viewpoint, and the sectioning
// plug-in interface with the registry's supporting classes (the plug-in scenarios).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/dlgmenus.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/env.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/handles.h"
#include "qar/journal.h"
#include "qar/layout.h"
#include "qar/manipulators.h"
#include "qar/mathematics.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/visualization.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARStackedCommand.h"
#include "testkit/QARTestParts.h"

// Geometry checks, to the precision of a single-precision matrix.
inline constexpr double kSectioningPrecision = 1e-4;
inline bool Parallel(const QARMathVector& a, const QARMathVector& b) {
  return a.Norm() > kSectioningPrecision && b.Norm() > kSectioningPrecision &&
         (a ^ b).Norm() <= kSectioningPrecision * a.Norm() * b.Norm();
}
inline bool Perpendicular(const QARMathVector& a, const QARMathVector& b) {
  return std::fabs(a * b) <= kSectioningPrecision * a.Norm() * b.Norm();
}
inline bool Near(const QARMathPoint& a, const QARMathPoint& b) { return (a - b).Norm() <= 1e-3; }

// The modifier keys of a viewer event, as the device event's modifier word holds them.
enum SectioningKeys : int { kNoKey = 0, kAlongAxisKey = 0x1, kFaceKey = 0x4 };

class SectioningScenarioTest : public QARSessionTest {
 public:
  static constexpr const char* kCommand = "QARPrtDynamicSectioningCmd";

 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    MakeScene(true);
  }
  void TearDown() override {
    user.reset();
    QARSessionTest::TearDown();
  }
  // A fresh session, with a document window or without one.
  void Open(bool window) {
    user.reset();
    QARResetSession();
    QARStartSessionRecords();
    MakeScene(window);
  }
  void MakeScene(bool window) {
    box = QARBuildBoxPart();
    second = QARAddSecondBody(box.part);
    line = QARSceneBuilder::AddLine("Line.Z", box.part, {50, 25, 0}, {50, 25, 10});
    plane = QARSceneBuilder::AddPlane("Plane.X", box.part, QARMathPlane({30, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    QARSceneBuilder::SetUpToDate(box.part);
    if (window) QARFrmLayout::GetCurrentLayout()->OpenWindow();
    QARFrmEditor::OpenEditor(box.part);
    user = QARStartRecordedUser(box.part);
  }

  QARCommand* Start() {
    command = user->Start(kCommand);
    return command;
  }
  bool Running() const { return command && QARCommandSelector::Get().IsRunning(command); }

  // The user moves the cursor over (hover) or clicks (click) a cell of a feature's result, or a
  // feature itself when cell is null, with the cursor at point (none when null), holding keys.
  static QARPathElement* PathTo(QARSpecObject* feature, const char* cell, const QARMathPoint* point) {
    QARPathElement* path = cell ? QARPickPathOfCell(feature, cell) : QARPickPathOfFeature(feature);
    if (path && point) {
      auto* intersection = new QARGraphicElementIntersection(*point);
      path->AddChildElement(intersection);
      intersection->Release();
    }
    return path;
  }
  static QARDialogAgent* Hover(QARSpecObject* feature, const char* cell, const QARMathPoint* point, int keys) {
    QARPathElement* path = PathTo(feature, cell, point);
    if (!path) return nullptr;
    QARDialogAgent* taker = QARCommandSelector::Get().OfferPreselection(path, keys);
    path->Release();
    return taker;
  }
  static QARDialogAgent* Click(QARSpecObject* feature, const char* cell, const QARMathPoint* point, int keys) {
    QARPathElement* path = PathTo(feature, cell, point);
    if (!path) return nullptr;
    QARDialogAgent* taker = QARCommandSelector::Get().OfferPick(path, keys);
    path->Release();
    return taker;
  }

  // The compass the command shows: the sectioning handle among its agents.
  QARAuiDynamicSectionor* Compass() const {
    if (!Running()) return nullptr;
    return FindCompass(command);
  }
  static QARAuiDynamicSectionor* FindCompass(QARCommand* from) {
    for (QARCommand* child : from->GetChildren()) {
      if (auto* compass = dynamic_cast<QARAuiDynamicSectionor*>(child)) return compass;
      if (QARAuiDynamicSectionor* found = FindCompass(child)) return found;
    }
    return nullptr;
  }
  bool CompassShown() const {
    QARAuiDynamicSectionor* compass = Compass();
    return compass && compass->GetVisibility();
  }
  // The names of the items of the compass's menu, as the user sees it on a right-click.
  std::vector<std::string> MenuItems() const {
    std::vector<std::string> names;
    QARAuiDynamicSectionor* compass = Compass();
    if (!compass || !compass->RightClick()) return names;
    if (QARDlgContextualMenu* menu = compass->GetLastContextualMenu())
      for (QARDialog* item : menu->GetDialogChildren()) names.push_back(item->GetName());
    return names;
  }
  // The section plane of the compass; false without one.
  bool SectionPlane(QARMathPlane& plane) const {
    QARAuiDynamicSectionor* compass = Compass();
    return compass && SUCCEEDED(compass->GetAbsPlane(plane));
  }

  // The plane symbol: the model the command put in the editor's interactive set, its bag of one
  // arrow and one square.
  static QAR3DBagRep* Symbol() {
    QARISO* iso = QARFrmEditor::GetCurrentEditor()->GetISO();
    for (int i = 1; iso && i <= iso->GetSize(); ++i)
      if (auto* model = dynamic_cast<QARModelForRep3D*>(iso->GetElement(i)))
        if (auto* bag = dynamic_cast<QAR3DBagRep*>(model->GetRep())) return bag;
    return nullptr;
  }
  static bool SymbolShown() {
    QAR3DBagRep* symbol = Symbol();
    return symbol && !symbol->IsFiltered();
  }
  // Where the symbol stands: the origin and the normal of the plane its matrix places.
  static QARMathPoint SymbolOrigin() {
    QAR3DBagRep* symbol = Symbol();
    if (!symbol) return {};
    const QARMathPointf o = symbol->GetMatrix().Apply(QARMathPointf(0, 0, 0));
    return {o.x, o.y, o.z};
  }
  static QARMathVector SymbolNormal() {
    QAR3DBagRep* symbol = Symbol();
    if (!symbol) return {};
    const QARMathPointf o = symbol->GetMatrix().Apply(QARMathPointf(0, 0, 0));
    const QARMathPointf z = symbol->GetMatrix().Apply(QARMathPointf(0, 0, 1));
    return {z.x - o.x, z.y - o.y, z.z - o.z};
  }

  // The direction the user looks along.
  static QARMathVector Sight() {
    QARFrmWindow* window = QARFrmLayout::GetCurrentLayout()->GetCurrentWindow();
    if (!window || !window->GetViewer()) return {};
    return window->GetViewer()->GetMain3DViewpoint().GetSightDirection();
  }

  QARTestBoxPart box{};
  QARTestSecondBody second{};
  QARSpecObject* line = nullptr;
  QARSpecObject* plane = nullptr;
  std::unique_ptr<QARScriptedUser> user;
  QARCommand* command = nullptr;
};

inline void PrintTo(const QARMathPoint& p, std::ostream* out) {
  *out << "(" << p.GetX() << ", " << p.GetY() << ", " << p.GetZ() << ")";
}
inline void PrintTo(const QARMathVector& v, std::ostream* out) {
  *out << "<" << v.GetX() << ", " << v.GetY() << ", " << v.GetZ() << ">";
}
