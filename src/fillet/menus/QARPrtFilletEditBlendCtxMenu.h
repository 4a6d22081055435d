// QARPrtFilletEditBlendCtxMenu: the entry of a blend or corner list that edits the selected
// blend's values. Its title and separator follow the panels shown: the widget display's, or the
// classic one's.
#pragma once

#include "framework/panels/QARPrtContextualItem.h"

class QARPrtFilletEditBlendCtxMenu : public QARPrtContextualItem {
  QAR_DECLARE_CLASS(QARPrtFilletEditBlendCtxMenu)
 public:
  QARPrtFilletEditBlendCtxMenu();
  HRESULT GetTitle(QARUnicodeString& title) override;
  HRESULT IsSeparatorNeededBefore(unsigned char& needed) override;
};

class TIEQARIZVNCtxItemQARPrtFilletEditBlendCtxMenu : public QARTieIZVNCtxItem<QARPrtContextualItem> {
  QAR_DECLARE_CLASS(TIEQARIZVNCtxItemQARPrtFilletEditBlendCtxMenu)
 public:
  using QARTieIZVNCtxItem::QARTieIZVNCtxItem;
};
