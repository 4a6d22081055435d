// Lines, selection and element menus of the limit-kind combos of the sketch-based classic panels,
// all read through the running definition command's style manager.
#include "framework/sketchbased/LimitKindCombo.h"

#include <string>

#include "framework/panels/StyleManagerOf.h"
#include "framework/sketchbased/QARPrtStyleSketchBasedManager.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "qar/features/prism.h"

namespace {

constexpr int kKindCount = 5;
// Indexed by kind; kind 0 is null because its text comes from the caller.
const char* const kKindTexts[kKindCount] = {nullptr, "Up to Next", "Up to Last", "Up to Plane", "Up to Surface"};

}  // namespace

QARPrtStyleSketchBasedManager* LimitKindCombo::CurrentManager(const char* managerClass) {
  return StyleManagerOf<QARPrtStyleSketchBasedManager>(QARPrtModifyCmd::GetCurrent(), managerClass);
}

// Asks the manager for the kind at positions 0, 1, 2 and so on until one is out of range, so the
// lines have no gaps.
void LimitKindCombo::Fill(const QARDialog& panel, QARDlgCombo* combo, QARPrtStyleSketchBasedManager* manager, int limit,
                          const char* dimensionText, const char* keyPrefix) {
  if (!combo || !manager) return;
  QARUnicodeString lines[kKindCount];
  int count = 0;
  for (; count < kKindCount; ++count) {
    const int kind = manager->GetLimitTypeFromComboIndex(limit, count);
    // This also keeps the index into kKindTexts within its five entries.
    if (kind < 0 || kind >= kKindCount) break;
    lines[count] = kind == PrtLimitDimension ? dimensionText : kKindTexts[kind];
    panel.GetResourceValueFromKey((std::string(keyPrefix) + std::to_string(kind)).c_str(), lines[count]);
  }
  combo->SetLine(lines, count, -1, QARDlgLines::kAdd);
}

void LimitKindCombo::Select(QARDlgCombo* combo, QARPrtStyleSketchBasedManager* manager, int limit, int kind) {
  if (!combo) return;
  // Fill stops at a kind of 5 or more, so the pocket variant cannot have a line of its own.
  const int shown = kind == PrtLimitUpToNextPocket ? PrtLimitUpToNext : kind;
  combo->SetSelect(manager ? manager->GetComboIndexFromLimitType(limit, shown) : -1, 0);
}

int LimitKindCombo::Selected(const QARDlgCombo* combo, QARPrtStyleSketchBasedManager* manager, int limit) {
  // Position -1 is still passed to the manager, which decides what kind it stands for.
  const int line = combo ? combo->GetSelect() : -1;
  return manager ? manager->GetLimitTypeFromComboIndex(limit, line) : -1;
}

QARGuiContextualMenuData LimitKindCombo::ElementMenu(int kind) {
  // Kinds that need no element also get the plane menu.
  return kind == PrtLimitUpToSurface ? QARPrtVidSelectorMenus::SurfaceMenu() : QARPrtVidSelectorMenus::PlaneMenu();
}
