// QAREKstFeatureCategoryCtx: the contextual-menu category that groups the entries starting a
// feature command (pad, pocket, shaft, groove, hole) under one submenu of a selection field.
#pragma once

#include "qar/zvnctx.h"

class QAREKstFeatureCategoryCtx : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QAREKstFeatureCategoryCtx)
 public:
  QAREKstFeatureCategoryCtx() = default;

  // The interface operations, reached through the tie; both answer 0.
  HRESULT GetName(QARString& name);
  HRESULT GetTitle(QARUnicodeString& title);
};

class TIEQARIZVNCtxCategoryQAREKstFeatureCategoryCtx : public QARTieIZVNCtxCategory<QAREKstFeatureCategoryCtx> {
  QAR_DECLARE_CLASS(TIEQARIZVNCtxCategoryQAREKstFeatureCategoryCtx)
 public:
  using QARTieIZVNCtxCategory::QARTieIZVNCtxCategory;
};
