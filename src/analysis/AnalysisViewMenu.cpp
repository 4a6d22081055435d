/*
 * Builds the contextual menu and ties its two items to command headers by role: one mapping serves
 * both to title an item and to find the command it starts. Until Build has run with a control, the
 * item pointers are null and SetItemsSensitive does nothing. Callback numbers travel as addresses
 * of static ints.
 */
#include "analysis/AnalysisViewMenu.h"

#include "qar/commandheader.h"
#include "qar/dlgmenus.h"

namespace {

const char* HeaderOf(int item) {
  return item == AnalysisViewMenu::kCenterGraph ? "CenterGraph"
         : item == AnalysisViewMenu::kReframeOn ? "ReframeOnHSO"
                                                : nullptr;
}

// A missing header leaves the item's text as it is.
void TitleAfterHeader(QARDlgPushItem* item, int role, bool withIcon) {
  QARCommandHeader* header = item ? QARCommandHeader::GetHeaderFromList(HeaderOf(role)) : nullptr;
  if (!header) return;
  item->SetTitle(header->GetTitle());
  if (withIcon) item->SetIconName(header->GetIconName());
}

}  // namespace

void AnalysisViewMenu::Build(QARDialog* control, bool reframeIcon) {
  if (!control) return;
  menu_ = new QARDlgContextualMenu(control, "ContextualMenu");
  center_ = new QARDlgPushItem(menu_, "CenterGraphItem");
  reframe_ = new QARDlgPushItem(menu_, "ReframeOnItem");
  TitleAfterHeader(center_, kCenterGraph, true);
  TitleAfterHeader(reframe_, kReframeOn, reframeIcon);
}

void AnalysisViewMenu::SetItemsSensitive(bool sensitive) {
  for (QARDlgPushItem* item : {center_, reframe_})
    if (item) item->SetSensitivity(sensitive ? QARDlgEnable : QARDlgDisable);
}

namespace {

// The callback data: one object per number, so that no number is cast to an address.
int tags[AnalysisViewMenu::kTags] = {0, 1, 2, 3};

}  // namespace

// TagOf(2) is the address of tags[2], which NumberOf reads back as 2. TagOf(4) is null, which
// NumberOf reads as 0, the same as for tag 0.
void* AnalysisViewMenu::TagOf(int number) { return number >= 0 && number < kTags ? &tags[number] : nullptr; }

int AnalysisViewMenu::NumberOf(const void* data) { return data ? *static_cast<const int*>(data) : 0; }

void AnalysisViewMenu::Start(int item) {
  const char* role = HeaderOf(item);
  if (QARCommandHeader* header = role ? QARCommandHeader::GetHeaderFromList(role) : nullptr) header->StartCommand();
}
